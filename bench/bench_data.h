// The data files the benchmarks share: a record's six dated events, a task with its
// stored weekly occurrences, and whole files of people, as the editors write them.
#pragma once
#include "platform/cp1250.h"
#include "platform/ini.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <random>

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

// A data file of the given people and tasks as the record and task editors write
// them (Windows-1250, CR LF): contact keys, all six events with a notice, a third
// of the tasks weekly to the end of 2027 with their stored occurrences.
inline QByteArray peopleFile(int people, int tasks) {
    std::mt19937 rnd(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    const char *first[] = {"Jana", "Petr", "Eva", "Josef", "Marie", "Jan", "Tereza", "Pavel", "Lucie", "Tomáš"};
    const char *last[] = {"Nováková", "Svoboda", "Dvořák", "Černá", "Procházka", "Kučerová", "Veselý", "Horák"};
    const int leads[] = {1, 2, 3, 7, 14, 21, 30};
    QString t = QStringLiteral("[pocet]\r\npocet=%1\r\n\r\n[kat]\r\n1=Rodina\r\n2=Práce\r\n\r\n").arg(people);
    for (int n = 1; n <= people; ++n) {
        t += QStringLiteral("[%1]\r\njm=%2\r\npr=%3\r\nni=\r\nem=osoba.%1@example.org\r\ne2=\r\n"
                            "tl=+420 601 234 %4\r\nt2=\r\nmo=\r\nfa=\r\nzv=0\r\nau=Na Příkopě %1\r\n"
                            "am=Česká Třebová\r\nap=560 02\r\nti=\r\nka=%5\r\npz=Zavolat před svátkem\\n\r\njn=0\r\n")
                 .arg(n)
                 .arg(QString::fromUtf8(first[n % 10]), QString::fromUtf8(last[n % 8]))
                 .arg(n % 1000, 3, 10, QLatin1Char('0'))
                 .arg(n % 3);
        const char *keys[6][5] = {{"ds", "ms", nullptr, "ss", "us"}, {"dn", "mn", "rn", "nn", "un"},
                                  {"dp", "mp", "rp", "pp", "up"},    {"dj", "mj", "rj", "jj", "uj"},
                                  {"dx", "mx", "rx", "xx", "ux"},    {"dj2", "mj2", "rj2", "jj2", "uj2"}};
        for (auto &k : keys) {
            t += QStringLiteral("%1=%2\r\n%3=%4\r\n")
                     .arg(QLatin1String(k[0]))
                     .arg(pick(1, 28))
                     .arg(QLatin1String(k[1]))
                     .arg(pick(1, 12));
            if (k[2])
                t += QStringLiteral("%1=%2\r\n").arg(QLatin1String(k[2])).arg(pick(1930, 2020));
            t += QStringLiteral("%1=1\r\n%2=%3\r\n")
                     .arg(QLatin1String(k[3]), QLatin1String(k[4]))
                     .arg(leads[pick(0, 6)]);
        }
        t += QStringLiteral("ud=Promoce\r\nud2=Stěhování\r\n\r\n");
    }
    t += QStringLiteral("[jine]\r\njine=%1\r\n\r\n").arg(tasks);
    for (int j = 1; j <= tasks; ++j) {
        const bool weekly = j % 3 == 1;
        QDate d(2026, pick(1, 12), pick(1, 28));
        t += QStringLiteral("[j%1]\r\ndd=%2\r\nmm=%3\r\nyy=%4\r\npr=%5\r\ntx=Úkol číslo %1\\n\r\npe=%6\r\n")
                 .arg(j)
                 .arg(d.day())
                 .arg(d.month())
                 .arg(d.year())
                 .arg(weekly ? 1 : 3)
                 .arg(weekly ? 1 : 0);
        if (weekly) {
            t += QStringLiteral("tp=1\r\ned=31.12.2027\r\nch=10\r\ncm=30\r\n");
            int k = 1;
            for (QDate o = d.addDays(7); o <= QDate(2027, 12, 31); o = o.addDays(7), ++k)
                t += QStringLiteral("dd%1=%2\r\nmm%1=%3\r\nyy%1=%4\r\npr%1=1\r\n")
                         .arg(k)
                         .arg(o.day())
                         .arg(o.month())
                         .arg(o.year());
        }
        t += QStringLiteral("\r\n");
    }
    return kx::cp1250::encode(t);
}

// Points the program's settings, data and runtime folders into DIR, so that a
// benchmark never touches the machine's real home.
inline void pointFoldersAt(const QTemporaryDir &dir) {
    QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
}

} // namespace bench
