/*
 * A dialog listing the due events and tasks of an EventTable, one line per row, whose commands act
 * on the current row's record or task number. Selection changes re-enable the commands through
 * ListBox1Click, and right-clicks on the list are caught by eventFilter to show a popup menu.
 * Commands that change data save and run the engine again. The window sets
 * remindersState().otevreneupozorneni while shown. Every way out (cancel, open, Esc, window close,
 * engine close) reaches finishClose, which clears that flag once. The autostart phase decides the
 * frame, which closing button is visible and which is the default.
 */
#include "reminders/ui/current_reminders.h"
#include "reminders/ui/reminder_line_delegate.h"
#include "reminders/ui/reminder_list.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "platform/ui/focus_ahead.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/dialling.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "records/ui/task_editor.h"
#include "reminders/state.h"
#include "texts/colours.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx {

CurrentReminders *Form4 = nullptr;

// An empty argument matches any non-empty start argument, and opening the program ends the pending
// state. Started with "s", both autostartPending() and autostartPending("s") hold until then.
bool autostartPending(const QString &argument) {
    const QString given = startArgument();
    return (argument.isEmpty() ? !given.isEmpty() : given == argument) && !programOpened();
}

CurrentReminders::CurrentReminders(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(kx::uiText(468) + QStringLiteral(" - ") + kx::uiText(15));

    ListBox1 = new kx::ReminderList(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setItemDelegate(new kx::ReminderLineDelegate(ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette pal = ListBox1->palette();
    pal.setColor(QPalette::Base, kx::toQColor(kx::clBtnFace));
    ListBox1->setPalette(pal);
    // The viewport filter is what catches right-clicks for the popup menu.
    ListBox1->viewport()->installEventFilter(this);

    Label2 = new QLabel(kx::uiText(158), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("---"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont f = Label3->font();
    f.setBold(true);
    Label3->setFont(f);

    auto button = [this](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(Button6, "Button6", kx::uiText(28));
    button(Button4, "Button4", kx::uiText(29));
    button(Button5, "Button5", kx::uiText(157));
    button(Button3, "Button3", QStringLiteral("Poslat blahopřání"));
    Button3->hide();
    button(Button1, "Button1", kx::uiText(60));
    button(Button2, "Button2", kx::uiText(154) + QLatin1Char(' ') + kx::uiText(468));
    // The product name differs by edition: the caption keeps the room of a word on each side.
    Button2->setMinimumWidth(Button2->fontMetrics().horizontalAdvance(Button2->text()) +
                             4 * Button2->fontMetrics().averageCharWidth());

    auto image = [this](QToolButton *&b, const char *name, const QString &hint, const char *icon) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setIcon(kx::themeIcon(QString::fromLatin1(icon)));
        b->setText(hint);
        // Shows only the themed icon when one is found, and otherwise falls back to the hint text.
        b->setToolButtonStyle(b->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
    };
    image(Image2, "Image2", kx::uiText(478), "mail-send");
    image(Image1, "Image1", kx::uiText(561), "call-start");
    image(Image4, "Image4", kx::uiText(617), "image-x-generic");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](QAction *&a, const char *name) {
        a = PopupMenu1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
    };
    item(N11, "N11");
    item(N21, "N21");
    item(N31, "N31");
    item(photo1, "photo1");
    item(N51, "N51");
    item(N41, "N41");
    // Edit is the default menu action, matching the double click on a line.
    PopupMenu1->setDefaultAction(N11);
    N21->setIcon(kx::themeIcon(QStringLiteral("edit-delete")));
    N51->setIcon(kx::themeIcon(QStringLiteral("call-start")));
    N41->setIcon(kx::themeIcon(QStringLiteral("mail-send")));
    photo1->setIcon(kx::themeIcon(QStringLiteral("image-x-generic")));

    auto *selected = new QHBoxLayout;
    selected->addWidget(Label2);
    selected->addWidget(Label3, 1);
    selected->addWidget(Image2);
    selected->addWidget(Image1);
    selected->addWidget(Image4);
    auto *commands = new QHBoxLayout;
    commands->addWidget(Button6);
    commands->addWidget(Button4);
    commands->addWidget(Button5);
    commands->addWidget(Button3);
    auto *closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(Button2);
    closing->addWidget(Button1);
    closing->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(selected);
    layout->addLayout(commands);
    layout->addLayout(closing);
    setFixedSize(720, 420);

    // Any change of the current row, including by keyboard, updates the selected name and the
    // commands.
    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QAbstractItemView::doubleClicked, this, [this] { editClick(); });
    connect(Button6, &QPushButton::clicked, this, &CurrentReminders::editClick);
    connect(N11, &QAction::triggered, this, &CurrentReminders::editClick);
    connect(Button4, &QPushButton::clicked, this, &CurrentReminders::deleteClick);
    connect(N21, &QAction::triggered, this, &CurrentReminders::deleteClick);
    connect(Button5, &QPushButton::clicked, this, &CurrentReminders::stopClick);
    connect(N31, &QAction::triggered, this, &CurrentReminders::stopClick);
    connect(Image2, &QToolButton::clicked, this, &CurrentReminders::mailClick);
    connect(N41, &QAction::triggered, this, &CurrentReminders::mailClick);
    connect(Image1, &QToolButton::clicked, this, &CurrentReminders::dialClick);
    connect(N51, &QAction::triggered, this, &CurrentReminders::dialClick);
    connect(Image4, &QToolButton::clicked, this, &CurrentReminders::photoClick);
    connect(photo1, &QAction::triggered, this, &CurrentReminders::photoClick);
    connect(Button3, &QPushButton::clicked, this, &CurrentReminders::greetingClick);
    connect(Button1, &QPushButton::clicked, this, &CurrentReminders::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CurrentReminders::Button2Click);
    // A new window starts in the normal phase: close button in the frame and the open-the-program
    // button hidden.
    setAutostartPhase(false);
    // Its delegate draws no focus: only the repaint the focus brings is left out.
    kx::drawFocusAhead(ListBox1);
}

// If the window is destroyed without finishClose having run, the open-window flag is still
// cleared.
CurrentReminders::~CurrentReminders() {
    if (Form4 == this)
        Form4 = nullptr;
    if (!closed_ && kx::remindersState().otevreneupozorneni)
        kx::remindersState().otevreneupozorneni = 0;
}

void CurrentReminders::fill(const kx::EventTable &rows, bool showCategories) {
    // A refill starts with no current row, as the window's commands expect.
    ListBox1->lines()->setRows(rows, showCategories);
}

const kx::EventTable &CurrentReminders::rows() const { return ListBox1->lines()->rows(); }

// An existing stays-on-top flag is carried over, so switching phase does not drop it.
void CurrentReminders::setAutostartPhase(bool autostart) {
    autostart_ = autostart;
    Button2->setVisible(autostart);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!autostart)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        flags |= Qt::WindowStaysOnTopHint;
    // Changing the frame of a shown window would end its modal loop: only before showing.
    if (flags != windowFlags() && !isVisible())
        setWindowFlags(flags);
    // Enter opens the program at an autostart; otherwise it is the cancel button's.
    Button2->setDefault(autostart);
    Button1->setDefault(!autostart);
}

// engineClosing_ stays set while done() may raise a closeEvent, so that event finishes the close
// instead of being turned into the cancel action.
void CurrentReminders::closeFromEngine() {
    engineClosing_ = true;
    hide();
    done(QDialog::Rejected);
    finishClose();
    engineClosing_ = false;
}

void CurrentReminders::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

// Runs on each show: it marks the window open, selects the first line and sets the stop caption.
// stopClick tells its two behaviours apart by the caption set here.
void CurrentReminders::FormShow() {
    kx::remindersState().otevreneupozorneni = 1;
    closed_ = false;
    (Button2->isVisible() ? Button2 : Button1)->setDefault(true);
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    ListBox1Click();
    const bool phase = kx::autostartPending();
    Button5->setText(phase && kx::reminderMode() == kx::ReminderMode::Once ? kx::uiText(787) : kx::uiText(157));
    ListBox1->setFocus();
}

// Returns a pointer into the list's own table, which is valid only until the next fill. It is null
// when no line is current.
const kx::EventRow *CurrentReminders::selectedRow() const {
    const int i = ListBox1->currentRow();
    const kx::EventTable &all = rows();
    return i >= 0 && i < int(all.size()) ? &all[size_t(i)] : nullptr;
}

// A task shows "---" and hides the contact commands. An event enables photo and stop, and enables
// mail and dial only when its record has an e-mail or phone field.
void CurrentReminders::ListBox1Click() {
    const kx::EventRow *row = selectedRow();
    if (!row) {
        // A refill leaves no row chosen: nothing to stop until one is.
        Button5->setEnabled(false);
        N31->setEnabled(false);
        return;
    }
    if (row->isTask()) {
        Label3->setText(QStringLiteral("---"));
        Image4->hide();
        photo1->setEnabled(false);
        Button5->setEnabled(false);
        Button3->setEnabled(false);
        Image2->hide();
        N41->setEnabled(false);
        Image1->hide();
        N51->setEnabled(false);
        return;
    }
    Label3->setText(row->name);
    Image4->show();
    photo1->setEnabled(true);
    Button5->setEnabled(true);
    const bool mail = !kx::recordField(kx::recordsState().dataini.get(), row->number, kx::kMailKey).isEmpty();
    Button3->setEnabled(mail);
    Image2->setVisible(mail);
    N41->setEnabled(mail);
    const bool phone = !kx::recordField(kx::recordsState().dataini.get(), row->number, kx::kPhoneKey).isEmpty();
    Image1->setVisible(phone);
    N51->setEnabled(phone);
}

// Menu captions are copied from the buttons just before the menu can appear. "---" in Label3 means
// a task or no row, so stop is disabled; otherwise edit and delete name the row in quotes.
void CurrentReminders::setPopupCaptions() {
    N11->setText(Button6->text());
    N21->setText(Button4->text());
    N31->setText(Button5->text());
    photo1->setText(Image4->toolTip());
    N41->setText(Image2->toolTip());
    N51->setText(Image1->toolTip());
    if (Label3->text() == QLatin1String("---")) {
        N31->setEnabled(false);
    } else {
        const QString quoted = QStringLiteral(" \"") + Label3->text() + QLatin1Char('"');
        N11->setText(N11->text() + quoted);
        N21->setText(N21->text() + quoted);
        N31->setEnabled(true);
    }
}

// A right-click makes the line under the pointer current first. It opens the menu only when a row
// is then selected, and it is consumed so the list does not act on it. Other presses only refresh
// the captions and go on to the list.
bool CurrentReminders::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::RightButton) {
            const int row = ListBox1->indexAt(me->position().toPoint()).row();
            if (row >= 0) {
                ListBox1->setCurrentRow(row);
                ListBox1Click();
            }
            setPopupCaptions();
            if (selectedRow())
                PopupMenu1->popup(me->globalPosition().toPoint());
            return true;
        }
        setPopupCaptions();
    }
    return QDialog::eventFilter(watched, event);
}

void CurrentReminders::rerunEngine() {
    kx::rerunEngine();
    if (isVisible())
        ListBox1->setFocus();
}

// A task goes to the task editor and a record to the record editor, which gets the number minus
// one. The engine reruns only when something was changed.
void CurrentReminders::editClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row)
        return;
    if (row->isTask()) {
        TaskEditor::Outcome outcome;
        {
            TaskEditor editor(this, TaskEditor::Edit, row->number);
            editor.exec();
            outcome = editor.outcome();
        }
        if (outcome != TaskEditor::Unchanged) {
            kx::refreshProgram();
            rerunEngine();
        }
        return;
    }
    const int record = row->number;
    if (kx::editRecordOf(record - 1, this))
        rerunEngine();
}

// A task is confirmed here, deleted and the task list updated. confirmDeleteRecord asks for a
// record itself. Either refusal returns before any refresh.
void CurrentReminders::deleteClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row)
        return;
    const int n = row->number;
    if (row->isTask()) {
        if (kx::MessageBoxes::yesNo(this, kx::uiText(489), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
            return;
        vymazukol(n);
        aktualizujukoly(n);
    } else {
        if (!kx::confirmDeleteRecord(this, n, row->name))
            return;
    }
    kx::refreshProgram();
    rerunEngine();
}

// Without a loaded data file nothing is written or saved.
void CurrentReminders::uloz(int kind, int record, int value, int mode) {
    if (!kx::recordsState().dataini)
        return;
    kx::writeReminderState(*kx::recordsState().dataini, kind, record, value, mode);
    ulozdata(this);
}

// There are three cases. The one-time caption (autostart in Once mode) writes -1 with no question
// and no engine rerun. Otherwise, an autostart writes the row's days under mode 1 after a yes, and
// a normal run clears the reminder flag under mode 2.
void CurrentReminders::stopClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    // The row's values are copied before any dialog or save, so the later steps never read through
    // the row pointer.
    const int kind = row->eventKind, record = row->number, days = row->days;
    const QString eventName = kx::eventNameText(row->kind);
    const bool phase = kx::autostartPending();
    if (Button5->text() == kx::uiText(787)) {
        uloz(kind, record, -1, 1);
        kx::MessageBoxes::information(this, kx::uiText(495) + QLatin1Char(' ') + eventName + QLatin1Char(' ') +
                                                kx::uiText(496));
        return;
    }
    if (phase) {
        if (kx::MessageBoxes::yesNo(this, kx::uiText(490), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
            return;
        uloz(kind, record, days, 1);
        kx::MessageBoxes::information(this, kx::uiText(491) + QLatin1Char(' ') + eventName + QLatin1Char(' ') +
                                                kx::uiText(492));
    } else {
        if (kx::MessageBoxes::yesNo(this, kx::uiText(493), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
            return;
        uloz(kind, record, 0, 2);
        kx::MessageBoxes::information(this, kx::uiText(494) + QLatin1Char(' ') + eventName + QLatin1Char(' ') +
                                                kx::uiText(492));
    }
    rerunEngine();
}

void CurrentReminders::mailClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    kx::mailRecord(row->number);
}

void CurrentReminders::dialClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    kx::dialRecordPhone(this, row->number);
}

void CurrentReminders::greetingClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    // Name day, birthday, wedding and the first other anniversary are occasions of
    // the site (the same numbers); for the others the user chooses on page 3.
    const int kind = row->eventKind;
    // Kinds 1 to 4 are passed as the occasion, and any other kind as 0.
    kx::sendGreetingOf(this, row->number, kind >= 1 && kind <= 4 ? kind : 0);
}

void CurrentReminders::photoClick() {
    zastavzvuk();
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    kx::openPhoto(row->number);
}

// Cancel. A pending autostart started with "s" also stores today's run date and ends the program.
// In either case the window then hides, returns Rejected and finishes the close.
void CurrentReminders::Button1Click() {
    zastavzvuk();
    if (autostart_ && kx::autostartPending(QStringLiteral("s"))) {
        // The program ends once the engine has saved what this run wrote.
        kx::storeRunToday();
        kx::endProgram();
    }
    hide();
    done(QDialog::Rejected);
    finishClose();
}

// Opens the program, then closes the window with Accepted.
void CurrentReminders::Button2Click() {
    zastavzvuk();
    kx::openProgram();
    hide();
    done(QDialog::Accepted);
    finishClose();
}

// In the autostart phase Esc does nothing, so the user must pick one of the two buttons.
void CurrentReminders::reject() {
    // Esc cancels only where the cancel button is the window's own way out.
    if (autostart_)
        return;
    Button1Click();
}

// The event is ignored because Button1Click hides and ends the dialog itself. A hidden, already
// closed or engine-driven close only runs finishClose.
void CurrentReminders::closeEvent(QCloseEvent *event) {
    // Closing by the window manager at an autostart is the cancel button.
    if (!engineClosing_ && !closed_ && isVisible()) {
        event->ignore();
        Button1Click();
        return;
    }
    finishClose();
    QDialog::closeEvent(event);
}

// Idempotent through closed_, since several close paths can reach it for one showing.
void CurrentReminders::finishClose() {
    if (closed_)
        return;
    closed_ = true;
    zastavzvuk();
    kx::remindersState().otevreneupozorneni = 0;
}

} // namespace kx
