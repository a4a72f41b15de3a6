/*
 * Collects the records that have a mobile number into parallel lists of numbers and display names,
 * with a sorted copy of the names for display. A chosen name is looked up in the unsorted list to
 * find its number.
 */
#include "tools/phone_book.h"

#include "platform/ini.h"
#include "records/collation.h"
#include "records/dates.h"
#include "records/records.h"

namespace kx {

PhoneBook fillPhoneBook(const IniDocument &doc) {
    PhoneBook book;
    for (const NumberedPlace &record : presentRecords(doc)) {
        // Checked before each record, so at most kPhoneBookLimit entries are kept and later
        // records are ignored.
        if (book.mobilnicisla.size() >= kPhoneBookLimit)
            break;
        const int i = record.number;
        const QString mo = readRecordFields(doc, record).text(RecordKey::Mobile);
        if (mo.isEmpty())
            continue;
        book.mobilnicisla << mo;
        book.names << napisjmeno(doc, i, 2);
    }
    book.sortedNames = book.names;
    alphabeticSort(book.sortedNames);
    return book;
}

QString phoneBookNumber(const PhoneBook &book, const QString &name) {
    // With duplicate names, the first one's number is returned.
    const qsizetype i = book.names.indexOf(name);
    return i >= 0 && i < book.mobilnicisla.size() ? book.mobilnicisla.at(i) : QString();
}

} // namespace kx
