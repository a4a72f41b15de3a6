#include "records/record_editor.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {
namespace {

// The editor's own keys that are plain texts.
struct TextKey {
    const char *key;
    QString RecordForm::*field;
};
const TextKey kTextKeys[] = {
    {"jm", &RecordForm::jm}, {"pr", &RecordForm::pr}, {"ni", &RecordForm::ni}, {"em", &RecordForm::em},
    {"e2", &RecordForm::e2}, {"tl", &RecordForm::tl}, {"t2", &RecordForm::t2}, {"mo", &RecordForm::mo},
    {"fa", &RecordForm::fa}, {"au", &RecordForm::au}, {"am", &RecordForm::am}, {"ap", &RecordForm::ap},
    {"ti", &RecordForm::ti},
};

QString key(const char *k) { return QString::fromLatin1(k); }

int readIndex(const IniDocument &doc, const QString &section, const char *k, int last) {
    const int v = doc.readInteger(section, key(k), 0);
    return v >= 0 && v <= last ? v : 0;
}

bool isOtherAnniversary(int row) { return row == RowOther || row == RowOther2; }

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
    const QString s = recordSection(n);
    RecordForm f;
    for (const TextKey &t : kTextKeys)
        f.*t.field = doc.readString(s, key(t.key));
    f.ka = doc.readInteger(s, QStringLiteral("ka"), 0);
    f.notes = notesFromStored(doc.readString(s, QStringLiteral("pz")));
    f.jn = doc.readString(s, QStringLiteral("jn")) == QLatin1String("1");
    f.zv = readIndex(doc, s, "zv", 12);
    for (const EventKeys &k : kEventKeys) {
        DateRow &r = f.rows[size_t(k.kind - 1)];
        r.day = readIndex(doc, s, k.day, 31);
        r.month = readIndex(doc, s, k.month, 12);
        if (k.year) {
            const QString y = doc.readString(s, key(k.year), QStringLiteral("0")).trimmed();
            r.year = isRealYear(y) ? QString::number(y.toInt()) : QString();
        }
        if (k.name)
            r.name = doc.readString(s, key(k.name));
        const int lead = doc.readInteger(s, key(k.lead), 0);
        r.lead = lead != 0 ? indexobdobi(lead) : -1;
        r.ticked = doc.readString(s, key(k.flag)) == QLatin1String("1");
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

int findDuplicate(const IniDocument &doc, const RecordForm &form) {
    const QString year = form.rows[RowBirthday].year.isEmpty() ? QString::number(kNoYear) : form.rows[RowBirthday].year;
    const int count = recordCount(doc);
    for (int r = 1; r <= count; ++r) {
        const QString s = recordSection(r);
        if (doc.readString(s, QStringLiteral("pr")) == form.pr && doc.readString(s, QStringLiteral("jm")) == form.jm &&
            doc.readString(s, QStringLiteral("rn")) == year)
            return r;
    }
    return 0;
}

void writeRecordForm(IniDocument &doc, int n, const RecordForm &form) {
    const QString s = recordSection(n);
    auto put = [&](const char *k, const QString &v) { doc.writeString(s, key(k), v); };
    put("jm", form.jm);
    put("pr", form.pr);
    put("ni", form.ni);
    put("em", form.em);
    put("e2", form.e2);
    put("tl", form.tl);
    put("t2", form.t2);
    put("mo", form.mo);
    put("fa", form.fa);
    put("zv", QString::number(form.zv));
    put("au", form.au);
    put("am", form.am);
    put("ap", form.ap);
    put("ti", form.ti);
    put("ka", QString::number(form.ka < 1 ? 0 : form.ka));
    put("pz", notesToStored(form.notes));
    put("jn", form.jn ? QStringLiteral("1") : QStringLiteral("0"));

    static const int dateOrder[] = {RowBirthday, RowNameDay, RowWedding, RowDeath, RowOther, RowOther2};
    for (int row : dateOrder) {
        const EventKeys &k = kEventKeys[size_t(row)];
        const DateRow &r = form.rows[size_t(row)];
        put(k.day, r.hasDay() ? QString::number(r.day) : QString());
        put(k.month, r.hasMonth() ? QString::number(r.month) : QString());
        const QString year = r.year.isEmpty() ? QString::number(kNoYear) : r.year;
        if (k.name) {
            put(k.name, isPlaceholderName(r.name) ? QString() : r.name);
            put(k.year, year);
        } else if (k.year) {
            put(k.year, year);
        }
    }
    static const int flagOrder[] = {RowBirthday, RowNameDay, RowWedding, RowDeath, RowOther, RowOther2};
    for (int row : flagOrder) {
        const EventKeys &k = kEventKeys[size_t(row)];
        const DateRow &r = form.rows[size_t(row)];
        if (r.ticked) {
            put(k.flag, QStringLiteral("1"));
            put(k.lead, pocetdnucombo(r.lead));
        } else {
            put(k.flag, QStringLiteral("0"));
        }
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
