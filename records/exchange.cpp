/*
 * Copies chosen records, tasks and greetings from the data document into a fresh transfer
 * document, and merges such a document back into the data. It also turns the contacts of a
 * ContactSource into record text. Export renumbers items from 1 through copySection, which copies
 * each key once in stored order. A merge matches records and tasks against identity tables built
 * before its loop, so only items kept before the merge can be replaced. Contact import writes raw
 * INI text through RecordsText and parses it at once, replacing out only after a full, uncancelled
 * read.
 */
#include "records/exchange.h"

#include "platform/cp1250.h"

#include "records/namedays.h"
#include "records/record_editor.h"
#include "records/records.h"
#include "records/vcard.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace kx {
namespace {

// Clamps the stored count to the range from zero to the number of sections in the document; for
// example, a count of 5000 in a document of 12 sections gives 12, and a negative count gives 0.
int bounded(const IniDocument &doc, const QString &section, const QString &key) {
    const int count = doc.readInteger(section, key, 0);
    return std::clamp(count, 0, int(doc.sections().size()));
}

// Greeting names are stored under n1, n2 and so on, their texts under the bare number keys 1, 2
// and so on, as buildExport and mergeImport write them.
QString greetingNameKey(int g) { return QStringLiteral("n") + QString::number(g); }

// Every key of a section in stored order, copied into another section.
void copySection(const IniDocument &from, const QString &source, IniDocument &to, const QString &target,
                 bool dropForeignPhoto = false) {
    QSet<QString> seen; // of duplicate keys the first is copied, the one a read finds
    from.forEachRawLine(source, [&](QByteArrayView keyBytes, const IniDocument::RawValue &raw) {
        // Keys are compared case-folded, so Ft after ft counts as a duplicate and is not copied.
        const QString key = from.decoded(keyBytes), folded = key.toCaseFolded();
        if (seen.contains(folded))
            return;
        seen.insert(folded);
        const QString value = raw.toString();
        // With dropForeignPhoto, an ft value that is empty, "." or "..", or holds a slash or
        // backslash, is not copied, so the target keeps whatever ft it already had.
        if (dropForeignPhoto && key.compare(QLatin1String("ft"), Qt::CaseInsensitive) == 0 && !isBareFileName(value))
            return;
        to.writeString(target, key, value);
    });
}

// The first key of [kat] holding name, 0 when none; names compare exactly.
int categoryKeyOf(const IniDocument &doc, const QString &name) {
    // Scans keys 1, 2 and so on up to the first empty value, so a name stored after a gap is never
    // found; for example, with 1=A, 2=B, 4=C, looking for C returns 0.
    for (int k = 1;; ++k) {
        const QString v = doc.readString(kCategorySection, QString::number(k));
        if (v.isEmpty())
            return 0;
        if (v == name)
            return k;
    }
}

// Joins the first name, the surname and event 2's year, month and day, each followed by a
// separator, so "Ana"+"Bel" and "An"+"aBel" give different identities.
QString recordIdentity(const IniDocument &doc, const QString &section) {
    using K = RecordKey;
    const RecordFields f = readRecordFields(doc, section);
    QString id;
    for (K key : {K::FirstName, K::Surname, eventKey(K::Year, 2), eventKey(K::Month, 2), eventKey(K::Day, 2)}) {
        id += f.text(key);
        id += QChar(0x1F); // a separator no value holds
    }
    return id;
}

// Builds the same kind of key for tasks from tx, dd and mm as they are stored.
QString taskIdentity(const IniDocument &doc, const QString &section) {
    QString id;
    for (const char *key : {"tx", "dd", "mm"}) {
        id += doc.readString(section, QString::fromLatin1(key));
        id += QChar(0x1F);
    }
    return id;
}

} // namespace

int exchangeRecordCount(const IniDocument &doc) { return bounded(doc, kCountSection, kCountSection); }
int exchangeTaskCount(const IniDocument &doc) { return bounded(doc, kTaskCountSection, kTaskCountSection); }
int exchangeGreetingCount(const IniDocument &doc) { return greetingCount(doc); }

QString exchangeTaskLine(const IniDocument &doc, int task) {
    QString text = doc.readString(taskSection(task), QStringLiteral("tx"));
    // Stored line breaks are "\n" marks; the list shows one line.
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    // Stored text "  Call\nBob " with a literal backslash-n becomes "  Call Bob ", and then "*Call
    // Bob".
    return QStringLiteral("*") + text.trimmed();
}

// Prefixes the line with U+00A8 and quotes the greeting's name, read from its n key.
QString exchangeGreetingLine(const IniDocument &doc, int greeting, const QString &greetingWord) {
    return QChar(0x00A8) + greetingWord + QStringLiteral(" \"") +
           doc.readString(kGreetingSection, greetingNameKey(greeting)) + QLatin1Char('"');
}

// The counters start at zero and are pre-incremented, so the first item of each kind lands in
// section or key 1, and the source number only chooses what is read; for example, Record 7, Task
// 3, Record 2 give records 1 and 2 and task 1.
IniDocument buildExport(const IniDocument &data, const std::vector<ExchangeItem> &chosen) {
    IniDocument out;
    int records = 0, tasks = 0, greetings = 0;
    for (const ExchangeItem &item : chosen) {
        switch (item.kind) {
        case ExchangeKind::Task: copySection(data, taskSection(item.number), out, taskSection(++tasks)); break;
        case ExchangeKind::Greeting:
            ++greetings;
            out.writeString(kGreetingSection, greetingNameKey(greetings),
                            data.readString(kGreetingSection, greetingNameKey(item.number)));
            out.writeString(kGreetingSection, QString::number(greetings),
                            data.readString(kGreetingSection, QString::number(item.number)));
            break;
        case ExchangeKind::Record: copySection(data, recordSection(item.number), out, recordSection(++records)); break;
        }
    }
    // All three counts are written even when zero; the greeting count shares kGreetingSection with
    // the names and texts, under the key kCountSection.
    out.writeInteger(kGreetingSection, kCountSection, greetings);
    out.writeInteger(kCountSection, kCountSection, records);
    out.writeInteger(kTaskCountSection, kTaskCountSection, tasks);
    // The whole category table is copied, so the ka numbers of the exported records still name
    // their categories in the transfer file.
    copySection(data, kCategorySection, out, kCategorySection);
    return out;
}

// For example, "me.jpg" passes, while "", ".", "..", "../me.jpg" and "a\b" do not.
bool isBareFileName(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Both identity tables are built once, before any item is applied; items are then applied in
// order, and the counts in data grow as items are appended. Each item applied counts in result,
// whether it replaced or was appended.
MergeResult mergeImport(IniDocument &data, const IniDocument &file, const std::vector<ExchangeItem> &chosen,
                        const ImportedPhotoName &photoName) {
    MergeResult result;
    // The records kept before the merge, by their five identifying keys; records
    // appended by this merge are not in it, so two equal new ones are both appended.
    QHash<QString, int> kept;
    const int keptCount = exchangeRecordCount(data);
    // insert replaces an existing entry, so walking from the highest number down leaves the lowest
    // number for each identity.
    for (int n = keptCount; n >= 1; --n) // the first of equal records wins
        kept.insert(recordIdentity(data, recordSection(n)), n);
    // The kept tasks by tx, dd and mm, the first of equal ones winning.
    QHash<QString, int> keptTasks;
    // Only task sections that exist enter the table.
    for (int t = exchangeTaskCount(data); t >= 1; --t)
        if (data.sectionExists(taskSection(t)))
            keptTasks.insert(taskIdentity(data, taskSection(t)), t);

    for (const ExchangeItem &item : chosen) {
        switch (item.kind) {
        case ExchangeKind::Task: {
            const QString source = taskSection(item.number);
            // A chosen task whose section the file lacks is skipped and not counted.
            if (!file.sectionExists(source))
                break;
            int target = keptTasks.value(taskIdentity(file, source), 0);
            if (!target) {
                // Appended after the last task there is: a mistyped huge count must not overflow.
                target = taskCount(data) + 1;
                data.writeInteger(kTaskCountSection, kTaskCountSection, target);
            }
            // The task comes whole: a time or a repetition the import lacks must not stay behind.
            {
                const QString section = taskSection(target);
                const QStringList sourceKeys = file.readSection(source);
                // Keys the target holds but the import lacks (compared case-insensitively) are
                // deleted before the copy, so the target ends with only the import's keys.
                for (const QString &key : data.readSection(section))
                    if (!sourceKeys.contains(key, Qt::CaseInsensitive))
                        data.deleteKey(section, key);
                copySection(file, source, data, section);
            }
            // A later equal task of the same import replaces this one, as the first match.
            keptTasks.insert(taskIdentity(data, taskSection(target)), target);
            ++result.tasks;
            break;
        }
        case ExchangeKind::Greeting: {
            // Greetings are matched by exact name alone; the text of the match is replaced.
            const QString name = file.readString(kGreetingSection, greetingNameKey(item.number));
            const QString text = file.readString(kGreetingSection, QString::number(item.number));
            const int count = exchangeGreetingCount(data);
            int target = 0;
            // The count is read again for every item, so this search also finds greetings appended
            // earlier in the same merge, unlike the record and task tables.
            for (int g = 1; g <= count && !target; ++g)
                if (data.readString(kGreetingSection, greetingNameKey(g)) == name)
                    target = g;
            if (!target) {
                target = exchangeGreetingCount(data) + 1;
                data.writeInteger(kGreetingSection, kCountSection, target);
            }
            // Both keys are written for a match as well, so an existing greeting takes the
            // imported text.
            data.writeString(kGreetingSection, greetingNameKey(target), name);
            data.writeString(kGreetingSection, QString::number(target), text);
            ++result.greetings;
            break;
        }
        case ExchangeKind::Record: {
            const QString source = recordSection(item.number);
            // A chosen record whose section the file lacks is skipped and not counted.
            if (!file.sectionExists(source))
                break;
            // Only records kept before the merge can match; a record appended by this merge is
            // never a target.
            int target = kept.value(recordIdentity(file, source), 0);
            if (!target) {
                target = recordCount(data) + 1;
                // A leftover section beyond the count gives none of its keys to the new record.
                if (data.sectionExists(recordSection(target)))
                    for (const QString &key : data.readSection(recordSection(target)))
                        data.deleteKey(recordSection(target), key);
                data.writeInteger(kCountSection, kCountSection, target);
            }
            const QString section = recordSection(target);
            const QString photoKey = QStringLiteral("ft"), stepsKey = QStringLiteral("fz");
            // The target's ft and fz values, and whether they existed, are saved before the copy,
            // so they can be restored if the photo hook returns no name.
            const bool hadPhoto = data.valueExists(section, photoKey), hadSteps = data.valueExists(section, stepsKey);
            const QString keptPhoto = data.readString(section, photoKey),
                          keptSteps = data.readString(section, stepsKey);
            // Copying with dropForeignPhoto leaves out an imported ft that is not a bare name, so
            // the target's own ft stays in place.
            copySection(file, source, data, section, true);
            const QString imported = file.readString(source, photoKey);
            // Without photoName, or when the imported name is not bare, ft stays as the copy left
            // it. Otherwise a non-empty answer is stored as ft. An empty answer restores ft and fz
            // to what the record held before the copy, and deletes each one the record lacked.
            if (photoName && isBareFileName(imported)) {
                const QString name = photoName(imported, keptPhoto);
                if (!name.isEmpty()) {
                    data.writeString(section, photoKey, name);
                } else {
                    // No photo came with the record: the kept record keeps its own, if any.
                    if (hadPhoto)
                        data.writeString(section, photoKey, keptPhoto);
                    else
                        data.deleteKey(section, photoKey);
                    if (hadSteps)
                        data.writeString(section, stepsKey, keptSteps);
                    else
                        data.deleteKey(section, stepsKey);
                }
            }
            // The record's category number, "0" when it has none, is looked up in the file's own
            // [kat]; an empty name there leaves ka at 0.
            const QString sourceKa = readRecordFields(file, source).text(RecordKey::Category, QStringLiteral("0"));
            const QString category = file.readString(kCategorySection, sourceKa.trimmed());
            int ka = 0;
            if (!category.isEmpty()) {
                // Categories map by exact name: the data's first key holding it, else the first
                // free key from 1 up; for example, with data 1=Home, 2=Work, an imported Club goes
                // to 3.
                ka = categoryKeyOf(data, category);
                if (!ka) {
                    int k = 1;
                    while (!data.readString(kCategorySection, QString::number(k)).isEmpty())
                        ++k;
                    data.writeString(kCategorySection, QString::number(k), category);
                    ka = k;
                }
            }
            // ka is written for every merged record, replacing the file's category number with the
            // data's.
            data.writeString(section, QStringLiteral("ka"), QString::number(ka));
            ++result.records;
            break;
        }
        }
    }
    return result;
}

namespace {

// Contacts may hold line breaks; no record field that takes them is multi-line.
QString oneLine(QString s) {
    // \r\n is replaced before the lone \n and \r, so one Windows line break becomes one comma, not
    // two.
    s.replace(QLatin1String("\r\n"), QLatin1String(", "));
    s.replace(QLatin1Char('\n'), QLatin1String(", "));
    s.replace(QLatin1Char('\r'), QLatin1String(", "));
    return printableText(s);
}

// The records' text as a file of them holds it, in the document's encoding.
class RecordsText {
public:
    // Builds INI text by hand, with a blank line between sections, CRLF line ends, and no line at
    // all for an empty value.
    explicit RecordsText(IniDocument::Encoding encoding) : encoding_(encoding) {}
    void section(const QByteArray &name) {
        if (!text_.isEmpty())
            text_ += "\r\n";
        text_ += '[';
        text_ += name;
        text_ += "]\r\n";
    }
    // Values are encoded as Cp1250 when the document uses it, and as UTF-8 for any other encoding;
    // keys are appended as given.
    void put(const char *key, const QString &value) {
        if (value.isEmpty())
            return;
        text_ += key;
        text_ += '=';
        if (encoding_ == IniDocument::Encoding::Cp1250)
            cp1250::appendEncoded(text_, value);
        else
            text_ += value.toUtf8();
        text_ += "\r\n";
    }
    void put(const char *key, int value) { put(key, QString::number(value)); }
    // Returned by reference, so contactsToRecords can see whether a record's section gained any
    // line.
    QByteArray &text() { return text_; }

private:
    IniDocument::Encoding encoding_;
    QByteArray text_;
};

// Invalid dates write nothing, and so do dates with a year outside 1801 to 2099 unless yearless; a
// yearless date stores kNoYear as its year. For example, 1750-03-04 with its year writes nothing,
// while the yearless form writes 4, 3, kNoYear and the flag 1.
void writeDate(RecordsText &out, const QDate &d, bool yearless, const char *dk, const char *mk, const char *yk,
               const char *flag) {
    if (!d.isValid() || (!yearless && (d.year() <= 1800 || d.year() >= 2100)))
        return;
    out.put(dk, d.day());
    out.put(mk, d.month());
    out.put(yk, yearless ? kNoYear : d.year());
    out.put(flag, QStringLiteral("1"));
}

} // namespace

bool contactsToRecords(ContactSource &source, const NamedayLookup &lookup, IniDocument &out) {
    if (!source.open())
        return false;
    RecordsText records(out.encoding());
    // m counts only real contacts, so items that are no contact leave no gaps in the section
    // numbers.
    int m = 0;
    std::optional<Contact> c;
    while (source.next(c)) {
        if (!c)
            continue; // a distribution list or another item that is no contact
        records.section(QByteArray::number(++m));
        const QByteArray &text = records.text();
        // start marks the end of the section header, so a record with no lines can be detected
        // below.
        const qsizetype start = text.size();
        const auto put = [&](const char *key, const QString &value) { records.put(key, oneLine(value)); };
        put("jm", c->firstName);
        int day = 0, month = 0;
        // The name day is looked up by the cleaned first name, and written only when the lookup
        // succeeds with a non-zero day and month.
        if (const QString first = oneLine(c->firstName);
            !first.isEmpty() && lookup && lookup(first, day, month) && day && month) {
            records.put("ds", day);
            records.put("ms", month);
            records.put("ss", QStringLiteral("1"));
        }
        put("pr", c->lastName);
        put("ti", c->title);
        put("ni", c->nickName);
        put("em", c->email1);
        put("e2", c->email2);
        put("tl", c->homePhone);
        put("t2", c->businessPhone);
        put("mo", c->mobilePhone);
        put("fa", c->homeFax);
        put("au", c->street);
        put("am", c->city);
        put("ap", c->postCode);
        writeDate(records, c->birthday, c->birthdayYearless, "dn", "mn", "rn", "nn");
        writeDate(records, c->anniversary, c->anniversaryYearless, "dp", "mp", "rp", "pp");
        QStringList notes;
        if (const QString company = oneLine(c->company).trimmed(); !company.isEmpty())
            notes << company;
        if (!c->note.trimmed().isEmpty())
            notes << c->note.trimmed();
        if (!notes.isEmpty()) {
            // Every line-break form is made a single \n before notesToStored, so each break
            // becomes one stored mark.
            QString joined = notes.join(QLatin1Char('\n'));
            joined.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            joined.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // The line breaks are the stored form's own "\n"; nothing else of a control kind stays.
            records.put("pz", printableText(notesToStored(joined)));
        }
        // A contact with nothing a record takes (a photo alone) still counts: its
        // section must be there, or the count would run past the sections.
        if (text.size() == start)
            records.put("ka", QStringLiteral("0"));
    }
    // A cancel after some contacts still returns false; out is untouched, since it is cleared only
    // below.
    if (source.cancelled())
        return false;
    // The count section comes last, named and keyed by kCountSection, and holds the number of
    // contact sections written.
    const QByteArray count = kCountSection.toLatin1();
    records.section(count);
    records.put(count.constData(), m);
    // out keeps the encoding the text was written in but loses its earlier content; it is flagged
    // modified after the parse.
    out.clear();
    out.parse(records.text());
    out.setModified(true);
    return true;
}

// Removes C0 controls except the tab, DEL, and the C1 range up to 0x9F; value is returned as it is
// when it holds none of them.
QString printableText(const QString &value) {
    const auto control = [](QChar ch) {
        const char16_t u = ch.unicode();
        return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
    };
    if (std::none_of(value.cbegin(), value.cend(), control))
        return value;
    QString out;
    out.reserve(value.size());
    for (QChar ch : value)
        if (!control(ch))
            out += ch;
    return out;
}

namespace {
// One factory per process; while it is empty, makeContactSource uses the vCard source.
ContactSourceFactory &contactSourceFactory() {
    static ContactSourceFactory factory;
    return factory;
}
} // namespace

std::unique_ptr<ContactSource> makeContactSource(const QStringList &files) {
    if (contactSourceFactory())
        return contactSourceFactory()(files);
    return std::make_unique<VcardContactSource>(files);
}

void setContactSourceFactory(ContactSourceFactory factory) { contactSourceFactory() = std::move(factory); }

ContactImport readContacts(ContactSource &source, IniDocument &out) {
    ContactImport result;
    // The name day finder lives for the whole read and is captured by reference in the lookup.
    const NamedayFinder namedays;
    const bool read = contactsToRecords(
        source, [&namedays](const QString &name, int &day, int &month) { return namedays.find(name, day, month); },
        out);
    // skipped is taken from the source whatever the outcome.
    result.skipped = source.skipped();
    if (!read) {
        result.outcome = source.cancelled() ? ContactImport::Outcome::Cancelled : ContactImport::Outcome::NotRead;
        return result;
    }
    result.outcome = ContactImport::Outcome::Written;
    // records is read back from the parsed count, which equals the number of contact sections
    // written.
    result.records = out.readInteger(kCountSection, kCountSection, 0);
    return result;
}

ContactImport importContacts(ContactSource &source, const QString &path) {
    IniDocument out;
    ContactImport result = readContacts(source, out);
    // A failed save turns a written import into NotRead with no records, while skipped keeps its
    // value.
    if (result && !out.save(path)) {
        result.outcome = ContactImport::Outcome::NotRead;
        result.records = 0;
    }
    return result;
}

} // namespace kx
