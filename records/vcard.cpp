#include "records/vcard.h"

#include "platform/cp1250.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace kx {
namespace {

// One content line: NAME;params:value, the group prefix ("item1.") dropped.
struct Property {
    QByteArray name;          // upper case
    QList<QByteArray> types;  // lower case; 2.1 gives them as bare parameters
    QByteArray encoding;      // upper case: QUOTED-PRINTABLE, B, BASE64 or empty
    QByteArray charset;
    QByteArray omitYear;      // a year an address book writes for "no year"
    bool pref = false;
    QByteArray value;         // the bytes after the colon, transfer encoding undone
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

bool isQuotedPrintableHead(const QByteArray &head) {
    return head.toUpper().contains("QUOTED-PRINTABLE");
}

// The logical lines: folded lines (a continuation starts with a blank or a tab)
// joined, and quoted-printable soft line breaks (a line ending in "=") too.
QList<QByteArray> logicalLines(const QByteArray &bytes) {
    QList<QByteArray> out;
    QByteArray current;
    bool have = false;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (have && current.endsWith('=')) {
            const qsizetype colon = colonOutsideQuotes(current);
            if (colon > 0 && isQuotedPrintableHead(current.left(colon))) {
                current.chop(1);
                current += line.startsWith(' ') || line.startsWith('\t') ? line.mid(1) : line;
                continue;
            }
        }
        if (have && (line.startsWith(' ') || line.startsWith('\t'))) {
            current += line.mid(1);
            continue;
        }
        if (have)
            out.append(current);
        current = line;
        have = true;
    }
    if (have)
        out.append(current);
    return out;
}

std::optional<Property> parseProperty(const QByteArray &line) {
    const qsizetype colon = colonOutsideQuotes(line);
    if (colon <= 0)
        return std::nullopt;
    const QList<QByteArray> params = splitOutsideQuotes(line.left(colon), ';');
    Property p;
    QByteArray name = params.first().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1);
    if (name.isEmpty())
        return std::nullopt;
    p.name = name;
    for (qsizetype i = 1; i < params.size(); ++i) {
        const QByteArray &param = params[i];
        const qsizetype eq = param.indexOf('=');
        const QByteArray key = (eq < 0 ? param : param.left(eq)).trimmed().toUpper();
        const QByteArray value = eq < 0 ? QByteArray() : unquoted(param.mid(eq + 1));
        if (eq < 0) {
            if (key == "QUOTED-PRINTABLE" || key == "BASE64" || key == "8BIT" || key == "7BIT")
                p.encoding = key;
            else if (key == "PREF")
                p.pref = true;
            else
                p.types.append(key.toLower());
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
            else if (n == QLatin1Char(',') || n == QLatin1Char(';') || n == QLatin1Char('\\') || n == QLatin1Char(':'))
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

// What one card gathers before it becomes a contact.
struct Card {
    Contact c;
    QString formatted;
    std::vector<std::pair<bool, QString>> emails; // preferred?, address
    bool haveAddress = false, addressIsHome = false;
    bool broken = false;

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
            addPhone(p);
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
            c.company = parts.join(QLatin1String(", "));
        } else if (n == "NOTE") {
            c.note = text(p);
        } else if (n == "BDAY") {
            readDate(p, c.birthday, c.birthdayYearless);
        } else if (n == "ANNIVERSARY" || n == "X-ANNIVERSARY" || n == "X-EVOLUTION-ANNIVERSARY" ||
                   n == "X-MS-ANNIVERSARY") {
            readDate(p, c.anniversary, c.anniversaryYearless);
        }
    }

    void addPhone(const Property &p) {
        QString number = text(p).trimmed();
        if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        if (number.isEmpty())
            return;
        const bool fax = hasType(p, "fax");
        QString *slot = nullptr;
        if (fax)
            slot = hasType(p, "work") ? nullptr : &c.homeFax;
        else if (hasType(p, "cell") || hasType(p, "mobile"))
            slot = &c.mobilePhone;
        else if (hasType(p, "work"))
            slot = &c.businessPhone;
        else if (hasType(p, "home") || c.homePhone.isEmpty())
            slot = &c.homePhone;
        else if (c.businessPhone.isEmpty())
            slot = &c.businessPhone;
        if (slot && slot->isEmpty())
            *slot = number;
    }

    // False: the card names nobody, so no record can be made of it.
    bool finish() {
        if (c.firstName.isEmpty() && c.lastName.isEmpty() && !formatted.trimmed().isEmpty()) {
            const QString fn = formatted.simplified();
            const qsizetype blank = fn.lastIndexOf(QLatin1Char(' '));
            if (blank < 0) {
                c.firstName = fn;
            } else {
                c.firstName = fn.left(blank);
                c.lastName = fn.mid(blank + 1);
            }
        }
        std::stable_sort(emails.begin(), emails.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        if (!emails.empty())
            c.email1 = emails[0].second;
        if (emails.size() > 1)
            c.email2 = emails[1].second;
        return !broken && (!c.firstName.isEmpty() || !c.lastName.isEmpty());
    }
};

} // namespace

VcardBatch readVcards(const QByteArray &input) {
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    VcardBatch batch;
    std::optional<Card> card;
    for (const QByteArray &line : logicalLines(bytes)) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<Property> p = parseProperty(line);
        if (!p) {
            if (card)
                card->broken = true; // a line that is no property: the card cannot be trusted
            continue;
        }
        const bool vcardValue = decodeText(*p).trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
        if (p->name == "BEGIN" && vcardValue) {
            if (card)
                ++batch.skipped; // the card before never ended
            card.emplace();
            continue;
        }
        if (!card)
            continue; // text between cards
        if (p->name == "END" && vcardValue) {
            if (card->finish())
                batch.contacts.push_back(std::move(card->c));
            else
                ++batch.skipped;
            card.reset();
            continue;
        }
        card->add(*p);
    }
    if (card)
        ++batch.skipped;
    return batch;
}

VcardContactSource::VcardContactSource(QStringList files) : files_(std::move(files)) {}

bool VcardContactSource::open() {
    batch_ = {};
    bool any = false;
    for (const QString &path : files_) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        any = true;
        VcardBatch one = readVcards(f.readAll());
        for (Contact &c : one.contacts)
            batch_.contacts.push_back(std::move(c));
        batch_.skipped += one.skipped;
    }
    return any;
}

std::optional<Contact> VcardContactSource::item(int position) {
    if (position < 1 || position > count())
        return std::nullopt;
    return batch_.contacts[size_t(position - 1)];
}

} // namespace kx
