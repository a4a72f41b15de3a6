/*
 * Builds the items of the category check lists from [kat], maps a record to its item, and reads,
 * writes and tests the ticks kept under [check], one per item name.
 */
#include "records/category_filter.h"

#include "platform/ini.h"
#include "records/categories.h"
#include "records/collation.h"
#include "records/records.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

QString noCategoryItem() { return QStringLiteral("*") + uiText(545); }

QStringList categoryItems(const IniDocument &doc) {
    QStringList names = categoryNames(doc);
    alphabeticSort(names);
    names.prepend(noCategoryItem());
    return names;
}

QString categoryItemOf(const IniDocument &doc, int n) {
    // A record without `ka` reads as "0". The value is trimmed before the lookup, and a key that
    // holds no name falls to the no-category item.
    const QString ka = readRecordFields(doc, n).text(RecordKey::Category, QStringLiteral("0"));
    const QString name = doc.readString(kCategorySection, ka.trimmed());
    return name.isEmpty() ? noCategoryItem() : name;
}

CategoryTicks readCategoryTicks(const IniDocument &doc, const QStringList &items, TickRule rule) {
    CategoryTicks ticks;
    ticks.reserve(size_t(items.size()));
    for (const QString &item : items) {
        const QString v = doc.readString(kCheckSection, item);
        // OnlyOne ticks only a stored "1"; AnyButZero ticks anything but "0", an empty read
        // included.
        const bool on = rule == TickRule::OnlyOne ? v == QLatin1String("1") : v != QLatin1String("0");
        ticks.emplace_back(item, on);
    }
    return ticks;
}

void writeCategoryTicks(IniDocument &doc, const CategoryTicks &ticks) {
    for (const auto &[item, on] : ticks)
        doc.writeString(kCheckSection, item, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool categoryPasses(const CategoryTicks &ticks, const QString &item) {
    if (ticks.empty())
        return true;
    for (const auto &[name, on] : ticks)
        if (name == item)
            return on;
    // An item that is not listed takes the first entry's tick, which in categoryItems order is the
    // no-category item.
    return ticks.front().second;
}

} // namespace kx
