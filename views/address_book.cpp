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

// The record key of each field: aosl, ti, jm, pr, ti2, au, am, ap, as.
constexpr RecordKey kFieldKeys[cAdresa::FieldCount] = {
    RecordKey::Salutation, RecordKey::Title, RecordKey::FirstName, RecordKey::Surname, RecordKey::TitleAfter,
    RecordKey::Street,     RecordKey::Town,  RecordKey::Postcode,  RecordKey::Country};

cAdresa addressOf(int n, const RecordFields &r) {
    std::array<QString, cAdresa::FieldCount> fields;
    for (int f = 0; f < cAdresa::FieldCount; ++f)
        fields[size_t(f)] = r.text(kFieldKeys[f]);
    return cAdresa(n, std::move(fields));
}

} // namespace

std::vector<cAdresa> readAddresses(const IniDocument &doc, bool withNew) {
    // The records present, however far the stored count reaches: the list holds
    // them in record order, so its row i + first is present[i].
    const std::vector<NumberedPlace> present = presentRecords(doc);
    const int count = int(present.size());
    const size_t first = withNew ? 1 : 0;
    std::vector<cAdresa> list(first + size_t(count));
    // A large file is read in runs of records side by side, each into its own
    // places of the list, as the engine reads it (sections found by name are read
    // in one run: a lookup may index the document).
    const int parts = present.empty() || present.front().place >= 0 ? recordThreads(count) : 1;
    auto firstOf = [&](int t) { return int(qint64(count) * t / parts); };
    runInParts(parts, [&](int t) {
        for (int i = firstOf(t), end = firstOf(t + 1); i < end; ++i) {
            const NumberedPlace &at = present[size_t(i)];
            list[first + size_t(i)] = addressOf(at.number, readRecordFields(doc, at));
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
