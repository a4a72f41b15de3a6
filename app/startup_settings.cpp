#include "app/startup_settings.h"

#include "platform/clock.h"
#include "records/dates.h"
#include "texts/autostart.h"
#include "texts/settings.h"

namespace kx {

VolbaSpousteni nactivolbuspousteni(const QString &spoustet) {
    VolbaSpousteni v;
    if (spoustet == QLatin1String("2")) {
        v.CheckBox1 = true;
    } else if (spoustet == QLatin1String("3") || spoustet == QLatin1String("4")) {
        v.RadioButton1 = false;
        v.RadioButton3 = true;
        v.CheckBox2 = spoustet == QLatin1String("4");
    } else if (spoustet == QLatin1String("0")) {
        v.RadioButton1 = false;
        v.RadioButton2 = true;
    }
    return v;
}

void ulozvolbuspousteni(const VolbaSpousteni &v) {
    if (v.RadioButton2) {
        smazautostart();
        smaznastaveni(QStringLiteral("Run"));
        zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("0"));
        return;
    }
    // The command line keeps the case of the path: lowered, it would name
    // another file on this system.
    if (v.RadioButton3)
        zapisautostart(v.CheckBox2 ? kAutostartMinimised : QString());
    else
        zapisautostart(kAutostartReminders);
    if (v.CheckBox1 && v.RadioButton1) {
        zapisnastaveni(QStringLiteral("Run"), kx::shortDate(kx::Clock::today()));
        zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("2"));
    } else {
        smaznastaveni(QStringLiteral("Run"));
        zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("1"));
    }
    if (v.RadioButton3)
        zapisnastaveni(QStringLiteral("Spoustet"), v.CheckBox2 ? QStringLiteral("4") : QStringLiteral("3"));
}

} // namespace kx
