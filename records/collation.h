#pragma once
// The alphabetical order of the UI language, the one order of every list the
// program sorts by name, as ICU's collation of the language gives it. Czech: Č
// after C, Ř after R, Š after S, Ž last, "ch" after "h", and letters with an acute
// or a ring only breaking ties ("Adéla" before "Adriana"). Slovak: Ä after A, Ô
// after O, "ch" after "h". Polish: Ą, Ć, Ę, Ł, Ń, Ó, Ś after their base letters,
// then Ź and Ż after Z. The user translations sort as Czech.
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kx {

// The locale whose alphabet the lists follow: Czech, Slovak or Polish.
QLocale alphabetLocale();

// Negative, zero or positive as a sorts before, with or after b.
int alphabeticCompare(const QString &a, const QString &b);
inline bool alphabeticLess(const QString &a, const QString &b) { return alphabeticCompare(a, b) < 0; }
// The text's sort key: keys compare as alphabeticCompare orders the texts (before its
// tie-break of equal-ranking texts). Sorting a long list compares keys far faster.
QCollatorSortKey alphabeticSortKey(const QString &text);
// Many texts sorted at once, in the order of alphabeticSortKey. As a text is added,
// its letters become their primary ranks (the rank of each letter, digit, blank
// and punctuation mark of the Czech, Slovak and Polish alphabets, "ch" one rank
// where the language sorts it as one letter, as the collator itself ranks them
// once per run and language); two texts whose ranks differ
// are ordered by the first difference, as the collator orders them, and only
// texts equal in their ranks (or holding a character outside those alphabets)
// go to the collator. Names and dates differ in their letters, not only in
// accents or case, so a long list is mostly sorted by comparing small numbers.
//
//   kx::AlphabeticSortKeys keys;
//   for (const QString &t : texts) keys.add(t);       // key i is the i-th text's
//   std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys.compare(a, b) < 0; });
class AlphabeticSortKeys {
public:
    AlphabeticSortKeys();
    ~AlphabeticSortKeys();
    AlphabeticSortKeys(const AlphabeticSortKeys &) = delete;
    AlphabeticSortKeys &operator=(const AlphabeticSortKeys &) = delete;
    void reserve(size_t count);
    // The text is kept (shared, not copied) until the keys are gone.
    void add(const QString &text);
    size_t size() const { return texts_.size(); }
    // Negative, zero or positive as text a sorts before, with or after text b
    // (alphabeticSortKey's order: ties of equal-ranking texts are zero).
    int compare(size_t a, size_t b) const;

private:
    static constexpr uint32_t kNoRanks = UINT32_MAX; // a text the collator alone orders
    std::vector<QString> texts_;
    std::vector<uint32_t> at_, length_; // each text's ranks in ranks_
    std::vector<uint16_t> ranks_;
};

// Sorts the list in place, stable for equal texts.
void alphabeticSort(QStringList &list);

} // namespace kx
