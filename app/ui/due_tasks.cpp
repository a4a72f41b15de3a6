// The tasks due at their minute, popped up in the task editor's alarm mode.
#include "app/ui/due_tasks.h"

#include "platform/clock.h"
#include "platform/sound.h"
#include "records/ui/task_editor.h"
#include "reminders/engine.h"
#include "reminders/state.h"
#include "texts/settings.h"

#include <QDateTime>

#include <memory>
#include <utility>

namespace kx {

DueTasks::DueTasks(QObject *parent, std::function<bool()> held) : QObject(parent), held_(std::move(held)) {}

void DueTasks::newDay() {
    cekajiciukoly.clear();
    upozorneneukoly.clear();
}

const std::vector<int> &DueTasks::radkyDnesnichUkolu() {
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

void DueTasks::upozornenanaukol(const QDateTime &now) {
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
    while (!cekajiciukoly.isEmpty() && !held_() && !TaskEditor::anyOpen()) {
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

        if (changed)
            emit taskChanged();
    }
}

} // namespace kx
