#pragma once
// Czech alphabetical order, the one order of every list the program sorts by
// name: Č after C, Ř after R, Š after S, Ž last, "ch" after "h", and letters
// with an acute or a ring only breaking ties ("Adéla" before "Adriana").
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

namespace kx {

// Negative, zero or positive as a sorts before, with or after b.
int czechCompare(const QString &a, const QString &b);
inline bool czechLess(const QString &a, const QString &b) { return czechCompare(a, b) < 0; }
// The text's sort key: keys compare as czechCompare orders the texts (before its
// tie-break of equal-ranking texts). Sorting a long list compares keys far faster.
QCollatorSortKey czechSortKey(const QString &text);
// Sorts the list in place, stable for equal texts.
void czechSort(QStringList &list);

} // namespace kx
