/*
 * Edits a numbered list of timed program launches, each with a name, a program file, a term, a
 * moment of day and a window mode. The list shows the names from readLaunches; selecting row r
 * reads entry r + 1, which launchForm and ukaz put into the controls, while formular reads the
 * controls back for saveLaunch. loading_ is held while the window sets controls itself, so the
 * handlers neither pick a mode, enable saving nor reload the entry. Any change by the user enables
 * the save button, and closing with it enabled asks whether to save.
 */
#include "tools/ui/timed_launch_editor.h"

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"
#include "tools/ui/file_name_box.h"

#include "platform/ui/named.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kx {

namespace {

// The weekday list's texts: Monday .. Saturday, then Sunday.
const int kWeekdayTexts[7] = {160, 161, 162, 163, 164, 165, 159};

} // namespace

TimedLaunchEditor::TimedLaunchEditor(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(kx::uiText(516));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Label5 = named<QLabel>(this, "Label5", kx::uiText(530));
    ListBox1 = named<QListWidget>(this, "ListBox1");
    ListBox1->setMinimumWidth(200);
    // The filter on the list's viewport opens the context menu; the filters on Edit1 and DateEdit1
    // act when those lose focus.
    ListBox1->viewport()->installEventFilter(this);
    Label5->setBuddy(ListBox1);
    ListBox1->setAccessibleName(kx::captionAsName(kx::uiText(530))); // a list is not named by its buddy
    BitBtn4 = named<QPushButton>(this, "BitBtn4", kx::uiText(454));
    BitBtn3 = named<QPushButton>(this, "BitBtn3", kx::uiText(455));
    BitBtn1 = named<QPushButton>(this, "BitBtn1", kx::uiText(137));
    Button1 = named<QPushButton>(this, "Button1", kx::uiText(282));
    // With autoDefault off, none of these buttons becomes the dialog's default button when it
    // takes focus.
    for (QPushButton *b : {BitBtn4, BitBtn3, BitBtn1, Button1})
        b->setAutoDefault(false);
    PopupMenu1 = named<QMenu>(this, "PopupMenu1");
    add1 = PopupMenu1->addAction(kx::uiText(454));
    add1->setObjectName(QStringLiteral("add1"));
    delete1 = PopupMenu1->addAction(kx::uiText(455));
    delete1->setObjectName(QStringLiteral("delete1"));

    GroupBox4 = named<QGroupBox>(this, "GroupBox4", kx::uiText(458) + QLatin1Char(':'));
    Label3 = named<QLabel>(GroupBox4, "Label3", kx::uiText(456) + QLatin1Char(':'));
    Edit1 = named<QLineEdit>(GroupBox4, "Edit1");
    Edit1->installEventFilter(this);
    Label3->setBuddy(Edit1);
    Label4 = named<QLabel>(GroupBox4, "Label4", kx::uiText(457) + QLatin1Char(':'));
    JvFileNameBox1 = named<FileNameBox>(GroupBox4, "JvFileNameBox1");
    Label4->setBuddy(JvFileNameBox1);
    auto *g4 = new QVBoxLayout(GroupBox4);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, Edit1, Label4, JvFileNameBox1})
        g4->addWidget(w);

    GroupBox1 = named<QGroupBox>(this, "GroupBox1", kx::uiText(519));
    RadioButton1 = named<QRadioButton>(GroupBox1, "RadioButton1", kx::uiText(275));
    DateEdit1 = named<QDateEdit>(GroupBox1, "DateEdit1");
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DateEdit1->setDate(kx::Clock::today());
    DateEdit1->installEventFilter(this);
    RadioButton2 = named<QRadioButton>(GroupBox1, "RadioButton2", kx::uiText(276));
    RadioButton3 = named<QRadioButton>(GroupBox1, "RadioButton3", kx::uiText(277));
    CheckListBox1 = named<QListWidget>(GroupBox1, "CheckListBox1");
    CheckListBox1->setAccessibleName(kx::captionAsName(kx::uiText(277))); // the weekdays of "spouštět ve vybrané dny"
    // One checkable row per weekday, Monday first, so row d stands for the weekday numbered d + 1
    // from Monday, as QDate::dayOfWeek counts.
    for (int slot : kWeekdayTexts) {
        auto *it = new QListWidgetItem(kx::uiText(slot), CheckListBox1);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        it->setCheckState(Qt::Unchecked);
    }
    // The height fits all seven rows plus 6 pixels, so no weekday needs scrolling.
    CheckListBox1->setFixedHeight(CheckListBox1->sizeHintForRow(0) * 7 + 6);
    RadioButton4 = named<QRadioButton>(GroupBox1, "RadioButton4", kx::uiText(520).trimmed());
    SpinEdit1 = named<QSpinBox>(GroupBox1, "SpinEdit1");
    SpinEdit1->setRange(1, 31);
    Label1 = named<QLabel>(GroupBox1, "Label1", QStringLiteral(". ") + kx::uiText(521));
    auto *days = new QButtonGroup(this);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        days->addButton(r);
    auto *g1 = new QGridLayout(GroupBox1);
    g1->addWidget(RadioButton1, 0, 0);
    g1->addWidget(DateEdit1, 0, 1);
    g1->addWidget(RadioButton2, 1, 0, 1, 2);
    g1->addWidget(RadioButton3, 2, 0, 1, 2);
    g1->addWidget(CheckListBox1, 3, 0, 1, 2);
    auto *monthly = new QHBoxLayout;
    monthly->setSpacing(2);
    monthly->addWidget(RadioButton4);
    monthly->addWidget(SpinEdit1);
    monthly->addWidget(Label1);
    monthly->addStretch(1);
    g1->addLayout(monthly, 4, 0, 1, 2);

    GroupBox3 = named<QGroupBox>(this, "GroupBox3", kx::uiText(527));
    RadioButton8 = named<QRadioButton>(GroupBox3, "RadioButton8", kx::uiText(528));
    RadioButton9 = named<QRadioButton>(GroupBox3, "RadioButton9", kx::uiText(529).trimmed());
    SpinEdit2 = named<QSpinBox>(GroupBox3, "SpinEdit2");
    SpinEdit2->setRange(0, 23);
    Label2 = named<QLabel>(GroupBox3, "Label2", QStringLiteral(":"));
    SpinEdit3 = named<QSpinBox>(GroupBox3, "SpinEdit3");
    SpinEdit3->setRange(0, 59);
    CheckBox1 = named<QCheckBox>(GroupBox3, "CheckBox1", kx::uiText(522));
    auto *times = new QButtonGroup(this);
    times->addButton(RadioButton8);
    times->addButton(RadioButton9);
    auto *g3 = new QGridLayout(GroupBox3);
    g3->addWidget(RadioButton8, 0, 0);
    auto *once = new QHBoxLayout;
    once->addSpacing(20); // belongs to the start-up choice above it
    once->addWidget(CheckBox1);
    g3->addLayout(once, 1, 0);
    auto *at = new QHBoxLayout;
    at->addWidget(RadioButton9);
    at->addWidget(SpinEdit2);
    at->addWidget(Label2);
    at->addWidget(SpinEdit3);
    at->addStretch(1);
    g3->addLayout(at, 2, 0);

    GroupBox2 = named<QGroupBox>(this, "GroupBox2", kx::uiText(523));
    RadioButton5 = named<QRadioButton>(GroupBox2, "RadioButton5", kx::uiText(524));
    RadioButton6 = named<QRadioButton>(GroupBox2, "RadioButton6", kx::uiText(525));
    RadioButton7 = named<QRadioButton>(GroupBox2, "RadioButton7", kx::uiText(526));
    auto *windows = new QButtonGroup(this);
    auto *g2 = new QVBoxLayout(GroupBox2);
    for (QRadioButton *r : {RadioButton5, RadioButton6, RadioButton7}) {
        windows->addButton(r);
        g2->addWidget(r);
    }
    g2->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(Label5);
    left->addWidget(ListBox1, 1);
    left->addWidget(BitBtn4);
    left->addWidget(BitBtn3);
    auto *right = new QGridLayout;
    right->addWidget(GroupBox4, 0, 0, 1, 2);
    right->addWidget(GroupBox1, 1, 0, 2, 1);
    right->addWidget(GroupBox3, 1, 1);
    right->addWidget(GroupBox2, 2, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Rows selected while loading_ is set, as in FormShow, BitBtn3Click or BitBtn4Click, do not
    // reload an entry from storage.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!loading_)
            ListBox1Click();
    });
    connect(BitBtn4, &QPushButton::clicked, this, &TimedLaunchEditor::BitBtn4Click);
    connect(add1, &QAction::triggered, this, &TimedLaunchEditor::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TimedLaunchEditor::BitBtn3Click);
    connect(delete1, &QAction::triggered, this, &TimedLaunchEditor::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);

    // What the user changes selects the mode it belongs to.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited fires only for typing, so the list item follows the name while the user
        // types, not when ukaz sets it.
        if (QListWidgetItem *it = ListBox1->currentItem())
            it->setText(text);
        changed();
    });
    connect(JvFileNameBox1, &FileNameBox::changed, this, &TimedLaunchEditor::changed);
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this] {
        if (!loading_)
            RadioButton1->setChecked(true);
        changed();
    });
    // A click on a weekday selects the weekday term even when its check does not change.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] {
        if (!loading_)
            RadioButton3->setChecked(true);
    });
    // Flipping the check here fires itemChanged below, which selects the term and counts as an
    // edit.
    connect(CheckListBox1, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem *it) {
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!loading_)
            RadioButton3->setChecked(true);
        changed();
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            RadioButton4->setChecked(true);
        changed();
    });
    for (QSpinBox *s : {SpinEdit2, SpinEdit3})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!loading_)
                RadioButton9->setChecked(true);
            changed();
        });
    // A mode switch can change whether the once-a-day box applies, and it counts as an edit unless
    // loading_ is set.
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                            RadioButton7, RadioButton8, RadioButton9})
        connect(r, &QRadioButton::toggled, this, [this] {
            updateOncePerDay();
            changed();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, &TimedLaunchEditor::changed);
}

void TimedLaunchEditor::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A show called by the program reloads the list each time; a show coming from the window
    // system, such as restoring a minimised window, keeps unsaved edits.
    if (!event->spontaneous())
        FormShow();
}

bool TimedLaunchEditor::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        // A name left empty becomes the default name (text 511) in both the field and the list,
        // and counts as an edit.
        if (watched == Edit1 && Edit1->text().isEmpty() && ListBox1->currentItem()) {
            Edit1->setText(kx::uiText(511));
            ListBox1->currentItem()->setText(kx::uiText(511));
            changed();
        }
        // A one-off launch is never left on a day that has gone.
        if (watched == DateEdit1 && DateEdit1->date() < kx::Clock::today())
            DateEdit1->setDate(kx::Clock::today());
    }
    // A right click first selects the row under the pointer, if there is one; on empty space the
    // menu acts on the current row. Returning true keeps the list from handling the event itself.
    if (watched == ListBox1->viewport() && event->type() == QEvent::ContextMenu) {
        auto *e = static_cast<QContextMenuEvent *>(event);
        if (QListWidgetItem *it = ListBox1->itemAt(e->pos()))
            ListBox1->setCurrentItem(it);
        PopupMenu1->popup(e->globalPos());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TimedLaunchEditor::changed() {
    // Edits count only outside loading_, so filling the controls never enables the save button.
    if (!loading_)
        BitBtn1->setEnabled(true);
}

void TimedLaunchEditor::updateOncePerDay() {
    // The once-a-day box applies only to an editable entry launched at start-up with any term
    // other than the single date.
    CheckBox1->setEnabled(GroupBox3->isEnabled() && RadioButton8->isChecked() && !RadioButton1->isChecked());
}

void TimedLaunchEditor::enableEditing(bool on) {
    // With no entry, the detail groups and removing are disabled; adding stays available.
    for (QWidget *w : std::initializer_list<QWidget *>{GroupBox4, GroupBox1, GroupBox3, GroupBox2, BitBtn3})
        w->setEnabled(on);
    delete1->setEnabled(on);
    updateOncePerDay();
}

void TimedLaunchEditor::FormShow() {
    BitBtn1->setEnabled(false);
    // loading_ stops the refill and the selection of row 0 from calling ListBox1Click; it runs
    // once after, for row 0 or for an empty list.
    loading_ = true;
    ListBox1->clear();
    for (const kx::TimedLaunch &l : kx::readLaunches())
        ListBox1->addItem(l.name);
    Edit1->clear();
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    loading_ = false;
    ListBox1Click();
}

void TimedLaunchEditor::ukaz(const kx::LaunchForm &f) {
    Edit1->setText(f.name);
    // A path that is not an existing file shows as empty, and saving then asks for a file, since
    // BitBtn1Click needs one.
    JvFileNameBox1->setFileName(QFileInfo(f.path).isFile() ? f.path : QString());
    SpinEdit1->setValue(f.dayOfMonth);
    SpinEdit2->setValue(f.hour);
    SpinEdit3->setValue(f.minute);
    // An invalid date leaves DateEdit1 on whatever it showed before.
    if (f.date.isValid())
        DateEdit1->setDate(f.date);
    CheckBox1->setChecked(f.oncePerDay);
    (f.atTime ? RadioButton9 : RadioButton8)->setChecked(true);
    QRadioButton *const terms[4] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    // termin is clamped to 1..4 and picks the matching term radio: 0 gives RadioButton1 and 9
    // gives RadioButton4.
    terms[qBound(1, f.termin, 4) - 1]->setChecked(true);
    (f.windowMode == 3 ? RadioButton7 : f.windowMode == 2 ? RadioButton6 : RadioButton5)->setChecked(true);
    for (int d = 0; d < 7; ++d)
        CheckListBox1->item(d)->setCheckState(f.weekdays[size_t(d)] ? Qt::Checked : Qt::Unchecked);
}

void TimedLaunchEditor::ListBox1Click() {
    loading_ = true;
    const int row = ListBox1->currentRow();
    kx::TimedLaunch stored;
    // List rows count from 0 and stored entries from 1, so row 0 reads entry 1. With no row, or
    // when the read fails, only the name and file are cleared; the other controls keep their
    // values and editing is disabled.
    const bool any = row >= 0 && kx::readLaunch(row + 1, stored);
    if (!any) {
        Edit1->clear();
        JvFileNameBox1->setFileName(QString());
    } else {
        ukaz(kx::launchForm(stored));
    }
    enableEditing(any);
    loading_ = false;
    // A freshly loaded entry matches storage, so nothing is left to save.
    BitBtn1->setEnabled(false);
}

kx::LaunchForm TimedLaunchEditor::formular() const {
    kx::LaunchForm f;
    f.name = Edit1->text();
    f.path = JvFileNameBox1->fileName();
    f.date = DateEdit1->date();
    // No term radio among 2 to 4 counts as 1, and no window radio among 6 and 7 counts as 1. The
    // values built here are therefore ones that ukaz maps back to the same radios.
    f.termin = RadioButton2->isChecked() ? 2 : RadioButton3->isChecked() ? 3 : RadioButton4->isChecked() ? 4 : 1;
    for (int d = 0; d < 7; ++d)
        f.weekdays[size_t(d)] = CheckListBox1->item(d)->checkState() == Qt::Checked;
    f.dayOfMonth = SpinEdit1->value();
    f.atTime = RadioButton9->isChecked();
    f.hour = SpinEdit2->value();
    f.minute = SpinEdit3->value();
    f.oncePerDay = CheckBox1->isChecked();
    f.windowMode = RadioButton7->isChecked() ? 3 : RadioButton6->isChecked() ? 2 : 1;
    return f;
}

void TimedLaunchEditor::uloznastaveniprogramu(int n) {
    kx::LaunchForm f = formular();
    kx::saveLaunch(n, f, kx::Clock::now());
    // The controls show what was stored (a time that has come moved on).
    loading_ = true;
    DateEdit1->setDate(f.date);
    SpinEdit2->setValue(f.hour);
    SpinEdit3->setValue(f.minute);
    loading_ = false;
}

void TimedLaunchEditor::BitBtn4Click() {
    // loading_ keeps the new row from being read from storage before it is stored, and stops the
    // defaults below from counting as edits.
    loading_ = true;
    ListBox1->addItem(kx::uiText(511));
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    enableEditing(true);
    const QDateTime now = kx::Clock::now();
    kx::LaunchForm f;
    f.name = kx::uiText(511);
    // The defaults come from the current time: a Wednesday the 14th at 9:05 gives weekdays[2], day
    // 14 and 9:05. They also set the chosen-weekdays term, the start-up moment and window mode 1.
    f.date = now.date();
    f.weekdays[size_t(now.date().dayOfWeek() - 1)] = true;
    f.dayOfMonth = now.date().day();
    f.hour = now.time().hour();
    f.minute = now.time().minute();
    f.termin = 3;
    f.atTime = false;
    f.windowMode = 1;
    ukaz(f);
    loading_ = false;
    Edit1->setFocus();
    // The entry is stored at once as the last one. Saving stays enabled and adding disabled until
    // a successful save or a removal turns them back.
    BitBtn1->setEnabled(true);
    BitBtn4->setEnabled(false);
    uloznastaveniprogramu(ListBox1->currentRow() + 1);
}

bool TimedLaunchEditor::BitBtn1Click() {
    const QString file = JvFileNameBox1->fileName();
    // Saving needs an existing file. Otherwise the error names the path, focus moves to the file
    // box, and false tells done to keep the window open.
    if (!QFileInfo(file).isFile()) {
        kx::MessageBoxes::error(this, kx::uiText(517) + QStringLiteral(" \"") + file + QStringLiteral("\" ") +
                                          kx::uiText(518));
        JvFileNameBox1->setFocus();
        return false;
    }
    uloznastaveniprogramu(ListBox1->currentRow() + 1);
    BitBtn4->setEnabled(true);
    BitBtn1->setEnabled(false);
    return true;
}

void TimedLaunchEditor::BitBtn3Click() {
    const int row = ListBox1->currentRow();
    QListWidgetItem *it = ListBox1->currentItem();
    if (!it)
        return;
    const QString question =
        kx::uiText(514) + QStringLiteral(" \"") + it->text() + QStringLiteral("\" ") + kx::uiText(515);
    if (kx::MessageBoxes::yesNo(this, question, kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
        return;
    // The entry is removed from storage and then the list is read again. The selection stays on
    // the same row or falls to the last one: removing row 2 of three selects row 1, and an empty
    // list leaves editing disabled.
    kx::removeLaunch(row + 1);
    loading_ = true;
    ListBox1->clear();
    for (const kx::TimedLaunch &l : kx::readLaunches())
        ListBox1->addItem(l.name);
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(qMin(row, ListBox1->count() - 1));
    loading_ = false;
    BitBtn1->setEnabled(false);
    BitBtn4->setEnabled(true);
    ListBox1Click();
}

void TimedLaunchEditor::done(int result) {
    // An enabled save button marks unsaved edits. Yes saves and closes unless the file is missing,
    // No closes without saving, and any other answer keeps the window open.
    if (BitBtn1->isEnabled()) {
        const QString question = kx::uiText(531) + Edit1->text() + kx::uiText(532);
        switch (kx::MessageBoxes::yesNoCancel(this, question, kx::uiText(485))) {
        case kx::MessageBoxes::Answer::Yes:
            if (!BitBtn1Click())
                return; // the file is missing: the window stays
            break;
        case kx::MessageBoxes::Answer::No: break;
        default: return;
        }
    }
    QDialog::done(result);
}

} // namespace kx
