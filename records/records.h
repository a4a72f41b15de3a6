#pragma once
// Person records and tasks of the data file: the keys of each, in one place.
#include "platform/ini.h"

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kx {

// The year of a date whose year was not entered.
inline constexpr int kNoYear = 999;

inline const QString kCountSection = QStringLiteral("pocet");    // section and key of the record count
inline const QString kTaskCountSection = QStringLiteral("jine"); // section and key of the task count
inline const QString kCategorySection = QStringLiteral("kat");
inline const QString kGreetingSection = QStringLiteral("blahoprani"); // keys pocet, n1 .. nN, 1 .. N
inline const QString &kGreetingCountKey = kCountSection;              // the greetings are counted by the same word
// Ends each line of a multi-line text (notes, task and greeting texts) stored on one line.
inline const QString kLineMark = QStringLiteral("\\n");

// A number key as stored.
struct StoredNumber {
    int value = 0;         // the number; 0 when the key holds none
    bool isNumber = false; // the key holds one of the integer forms readInteger takes
    bool given = false;    // the key is there with some text
    bool plain = false;    // written as this program writes numbers: digits alone, no leading zero
    int valueOr(int def) const { return isNumber ? value : def; }
    static StoredNumber of(int v) { return {v, true, true, v >= 0}; }
};
// The number a raw value holds, in the form above.
StoredNumber storedNumber(const IniDocument::RawValue &value);

// Every key of a record section that some reader takes: the one table of them.
// Per event kind 1..6 (name day, birthday, wedding, other, death, second other)
// in runs of six: flags ss nn pp jj xx jj2, days ds dn dp dj dx dj2, months,
// years (a name day has none: Year + 0 is no key), leads us un ..., x1..x6, y1..y6.
enum class RecordKey : uint8_t {
    Flag = 0,
    Day = 6,
    Month = 12,
    Year = 18,
    Lead = 24,
    Threshold = 30,
    Dismissal = 36,
    OwnName = 42,
    OwnName2,
    FirstName,
    Surname,
    Nickname,
    NicknameOnly,
    Category,
    Email,
    Email2,
    Phone,
    Phone2,
    Mobile,
    Fax,
    Street,
    Town,
    Postcode,
    Title,
    TitleAfter,
    Salutation,
    Country,
    Notes,
    Zodiac, // em e2 tl t2 mo fa au am ap ti ti2 aosl as pz zv
    Count
};
// The key of a run above for event kind 1..6 (RecordKey::Day, 2: dn).
constexpr RecordKey eventKey(RecordKey run, int kind) { return RecordKey(int(run) + kind - 1); }
static_assert(int(RecordKey::Count) <= 64, "a record's keys are marked in one 64-bit word");

// Each RecordKey as stored (lower case), in RecordKey's order: the one table of a
// record's keys. A name day has no year, so its place is empty.
inline constexpr const char *kRecordKeyNames[int(RecordKey::Count)] = {
    "ss", "nn",  "pp", "jj", "xx", "jj2", // flags
    "ds", "dn",  "dp", "dj", "dx", "dj2", // days
    "ms", "mn",  "mp", "mj", "mx", "mj2", // months
    "",   "rn",  "rp", "rj", "rx", "rj2", // years
    "us", "un",  "up", "uj", "ux", "uj2", // leads
    "x1", "x2",  "x3", "x4", "x5", "x6",  // thresholds
    "y1", "y2",  "y3", "y4", "y5", "y6",  // dismissals
    "ud", "ud2", "jm", "pr", "ni", "jn",  "ka",  "em",   "e2", "tl", "t2",
    "mo", "fa",  "au", "am", "ap", "ti",  "ti2", "aosl", "as", "pz", "zv",
};
// The key as stored, e.g. "dj2" ("" for the name day's year, which is no key).
constexpr const char *recordKeyName(RecordKey key) { return kRecordKeyNames[int(key)]; }
// The same as a text, for the document's calls: one text per key, made once, so
// that the many writes of a run share it.
const QString &recordKeyText(RecordKey key);

// The name and contact keys of a record that windows read one by one.
inline const QString kFirstNameKey = recordKeyText(RecordKey::FirstName);
inline const QString kSurnameKey = recordKeyText(RecordKey::Surname);
inline const QString kTitleKey = recordKeyText(RecordKey::Title);
inline const QString kMailKey = recordKeyText(RecordKey::Email);
inline const QString kPhoneKey = recordKeyText(RecordKey::Phone);
inline const QString kStreetKey = recordKeyText(RecordKey::Street);
inline const QString kTownKey = recordKeyText(RecordKey::Town);
inline const QString kPostcodeKey = recordKeyText(RecordKey::Postcode);

// The fields of record n that the engine, the lists, the calendars and the editor
// read, in one pass over its section: every reader of a record reads it here.
// Events are at [kind - 1] (RecordKey's order); numbers read as readInteger reads
// them, with the default shown where the key holds none. The texts stay undecoded
// (toString() when wanted): valid while the document is unchanged.
struct RecordFields {
    int flag[6] = {}, day[6] = {}, month[6] = {}, lead[6] = {};
    int year[6] = {kNoYear, kNoYear, kNoYear, kNoYear, kNoYear, kNoYear};
    int threshold[6] = {-1, -1, -1, -1, -1, -1}, dismissal[6] = {-1, -1, -1, -1, -1, -1}; // x1.., y1..
    bool hasThreshold[6] = {}, hasDismissal[6] = {}; // the key is there, even empty
    bool plainDay[6] = {}, plainMonth[6] = {};       // as StoredNumber::plain
    IniDocument::RawValue ownName[2];                // ud, ud2: the names of the two other anniversaries
    bool hasOwnName[2] = {};
    IniDocument::RawValue firstName, surname, nickname, nicknameOnly, category; // jm, pr, ni, jn, ka
    bool hasCategory = false;                                                   // without a ka key the category is "0"

    // Every key of RecordKey as stored; of a key that stands twice (in any case)
    // the first, the one IniDocument::readString finds.
    uint64_t present = 0;
    bool has(RecordKey k) const { return present >> int(k) & 1; }
    const IniDocument::RawValue &value(RecordKey k) const { return has(k) ? raw_[int(k)].v : kAbsent; }
    const IniDocument::RawValue &operator[](RecordKey k) const { return value(k); }
    // The value's text; def where the key is absent.
    QString text(RecordKey k, const QString &def = QString()) const { return has(k) ? value(k).toString() : def; }

    // A date of death is there.
    bool deceased() const { return day[4] > 0 || month[4] > 0 || year[4] > 1000; }
    // The name the reminders and lists show: the nickname alone when jn is 1, else
    // "FirstName Surname (nickname)".
    QString shownName() const;

    // Filled only where present is set: a reader of every record at every run
    // writes the keys it meets, not all of them.
    union Slot {
        Slot() {}
        IniDocument::RawValue v;
    } raw_[int(RecordKey::Count)];
    static const IniDocument::RawValue kAbsent;
};
RecordFields readRecordFields(const IniDocument &doc, int n);
// The same for a section name the caller already has.
RecordFields readRecordFields(const IniDocument &doc, const QString &section);
// The same for a section at a place IniDocument::numberedSections gave (-1: no
// section, no fields): a walk over every record finds no section by name.
RecordFields readRecordFieldsAt(const IniDocument &doc, int place);

// Every key of a section with the value a read finds, in file order: a key that
// stands twice (in any case) once, with its first value. For code that keeps or
// compares a whole section, unknown keys included.
std::vector<std::pair<QString, QString>> sectionKeys(const IniDocument &doc, const QString &section);

// Section name of record n / task n.
inline QString recordSection(int n) { return QString::number(n); }
inline QString taskSection(int n) { return QStringLiteral("j") + QString::number(n); }

// The numbers of records and tasks to walk: the stored count, but never beyond the
// last section present, so one mistyped digit (pocet=2147483647) or a cut file
// cannot keep a loop running for minutes. Every loop over records or tasks takes
// its end from here.
int recordCount(const IniDocument &doc);
// One field of record n; empty without a file (null) or where the key is absent.
QString recordField(const IniDocument *doc, int n, const QString &key);
// "Surname FirstName" of record n, as the record chooser lists it.
QString surnameThenName(const IniDocument &doc, int n);
int taskCount(const IniDocument &doc);
// A record or task section that is there: its number and its place (that of
// IniDocument::numberedSections, or -1 when it is to be found by its name).
struct NumberedPlace {
    int number = 0;
    int place = -1;
};
// A present record's fields, by its place where it has one, else by its number.
inline RecordFields readRecordFields(const IniDocument &doc, const NumberedPlace &at) {
    return at.place >= 0 ? readRecordFieldsAt(doc, at.place) : readRecordFields(doc, at.number);
}
// The records 1 .. recordCount and the tasks 1 .. taskCount whose sections are
// there, in number order: a walk over them costs what the file holds, however
// far a damaged or hand-edited count reaches (pocet=2147483647 beside one
// section [2147483647] gives that one). Places are given while the count stays
// near the number of sections; beyond it none is (-1), and a reader finds each
// section by its name.
std::vector<NumberedPlace> presentRecords(const IniDocument &doc);
std::vector<NumberedPlace> presentTasks(const IniDocument &doc);
// The greetings 1 .. greetingCount whose name or text is there, in number order.
std::vector<int> presentGreetings(const IniDocument &doc);
// The saved greetings to walk: pocet of [blahoprani], never beyond the last
// greeting whose name or text is there. Greetings are keys of one section, so it
// is these keys, not sections, that bound the count.
int greetingCount(const IniDocument &doc);
// The counts as stored (read default 0).
int storedRecordCount(const IniDocument &doc);
int storedTaskCount(const IniDocument &doc);
// True when a stored count names more records or tasks than the file holds: the
// file was cut or damaged.
bool countsExceedSections(const IniDocument &doc);

// Deletes record n (1..count): the last record moves into n, the count drops by
// one. Keys the program does not know move with the record. A number outside
// 1..count changes nothing. Does not save.
void deleteRecord(IniDocument &doc, int n);

// Deletes record n of dataini and saves the file.
void posun(int n);

} // namespace kx

class QWidget;
namespace kx {
// The delete command of every window that lists records: asks "Opravdu vymazat
// <shown> ..." and, on Yes, deletes record n of dataini and saves. shown is the
// name as that window writes it. True when the record went.
bool confirmDeleteRecord(QWidget *parent, int n, const QString &shown);
} // namespace kx
