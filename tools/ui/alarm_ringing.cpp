/*
 * Builds and runs the ringing alarm's dialog: a bell image, the read-only message, the
 * snooze-or-switch-off choice with a minutes box, and the OK button. At first show, FormShow fixes
 * the ringing alarm from the alarms state, reads its text, name, action and repeat from the
 * registry, and starts a 500 ms timer that blinks the bell. The sound is played through the alarm
 * clock window kept in the alarms state, when there is one. Every way of closing reaches done
 * once, which stores the answer, stops the blinking, finds the nearest alarm again and refreshes
 * or silences the alarm clock window.
 */
#include "tools/ui/alarm_ringing.h"

#include "platform/clock.h"
#include "platform/command_icon.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/ui/program_commands.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/state.h"
#include "tools/ui/alarm_clock.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace kx {

AlarmRinging::AlarmRinging(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(kx::uiText(45));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(commandIcon(QStringLiteral("alarm-symbolic"), QStringLiteral("\u25f7"), QColor(0xb0, 0x30, 0x30))
                          .pixmap(48, 48));
    Image1->setFixedSize(52, 52);
    QSizePolicy keep = Image1->sizePolicy();
    keep.setRetainSizeWhenHidden(true); // the window must not jump while the bell blinks
    Image1->setSizePolicy(keep);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedSize(300, 80);
    Memo1->setFocusPolicy(Qt::NoFocus);

    RadioButton1 = new QRadioButton(kx::uiText(233), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 60);
    Label2 = new QLabel(kx::uiText(236), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    RadioButton2 = new QRadioButton(kx::uiText(232), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Button2 = new QPushButton(kx::uiText(62), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(Memo1, 1);
    auto *snooze = new QHBoxLayout;
    snooze->addWidget(RadioButton1);
    snooze->addWidget(SpinEdit1);
    snooze->addWidget(Label2);
    snooze->addStretch(1);
    auto *ok = new QHBoxLayout;
    ok->addStretch(1);
    ok->addWidget(Button2);
    ok->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(snooze);
    layout->addWidget(RadioButton2);
    layout->addLayout(ok);
    // A fixed size constraint makes the window take exactly its layout's size, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick flips the bell, so it shows for half a second and hides for half a second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &AlarmRinging::Timer1Timer);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &AlarmRinging::SpinEdit1Change);
    connect(Button2, &QPushButton::clicked, this, &AlarmRinging::Button2Click);
    // Routes the minutes box's key presses through eventFilter below.
    SpinEdit1->installEventFilter(this);
}

void AlarmRinging::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // FormShow runs only at the first show, so showing the window again after a hide neither
    // reloads the alarm nor restarts the sound.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

bool AlarmRinging::eventFilter(QObject *watched, QEvent *event) {
    // Enter in the minutes box answers the window like its OK button.
    if (watched == SpinEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AlarmRinging::FormShow() {
    kx::soundPlayerState().otevrenozvoneni = true;
    Timer1->start();
    // The ringing alarm is fixed here, so a later nearest-alarm scan that changes nejblizsibudik
    // does not change which alarm this window answers.
    kx::toolsState().alarms.zvonicibudik = kx::toolsState().alarms.nejblizsibudik;
    // Starts odd (bell visible); the first tick makes it 2 and hides the bell.
    kx::toolsState().alarms.blikani = 1;
    kx::toolsState().alarms.zavrenotlacitkem = false;
    // The main window hides its line of the coming alarm while one rings.
    kx::alarmRingingShown();
    Button2->setFocus();

    const kx::RegistryStore &reg = kx::RegistryStore::instance();
    const QString key = kx::alarmKey(kx::toolsState().alarms.zvonicibudik);
    const QString text = reg.readString(key, kx::alarmvalue::text);
    Memo1->setPlainText(text);
    // Counts lines as newlines plus one: a text with 3 newlines has 4 lines and always gets a
    // scroll bar, while 2 newlines (3 lines) get none.
    Memo1->setVerticalScrollBarPolicy(text.count(QLatin1Char('\n')) + 1 >= 4 ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    QString name = reg.readString(key, kx::alarmvalue::name);
    if (name.isEmpty())
        name = QString::number(kx::toolsState().alarms.zvonicibudik);
    setWindowTitle(kx::uiText(45) + QStringLiteral(" \"") + name + QLatin1Char('"'));
    (reg.readString(key, kx::alarmvalue::action) == QLatin1String("1") ? RadioButton1 : RadioButton2)->setChecked(true);
    bool ok = false;
    // Trimming lets " 10 " parse. A value that does not parse gives 5 minutes, and parsed values
    // are clamped to the box's range, so 90 becomes 60 and 0 becomes 1.
    const int repeat = reg.readString(key, kx::alarmvalue::repeat).trimmed().toInt(&ok);
    {
        // Blocks valueChanged so that loading the value does not run SpinEdit1Change, which would
        // force the snooze choice.
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(ok ? qBound(1, repeat, 60) : 5);
    }
    Label2->setText(minuteWord(SpinEdit1->value()));

    // The sound rings through the alarm clock window's sound choice.
    const QString sound =
        kx::alarmSoundPath(reg.readString(key, kx::alarmvalue::sound), reg.readString(key, kx::alarmvalue::file));
    // With no sound or no alarm clock window, the alarm rings silently. FormShow(true) loads the
    // ringing alarm without marking the window open, and RadioButton1Click then plays the chosen
    // sound.
    if (!sound.isEmpty() && kx::toolsState().alarms.budik) {
        kx::toolsState().alarms.budik->FormShow(true);
        kx::toolsState().alarms.budik->RadioButton1Click();
    }
}

void AlarmRinging::Timer1Timer() {
    ++kx::toolsState().alarms.blikani;
    // Odd counts show the bell and even counts hide it.
    Image1->setVisible(kx::toolsState().alarms.blikani % 2 == 1);
}

void AlarmRinging::SpinEdit1Change() {
    // Touching the minutes implies snoozing.
    RadioButton1->setChecked(true);
    Label2->setText(minuteWord(SpinEdit1->value()));
}

void AlarmRinging::Button2Click() {
    hide();
    // Only OK sets this flag. Closing by Escape or the title bar leaves it false, so a checked
    // snooze is stored as not answered.
    kx::toolsState().alarms.zavrenotlacitkem = true;
    accept();
}

void AlarmRinging::done(int result) {
    // accept, reject and the close button all end here; closed_ keeps FormClose to a single run.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(result);
}

void AlarmRinging::FormClose() {
    kx::RingAnswer answer = kx::RingAnswer::SwitchOff;
    if (RadioButton1->isChecked())
        answer = kx::toolsState().alarms.zavrenotlacitkem ? kx::RingAnswer::Snooze : kx::RingAnswer::SnoozeNotAnswered;
    // The answer is stored only for an alarm number from 1 to kAlarmCount.
    if (kx::toolsState().alarms.zvonicibudik >= 1 && kx::toolsState().alarms.zvonicibudik <= kx::kAlarmCount)
        kx::answerRing(kx::toolsState().alarms.zvonicibudik, answer, SpinEdit1->value(), kx::Clock::now());
    Timer1->stop();
    kx::soundPlayerState().otevrenozvoneni = false;
    // Mode 0 finds the nearest alarm without filling the alarm clock's chooser.
    kx::nejblbudik(0);
    kx::prectibudik();
    if (!kx::toolsState().alarms.budik)
        return;
    // If the alarm clock window is open, closing it and showing it again stops its sound and
    // reloads its shown alarm. If it is hidden, only its sound is stopped.
    if (kx::toolsState().alarms.otevrenybudik) {
        kx::toolsState().alarms.budik->FormClose();
        kx::toolsState().alarms.budik->FormShow();
    } else {
        kx::toolsState().alarms.budik->Button5Click(); // the hidden window's ring ends with the answer
    }
}

} // namespace kx
