/*
 * Converts between the stored start-up mode and the dialog's five flags, and writes a choice back
 * as the autostart entry, Run and the mode.
 */
#include "app/startup_settings.h"

#include "platform/clock.h"
#include "records/dates.h"
#include "texts/autostart.h"
#include "texts/settings.h"

namespace kx {

// Any other mode, such as Reminders or Unset, keeps the defaults: show the reminders at start, not
// once a day only.
VolbaSpousteni nactivolbuspousteni(StartMode mode) {
    VolbaSpousteni v;
    if (mode == StartMode::RemindersOnceADay) {
        v.CheckBox1 = true;
    } else if (mode == StartMode::Program || mode == StartMode::ProgramMinimised) {
        v.RadioButton1 = false;
        v.RadioButton3 = true;
        v.CheckBox2 = mode == StartMode::ProgramMinimised;
    } else if (mode == StartMode::Never) {
        v.RadioButton1 = false;
        v.RadioButton2 = true;
    }
    return v;
}

void ulozvolbuspousteni(const VolbaSpousteni &v) {
    if (v.RadioButton2) {
        smazautostart();
        smaznastaveni(QStringLiteral("Run"));
        setStartMode(StartMode::Never);
        return;
    }
    // The command line keeps the case of the path: lowered, it would name
    // another file on this system.
    if (v.RadioButton3)
        zapisautostart(v.CheckBox2 ? kAutostartMinimised : QString());
    else
        zapisautostart(kAutostartReminders);
    // Once a day counts only together with the reminders choice. When RadioButton3 is set, the
    // mode written here is replaced just below.
    if (v.CheckBox1 && v.RadioButton1) {
        zapisnastaveni(QStringLiteral("Run"), kx::shortDate(kx::Clock::today()));
        setStartMode(StartMode::RemindersOnceADay);
    } else {
        smaznastaveni(QStringLiteral("Run"));
        setStartMode(StartMode::Reminders);
    }
    if (v.RadioButton3)
        setStartMode(v.CheckBox2 ? StartMode::ProgramMinimised : StartMode::Program);
}

} // namespace kx
