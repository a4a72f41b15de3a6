#pragma once
// The category filter the list windows share: the items of their category check
// lists and the ticks kept in section [check] of the data file (one key per item,
// "1" ticked, "0" unticked; keys are never deleted, so a renamed category keeps
// its old key there and its new name comes up ticked).
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace kx {
class IniDocument;

inline const QString kCheckSection = QStringLiteral("check");

// Items with their ticks, in the order of the check list.
using CategoryTicks = std::vector<std::pair<QString, bool>>;

// The item of the records without a category: "*" + "nezařazeno" (UI text 545).
QString noCategoryItem();
// The check list's items: the no-category item first, then the names of [kat]
// (up to the first empty one) in alphabetical order.
QStringList categoryItems(const IniDocument &doc);
// The item record n belongs to: the name [kat] holds at its `ka`, or the
// no-category item for none ("0", missing, or a key without a name).
QString categoryItemOf(const IniDocument &doc, int n);

// How a stored value reads. The date-sorted list and the all-records list take
// a missing key and anything but "0" as ticked; the detailed table only "1".
enum class TickRule { AnyButZero, OnlyOne };
CategoryTicks readCategoryTicks(const IniDocument &doc, const QStringList &items, TickRule rule = TickRule::AnyButZero);
// Writes one key per item ("1"/"0"). Does not save.
void writeCategoryTicks(IniDocument &doc, const CategoryTicks &ticks);
// True when the item is ticked; an item not in the list counts as the first
// item (the no-category one). An empty list lets everything through.
bool categoryPasses(const CategoryTicks &ticks, const QString &item);

} // namespace kx
