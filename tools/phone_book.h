#pragma once
// The SMS phone book: the records with a mobile number, and the number of a
// chosen name.
#include <QString>
#include <QStringList>

namespace kx {
class IniDocument;

inline constexpr int kPhoneBookLimit = 3000;

struct PhoneBook {
    QStringList mobilnicisla; // the numbers in record order
    QStringList names;        // display names (surname first) in the same order: the hidden ListBox2
    QStringList sortedNames;  // the same names in alphabetical order: ListBox1
};
// Records 1 .. pocet whose mo is not empty, at most kPhoneBookLimit of them.
PhoneBook fillPhoneBook(const IniDocument &doc);
// The number of the first entry of that name; empty when none.
QString phoneBookNumber(const PhoneBook &book, const QString &name);

} // namespace kx
