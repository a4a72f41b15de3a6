#include "records/record_editor.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {
namespace {

// The editor's own keys that are plain texts.
struct TextKey {
    RecordKey key;
    QString RecordForm::*field;
};
const TextKey kTextKeys[] = {
    {RecordKey::FirstName, &RecordForm::jm}, {RecordKey::Surname, &RecordForm::pr},
    {RecordKey::Nickname, &RecordForm::ni},  {RecordKey::Email, &RecordForm::em},
    {RecordKey::Email2, &RecordForm::e2},    {RecordKey::Phone, &RecordForm::tl},
    {RecordKey::Phone2, &RecordForm::t2},    {RecordKey::Mobile, &RecordForm::mo},
    {RecordKey::Fax, &RecordForm::fa},       {RecordKey::Street, &RecordForm::au},
    {RecordKey::Town, &RecordForm::am},      {RecordKey::Postcode, &RecordForm::ap},
    {RecordKey::Title, &RecordForm::ti},
};

// A number as readInteger reads it (0 where the key is absent).
int numberOf(const RecordFields &r, RecordKey k) { return r[k].toInt(0); }

int readIndex(const RecordFields &r, RecordKey k, int last) {
    const int v = numberOf(r, k);
    return v >= 0 && v <= last ? v : 0;
}

bool isOtherAnniversary(int row) { return row == RowOther || row == RowOther2; }

// The rows are the event kinds 1..6: a name day has no year, the two other
// anniversaries a name of their own.
bool hasYear(int kind) { return kind != 1; }
const RecordKey *ownNameKey(int kind) {
    static const RecordKey names[2] = {RecordKey::OwnName, RecordKey::OwnName2};
    return kind == 4 ? &names[0] : kind == 6 ? &names[1] : nullptr;
}

} // namespace

QString namePlaceholder() { return uiText(197).isEmpty() ? QStringLiteral("název") : uiText(197); }

bool isPlaceholderName(const QString &shown) {
    const QString t = shown.trimmed();
    return t.isEmpty() || t == namePlaceholder();
}

bool isRealYear(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    const int y = t.toInt();
    return y >= 1 && y != kNoYear;
}

RecordForm readRecordForm(const IniDocument &doc, int n) {
    const RecordFields s = readRecordFields(doc, n);
    RecordForm f;
    for (const TextKey &t : kTextKeys)
        f.*t.field = s.text(t.key);
    f.ka = numberOf(s, RecordKey::Category);
    f.notes = notesFromStored(s.text(RecordKey::Notes));
    f.jn = s.text(RecordKey::NicknameOnly) == QLatin1String("1");
    f.zv = readIndex(s, RecordKey::Zodiac, 12);
    for (int kind = 1; kind <= kEditorRows; ++kind) {
        DateRow &r = f.rows[size_t(kind - 1)];
        r.day = readIndex(s, eventKey(RecordKey::Day, kind), 31);
        r.month = readIndex(s, eventKey(RecordKey::Month, kind), 12);
        if (hasYear(kind)) {
            const QString y = s.text(eventKey(RecordKey::Year, kind), QStringLiteral("0")).trimmed();
            r.year = isRealYear(y) ? QString::number(y.toInt()) : QString();
        }
        if (const RecordKey *name = ownNameKey(kind))
            r.name = s.text(*name);
        const int lead = numberOf(s, eventKey(RecordKey::Lead, kind));
        r.lead = lead != 0 ? indexobdobi(lead) : -1;
        r.ticked = s.text(eventKey(RecordKey::Flag, kind)) == QLatin1String("1");
    }
    return f;
}

void moveLoneSecondEmail(RecordForm &form) {
    if (form.em.isEmpty() && !form.e2.isEmpty()) {
        form.em = form.e2;
        form.e2.clear();
    }
}

int checkRecord(const RecordForm &form) {
    if (form.jm.trimmed().isEmpty())
        return 340;
    for (int row = 0; row < kEditorRows; ++row) {
        const DateRow &r = form.rows[size_t(row)];
        if (r.ticked && (!r.hasDate() || (isOtherAnniversary(row) && isPlaceholderName(r.name))))
            return 340;
    }
    // A day without its month (or the reverse) is no date; each row says so in its own words.
    struct Half {
        int row, text;
    };
    static const Half halves[] = {{RowNameDay, 783}, {RowBirthday, 784}, {RowWedding, 785},
                                  {RowOther, 786},   {RowOther2, 786},   {RowDeath, 340}};
    for (const Half &h : halves) {
        const DateRow &r = form.rows[size_t(h.row)];
        if (r.hasDay() != r.hasMonth())
            return h.text;
    }
    // Without a year the date is tried in a leap year, so 29 February passes.
    static const int order[] = {RowNameDay, RowBirthday, RowDeath, RowWedding, RowOther, RowOther2};
    for (int row : order) {
        const DateRow &r = form.rows[size_t(row)];
        if (!r.hasDate())
            continue;
        const int year = row == RowNameDay ? 2000 : (r.year.isEmpty() ? 2040 : r.year.toInt());
        if (!platnedatum(r.day, r.month, year))
            return 497;
    }
    if (form.jn && form.ni.trimmed().isEmpty())
        return 498;
    return 0;
}

namespace {
// True when a stored value reads as want (readString's text): the bytes are
// compared first, in the document's encoding, and decoded only when they match,
// so that a letter the code page lacks cannot make two names equal.
bool readsAs(const IniDocument::RawValue &v, const QString &want, const QByteArray &encoded) {
    if (v.isWritten())
        return v.text() == want;
    return v.bytes() == QByteArrayView(encoded) && v.toString() == want;
}
} // namespace

int findDuplicate(const IniDocument &doc, const RecordForm &form) {
    const QString year = form.rows[RowBirthday].year.isEmpty() ? QString::number(kNoYear) : form.rows[RowBirthday].year;
    const int count = recordCount(doc);
    const RecordKey keys[3] = {RecordKey::FirstName, RecordKey::Surname, eventKey(RecordKey::Year, 2)};
    const QString want[3] = {form.jm, form.pr, year};
    QByteArray encoded[3];
    for (int i = 0; i < 3; ++i)
        encoded[i] = doc.encoding() == IniDocument::Encoding::Cp1250 ? cp1250::encode(want[i]) : want[i].toUtf8();
    const std::vector<int> places = doc.numberedSections(count);
    // The check runs over the records at each new one: one search through the
    // file's text finds the few that may hold both names, and only they are read.
    const std::vector<char> may = doc.mayHold(places, {{QLatin1StringView(recordKeyName(keys[0])), encoded[0]},
                                                       {QLatin1StringView(recordKeyName(keys[1])), encoded[1]}});
    for (int r = 1; r <= count; ++r) {
        if (!may[size_t(r)])
            continue;
        const RecordFields f = readRecordFieldsAt(doc, places[size_t(r)]);
        bool same = true;
        for (int i = 0; i < 3 && same; ++i)
            same = f.has(keys[i]) ? readsAs(f[keys[i]], want[i], encoded[i]) : want[i].isEmpty();
        if (same)
            return r;
    }
    return 0;
}

RecordSaveUndo::RecordSaveUndo(const IniDocument &doc, int n)
    : reading_(doc.readingNumber()), modified_(doc.isModified()) {
    for (const QString &section : {recordSection(n), kCountSection, kTaskCountSection}) {
        Kept k;
        k.section = section;
        k.existed = doc.sectionExists(section);
        k.keys = sectionKeys(doc, section);
        kept_.push_back(std::move(k));
    }
}

void RecordSaveUndo::restore(IniDocument &doc) const {
    // A save that took another program's version instead left a fresh reading:
    // the old values are not that reading's.
    if (doc.readingNumber() != reading_)
        return;
    for (const Kept &k : kept_) {
        if (!k.existed) {
            if (doc.sectionExists(k.section))
                doc.eraseSection(k.section);
            continue;
        }
        auto keptValue = [&k](const QString &key) -> const QString * {
            for (const auto &[name, value] : k.keys)
                if (name.compare(key, Qt::CaseInsensitive) == 0)
                    return &value;
            return nullptr;
        };
        // Keys the save added go; keys it changed take their old values back in place.
        QStringList added;
        std::vector<std::pair<QString, QString>> changed;
        for (const auto &[name, value] : sectionKeys(doc, k.section)) {
            if (const QString *old = keptValue(name)) {
                if (*old != value)
                    changed.emplace_back(name, *old);
            } else {
                added << name;
            }
        }
        for (const QString &key : added)
            doc.deleteKey(k.section, key);
        for (const auto &[key, value] : changed)
            doc.writeString(k.section, key, value);
    }
    doc.setModified(modified_);
}

void writeRecordForm(IniDocument &doc, int n, const RecordForm &form) {
    const QString s = recordSection(n);
    auto put = [&](RecordKey k, const QString &v) { doc.writeString(s, recordKeyText(k), v); };
    using K = RecordKey;
    // In the order a new record's keys stand in the file.
    put(K::FirstName, form.jm);
    put(K::Surname, form.pr);
    put(K::Nickname, form.ni);
    put(K::Email, form.em);
    put(K::Email2, form.e2);
    put(K::Phone, form.tl);
    put(K::Phone2, form.t2);
    put(K::Mobile, form.mo);
    put(K::Fax, form.fa);
    put(K::Zodiac, QString::number(form.zv));
    put(K::Street, form.au);
    put(K::Town, form.am);
    put(K::Postcode, form.ap);
    put(K::Title, form.ti);
    put(K::Category, QString::number(form.ka < 1 ? 0 : form.ka));
    put(K::Notes, notesToStored(form.notes));
    put(K::NicknameOnly, form.jn ? QStringLiteral("1") : QStringLiteral("0"));

    static const int dateOrder[] = {RowBirthday, RowNameDay, RowWedding, RowDeath, RowOther, RowOther2};
    for (int row : dateOrder) {
        const int kind = row + 1;
        const DateRow &r = form.rows[size_t(row)];
        put(eventKey(K::Day, kind), r.hasDay() ? QString::number(r.day) : QString());
        put(eventKey(K::Month, kind), r.hasMonth() ? QString::number(r.month) : QString());
        if (const RecordKey *name = ownNameKey(kind))
            put(*name, isPlaceholderName(r.name) ? QString() : r.name);
        if (hasYear(kind))
            put(eventKey(K::Year, kind), r.year.isEmpty() ? QString::number(kNoYear) : r.year);
    }
    for (int row : dateOrder) {
        const int kind = row + 1;
        const DateRow &r = form.rows[size_t(row)];
        put(eventKey(K::Flag, kind), r.ticked ? QStringLiteral("1") : QStringLiteral("0"));
        if (r.ticked)
            put(eventKey(K::Lead, kind), pocetdnucombo(r.lead));
    }
}

QString notesFromStored(const QString &stored) {
    QStringList pieces = stored.split(kLineMark);
    // Text after the last mark is a line without its mark (imported or typed by
    // hand into the file); it is shown rather than lost on the next save.
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces.join(QLatin1Char('\n'));
}

QString notesToStored(const QString &text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto emptyAt = [&](qsizetype i) { return i >= lines.size() || lines[i].isEmpty(); };
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (emptyAt(i) && emptyAt(i + 1) && emptyAt(i + 2))
            break;
        out += lines[i];
        out += kLineMark;
    }
    return out;
}

bool ticksOnListChange(int row, RowList changed, const DateRow &r) {
    // Only the second other anniversary also listens to its year list; every row
    // waits until both day and month are chosen (choosing "Den" again ticks nothing).
    if (changed == RowList::Year && row != RowOther2)
        return false;
    return r.hasDate();
}

bool ticksOnDateChange(int row, const DateRow &r) { return row == RowNameDay || r.hasDate(); }

QDate dateFromLists(const DateRow &r, const QDate &today) {
    const int year = r.year.isEmpty() ? today.year() : r.year.toInt();
    const int month = r.hasMonth() ? r.month : today.month();
    const int day = r.hasDay() ? r.day : today.day();
    const QDate d(year, month, day);
    return d.isValid() ? d : today;
}

int proposedZodiac(const DateRow &birthday) {
    return birthday.hasDate() ? zjistiznameni(birthday.day, birthday.month) : 0;
}

QString chineseSignText(const DateRow &birthday) {
    if (!birthday.hasDate() || birthday.year.isEmpty())
        return QStringLiteral("---");
    const int sign = zjisticinu(birthday.day, birthday.month, birthday.year.toInt());
    return sign >= 1 && sign <= 12 ? uiText(624 + sign) : QStringLiteral("---");
}

QStringList yearItems(const QString &startyear, bool ascending, const QDate &today) {
    bool ok = false;
    int first = startyear.trimmed().toInt(&ok);
    if (!ok || first < 1 || first > 9999)
        first = 1880;
    QStringList years;
    for (int y = today.year(); y >= first; --y)
        years.append(QString::number(y));
    if (ascending)
        std::reverse(years.begin(), years.end());
    return years;
}

int yearInsertPosition(const QStringList &years, int year, bool ascending) {
    for (int i = 0; i < years.size(); ++i) {
        const int y = years[i].toInt();
        if (ascending ? y > year : y < year)
            return i;
    }
    return int(years.size());
}

} // namespace kx
