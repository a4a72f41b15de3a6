/*
 * Edits one dated task in a dialog: its text, a date chosen through day, month and year lists kept
 * in step with a date field, an optional time, an advance notice and optional repetition with an
 * optional end. FormShow fills the controls from the stored task (edit) or from defaults (new),
 * with loading_ set so the change handlers do not treat that as user input. readForm turns the
 * controls back into a TaskForm, which Button1Click checks, writes into dataini and saves. A count
 * of open editors is shared by all instances through markOpen. In alarm mode the editor stays on
 * top and its messages go through two small on-top boxes, which raise the editor again when they
 * close.
 */
#include "records/ui/task_editor.h"
#include "platform/ui/named.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/accessible_combo_box.h"
#include "platform/ui/program_commands.h"
#include "platform/ui/two_digit_spin_box.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kx {

// Cleared by the destructor when it points at the editor being destroyed.
TaskEditor *Form26 = nullptr;

namespace {

// Day and month without leading zeros and a four-digit year; used by both date fields.
const QString kDateFormat = QStringLiteral("d.M.yyyy");

// A fixed-size window with a title, a system menu and a close button, but no minimise or maximise;
// shared by the editor and both alarm boxes.
void fixedDialogFlags(QDialog *d) {
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
}

// A box of the alarm mode closes: the editor is the window on top again.
void editorOnTopAgain(QWidget *editor) {
    // A null editor has nothing to raise.
    if (!editor)
        return;
    editor->raise();
    editor->activateWindow();
}

} // namespace

// task_ is kept only in Edit mode and is 0 otherwise; calendarDate_ is the date a new task starts
// on, used once by FormShow.
TaskEditor::TaskEditor(QWidget *parent, Mode mode, int task, QDate calendarDate)
    : QDialog(parent), mode_(mode), task_(mode == Edit ? task : 0), calendarDate_(calendarDate) {
    setObjectName(QStringLiteral("Form26"));
    fixedDialogFlags(this);
    kx::readComboBoxesByTheirNames(); // before the date's lists are made: they are named below

    Label1 = named(new QLabel(kx::uiText(241), this), "Label1");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    // Tab moves on to the next control instead of being typed into the text.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    Label1->setBuddy(Memo1);

    Label2 = named(new QLabel(kx::uiText(239) + QLatin1Char(':'), this), "Label2");
    ComboBox4 = named(new QComboBox(this), "ComboBox4");
    // Item 0 is a placeholder, so a day's index equals its number (index 15 is day 15);
    // setDateLists and setDateFromLists rely on this.
    ComboBox4->addItem(kx::uiText(65));
    for (int d = 1; d <= 31; ++d)
        ComboBox4->addItem(QString::number(d));
    ComboBox5 = named(new QComboBox(this), "ComboBox5");
    // The same placeholder at index 0 makes each month's index its number.
    ComboBox5->addItem(kx::uiText(66));
    for (int m = 1; m <= 12; ++m)
        ComboBox5->addItem(monthListItem(m));
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    // With Y the current year, this offers the 20 years Y-3 to Y+16 in ascending order; selectYear
    // inserts any other year it needs.
    const int thisYear = kx::Clock::today().year();
    for (int y = thisYear - 3; y <= thisYear + 16; ++y)
        ComboBox3->addItem(QString::number(y));
    DateEdit1 = named(new kx::DateField(this), "DateEdit1");
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(kDateFormat);
    DateEdit1->setToolTip(kx::uiText(67));
    // A refused date is mended in the lists beside the field as well as in it.
    DateEdit1->setCompanions({ComboBox4, ComboBox5, ComboBox3});

    CheckBox2 = named(new QCheckBox(kx::uiText(448) + QLatin1Char(':'), this), "CheckBox2");
    SpinEdit2 = named(new QSpinBox(this), "SpinEdit2");
    SpinEdit2->setRange(0, 23);
    Label6 = named(new QLabel(QStringLiteral(":"), this), "Label6");
    SpinEdit3 = named(new kx::TwoDigitSpinBox(this), "SpinEdit3");
    SpinEdit3->setRange(0, 59);
    DateEdit1->setAccessibleName(kx::uiText(239));
    // The day, month and year lists would be read by their chosen item alone ("15").
    const auto datePart = [](int slot) {
        // Fills the kNamedPart pattern with the date caption and the part's caption, whose first
        // letter is lowered so it reads mid-phrase.
        const QString part = kx::uiText(slot);
        return kx::uiText(kx::kNamedPart).arg(kx::uiText(239), part.left(1).toLower() + part.mid(1));
    };
    ComboBox4->setAccessibleName(datePart(65));
    ComboBox5->setAccessibleName(datePart(66));
    ComboBox3->setAccessibleName(datePart(312));
    SpinEdit2->setAccessibleName(kx::uiText(kx::kNoteHourPrompt));
    SpinEdit3->setAccessibleName(kx::uiText(kx::kNoteMinutePrompt));

    Label3 = named(new QLabel(kx::uiText(240), this), "Label3");
    ComboBox6 = named(new QComboBox(this), "ComboBox6");
    // The record notices "1 den" .. "3 týdny" with "0 dnů" in front; no "1 měsíc".
    ComboBox6->addItem(kx::uiText(108));
    // Nine notices follow the zero one at index 0, giving ten items; readForm stores the chosen
    // index as leadIndex.
    for (int i = 98; i <= 106; ++i)
        ComboBox6->addItem(kx::uiText(i));
    Label8 = named(new QLabel(kx::uiText(82), this), "Label8");

    GroupBox1 = named(new QGroupBox(kx::uiText(242), this), "GroupBox1");
    CheckBox1 = named(new QCheckBox(kx::uiText(243), GroupBox1), "CheckBox1");
    RadioButton1 = named(new QRadioButton(kx::uiText(246), GroupBox1), "RadioButton1");
    RadioButton2 = named(new QRadioButton(kx::uiText(247), GroupBox1), "RadioButton2");
    RadioButton4 = named(new QRadioButton(kx::uiText(248), GroupBox1), "RadioButton4");
    RadioButton3 = named(new QRadioButton(kx::uiText(249), GroupBox1), "RadioButton3");
    SpinEdit1 = named(new QSpinBox(GroupBox1), "SpinEdit1");
    // The period runs from 1 to 1000 days and starts at the program's default.
    SpinEdit1->setRange(1, 1000);
    SpinEdit1->setValue(kx::kDefaultTaskPeriod);
    Label4 = named(new QLabel(kx::uiText(252), GroupBox1), "Label4");
    RadioButton6 = named(new QRadioButton(kx::uiText(244), GroupBox1), "RadioButton6");
    RadioButton5 = named(new QRadioButton(kx::uiText(245), GroupBox1), "RadioButton5");
    DateEdit2 = named(new kx::DateField(GroupBox1), "DateEdit2");
    DateEdit2->setCalendarPopup(true);
    DateEdit2->setDisplayFormat(kDateFormat);
    // Named by the captions beside them, not both by the box around them.
    SpinEdit1->setAccessibleName(zvets(kx::uiText(249)) + QLatin1Char(' ') + kx::uiText(252));
    DateEdit2->setAccessibleName(kx::uiText(kx::kNamedPart).arg(GroupBox1->title(), RadioButton5->text()));
    // The six radio buttons share GroupBox1 as parent; the two groups make the four kinds
    // exclusive among themselves and the two end choices among themselves, instead of all six
    // together.
    kindGroup_ = new QButtonGroup(this);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        kindGroup_->addButton(r);
    endGroup_ = new QButtonGroup(this);
    endGroup_->addButton(RadioButton6);
    endGroup_->addButton(RadioButton5);

    Button1 = named(new QPushButton(kx::uiText(237), this), "Button1");
    // Enter in any control other than the multi-line text saves.
    Button1->setDefault(true);
    Button2 = named(new QPushButton(kx::uiText(60), this), "Button2");
    Button3 = named(new QPushButton(kx::uiText(61), this), "Button3");

    // Layout.
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(ComboBox4);
    dateRow->addWidget(ComboBox5);
    dateRow->addWidget(ComboBox3);
    dateRow->addWidget(DateEdit1);
    dateRow->addStretch();
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(SpinEdit2);
    timeRow->addWidget(Label6);
    timeRow->addWidget(SpinEdit3);
    timeRow->addStretch();
    auto *leadRow = new QHBoxLayout;
    leadRow->addWidget(ComboBox6);
    leadRow->addWidget(Label8);
    leadRow->addStretch();
    auto *fields = new QGridLayout;
    fields->addWidget(Label2, 0, 0);
    fields->addLayout(dateRow, 0, 1);
    fields->addWidget(CheckBox2, 1, 0);
    fields->addLayout(timeRow, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addLayout(leadRow, 2, 1);

    auto *everyRow = new QHBoxLayout;
    everyRow->addWidget(RadioButton3);
    everyRow->addWidget(SpinEdit1);
    everyRow->addWidget(Label4);
    everyRow->addStretch();
    auto *untilRow = new QHBoxLayout;
    untilRow->addWidget(RadioButton5);
    untilRow->addWidget(DateEdit2);
    untilRow->addStretch();
    // Kinds go in column 0 and end choices in column 1; the every-n-days row sits alone below.
    auto *group = new QGridLayout(GroupBox1);
    group->addWidget(CheckBox1, 0, 0, 1, 2);
    group->addWidget(RadioButton1, 1, 0);
    group->addWidget(RadioButton6, 1, 1);
    group->addWidget(RadioButton2, 2, 0);
    group->addLayout(untilRow, 2, 1);
    group->addWidget(RadioButton4, 3, 0);
    group->addLayout(everyRow, 4, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("buttons"));
    auto *main = new QVBoxLayout(this);
    // Together with the fixed-size flags, the window takes its layout's size and cannot be
    // resized.
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(Label1);
    main->addWidget(Memo1);
    main->addLayout(fields);
    main->addWidget(GroupBox1);
    main->addLayout(buttons);
    // Must come after addLayout(buttons): only then is the row a descendant of the dialog that
    // arrangeButtons can find by name.
    arrangeButtons(false);
    Memo1->setMinimumSize(420, 110);

    // Control rules.
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (!loading_)
            setDateLists(d);
    });
    for (kx::DateField *field : {DateEdit1, DateEdit2})
        connect(field, &kx::DateField::refused, this, [this](kx::DateField::Refusal why) {
            // Both fields report the same two refusals: a date that does not exist (text 497) or
            // any other refusal (the unfinished-date text).
            refuse(kx::uiText(why == kx::DateField::Refusal::NoSuchDate ? 497 : kTextUnfinishedDate));
        });
    // The lists move the field too, so the two never show different dates.
    for (QComboBox *list : {ComboBox4, ComboBox5, ComboBox3})
        connect(list, &QComboBox::activated, this, &TaskEditor::setDateFromLists);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { applyEnables(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { applyEnables(); });
    // Changing the period picks the every-n-days kind, except while loading; the captions follow
    // the new number either way.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            RadioButton3->setChecked(true);
        updatePeriodCaptions();
    });
    connect(Button1, &QPushButton::clicked, this, &TaskEditor::Button1Click);
    // Cancel is a plain reject, which leaves outcome_ as it was.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TaskEditor::Button3Click);
}

namespace {
// Editors currently marked open, across all instances; anyOpen reads it.
int g_openEditors = 0;
} // namespace

TaskEditor::~TaskEditor() {
    if (Form26 == this)
        Form26 = nullptr;
    // An editor destroyed while still marked open leaves the count; markOpen ignores a repeated
    // false, so nothing is taken twice.
    markOpen(false);
}

bool TaskEditor::anyOpen() { return g_openEditors > 0; }

void TaskEditor::markOpen(bool open) {
    // Without this check, repeated shows or hides would move the shared count more than once.
    if (open == open_)
        return;
    open_ = open;
    g_openEditors += open ? 1 : -1;
}

// Changing window flags hides a visible widget in Qt, so the editor is shown again if it was
// visible.
void TaskEditor::setAlarmMode(bool on) {
    alarm_ = on;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

void TaskEditor::arrangeButtons(bool editMode) {
    auto *row = findChild<QHBoxLayout *>(QStringLiteral("buttons"));
    if (!row)
        return;
    // Deleting a taken layout item does not delete its widget; the buttons stay children of the
    // dialog and are added back below.
    while (row->count() > 0)
        delete row->takeAt(0);
    row->addStretch();
    row->addWidget(Button1);
    if (editMode)
        row->addWidget(Button3);
    row->addWidget(Button2);
    row->addStretch();
    // Button3 (delete) is offered only in edit mode; in new mode it is hidden, since, still a
    // child widget, it would otherwise stay visible.
    Button3->setVisible(editMode);
}

// Assumes the list is ascending. A year already offered is just selected; for one that is missing,
// the loop finds the first item not below it, so with years Y-3 to Y+16 the year Y+20 is appended
// at the end and Y-10 goes to index 0.
void TaskEditor::selectYear(int year) {
    const QString text = QString::number(year);
    int i = ComboBox3->findText(text);
    if (i < 0) {
        // A year outside the offered ones is offered too, so the date keeps its year.
        i = 0;
        while (i < ComboBox3->count() && ComboBox3->itemText(i).toInt() < year)
            ++i;
        ComboBox3->insertItem(i, text);
    }
    ComboBox3->setCurrentIndex(i);
}

void TaskEditor::setDateFromLists() {
    const int year = ComboBox3->currentText().toInt();
    const int month = ComboBox5->currentIndex(), day = ComboBox4->currentIndex();
    // "Den", "Měsíc" or 31 April gives no date: the save refuses those, and the field
    // shows that it holds none rather than a date the lists do not.
    if (kx::isValidDate(year, month, day))
        DateEdit1->takeDate(QDate(year, month, day)); // over a text typed into the field too
    else
        DateEdit1->showNoDate();
}

// An invalid date leaves the lists as they are.
void TaskEditor::setDateLists(const QDate &date) {
    if (!date.isValid())
        return;
    ComboBox4->setCurrentIndex(date.day());
    ComboBox5->setCurrentIndex(date.month());
    selectYear(date.year());
}

// everyDaysCaptions splits the phrase around the number: the part before goes on the radio button,
// the part after on Label4, so the wording agrees with the value.
void TaskEditor::updatePeriodCaptions() {
    const kx::CountCaptions c = kx::everyDaysCaptions(SpinEdit1->value());
    RadioButton3->setText(c.before);
    Label4->setText(c.after);
}

// With repetition off, every repetition control except its own box is disabled; hour and minute
// follow the time box.
void TaskEditor::applyEnables() {
    const bool repeats = CheckBox1->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{DateEdit2, RadioButton1, RadioButton2, RadioButton3,
                                                       RadioButton4, RadioButton5, RadioButton6, SpinEdit1, Label4})
        w->setEnabled(repeats);
    SpinEdit2->setEnabled(CheckBox2->isChecked());
    SpinEdit3->setEnabled(CheckBox2->isChecked());
}

// FormShow runs only on the first show since a real hide, so restoring a minimised editor keeps
// the user's edits.
void TaskEditor::showEvent(QShowEvent *event) {
    if (!shown_)
        FormShow();
    markOpen(true);
    QDialog::showEvent(event);
}

// Only a non-spontaneous hide (a close) marks the editor closed and makes the next show reload it.
void TaskEditor::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return; // minimised, not closed
    markOpen(false);
    shown_ = false;
}

// loading_ holds for the whole fill so the date-field and period handlers do not rewrite the lists
// or pick a kind; the time controls start at the current time.
void TaskEditor::FormShow() {
    shown_ = true;
    loading_ = true;
    const QDateTime now = kx::Clock::now();
    const QDate today = now.date();
    SpinEdit2->setValue(now.time().hour());
    SpinEdit3->setValue(now.time().minute());
    // A lead kept for an earlier task must not carry over to this one.
    keptLead_.clear();
    if (!kx::recordsState().dataini)
        otevridata(this);

    if (mode_ == Edit) {
        const kx::Task task = kx::readTask(*kx::recordsState().dataini, task_);
        const kx::TaskDate &own = task.own();
        arrangeButtons(true);
        setWindowTitle(kx::uiText(135));
        Memo1->setPlainText(kx::storedTextToEditor(task.text));
        const int day = own.day.value;
        const int month = own.month.value;
        // A stored day or month out of range shows the placeholder instead.
        ComboBox4->setCurrentIndex(day >= 0 && day <= 31 ? day : 0);
        ComboBox5->setCurrentIndex(month >= 0 && month <= 12 ? month : 0);
        int hour = 0, minute = 0;
        kx::parseIniInteger(task.hour, hour);
        kx::parseIniInteger(task.minute, minute);
        // A stored 0:00 reads as no time, so a task at midnight loads with the time box unticked.
        if (minute != 0 || hour != 0) {
            SpinEdit2->setValue(hour);
            SpinEdit3->setValue(minute);
            CheckBox2->setChecked(true);
        } else {
            CheckBox2->setChecked(false);
        }
        // An end date counts as chosen only if the task has a year and a stored end; otherwise "no
        // end" is selected.
        const bool noYear = own.year.isNumber && own.year.value == kx::kNoYear;
        if (!noYear && !task.end.isEmpty())
            RadioButton5->setChecked(true);
        else
            RadioButton6->setChecked(true);
        CheckBox1->setChecked(task.repeats);
        QDate end;
        // A missing or unreadable end becomes the date 62 days from today.
        DateEdit2->setDate(!task.end.isEmpty() && kx::parseShortDate(task.end, end) ? end : today.addDays(62));
        // Any kind other than weekly, yearly or every n days loads as monthly.
        if (task.kind == kx::Weekly)
            RadioButton1->setChecked(true);
        else if (task.kind == kx::Yearly)
            RadioButton4->setChecked(true);
        else if (task.kind == kx::EveryNDays)
            RadioButton3->setChecked(true);
        else
            RadioButton2->setChecked(true);
        SpinEdit1->setValue(task.period >= 1 ? task.period : kx::kDefaultTaskPeriod);
        int year = own.year.valueOr(2009);
        if (year == kx::kNoYear) {
            // A yearly task of an earlier version without a year: it repeats from this year.
            RadioButton4->setChecked(true);
            CheckBox1->setChecked(true);
            year = today.year();
        }
        // Years QDate cannot hold are replaced by the current year.
        if (year < 1 || year > 9999)
            year = today.year();
        // Puts the loaded date into the field through the lists; loading_ keeps the field's change
        // handler from writing back to them.
        selectYear(year);
        setDateFromLists();
        const int lead = own.lead.value;
        // A lead with no list entry gives index -1, so the list shows nothing; a positive one is
        // kept as text and passed on by readForm as keptLead.
        const int index = kx::taskLeadIndex(lead);
        ComboBox6->setCurrentIndex(index);
        if (index < 0 && lead > 0)
            keptLead_ = QString::number(lead); // e.g. "30" of an imported task stays
    } else {
        arrangeButtons(false);
        setWindowTitle(kx::uiText(238));
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        SpinEdit1->setValue(kx::kDefaultTaskPeriod);
        // New-task defaults: weekly with an end 62 days ahead, though repetition itself starts
        // off.
        RadioButton1->setChecked(true);
        RadioButton5->setChecked(true);
        DateEdit2->setDate(today.addDays(62));
        const QDate date = calendarDate_.isValid() ? calendarDate_ : today;
        // Used once, so a further new task after a save starts on today.
        calendarDate_ = QDate();
        DateEdit1->setDate(date);
        setDateLists(date);
        Memo1->clear();
        Memo1->setFocus();
        ComboBox6->setCurrentIndex(kx::standardNotices().tasks.index);
    }
    // setChecked to the value a box already has emits no toggled signal, so captions and enables
    // are refreshed explicitly.
    updatePeriodCaptions();
    applyEnables();
    loading_ = false;
}

kx::TaskForm TaskEditor::readForm() const {
    kx::TaskForm f;
    f.text = Memo1->toPlainText();
    // qMax turns a list with no current item (-1) into the placeholder 0; a year list with no
    // selection gives year 0.
    f.day = qMax(0, ComboBox4->currentIndex());
    f.month = qMax(0, ComboBox5->currentIndex());
    f.year = ComboBox3->currentIndex() >= 0 ? ComboBox3->currentText().toInt() : 0;
    f.hasTime = CheckBox2->isChecked();
    f.hour = SpinEdit2->value();
    f.minute = SpinEdit3->value();
    f.leadIndex = ComboBox6->currentIndex();
    f.keptLead = keptLead_;
    f.repeats = CheckBox1->isChecked();
    if (RadioButton1->isChecked())
        f.kind = kx::Weekly;
    else if (RadioButton4->isChecked())
        f.kind = kx::Yearly;
    else if (RadioButton2->isChecked())
        f.kind = kx::Monthly;
    else
        f.kind = kx::EveryNDays;
    f.period = SpinEdit1->value();
    f.hasEnd = RadioButton5->isChecked();
    f.end = DateEdit2->date();
    return f;
}

void TaskEditor::notice(const QString &text) {
    // In alarm mode the editor stays on top, so messages go to an on-top box instead of the
    // standard one.
    if (alarm_)
        TaskAlarmNotice::showNotice(this, text);
    else
        kx::MessageBoxes::information(this, text);
}

void TaskEditor::refuse(const QString &text) {
    if (alarm_)
        TaskAlarmNotice::showNotice(this, text);
    else
        kx::MessageBoxes::error(this, text);
}

bool TaskEditor::askYes(const QString &text) {
    return kx::MessageBoxes::yesNo(this, text, kx::uiText(485)) == kx::MessageBoxes::Answer::Yes;
}

// Order of checks: an unfinished typed date, the date itself, a date in the past, then the
// repetition; any refusal keeps the editor open and unsaved.
void TaskEditor::Button1Click() {
    // A date typed into a field and not taken would be lost without a word.
    if (kx::DateField::refuseUnfinishedIn(this))
        return;
    const kx::TaskForm f = readForm();
    const QDate today = kx::Clock::today();
    if (const int slot = kx::taskProblemText(kx::checkTaskDate(f)); slot >= 0) {
        refuse(kx::uiText(slot));
        return;
    }
    if (kx::taskDateIsPast(f, today)) {
        // In alarm mode a past date only brings up a notice and the save goes on; otherwise
        // answering No stops it.
        if (alarm_)
            TaskAlarmNotice::showNotice(this, kx::uiText(505));
        else if (!askYes(kx::uiText(505)))
            return;
    }
    if (const int slot = kx::taskProblemText(kx::checkTaskRepetition(f, today)); slot >= 0) {
        refuse(kx::uiText(slot));
        return;
    }

    if (!kx::recordsState().dataini)
        otevridata(this);
    // A new task takes number count + 1, and only a new task updates the stored count.
    const int count = kx::taskCount(*kx::recordsState().dataini);
    // A task that vanished while the editor was open (deleted in another window) is saved as a new one.
    const bool edit = mode_ == Edit && task_ >= 1 && task_ <= count;
    const int number = edit ? task_ : count + 1;
    // A save that fails leaves the document as it was and the editor open with the task.
    const kx::IniDocument before = *kx::recordsState().dataini;
    kx::writeTask(*kx::recordsState().dataini, number, kx::taskFromForm(f));
    if (!edit)
        kx::recordsState().dataini->writeString(kx::kTaskCountSection, kx::kTaskCountSection, QString::number(number));
    // The occurrences first, so the refreshed main window shows the next one at once.
    if (!(f.repeats ? aktualizujukoly(number) : ulozdata(this))) {
        *kx::recordsState().dataini = before;
        return;
    }
    kx::refreshProgram();
    // Once something was saved here the caller must refresh, even if a further
    // new task is then cancelled.
    outcome_ = Saved;

    if (mode_ == Edit) {
        notice(kx::uiText(342));
    } else if (askYes(kx::uiText(344))) {
        // The window stays visible, so showEvent would not reset it; FormShow is called directly
        // to start a blank new task.
        FormShow(); // a further new task in the same window
        return;
    }
    accept();
}

void TaskEditor::Button3Click() {
    const bool yes =
        alarm_ ? TaskAlarmQuestion::ask(this, kx::uiText(485), kx::uiText(489), kx::uiText(62), kx::uiText(60))
               : askYes(kx::uiText(489));
    if (!yes)
        return;
    vymazukol(task_);
    aktualizujukoly(task_); // the task that now has this number
    kx::refreshProgram();
    outcome_ = Deleted;
    // Confirmation appears only in alarm mode; otherwise the editor closes without a word.
    if (alarm_)
        TaskAlarmNotice::showNotice(this, kx::uiText(332));
    accept();
}

// ---- the two boxes of the alarm mode ----

namespace {

// A word-wrapped label in a fixed-size box shrinks to a narrow column: give the
// message one line up to a reasonable width, and the caption room in the title.
void giveTextRoom(QLabel *label, const QString &caption) {
    // Example: a longest line of 150 px and a caption of 80 px need max(150, 80+120) = 200,
    // clamped up to 220; a 600 px line is clamped to 460.
    const QFontMetrics fm(label->font());
    int width = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(line));
    const int captionRoom = fm.horizontalAdvance(caption) + 120; // title-bar buttons and icon
    label->setMinimumWidth(std::clamp(std::max(width, captionRoom), 220, 460));
}

} // namespace

// Button2 is yes (the default, on the left) and Button1 is no.
TaskAlarmQuestion::TaskAlarmQuestion(QWidget *parent, const QString &caption, const QString &question,
                                     const QString &yes, const QString &no)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Form35"));
    fixedDialogFlags(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowTitle(caption);
    Label1 = named(new QLabel(question, this), "Label1");
    Label1->setWordWrap(true);
    giveTextRoom(Label1, caption);
    Button2 = named(new QPushButton(yes, this), "Button2");
    Button2->setDefault(true);
    Button1 = named(new QPushButton(no, this), "Button1");
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Button2);
    row->addWidget(Button1);
    row->addStretch();
    auto *main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(Label1);
    main->addLayout(row);
    connect(Button2, &QPushButton::clicked, this, [this] {
        outcome_ = Yes;
        accept();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Every rejection, whether the no button, Esc or closing the window, counts as No.
    connect(this, &QDialog::rejected, this, [this] { outcome_ = No; });
}

bool TaskAlarmQuestion::ask(QWidget *editor, const QString &caption, const QString &question, const QString &yes,
                            const QString &no) {
    bool answer = false;
    // With a responder registered, the question goes through MessageBoxes as OK/Cancel, OK
    // counting as yes, and the yes and no captions go unused.
    if (kx::MessageBoxes::hasResponder()) {
        answer = kx::MessageBoxes::ask(editor, kx::MessageBoxes::Kind::OkCancel, question, caption, true) ==
                 kx::MessageBoxes::Answer::Ok;
    } else {
        TaskAlarmQuestion box(editor, caption, question, yes, no);
        // Focus starts on yes, so Enter or Space confirms.
        box.Button2->setFocus();
        box.exec();
        answer = box.outcome() == Yes;
    }
    // On either path the editor is raised and activated again once the answer is in.
    editorOnTopAgain(editor);
    return answer;
}

// The title is text 468 and the single button text 62; accepting is the only outcome that matters
// here.
TaskAlarmNotice::TaskAlarmNotice(QWidget *parent, const QString &message) : QDialog(parent) {
    setObjectName(QStringLiteral("Form36"));
    fixedDialogFlags(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowTitle(kx::uiText(468));
    Label1 = named(new QLabel(message, this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    giveTextRoom(Label1, windowTitle());
    Button1 = named(new QPushButton(kx::uiText(62), this), "Button1");
    Button1->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Button1);
    row->addStretch();
    auto *main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(Label1);
    main->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// As in ask: a registered responder takes the notice, otherwise the on-top box runs modally, and
// the editor is raised afterwards either way.
void TaskAlarmNotice::showNotice(QWidget *editor, const QString &message) {
    if (kx::MessageBoxes::hasResponder()) {
        kx::MessageBoxes::ask(editor, kx::MessageBoxes::Kind::Information, message, kx::uiText(468), true);
    } else {
        TaskAlarmNotice box(editor, message);
        box.exec();
    }
    editorOnTopAgain(editor);
}

} // namespace kx
