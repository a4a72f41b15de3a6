#include "records/czech_collate.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace kx {
namespace {
const QCollator &collator() {
    // ICU's Czech rules; they come with the library, not with the system locales.
    static const QCollator c(QLocale(QLocale::Czech, QLocale::Czechia));
    return c;
}
} // namespace

int czechCompare(const QString &a, const QString &b) {
    const int r = collator().compare(a, b);
    // Texts the rules take as equal still get one fixed order.
    return r != 0 ? r : QString::compare(a, b);
}

QCollatorSortKey czechSortKey(const QString &text) { return collator().sortKey(text); }

void czechSort(QStringList &list) { std::stable_sort(list.begin(), list.end(), czechLess); }

} // namespace kx
