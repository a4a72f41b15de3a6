#pragma once
// The category list of section [kat]: keys "1" .. "K", the list ending at the
// first empty or missing value. A record points at its category by key number
// in `ka` ("0" = none).
#include <QString>
#include <QStringList>

namespace kx {

class IniDocument;

// The names of the list, key 1 first.
QStringList categoryNames(const IniDocument &doc);
// K, the number of keys before the first empty value.
int categoryCount(const IniDocument &doc);
// The key of the first category with exactly that name (letter case counts); 0 when none.
int findCategory(const IniDocument &doc, const QString &name);
// A name as it is stored: blanks around it removed, its first letter upper-cased.
// Empty when the name holds nothing but blanks.
QString categoryStoredName(const QString &typed);
// Writes a new category into the first empty key and returns that key; 0 for a
// name of blanks only. Does not save.
int addCategory(IniDocument &doc, const QString &typed);
// Gives the category named oldName the new name; false when oldName is no
// category or the new name is blank. Records keep their numbers. Does not save.
bool renameCategory(IniDocument &doc, const QString &oldName, const QString &typed);
// Deletes category d (1..K): the last category moves into key d, the records of
// d lose their category and those of K follow it to d. Does not save.
void deleteCategory(IniDocument &doc, int d);

// The category name of the no-category entry: "*" + "nezařazeno".
QString nezarazeno();
// The entries of a category list from dataini: the no-category entry first, then
// the names in alphabetical order.
QStringList categoryComboEntries();
// The key of a category name in dataini, 0 when there is none.
int zjistikat(const QString &name);

} // namespace kx
