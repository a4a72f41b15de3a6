#pragma once
// Czech alphabetical order, the one order of every list the program sorts by
// name: Č after C, Ř after R, Š after S, Ž last, "ch" after "h", and letters
// with an acute or a ring only breaking ties ("Adéla" before "Adriana").
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kx {

// Negative, zero or positive as a sorts before, with or after b.
int czechCompare(const QString &a, const QString &b);
inline bool czechLess(const QString &a, const QString &b) { return czechCompare(a, b) < 0; }
// The text's sort key: keys compare as czechCompare orders the texts (before its
// tie-break of equal-ranking texts). Sorting a long list compares keys far faster.
QCollatorSortKey czechSortKey(const QString &text);
// The sort keys of many texts sorted at once, in the order of czechSortKey. Only
// the first bytes of each key are made as a text is added; the rest of a key is
// made when two texts tie on their first bytes. Most texts differ early, so a
// long list is mostly sorted on short keys, and no key is a heap block of its own.
//
//   kx::CzechSortKeys keys;
//   for (const QString &t : texts) keys.add(t);       // key i is the i-th text's
//   std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys.compare(a, b) < 0; });
class CzechSortKeys {
public:
    CzechSortKeys();
    ~CzechSortKeys();
    CzechSortKeys(const CzechSortKeys &) = delete;
    CzechSortKeys &operator=(const CzechSortKeys &) = delete;
    void reserve(size_t count);
    // The text is kept (shared, not copied) until the keys are gone.
    void add(const QString &text);
    size_t size() const { return texts_.size(); }
    // Negative, zero or positive as text a sorts before, with or after text b
    // (czechSortKey's order: ties of equal-ranking texts are zero).
    int compare(size_t a, size_t b) const;

    static constexpr size_t kPrefix = 64;

private:
    struct Prefix {
        uint8_t bytes[kPrefix];
        uint8_t length; // below kPrefix: the whole key
    };
    void makeFullKey(size_t i) const;

    std::vector<QString> texts_;
    std::vector<Prefix> prefixes_;
    mutable std::vector<uint32_t> fullAt_; // offset in full_ + 1, 0 while not made
    mutable std::vector<uint8_t> full_;
};

// Sorts the list in place, stable for equal texts.
void czechSort(QStringList &list);

} // namespace kx
