#include "views/address_book.h"

#include "platform/ini.h"
#include "platform/parts.h"
#include "records/records.h"
#include "reminders/engine.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

bool cAdresa::setField(Field f, const QString &text) {
    if (fields_[size_t(f)] == text)
        return false;
    fields_[size_t(f)] = text;
    zmeneno_ = true;
    return true;
}

const QString &addressKey(cAdresa::Field f) {
    static const std::array<QString, cAdresa::FieldCount> keys = {
        QStringLiteral("aosl"), QStringLiteral("ti"), QStringLiteral("jm"), QStringLiteral("pr"), QStringLiteral("ti2"),
        QStringLiteral("au"),   QStringLiteral("am"), QStringLiteral("ap"), QStringLiteral("as")};
    return keys[size_t(f)];
}

QString newAddressCaption() { return uiText(kNewAddress); }

QString addressCaption(const cAdresa &a) {
    return a.cislo() == 0 ? newAddressCaption() : a.prijmeni() + QLatin1Char(' ') + a.jmeno();
}

namespace {

// The field of a record key (any case), or -1: aosl, ti, jm, pr, ti2, au, am, ap, as.
int addressFieldOf(QByteArrayView key) {
    if (key.size() < 2 || key.size() > 4)
        return -1;
    uint32_t c = 0;
    for (const char ch : key)
        c = c << 8 | uchar(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
    constexpr auto code = [](const char *k) {
        uint32_t v = 0;
        for (; *k; ++k)
            v = v << 8 | uchar(*k);
        return v;
    };
    switch (c) {
    case code("aosl"): return cAdresa::Osloveni;
    case code("ti"): return cAdresa::TitulPred;
    case code("jm"): return cAdresa::Jmeno;
    case code("pr"): return cAdresa::Prijmeni;
    case code("ti2"): return cAdresa::TitulZa;
    case code("au"): return cAdresa::Ulice;
    case code("am"): return cAdresa::Mesto;
    case code("ap"): return cAdresa::Psc;
    case code("as"): return cAdresa::Stat;
    default: return -1;
    }
}

} // namespace

std::vector<cAdresa> readAddresses(const IniDocument &doc, bool withNew) {
    const int count = std::max(recordCount(doc), 0);
    const size_t first = withNew ? 1 : 0;
    std::vector<cAdresa> list(first + size_t(count));
    // A large file is read in runs of records side by side, each into its own
    // places of the list, as the engine reads it.
    const std::vector<int> places = doc.numberedSections(count);
    const int parts = recordThreads(count);
    auto firstOf = [&](int t) { return 1 + int(qint64(count) * t / parts); };
    runInParts(parts, [&](int t) {
        for (int n = firstOf(t), last = firstOf(t + 1) - 1; n <= last; ++n) {
            // One pass over the record's lines, each key told by a switch (the few-key
            // reader compares every line with each of its keys unless all are two
            // letters); the first of a key that stands twice is the one a read finds.
            std::array<QString, cAdresa::FieldCount> fields;
            unsigned seen = 0;
            doc.forEachRawLine(places[size_t(n)], [&](QByteArrayView key, const IniDocument::RawValue &value) {
                const int f = addressFieldOf(key);
                if (f < 0 || (seen >> f & 1))
                    return;
                seen |= 1u << f;
                fields[size_t(f)] = value.toString();
            });
            list[first + size_t(n - 1)] = cAdresa(n, std::move(fields));
        }
    });
    return list;
}

bool ulozmenyvadrese(IniDocument &doc, const std::vector<cAdresa> &entries) {
    bool written = false;
    for (const cAdresa &a : entries) {
        if (!a.zmeneno() || a.cislo() <= 0)
            continue;
        for (int f = 0; f < cAdresa::FieldCount; ++f)
            doc.writeString(recordSection(a.cislo()), addressKey(cAdresa::Field(f)), a.field(cAdresa::Field(f)));
        written = true;
    }
    return written;
}

} // namespace kx
