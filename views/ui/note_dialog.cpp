/*
 * Builds the planner's note dialog, either for a new note on a given day or for editing the
 * existing record passed as vybranyzaznam. The date, an optional hour and minute, and the text sit
 * in a grid layout. loading_ silences the time handlers during changes made by code, zmenacasu_
 * records that the user touched the time, and lastText_ keeps the last text within the length
 * limit. btnVlozitClick turns the fields into a date-time value, then updates the record or
 * inserts a new one, stores the day in outcome_ and accepts.
 */
#include "views/ui/note_dialog.h"
#include "platform/ui/named.h"

#include "records/dates.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/week_planner.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace kx {

namespace {} // namespace

PlannerNoteDialog::PlannerNoteDialog(kx::cSeznamZaznamu &notes, kx::cZaznamvkalendari *vybranyzaznam, const QDate &day,
                                     const QString &text, QWidget *parent)
    : QDialog(parent), notes_(notes), vybranyzaznam_(vybranyzaznam) {
    setObjectName(QStringLiteral("frmVlozDoKalendare"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const bool edit = vybranyzaznam != nullptr;
    // The title and the confirm button's caption depend on whether a record is being edited.
    setWindowTitle(edit ? kx::uiText(135) : kx::uiText(134));
    const QString colon = QStringLiteral(":");

    Label4 = named(new QLabel(kx::uiText(239) + colon, this), "Label4");
    JvDateTimePicker1 = named(new QDateEdit(this), "JvDateTimePicker1");
    JvDateTimePicker1->setCalendarPopup(true);
    // The language's long date ("pondělí 3. května 2026").
    JvDateTimePicker1->setLocale(QLocale(kx::textsState().cislojazyka == 3   ? QLocale::Polish
                                         : kx::textsState().cislojazyka == 2 ? QLocale::Slovak
                                                                             : QLocale::Czech));
    JvDateTimePicker1->setDisplayFormat(kx::uiText(kLongDateFormat));
    JvDateTimePicker1->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    Label2 = named(new QLabel(kx::uiText(448) + colon, this), "Label2");
    cbHodina = named(new QComboBox(this), "cbHodina");
    CbMinuta = named(new QComboBox(this), "CbMinuta");
    cbHodina->setEditable(true);
    CbMinuta->setEditable(true);
    // Index 0 of both boxes is the no-time entry, which setNote and the change handlers rely on;
    // hours 0–23 follow at 1–24 and minutes 00–55 in steps of five at 1–12.
    cbHodina->addItem(kx::uiText(kNoteNoTime));
    for (int h = 0; h < 24; ++h)
        cbHodina->addItem(QString::number(h));
    CbMinuta->addItem(kx::uiText(kNoteNoTime));
    for (int m = 0; m < 60; m += 5)
        CbMinuta->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    // Typed values are not added to the lists, but the edit text is still what noteTime reads.
    cbHodina->setInsertPolicy(QComboBox::NoInsert);
    CbMinuta->setInsertPolicy(QComboBox::NoInsert);
    // The prompt texts fire editTextChanged; loading_ keeps them from counting as a time change.
    loading_ = true;
    cbHodina->setCurrentIndex(-1);
    CbMinuta->setCurrentIndex(-1);
    cbHodina->setEditText(kx::uiText(kNoteHourPrompt));
    CbMinuta->setEditText(kx::uiText(kNoteMinutePrompt));
    loading_ = false;
    Label3 = named(new QLabel(colon, this), "Label3");
    Label5 = named(new QLabel(kx::uiText(697) + colon, this), "Label5");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->installEventFilter(this);
    btnVlozit = named(new QPushButton(edit ? kx::uiText(137) : kx::uiText(201), this), "btnVlozit");
    btnZrusit = named(new QPushButton(kx::uiText(60), this), "btnZrusit");

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(JvDateTimePicker1, 0, 1, 1, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cbHodina, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(CbMinuta, 1, 3);
    grid->addWidget(Label5, 2, 0, 1, 4);
    grid->addWidget(Memo1, 3, 0, 1, 4);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnVlozit);
    row->addWidget(btnZrusit);
    grid->addLayout(row, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // At least 259 wide, and always 215 high.
    setFixedSize(qMax(259, sizeHint().width()), 215);

    connect(cbHodina, &QComboBox::editTextChanged, this, &PlannerNoteDialog::cbHodinaChange);
    connect(CbMinuta, &QComboBox::editTextChanged, this, &PlannerNoteDialog::CbMinutaChange);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &PlannerNoteDialog::Memo1Change);
    connect(btnVlozit, &QPushButton::clicked, this, &PlannerNoteDialog::btnVlozitClick);
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the button enabled and default states for the still-empty text before anything is
    // loaded.
    Memo1Change();
    zmenacasu_ = false;
    Memo1->setFocus();
    if (vybranyzaznam) {
        // Minutes of the day split into hour and minute: 570 gives 9:30.
        const int minutes = vybranyzaznam->casdne();
        setNote(vybranyzaznam->day(), vybranyzaznam->jecasurcen(), minutes / 60, minutes % 60,
                vybranyzaznam->dejobsah(true));
    } else {
        JvDateTimePicker1->setDate(day);
        Memo1->setPlainText(text);
        // The caret goes after any text handed in, ready for typing on.
        Memo1->moveCursor(QTextCursor::End);
    }
}

void PlannerNoteDialog::setNote(const QDate &day, bool timed, int hour, int minute, const QString &storedText) {
    loading_ = true;
    JvDateTimePicker1->setDate(day);
    if (timed) {
        // A minute off the five-minute steps, such as 7, finds no item ("07"), leaves the index at
        // -1 and is still shown through setEditText.
        cbHodina->setCurrentIndex(cbHodina->findText(QString::number(hour)));
        cbHodina->setEditText(QString::number(hour));
        const QString m = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
        CbMinuta->setCurrentIndex(CbMinuta->findText(m));
        CbMinuta->setEditText(m);
    } else {
        cbHodina->setCurrentIndex(0);
        CbMinuta->setCurrentIndex(0);
    }
    loading_ = false;
    // Set after loading_ is cleared so Memo1Change applies the length limit to the stored text.
    Memo1->setPlainText(kx::noteToEditor(storedText));
}

void PlannerNoteDialog::cbHodinaChange() {
    if (loading_)
        return;
    zmenacasu_ = true;
    // Choosing no hour forces no minute as well, under loading_ so that change does not run the
    // minute handler; picking an hour leaves a no-time minute as it is.
    if (cbHodina->currentText() == kx::uiText(kNoteNoTime) && CbMinuta->currentText() != kx::uiText(kNoteNoTime)) {
        loading_ = true;
        CbMinuta->setCurrentIndex(0);
        CbMinuta->setEditText(kx::uiText(kNoteNoTime));
        loading_ = false;
    }
}

void PlannerNoteDialog::CbMinutaChange() {
    if (loading_)
        return;
    zmenacasu_ = true;
    // The mirror case: no minute forces no hour.
    if (CbMinuta->currentText() == kx::uiText(kNoteNoTime) && cbHodina->currentText() != kx::uiText(kNoteNoTime)) {
        loading_ = true;
        cbHodina->setCurrentIndex(0);
        cbHodina->setEditText(kx::uiText(kNoteNoTime));
        loading_ = false;
    }
}

void PlannerNoteDialog::Memo1Change() {
    QString text = Memo1->toPlainText();
    // At most 240 characters, a line break counting as the two it is stored as.
    if (kx::noteTextLength(text) > kx::kNoteTextMax) {
        // Blocking signals stops the restored text from calling this handler again; the text goes
        // back to the last accepted version with the caret at the end.
        QSignalBlocker block(Memo1);
        Memo1->setPlainText(lastText_);
        Memo1->moveCursor(QTextCursor::End);
        text = lastText_;
    }
    lastText_ = text;
    // Only non-empty text can be confirmed; otherwise Enter and the default button go to cancel.
    const bool any = !text.isEmpty();
    btnVlozit->setEnabled(any);
    btnVlozit->setDefault(any);
    btnZrusit->setDefault(!any);
}

bool PlannerNoteDialog::eventFilter(QObject *watched, QEvent *e) {
    if (watched == Memo1 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Escape) {
            // Escape is consumed here so it closes the dialog even while the text has focus.
            reject();
            return true;
        }
        // Enter confirms the default button; Ctrl+Enter or Shift+Enter begins a new line.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
            // With no text, plain Enter cancels instead.
            if (btnVlozit->isEnabled())
                btnVlozitClick();
            else
                reject();
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // The modified Enter is consumed and a plain "\n" inserted; textChanged still runs the
            // length check.
            Memo1->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void PlannerNoteDialog::btnVlozitClick() {
    const kx::NoteTime t = kx::noteTime(cbHodina->currentText(), CbMinuta->currentText());
    const QDate d = JvDateTimePicker1->date();
    // The date's value plus the time's fraction of a day.
    const double datumcas = kx::dateTimeValue(d) + t.fraction;
    const QString text = kx::noteFromEditor(Memo1->toPlainText());
    if (vybranyzaznam_) {
        // The text always changes; date and time are rewritten only when the day changed or the
        // user touched the time, and the list is then re-sorted.
        vybranyzaznam_->nastavobsah(text);
        if (d != vybranyzaznam_->day() || zmenacasu_) {
            vybranyzaznam_->nastavcasurcen(t.casurcen);
            vybranyzaznam_->nastavdatum(datumcas);
            kx::setridseznam(notes_);
        }
    } else {
        kx::vlozdoseznamu(notes_, std::make_unique<kx::cZaznamvkalendari>(text, datumcas, t.casurcen));
    }
    // The chosen day is kept for the caller after acceptance.
    outcome_ = d;
    accept();
}

} // namespace kx
