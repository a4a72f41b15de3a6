#pragma once
// Data exchange between installations: chosen records, tasks and greetings of the
// data file written into a transfer file (export.ini) of the same layout, and such
// a file merged into the data file; and the contacts of an address book written
// as records into outlook.ini. Every item is named by its kind and number, never
// found again by its text.
#include "platform/ini.h"
#include "records/contact_source.h"
#include "records/records.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kx {

enum class ExchangeKind { Record, Task, Greeting };

struct ExchangeItem {
    ExchangeKind kind = ExchangeKind::Record;
    int number = 0; // record, task or greeting number in its file
    bool operator==(const ExchangeItem &) const = default;
};

// Counts of a file, bounded by the sections present, and for greetings by the keys
// of their one section (an imported or damaged count cannot run away).
int exchangeRecordCount(const IniDocument &doc);
int exchangeTaskCount(const IniDocument &doc);
int exchangeGreetingCount(const IniDocument &doc);

// The lines of the lists beside the records: "*" and the task's text on one line;
// "¨Blahopřání \"name\"" (greetingWord is UI text 21).
QString exchangeTaskLine(const IniDocument &doc, int task);
QString exchangeGreetingLine(const IniDocument &doc, int greeting, const QString &greetingWord);

// The transfer file: the chosen items renumbered from 1 in the order given, every
// key in its stored order (empty values too), the three counts always, and [kat]
// whole. Records keep their ka.
IniDocument buildExport(const IniDocument &data, const std::vector<ExchangeItem> &chosen);

struct MergeResult {
    int records = 0, tasks = 0, greetings = 0;
    int total() const { return records + tasks + greetings; }
};

// Merges the chosen items of file into data, in the order given, without saving:
// - a task replaces, whole, the first task with the same tx, dd and mm (its time
//   is the presence of ch and cm), else it is appended as jine + 1;
// - a greeting replaces the first of the same name, else it is appended;
// - a record overwrites, key by key, the first record that held the same jm, pr,
//   rn, mn and dn before the merge began, else it is appended as pocet + 1; its
//   category is mapped by name (appended to [kat] when missing; none gives "0").
// An appended section is erased first, so no key of a leftover section survives.
// A photo name (ft) that is not a bare file name is dropped. A bare one goes through
// photoName, given the imported name and the one the kept record had ("" for an
// appended record): it returns the name to store, or "" for none (the kept record's
// photo then stays). Without photoName a bare name is taken as it is.
using ImportedPhotoName = std::function<QString(const QString &imported, const QString &kept)>;
MergeResult mergeImport(IniDocument &data, const IniDocument &file, const std::vector<ExchangeItem> &chosen,
                        const ImportedPhotoName &photoName = nullptr);

// A photo file name as records may hold it: a bare name inside the photos folder.
bool isBareFileName(const QString &name);

// A value as records may hold it: the control characters (every one but the tab)
// that a contact may carry are left out, since a NUL or the like makes the file
// unreadable.
QString printableText(const QString &value);

// The contacts as records of outlook.ini (the name day looked up by first name),
// in a fresh document made of their text at once, so it holds what a file of them
// would (no copy per value); false when the source could not be opened or its
// reading was stopped (nothing is written then). A date without its year is kept with the
// year 999; the company and the note become the record's notes (pz), the company
// on the first line. No value holds a control character.
using NamedayLookup = std::function<bool(const QString &name, int &day, int &month)>;
bool contactsToRecords(ContactSource &source, const NamedayLookup &lookup, IniDocument &out);

// What an import of contacts came to.
struct ContactImport {
    enum class Outcome { Written, NotRead, Cancelled };
    Outcome outcome = Outcome::NotRead;
    int records = 0; // the contacts written
    int skipped = 0; // cards that could not be read
    explicit operator bool() const { return outcome == Outcome::Written; }
};
// The contacts of the source as records in out, nothing saved (Written: out holds
// them). Not read or cancelled: out is left as it was.
ContactImport readContacts(ContactSource &source, IniDocument &out);
// The contacts of the source into outlook.ini of the program folder (written
// atomically, in a fresh file). Not read or cancelled: an older outlook.ini is
// left as it is; a file that could not be written counts as not read.
ContactImport importContacts(ContactSource &source, const QString &path);
// The source over the vCard files the user chose, unless a test sets another.
using ContactSourceFactory = std::function<std::unique_ptr<ContactSource>(const QStringList &files)>;
std::unique_ptr<ContactSource> makeContactSource(const QStringList &files);
void setContactSourceFactory(ContactSourceFactory factory);

} // namespace kx
