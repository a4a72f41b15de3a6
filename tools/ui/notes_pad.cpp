/*
 * Runs a single non-modal notes pad whose text is loaded from and saved to the notes file, and
 * whose position and size persist between openings. open() reuses the pad that current() reports,
 * which it does only while the shared otevrenepoznamky flag is set; otherwise it builds a new pad
 * and records it in a guarded pointer that turns null once that pad is deleted. The shared
 * zmenenepoznamky flag tracks unsaved edits: key presses and text changes set it, and loading,
 * saving or discarding clears it. The buttons and Escape hide the pad and delete it after a short
 * timer, while the window's own close button asks about unsaved text and deletes the pad directly.
 */
#include "tools/ui/notes_pad.h"

#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/notes.h"
#include "tools/state.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace kx {

namespace {
QPointer<NotesPad> &thePad() {
    // A QPointer, so after the pad is deleted this reads as null instead of dangling; open()
    // overwrites it when a new pad is built.
    static QPointer<NotesPad> pad;
    return pad;
}
} // namespace

// Checks the flag as well as the pointer: a pad that is hidden and waiting for its timer still
// exists, but the flag is already false, so it does not count as open.
NotesPad *NotesPad::current() { return kx::toolsState().otevrenepoznamky ? thePad().data() : nullptr; }

NotesPad *NotesPad::open(QWidget *parent) {
    if (NotesPad *pad = current()) {
        pad->show();
        pad->raise();
        pad->activateWindow();
        return pad;
    }
    // Reached also while an old pad waits for deletion; the pointer then moves to the new pad, and
    // the old pad's destructor sees it is no longer the current one.
    auto *pad = new NotesPad(parent);
    thePad() = pad;
    pad->show();
    pad->raise();
    pad->activateWindow();
    return pad;
}

NotesPad::NotesPad(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form44"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The filter lets eventFilter mark the notes as changed on any key press, before the text
    // itself changes.
    Memo1->installEventFilter(this);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 350 ms after hideAndFree hides the pad, Timer1Timer deletes it.
    Timer1->setInterval(350);
    Timer1->setSingleShot(true);
    setMinimumSize(kx::kNotesMinWidth, kx::kNotesMinHeight);

    connect(Button1, &QPushButton::clicked, this, &NotesPad::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &NotesPad::Button2Click);
    connect(Timer1, &QTimer::timeout, this, &NotesPad::Timer1Timer);
    // FormCreate runs before textChanged is connected, so loading the default lines and the file
    // does not count as a user edit.
    FormCreate();
    // Every change counts, also a paste by mouse or a drop; set after the load.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [] { kx::toolsState().zmenenepoznamky = true; });
}

NotesPad::~NotesPad() {
    // Clears the open flag only when this is still the pad that thePad() points to, so deleting an
    // older pad leaves the flag of a newer one alone.
    if (thePad() == this)
        kx::toolsState().otevrenepoznamky = false;
}

void NotesPad::FormCreate() {
    kx::toolsState().otevrenepoznamky = true;
    kx::toolsState().zmenenepoznamky = false;
    setWindowTitle(kx::uiText(621));
    Button1->setText(kx::uiText(kNotesSaveAndClose));
    // The caption joins two texts from the table with a space.
    Button2->setText(kx::uiText(282) + QLatin1Char(' ') + kx::uiText(623));
    // Both buttons as wide as the longer caption, side by side within the window.
    int buttonWidth = 150;
    for (const QPushButton *b : {Button1, Button2})
        buttonWidth = qMax(buttonWidth, b->fontMetrics().horizontalAdvance(b->text()) + 8);
    for (QPushButton *b : {Button1, Button2})
        b->resize(buttonWidth, b->sizeHint().height());
    const int smallest = qMax(kx::kNotesMinWidth, 2 * buttonWidth + 16);
    setMinimumWidth(smallest);
    Memo1->setPlainText(kx::defaultNotesText());

    // Centred at the standard size; each stored value that is present replaces its part.
    QRect frame(0, 0, qMax(kx::kNotesDefaultWidth, smallest), kx::kNotesDefaultHeight);
    // Without a parent, or with a parent that reports no screen, the pad is centred on the primary
    // screen; with no screen at all it stays at the origin.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        frame.moveCenter(screen->availableGeometry().center());
    const kx::NotesFrame stored = kx::readNotesFrame();
    // Each stored part is optional, so a stored left edge alone moves only that edge and keeps the
    // centred top.
    if (stored.left)
        frame.moveLeft(*stored.left);
    if (stored.top)
        frame.moveTop(*stored.top);
    // Stored sizes are raised to the current minimums, so a size saved before a wider caption
    // cannot make the buttons overlap.
    if (stored.width)
        frame.setWidth(qMax(smallest, *stored.width));
    if (stored.height)
        frame.setHeight(qMax(kx::kNotesMinHeight, *stored.height));
    move(frame.topLeft());
    resize(frame.size());
    nactizesouboru();
    // The load starts the pad as unchanged, whatever the text setters did to the flag.
    kx::toolsState().zmenenepoznamky = false;
    FormResize();
}

void NotesPad::nactizesouboru() {
    QString error;
    const std::optional<QString> text = kx::loadNotes(kx::notesFilePath(), &error);
    // When loadNotes gives no text, the default lines set in FormCreate stay and no message is
    // shown.
    if (!text)
        return; // no saved notes: the default lines stay
    Memo1->setPlainText(*text);
    // The loaded text is shown even when an error message came with it.
    if (!error.isEmpty())
        kx::MessageBoxes::error(this, error);
}

bool NotesPad::ulozdosouboru() {
    QString error;
    // On failure the error text that saveNotes filled in is shown, and the caller keeps the pad
    // open.
    if (kx::saveNotes(kx::notesFilePath(), Memo1->toPlainText(), &error))
        return true;
    kx::MessageBoxes::error(this, error);
    return false;
}

void NotesPad::ulozpozici44() { kx::writeNotesFrame(QRect(pos(), size())); }

void NotesPad::FormResize() {
    // notesLayout places the memo and both buttons from the window size and Button1's size;
    // Button2 is given that same size first.
    const kx::NotesLayout l = kx::notesLayout(width(), height(), Button1->width(), Button1->height());
    Memo1->setGeometry(l.memo);
    Button2->resize(Button1->size());
    Button1->move(l.button1);
    Button2->move(l.button2);
}

void NotesPad::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void NotesPad::hideAndFree() {
    // The flag clears at once, so open() builds a fresh pad while this one is only hidden and
    // waiting for the timer.
    kx::toolsState().otevrenepoznamky = false;
    ulozpozici44();
    // Set before hide(), so a close event during the wait is accepted without the unsaved-text
    // question.
    closing_ = true;
    hide();
    Timer1->start();
}

void NotesPad::Button1Click() {
    if (!ulozdosouboru())
        return; // the pad stays open with its text
    kx::toolsState().zmenenepoznamky = false;
    hideAndFree();
}

void NotesPad::Button2Click() {
    // Discards without asking: the changed flag is cleared before the pad hides.
    kx::toolsState().zmenenepoznamky = false;
    hideAndFree();
}

void NotesPad::Timer1Timer() {
    kx::toolsState().otevrenepoznamky = false;
    deleteLater();
}

// Escape goes the same way as Button2, closing without saving and without asking.
void NotesPad::reject() { Button2Click(); }

void NotesPad::closeEvent(QCloseEvent *event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (kx::toolsState().zmenenepoznamky) {
        // Yes saves, No discards, Cancel keeps the pad open; a Yes whose save fails also keeps it
        // open, with the error already shown.
        const auto answer = kx::MessageBoxes::yesNoCancel(this, kx::uiText(622), kx::uiText(485));
        if (answer == kx::MessageBoxes::Answer::Cancel ||
            (answer == kx::MessageBoxes::Answer::Yes && !ulozdosouboru())) {
            event->ignore();
            return;
        }
    }
    kx::toolsState().zmenenepoznamky = false;
    kx::toolsState().otevrenepoznamky = false;
    ulozpozici44();
    closing_ = true;
    event->accept();
    // Deleted directly here instead of through Timer1, because the window is already closing.
    deleteLater();
}

bool NotesPad::eventFilter(QObject *watched, QEvent *event) {
    // Any key counts as a change, arrows included.
    if (watched == Memo1 && event->type() == QEvent::KeyPress)
        kx::toolsState().zmenenepoznamky = true;
    // Returns the base result, so the key still reaches the memo.
    return QDialog::eventFilter(watched, event);
}

} // namespace kx
