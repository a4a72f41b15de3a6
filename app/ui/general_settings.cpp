/*
 * Builds the general settings window in code, fills it from the stored settings on its first show,
 * and turns its widgets back into a GeneralSettings on save. Six lead rows each pair a label with
 * a combo box, and leadCombo reaches them by kind. The other groups hold the reminder delay, the
 * reminder mode, on/off options with two sound files, and the year range. Saving compares the
 * standard leads with those in force, may rewrite and save the data file, stores the settings,
 * then calls poUlozeni. The window closes only when Button1Click returns true.
 */
#include "app/ui/general_settings.h"
#include "platform/ui/named.h"

#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "records/datafile.h"
#include "records/leads.h"
#include "records/state.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kx {

namespace {} // namespace

// With CustomizeWindowHint only the listed hints show: a title bar, the system menu and a close
// button.
GeneralSettingsDialog::GeneralSettingsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(kx::uiText(78));

    GroupBox1 = named(new QGroupBox(kx::uiText(79), this), "GroupBox1");
    auto *leads = new QGridLayout(GroupBox1);
    // One entry per lead row, in the order in which leadCombo counts kinds 0 to 5: the label and
    // combo pointers to fill, their object names and the label's text number.
    const struct {
        QLabel **label;
        const char *labelName;
        int text;
        QComboBox **combo;
        const char *comboName;
    } rows[] = {
        {&Label1, "Label1", 83, &ComboBox6, "ComboBox6"},    {&Label2, "Label2", 84, &ComboBox12, "ComboBox12"},
        {&Label3, "Label3", 85, &ComboBox1, "ComboBox1"},    {&Label4, "Label4", 86, &ComboBox2, "ComboBox2"},
        {&Label18, "Label18", 425, &ComboBox5, "ComboBox5"}, {&Label12, "Label12", 87, &ComboBox3, "ComboBox3"}};
    const char *const beforeNames[] = {"Label8", "Label9", "Label10", "Label11", "Label19", "Label13"};
    for (int i = 0; i < 6; ++i) {
        *rows[i].label = named(new QLabel(kx::uiText(rows[i].text), GroupBox1), rows[i].labelName);
        *rows[i].combo = named(new QComboBox(GroupBox1), rows[i].comboName);
        QComboBox *c = *rows[i].combo;
        // The task row (i == 5) takes text 108 first and then texts 98 to 106, so it has ten
        // entries like the other rows, which run from 98 to 107. For k of 1 or more, its entry k
        // is text 97 + k, where another row's entry k is text 98 + k.
        if (i == 5)
            c->addItem(kx::uiText(108)); // "0 dnů": tasks may be due on their day only
        for (int t = 98; t <= (i == 5 ? 106 : 107); ++t)
            c->addItem(kx::uiText(t));
        leads->addWidget(*rows[i].label, i, 0);
        leads->addWidget(c, i, 1);
        leads->addWidget(named(new QLabel(kx::uiText(82), GroupBox1), beforeNames[i]), i, 2);
    }

    GroupBox2 = named(new QGroupBox(kx::uiText(80), this), "GroupBox2");
    auto *delay = new QVBoxLayout(GroupBox2);
    Label5 = named(new QLabel(kx::uiText(90), GroupBox2), "Label5");
    Label6 = named(new QLabel(kx::uiText(91), GroupBox2), "Label6");
    SpinEdit1 = named(new QSpinBox(GroupBox2), "SpinEdit1");
    // The arrows can reach 0, but SpinEdit1Change turns 0 into 1, so the delay kept runs from 1 to
    // 60. The 7 stands only until FormShow puts in the stored value.
    SpinEdit1->setRange(0, 60);
    SpinEdit1->setValue(7);
    Label7 = named(new QLabel(GroupBox2), "Label7");
    auto *spinRow = new QHBoxLayout;
    spinRow->addWidget(SpinEdit1);
    spinRow->addWidget(Label7, 1);
    delay->addWidget(Label5);
    delay->addWidget(Label6);
    delay->addLayout(spinRow);

    GroupBox3 = named(new QGroupBox(kx::uiText(81), this), "GroupBox3");
    auto *mode = new QVBoxLayout(GroupBox3);
    RadioButton1 = named(new QRadioButton(kx::uiText(88), GroupBox3), "RadioButton1");
    RadioButton2 = named(new QRadioButton(kx::uiText(89), GroupBox3), "RadioButton2");
    mode->addWidget(RadioButton1);
    mode->addWidget(RadioButton2);

    GroupBox4 = named(new QGroupBox(this), "GroupBox4");
    auto *flags = new QGridLayout(GroupBox4);
    CheckBox1 = named(new QCheckBox(kx::uiText(92), GroupBox4), "CheckBox1");
    CheckBox2 = named(new QCheckBox(kx::uiText(93), GroupBox4), "CheckBox2");
    CheckBox3 = named(new QCheckBox(kx::uiText(94), GroupBox4), "CheckBox3");
    CheckBox4 = named(new QCheckBox(kx::uiText(509), GroupBox4), "CheckBox4");
    CheckBox5 = named(new QCheckBox(kx::uiText(541), GroupBox4), "CheckBox5");
    CheckBox6 = named(new QCheckBox(kx::uiText(542), GroupBox4), "CheckBox6");
    CheckBox7 = named(new QCheckBox(kx::uiText(543), GroupBox4), "CheckBox7");
    CheckBox8 = named(new QCheckBox(kx::uiText(832), GroupBox4), "CheckBox8");
    Label20 = named(new QLabel(kx::uiText(544), GroupBox4), "Label20");
    Label21 = named(new QLabel(kx::uiText(544), GroupBox4), "Label21");
    FilenameEdit1 = named(new QLineEdit(GroupBox4), "FilenameEdit1");
    FilenameEdit2 = named(new QLineEdit(GroupBox4), "FilenameEdit2");
    FilenameButton1 = named(new QPushButton(QStringLiteral("…"), GroupBox4), "FilenameButton1");
    FilenameButton2 = named(new QPushButton(QStringLiteral("…"), GroupBox4), "FilenameButton2");
    Button3 = named(new QPushButton(kx::uiText(274), GroupBox4), "Button3");
    Button4 = named(new QPushButton(kx::uiText(274), GroupBox4), "Button4");
    // Named for a screen reader: the field by its caption, "…" by what it does.
    Label20->setBuddy(FilenameEdit1);
    Label21->setBuddy(FilenameEdit2);
    for (QPushButton *b : {FilenameButton1, FilenameButton2})
        b->setAccessibleName(kx::uiText(kx::kChooseFileName));
    // Rows 0 to 4 take the five plain options across all four columns. CheckBox6 sits at row 5
    // above its sound file row 6, CheckBox7 at row 7 above its row 8, and CheckBox8 is last at row
    // 9.
    int r = 0;
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        flags->addWidget(c, r++, 0, 1, 4);
    flags->addWidget(CheckBox6, r++, 0, 1, 4);
    flags->addWidget(Label20, r, 0);
    flags->addWidget(FilenameEdit1, r, 1);
    flags->addWidget(FilenameButton1, r, 2);
    flags->addWidget(Button3, r++, 3);
    flags->addWidget(CheckBox7, r++, 0, 1, 4);
    flags->addWidget(Label21, r, 0);
    flags->addWidget(FilenameEdit2, r, 1);
    flags->addWidget(FilenameButton2, r, 2);
    flags->addWidget(Button4, r++, 3);
    flags->addWidget(CheckBox8, r++, 0, 1, 4);

    GroupBox5 = named(new QGroupBox(kx::uiText(422), this), "GroupBox5");
    auto *years = new QGridLayout(GroupBox5);
    Label14 = named(new QLabel(kx::uiText(420), GroupBox5), "Label14");
    ComboBox4 = named(new QComboBox(GroupBox5), "ComboBox4");
    // 201 items, 1800 to 2000: an item's index is its year minus 1800, which FormShow relies on
    // (1900 is index 100).
    for (int y = 1800; y <= 2000; ++y)
        ComboBox4->addItem(QString::number(y));
    Label15 = named(new QLabel(kx::uiText(421), GroupBox5), "Label15");
    RadioButton3 = named(new QRadioButton(kx::uiText(120), GroupBox5), "RadioButton3");
    RadioButton4 = named(new QRadioButton(kx::uiText(121), GroupBox5), "RadioButton4");
    years->addWidget(Label14, 0, 0);
    years->addWidget(ComboBox4, 0, 1);
    years->addWidget(Label15, 1, 0);
    years->addWidget(RadioButton3, 1, 1);
    years->addWidget(RadioButton4, 1, 2);

    Button1 = named(new QPushButton(kx::uiText(237), this), "Button1");
    Button2 = named(new QPushButton(kx::uiText(60), this), "Button2");
    Button1->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    left->addWidget(GroupBox3);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox4);
    right->addWidget(GroupBox5);
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(buttons);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    // Only what the user types or picks runs the change handlers, not the show's fill.
    connect(FilenameEdit1, &QLineEdit::textEdited, this, [this] { FilenameEditChange(FilenameEdit1, CheckBox6); });
    connect(FilenameEdit2, &QLineEdit::textEdited, this, [this] { FilenameEditChange(FilenameEdit2, CheckBox7); });
    // setText does not emit textEdited, so a file picked here calls FilenameEditChange itself to
    // clean the name and tick the sound's box. The dialog opens in the folder of the name in the
    // field; cancelling leaves the field and the box untouched.
    const auto choose = [this](QLineEdit *edit, QCheckBox *box) {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QFileInfo(edit->text()).path(),
                                                          kx::uiText(kFilterSounds) + QStringLiteral(" (*.wav *.mid)"));
        if (file.isEmpty())
            return;
        edit->setText(file);
        FilenameEditChange(edit, box);
    };
    connect(FilenameButton1, &QPushButton::clicked, this, [=, this] { choose(FilenameEdit1, CheckBox6); });
    connect(FilenameButton2, &QPushButton::clicked, this, [=, this] { choose(FilenameEdit2, CheckBox7); });
    connect(Button3, &QPushButton::clicked, this, [this] { TestClick(FilenameEdit1); });
    connect(Button4, &QPushButton::clicked, this, [this] { TestClick(FilenameEdit2); });
    // Button1Click returns false when the user cancels its question, and the window then stays
    // open.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click())
            accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Fills Label7 with the word for the initial 7; later changes come through valueChanged.
    SpinEdit1Change();
}

// kind must lie in 0 to 5, since the array is indexed without a check. The order matches the rows
// table, so kind 5 is the task row.
QComboBox *GeneralSettingsDialog::leadCombo(int kind) const {
    QComboBox *const combos[6] = {ComboBox6, ComboBox12, ComboBox1, ComboBox2, ComboBox5, ComboBox3};
    return combos[kind];
}

void GeneralSettingsDialog::showEvent(QShowEvent *event) {
    // Only the first show loads the stored settings; a later show keeps whatever the widgets hold.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void GeneralSettingsDialog::FormShow() {
    const kx::GeneralSettings s = kx::readGeneralSettings();
    for (int k = 0; k < 6; ++k)
        leadCombo(k)->setCurrentIndex(qBound(0, s.standard.at(k).index, leadCombo(k)->count() - 1));
    // The spin box clamps a value outside 0 to 60. A stored 0 differs from the initial 7, so it
    // reaches SpinEdit1Change through valueChanged and becomes 1.
    SpinEdit1->setValue(s.timeout);
    CheckBox4->setChecked(s.showAfterStart);
    (s.remindOnce ? RadioButton1 : RadioButton2)->setChecked(true);
    CheckBox1->setChecked(s.hints);
    CheckBox2->setChecked(s.trayMinimise);
    CheckBox3->setChecked(s.noExitQuestion);
    CheckBox8->setChecked(s.showCategory);
    ComboBox4->setCurrentIndex(s.startYear - 1800);
    (s.yearsAscending ? RadioButton3 : RadioButton4)->setChecked(true);
    CheckBox5->setChecked(s.escMinimises);
    FilenameEdit1->setText(s.reminderSoundFile);
    FilenameEdit2->setText(s.taskSoundFile);
    CheckBox7->setChecked(s.taskSound);
    CheckBox6->setChecked(s.reminderSound);
}

void GeneralSettingsDialog::SpinEdit1Change() {
    // Zero is never kept. setValue(1) re-enters this handler through valueChanged, and both calls
    // end by setting Label7.
    if (SpinEdit1->value() == 0)
        SpinEdit1->setValue(1);
    Label7->setText(kx::secondsWord(SpinEdit1->value()));
}

void GeneralSettingsDialog::FilenameEditChange(QLineEdit *edit, QCheckBox *box) {
    // The field is rewritten only when stripFileQuotes changes the text, so an unchanged field
    // keeps its cursor where the user typed.
    const QString clean = kx::stripFileQuotes(edit->text());
    if (clean != edit->text())
        edit->setText(clean);
    // Editing or choosing a sound file switches that sound on.
    box->setChecked(true);
}

void GeneralSettingsDialog::TestClick(QLineEdit *edit) {
    Button1->setFocus();
    const QString file = edit->text();
    // Plays only an existing regular file; a missing path or a folder gets the error, which names
    // the path in quotes.
    if (QFileInfo(file).isFile())
        prehrajsoubor(file);
    else
        kx::MessageBoxes::error(this, kx::uiText(517) + QStringLiteral(" \"") + file + QStringLiteral("\" ") +
                                          kx::uiText(518));
}

kx::GeneralSettings GeneralSettingsDialog::settings() const {
    kx::GeneralSettings s;
    // The six combo indices go in kind order, as standardNoticesOf takes them.
    int index[6];
    for (int k = 0; k < 6; ++k)
        index[k] = leadCombo(k)->currentIndex();
    s.standard = kx::standardNoticesOf(index);
    s.timeout = SpinEdit1->value();
    s.remindOnce = RadioButton1->isChecked();
    s.hints = CheckBox1->isChecked();
    s.trayMinimise = CheckBox2->isChecked();
    s.noExitQuestion = CheckBox3->isChecked();
    s.showAfterStart = CheckBox4->isChecked();
    s.escMinimises = CheckBox5->isChecked();
    s.reminderSound = CheckBox6->isChecked();
    s.reminderSoundFile = FilenameEdit1->text();
    s.taskSound = CheckBox7->isChecked();
    s.taskSoundFile = FilenameEdit2->text();
    s.showCategory = CheckBox8->isChecked();
    // The year is taken from the combo's text, not its index.
    s.startYear = kx::storedStartYear(ComboBox4->currentText());
    s.yearsAscending = RadioButton3->isChecked();
    return s;
}

bool GeneralSettingsDialog::Button1Click() {
    const kx::GeneralSettings s = settings();
    // The old standard as every reader took it, so that a save without a change asks nothing.
    const kx::StandardNotices oldLeads = kx::standardNotices();
    const kx::StandardNotices &newLeads = s.standard;
    // When the leads differ, the user is asked. Cancel keeps the window open with nothing stored.
    // Yes rewrites the data file's leads from the old standard to the new one and saves the file,
    // if a data file is loaded. No stores the new standard without touching the data file.
    if (!(oldLeads == newLeads)) {
        const auto answer = kx::MessageBoxes::yesNoCancel(this, kx::uiText(451), kx::uiText(485));
        if (answer == kx::MessageBoxes::Answer::Cancel)
            return false;
        if (answer == kx::MessageBoxes::Answer::Yes && kx::recordsState().dataini) {
            kx::applyLeadWrites(*kx::recordsState().dataini,
                                kx::leadRewrite(*kx::recordsState().dataini, oldLeads, newLeads));
            ulozdata(this);
        }
    }
    // Read before storeGeneralSettings, so it holds the mode in force before this save.
    const bool wasDaily = kx::reminderMode() == kx::ReminderMode::Daily;
    storeGeneralSettings(s);
    if (!s.remindOnce) {
        // Turning daily reminders on makes every dismissed event remind again.
        if (!wasDaily && kx::recordsState().dataini)
            kx::applyLeadWrites(*kx::recordsState().dataini, kx::dismissalReset(*kx::recordsState().dataini));
        // The save runs whenever daily mode is chosen and a data file is loaded, even when no
        // dismissal was reset.
        if (kx::recordsState().dataini)
            ulozdata(this);
    }
    // The caller's refresh, if set, runs after the settings are stored and before the window
    // closes.
    if (poUlozeni)
        poUlozeni();
    return true;
}

} // namespace kx
