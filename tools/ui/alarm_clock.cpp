/*
 * Provides the alarm clock dialog. One window edits whichever of the kAlarmCount alarms is chosen
 * in the combo box: loadAlarmForm and the alarm's registry key fill the controls, and formular
 * collects them for setAlarm. The dialog registers itself in toolsState().alarms.budik so that
 * nejblbudik can refill its combo box, and the destructor removes that registration. FormShow runs
 * on each non-spontaneous show and FormClose runs from done, so every way of closing saves the
 * preview flag, stops the sound and recomputes the nearest alarm. A sound preview goes through
 * prehraj and Timer1. Each tick plays the file once with prehrajsoubor and waits SpinEdit4
 * milliseconds, up to SpinEdit3 rings when the limit is on.
 */
#include "tools/ui/alarm_clock.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/ui/two_digit_spin_box.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/state.h"

#include "platform/ui/named.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace kx {

namespace {

// When set, BitBtn1Click calls this with the start folder instead of opening a file dialog; an
// empty result counts as a cancel.
std::function<QString(const QString &)> g_fileChooser;

QString reg(int n, const QString &name) { return kx::RegistryStore::instance().readString(kx::alarmKey(n), name); }

// Enter in the hour box moves on to the minute box.
class EnterMovesOn : public QObject {
public:
    // next_ is the widget that receives focus when Return or Enter is pressed.
    EnterMovesOn(QObject *parent, QWidget *next) : QObject(parent), next_(next) {}
    // Return and Enter are consumed, so the default button Button3 is not pressed from the hour
    // box. All other events pass on.
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                next_->setFocus();
                return true;
            }
        }
        return false;
    }

private:
    QWidget *next_;
};

} // namespace

// The nearest alarm is computed for every mode; only mode 1, with a window registered, puts its
// lines into the combo box.
void nejblbudik(int mode) {
    const NearestAlarm nearest = toolsState().alarms.nejblbudik(Clock::today(), Clock::time());
    if (mode == 1 && toolsState().alarms.budik)
        toolsState().alarms.budik->naplnvyber(nearest.lines);
}

void prectibudik() { toolsState().alarms.prectibudik(); }

// Setting an empty function brings the file dialog back.
void AlarmClock::setFileChooser(std::function<QString(const QString &)> chooser) { g_fileChooser = std::move(chooser); }

AlarmClock::AlarmClock(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("budik"));
    setWindowTitle(kx::uiText(45));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The destructor clears this pointer only while it still points at this window.
    kx::toolsState().alarms.budik = this;

    ComboBox1 = named<QComboBox>(this, "ComboBox1");
    ComboBox1->setMinimumWidth(300);
    Label1 = named<QLabel>(this, "Label1", kx::uiText(259));
    Edit1 = named<QLineEdit>(this, "Edit1");
    Edit1->setMaxLength(60);
    Label1->setBuddy(Edit1);
    Label2 = named<QLabel>(this, "Label2", kx::uiText(261));
    Memo1 = named<QPlainTextEdit>(this, "Memo1");
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(84);
    Label2->setBuddy(Memo1);

    // Period of the alarm.
    GroupBox2 = named<QGroupBox>(this, "GroupBox2", kx::uiText(260));
    RadioButton10 = named<QRadioButton>(GroupBox2, "RadioButton10", kx::uiText(275));
    RadioButton9 = named<QRadioButton>(GroupBox2, "RadioButton9", kx::uiText(276));
    RadioButton11 = named<QRadioButton>(GroupBox2, "RadioButton11", kx::uiText(277));
    auto *periods = new QButtonGroup(this);
    for (QRadioButton *r : {RadioButton10, RadioButton9, RadioButton11})
        periods->addButton(r);
    // These are pointers to the member fields, so the loop below both creates each box and stores
    // it in its member.
    QCheckBox **days[7] = {&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8};
    const char *dayNames[7] = {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                               "CheckBox6", "CheckBox7", "CheckBox8"};
    auto *periodLayout = new QGridLayout(GroupBox2);
    periodLayout->addWidget(RadioButton10, 0, 0, 1, 2);
    periodLayout->addWidget(RadioButton9, 1, 0, 1, 2);
    periodLayout->addWidget(RadioButton11, 2, 0, 1, 2);
    for (int d = 0; d < 7; ++d) {
        // Sunday's nominative stands first in the weekday block; 166 is its form after "od".
        *days[d] = named<QCheckBox>(GroupBox2, dayNames[d], kx::uiText(d == 6 ? 159 : 160 + d));
        // Days 0 to 3 fill rows 3 to 6 of column 0, and days 4 to 6 fill rows 3 to 5 of column 1.
        periodLayout->addWidget(*days[d], 3 + d % 4, d / 4);
    }
    periodLayout->setColumnMinimumWidth(0, 110);
    periodLayout->setContentsMargins(24, 8, 8, 8);

    // The alarm's time and sound.
    GroupBox1 = named<QGroupBox>(this, "GroupBox1", kx::uiText(262));
    Label3 = named<QLabel>(GroupBox1, "Label3", kx::uiText(267));
    RadioButton7 = named<QRadioButton>(GroupBox1, "RadioButton7", kx::uiText(529));
    SpinEdit1 = named<QSpinBox>(GroupBox1, "SpinEdit1");
    SpinEdit1->setRange(0, 23);
    Label12 = named<QLabel>(GroupBox1, "Label12", QStringLiteral(":"));
    SpinEdit2 = named<kx::TwoDigitSpinBox>(GroupBox1, "SpinEdit2");
    SpinEdit2->setRange(0, 59);
    RadioButton8 = named<QRadioButton>(GroupBox1, "RadioButton8",
                                       kx::textsState().cislojazyka == 2 ? QStringLiteral("o") : kx::uiText(802));
    SpinEdit5 = named<QSpinBox>(GroupBox1, "SpinEdit5");
    // The relative time is between 1 and 300 minutes from now.
    SpinEdit5->setRange(1, 300);
    Label9 = named<QLabel>(GroupBox1, "Label9", kx::uiText(236));
    auto *times = new QButtonGroup(this);
    times->addButton(RadioButton7);
    times->addButton(RadioButton8);

    Label5 = named<QLabel>(GroupBox1, "Label5", kx::uiText(263));
    RadioButton1 = named<QRadioButton>(GroupBox1, "RadioButton1", kx::uiText(269));
    RadioButton2 = named<QRadioButton>(GroupBox1, "RadioButton2", kx::uiText(268));
    RadioButton3 = named<QRadioButton>(GroupBox1, "RadioButton3", kx::uiText(270));
    RadioButton4 = named<QRadioButton>(GroupBox1, "RadioButton4", kx::uiText(271));
    RadioButton5 = named<QRadioButton>(GroupBox1, "RadioButton5", kx::uiText(272));
    RadioButton6 = named<QRadioButton>(GroupBox1, "RadioButton6", kx::uiText(273));
    BitBtn1 = named<QPushButton>(GroupBox1, "BitBtn1", QStringLiteral("..."));
    BitBtn1->setAutoDefault(false);
    // The button shows only "...", so it takes the own-file option's text as its accessible name.
    BitBtn1->setAccessibleName(kx::uiText(273));
    BitBtn1->setFixedWidth(32);
    auto *sounds = new QButtonGroup(this);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        sounds->addButton(r);
    CheckBox1 = named<QCheckBox>(GroupBox1, "CheckBox1", kx::uiText(264));
    CheckBox9 = named<QCheckBox>(GroupBox1, "CheckBox9", kx::uiText(538));
    Label6 = named<QLabel>(GroupBox1, "Label6", kx::uiText(265));
    SpinEdit3 = named<QSpinBox>(GroupBox1, "SpinEdit3");
    // The limited ring count is between 1 and 20, and the pause between rings is between 1 and
    // 2000 milliseconds.
    SpinEdit3->setRange(1, 20);
    Label6->setBuddy(SpinEdit3);
    Label7 = named<QLabel>(GroupBox1, "Label7", kx::uiText(266));
    SpinEdit4 = named<QSpinBox>(GroupBox1, "SpinEdit4");
    SpinEdit4->setRange(1, 2000);
    Label7->setBuddy(SpinEdit4);
    Label8 = named<QLabel>(GroupBox1, "Label8", kx::uiText(kMillisecondsUnit));
    Button2 = named<QPushButton>(GroupBox1, "Button2", kx::uiText(274));
    Button5 = named<QPushButton>(GroupBox1, "Button5", kx::uiText(540));
    for (QPushButton *b : {Button2, Button5})
        b->setAutoDefault(false);

    auto *g1 = new QGridLayout(GroupBox1);
    int row = 0;
    g1->addWidget(Label3, row++, 0, 1, 4);
    auto timeRow = [&](QRadioButton *r, std::initializer_list<QWidget *> rest) {
        auto *h = new QHBoxLayout;
        h->addSpacing(12);
        h->addWidget(r);
        for (QWidget *w : rest)
            h->addWidget(w);
        h->addStretch(1);
        g1->addLayout(h, row++, 0, 1, 4);
    };
    timeRow(RadioButton7, {SpinEdit1, Label12, SpinEdit2});
    timeRow(RadioButton8, {SpinEdit5, Label9});
    g1->addWidget(Label5, row++, 0, 1, 4);
    QRadioButton *soundButtons[6] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton5, RadioButton6};
    for (int i = 0; i < 6; ++i) {
        auto *h = new QHBoxLayout;
        h->addSpacing(12);
        h->addWidget(soundButtons[i]);
        if (i == 5)
            h->addWidget(BitBtn1);
        h->addStretch(1);
        // The six sound buttons form two columns of three: i % 3 picks the row and i / 3 * 2 the
        // column, so i = 4 goes to row + 1, column 2.
        g1->addLayout(h, row + i % 3, i / 3 * 2, 1, 2);
    }
    // row moves past the three rows the sound block used.
    row += 3;
    g1->addWidget(CheckBox1, row++, 0, 1, 4);
    g1->addWidget(CheckBox9, row++, 0, 1, 4);
    auto *limit = new QHBoxLayout;
    limit->addSpacing(24);
    limit->addWidget(Label6);
    limit->addWidget(SpinEdit3);
    limit->addStretch(1);
    g1->addLayout(limit, row++, 0, 1, 4);
    auto *pause = new QHBoxLayout;
    pause->addWidget(Label7);
    pause->addWidget(SpinEdit4);
    pause->addWidget(Label8);
    pause->addStretch(1);
    g1->addLayout(pause, row++, 0, 1, 4);
    auto *tests = new QHBoxLayout;
    tests->addStretch(1);
    tests->addWidget(Button2);
    tests->addWidget(Button5);
    g1->addLayout(tests, row++, 0, 1, 4);

    Label4 = named<QLabel>(this, "Label4");
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label4->setAlignment(Qt::AlignCenter);
    // Keeps the path of the ring loop's file; never shown.
    Label11 = named<QLabel>(this, "Label11");
    Label11->hide();
    Label10 = named<QLabel>(this, "Label10");
    Label10->hide();

    Button3 = named<QPushButton>(this, "Button3", kx::uiText(280));
    Button4 = named<QPushButton>(this, "Button4", kx::uiText(36));
    Button1 = named<QPushButton>(this, "Button1", kx::uiText(282));
    // Only Button3 reacts to Enter; the other buttons have auto-default turned off so that
    // focusing them does not take Enter over.
    Button3->setDefault(true);
    for (QPushButton *b : {Button4, Button1})
        b->setAutoDefault(false);
    // The button row is its own widget so that layoutButtons can reach its layout and change the
    // spacing.
    buttonRow_ = new QWidget(this);
    auto *buttons = new QHBoxLayout(buttonRow_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    buttons->addWidget(Button1);
    buttons->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(Edit1);
    left->addWidget(Label2);
    left->addWidget(Memo1);
    left->addWidget(GroupBox2);
    left->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(GroupBox1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ComboBox1);
    layout->addLayout(columns);
    layout->addWidget(Label4);
    layout->addWidget(buttonRow_);
    // The window follows its size hint, so hiding Button4 shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The first tick comes after 10 ms; Timer1Timer then switches the interval to the pause
    // between rings.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &AlarmClock::Timer1Timer);

    // activated fires only on the user's choice, not on the setCurrentIndex in FormShow, so
    // loading an alarm does not reload it.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Button3, &QPushButton::clicked, this, &AlarmClock::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &AlarmClock::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    connect(Button2, &QPushButton::clicked, this, &AlarmClock::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &AlarmClock::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &AlarmClock::BitBtn1Click);
    for (QRadioButton *r : soundButtons)
        connect(r, &QRadioButton::clicked, this, &AlarmClock::RadioButton1Click);
    // Editing the hour or minute selects the clock-time option; loading_ keeps FormShow's own
    // setValue calls from changing that selection.
    for (QSpinBox *s : {SpinEdit1, SpinEdit2})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!loading_)
                RadioButton7->setChecked(true);
        });
    // The minute word is updated on every change, including while loading.
    connect(SpinEdit5, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            RadioButton8->setChecked(true);
        updateMinuteWord();
    });
    for (QRadioButton *r : {RadioButton9, RadioButton10, RadioButton11})
        connect(r, &QRadioButton::toggled, this, [this] { enableControls(); });
    connect(CheckBox9, &QCheckBox::toggled, this, [this] { enableControls(); });
    // The filter is parented to the dialog, so it is freed with the dialog.
    SpinEdit1->installEventFilter(new EnterMovesOn(this, SpinEdit2));
}

AlarmClock::~AlarmClock() {
    if (kx::toolsState().alarms.budik == this)
        kx::toolsState().alarms.budik = nullptr;
}

void AlarmClock::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as a restore from minimised, does not reload, so unsaved edits
    // stay.
    if (!event->spontaneous())
        FormShow();
}

void AlarmClock::done(int result) {
    // The close button, the close box and Esc all end here.
    FormClose();
    // FormClose runs before the dialog ends, so it still has the controls' current state.
    QDialog::done(result);
}

void AlarmClock::naplnvyber(const QStringList &lines) {
    // The combo box's signals are blocked while it is rebuilt, so the refill reports no change of
    // choice.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(lines);
}

void AlarmClock::updateMinuteWord() {
    const int m = SpinEdit5->value();
    // A value of 1 takes text 234, 2 to 4 take 235, and 5 or more take 236.
    Label9->setText(m <= 1 ? kx::uiText(234) : m <= 4 ? kx::uiText(235) : kx::uiText(236));
}

void AlarmClock::enableControls() {
    // The weekday boxes are enabled only for the weekday period, and the ring count only while the
    // limit is on.
    const bool weekdays = RadioButton11->isChecked();
    for (QCheckBox *c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
        c->setEnabled(weekdays);
    SpinEdit3->setEnabled(CheckBox9->isChecked());
    Label6->setEnabled(CheckBox9->isChecked());
}

void AlarmClock::layoutButtons(bool set) {
    // Set: three buttons 15 pixels apart; not set: two, 10 pixels each side of the middle.
    Button3->setText(set ? kx::uiText(281) : kx::uiText(280));
    Button4->setVisible(set);
    static_cast<QHBoxLayout *>(buttonRow_->layout())->setSpacing(set ? 15 : 20);
}

// forRinging picks the ringing alarm, or else the nearest one. A normal show marks the window
// open, and the alarm remembered by chosenAlarmSetting is used.
void AlarmClock::FormShow(bool forRinging) {
    loading_ = true;
    int n = 0;
    if (forRinging) {
        // The hidden window made to ring is not "open": the next ring makes its own.
        n = kx::toolsState().alarms.zvonicibudik > 0 ? kx::toolsState().alarms.zvonicibudik
                                                     : kx::toolsState().alarms.nejblizsibudik;
    } else {
        kx::toolsState().alarms.otevrenybudik = true;
    }
    CheckBox1->setChecked(false);
    naplnvyber(kx::toolsState().alarms.nejblbudik(kx::Clock::today(), kx::Clock::time()).lines);
    // When not ringing, n is 0, so the remembered alarm is always used in that case.
    if (n < 1 || n > kx::kAlarmCount) {
        n = kx::chosenAlarmSetting(kx::kAlarmCount);
    }
    shown_ = n;
    // Combo index n - 1 holds alarm n, the same mapping ComboBox1Change uses in reverse.
    ComboBox1->setCurrentIndex(n - 1);

    const kx::AlarmForm f = kx::loadAlarmForm(n);
    // Each alarm keeps its own sound file.
    OpenDialog1FileName = reg(n, kx::alarmvalue::file);
    SpinEdit1->setValue(f.hour);
    SpinEdit2->setValue(f.minute);
    SpinEdit3->setValue(f.rings);
    CheckBox9->setChecked(f.limitRings);
    SpinEdit4->setValue(f.pause);
    SpinEdit5->setValue(f.minutesFromNow);
    updateMinuteWord();
    (f.fromNow ? RadioButton8 : RadioButton7)->setChecked(true);
    (f.period == 1 ? RadioButton10 : f.period == 3 ? RadioButton11 : RadioButton9)->setChecked(true);
    QCheckBox *days[7] = {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
    for (int d = 0; d < 7; ++d)
        days[d]->setChecked(f.weekdays[size_t(d)]);
    Edit1->setText(f.name);
    Memo1->setPlainText(f.text);
    QRadioButton *sounds[6] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    // f.sound must be between 1 and 6 here, or the array index leaves the six buttons.
    sounds[f.sound - 1]->setChecked(true);
    // Any value other than "0", including an empty one, turns automatic preview on.
    CheckBox1->setChecked(reg(n, kx::alarmvalue::autoPreview) != QLatin1String("0"));
    kx::toolsState().alarms.vynutitprehrani = false;
    enableControls();
    Label4->setText(kx::alarmSummary(kx::toolsState().alarms.pocetbudiku, kx::toolsState().alarms.casnejblizsiho));
    // A run value of "1" means the alarm is set: Button3 takes text 281 and the switch-off button
    // is shown.
    layoutButtons(reg(n, kx::alarmvalue::run) == QLatin1String("1"));
    Button3->setFocus();
    // loading_ is cleared only after every setValue, so the spin box handlers ignore the whole
    // load.
    loading_ = false;
}

// The order matters: the preview flag is saved, the timer and sound stop through Button5Click,
// then the nearest alarm is computed in mode 0, which leaves the combo box alone, and the alarms
// are read again.
void AlarmClock::FormClose() {
    kx::toolsState().alarms.otevrenybudik = false;
    zapisnastaveni(kx::kAutoPreviewValue, CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Timer1->stop();
    Button1->setFocus();
    Button5Click();
    kx::nejblbudik(0);
    kx::prectibudik();
}

void AlarmClock::ComboBox1Change() {
    const int n = ComboBox1->currentIndex() + 1;
    // An empty combo box gives index -1, so n is 0 and nothing happens.
    if (n < 1)
        return;
    // FormShow reads the choice back through chosenAlarmSetting, so it is stored first.
    kx::setChosenAlarmSetting(n);
    FormShow();
}

kx::AlarmForm AlarmClock::formular() const {
    kx::AlarmForm f;
    f.fromNow = RadioButton8->isChecked();
    f.hour = SpinEdit1->value();
    f.minute = SpinEdit2->value();
    f.minutesFromNow = SpinEdit5->value();
    f.limitRings = CheckBox9->isChecked();
    f.rings = SpinEdit3->value();
    f.pause = SpinEdit4->value();
    // RadioButton10 gives period 1, RadioButton11 gives 3, and any other state gives 2.
    f.period = RadioButton10->isChecked() ? 1 : RadioButton11->isChecked() ? 3 : 2;
    QCheckBox *const days[7] = {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
    for (int d = 0; d < 7; ++d)
        f.weekdays[size_t(d)] = days[d]->isChecked();
    QRadioButton *const sounds[6] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton5, RadioButton6};
    // When no sound button is checked, f.sound keeps its default.
    for (int i = 0; i < 6; ++i)
        if (sounds[i]->isChecked())
            f.sound = i + 1;
    f.text = Memo1->toPlainText();
    f.name = Edit1->text();
    return f;
}

void AlarmClock::Button3Click() {
    // When setAlarm refuses, the form stays as the user left it, with error text 539.
    if (!kx::setAlarm(shown_, formular(), kx::Clock::time())) {
        kx::MessageBoxes::error(this, kx::uiText(539));
        return;
    }
    // The name is read before FormShow reloads Edit1 from the stored alarm.
    const QString name = Edit1->text();
    // FormClose followed by FormShow refreshes the nearest alarm, the summary and the button
    // layout, and FormShow marks the window open again.
    FormClose();
    FormShow();
    Button1->setFocus();
    kx::MessageBoxes::information(this, kx::uiText(kx::kTextAlarmSet).arg(kx::uiText(45), name));
}

void AlarmClock::Button4Click() {
    kx::switchOffAlarm(shown_);
    const QString name = Edit1->text();
    FormClose();
    FormShow();
    kx::MessageBoxes::information(this, kx::uiText(kx::kTextAlarmSwitchedOff).arg(kx::uiText(45), name));
}

void AlarmClock::RadioButton1Click() {
    Button3->setFocus();
    // Any preview already running stops before the new choice is handled.
    zastavzvuk();
    Timer1->stop();
    // Choosing the own-file option with no file opens the chooser; a successful choice calls this
    // method again with the file set.
    if (RadioButton6->isChecked() && OpenDialog1FileName.isEmpty()) {
        OpenDialog1FileName = reg(shown_, kx::alarmvalue::file);
        BitBtn1Click();
        return;
    }
    // RadioButton2 plays nothing: the preview has stopped and no file is checked.
    if (RadioButton2->isChecked())
        return;
    QString file;
    if (RadioButton6->isChecked()) {
        file = OpenDialog1FileName;
    } else {
        // The position of the checked button is passed as "1" to "6"; alarmSoundPath resolves it
        // to the program's sound file.
        const char *kinds[6] = {"1", "2", "3", "4", "5", "6"};
        QRadioButton *const sounds[6] = {RadioButton1, RadioButton2, RadioButton3,
                                         RadioButton4, RadioButton5, RadioButton6};
        for (int i = 0; i < 6; ++i)
            if (sounds[i]->isChecked())
                file = kx::alarmSoundPath(QLatin1String(kinds[i]), QString());
    }
    if (QFileInfo(file).isFile()) {
        // The file is played only with automatic preview on or when playing is forced, as by the
        // test button.
        if (CheckBox1->isChecked() || kx::toolsState().alarms.vynutitprehrani)
            prehraj(file);
    } else {
        // A missing file is reported with its path, even when no preview was asked for.
        kx::MessageBoxes::error(this, kx::uiText(kx::kTextSoundFileMissing).arg(file));
    }
}

void AlarmClock::BitBtn1Click() {
    QString folder = kx::lastSoundFolder();
    // Without a remembered folder the chooser opens in the program folder.
    if (folder.isEmpty())
        folder = kx::programFolder();
    const QString chosen =
        g_fileChooser ? g_fileChooser(folder)
                      : QFileDialog::getOpenFileName(this, kx::uiText(273), folder,
                                                     kx::uiText(kFilterSoundFiles) + QStringLiteral(" (*.wav *.mid)"));
    if (!chosen.isEmpty()) {
        OpenDialog1FileName = chosen;
        if (CheckBox1->isChecked())
            kx::toolsState().alarms.vynutitprehrani = true;
        RadioButton6->setChecked(true);
        RadioButton1Click();
        // The chosen file is stored in the alarm's key at once, before Button3 saves the rest.
        kx::RegistryStore::instance().writeString(kx::alarmKey(shown_), kx::alarmvalue::file, chosen);
        kx::toolsState().alarms.vynutitprehrani = false;
    }
    // The folder is remembered even after a cancel, as long as a file is known.
    if (!OpenDialog1FileName.isEmpty())
        kx::setLastSoundFolder(QFileInfo(OpenDialog1FileName).absolutePath());
}

void AlarmClock::Button2Click() {
    // The test button plays whatever the automatic preview box says.
    kx::toolsState().alarms.vynutitprehrani = true;
    RadioButton1Click();
    kx::toolsState().alarms.vynutitprehrani = false;
}

void AlarmClock::Button5Click() {
    // The sound is stopped only while a player host exists.
    if (kx::soundPlayerState().prehravacvytvoren)
        zastavzvuk();
    Timer1->stop();
    Button3->setFocus();
}

void AlarmClock::prehraj(const QString &file) {
    Timer1->stop();
    // The ring count starts again, and the file waits in the hidden Label11 for the timer ticks.
    kx::toolsState().alarms.pocetzazvoneni = 0;
    Label11->setText(file);
    // The first ring follows after 10 ms, not after the pause.
    Timer1->setInterval(10);
    Timer1->start();
}

void AlarmClock::Timer1Timer() {
    // The sound before still plays (during ringing it frees itself when it ends).
    if (kx::soundPlayerState().prehravacvytvoren)
        return;
    // The timer is stopped before the interval changes, and it is restarted only while more rings
    // are due.
    ++kx::toolsState().alarms.pocetzazvoneni;
    Timer1->stop();
    // Every ring after the first waits the chosen pause of 1 to 2000 milliseconds.
    Timer1->setInterval(SpinEdit4->value());
    prehrajsoubor(Label11->text());
    // With the limit at 3, the third tick plays and then leaves the timer stopped. Without the
    // limit, rings go on until Button5Click or FormClose stops the timer.
    if (kx::toolsState().alarms.pocetzazvoneni == SpinEdit3->value() && CheckBox9->isChecked()) {
        Button2->setText(kx::uiText(274));
        return;
    }
    Timer1->start();
}

} // namespace kx
