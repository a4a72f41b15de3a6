// The data files the benchmarks share: a record's six dated events and a task
// with its stored weekly occurrences, as the record and task editors write them.
#pragma once
#include "platform/ini.h"

#include <QDate>
#include <QString>

namespace bench {

// All six events of record section s (number n) switched on, with a seven-day notice.
inline void writeEvents(kx::IniDocument &d, const QString &s, int n) {
    const char *days[6] = {"ds", "dn", "dp", "dj", "dx", "dj2"};
    const char *months[6] = {"ms", "mn", "mp", "mj", "mx", "mj2"};
    const char *years[6] = {nullptr, "rn", "rp", "rj", "rx", "rj2"};
    const char *flags[6] = {"ss", "nn", "pp", "jj", "xx", "jj2"};
    const char *leads[6] = {"us", "un", "up", "uj", "ux", "uj2"};
    for (int k = 0; k < 6; ++k) {
        d.writeInteger(s, days[k], 1 + (n * 7 + k * 5) % 28);
        d.writeInteger(s, months[k], 1 + (n + k) % 12);
        if (years[k])
            d.writeInteger(s, years[k], 1930 + (n + k) % 90);
        d.writeString(s, flags[k], "1");
        d.writeString(s, leads[k], "7");
    }
    d.writeString(s, "ud", "Promoce");
    d.writeString(s, "ud2", "Byt");
}

// Task n from 17.12.2025 on; tasks 1 to 100 recur weekly with two years of stored
// occurrences. timed: odd tasks get a time and the recurring ones an open end.
inline void writeTask(kx::IniDocument &d, int n, bool timed) {
    const QString s = QStringLiteral("j") + QString::number(n);
    QDate date = QDate(2025, 12, 16).addDays(n);
    d.writeInteger(s, "dd", date.day());
    d.writeInteger(s, "mm", date.month());
    d.writeInteger(s, "yy", date.year());
    d.writeString(s, "pr", "3");
    d.writeString(s, "tx", QStringLiteral("Úkol číslo %1\\n").arg(n));
    if (timed && n % 2) {
        d.writeInteger(s, "ch", n % 24);
        d.writeInteger(s, "cm", n % 60);
    }
    const bool recurring = n <= 100;
    d.writeString(s, "pe", recurring ? "1" : "0");
    if (!recurring)
        return;
    d.writeString(s, "tp", "1");
    if (timed)
        d.writeString(s, "ed", "");
    for (int k = 1; k <= 104; ++k) {
        date = date.addDays(7);
        d.writeInteger(s, QStringLiteral("yy%1").arg(k), date.year());
        d.writeInteger(s, QStringLiteral("dd%1").arg(k), date.day());
        d.writeInteger(s, QStringLiteral("mm%1").arg(k), date.month());
    }
}

} // namespace bench
