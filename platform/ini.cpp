#include "platform/ini.h"

#include "platform/atomic_file.h"
#include "platform/cp1250.h"
#include "platform/heap.h"
#include "platform/parts.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <sys/mman.h>
#include <sys/stat.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>

namespace kx {

namespace {

constexpr uint32_t kEmpty = 0;
constexpr uint32_t kGone = 0xFFFFFFFFu; // a removed slot: lookups walk past it
constexpr uint32_t kMaxKeyLen = 255; // longer keys are kept as written texts
constexpr uint32_t kMaxValueLen = 65535;
// Keys written into a section still kept as its text wait beside it while they
// are short ASCII, few, and the section is one the text readers read whole.
constexpr uint32_t kAddedKeyMax = 64;
constexpr uint32_t kAddedMax = 64;
constexpr uint32_t kTextSectionMax = 60000;

// Blanks and control characters end a key or value; a non-breaking space (0xA0
// in Windows-1250) is text and stays.
inline bool isBlank(unsigned char c) { return c <= 0x20; }

inline char16_t lowerAscii(char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c; }

// The value of a name of 1 to 10 digits without a leading zero, after one ASCII
// letter (given back in lower case) or none; 0 for any other name and for a
// value no count reaches.
template <class Char> uint32_t numberOfName(const Char *p, size_t n, char16_t &letter) {
    letter = 0;
    size_t j = 0;
    if (n && ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z'))) {
        letter = char16_t(p[0] | 0x20);
        j = 1;
    }
    if (n - j < 1 || n - j > 10 || p[j] == '0') {
        letter = 0;
        return 0;
    }
    uint64_t v = 0;
    for (; j < n; ++j) {
        if (p[j] < '0' || p[j] > '9') {
            letter = 0;
            return 0;
        }
        v = v * 10 + uint64_t(p[j] - '0');
    }
    if (v > uint64_t(INT32_MAX)) {
        letter = 0;
        return 0;
    }
    return uint32_t(v);
}

inline uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

template <class Unit> uint32_t hashLowered(const Unit *p, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ lowerAscii(char16_t(static_cast<std::make_unsigned_t<Unit>>(p[i])))) * 16777619u;
    return mix(h);
}

uint32_t hashUnits(QStringView s) {
    uint32_t h = 2166136261u;
    for (QChar c : s)
        h = (h ^ c.unicode()) * 16777619u;
    return mix(h);
}

bool isAscii(const char *p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

bool isAscii(QStringView s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

size_t slotsFor(size_t entries) {
    size_t n = 2;
    while (n < entries + entries / 4 + 1)
        n *= 2;
    return n;
}

void appendOneLine(QByteArray &out, const QString &v, IniDocument::Encoding encoding) {
    auto append = [&](QStringView text) {
        if (encoding == IniDocument::Encoding::Cp1250)
            cp1250::appendEncoded(out, text);
        else
            out += text.toUtf8();
    };
    // A line break inside a value would split the entry on the next load.
    if (!v.contains(QLatin1Char('\r')) && !v.contains(QLatin1Char('\n'))) {
        append(v);
        return;
    }
    QString w = v;
    w.replace(QLatin1Char('\r'), QLatin1Char(' '));
    w.replace(QLatin1Char('\n'), QLatin1Char(' '));
    append(w);
}

// Hands out the line breaks and "=" of a text one by one in order, found
// sixteen bytes at a time; stop when there are no more.
class Specials {
public:
    Specials(const char *begin, const char *stop) : at_(begin), stop_(stop) { load(); }
    const char *pop() {
        while (!mask_) {
            at_ += 16;
            if (at_ >= stop_)
                return stop_;
            load();
        }
        const char *c = at_ + __builtin_ctz(mask_);
        mask_ &= mask_ - 1;
        return c;
    }

private:
    void load() {
        const size_t left = size_t(stop_ - at_);
        const char *block = at_;
        char tail[16];
        if (left < 16) {
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, at_, left);
            block = tail;
        }
#ifdef __SSE2__
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
        const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')),
                                                    _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('=')));
        mask_ = uint32_t(_mm_movemask_epi8(m));
#else
        mask_ = 0;
        for (int i = 0; i < 16; ++i)
            if (block[i] == '\n' || block[i] == '\r' || block[i] == '=')
                mask_ |= 1u << i;
#endif
        if (left < 16)
            mask_ &= (1u << left) - 1;
    }
    const char *at_, *stop_;
    uint32_t mask_ = 0;
};

// Lines of a text: its LF count, or its CR count where it has no LF, plus one.
// Sixteen bytes at a time: it runs over the whole file before the first section
// is taken apart.
size_t countLines(const char *p, size_t n) {
    auto count = [p, n](char c) {
        size_t total = 0, i = 0;
#ifdef __SSE2__
        // Each byte lane counts up to 255 matches, then the lanes are summed.
        const __m128i want = _mm_set1_epi8(c);
        while (i + 16 <= n) {
            __m128i lanes = _mm_setzero_si128();
            for (int round = 0; round < 255 && i + 16 <= n; ++round, i += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
                lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(v, want));
            }
            const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
            total += size_t(_mm_cvtsi128_si32(sums)) + size_t(_mm_extract_epi16(sums, 4));
        }
#endif
        for (; i < n; ++i)
            total += p[i] == c;
        return total;
    };
    const size_t lf = count('\n');
    return (lf ? lf : count('\r')) + 1;
}

// One line of a text: [begin, end) before its line break, eq its first "=" (or
// nullptr). Lines end at CR LF, LF or a lone CR; p moves past the line's end.
struct LineCut {
    const char *begin, *end, *eq;
};
inline LineCut nextLine(Specials &specials, const char *&p, const char *stop) {
    const char *q = specials.pop(), *eq = nullptr;
    if (q < stop && *q == '=') {
        eq = q;
        do
            q = specials.pop();
        while (q < stop && *q == '=');
    }
    const LineCut line{p, q, eq};
    p = q + 1;
    if (q + 1 < stop && q[0] == '\r' && q[1] == '\n')
        p = specials.pop() + 1; // the LF of this CR LF
    return line;
}

// A line's text with its blanks trimmed: false for a blank line or a comment.
// The "=" is dropped when only blanks followed it (it cannot be: "=" is no blank).
inline bool trimmedLine(const LineCut &cut, const char *&b, const char *&e, const char *&eq) {
    b = cut.begin, e = cut.end, eq = cut.eq;
    while (b < e && isBlank(static_cast<unsigned char>(*b)))
        ++b;
    while (e > b && isBlank(static_cast<unsigned char>(e[-1])))
        --e;
    if (b == e || *b == ';')
        return false;
    if (eq >= e)
        eq = nullptr;
    return true;
}

// A key of up to eight ASCII bytes lower-cased into one word; false for others.
inline bool shortKey(const char *p, size_t n, const char *end, uint64_t &word) {
    if (n > 8)
        return false;
    uint64_t w = 0;
    if (p + 8 <= end) {
        std::memcpy(&w, p, 8);
        w = n == 8 ? w : w & ((uint64_t(1) << (8 * n)) - 1);
    } else {
        std::memcpy(&w, p, n);
    }
    constexpr uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    if (w & high)
        return false;
    // Bytes from 'A' to 'Z' get 0x20 added.
    const uint64_t upper = (w + (0x80 - 'A') * ones) & ~(w + (0x80 - 'Z' - 1) * ones) & high;
    word = w | (upper >> 2);
    return true;
}

} // namespace

struct IniDocument::Grown {
    std::vector<Entry> entries;
    std::vector<uint32_t> table;
    uint32_t used = 0; // slots taken, removed ones included
};

// Names of the common case (ASCII) are compared and hashed as they stand, lower-cased;
// any other name through its case-folded form.
struct IniDocument::Key {
    QStringView text;
    QString folded; // set when the name is not ASCII
    bool ascii = true;
    uint32_t hash = 0;

    explicit Key(QStringView s) : text(s), ascii(isAscii(s)) {
        if (ascii) {
            hash = hashLowered(s.utf16(), size_t(s.size()));
        } else {
            folded = s.toString().toCaseFolded();
            hash = hashUnits(folded);
        }
    }
    QString foldedText() const { return ascii ? text.toString().toLower() : folded; }
};

IniDocument::IniDocument(Encoding encoding) : encoding_(encoding) {}
IniDocument::~IniDocument() = default;
IniDocument::IniDocument(IniDocument &&) noexcept = default;
IniDocument &IniDocument::operator=(IniDocument &&) noexcept = default;

IniDocument::IniDocument(const IniDocument &o)
    : encoding_(o.encoding_), fileName_(o.fileName_), loadResult_(o.loadResult_), modified_(o.modified_),
      identity_(o.identity_), bytes_(o.bytes_), block_(o.block_), blockSize_(o.blockSize_), entries_(o.entries_), slots_(o.slots_), laterRuns_(o.laterRuns_),
      sectionSlots_(o.sectionSlots_), sectionSlotsUsed_(o.sectionSlotsUsed_), owned_(o.owned_),
      sharedSlots_(o.sharedSlots_), sharedCount_(o.sharedCount_), added_(o.added_) {
    sections_.reserve(o.sections_.size());
    for (const Section &s : o.sections_) {
        Section c;
        c.name = s.name;
        c.nameLen = s.nameLen;
        c.ownName = s.ownName;
        c.hash = s.hash;
        c.number = s.number;
        c.letter = s.letter;
        c.verbatim = s.verbatim;
        c.erased = s.erased;
        c.parsed = s.parsed;
        c.laterRuns = s.laterRuns;
        c.bodyBegin = s.bodyBegin;
        c.bodyEnd = s.bodyEnd;
        c.first = s.first;
        c.count = s.count;
        c.slotFirst = s.slotFirst;
        c.slotCount = s.slotCount;
        c.added = s.added;
        if (s.grown)
            c.grown = std::make_unique<Grown>(*s.grown);
        sections_.push_back(std::move(c));
    }
}

IniDocument &IniDocument::operator=(const IniDocument &o) {
    if (this != &o) {
        IniDocument copy(o);
        *this = std::move(copy);
    }
    return *this;
}

// ---- text of the buffer ----

QString IniDocument::decode(uint32_t offset, uint32_t length) const {
    const char *p = bytes_.constData() + offset;
    if (encoding_ == Encoding::Utf8)
        return QString::fromUtf8(p, length);
    if (isAscii(p, length))
        return QString::fromLatin1(p, length);
    return cp1250::decode(QByteArray::fromRawData(p, length));
}

QString IniDocument::keyText(const Entry &e) const { return e.ownKey() ? owned_[e.key()] : decode(e.key(), e.keyLen); }
QString IniDocument::valueText(const Entry &e) const {
    return e.ownValue() ? owned_[e.value()] : decode(e.value(), e.valueLen);
}
QString IniDocument::sectionName(const Section &s) const {
    return s.ownName ? owned_[s.name] : decode(s.name, s.nameLen);
}

uint32_t IniDocument::own(const QString &text) const {
    owned_.push_back(text);
    return uint32_t(owned_.size() - 1);
}

namespace {
constexpr qsizetype kSharedLength = 8; // keys and numbers; longer texts are rarely repeated
constexpr uint32_t kSharedMax = 4096;  // distinct shared texts; later ones are owned singly
} // namespace

int IniDocument::findShared(const QString &text) const {
    const size_t size = sharedSlots_.size();
    if (!size || text.size() > kSharedLength)
        return -1;
    for (size_t i = qHash(text) & (size - 1); sharedSlots_[i]; i = (i + 1) & (size - 1))
        if (owned_[sharedSlots_[i] - 1] == text)
            return int(sharedSlots_[i] - 1);
    return -1;
}

bool IniDocument::isShared(uint32_t index) const {
    return index < owned_.size() && findShared(owned_[index]) == int(index);
}

void IniDocument::placeShared(uint32_t index) {
    if ((sharedCount_ + 1) * 4 > sharedSlots_.size() * 3) {
        std::vector<uint32_t> old = std::move(sharedSlots_);
        sharedSlots_.assign(std::max<size_t>(16, old.size() * 2), 0);
        sharedCount_ = 0;
        for (uint32_t v : old)
            if (v)
                placeShared(v - 1);
    }
    size_t i = qHash(owned_[index]) & (sharedSlots_.size() - 1);
    while (sharedSlots_[i])
        i = (i + 1) & (sharedSlots_.size() - 1);
    sharedSlots_[i] = index + 1;
    ++sharedCount_;
}

uint32_t IniDocument::shared(const QString &text) {
    if (text.size() > kSharedLength || sharedCount_ >= kSharedMax)
        return own(text);
    const int found = findShared(text);
    if (found >= 0)
        return uint32_t(found);
    const uint32_t index = own(text);
    placeShared(index);
    return index;
}

uint32_t IniDocument::hashStored(const char *p, uint32_t n, const QString *owned) const {
    if (owned)
        return Key(*owned).hash;
    if (isAscii(p, n))
        return hashLowered(p, n);
    return hashUnits(decode(uint32_t(p - bytes_.constData()), n).toCaseFolded());
}

bool IniDocument::sameName(const Key &k, const char *p, uint32_t n, const QString *owned) const {
    if (owned) {
        const Key o(*owned);
        if (o.hash != k.hash)
            return false;
        if (o.ascii && k.ascii)
            return k.text.compare(o.text, Qt::CaseInsensitive) == 0;
        return o.foldedText() == k.foldedText();
    }
    if (k.ascii && isAscii(p, n)) {
        if (qsizetype(n) != k.text.size())
            return false;
        const char16_t *q = k.text.utf16();
        for (uint32_t i = 0; i < n; ++i)
            if (lowerAscii(char16_t(static_cast<unsigned char>(p[i]))) != lowerAscii(q[i]))
                return false;
        return true;
    }
    return decode(uint32_t(p - bytes_.constData()), n).toCaseFolded() == k.foldedText();
}

bool IniDocument::keyMatches(const Key &k, const Entry &e) const {
    if (e.raw() || e.deleted())
        return false;
    return sameName(k, bytes_.constData() + (e.ownKey() ? 0 : e.key()), e.keyLen, e.ownKey() ? &owned_[e.key()] : nullptr);
}

bool IniDocument::sectionMatches(const Key &k, const Section &s) const {
    if (s.hash != k.hash)
        return false;
    return sameName(k, bytes_.constData() + (s.ownName ? 0 : s.name), s.nameLen, s.ownName ? &owned_[s.name] : nullptr);
}

uint32_t IniDocument::entryHash(const Entry &e) const {
    return hashStored(bytes_.constData() + (e.ownKey() ? 0 : e.key()), e.keyLen, e.ownKey() ? &owned_[e.key()] : nullptr);
}

uint32_t IniDocument::sectionHash(const Section &s) const { return s.hash; }

// ---- sections ----

int IniDocument::findSection(const Key &k) const {
    const size_t size = sectionSlots_.size();
    if (!size)
        return -1;
    for (size_t i = k.hash & (size - 1);; i = (i + 1) & (size - 1)) {
        const uint32_t v = sectionSlots_[i];
        if (v == kEmpty)
            return -1;
        if (v != kGone && sectionMatches(k, sections_[v - 1]))
            return int(v - 1);
    }
}

int IniDocument::findSection(const QString &name) const { return findSection(Key(name)); }

void IniDocument::rehashSections(size_t size) {
    sectionSlots_.assign(size, kEmpty);
    sectionSlotsUsed_ = 0;
    for (size_t i = 0; i < sections_.size(); ++i)
        if (!sections_[i].erased) {
            size_t at = sectionHash(sections_[i]) & (size - 1);
            while (sectionSlots_[at] != kEmpty)
                at = (at + 1) & (size - 1);
            sectionSlots_[at] = uint32_t(i + 1);
            ++sectionSlotsUsed_;
        }
}

// Adds the last section to the section index.
void IniDocument::indexSection(int i) {
    if ((sectionSlotsUsed_ + 1) * 4 > sectionSlots_.size() * 3) {
        rehashSections(std::max<size_t>(16, sectionSlots_.size() * 2));
        return; // the rehash took the new section in
    }
    const size_t size = sectionSlots_.size();
    size_t at = sectionHash(sections_[size_t(i)]) & (size - 1);
    while (sectionSlots_[at] != kEmpty && sectionSlots_[at] != kGone)
        at = (at + 1) & (size - 1);
    if (sectionSlots_[at] == kEmpty)
        ++sectionSlotsUsed_;
    sectionSlots_[at] = uint32_t(i + 1);
}

int IniDocument::obtainSection(const QString &name) {
    const Key k(name);
    const int found = findSection(k);
    if (found >= 0)
        return found;
    Section s;
    s.ownName = true;
    s.name = own(name);
    s.hash = k.hash;
    s.number = numberOfName(name.utf16(), size_t(name.size()), s.letter);
    sections_.push_back(std::move(s));
    indexSection(int(sections_.size() - 1));
    return int(sections_.size() - 1);
}

// ---- entries of a section ----

IniDocument::Entry *IniDocument::entries(Section &s) const {
    return s.grown ? s.grown->entries.data() : entries_.data() + s.first;
}
const IniDocument::Entry *IniDocument::entries(const Section &s) const {
    return s.grown ? s.grown->entries.data() : entries_.data() + s.first;
}
uint32_t IniDocument::entryCount(const Section &s) const {
    return s.grown ? uint32_t(s.grown->entries.size()) : s.count;
}

namespace {
// Open addressing with linear probing; a slot holds entry + 1, 0 when empty and
// the type's largest value when its entry was removed.
template <class Slot> constexpr Slot gone() { return Slot(~Slot(0)); }

template <class Slot, class Match> int probe(const Slot *table, uint32_t size, uint32_t hash, Match &&match) {
    if (!size)
        return -1;
    for (uint32_t i = hash & (size - 1);; i = (i + 1) & (size - 1)) {
        const Slot v = table[i];
        if (v == 0)
            return -1;
        if (v != gone<Slot>() && match(uint32_t(v - 1)))
            return int(v - 1);
    }
}

template <class Slot> void unlink(Slot *table, uint32_t size, uint32_t hash, uint32_t entry) {
    for (uint32_t i = hash & (size - 1); table[i] != 0; i = (i + 1) & (size - 1))
        if (table[i] == Slot(entry + 1)) {
            table[i] = gone<Slot>();
            return;
        }
}
} // namespace

int IniDocument::findEntry(const Section &s, const Key &k) const {
    const Entry *es = entries(s);
    auto match = [&](uint32_t j) { return keyMatches(k, es[j]); };
    if (s.grown)
        return probe(s.grown->table.data(), uint32_t(s.grown->table.size()), k.hash, match);
    return probe(slots_.data() + s.slotFirst, s.slotCount, k.hash, match);
}

// Fills a fresh table for entries; of duplicate keys the first stays, the later
// ones are dropped. Returns the slots taken.
template <class Slot>
uint32_t IniDocument::fillIndex(Slot *table, uint32_t size, Entry *es, uint32_t count, const uint32_t *hashes) const {
    const char *base = bytes_.constData();
    uint32_t used = 0;
    for (uint32_t j = 0; j < count; ++j) {
        Entry &e = es[j];
        if (e.raw() || e.deleted())
            continue;
        uint32_t at = (hashes ? hashes[j] : entryHash(e)) & (size - 1);
        bool duplicate = false;
        for (; table[at] != 0; at = (at + 1) & (size - 1)) {
            const Entry &o = es[table[at] - 1];
            if (!o.ownKey() && !e.ownKey() && isAscii(base + o.key(), o.keyLen) && isAscii(base + e.key(), e.keyLen)) {
                if (o.keyLen == e.keyLen &&
                    std::equal(base + o.key(), base + o.key() + o.keyLen, base + e.key(),
                               [](char a, char b) { return lowerAscii(char16_t(a)) == lowerAscii(char16_t(b)); })) {
                    duplicate = true;
                    break;
                }
                continue;
            }
            if (keyMatches(Key(keyText(e)), o)) {
                duplicate = true;
                break;
            }
        }
        if (duplicate) {
            e.markDeleted();
        } else {
            table[at] = Slot(j + 1);
            ++used;
        }
    }
    return used;
}

// Indexes a parsed section. Sections of up to 65,534 keys (all but a task after
// decades of daily roll-overs) take two bytes per slot.
void IniDocument::buildIndex(Section &s, const uint32_t *hashes) const {
    const uint32_t size = uint32_t(slotsFor(s.count));
    if (s.count < 0xFFFF) {
        makeRoom(0, size);
        s.slotFirst = uint32_t(slots_.size());
        s.slotCount = size;
        slots_.resize(slots_.size() + size, 0);
        fillIndex(slots_.data() + s.slotFirst, size, entries_.data() + s.first, s.count, hashes);
        return;
    }
    auto g = std::make_unique<Grown>();
    g->entries.assign(entries_.begin() + s.first, entries_.begin() + s.first + s.count);
    g->table.assign(size, 0);
    g->used = fillIndex(g->table.data(), size, g->entries.data(), s.count, hashes);
    s.grown = std::move(g);
}

IniDocument::Grown &IniDocument::grow(Section &s) const {
    if (s.grown)
        return *s.grown;
    auto g = std::make_unique<Grown>();
    g->entries.assign(entries_.begin() + s.first, entries_.begin() + s.first + s.count);
    const uint32_t size = uint32_t(std::max<size_t>(8, slotsFor(s.count * 2)));
    g->table.assign(size, 0);
    g->used = fillIndex(g->table.data(), size, g->entries.data(), s.count, nullptr);
    s.grown = std::move(g);
    return *s.grown;
}

// The few sections every run looks into (the counts, the categories) fit a
// small first block. Past it, room for every line of the file and a quarter more
// for written keys is made at once: one block, whose pages are taken only as
// sections are taken apart, copied once at most when a run adds its keys to
// every record. Beyond that, a quarter more at a time.
void IniDocument::makeRoom(size_t moreEntries, size_t moreSlots) const {
    constexpr size_t kFirstBlock = 1024;
    auto grown = [this](size_t capacity, size_t needed, size_t perLine) {
        size_t want = capacity + capacity / 4;
        if (capacity < kFirstBlock * perLine)
            want = kFirstBlock * perLine;
        else if (capacity <= 2 * kFirstBlock * perLine) {
            const size_t lines = countLines(bytes_.constData(), size_t(bytes_.size()));
            want = std::max(want, (lines + lines / 4 + 16) * perLine);
        }
        return std::max(want, needed);
    };
    if (entries_.size() + moreEntries > entries_.capacity())
        entries_.reserve(grown(entries_.capacity(), entries_.size() + moreEntries, 1));
    if (slots_.size() + moreSlots > slots_.capacity())
        slots_.reserve(grown(slots_.capacity(), slots_.size() + moreSlots, 2));
}

// The section taken apart last lies at the end of the entries and of the index,
// and grows there without a copy of its own: a run writes into each record just
// after taking it apart.
bool IniDocument::growsInPlace(Section &s, const Entry &e, uint32_t hash) const {
    if (s.grown || !s.parsed || !s.slotCount || size_t(s.first) + s.count != entries_.size() ||
        size_t(s.slotFirst) + s.slotCount != slots_.size() || s.count + 2 >= 0xFFFF)
        return false;
    makeRoom(1, 0);
    entries_.push_back(e);
    ++s.count;
    if (e.raw())
        return true;
    if (s.count * 4 > s.slotCount * 3) {
        // Fuller than three quarters (removed keys counted too): twice the size.
        const uint32_t size = uint32_t(slotsFor(size_t(s.count) * 2));
        makeRoom(0, size_t(s.slotFirst) + size - slots_.size());
        slots_.resize(s.slotFirst);
        slots_.resize(size_t(s.slotFirst) + size, 0);
        s.slotCount = size;
        fillIndex(slots_.data() + s.slotFirst, size, entries_.data() + s.first, s.count, nullptr);
        return true;
    }
    uint16_t *table = slots_.data() + s.slotFirst;
    uint32_t at = hash & (s.slotCount - 1);
    while (table[at] != 0 && table[at] != gone<uint16_t>())
        at = (at + 1) & (s.slotCount - 1);
    table[at] = uint16_t(s.count);
    return true;
}

void IniDocument::appendEntry(Section &s, const Entry &e, uint32_t hash) const {
    if (growsInPlace(s, e, hash))
        return;
    Grown &g = grow(s);
    g.entries.push_back(e);
    if (e.raw())
        return;
    if ((g.used + 1) * 4 > g.table.size() * 3) {
        const uint32_t size = uint32_t(g.table.size() * 2);
        g.table.assign(size, 0);
        g.used = fillIndex(g.table.data(), size, g.entries.data(), uint32_t(g.entries.size() - 1), nullptr);
    }
    const size_t size = g.table.size();
    size_t at = hash & (size - 1);
    while (g.table[at] != 0 && g.table[at] != gone<uint32_t>())
        at = (at + 1) & (size - 1);
    if (g.table[at] == 0)
        ++g.used;
    g.table[at] = uint32_t(g.entries.size());
}

void IniDocument::removeSlot(Section &s, uint32_t hash, uint32_t entry) {
    if (s.grown)
        unlink(s.grown->table.data(), uint32_t(s.grown->table.size()), hash, entry);
    else
        unlink(slots_.data() + s.slotFirst, s.slotCount, hash, entry);
}

// ---- file ----

IniDocument::Identity IniDocument::identityOf(const QString &path, bool forLoad) {
    Identity id;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    id.size = st.st_size;
    id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.inode = st.st_ino;
    id.device = st.st_dev;
    id.valid = true;
    if (forLoad) {
        // A file written within the last moments may be written again within the
        // same tick of the file system's clock, same size, same time: such a
        // reading is not trusted, and the next load reads the file again.
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        if (id.mtimeNs > nowNs - 50'000'000)
            id.valid = false;
    }
    return id;
}


IniDocument::LoadResult IniDocument::load(const QString &path) {
    if (identity_.valid && !modified_ && !protectsDamagedFile() && path == fileName_ &&
        identityOf(path, false) == identity_) {
        loadResult_ = LoadResult::Ok;
        return loadResult_;
    }
    clear();
    modified_ = false;
    fileName_ = path;
    QFile f(path);
    if (!f.exists()) {
        loadResult_ = LoadResult::Missing;
        return loadResult_;
    }
    const Identity before = identityOf(path, true);
    if (!f.open(QIODevice::ReadOnly)) {
        loadResult_ = LoadResult::Unreadable;
        return loadResult_;
    }
    // Read at its size: the buffer is kept as the document's text. A large file
    // goes into a block of its own, filled with few page faults.
    const qint64 size = qMax<qint64>(0, f.size());
    // (One byte more: the text ends in a NUL as a QByteArray's does.)
    std::shared_ptr<char> block = size_t(size) >= kLargeBlockFrom ? largeBlock(size_t(size) + 1) : nullptr;
    QByteArray bytes;
    qint64 got = 0;
    if (block) {
        got = f.read(block.get(), size);
        if (got >= 0)
            bytes = QByteArray::fromRawData(block.get(), got); // a view: no copy
    } else {
        bytes = QByteArray(size, Qt::Uninitialized);
        populatePages(bytes.data(), size_t(bytes.size()));
        got = bytes.isEmpty() ? 0 : f.read(bytes.data(), bytes.size());
        if (got >= 0 && got < bytes.size())
            bytes.truncate(got);
    }
    if (got == size) {
        // A file that grew while it was read (its text then leaves the block).
        if (const QByteArray more = f.readAll(); !more.isEmpty())
            bytes += more;
    }
    if (got < 0 || f.error() != QFileDevice::NoError) {
        loadResult_ = LoadResult::Unreadable;
        return loadResult_;
    }
    // Text files never hold NUL bytes; such a file is not ours to overwrite.
    if (bytes.contains('\0')) {
        loadResult_ = LoadResult::Damaged;
        return loadResult_;
    }
    parse(bytes);
    // What a file that grew while it was read took from the heap is its own.
    if (block && bytes_.constData() == block.get()) {
        block_ = std::move(block);
        blockSize_ = size_t(size);
    }
    if (sections_.empty() && std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return !isBlank(uchar(c)); })) {
        loadResult_ = LoadResult::Damaged;
        return loadResult_;
    }
    loadResult_ = LoadResult::Ok;
    identity_ = before;
    return loadResult_;
}

void IniDocument::parse(const QByteArray &bytes) {
    entries_.clear();
    slots_.clear();
    sections_.clear();
    laterRuns_.clear();
    sectionSlots_.clear();
    sectionSlotsUsed_ = 0;
    owned_.clear();
    sharedSlots_.clear();
    sharedCount_ = 0;
    added_.clear();
    hashedSection_ = -1;
    identity_ = Identity();
    bytes_ = bytes;
    if (block_ && bytes_.constData() != block_.get()) {
        block_.reset();
        blockSize_ = 0;
    }
    const char *const base = bytes_.constData();
    const size_t n = size_t(bytes_.size());
    if (n > Entry::kOffset) {
        bytes_.clear(); // beyond what the offsets hold; no INI file is this large
        return;
    }
    std::vector<Header> headers;
    findHeaders(base, n, headers);
    // The index is made once at its final size: a file's sections are never
    // rehashed as they are found.
    if (!headers.empty())
        sectionSlots_.assign(std::max<size_t>(16, slotsFor(headers.size() + headers.size() / 2)), kEmpty);
    sections_.reserve(headers.size());
    int current = -1;        // section the lines go to
    bool continuing = false; // a repeated section: its lines join the first one
    uint32_t bodyStart = 0;
    auto closeBody = [&](uint32_t end) {
        if (current < 0)
            return;
        Section &s = sections_[size_t(current)];
        if (!continuing) {
            s.bodyBegin = bodyStart;
            s.bodyEnd = end;
        } else if (end > bodyStart) {
            laterRuns_.push_back({uint32_t(current), bodyStart, end});
            s.laterRuns = true;
        }
    };
    // The names' hashes beside the index while it is filled: a slot is passed
    // over without a look into its section.
    std::vector<uint32_t> slotHashes(sectionSlots_.size());
    for (const Header &h : headers) {
        closeBody(h.lineBegin);
        size_t at = 0;
        const int found = findStoredSection(h, slotHashes.data(), at);
        if (found >= 0) {
            current = found;
            continuing = true;
        } else {
            Section s;
            s.name = h.name;
            s.nameLen = h.nameLen;
            s.hash = h.hash;
            s.number = h.number;
            s.letter = h.letter;
            s.parsed = false;
            sections_.push_back(std::move(s));
            current = int(sections_.size() - 1);
            sectionSlots_[at] = uint32_t(current + 1);
            slotHashes[at] = h.hash;
            ++sectionSlotsUsed_;
            continuing = false;
        }
        bodyStart = h.lineEnd;
    }
    closeBody(uint32_t(n));
}

namespace {
// Below this a file's section lines are found on the calling thread alone.
size_t g_splitAbove = 1u << 20;
} // namespace

void IniDocument::splitTextsAbove(size_t bytes) { g_splitAbove = bytes; }

// Only the section lines are found here: a "[" that begins a line (after blanks)
// and a line that ends in "]". Lines never cross a line start, so a large text
// is cut at line starts and its pieces are searched side by side, each into its
// own list; the lists follow one another in file order.
void IniDocument::findHeaders(const char *base, size_t n, std::vector<Header> &out) const {
    const size_t parts = n > g_splitAbove ? std::min<size_t>(4, n / std::max<size_t>(1, g_splitAbove / 2)) : 1;
    if (parts <= 1) {
        headersIn(base, 0, n, out);
        return;
    }
    std::vector<size_t> cuts{0};
    for (size_t i = 1; i < parts; ++i) {
        size_t c = std::max(cuts.back(), n * i / parts);
        const void *lf = c < n ? std::memchr(base + c, '\n', n - c) : nullptr;
        c = lf ? size_t(static_cast<const char *>(lf) - base) + 1 : n;
        cuts.push_back(c);
    }
    cuts.push_back(n);
    std::vector<std::vector<Header>> found(parts);
    runInParts(int(parts), [&](int i) { headersIn(base, cuts[size_t(i)], cuts[size_t(i) + 1], i ? found[size_t(i)] : out); });
    size_t total = out.size();
    for (size_t i = 1; i < parts; ++i)
        total += found[i].size();
    out.reserve(total);
    for (size_t i = 1; i < parts; ++i)
        out.insert(out.end(), found[i].begin(), found[i].end());
}

// The section lines of base [from, to), which begins at a line start and ends
// after a line end (or at the end of the text).
void IniDocument::headersIn(const char *base, size_t from, size_t to, std::vector<Header> &out) const {
    const char *const stop = base + to;
    const char *x = base + from;
    while (x < stop && (x = static_cast<const char *>(std::memchr(x, '[', size_t(stop - x))))) {
        const char *b = x;
        while (b > base && b[-1] != '\n' && b[-1] != '\r' && isBlank(static_cast<unsigned char>(b[-1])))
            --b;
        if (b > base && b[-1] != '\n' && b[-1] != '\r') {
            ++x; // inside a line
            continue;
        }
        const char *q = lineEnd(x, stop);
        const char *e = q;
        while (e > x && isBlank(static_cast<unsigned char>(e[-1])))
            --e;
        if (e - x < 2 || e[-1] != ']') {
            x = q;
            continue;
        }
        const char *nb = x + 1, *ne = e - 1;
        while (nb < ne && isBlank(static_cast<unsigned char>(*nb)))
            ++nb;
        while (ne > nb && isBlank(static_cast<unsigned char>(ne[-1])))
            --ne;
        Header h;
        h.lineBegin = uint32_t(b - base);
        h.lineEnd = uint32_t(q - base);
        h.name = uint32_t(nb - base);
        h.nameLen = uint32_t(ne - nb);
        h.ascii = isAscii(nb, h.nameLen);
        h.hash = h.ascii ? hashLowered(nb, h.nameLen) : hashStored(nb, h.nameLen, nullptr);
        h.number = numberOfName(nb, h.nameLen, h.letter);
        out.push_back(h);
        x = q;
    }
}

// The section of the same name as a section line of the text, or -1 with the
// free slot for it in at. Only sections of the text exist while it is parsed,
// and the index never fills while it is parsed.
int IniDocument::findStoredSection(const Header &h, const uint32_t *slotHashes, size_t &at) const {
    const size_t size = sectionSlots_.size();
    const char *const base = bytes_.constData();
    for (size_t i = h.hash & (size - 1);; i = (i + 1) & (size - 1)) {
        const uint32_t v = sectionSlots_[i];
        if (v == kEmpty) {
            at = i;
            return -1;
        }
        if (slotHashes[i] != h.hash)
            continue;
        const Section &s = sections_[v - 1];
        if (h.ascii && s.nameLen != h.nameLen)
            continue;
        const char *a = base + s.name, *b = base + h.name;
        if (h.ascii && isAscii(a, s.nameLen)) {
            uint32_t j = 0;
            while (j < h.nameLen && lowerAscii(char16_t(uchar(a[j]))) == lowerAscii(char16_t(uchar(b[j]))))
                ++j;
            if (j == h.nameLen)
                return int(v - 1);
        } else if (decode(s.name, s.nameLen).toCaseFolded() == decode(h.name, h.nameLen).toCaseFolded()) {
            return int(v - 1);
        }
    }
}

// The key lines of bytes_ [begin, end) as entries at the end of out, with the
// hash of each key in hashes.
void IniDocument::parseLines(uint32_t begin, uint32_t end, std::vector<Entry> &out, std::vector<uint32_t> &hashes) const {
    const char *const base = bytes_.constData();
    const char *const stop = base + end;
    const char *p = base + begin;
    Specials specials(p, stop);
    while (p < stop) {
        const char *b, *e, *eq;
        if (!trimmedLine(nextLine(specials, p, stop), b, e, eq))
            continue;
        Entry en;
        const char *kb = b, *ke = eq ? eq : e;
        while (ke > kb && isBlank(static_cast<unsigned char>(ke[-1])))
            --ke;
        uint32_t h = 0;
        if (uint32_t(ke - kb) > kMaxKeyLen) {
            en.setKey(own(decode(uint32_t(kb - base), uint32_t(ke - kb))), true);
            if (eq)
                h = Key(owned_[en.key()]).hash;
        } else {
            en.setKey(uint32_t(kb - base), false);
            en.keyLen = uint8_t(ke - kb);
            if (eq) {
                uint32_t f = 2166136261u;
                bool ascii = true;
                for (const char *c = kb; c < ke; ++c) {
                    const unsigned char u = static_cast<unsigned char>(*c);
                    ascii = ascii && u < 0x80;
                    f = (f ^ lowerAscii(u)) * 16777619u;
                }
                h = ascii ? mix(f) : hashStored(kb, en.keyLen, nullptr);
            }
        }
        if (!eq) {
            en.markRaw();
        } else {
            const char *vb = eq + 1;
            while (vb < e && isBlank(static_cast<unsigned char>(*vb)))
                ++vb;
            // The value is found from the key, unless the key is kept apart, the
            // two lie far apart or the value is long.
            if (en.ownKey() || vb - ke > 255 || uint32_t(e - vb) > kMaxValueLen) {
                en.setOwnedValue(own(decode(uint32_t(vb - base), uint32_t(e - vb))));
            } else {
                en.gap = uint8_t(vb - ke);
                en.valueLen = uint16_t(e - vb);
            }
        }
        out.push_back(en);
        hashes.push_back(h);
    }
}

void IniDocument::ensureParsed(size_t si) const {
    if (sections_[si].parsed)
        return;
    // The keys' hashes, reused: sections are taken apart one by one.
    static thread_local std::vector<uint32_t> hashes;
    hashes.clear();
    {
        Section &s = sections_[si];
        s.parsed = true;
        s.first = uint32_t(entries_.size());
        makeRoom(countLines(bytes_.constData() + s.bodyBegin, s.bodyEnd - s.bodyBegin), 0);
        parseLines(s.bodyBegin, s.bodyEnd, entries_, hashes);
        s.count = uint32_t(entries_.size() - s.first);
        buildIndex(s, hashes.data());
        // Keys written while the section was text follow its lines, as they
        // would had it been taken apart at the first of them.
        for (uint32_t a = s.added; a; a = added_[a - 1].next) {
            const Added &w = added_[a - 1];
            Entry e;
            e.setKey(w.key, true);
            e.setOwnedValue(w.value);
            appendEntry(s, e, w.hash);
        }
        s.added = 0;
    }
    if (!sections_[si].laterRuns)
        return;
    // Later lines of a repeated section are added to the first, as writes would.
    for (const Run &r : laterRuns_) {
        if (r.section != si)
            continue;
        const size_t runStart = entries_.size();
        hashes.clear();
        parseLines(r.begin, r.end, entries_, hashes);
        std::vector<Entry> run(entries_.begin() + qsizetype(runStart), entries_.end());
        entries_.resize(runStart);
        for (const Entry &e : run) {
            Section &s = sections_[si];
            if (e.raw()) {
                appendEntry(s, e, 0);
                continue;
            }
            const QString text = keyText(e);
            const Key k(text);
            if (findEntry(s, k) < 0)
                appendEntry(s, e, k.hash);
        }
    }
}

namespace {

// The lines of bytes [begin, end) of a section as parseLines takes them apart,
// without taking them apart: f(key, keyLength, value, valueLength, hasEquals)
// for each key line, blanks trimmed (a line without "=" is its key alone). False
// at the first line parseLines would keep as a written text (a key over
// kMaxKeyLen bytes, a value over kMaxValueLen or far from its key).
template <class F> bool eachTextLine(const char *base, uint32_t begin, uint32_t end, F &&f) {
    const char *const stop = base + end;
    const char *p = base + begin;
    Specials specials(p, stop);
    while (p < stop) {
        const char *b, *e, *eq;
        if (!trimmedLine(nextLine(specials, p, stop), b, e, eq))
            continue;
        const char *ke = eq ? eq : e;
        while (ke > b && isBlank(static_cast<unsigned char>(ke[-1])))
            --ke;
        if (uint32_t(ke - b) > kMaxKeyLen)
            return false;
        if (!eq) {
            if (!f(b, uint32_t(ke - b), nullptr, 0u, false))
                return false;
            continue;
        }
        const char *vb = eq + 1;
        while (vb < e && isBlank(static_cast<unsigned char>(*vb)))
            ++vb;
        if (vb - ke > 255 || uint32_t(e - vb) > kMaxValueLen || !f(b, uint32_t(ke - b), vb, uint32_t(e - vb), true))
            return false;
    }
    return true;
}

// The keys of one section seen so far, to find a key that stands twice (the
// later one is left out of a save, as a section taken apart leaves it out).
// ASCII keys only, letter case folded; anything else answers "repeated", and
// the section is then taken apart to be written.
class SeenKeys {
public:
    void clear() {
        keys_.clear();
        if (++stamp_ == 0) {
            std::fill(table_.begin(), table_.end(), Slot{});
            stamp_ = 1;
        }
    }
    // True when the key stood before in the section (or cannot be told here).
    bool repeated(const char *k, uint32_t n) {
        uint32_t h = 2166136261u;
        for (uint32_t i = 0; i < n; ++i) {
            const unsigned char u = static_cast<unsigned char>(k[i]);
            if (u >= 0x80)
                return true;
            h = (h ^ lowerAscii(u)) * 16777619u;
        }
        if ((keys_.size() + 1) * 2 > table_.size()) {
            table_.assign(std::max<size_t>(128, table_.size() * 2), Slot{});
            stamp_ = 1;
            const std::vector<Key> kept = std::move(keys_);
            keys_.clear();
            for (const Key &o : kept)
                place(o);
        }
        const size_t mask = table_.size() - 1;
        for (size_t at = h & mask; table_[at].stamp == stamp_; at = (at + 1) & mask) {
            const Key &o = keys_[table_[at].index];
            if (o.hash == h && o.n == n &&
                std::equal(k, k + n, o.p, [](char a, char b) { return lowerAscii(uchar(a)) == lowerAscii(uchar(b)); }))
                return true;
        }
        place({k, n, h});
        return false;
    }

private:
    struct Key {
        const char *p;
        uint32_t n, hash;
    };
    struct Slot {
        uint32_t stamp = 0, index = 0;
    };
    void place(const Key &key) {
        const size_t mask = table_.size() - 1;
        size_t at = key.hash & mask;
        while (table_[at].stamp == stamp_)
            at = (at + 1) & mask;
        table_[at] = {stamp_, uint32_t(keys_.size())};
        keys_.push_back(key);
    }
    std::vector<Key> keys_;
    std::vector<Slot> table_ = std::vector<Slot>(128);
    uint32_t stamp_ = 1;
};

// The short keys of one section seen so far, up to eight ASCII bytes in one word
// with their letters folded. Records hold their keys in the same order: while a
// section's keys follow those of the last section found without a key twice,
// each is told new by one compare, and only past them by a table of the keys.
class SeenWords {
public:
    void clear() {
        next_ = last_.data();
        lastEnd_ = next_ + last_.size();
        hashing_ = false;
    }
    bool repeated(uint64_t word) {
        if (!hashing_) {
            if (next_ != lastEnd_ && *next_ == word) {
                ++next_;
                return false;
            }
            startHashing();
        }
        if ((keys_.size() + 1) * 2 > slots_.size())
            grow();
        const size_t mask = slots_.size() - 1;
        size_t at = slotOf(word) & mask;
        for (; slots_[at].stamp == stamp_; at = (at + 1) & mask)
            if (slots_[at].word == word)
                return true;
        slots_[at] = {word, stamp_};
        keys_.push_back(word);
        return false;
    }
    // The section held no key twice: the next one is compared with its keys.
    void keep() {
        if (hashing_)
            last_.swap(keys_);
    }

private:
    struct Slot {
        uint64_t word = 0;
        uint32_t stamp = 0;
    };
    static size_t slotOf(uint64_t word) { return size_t((word * 0x9E3779B97F4A7C15ull) >> 32); }
    void startHashing() {
        hashing_ = true;
        if (++stamp_ == 0) {
            std::fill(slots_.begin(), slots_.end(), Slot{});
            stamp_ = 1;
        }
        keys_.clear();
        for (const uint64_t *w = last_.data(); w != next_; ++w)
            place(*w);
    }
    void place(uint64_t word) {
        if ((keys_.size() + 1) * 2 > slots_.size())
            grow();
        const size_t mask = slots_.size() - 1;
        size_t at = slotOf(word) & mask;
        while (slots_[at].stamp == stamp_)
            at = (at + 1) & mask;
        slots_[at] = {word, stamp_};
        keys_.push_back(word);
    }
    void grow() {
        slots_.assign(slots_.size() * 2, Slot{});
        stamp_ = 1;
        const size_t mask = slots_.size() - 1;
        for (uint64_t word : keys_) {
            size_t at = slotOf(word) & mask;
            while (slots_[at].stamp == stamp_)
                at = (at + 1) & mask;
            slots_[at] = {word, stamp_};
        }
    }
    std::vector<uint64_t> last_, keys_; // keys_: those of the section, once hashing
    std::vector<Slot> slots_ = std::vector<Slot>(128);
    const uint64_t *next_ = nullptr, *lastEnd_ = nullptr; // the next of last_ to follow, and its end
    bool hashing_ = false;
    uint32_t stamp_ = 1;
};

// The first n bytes of a word.
constexpr uint64_t kLowBytes[9] = {0,
                                   0xFF,
                                   0xFFFF,
                                   0xFFFFFF,
                                   0xFFFFFFFF,
                                   0xFFFFFFFFFFull,
                                   0xFFFFFFFFFFFFull,
                                   0xFFFFFFFFFFFFFFull,
                                   0xFFFFFFFFFFFFFFFFull};

// A line of [p, stop) as standsAsWritten takes it, found byte by byte: a long line,
// or one too near the text's end to read sixteen bytes. Its CR in end, its first
// "=" in equals (or nullptr); false when it is not as a save writes it.
bool plainLine(const char *p, const char *stop, const char *&end, const char *&equals) {
    end = static_cast<const char *>(std::memchr(p, '\r', size_t(stop - p) + 1));
    equals = static_cast<const char *>(std::memchr(p, '=', size_t(end - p)));
    if (end == p || end >= stop || end[1] != '\n' || std::memchr(p, '\n', size_t(end - p)))
        return false;
    if (isBlank(uchar(*p)) || *p == ';' || isBlank(uchar(end[-1])))
        return false;
    if (!equals)
        return size_t(end - p) <= kMaxKeyLen;
    return !(equals > p && isBlank(uchar(equals[-1]))) && !(equals + 1 < end && isBlank(uchar(equals[1]))) &&
           size_t(end - equals - 1) <= kMaxValueLen;
}

// True when the bytes [body, body + n) of a section are what a save writes for
// them: the header's line break, lines "key=value" or lines without "=", each
// ending in CR LF with no blank to trim, no comment or blank line among them, no
// key twice and none the section would keep as a written text, then the blank
// line that ends the section. A save then copies them whole. The records of the
// program's own file always are, and the first save after a load looks through
// every one of them: a line of under sixteen bytes is looked at in one piece.
// Keys that differ only in a bit that folds letters ("@" and "`") count as the
// same: the section is then written line by line, as is any other. The text may
// be read up to limit.
bool standsAsWritten(const char *body, size_t n, const char *limit, SeenWords &words, SeenKeys &keys) {
    if (n < 4 || body[0] != '\r' || body[1] != '\n' || body[n - 2] != '\r' || body[n - 1] != '\n' ||
        (n > 4 && body[n - 3] != '\n'))
        return false;
    words.clear();
    keys.clear();
    const char *const stop = body + n - 2; // the closing blank line's CR: no line's search passes it
    const bool wide = limit - stop >= 16;  // sixteen bytes from any line's start may be read
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), equal = _mm_set1_epi8('='),
                  space = _mm_set1_epi8(' ');
#endif
    const char *end;
    for (const char *p = body + 2; p < stop; p = end + 2) {
        const char *equals = nullptr;
        uint64_t word = 0;
#ifdef __SSE2__
        const __m128i v = wide ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)) : _mm_setzero_si128();
        const unsigned crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
        if (crs) {
            // A line of under sixteen bytes, the common one: no line feed in it, a CR
            // LF after it, no blank at its ends nor beside its first "=".
            const unsigned at = unsigned(__builtin_ctz(crs)), inLine = (1u << at) - 1;
            end = p + at;
            // (A line running into the closing blank line holds its LF.)
            if (at == 0 || end[1] != '\n' || *p == ';')
                return false;
            const unsigned blanks = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, space), v)));
            const unsigned eqs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, equal))) & inLine;
            const unsigned first = eqs & (0u - eqs);
            const unsigned lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
            if ((lfs & inLine) | (blanks & (1u | (1u << (at - 1)) | (((first >> 1) | (first << 1)) & inLine))))
                return false;
            if (!eqs)
                continue;
            equals = p + __builtin_ctz(eqs);
            word = uint64_t(_mm_cvtsi128_si64(v));
        } else
#endif
        {
            if (!plainLine(p, stop, end, equals))
                return false;
            if (!equals)
                continue;
            std::memcpy(&word, p, std::min<size_t>(8, size_t(limit - p)));
        }
        const size_t kn = size_t(equals - p);
        if (kn > 8) {
            if (kn > kMaxKeyLen || keys.repeated(p, uint32_t(kn)))
                return false;
            continue;
        }
        word &= kLowBytes[kn];
        // Letters fold by their 0x20 bit: keys that differ only there count as one.
        if ((word & 0x8080808080808080ull) || words.repeated(word | (0x2020202020202020ull & kLowBytes[kn])))
            return false;
    }
    words.keep();
    return true;
}

// Copies n bytes to o and returns the end: the keys and small numbers written
// into records are a few bytes each, copied here without a call.
inline char *putBytes(char *o, const char *p, size_t n) {
    if (n > 16) {
        std::memcpy(o, p, n);
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        std::memcpy(o, &a, 8);
        std::memcpy(o + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        std::memcpy(o, &a, 4);
        std::memcpy(o + n - 4, &b, 4);
    } else if (n) {
        o[0] = p[0];
        o[n / 2] = p[n / 2];
        o[n - 1] = p[n - 1];
    }
    return o + n;
}

// Where a save's lines go. serialize counts them, then copies them into a buffer
// of their size; save hands them to the file through a buffer of its own, and
// writes a long text straight from where it stands.
class CountedLines {
public:
    void put(const char *, size_t n) { size_ += n; }
    void put(char) { ++size_; }
    size_t size() const { return size_; }

private:
    size_t size_ = 0;
};

class LinesInBuffer {
public:
    explicit LinesInBuffer(char *o) : o_(o) {}
    void put(const char *p, size_t n) { o_ = putBytes(o_, p, n); }
    void put(char c) { *o_++ = c; }
    const char *end() const { return o_; }

private:
    char *o_;
};

class LinesInFile {
public:
    explicit LinesInFile(const WritePiece &write)
        : write_(write), buffer_(new char[kSize]), o_(buffer_.get()), end_(o_ + kSize) {}
    void put(const char *p, size_t n) {
        if (size_t(end_ - o_) >= n)
            o_ = putBytes(o_, p, n);
        else
            putPast(p, n);
    }
    void put(char c) {
        if (o_ == end_)
            flush();
        *o_++ = c;
    }
    // False when a write failed; the save is then given up.
    bool finish() {
        flush();
        return ok_;
    }

private:
    static constexpr size_t kSize = size_t(128) << 10;
    void flush() {
        if (o_ > buffer_.get() && ok_)
            ok_ = write_(buffer_.get(), size_t(o_ - buffer_.get()));
        o_ = buffer_.get();
    }
    void putPast(const char *p, size_t n) {
        flush();
        if (n >= kSize / 2)
            ok_ = ok_ && write_(p, n);
        else
            o_ = putBytes(o_, p, n);
    }
    const WritePiece &write_;
    std::unique_ptr<char[]> buffer_;
    char *o_, *end_;
    bool ok_ = true;
};

} // namespace

// Each written text in the document's encoding once, one after another.
struct IniDocument::Written {
    struct Placed {
        uint32_t at = UINT32_MAX, n = 0;
    };
    std::vector<Placed> placed;
    QByteArray pool;
};

template <class Out> void IniDocument::writeLines(Out &out, Written &written) const {
    // A section still held as the file's text is written from its text, line by
    // line as it would be taken apart, and stays text: a save must not leave every
    // record taken apart (the windows read records straight from the text, and the
    // entries would hold memory for the rest of the run). Repeated sections and
    // lines kept as written texts are taken apart. A text that is as a save writes
    // it (the program's own file) is copied whole, by this save and the later ones.
    std::vector<uint8_t> fromText(sections_.size(), 0);
    static thread_local SeenKeys seen;
    static thread_local SeenWords seenWords;
    const char *const base = bytes_.constData();
    const char *const limit = base + bytes_.size();
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section &s = sections_[i];
        if (s.erased || s.parsed)
            continue;
        if (!s.verbatim && !s.laterRuns)
            s.verbatim = standsAsWritten(base + s.bodyBegin, s.bodyEnd - s.bodyBegin, limit, seenWords, seen);
        if (s.verbatim) {
            fromText[i] = 1;
            continue;
        }
        seen.clear();
        fromText[i] = !s.laterRuns && eachTextLine(base, s.bodyBegin, s.bodyEnd,
                                                   [](const char *k, uint32_t kn, const char *, uint32_t, bool key) {
                                                       return !key || !seen.repeated(k, kn);
                                                   });
        if (!fromText[i])
            ensureParsed(i);
    }
    if (written.placed.size() < owned_.size())
        written.placed.resize(owned_.size());
    auto put = [&](uint32_t at, uint32_t len, bool owned) {
        if (!owned) {
            out.put(base + at, len);
            return;
        }
        Written::Placed &w = written.placed[at];
        if (w.at == UINT32_MAX) {
            const qsizetype from = written.pool.size();
            appendOneLine(written.pool, owned_[at], encoding_);
            w = {uint32_t(from), uint32_t(written.pool.size() - from)};
        }
        out.put(written.pool.constData() + w.at, w.n);
    };
    for (const Section &s : sections_) {
        if (s.erased)
            continue;
        out.put('[');
        put(s.name, s.nameLen, s.ownName);
        out.put("]\r\n", 3);
        if (fromText[size_t(&s - sections_.data())] && s.verbatim) {
            // Its bytes as they stand, past the header's line break the body
            // begins with, up to its closing blank line.
            out.put(base + s.bodyBegin + 2, s.bodyEnd - s.bodyBegin - 4);
        } else if (fromText[size_t(&s - sections_.data())]) {
            eachTextLine(base, s.bodyBegin, s.bodyEnd, [&out](const char *k, uint32_t kn, const char *v, uint32_t vn, bool key) {
                out.put(k, kn);
                if (key) {
                    out.put('=');
                    out.put(v, vn);
                }
                out.put("\r\n", 2);
                return true;
            });
        } else {
            // Lines that stand in the text as a save writes them, one after
            // another, are copied together.
            const char *run = nullptr, *runEnd = nullptr;
            const Entry *es = entries(s);
            for (uint32_t j = 0, c = entryCount(s); j < c; ++j) {
                const Entry &e = es[j];
                if (e.deleted())
                    continue;
                if (!e.ownKey() && (e.raw() || (!e.ownValue() && e.gap == 1))) {
                    const char *const line = base + e.key();
                    const char *const end = line + e.keyLen + (e.raw() ? 0 : 1 + e.valueLen);
                    if (limit - end >= 2 && end[0] == '\r' && end[1] == '\n') {
                        if (line != runEnd) {
                            out.put(run, size_t(runEnd - run));
                            run = line;
                        }
                        runEnd = end + 2;
                        continue;
                    }
                }
                out.put(run, size_t(runEnd - run));
                run = runEnd = nullptr;
                put(e.key(), e.keyLen, e.ownKey());
                if (!e.raw()) {
                    out.put('=');
                    put(e.value(), e.valueLen, e.ownValue());
                }
                out.put("\r\n", 2);
            }
            out.put(run, size_t(runEnd - run));
        }
        // Keys written since the section was read follow its lines, ahead of the
        // blank line that ends it.
        for (uint32_t a = s.added; a; a = added_[a - 1].next) {
            put(added_[a - 1].key, 0, true);
            out.put('=');
            put(added_[a - 1].value, 0, true);
            out.put("\r\n", 2);
        }
        out.put("\r\n", 2);
    }
}

QByteArray IniDocument::serialize() const {
    // Counted first, then copied into one buffer of their size.
    Written written;
    CountedLines counted;
    writeLines(counted, written);
    QByteArray bytes(qsizetype(counted.size()), Qt::Uninitialized);
    // A buffer the heap maps afresh (above 8 MB as the program sets the heap up,
    // keepFreedMemory; 16 MB at 32,000 people) is taken from the system in one call
    // rather than a page fault for every 4 KB. Smaller ones come from pages the heap
    // kept, which the call would only walk.
    if (size_t(bytes.size()) >= size_t(8) << 20)
        populatePages(bytes.data(), size_t(bytes.size()));
    LinesInBuffer lines(bytes.data());
    writeLines(lines, written);
    Q_ASSERT(lines.end() == bytes.constData() + bytes.size());
    return bytes;
}

bool IniDocument::writeAtomically(const QString &path, QString *error, FileError *kind) const {
    return writeFileAtomicallyInPieces(
        path,
        [this](const WritePiece &write) {
            Written written;
            LinesInFile lines(write);
            writeLines(lines, written);
            return lines.finish();
        },
        error, kind);
}

bool IniDocument::save(const QString &path, QString *error) const {
    if (protectsDamagedFile() && QFileInfo(path).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath()) {
        if (error)
            *error = QStringLiteral("%1: the file could not be read and is kept as it is").arg(path);
        return false;
    }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no file name");
        return false;
    }
    if (!writeAtomically(path, error))
        return false;
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath()) {
        modified_ = false;
        // The file now holds this document: loading it again needs no reading.
        identity_ = path == fileName_ ? identityOf(path, false) : Identity();
    }
    return true;
}

// ---- reads and writes ----

QString IniDocument::readString(const QString &section, const QString &key, const QString &def) const {
    const int si = findSection(section);
    if (si < 0)
        return def;
    ensureParsed(size_t(si));
    const Section &s = sections_[size_t(si)];
    const int ei = findEntry(s, Key(key));
    return ei < 0 ? def : valueText(entries(s)[ei]);
}

bool parseIniInteger(QStringView text, int &value) {
    bool ok = false;
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return false;
    value = v;
    return true;
}

int IniDocument::readInteger(const QString &section, const QString &key, int def) const {
    const int si = findSection(section);
    if (si < 0)
        return def;
    ensureParsed(size_t(si));
    const Section &s = sections_[size_t(si)];
    const int ei = findEntry(s, Key(key));
    if (ei < 0)
        return def;
    const Entry &e = entries(s)[ei];
    if (!e.ownValue() && e.valueLen > 0 && e.valueLen <= 10) {
        // Plain digits with an optional sign, the usual case, read straight from the text.
        const char *p = bytes_.constData() + e.value();
        uint32_t i = 0;
        const bool negative = p[0] == '-';
        if (p[0] == '-' || p[0] == '+')
            ++i;
        if (i < e.valueLen && e.valueLen - i <= 9) {
            int v = 0;
            uint32_t j = i;
            for (; j < e.valueLen && p[j] >= '0' && p[j] <= '9'; ++j)
                v = v * 10 + (p[j] - '0');
            if (j == e.valueLen)
                return negative ? -v : v;
        }
    }
    int v = def;
    return parseIniInteger(valueText(e), v) ? v : def;
}

// Written texts no longer referred to are dropped, so that indexes stay within
// their 24 bits however many writes a long session makes.
void IniDocument::compactOwned() {
    std::vector<QString> kept;
    std::vector<uint32_t> moved(owned_.size(), UINT32_MAX); // a text several entries share stays one
    auto keep = [&](uint32_t at) {
        if (moved[at] == UINT32_MAX) {
            kept.push_back(std::move(owned_[at]));
            moved[at] = uint32_t(kept.size() - 1);
        }
        return moved[at];
    };
    for (Section &s : sections_) {
        if (s.ownName)
            s.name = keep(s.name);
        Entry *es = entries(s);
        for (uint32_t j = 0, c = entryCount(s); j < c; ++j) {
            Entry &e = es[j];
            if (e.ownKey())
                e.setKey(keep(e.key()), true);
            if (e.ownValue())
                e.setOwnedValue(keep(e.value()));
        }
        for (uint32_t a = s.added; a; a = added_[a - 1].next) {
            added_[a - 1].key = keep(added_[a - 1].key);
            added_[a - 1].value = keep(added_[a - 1].value);
        }
    }
    owned_ = std::move(kept);
    // The shared texts still in use, at their new places.
    std::vector<uint32_t> before = std::move(sharedSlots_);
    sharedSlots_.clear();
    sharedCount_ = 0;
    for (uint32_t v : before)
        if (v && moved[v - 1] != UINT32_MAX)
            placeShared(moved[v - 1]);
}

void IniDocument::writeString(const QString &section, const QString &key, const QString &value) {
    if (owned_.size() + 3 >= (1u << 24))
        compactOwned();
    const int si = obtainSection(section);
    modified_ = true;
    const Key k(key);
    if (addsToText(si, k, key, value))
        return;
    ensureParsed(size_t(si));
    Section &s = sections_[size_t(si)];
    const int ei = findEntry(s, k);
    if (ei >= 0) {
        Entry &e = entries(s)[ei];
        if (e.ownValue() && !isShared(e.value()))
            owned_[e.value()] = value;
        else
            e.setOwnedValue(shared(value));
        return;
    }
    Entry e;
    e.setKey(shared(key), true);
    e.setOwnedValue(shared(value));
    appendEntry(s, e, k.hash);
}

void IniDocument::writeInteger(const QString &section, const QString &key, int value) {
    writeString(section, key, QString::number(value));
}

bool IniDocument::sectionExists(const QString &section) const { return findSection(section) >= 0; }

bool IniDocument::valueExists(const QString &section, const QString &key) const {
    const int si = findSection(section);
    if (si < 0)
        return false;
    ensureParsed(size_t(si));
    return findEntry(sections_[size_t(si)], Key(key)) >= 0;
}


// A section not yet taken apart is read straight from its text, and its key
// lines handed to line(key, keyLength, value, valueLength) as they come, the
// first of duplicate keys only (found with a table of the keys handed over).
// Keys of up to eight ASCII bytes are judged here; at any other key, or in a
// section that is long or stands more than once, it stops and returns false,
// with `handed` the lines handed over: the rest is for the taken-apart section.
template <class Line> bool IniDocument::streamText(const Section &s, Line &&line, uint32_t &handed) const {
    handed = 0;
    if (s.laterRuns || s.bodyEnd - s.bodyBegin > kTextSectionMax)
        return false;
    struct Word {
        uint64_t word;
        uint32_t length;
        uint32_t slot() const {
            const uint64_t h = word * 0x9E3779B97F4A7C15ull;
            return uint32_t(h ^ (h >> 32));
        }
    };
    QVarLengthArray<Word, 128> words;
    QVarLengthArray<uint16_t, 256> table(256);
    std::fill(table.begin(), table.end(), uint16_t(0));
    uint32_t mask = 255;
    const char *const base = bytes_.constData();
    const char *const end = base + bytes_.size();
    const char *const stop = base + s.bodyEnd;
    const char *p = base + s.bodyBegin;
    Specials specials(p, stop);
    while (p < stop) {
        const LineCut cut = nextLine(specials, p, stop);
        const char *b = cut.begin, *e = cut.end, *eq = cut.eq;
        if (!eq)
            continue; // blank, comment or a line without "=": none is a key
        while (b < eq && isBlank(static_cast<unsigned char>(*b)))
            ++b;
        if (*b == ';')
            continue;
        while (e > eq + 1 && isBlank(static_cast<unsigned char>(e[-1])))
            --e;
        const char *ke = eq;
        while (ke > b && isBlank(static_cast<unsigned char>(ke[-1])))
            --ke;
        Word w{0, uint32_t(ke - b)};
        if (!shortKey(b, w.length, end, w.word))
            return false;
        uint32_t at = w.slot() & mask;
        bool duplicate = false;
        for (; table[at]; at = (at + 1) & mask) {
            const Word &o = words[table[at] - 1];
            if (o.word == w.word && o.length == w.length) {
                duplicate = true;
                break;
            }
        }
        if (duplicate)
            continue;
        words.append(w);
        table[at] = uint16_t(words.size());
        if (uint32_t(words.size()) * 4 > mask * 3) {
            // Fuller than three quarters: twice the size, the kept keys again.
            mask = mask * 2 + 1;
            table.resize(mask + 1);
            std::fill(table.begin(), table.end(), uint16_t(0));
            for (qsizetype j = 0; j < words.size(); ++j) {
                uint32_t t = words[j].slot() & mask;
                while (table[t])
                    t = (t + 1) & mask;
                table[t] = uint16_t(j + 1);
            }
        }
        const char *vb = eq + 1;
        while (vb < e && isBlank(static_cast<unsigned char>(*vb)))
            ++vb;
        ++handed;
        line(b, w.length, vb, uint32_t(e - vb));
    }
    return true;
}

void IniDocument::visitPieces(int si, VisitFn fn, void *ctx, uint32_t skip) const {
    ensureParsed(size_t(si));
    // By index: a visitor that looks into another section may move the entries.
    for (uint32_t j = 0; j < entryCount(sections_[size_t(si)]); ++j) {
        const Entry e = entries(sections_[size_t(si)])[j];
        if (e.deleted() || e.raw())
            continue;
        if (skip) {
            --skip; // handed over from the text already
            continue;
        }
        const Piece k = e.ownKey() ? Piece{nullptr, 0, true, owned_[e.key()]}
                                   : Piece{bytes_.constData() + e.key(), e.keyLen, false, {}};
        const Piece v = e.ownValue() ? Piece{nullptr, 0, true, owned_[e.value()]}
                                     : Piece{bytes_.constData() + e.value(), e.valueLen, false, {}};
        fn(ctx, k, v);
    }
}

namespace {
// Short ASCII texts are widened on the stack; others are decoded.
struct Widened {
    QVarLengthArray<char16_t, 64> buf;
    QString decoded;
};
} // namespace

void IniDocument::visit(const QString &section, void (*fn)(void *, QStringView, QStringView), void *ctx) const {
    const int si = findSection(section);
    if (si < 0)
        return;
    struct Context {
        const IniDocument *doc;
        void (*fn)(void *, QStringView, QStringView);
        void *ctx;
        Widened k, v;
        QStringView view(const char *p, uint32_t n, const QStringView *owned, Widened &w) {
            if (owned)
                return *owned;
            if (isAscii(p, n)) {
                w.buf.resize(n);
                for (uint32_t i = 0; i < n; ++i)
                    w.buf[i] = char16_t(p[i]);
                return QStringView(w.buf.constData(), n);
            }
            w.decoded = doc->decode(uint32_t(p - doc->bytes_.constData()), n);
            return w.decoded;
        }
    } c{this, fn, ctx, {}, {}};
    uint32_t handed = 0;
    if (!sections_[size_t(si)].parsed && streamText(
                                             sections_[size_t(si)],
                                             [&](const char *k, uint32_t kn, const char *v, uint32_t vn) {
                                                 const QStringView kv = c.view(k, kn, nullptr, c.k);
                                                 const QStringView vv = c.view(v, vn, nullptr, c.v);
                                                 fn(ctx, kv, vv);
                                             },
                                             handed)) {
        for (uint32_t a = sections_[size_t(si)].added; a; a = added_[a - 1].next)
            fn(ctx, owned_[added_[a - 1].key], owned_[added_[a - 1].value]);
        return;
    }
    visitPieces(
        si,
        [](void *x, const Piece &k, const Piece &v) {
            Context &c = *static_cast<Context *>(x);
            const QStringView kv = c.view(k.p, k.n, k.isOwned ? &k.owned : nullptr, c.k);
            const QStringView vv = c.view(v.p, v.n, v.isOwned ? &v.owned : nullptr, c.v);
            c.fn(c.ctx, kv, vv);
        },
        &c, handed);
}

#ifdef __SSE2__
// Two-letter keys, as the records' flags are, sixteen bytes at a time: a line that
// begins with two bytes and "=" is looked at, the others are passed over. A
// section with a line that begins with a blank, or with a blank before an "=",
// is left to the line-by-line reading (false, nothing handed over), since there
// a key may stand apart from its line's start.
bool IniDocument::twoByteKeysOf(const Section &s, const uint64_t *words, int count,
                                void (*fn)(void *, int, const RawValue &), void *ctx, RawValue &value) const {
    const char *const base = bytes_.constData();
    const char *const end = base + bytes_.size();
    const char *const stop = base + s.bodyEnd;
    struct Hit {
        int key;
        const char *at; // the line's "="
    } hits[32];
    int found = 0;
    uint32_t seen = 0;
    const uint32_t all = count == 32 ? ~0u : (1u << count) - 1;
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), eqs = _mm_set1_epi8('='),
                  space = _mm_set1_epi8(0x20);
    __m128i firsts[32];
    int firstCount = 0;
    for (int i = 0; i < count; ++i) {
        const char c = char(words[i] & 0xFF);
        bool known = false;
        for (int j = 0; j < i; ++j)
            known = known || char(words[j] & 0xFF) == c;
        if (!known)
            firsts[firstCount++] = _mm_set1_epi8(c);
    }
    auto blank = [&](__m128i v) { // bytes up to 0x20 that are not line breaks
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, space), v);
        return _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)), low);
    };
    // The body begins at the section line's break: every line of it follows a break.
    for (const char *p = base + s.bodyBegin; p < stop; p += 16) {
        char padded[32];
        const char *block = p;
        if (end - p < 20) {
            std::memset(padded, 0, sizeof padded);
            std::memcpy(padded, p, size_t(std::min<ptrdiff_t>(end - p, 20)));
            block = padded;
        }
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 1));
        const __m128i v3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 3));
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(v0, cr), _mm_cmpeq_epi8(v0, lf));
        uint32_t limit = stop - p < 16 ? (1u << (stop - p)) - 1 : 0xFFFFu;
        const uint32_t odd = uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_and_si128(breaks, blank(v1)),
                                                                     _mm_and_si128(_mm_cmpeq_epi8(v1, eqs), blank(v0))))) &
                             limit;
        if (odd)
            return false;
        // Lines that begin with a wanted key's first letter, in either case, and have "=" after two bytes.
        const __m128i folded = _mm_or_si128(v1, _mm_set1_epi8(0x20));
        __m128i first = _mm_setzero_si128();
        for (int i = 0; i < firstCount; ++i)
            first = _mm_or_si128(first, _mm_cmpeq_epi8(folded, firsts[i]));
        uint32_t lines =
            uint32_t(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(breaks, first), _mm_cmpeq_epi8(v3, eqs)))) & limit;
        for (; lines; lines &= lines - 1) {
            const char *k = p + __builtin_ctz(lines) + 1;
            if (k + 2 >= stop)
                break; // the next section's line, or past the text
            // The wanted keys are lower-case letters: only a letter of either case folds onto one.
            const uint16_t w = uint16_t(uint8_t(k[0]) | uint8_t(k[1]) << 8) | 0x2020;
            for (int i = 0; i < count; ++i)
                if (w == uint16_t(words[i]) && !(seen & (1u << i))) {
                    seen |= 1u << i;
                    hits[found++] = {i, k + 2};
                    break;
                }
        }
        if (seen == all)
            break; // the rest of the section has no first line of a wanted key, nor a reason to read it all
    }
    for (int h = 0; h < found; ++h) {
        const char *eq = hits[h].at, *e = eq + 1;
        while (e < stop && *e != '\r' && *e != '\n')
            ++e;
        setTrimmedValue(value, eq, e);
        fn(ctx, hits[h].key, value);
    }
    return true;
}
#endif

void IniDocument::setTrimmedValue(RawValue &value, const char *eq, const char *e) {
    while (e > eq + 1 && isBlank(static_cast<unsigned char>(e[-1])))
        --e;
    const char *vb = eq + 1;
    while (vb < e && isBlank(static_cast<unsigned char>(*vb)))
        ++vb;
    value.p_ = vb;
    value.n_ = uint32_t(e - vb);
}

void IniDocument::visitRawOf(const QString &section, const QLatin1StringView *keys, int count,
                             void (*fn)(void *, int, const RawValue &), void *ctx) const {
    const int si = findSection(section);
    if (si < 0 || count <= 0)
        return;
    count = std::min(count, 32);
#ifdef __SSE2__
    const Section &s = sections_[size_t(si)];
    if (!s.parsed && !s.laterRuns && !s.added && std::all_of(keys, keys + count, [](QLatin1StringView k) {
            return k.size() == 2 && k[0] >= 'a' && k[0] <= 'z' && k[1] >= 'a' && k[1] <= 'z';
        })) {
        uint64_t words[32];
        for (int i = 0; i < count; ++i)
            shortKey(keys[i].data(), 2, keys[i].data() + 2, words[i]);
        RawValue value;
        value.encoding_ = encoding_;
        if (twoByteKeysOf(s, words, count, fn, ctx, value))
            return;
    }
#endif
    const uint32_t all = count == 32 ? ~0u : (1u << count) - 1;
    uint32_t seen = 0;
    // Any other section, line by line: the first line of each wanted key wins.
    forEachRawLine(section, [&](QByteArrayView key, const RawValue &v) {
        if (seen == all)
            return;
        for (int i = 0; i < count; ++i)
            if (!(seen & (1u << i)) && key.compare(QByteArrayView(keys[i].data(), keys[i].size()), Qt::CaseInsensitive) == 0) {
                seen |= 1u << i;
                fn(ctx, i, v);
                return;
            }
    });
}

std::vector<int> IniDocument::numberedSections(int count, QLatin1StringView prefix) const {
    std::vector<int> places(size_t(std::max(count, 0)) + 1, -1);
    const qsizetype skip = prefix.size();
    // The names' numbers were found with the names: no name is read again.
    const bool known = skip == 0 || (skip == 1 && prefix[0].unicode() < 0x80 && QChar::isLetter(prefix[0].unicode()));
    const char16_t letter = skip ? lowerAscii(prefix[0].unicode()) : 0;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section &s = sections_[i];
        if (s.erased)
            continue;
        qint64 n = 0;
        if (known) {
            if (s.letter != letter)
                continue;
            n = s.number;
        } else {
            // The name as findSection(prefix + QString::number(n)) finds it: the prefix
            // in any case, then digits alone, no leading zero (no other character
            // folds to a digit).
            const qsizetype len = s.ownName ? owned_[s.name].size() : qsizetype(s.nameLen);
            if (len < skip + 1 || len > skip + 10)
                continue;
            auto at = [&](qsizetype j) {
                return s.ownName ? owned_[s.name].at(j).unicode()
                                 : char16_t(static_cast<unsigned char>(bytes_[qsizetype(s.name) + j]));
            };
            for (qsizetype j = 0; j < skip && n >= 0; ++j) {
                const char16_t c = at(j), want = prefix[j].unicode();
                n = lowerAscii(c) == lowerAscii(want) ? 0 : -1;
            }
            for (qsizetype j = skip; j < len && n >= 0; ++j) {
                const char16_t c = at(j);
                n = c >= u'0' && c <= u'9' && !(j == skip && c == u'0') ? n * 10 + (c - u'0') : -1;
            }
        }
        if (n < 1 || n > count || places[size_t(n)] >= 0)
            continue;
        places[size_t(n)] = int(i);
        if (s.laterRuns)
            ensureParsed(i);
    }
    return places;
}

bool IniDocument::storedText(int si, const char *&begin, const char *&end, uint32_t &added) const {
    if (si < 0)
        return false;
    const Section &s = sections_[size_t(si)];
    if (s.parsed || s.laterRuns)
        return false;
    begin = bytes_.constData() + s.bodyBegin;
    end = bytes_.constData() + s.bodyEnd;
    added = s.added;
    return true;
}

void IniDocument::visitAdded(uint32_t first, void (*fn)(void *, QByteArrayView, const RawValue &), void *ctx) const {
    RawValue value;
    value.encoding_ = encoding_;
    value.written_ = true;
    for (uint32_t a = first; a; a = added_[a - 1].next) {
        const Added &w = added_[a - 1];
        // The keys kept here are ASCII and short (addsToText): narrowed on the stack.
        const QString &key = owned_[w.key];
        char narrow[kAddedKeyMax];
        for (qsizetype i = 0; i < key.size(); ++i)
            narrow[i] = char(key[i].unicode());
        value.text_ = owned_[w.value];
        fn(ctx, QByteArrayView(narrow, key.size()), value);
    }
}

const std::vector<uint32_t> &IniDocument::storedKeyHashes(int si) const {
    if (hashedSection_ == si)
        return keyHashes_;
    keyHashes_.clear();
    const Section &s = sections_[size_t(si)];
    const char *const base = bytes_.constData();
    const char *const stop = base + s.bodyEnd;
    const char *p = base + s.bodyBegin;
    Specials specials(p, stop);
    // The key lines as a taking apart would find them, hashed as their entries are.
    while (p < stop) {
        const LineCut cut = nextLine(specials, p, stop);
        const char *b = cut.begin, *eq = cut.eq;
        if (!eq)
            continue;
        while (b < eq && isBlank(static_cast<unsigned char>(*b)))
            ++b;
        if (b < eq && *b == ';')
            continue;
        const char *ke = eq;
        while (ke > b && isBlank(static_cast<unsigned char>(ke[-1])))
            --ke;
        const uint32_t n = uint32_t(ke - b);
        keyHashes_.push_back(isAscii(b, n) ? hashLowered(b, n) : hashStored(b, n, nullptr));
    }
    std::sort(keyHashes_.begin(), keyHashes_.end());
    hashedSection_ = si;
    return keyHashes_;
}

bool IniDocument::addsToText(int si, const Key &k, const QString &key, const QString &value) {
    Section &s = sections_[size_t(si)];
    if (s.parsed || s.laterRuns || !k.ascii || key.size() > qsizetype(kAddedKeyMax) ||
        s.bodyEnd - s.bodyBegin > kTextSectionMax)
        return false;
    // The list is short: walked for the key, its end found on the way.
    uint32_t last = 0, count = 0;
    for (uint32_t a = s.added; a; last = a, a = added_[a - 1].next, ++count) {
        Added &w = added_[a - 1];
        if (w.hash == k.hash && owned_[w.key].compare(key, Qt::CaseInsensitive) == 0) {
            if (!isShared(w.value))
                owned_[w.value] = value;
            else
                w.value = shared(value);
            return true;
        }
    }
    // A key the text may hold (its hash among the text's keys) is changed in its
    // place, in the section taken apart; so are sections that get many keys.
    if (count >= kAddedMax)
        return false;
    const std::vector<uint32_t> &hashes = storedKeyHashes(si);
    if (std::binary_search(hashes.begin(), hashes.end(), k.hash))
        return false;
    added_.push_back({shared(key), shared(value), k.hash, 0});
    const uint32_t at = uint32_t(added_.size());
    if (last)
        added_[last - 1].next = at;
    else
        s.added = at;
    return true;
}

void IniDocument::visitRaw(const QString &section, void (*fn)(void *, QByteArrayView, const RawValue &),
                           void *ctx) const {
    visitRaw(findSection(section), fn, ctx);
}

void IniDocument::visitRaw(int si, void (*fn)(void *, QByteArrayView, const RawValue &), void *ctx) const {
    if (si < 0)
        return;
    RawValue value;
    value.encoding_ = encoding_;
    uint32_t handed = 0;
    auto line = [&](const char *k, uint32_t kn, const char *v, uint32_t vn) {
        value.p_ = v;
        value.n_ = vn;
        fn(ctx, QByteArrayView(k, qsizetype(kn)), value);
    };
    if (!sections_[size_t(si)].parsed && streamText(sections_[size_t(si)], line, handed)) {
        if (const uint32_t added = sections_[size_t(si)].added)
            visitAdded(added, fn, ctx);
        return;
    }
    struct Context {
        void (*fn)(void *, QByteArrayView, const RawValue &);
        void *ctx;
        RawValue value;
        QByteArray key; // a written key in the document's encoding
    } c{fn, ctx, value, {}};
    visitPieces(
        si,
        [](void *x, const Piece &k, const Piece &v) {
            Context &c = *static_cast<Context *>(x);
            RawValue value;
            value.encoding_ = c.value.encoding_;
            if (v.isOwned) {
                value.written_ = true;
                value.text_ = v.owned;
            } else {
                value.p_ = v.p;
                value.n_ = v.n;
            }
            if (!k.isOwned) {
                c.fn(c.ctx, QByteArrayView(k.p, qsizetype(k.n)), value);
                return;
            }
            if (k.owned.size() <= 64 && isAscii(k.owned)) {
                char narrow[64];
                for (qsizetype i = 0; i < k.owned.size(); ++i)
                    narrow[i] = char(k.owned[i].unicode());
                c.fn(c.ctx, QByteArrayView(narrow, k.owned.size()), value);
                return;
            }
            c.key.clear();
            if (value.encoding_ == Encoding::Cp1250)
                cp1250::appendEncoded(c.key, k.owned);
            else
                c.key = k.owned.toUtf8();
            c.fn(c.ctx, QByteArrayView(c.key), value);
        },
        &c, handed);
}

QString IniDocument::RawValue::toString() const {
    if (written_)
        return text_.toString();
    if (encoding_ == Encoding::Utf8)
        return QString::fromUtf8(p_, qsizetype(n_));
    if (isAscii(p_, n_))
        return QString::fromLatin1(p_, qsizetype(n_));
    return cp1250::decode(QByteArray::fromRawData(p_, qsizetype(n_)));
}

void IniDocument::RawValue::appendTo(QString &out) const {
    if (written_)
        out += text_;
    else if (encoding_ == Encoding::Utf8)
        out += QString::fromUtf8(p_, qsizetype(n_));
    else
        cp1250::appendDecoded(out, QByteArrayView(p_, qsizetype(n_)));
}

bool IniDocument::RawValue::parseInt(int &value) const {
    if (!written_ && n_ > 0 && n_ <= 9) {
        int v = 0;
        if (plainDigits(v)) {
            value = v;
            return true;
        }
    }
    return written_ ? parseIniInteger(text_, value) : parseIniInteger(toString(), value);
}

bool IniDocument::RawValue::operator==(QLatin1StringView ascii) const {
    if (written_)
        return text_ == ascii;
    return QByteArrayView(p_, qsizetype(n_)) == QByteArrayView(ascii.data(), ascii.size());
}

QStringList IniDocument::readSection(const QString &section) const {
    QStringList keys;
    const int si = findSection(section);
    if (si < 0)
        return keys;
    ensureParsed(size_t(si));
    const Section &s = sections_[size_t(si)];
    const Entry *es = entries(s);
    const uint32_t c = entryCount(s);
    keys.reserve(c);
    for (uint32_t j = 0; j < c; ++j)
        if (!es[j].raw() && !es[j].deleted())
            keys << keyText(es[j]);
    return keys;
}

QStringList IniDocument::sections() const {
    QStringList names;
    for (const Section &s : sections_)
        if (!s.erased)
            names << sectionName(s);
    return names;
}

qsizetype IniDocument::sectionCount() const {
    return std::count_if(sections_.begin(), sections_.end(), [](const Section &s) { return !s.erased; });
}

void IniDocument::eraseSection(const QString &section) {
    const Key k(section);
    const int si = findSection(k);
    if (si < 0)
        return;
    const size_t size = sectionSlots_.size();
    for (size_t i = k.hash & (size - 1); sectionSlots_[i] != kEmpty; i = (i + 1) & (size - 1))
        if (sectionSlots_[i] == uint32_t(si + 1)) {
            sectionSlots_[i] = kGone;
            break;
        }
    Section &s = sections_[size_t(si)];
    s.erased = true;
    s.parsed = true;
    s.laterRuns = false;
    s.grown.reset();
    s.count = 0;
    s.slotCount = 0;
    s.added = 0;
    modified_ = true;
}

void IniDocument::deleteKey(const QString &section, const QString &key) {
    const int si = findSection(section);
    if (si < 0)
        return;
    ensureParsed(size_t(si));
    Section &s = sections_[size_t(si)];
    const Key k(key);
    const int ei = findEntry(s, k);
    if (ei < 0)
        return;
    // Marked, not erased: deleting keys one by one from a long section stays linear.
    entries(s)[ei].markDeleted();
    removeSlot(s, k.hash, uint32_t(ei));
    modified_ = true;
}

void IniDocument::clear() {
    modified_ = modified_ || std::any_of(sections_.begin(), sections_.end(), [](const Section &s) { return !s.erased; });
    bytes_.clear();
    block_.reset();
    blockSize_ = 0;
    entries_.clear();
    entries_.shrink_to_fit();
    slots_.clear();
    slots_.shrink_to_fit();
    sections_.clear();
    laterRuns_.clear();
    sectionSlots_.clear();
    sectionSlotsUsed_ = 0;
    owned_.clear();
    sharedSlots_.clear();
    sharedCount_ = 0;
    added_.clear();
    added_.shrink_to_fit();
    hashedSection_ = -1;
    identity_ = Identity();
    loadResult_ = LoadResult::Missing;
}

size_t IniDocument::memoryUsed() const {
    size_t n = size_t(bytes_.capacity()) + blockSize_ + entries_.capacity() * sizeof(Entry) + slots_.capacity() * 2 +
               sections_.capacity() * sizeof(Section) + sectionSlots_.capacity() * 4 +
               laterRuns_.capacity() * sizeof(Run) +
               owned_.capacity() * sizeof(QString) + sharedSlots_.capacity() * 4 +
               added_.capacity() * sizeof(Added) + keyHashes_.capacity() * 4;
    for (const Section &s : sections_)
        if (s.grown)
            n += sizeof(Grown) + s.grown->entries.capacity() * sizeof(Entry) + s.grown->table.capacity() * 4;
    for (const QString &t : owned_)
        n += size_t(t.capacity()) * 2;
    return n;
}

QString readProfileString(const IniDocument &doc, const QString &section, const QString &key, const QString &def) {
    if (!doc.valueExists(section, key))
        return def;
    QString v = doc.readString(section, key).trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace kx
