#include "records/czech_collate.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/uiter.h>

#include <algorithm>
#include <cstring>

namespace kx {
namespace {
const QCollator &collator() {
    // ICU's Czech rules; they come with the library, not with the system locales.
    static const QCollator c(QLocale(QLocale::Czech, QLocale::Czechia));
    return c;
}

// The same rules as collator(), set as QCollator sets them for a case-sensitive
// collator that does not ignore punctuation; null when ICU has no Czech rules.
UCollator *icuCollator() {
    static UCollator *const c = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator *u = ucol_open("cs_CZ", &status);
        if (U_FAILURE(status))
            return static_cast<UCollator *>(nullptr);
        ucol_setAttribute(u, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(u, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
        ucol_setAttribute(u, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(u, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(u);
            return static_cast<UCollator *>(nullptr);
        }
        return u;
    }();
    return c;
}

// The key of text from its start, up to size bytes; its length (below size when
// the key ended). A partial key's bytes are those the whole key starts with.
size_t keyPart(const QString &text, uint8_t *out, size_t size) {
    UCharIterator it;
    uiter_setString(&it, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    uint32_t state[2] = {0, 0};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucol_nextSortKeyPart(icuCollator(), &it, state, out, int32_t(size), &status);
    return U_FAILURE(status) ? 0 : size_t(n);
}
} // namespace

int czechCompare(const QString &a, const QString &b) {
    const int r = collator().compare(a, b);
    // Texts the rules take as equal still get one fixed order.
    return r != 0 ? r : QString::compare(a, b);
}

QCollatorSortKey czechSortKey(const QString &text) { return collator().sortKey(text); }

CzechSortKeys::CzechSortKeys() = default;
CzechSortKeys::~CzechSortKeys() = default;

void CzechSortKeys::reserve(size_t count) {
    texts_.reserve(count);
    prefixes_.reserve(count);
    fullAt_.reserve(count);
}

void CzechSortKeys::add(const QString &text) {
    texts_.push_back(text);
    fullAt_.push_back(0);
    Prefix &p = prefixes_.emplace_back();
    if (!icuCollator()) {
        p.length = 0;
        return;
    }
    const size_t n = keyPart(text, p.bytes, kPrefix);
    std::memset(p.bytes + n, 0, kPrefix - n);
    p.length = uint8_t(n);
}

void CzechSortKeys::makeFullKey(size_t i) const {
    if (!fullAt_[i]) {
        // Made in one go, in steps of a few hundred bytes for a long text.
        const size_t at = full_.size();
        size_t room = 2 * size_t(texts_[i].size()) + 64;
        for (;;) {
            full_.resize(at + room);
            const size_t n = keyPart(texts_[i], full_.data() + at, room);
            if (n < room) {
                full_.resize(at + n);
                full_.push_back(0);
                break;
            }
            room *= 2;
        }
        fullAt_[i] = uint32_t(at + 1);
    }
}

int CzechSortKeys::compare(size_t a, size_t b) const {
    if (!icuCollator())
        return collator().compare(texts_[a], texts_[b]);
    const Prefix &pa = prefixes_[a], &pb = prefixes_[b];
    if (const int c = std::memcmp(pa.bytes, pb.bytes, kPrefix); c != 0)
        return c;
    // The same first bytes: a key that ended there is the whole key of both.
    if (pa.length < kPrefix || pb.length < kPrefix)
        return int(pa.length) - int(pb.length);
    // Both made before either is read: making one may move the other.
    makeFullKey(a);
    makeFullKey(b);
    return std::strcmp(reinterpret_cast<const char *>(full_.data() + fullAt_[a] - 1),
                       reinterpret_cast<const char *>(full_.data() + fullAt_[b] - 1));
}

void czechSort(QStringList &list) { std::stable_sort(list.begin(), list.end(), czechLess); }

} // namespace kx
