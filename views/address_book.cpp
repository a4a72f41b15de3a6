#include "views/address_book.h"

#include "platform/ini.h"
#include "records/records.h"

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

QString newAddressCaption() { return QString::fromUtf8("* nová"); }

QString addressCaption(const cAdresa &a) {
    return a.cislo() == 0 ? newAddressCaption() : a.prijmeni() + QLatin1Char(' ') + a.jmeno();
}

std::vector<cAdresa> readAddresses(const IniDocument &doc, bool withNew) {
    std::vector<cAdresa> list;
    const int count = recordCount(doc);
    list.reserve(size_t(std::max(count, 0)) + 1);
    if (withNew)
        list.emplace_back();
    QString section;
    for (int n = 1; n <= count; ++n) {
        // The nine keys in one pass over the record's text, the rest passed over;
        // the first of a key that stands twice is the one a read finds.
        section.setNum(n);
        std::array<QString, cAdresa::FieldCount> fields;
        doc.forEachRawOf(section,
                         {QLatin1StringView("aosl"), QLatin1StringView("ti"), QLatin1StringView("jm"),
                          QLatin1StringView("pr"), QLatin1StringView("ti2"), QLatin1StringView("au"),
                          QLatin1StringView("am"), QLatin1StringView("ap"), QLatin1StringView("as")},
                         [&fields](int f, const IniDocument::RawValue &value) { fields[size_t(f)] = value.toString(); });
        list.emplace_back(n, std::move(fields));
    }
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
