#include "views/section_reading.h"

#include "platform/ini.h"
#include "records/records.h"

namespace kx {

namespace {
// A key of up to three ASCII letters and digits in lower case as one number; -1 for any other.
int packedKey(QStringView key) {
    if (key.isEmpty() || key.size() > 3)
        return -1;
    int p = 0;
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if (u > 127)
            return -1;
        p = (p << 8) | (u >= 'A' && u <= 'Z' ? u + 32 : u);
    }
    return p;
}
constexpr int packed(const char *k) { return k[1] ? (k[2] ? (k[0] << 16) | (k[1] << 8) | k[2] : (k[0] << 8) | k[1]) : k[0]; }
} // namespace

RecordDateTexts readRecordDates(const IniDocument &doc, int n) {
    static constexpr const char *keys[] = {"ds", "dn", "dj", "dj2", "dp", "dx", "ms", "mn", "mj", "mj2",
                                           "mp", "mx", "rn", "rj", "rj2", "rp", "rx", "ud", "ud2"};
    RecordDateTexts r;
    QString *targets[] = {&r.day[0],   &r.day[1],   &r.day[2],   &r.day[3],   &r.day[4],  &r.day[5],   &r.month[0],
                        &r.month[1], &r.month[2], &r.month[3], &r.month[4], &r.month[5], &r.year[1], &r.year[2],
                        &r.year[3],  &r.year[4],  &r.year[5],  &r.ud,       &r.ud2};
    // Keys are matched without a copy; only the values wanted become texts.
    doc.forEachValue(recordSection(n), [&](QStringView key, QStringView value) {
        const int p = packedKey(key);
        if (p < 0)
            return;
        for (size_t i = 0; i < std::size(keys); ++i)
            if (p == packed(keys[i])) {
                if (targets[i]->isNull())
                    *targets[i] = value.isNull() ? QString(QLatin1String("")) : value.toString();
                return;
            }
    });
    return r;
}

} // namespace kx
