#include "records/collation.h"

#include "texts/state.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kx {
namespace {

// The alphabets the program sorts by: 0 Czech (also the user translations), 1 Slovak, 2 Polish.
constexpr int kAlphabets = 3;
int alphabet() {
    switch (kx::textsState().cislojazyka) {
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

QLocale localeOf(int a) {
    switch (a) {
    case 1: return QLocale(QLocale::Slovak, QLocale::Slovakia);
    case 2: return QLocale(QLocale::Polish, QLocale::Poland);
    default: return QLocale(QLocale::Czech, QLocale::Czechia);
    }
}

const char *icuLocaleOf(int a) { return a == 1 ? "sk_SK" : a == 2 ? "pl_PL" : "cs_CZ"; }

const QCollator &collator() {
    // ICU's rules of the language; they come with the library, not with the system
    // locales. One a thread: a collator is not to be shared by threads sorting side by side.
    thread_local std::array<std::optional<QCollator>, kAlphabets> c;
    const int a = alphabet();
    if (!c[size_t(a)])
        c[size_t(a)].emplace(localeOf(a));
    return *c[size_t(a)];
}

// The primary rank of each character of the alphabets the program speaks (the
// printable ASCII and the letters of Czech, Slovak and Polish), 0 for any other,
// and of the contraction "ch" (in any case): the collator's own order of those
// single characters at primary strength. Each of them is one primary weight
// (a base letter's accent is a secondary difference, a letter of the alphabet
// of its own a primary one), so two texts of these characters whose rank
// sequences differ are ordered by the first difference. "ch" has a rank only in a
// language that sorts it as one letter after "h".
struct PrimaryRanks {
    static constexpr char16_t kLast = 0x17F; // Latin Extended-A
    std::array<uint16_t, kLast + 1> rank{};
    uint16_t ch = 0;    // 0: "ch" is two letters
    bool known = false; // the table was made
};

PrimaryRanks makePrimaryRanks(const char *locale) {
    PrimaryRanks t;
    UErrorCode status = U_ZERO_ERROR;
    UCollator *u = ucol_open(locale, &status);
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
    // A language without the letter "ch" sorts it as "c" and "h": "ch" before "ci".
    const bool chIsALetter = order(u"ch", u"ci") == UCOL_GREATER;
    if (!chIsALetter)
        items.pop_back();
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
    t.known = true;
    ucol_close(u);
    return t;
}

const PrimaryRanks &primaryRanks() {
    // Made at the first sort in each language.
    switch (alphabet()) {
    case 1: {
        static const PrimaryRanks slovak = makePrimaryRanks(icuLocaleOf(1));
        return slovak;
    }
    case 2: {
        static const PrimaryRanks polish = makePrimaryRanks(icuLocaleOf(2));
        return polish;
    }
    default: {
        static const PrimaryRanks czech = makePrimaryRanks(icuLocaleOf(0));
        return czech;
    }
    }
}

} // namespace

int alphabeticCompare(const QString &a, const QString &b) {
    const int r = collator().compare(a, b);
    // Texts the rules take as equal still get one fixed order.
    return r != 0 ? r : QString::compare(a, b);
}

QLocale alphabetLocale() { return localeOf(alphabet()); }

QCollatorSortKey alphabeticSortKey(const QString &text) { return collator().sortKey(text); }

AlphabeticSortKeys::AlphabeticSortKeys() = default;
AlphabeticSortKeys::~AlphabeticSortKeys() = default;

void AlphabeticSortKeys::reserve(size_t count) {
    texts_.reserve(count);
    at_.reserve(count);
    length_.reserve(count);
}

void AlphabeticSortKeys::add(const QString &text) {
    texts_.push_back(text);
    const PrimaryRanks &t = primaryRanks();
    const size_t start = ranks_.size();
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    bool known = t.known;
    for (qsizetype i = 0; known && i < n; ++i) {
        const char16_t c = p[i];
        if (t.ch && (c | 0x20) == 'c' && i + 1 < n && (p[i + 1] | 0x20) == 'h') {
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

int AlphabeticSortKeys::compare(size_t a, size_t b) const {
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

void alphabeticSort(QStringList &list) { std::stable_sort(list.begin(), list.end(), alphabeticLess); }

} // namespace kx
