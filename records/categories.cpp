/*
 * Reads and edits the numbered category list of [kat] and keeps each record's `ka` pointing at the
 * right key. The last two functions do the same lookups on the shared dataini and fall back to no
 * category while it is not loaded. Counting stops at the first empty value, so keys must stay
 * unbroken from 1.
 */
#include "records/categories.h"

#include "records/collation.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

int categoryCount(const IniDocument &doc) {
    int k = 0;
    // Keys are tried from "1" upward. For example, values under 1, 2 and 4 with 3 empty give 2,
    // and key 4 is never reached.
    while (!doc.readString(kCategorySection, QString::number(k + 1)).isEmpty())
        ++k;
    return k;
}

QStringList categoryNames(const IniDocument &doc) {
    QStringList names;
    const int count = categoryCount(doc);
    for (int k = 1; k <= count; ++k)
        names.append(doc.readString(kCategorySection, QString::number(k)));
    return names;
}

int findCategory(const IniDocument &doc, const QString &name) {
    if (name.isEmpty())
        return 0;
    const QStringList names = categoryNames(doc);
    const int i = int(names.indexOf(name));
    // indexOf is 0-based and keys start at 1, so 0 is free to mean "none".
    return i < 0 ? 0 : i + 1;
}

QString categoryStoredName(const QString &typed) {
    // Blanks around a name would be lost on the next read of the file anyway.
    return zvets(typed.trimmed());
}

int addCategory(IniDocument &doc, const QString &typed) {
    const QString name = categoryStoredName(typed);
    if (name.isEmpty())
        return 0;
    // count + 1 is the first empty key, so no counted category is overwritten.
    const int k = categoryCount(doc) + 1;
    doc.writeString(kCategorySection, QString::number(k), name);
    return k;
}

bool renameCategory(IniDocument &doc, const QString &oldName, const QString &typed) {
    const QString name = categoryStoredName(typed);
    const int k = findCategory(doc, oldName);
    if (name.isEmpty() || k == 0)
        return false;
    doc.writeString(kCategorySection, QString::number(k), name);
    return true;
}

void deleteCategory(IniDocument &doc, int d) {
    const int last = categoryCount(doc);
    if (d < 1 || d > last)
        return;
    // The last value is copied over d and the last key dropped, so the keys stay 1..last-1 without
    // a gap; with d equal to last, the key is copied onto itself and then deleted.
    doc.writeString(kCategorySection, QString::number(d), doc.readString(kCategorySection, QString::number(last)));
    doc.deleteKey(kCategorySection, QString::number(last));
    for (const NumberedPlace &record : presentRecords(doc)) {
        const QString section = recordSection(record.number);
        // The two checks run in this order: records of d become 0 first, so the second check only
        // moves records of the old last key, and with d equal to last those records already read
        // 0.
        if (doc.readInteger(section, QStringLiteral("ka"), 0) == d)
            doc.writeString(section, QStringLiteral("ka"), QStringLiteral("0"));
        // The last category now lives under d, so its records follow it there.
        if (doc.readInteger(section, QStringLiteral("ka"), 0) == last)
            doc.writeString(section, QStringLiteral("ka"), QString::number(d));
    }
}

QString nezarazeno() { return QStringLiteral("*") + kx::uiText(545); }

QStringList categoryComboEntries() {
    QStringList names = kx::recordsState().dataini ? kx::categoryNames(*kx::recordsState().dataini) : QStringList();
    kx::alphabeticSort(names);
    names.prepend(nezarazeno());
    return names;
}

int zjistikat(const QString &name) {
    return kx::recordsState().dataini ? kx::findCategory(*kx::recordsState().dataini, name) : 0;
}

} // namespace kx
