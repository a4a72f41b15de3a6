#pragma once
// The moon phase of a date as one short text: full moon, new moon, or waxing or
// waning with the days to the next full or new moon.
#include <QDate>
#include <QList>
#include <QString>

namespace kx {

// The dates of the full moons (tabulkauplnku) and new moons (tabulkanovoluni) of a
// year, ascending, as Central European dates; 2005 to 2019 keep the UTC date for
// the seven phases shortly before midnight UTC that the program has always dated so.
QList<QDate> tabulkauplnku(int year);
QList<QDate> tabulkanovoluni(int year);

// "Úplněk", "Novoluní", "Dorůstá (úplněk za 3 dny)", "Couvá (novoluní zítra)" in
// the UI language.
QString fazemesice(int day, int month, int year);

// The days text: "zítra", "pozítří", "za 3 dny", "za 5 dnů"; empty beyond 150 days.
QString dnytext(int days);

} // namespace kx
