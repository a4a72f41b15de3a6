/*
 * Lets googletest print a QString in failed assertions as quoted UTF-8 text, and a QStringList
 * with one item per line.
 */
#pragma once
// Readable failure messages for Qt strings.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << "{\n";
    for (const QString &s : l)
        *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}
