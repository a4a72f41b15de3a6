// The main timer: what the running program does every second, in a fixed order.
#include "app/ui/second_tick.h"

#include "app/ui/analog_clock.h"
#include "app/ui/main_window.h"
#include "app/ui/timer_pending.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/ui/paint_now.h"
#include "records/state.h"
#include "records/ui/task_editor.h"
#include "reminders/engine.h"
#include "reminders/state.h"
#include "reminders/ui/current_reminders.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace kx {

namespace {

void setTextIfChanged(QLabel *label, const QString &text) {
    if (label && label->text() != text)
        label->setText(text);
}

} // namespace

// Hour without a leading zero, minute with two digits, the colon shown on even
// ticks: it blinks once per two seconds. Only what changed is set, so an idle
// window redraws the colon and the analog clock's hands and nothing else. The
// texts of a minute are made once in it: the tick compares, it builds nothing.
void SecondTick::showClock(const ClockLabels &clock, int tick, const QTime &t) {
    ShownMinute &shown = shownMinute_;
    const int minuteOfDay = t.hour() * 60 + t.minute();
    if (minuteOfDay != shown.minuteOfDay) {
        shown.minuteOfDay = minuteOfDay;
        shown.hours = QString::number(t.hour());
        shown.minutes = QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
        shown.hint.clear();
    }
    QLabel *colon = clock.colon;
    setTextIfChanged(clock.hours, shown.hours);
    setTextIfChanged(clock.minutes, shown.minutes);
    // The colon blinks by its text, not by hiding: a label shown again under the
    // pointer makes the toolkit ask the display where the pointer is, a round trip
    // and two more wakeups every two seconds of an idle window.
    if (colon)
        setTextIfChanged(colon, tick % 2 == 0 ? QStringLiteral(":") : QString());
    if (QWidget *analog = clock.analog) {
        if (auto *face = qobject_cast<AnalogClock *>(analog))
            face->showTime(t);
        // The hint's caption follows the language: a new one makes the hint anew.
        const QString &caption = kx::uiText(472);
        if (shown.hint.isEmpty() || caption != shown.caption) {
            shown.caption = caption;
            shown.hint = caption + QStringLiteral(": ") + shown.hours + QLatin1Char(':') + shown.minutes;
        }
        if (analog->toolTip() != shown.hint)
            analog->setToolTip(shown.hint);
    }
    // The clock goes to the display now, on its own: the rows and sayings that
    // move on after it are sent apart, or one box would take in the panel between.
    kx::paintNow(clock.minutes);
}

SecondTick::SecondTick(MainWindow &window) : QObject(&window), w(window) {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void SecondTick::prvnitik() {
    connect(Timer1, &QTimer::timeout, this, &SecondTick::Timer1Timer, Qt::UniqueConnection);
    ++pocettiku;
    const QDateTime now = kx::Clock::now();
    datumobnovy = now.date(); // the start-up builds today's table itself
    showClock({w.Label22, w.Label23, w.Label24, w.RxClock1}, pocettiku, now.time());
    w.resetujrotaci();
    kontrolaspousteniprobehla = true;
    w.spustprogramy();
}

void SecondTick::pulnocniobnova(const QDateTime &now) {
    datumobnovy = now.date();
    // Yesterday's waiting pop-ups belong to yesterday.
    cekajiciukoly.clear();
    upozorneneukoly.clear();
    w.aktualizuj();
    w.header_->napisuvodnisvatky();
    w.nastav_slunce_mesic(0, now);
    // The alarms of the new day: one switched off yesterday rings again, a weekday
    // alarm rests on a day that is not ticked.
    w.alarmLine_->nejblbudik(0);
    w.alarmLine_->prectibudik();
    emit pulnocniobnovaprobehla();
}

void SecondTick::Timer1Timer() {
    if (w.run_.ukoncuje)
        return;
    // 1.
    ++pocettiku;
    const QDateTime now = kx::Clock::now();
    const QTime t = now.time();

    // 2. A new day, however it came (midnight, a suspend, a clock change), refreshes
    // at its first tick, so yesterday's table never serves today.
    if (!datumobnovy.isValid())
        datumobnovy = now.date();
    else if (now.date() != datumobnovy)
        pulnocniobnova(now);

    // 3., 8. The clock and the analog clock's hint.
    showClock({w.Label22, w.Label23, w.Label24, w.RxClock1}, pocettiku, t);

    // 4.-5. The rotating rows and sayings.
    if (pocettiku <= 4)
        w.resetujrotaci();
    if (pocettiku % 3 == 0) {
        if (pocettiku % 2 == 0)
            w.header_->posunpranostiky();
        w.nearestEvents_->posunradky();
    }

    // 6. The alarm clock.
    w.alarmLine_->odpocetbudiku(t);

    // 7. The first showing of the current reminders after start.
    MainWindow::RunState &run = w.run_;
    if (!run.prvnizobrazenivyrizeno && (w.isVisible() || run.oknozobrazeno) && !run.programotevren) {
        run.zobrazenipostartu = run.prvnizobrazenivyrizeno = run.programotevren = true;
        if (kx::showRemindersAfterStart()) {
            auto window = std::make_unique<CurrentReminders>();
            Form4 = window.get();
            QApplication::setActiveWindow(&w);
            window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            window->raise();
            w.Spustit1Click();
            if (Form4 == window.get())
                Form4 = nullptr;
        }
        run.zobrazenipostartu = false;
        if (run.ukoncuje)
            return;
    }
    if (!run.prvnizobrazenivyrizeno && w.isVisible())
        run.prvnizobrazenivyrizeno = true;

    // 9. Timed launches.
    if (t.second() < 4 || !kontrolaspousteniprobehla) {
        kontrolaspousteniprobehla = true;
        w.spustprogramy();
    }

    // 10. Tasks due this minute.
    upozornenanaukol(now);
}

const std::vector<int> &SecondTick::radkyDnesnichUkolu() {
    TodaysTaskRows &d = dnesniukoly;
    if (d.table != kx::remindersState().tabulkaoslav.data() || d.size != kx::remindersState().tabulkaoslav.size() ||
        d.count != kx::remindersState().pocetoslav) {
        d.table = kx::remindersState().tabulkaoslav.data();
        d.size = kx::remindersState().tabulkaoslav.size();
        d.count = kx::remindersState().pocetoslav;
        d.rows.clear();
        for (int i = 0; i < kx::remindersState().pocetoslav && i < int(kx::remindersState().tabulkaoslav.size()); ++i)
            if (kx::remindersState().tabulkaoslav[size_t(i)].isTask() &&
                kx::remindersState().tabulkaoslav[size_t(i)].days == 0)
                d.rows.push_back(i);
    }
    return d.rows;
}

void SecondTick::upozornenanaukol(const QDateTime &now) {
    const QDate today = now.date();
    if (now.time().second() < 4) {
        const int minuteOfDay = now.time().hour() * 60 + now.time().minute();
        // Only the due rows are taken out of the table: a refresh inside a pop-up
        // replaces the table, and the rows are looked up again before each pop-up.
        for (const int i : radkyDnesnichUkolu()) {
            const kx::EventRow &row = kx::remindersState().tabulkaoslav[size_t(i)];
            if (row.minutes != minuteOfDay)
                continue;
            const UkolKUpozorneni due{row.number, row.minutes, row.name, today};
            if (!upozorneneukoly.contains(due) && !cekajiciukoly.contains(due))
                cekajiciukoly.append(due);
        }
    }
    // Locked by the password: the tasks wait until the program is unlocked.
    while (!cekajiciukoly.isEmpty() && !w.run_.zamceno && !TaskEditor::anyOpen() && !w.run_.ukoncuje) {
        const UkolKUpozorneni due = cekajiciukoly.takeFirst();
        if (due.den != kx::Clock::today())
            continue;
        // Still in the table as it is now (a deleted or renumbered task is not popped up).
        bool stillDue = false;
        for (int i = 0;
             i < kx::remindersState().pocetoslav && i < int(kx::remindersState().tabulkaoslav.size()) && !stillDue;
             ++i) {
            const kx::EventRow &row = kx::remindersState().tabulkaoslav[size_t(i)];
            stillDue = row.isTask() && row.days == 0 && row.minutes == due.minuty && row.number == due.cislo &&
                       row.name == due.text;
        }
        if (!stillDue)
            continue;
        upozorneneukoly.append(due);

        auto editor = std::make_unique<TaskEditor>(nullptr, TaskEditor::Edit, due.cislo);
        Form26 = editor.get();
        editor->setAlarmMode(true);
        if (kx::taskSoundOn())
            prehrajsoubor(kx::taskSoundFile());
        editor->show();
        editor->raise();
        editor->activateWindow();
        editor->exec();
        editor->setAlarmMode(false);
        if (Form26 == editor.get())
            Form26 = nullptr;
        const bool changed = editor->outcome() != TaskEditor::Unchanged;
        editor.reset();

        if (changed && !w.run_.ukoncuje) {
            w.aktualizuj();
            if (!pending::obnovseznamukolu() && kx::remindersState().otevreneupozorneni)
                w.Oslava(false, false, false);
        }
    }
}

} // namespace kx
