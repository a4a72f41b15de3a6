#include "records/vcard.h"

#include "platform/cp1250.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kx {
namespace {

// One content line: [group.]NAME;params:value.
struct Property {
    QByteArray group;        // upper case: "ITEM1" of "item1.TEL", or empty
    QByteArray name;         // upper case
    QList<QByteArray> types; // lower case; 2.1 gives them as bare parameters
    QByteArray encoding;     // upper case: QUOTED-PRINTABLE, B, BASE64 or empty
    QByteArray charset;
    QByteArray omitYear; // a year an address book writes for "no year"
    bool pref = false;
    QByteArray value; // the bytes after the colon, transfer encoding undone
};

// Splits at sep outside double quotes (parameter values may be quoted).
QList<QByteArray> splitOutsideQuotes(const QByteArray &s, char sep) {
    QList<QByteArray> out;
    QByteArray piece;
    bool quoted = false;
    for (char c : s) {
        if (c == '"')
            quoted = !quoted;
        if (c == sep && !quoted) {
            out.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    out.append(piece);
    return out;
}

qsizetype colonOutsideQuotes(const QByteArray &line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

QByteArray unquoted(QByteArray s) {
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith('"') && s.endsWith('"'))
        s = s.mid(1, s.size() - 2);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(const QByteArray &in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size() && hexDigit(in[i + 1]) >= 0 && hexDigit(in[i + 2]) >= 0) {
            out.append(char(hexDigit(in[i + 1]) * 16 + hexDigit(in[i + 2])));
            i += 2;
        } else {
            out.append(in[i]); // a stray "=" is kept as it stands
        }
    }
    return out;
}

bool isQuotedPrintableHead(const QByteArray &head) { return head.toUpper().contains("QUOTED-PRINTABLE"); }

// A property head (before the colon) whose value is binary: photos, sounds and
// keys, which no record takes.
bool isBinaryHead(const QByteArray &head) {
    for (const QByteArray &param : splitOutsideQuotes(head, ';')) {
        const QByteArray p = param.trimmed().toUpper();
        if (p == "BASE64" || p == "ENCODING=B" || p == "ENCODING=BASE64" || p == "ENCODING=\"B\"" ||
            p == "ENCODING=\"BASE64\"")
            return true;
    }
    return false;
}

// A name as a property has it: letters, digits, dashes and underscores, a group
// before a dot.
bool isPropertyName(const QByteArray &name) {
    if (name.isEmpty() || name.startsWith('.') || name.endsWith('.'))
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

// unicodeFile: the file was UTF-16, its text is UTF-8 now whatever a charset says
// (a charset then names only the bytes of a quoted-printable value).
std::optional<Property> parseProperty(const QByteArray &line, bool unicodeFile) {
    qsizetype colon = colonOutsideQuotes(line);
    if (colon == 0)
        return std::nullopt;
    if (colon < 0) {
        // An empty value written without its colon ("FN" alone, as an address book
        // exports an empty name) is still the property.
        if (!isPropertyName(splitOutsideQuotes(line, ';').first().trimmed()))
            return std::nullopt;
        colon = line.size();
    }
    const QList<QByteArray> params = splitOutsideQuotes(line.left(colon), ';');
    Property p;
    QByteArray name = params.first().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) {
        p.group = name.left(dot);
        name = name.mid(dot + 1);
    }
    if (name.isEmpty())
        return std::nullopt;
    p.name = name;
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QByteArray &param = params[i];
        const qsizetype eq = param.indexOf('=');
        const QByteArray key = (eq < 0 ? param : param.left(eq)).trimmed().toUpper();
        const QByteArray value = eq < 0 ? QByteArray() : unquoted(param.mid(eq + 1));
        if (eq < 0) {
            // 2.1's bare types, also as a list ("MSG,WORK").
            for (const QByteArray &bare : key.split(',')) {
                const QByteArray t = bare.trimmed();
                if (t == "QUOTED-PRINTABLE" || t == "BASE64" || t == "8BIT" || t == "7BIT")
                    p.encoding = t;
                else if (t == "PREF")
                    p.pref = true;
                else if (!t.isEmpty())
                    p.types.append(t.toLower());
            }
        } else if (key == "TYPE") {
            for (const QByteArray &t : splitOutsideQuotes(value, ','))
                if (unquoted(t).toLower() == "pref")
                    p.pref = true;
                else
                    p.types.append(unquoted(t).toLower());
        } else if (key == "ENCODING") {
            p.encoding = value.toUpper();
        } else if (key == "CHARSET") {
            p.charset = value;
        } else if (key == "PREF") {
            p.pref = value.trimmed() == "1";
        } else if (key == "X-APPLE-OMIT-YEAR") {
            p.omitYear = value;
        }
    }
    p.value = line.mid(colon + 1);
    if (p.encoding == "QUOTED-PRINTABLE")
        p.value = decodeQuotedPrintable(p.value);
    else if (unicodeFile)
        p.charset.clear();
    return p;
}

QString decodeText(const Property &p) {
    const QByteArray charset = p.charset.toLower();
    if (charset == "windows-1250" || charset == "cp1250" || charset == "x-cp1250")
        return cp1250::decode(p.value);
    if (!p.charset.isEmpty()) {
        QStringDecoder named(p.charset.constData());
        if (named.isValid()) {
            const QString text = named.decode(p.value);
            if (!named.hasError())
                return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(p.value);
    return utf8.hasError() ? cp1250::decode(p.value) : text;
}

// Undoes the escapes of a text value; split: also cuts it at unescaped
// semicolons into the components of a structured value.
QStringList unescaped(const QString &value, bool split) {
    QStringList out;
    QString piece;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            if (n == QLatin1Char('n') || n == QLatin1Char('N'))
                piece += QLatin1Char('\n');
            else if (n == QLatin1Char(',') || n == QLatin1Char(';') || n == QLatin1Char('\\') ||
                     n == QLatin1Char(':') || n == QLatin1Char('"'))
                piece += n;
            else
                piece += c, piece += n;
        } else if (split && c == QLatin1Char(';')) {
            out.append(piece.trimmed());
            piece.clear();
        } else {
            piece += c;
        }
    }
    out.append(piece.trimmed());
    return out;
}

QStringList components(const Property &p) { return unescaped(decodeText(p), true); }

QString text(const Property &p) {
    QString t = unescaped(decodeText(p), false).first();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

bool hasType(const Property &p, const char *type) { return p.types.contains(QByteArray(type)); }

// BDAY and ANNIVERSARY: a full date (with or without dashes, a time after it
// dropped) or a month and day without a year ("--MMDD", "--MM-DD").
bool readDate(const Property &p, QDate &date, bool &yearless) {
    QString v = decodeText(p).trimmed();
    if (const qsizetype t = v.indexOf(QLatin1Char('T')); t > 0)
        v.truncate(t);
    if (v.startsWith(QLatin1String("--"))) {
        const QString md = v.mid(2).remove(QLatin1Char('-'));
        bool ok1 = false, ok2 = false;
        const int month = md.left(2).toInt(&ok1), day = md.mid(2).toInt(&ok2);
        if (md.size() != 4 || !ok1 || !ok2 || !QDate(2000, month, day).isValid())
            return false;
        date = QDate(2000, month, day); // a leap year keeps 29 February
        yearless = true;
        return true;
    }
    const QString digits = QString(v).remove(QLatin1Char('-'));
    if (digits.size() != 8)
        return false;
    for (QChar c : digits)
        if (!c.isDigit())
            return false;
    const QDate d(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
    if (!d.isValid())
        return false;
    yearless = !p.omitYear.isEmpty() && p.omitYear.toInt() == d.year();
    date = yearless ? QDate(2000, d.month(), d.day()) : d;
    return date.isValid();
}

// Where a number goes: a typed one to its key, the others to a key left free.
// Only a home fax is typed: a fax of no place or of work takes the fax key only
// where no home fax is.
enum class PhoneKind { Cell, Home, Work, HomeFax, OtherFax, Other };

PhoneKind phoneKind(const QList<QByteArray> &types) {
    const auto has = [&](const char *t) { return types.contains(QByteArray(t)); };
    const bool home = has("home"), work = has("work");
    if (has("fax"))
        return home ? PhoneKind::HomeFax : PhoneKind::OtherFax;
    if (has("cell") || has("mobile") || has("iphone"))
        return PhoneKind::Cell;
    if (home)
        return PhoneKind::Home;
    if (work)
        return PhoneKind::Work;
    return PhoneKind::Other;
}

bool hasPlaceType(const QList<QByteArray> &types) {
    for (const char *t : {"home", "work", "cell", "mobile", "iphone", "fax"})
        if (types.contains(QByteArray(t)))
            return true;
    return false;
}

// The types an address book's label of a group says ("item1.X-ABLabel"): its own
// labels ("_$!<Mobile>!$_") and the words users give them.
QList<QByteArray> labelTypes(const QString &label) {
    QString l = label.toLower();
    l.remove(QLatin1String("_$!<")).remove(QLatin1String(">!$_"));
    const auto any = [&](std::initializer_list<const char *> words) {
        for (const char *w : words)
            if (l.contains(QString::fromUtf8(w)))
                return true;
        return false;
    };
    QList<QByteArray> types;
    if (any({"fax"}))
        types << "fax";
    if (any({"mobil", "cell", "iphone", "komórk", "komork"}))
        types << "cell";
    if (any({"home", "dom", "doma"}))
        types << "home";
    if (any({"work", "prác", "prac", "zaměst", "zamest", "firm", "office", "kancel", "biur"}))
        types << "work";
    return types;
}

// A grouped date's label that names a wedding anniversary: the address books' own
// "_$!<Anniversary>!$_" and the words users give it; a death's is none.
bool isAnniversaryLabel(const QString &label) {
    const QString l = label.toLower();
    const auto any = [&](std::initializer_list<const char *> words) {
        return std::any_of(words.begin(), words.end(), [&](const char *w) { return l.contains(QString::fromUtf8(w)); });
    };
    if (any({"death", "úmrt", "umrt", "śmier", "smier", "todestag"}))
        return false;
    return any({"anniversary", "wedding", "hochzeit", "svatb", "svateb", "svadb", "ślub", "slub"});
}

struct Phone {
    QString number;
    QList<QByteArray> types;
    QByteArray group;
    bool pref = false;
    bool placed = false;
};

// What one card gathers before it becomes a contact.
struct Card {
    Contact c;
    QString formatted, organisation;              // FN; the first part of the first ORG
    QStringList companies, notes;                 // every ORG and NOTE, in their order
    bool showAsCompany = false;                   // X-ABShowAs:COMPANY
    std::vector<std::pair<bool, QString>> emails; // preferred?, address
    std::vector<Phone> phones;
    QHash<QByteArray, QString> labels; // group: X-ABLabel
    // The dates that may be the anniversary, in their order; a grouped one
    // (X-ABDATE) is one when its group's label says so.
    struct Dated {
        QDate date;
        bool yearless = false;
        QByteArray group;
    };
    std::vector<Dated> anniversaries;
    bool haveAddress = false, addressIsHome = false;
    // Lines that are no property are skipped; a card of nothing else (no value
    // besides its version) is not read.
    bool broken = false, readable = false;
    // The text read into the card; past the bounds it is only run through to its end.
    int lines = 0;
    qsizetype bytes = 0;
    bool oversized = false;

    void add(const Property &p) {
        if (p.encoding == "B" || p.encoding == "BASE64")
            return; // photos, sounds and keys: nothing a record takes
        const QByteArray &n = p.name;
        if (n == "N") {
            const QStringList parts = components(p);
            c.lastName = parts.value(0);
            c.firstName = parts.value(1);
            c.title = parts.value(3);
        } else if (n == "FN") {
            formatted = text(p);
        } else if (n == "NICKNAME") {
            c.nickName = text(p).section(QLatin1Char(','), 0, 0).trimmed();
        } else if (n == "EMAIL") {
            if (const QString e = text(p).trimmed(); !e.isEmpty())
                emails.emplace_back(p.pref, e);
        } else if (n == "TEL") {
            QString number = text(p).trimmed();
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            if (!number.isEmpty())
                phones.push_back({number, p.types, p.group, p.pref});
        } else if (n == "X-ABLABEL") {
            if (!p.group.isEmpty())
                labels.insert(p.group, text(p));
        } else if (n == "X-ABSHOWAS") {
            showAsCompany = text(p).trimmed().compare(QLatin1String("COMPANY"), Qt::CaseInsensitive) == 0;
        } else if (n == "ADR") {
            const bool home = hasType(p, "home");
            if (haveAddress && (addressIsHome || !home))
                return;
            const QStringList parts = components(p);
            QString street = parts.value(2);
            if (!parts.value(1).isEmpty())
                street = street.isEmpty() ? parts.value(1) : street + QLatin1String(", ") + parts.value(1);
            if (street.isEmpty())
                street = parts.value(0);
            c.street = street;
            c.city = parts.value(3);
            c.postCode = parts.value(5);
            haveAddress = true;
            addressIsHome = home;
        } else if (n == "ORG") {
            QStringList parts = components(p);
            parts.removeAll(QString());
            if (companies.isEmpty())
                organisation = parts.value(0);
            if (!parts.isEmpty())
                companies << parts.join(QLatin1String(", "));
        } else if (n == "NOTE") {
            if (const QString note = text(p); !note.trimmed().isEmpty())
                notes << note;
        } else if (n == "BDAY") {
            readDate(p, c.birthday, c.birthdayYearless);
        } else if (n == "ANNIVERSARY" || n == "X-ANNIVERSARY" || n == "X-EVOLUTION-ANNIVERSARY" ||
                   n == "X-MS-ANNIVERSARY" || n == "X-KADDRESSBOOK-X-ANNIVERSARY" || n == "X-WAB-WEDDING_ANNIVERSARY" ||
                   (n == "X-ABDATE" && !p.group.isEmpty())) {
            Dated d;
            if (readDate(p, d.date, d.yearless)) {
                d.group = n == "X-ABDATE" ? p.group : QByteArray();
                anniversaries.push_back(d);
            }
        }
    }

    // Typed numbers first, each to its key (a preferred one before the others of
    // its kind); then every number left over, in the card's order, to the home
    // telephone and then the second one while they are free (a fax to the fax key).
    void placePhones() {
        std::vector<Phone *> typed;
        for (Phone &ph : phones) {
            if (!hasPlaceType(ph.types) && !ph.group.isEmpty())
                ph.types += labelTypes(labels.value(ph.group));
            if (phoneKind(ph.types) != PhoneKind::Other)
                typed.push_back(&ph);
        }
        std::stable_sort(typed.begin(), typed.end(), [](const Phone *a, const Phone *b) { return a->pref > b->pref; });
        for (Phone *ph : typed) {
            QString *key = nullptr;
            switch (phoneKind(ph->types)) {
            case PhoneKind::Cell: key = &c.mobilePhone; break;
            case PhoneKind::Home: key = &c.homePhone; break;
            case PhoneKind::Work: key = &c.businessPhone; break;
            case PhoneKind::HomeFax: key = &c.homeFax; break;
            case PhoneKind::OtherFax:
            case PhoneKind::Other: break;
            }
            if (key && key->isEmpty()) {
                *key = ph->number;
                ph->placed = true;
            }
        }
        for (Phone &ph : phones) {
            if (ph.placed)
                continue;
            const PhoneKind kind = phoneKind(ph.types);
            QString *key = nullptr;
            if (kind == PhoneKind::HomeFax || kind == PhoneKind::OtherFax)
                key = c.homeFax.isEmpty() ? &c.homeFax : nullptr;
            else
                key = c.homePhone.isEmpty() ? &c.homePhone : c.businessPhone.isEmpty() ? &c.businessPhone : nullptr;
            if (key)
                *key = ph.number;
        }
    }

    // False: the card cannot be trusted. A card without a name still counts: a
    // company takes the name's place as address books show it, else the record
    // has no name.
    bool finish() {
        c.company = companies.value(0);
        // The further companies and every note follow the first company in the record's notes.
        c.note = (companies.mid(1) + notes).join(QLatin1Char('\n'));
        for (const Dated &d : anniversaries)
            if (d.group.isEmpty() || isAnniversaryLabel(labels.value(d.group))) {
                c.anniversary = d.date;
                c.anniversaryYearless = d.yearless;
                break;
            }
        if (c.firstName.isEmpty() && c.lastName.isEmpty()) {
            const QString fn = formatted.simplified();
            const bool fnIsCompany =
                !c.company.isEmpty() && (fn == organisation.simplified() || fn == c.company.simplified());
            if (!c.company.isEmpty() && (showAsCompany || fnIsCompany || fn.isEmpty())) {
                c.lastName = c.company;
            } else if (!fn.isEmpty()) {
                const qsizetype blank = fn.lastIndexOf(QLatin1Char(' '));
                if (blank < 0) {
                    c.firstName = fn;
                } else {
                    c.firstName = fn.left(blank);
                    c.lastName = fn.mid(blank + 1);
                }
            }
        }
        std::stable_sort(emails.begin(), emails.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        if (!emails.empty())
            c.email1 = emails[0].second;
        if (emails.size() > 1)
            c.email2 = emails[1].second;
        placePhones();
        return readable || !broken;
    }
};

// "BEGIN" or "END" at the start of a line, in any case: all that a card past its
// bounds is still looked at for.
bool mayBeCardBoundary(const QByteArray &line) {
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    const auto startsAt = [&](const char *word) {
        const qsizetype n = qsizetype(qstrlen(word));
        return line.size() - i >= n && qstrnicmp(line.constData() + i, word, n) == 0;
    };
    return startsAt("BEGIN") || startsAt("END");
}

} // namespace

struct VcardReader::Impl {
    Impl(QIODevice &d, qint64 p) : device(d), piece(std::max<qint64>(p, 16)) {}

    QIODevice &device;
    qint64 piece;
    std::function<bool(qint64)> onPiece;
    qint64 consumed = 0;
    bool started = false, eof = false, stopped = false;
    std::optional<QStringDecoder> utf16; // a UTF-16 file, read as UTF-8 text
    bool unicodeFile = false;

    // UTF-8 text read but not yet cut into lines, from pos on.
    QByteArray buffer;
    qsizetype pos = 0;
    // A physical line longer than a card may be: its head is kept, the rest dropped.
    bool discarding = false;
    QByteArray discardedHead;

    // The logical line being joined from its physical lines.
    QByteArray logical;
    bool haveLogical = false, logicalQP = false, logicalBinary = false, logicalOverlong = false;
    bool binaryBlank = false; // a blank line came within binary data
    int logicalLines = 0;

    std::optional<Card> card;
    int skipped = 0;

    void fetch() {
        if (eof)
            return;
        buffer.remove(0, pos);
        pos = 0;
        QByteArray raw = device.read(piece);
        if (raw.isEmpty()) {
            eof = true;
            return;
        }
        consumed += raw.size();
        if (!started) {
            started = true;
            const auto at = [&](int i) { return i < raw.size() ? uchar(raw[i]) : 0x100; };
            if (at(0) == 0xFF && at(1) == 0xFE) {
                utf16.emplace(QStringConverter::Utf16LE);
                raw.remove(0, 2);
            } else if (at(0) == 0xFE && at(1) == 0xFF) {
                utf16.emplace(QStringConverter::Utf16BE);
                raw.remove(0, 2);
            } else if (at(0) == 0 && at(1) != 0 && at(1) < 0x80) {
                utf16.emplace(QStringConverter::Utf16BE); // "BEGIN" without a mark
            } else if (at(0) != 0 && at(0) < 0x80 && at(1) == 0) {
                utf16.emplace(QStringConverter::Utf16LE);
            } else if (raw.startsWith("\xEF\xBB\xBF")) {
                raw.remove(0, 3);
            }
            unicodeFile = utf16.has_value();
        }
        if (utf16)
            buffer += QString(utf16->decode(raw)).toUtf8();
        else
            buffer += raw;
        if (onPiece && !onPiece(consumed)) {
            stopped = eof = true;
        }
    }

    // The next physical line without its line end; overlong: it was cut.
    bool nextPhysical(QByteArray &line, bool &overlong) {
        for (;;) {
            const char *b = buffer.constData();
            const qsizetype n = buffer.size();
            qsizetype e = pos;
            while (e < n && b[e] != '\n' && b[e] != '\r')
                ++e;
            if (e < n) {
                qsizetype after = e + 1;
                if (b[e] == '\r') {
                    // CR CR LF is one line end written over twice, as some phones do.
                    const qsizetype lf = e + 1 < n && b[e + 1] == '\r' ? e + 2 : e + 1;
                    if (lf == n && !eof) {
                        fetch(); // is a line feed next?
                        continue;
                    }
                    if (lf < n && b[lf] == '\n')
                        after = lf + 1;
                }
                take(b + pos, e - pos, line, overlong);
                pos = after;
                return true;
            }
            if (eof) {
                if (pos >= n && !discarding)
                    return false;
                take(b + pos, n - pos, line, overlong);
                pos = n;
                return true;
            }
            if (n - pos > kMaxCardBytes) {
                if (!discarding)
                    discardedHead = QByteArray(b + pos, kMaxCardBytes);
                discarding = true;
                pos = n;
            }
            fetch();
        }
    }

    void take(const char *from, qsizetype length, QByteArray &line, bool &overlong) {
        overlong = discarding || length > kMaxCardBytes;
        line =
            discarding ? std::exchange(discardedHead, QByteArray()) : QByteArray(from, std::min(length, kMaxCardBytes));
        discarding = false;
    }

    bool continues(const QByteArray &line) {
        if (!haveLogical)
            return false;
        if (logicalQP && logical.endsWith('='))
            return true; // a quoted-printable soft line break
        if (line.startsWith(' ') || line.startsWith('\t'))
            return true; // folded
        if (!logicalBinary)
            return false;
        // 2.1 writes base64 lines unindented up to a blank line; none holds a colon.
        // The line after a blank one tells: folded data goes on past it.
        if (line.isEmpty()) {
            binaryBlank = true;
            return true;
        }
        return !binaryBlank && !line.contains(':');
    }

    void absorb(const QByteArray &line, bool overlong) {
        if (logicalBinary)
            return; // binary data is dropped as it is read
        const bool softBreak = logicalQP && logical.endsWith('=');
        if (softBreak)
            logical.chop(1);
        const QByteArrayView rest =
            line.startsWith(' ') || line.startsWith('\t') ? QByteArrayView(line).sliced(1) : QByteArrayView(line);
        ++logicalLines;
        if (overlong || logical.size() + rest.size() > kMaxCardBytes)
            logicalOverlong = true;
        else
            logical += rest;
    }

    void begin(QByteArray line, bool overlong) {
        logical = std::move(line);
        haveLogical = true;
        logicalLines = 1;
        const qsizetype colon = colonOutsideQuotes(logical);
        const QByteArray head = colon > 0 ? logical.left(colon) : QByteArray();
        logicalQP = colon > 0 && isQuotedPrintableHead(head);
        logicalBinary = colon > 0 && isBinaryHead(head);
        binaryBlank = false;
        logicalOverlong = overlong && !logicalBinary;
    }

    // The next logical line: folded lines, soft line breaks and 2.1's base64 data joined.
    bool nextLogical(QByteArray &out, int &lines, bool &overlong) {
        QByteArray line;
        bool cut = false;
        while (nextPhysical(line, cut)) {
            if (continues(line)) {
                absorb(line, cut);
                continue;
            }
            const bool had = haveLogical;
            if (had) {
                out = std::move(logical);
                lines = logicalLines;
                overlong = logicalOverlong;
            }
            begin(std::move(line), cut);
            if (had)
                return true;
        }
        if (!haveLogical)
            return false;
        out = std::move(logical);
        lines = logicalLines;
        overlong = logicalOverlong;
        haveLogical = false;
        return true;
    }

    // One logical line into the card; true when it ended a card that became contact.
    bool handle(const QByteArray &line, int lines, bool overlong, Contact &contact) {
        if (line.trimmed().isEmpty())
            return false;
        if (card && card->oversized && !mayBeCardBoundary(line))
            return false; // run through to its end
        const std::optional<Property> p = parseProperty(line, unicodeFile);
        const bool vcardValue = p && (p->name == "BEGIN" || p->name == "END") &&
                                decodeText(*p).trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
        if (vcardValue && p->name == "BEGIN") {
            if (card)
                ++skipped; // the card before never ended
            card.emplace();
            return false;
        }
        if (!card)
            return false; // text between cards
        if (vcardValue) { // END
            const bool read = !card->oversized && card->finish();
            if (read)
                contact = std::move(card->c);
            else
                ++skipped;
            card.reset();
            return read;
        }
        if (card->oversized)
            return false;
        // Binary values are dropped as they are read: they cost neither lines nor memory.
        if (!p || (p->encoding != "B" && p->encoding != "BASE64")) {
            card->lines += lines;
            card->bytes += line.size();
        }
        if (overlong || card->lines > kMaxCardLines || card->bytes > kMaxCardBytes) {
            card.emplace(); // what it held goes at once
            card->oversized = true;
            return false;
        }
        if (!p) {
            card->broken = true; // a line that is no property is skipped
            return false;
        }
        if (p->name != "VERSION" && !p->value.trimmed().isEmpty())
            card->readable = true;
        card->add(*p);
        return false;
    }
};

VcardReader::VcardReader(QIODevice &device, qint64 piece) : d(std::make_unique<Impl>(device, piece)) {}
VcardReader::~VcardReader() = default;

bool VcardReader::next(Contact &contact) {
    QByteArray line;
    int lines = 0;
    bool overlong = false;
    while (!d->stopped && d->nextLogical(line, lines, overlong))
        if (!d->stopped && d->handle(line, lines, overlong, contact))
            return true;
    // A card the file ends in never ended; one the reading was stopped in is not told.
    if (d->card && !d->stopped)
        ++d->skipped;
    d->card.reset();
    return false;
}

int VcardReader::skipped() const { return d->skipped; }
qint64 VcardReader::consumed() const { return d->consumed; }
void VcardReader::setOnPiece(std::function<bool(qint64)> onPiece) { d->onPiece = std::move(onPiece); }

VcardBatch readVcards(const QByteArray &bytes) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    VcardReader reader(device);
    VcardBatch batch;
    Contact c;
    while (reader.next(c))
        batch.contacts.push_back(std::move(c));
    batch.skipped = reader.skipped();
    return batch;
}

VcardContactSource::VcardContactSource(QStringList files) : files_(std::move(files)) {}
VcardContactSource::~VcardContactSource() = default;

bool VcardContactSource::open() {
    reader_.reset();
    current_.reset();
    file_ = -1;
    total_ = doneBefore_ = 0;
    skipped_ = 0;
    bool any = false;
    for (const QString &path : files_) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        any = true;
        total_ += std::max<qint64>(0, f.size());
    }
    return any;
}

bool VcardContactSource::openNextFile() {
    if (reader_) {
        skipped_ += reader_->skipped();
        doneBefore_ += reader_->consumed();
    }
    reader_.reset();
    current_.reset();
    while (++file_ < files_.size()) {
        auto f = std::make_unique<QFile>(files_[file_]);
        if (!f->open(QIODevice::ReadOnly))
            continue;
        current_ = std::move(f);
        reader_ = std::make_unique<VcardReader>(*current_);
        reader_->setOnPiece([this](qint64 consumed) { return report(doneBefore_ + consumed, total_); });
        return true;
    }
    return false;
}

bool VcardContactSource::next(std::optional<Contact> &contact) {
    if (cancelled())
        return false;
    if (!reader_ && !openNextFile())
        return false;
    Contact c;
    while (!reader_->next(c)) {
        if (cancelled() || !openNextFile())
            return false;
    }
    contact = std::move(c);
    return true;
}

} // namespace kx
