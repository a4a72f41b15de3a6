#include "records/czech_collate.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kx {
namespace {
const QCollator &collator() {
    // ICU's Czech rules; they come with the library, not with the system locales.
    // One a thread: a collator is not to be shared by threads sorting side by side.
    thread_local const QCollator c(QLocale(QLocale::Czech, QLocale::Czechia));
    return c;
}

// The primary rank of each character of the alphabets the program speaks (the
// printable ASCII and the letters of Czech, Slovak and Polish), 0 for any other,
// and of the contraction "ch" (in any case): the collator's own order of those
// single characters at primary strength. Each of them is one primary weight
// (a base letter's accent is a secondary difference), so two texts of these
// characters whose rank sequences differ are ordered by the first difference.
struct PrimaryRanks {
    static constexpr char16_t kLast = 0x17F; // Latin Extended-A
    std::array<uint16_t, kLast + 1> rank{};
    uint16_t ch = 0;
};

const PrimaryRanks &primaryRanks() {
    static const PrimaryRanks table = [] {
        PrimaryRanks t;
        UErrorCode status = U_ZERO_ERROR;
        UCollator *u = ucol_open("cs_CZ", &status);
        if (U_FAILURE(status))
            return t;
        ucol_setAttribute(u, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(u, UCOL_STRENGTH, UCOL_PRIMARY, &status);
        ucol_setAttribute(u, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(u, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(u);
            return t;
        }
        std::vector<std::u16string> items;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            items.push_back(std::u16string(1, c));
        for (const char16_t c : std::u16string_view(u"áäčďéěíĺľňóôŕřšťúůýžąćęłńśźż"
                                                    u"ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽĄĆĘŁŃŚŹŻ"))
            items.push_back(std::u16string(1, c));
        items.push_back(u"ch");
        auto order = [u](const std::u16string &x, const std::u16string &y) {
            return ucol_strcoll(u, reinterpret_cast<const UChar *>(x.data()), int32_t(x.size()),
                                reinterpret_cast<const UChar *>(y.data()), int32_t(y.size()));
        };
        std::stable_sort(items.begin(), items.end(),
                         [&](const std::u16string &x, const std::u16string &y) { return order(x, y) == UCOL_LESS; });
        uint16_t rank = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i == 0 || order(items[i - 1], items[i]) != UCOL_EQUAL)
                ++rank;
            if (items[i] == u"ch")
                t.ch = rank;
            else
                t.rank[items[i][0]] = rank;
        }
        ucol_close(u);
        return t;
    }();
    return table;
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
    at_.reserve(count);
    length_.reserve(count);
}

void CzechSortKeys::add(const QString &text) {
    texts_.push_back(text);
    const PrimaryRanks &t = primaryRanks();
    const size_t start = ranks_.size();
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    bool known = t.ch != 0;
    for (qsizetype i = 0; known && i < n; ++i) {
        const char16_t c = p[i];
        if ((c | 0x20) == 'c' && i + 1 < n && (p[i + 1] | 0x20) == 'h') {
            ranks_.push_back(t.ch);
            ++i;
            continue;
        }
        const uint16_t r = c <= PrimaryRanks::kLast ? t.rank[c] : 0;
        known = r != 0;
        ranks_.push_back(r);
    }
    if (!known) {
        ranks_.resize(start);
        at_.push_back(0);
        length_.push_back(kNoRanks);
        return;
    }
    at_.push_back(uint32_t(start));
    length_.push_back(uint32_t(ranks_.size() - start));
}

int CzechSortKeys::compare(size_t a, size_t b) const {
    if (length_[a] != kNoRanks && length_[b] != kNoRanks) {
        const uint16_t *x = ranks_.data() + at_[a], *y = ranks_.data() + at_[b];
        const uint32_t n = std::min(length_[a], length_[b]);
        for (uint32_t i = 0; i < n; ++i)
            if (x[i] != y[i])
                return x[i] < y[i] ? -1 : 1;
        // A text that is the other's start sorts first; equal ranks leave it to
        // the accents and letter case.
        if (length_[a] != length_[b])
            return length_[a] < length_[b] ? -1 : 1;
    }
    return collator().compare(texts_[a], texts_[b]);
}

void czechSort(QStringList &list) { std::stable_sort(list.begin(), list.end(), czechLess); }

} // namespace kx
