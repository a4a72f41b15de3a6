#include "platform/ini_index.h"

#include "platform/cp1250.h"

#include <QHash>

#include <algorithm>

namespace kx {

namespace ini {

namespace {

constexpr uint32_t kEmpty = 0;
constexpr uint32_t kGone = 0xFFFFFFFFu; // a removed slot: lookups walk past it
// Keys written into a section still kept as its text wait beside it while they
// are short ASCII, few, and the section is one the text readers read whole.
constexpr uint32_t kAddedKeyMax = 64;
constexpr uint32_t kAddedMax = 64;
constexpr uint32_t kTextSectionMax = 60000;

size_t slotsFor(size_t entries) {
    size_t n = 2;
    while (n < entries + entries / 4 + 1)
        n *= 2;
    return n;
}

} // namespace

Key::Key(QStringView s) : text(s), ascii(isAscii(s)) {
    if (ascii) {
        hash = hashLowered(s.utf16(), size_t(s.size()));
    } else {
        folded = s.toString().toCaseFolded();
        hash = hashUnits(folded);
    }
}

Section::Section(const Section &o)
    : name(o.name), nameLen(o.nameLen), ownName(o.ownName), erased(o.erased), parsed(o.parsed), laterRuns(o.laterRuns),
      hash(o.hash), number(o.number), letter(o.letter), verbatim(o.verbatim), bodyBegin(o.bodyBegin),
      bodyEnd(o.bodyEnd), first(o.first), count(o.count), slotFirst(o.slotFirst), slotCount(o.slotCount),
      added(o.added), grown(o.grown ? std::make_unique<Grown>(*o.grown) : nullptr) {}

// ---- text of the buffer ----

QString IniIndex::decode(uint32_t offset, uint32_t length) const {
    return decodeStored(bytes.constData() + offset, length, encoding);
}

uint32_t IniIndex::own(const QString &text) const {
    owned.push_back(text);
    return uint32_t(owned.size() - 1);
}

namespace {
constexpr qsizetype kSharedLength = 8; // keys and numbers; longer texts are rarely repeated
constexpr uint32_t kSharedMax = 4096;  // distinct shared texts; later ones are owned singly
} // namespace

int IniIndex::findShared(const QString &text) const {
    const size_t size = sharedSlots.size();
    if (!size || text.size() > kSharedLength)
        return -1;
    for (size_t i = qHash(text) & (size - 1); sharedSlots[i]; i = (i + 1) & (size - 1))
        if (owned[sharedSlots[i] - 1] == text)
            return int(sharedSlots[i] - 1);
    return -1;
}

bool IniIndex::isShared(uint32_t index) const { return index < owned.size() && findShared(owned[index]) == int(index); }

void IniIndex::placeShared(uint32_t index) {
    if ((sharedCount + 1) * 4 > sharedSlots.size() * 3) {
        std::vector<uint32_t> old = std::move(sharedSlots);
        sharedSlots.assign(std::max<size_t>(16, old.size() * 2), 0);
        sharedCount = 0;
        for (uint32_t v : old)
            if (v)
                placeShared(v - 1);
    }
    size_t i = qHash(owned[index]) & (sharedSlots.size() - 1);
    while (sharedSlots[i])
        i = (i + 1) & (sharedSlots.size() - 1);
    sharedSlots[i] = index + 1;
    ++sharedCount;
}

uint32_t IniIndex::shared(const QString &text) {
    if (text.size() > kSharedLength || sharedCount >= kSharedMax)
        return own(text);
    const int found = findShared(text);
    if (found >= 0)
        return uint32_t(found);
    const uint32_t index = own(text);
    placeShared(index);
    return index;
}

bool IniIndex::sameName(const Key &k, const char *p, uint32_t n, const QString *ownedName) const {
    if (ownedName) {
        const Key o(*ownedName);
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
    return decode(uint32_t(p - bytes.constData()), n).toCaseFolded() == k.foldedText();
}

bool IniIndex::keyMatches(const Key &k, const Entry &e) const {
    if (e.raw() || e.deleted())
        return false;
    return sameName(k, bytes.constData() + (e.ownKey() ? 0 : e.key()), e.keyLen,
                    e.ownKey() ? &owned[e.key()] : nullptr);
}

bool IniIndex::sectionMatches(const Key &k, const Section &s) const {
    if (s.hash != k.hash)
        return false;
    return sameName(k, bytes.constData() + (s.ownName ? 0 : s.name), s.nameLen, s.ownName ? &owned[s.name] : nullptr);
}

uint32_t IniIndex::entryHash(const Entry &e) const {
    return e.ownKey() ? Key(owned[e.key()]).hash : hashStored(bytes.constData() + e.key(), e.keyLen, encoding);
}

// ---- sections ----

int IniIndex::findSection(const Key &k) const {
    const size_t size = sectionSlots.size();
    if (!size)
        return -1;
    for (size_t i = k.hash & (size - 1);; i = (i + 1) & (size - 1)) {
        const uint32_t v = sectionSlots[i];
        if (v == kEmpty)
            return -1;
        if (v != kGone && sectionMatches(k, sections[v - 1]))
            return int(v - 1);
    }
}

void IniIndex::rehashSections(size_t size) {
    sectionSlots.assign(size, kEmpty);
    sectionSlotsUsed = 0;
    for (size_t i = 0; i < sections.size(); ++i)
        if (!sections[i].erased) {
            size_t at = sections[i].hash & (size - 1);
            while (sectionSlots[at] != kEmpty)
                at = (at + 1) & (size - 1);
            sectionSlots[at] = uint32_t(i + 1);
            ++sectionSlotsUsed;
        }
}

// Adds the last section to the section index.
void IniIndex::indexSection(int i) {
    if ((sectionSlotsUsed + 1) * 4 > sectionSlots.size() * 3) {
        rehashSections(std::max<size_t>(16, sectionSlots.size() * 2));
        return; // the rehash took the new section in
    }
    const size_t size = sectionSlots.size();
    size_t at = sections[size_t(i)].hash & (size - 1);
    while (sectionSlots[at] != kEmpty && sectionSlots[at] != kGone)
        at = (at + 1) & (size - 1);
    if (sectionSlots[at] == kEmpty)
        ++sectionSlotsUsed;
    sectionSlots[at] = uint32_t(i + 1);
}

int IniIndex::obtainSection(const QString &name) {
    const Key k(name);
    const int found = findSection(k);
    if (found >= 0)
        return found;
    Section s;
    s.ownName = true;
    s.name = own(name);
    s.hash = k.hash;
    s.number = numberOfName(name.utf16(), size_t(name.size()), s.letter);
    sections.push_back(std::move(s));
    indexSection(int(sections.size() - 1));
    return int(sections.size() - 1);
}

// ---- entries of a section ----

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

int IniIndex::findEntry(const Section &s, const Key &k) const {
    const Entry *es = entries(s);
    auto match = [&](uint32_t j) { return keyMatches(k, es[j]); };
    if (s.grown)
        return probe(s.grown->table.data(), uint32_t(s.grown->table.size()), k.hash, match);
    return probe(slotTable.data() + s.slotFirst, s.slotCount, k.hash, match);
}

// Fills a fresh table for entries; of duplicate keys the first stays, the later
// ones are dropped. Returns the slots taken.
template <class Slot>
uint32_t IniIndex::fillIndex(Slot *table, uint32_t size, Entry *es, uint32_t count, const uint32_t *hashes) const {
    const char *base = bytes.constData();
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
void IniIndex::buildIndex(Section &s, const uint32_t *hashes) const {
    const uint32_t size = uint32_t(slotsFor(s.count));
    if (s.count < 0xFFFF) {
        makeRoom(0, size);
        s.slotFirst = uint32_t(slotTable.size());
        s.slotCount = size;
        slotTable.resize(slotTable.size() + size, 0);
        fillIndex(slotTable.data() + s.slotFirst, size, entryTable.data() + s.first, s.count, hashes);
        return;
    }
    auto g = std::make_unique<Grown>();
    g->entries.assign(entryTable.begin() + s.first, entryTable.begin() + s.first + s.count);
    g->table.assign(size, 0);
    g->used = fillIndex(g->table.data(), size, g->entries.data(), s.count, hashes);
    s.grown = std::move(g);
}

Grown &IniIndex::grow(Section &s) const {
    if (s.grown)
        return *s.grown;
    auto g = std::make_unique<Grown>();
    g->entries.assign(entryTable.begin() + s.first, entryTable.begin() + s.first + s.count);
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
void IniIndex::makeRoom(size_t moreEntries, size_t moreSlots) const {
    constexpr size_t kFirstBlock = 1024;
    auto grown = [this](size_t capacity, size_t needed, size_t perLine) {
        size_t want = capacity + capacity / 4;
        if (capacity < kFirstBlock * perLine)
            want = kFirstBlock * perLine;
        else if (capacity <= 2 * kFirstBlock * perLine) {
            const size_t lines = countLines(bytes.constData(), size_t(bytes.size()));
            want = std::max(want, (lines + lines / 4 + 16) * perLine);
        }
        return std::max(want, needed);
    };
    if (entryTable.size() + moreEntries > entryTable.capacity())
        entryTable.reserve(grown(entryTable.capacity(), entryTable.size() + moreEntries, 1));
    if (slotTable.size() + moreSlots > slotTable.capacity())
        slotTable.reserve(grown(slotTable.capacity(), slotTable.size() + moreSlots, 2));
}

// The section taken apart last lies at the end of the entries and of the index,
// and grows there without a copy of its own: a run writes into each record just
// after taking it apart.
bool IniIndex::growsInPlace(Section &s, const Entry &e, uint32_t hash) const {
    if (s.grown || !s.parsed || !s.slotCount || size_t(s.first) + s.count != entryTable.size() ||
        size_t(s.slotFirst) + s.slotCount != slotTable.size() || s.count + 2 >= 0xFFFF)
        return false;
    makeRoom(1, 0);
    entryTable.push_back(e);
    ++s.count;
    if (e.raw())
        return true;
    if (s.count * 4 > s.slotCount * 3) {
        // Fuller than three quarters (removed keys counted too): twice the size.
        const uint32_t size = uint32_t(slotsFor(size_t(s.count) * 2));
        makeRoom(0, size_t(s.slotFirst) + size - slotTable.size());
        slotTable.resize(s.slotFirst);
        slotTable.resize(size_t(s.slotFirst) + size, 0);
        s.slotCount = size;
        fillIndex(slotTable.data() + s.slotFirst, size, entryTable.data() + s.first, s.count, nullptr);
        return true;
    }
    uint16_t *table = slotTable.data() + s.slotFirst;
    uint32_t at = hash & (s.slotCount - 1);
    while (table[at] != 0 && table[at] != gone<uint16_t>())
        at = (at + 1) & (s.slotCount - 1);
    table[at] = uint16_t(s.count);
    return true;
}

void IniIndex::appendEntry(Section &s, const Entry &e, uint32_t hash) const {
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

void IniIndex::removeSlot(Section &s, uint32_t hash, uint32_t entry) {
    if (s.grown)
        unlink(s.grown->table.data(), uint32_t(s.grown->table.size()), hash, entry);
    else
        unlink(slotTable.data() + s.slotFirst, s.slotCount, hash, entry);
}

// ---- the text's sections ----

void IniIndex::forgetSections() {
    entryTable.clear();
    slotTable.clear();
    sections.clear();
    laterRuns.clear();
    sectionSlots.clear();
    sectionSlotsUsed = 0;
    owned.clear();
    sharedSlots.clear();
    sharedCount = 0;
    added.clear();
    hashedSection = -1;
}

void IniIndex::parse(const QByteArray &text) {
    forgetSections();
    bytes = text;
    if (block && bytes.constData() != block.get()) {
        block.reset();
        blockSize = 0;
    }
    const char *const base = bytes.constData();
    const size_t n = size_t(bytes.size());
    if (n > Entry::kOffset) {
        bytes.clear(); // beyond what the offsets hold; no INI file is this large
        return;
    }
    std::vector<Header> headers;
    findHeaders(base, n, encoding, headers);
    // The index is made once at its final size: a file's sections are never
    // rehashed as they are found.
    if (!headers.empty())
        sectionSlots.assign(std::max<size_t>(16, slotsFor(headers.size() + headers.size() / 2)), kEmpty);
    sections.reserve(headers.size());
    int current = -1;        // section the lines go to
    bool continuing = false; // a repeated section: its lines join the first one
    uint32_t bodyStart = 0;
    auto closeBody = [&](uint32_t end) {
        if (current < 0)
            return;
        Section &s = sections[size_t(current)];
        if (!continuing) {
            s.bodyBegin = bodyStart;
            s.bodyEnd = end;
        } else if (end > bodyStart) {
            laterRuns.push_back({uint32_t(current), bodyStart, end});
            s.laterRuns = true;
        }
    };
    // The names' hashes beside the index while it is filled: a slot is passed
    // over without a look into its section.
    std::vector<uint32_t> slotHashes(sectionSlots.size());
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
            sections.push_back(std::move(s));
            current = int(sections.size() - 1);
            sectionSlots[at] = uint32_t(current + 1);
            slotHashes[at] = h.hash;
            ++sectionSlotsUsed;
            continuing = false;
        }
        bodyStart = h.lineEnd;
    }
    closeBody(uint32_t(n));
}

// The section of the same name as a section line of the text, or -1 with the
// free slot for it in at. Only sections of the text exist while it is parsed,
// and the index never fills while it is parsed.
int IniIndex::findStoredSection(const Header &h, const uint32_t *slotHashes, size_t &at) const {
    const size_t size = sectionSlots.size();
    const char *const base = bytes.constData();
    for (size_t i = h.hash & (size - 1);; i = (i + 1) & (size - 1)) {
        const uint32_t v = sectionSlots[i];
        if (v == kEmpty) {
            at = i;
            return -1;
        }
        if (slotHashes[i] != h.hash)
            continue;
        const Section &s = sections[v - 1];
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

// The key lines of bytes [begin, end) as entries at the end of out, with the
// hash of each key in hashes.
void IniIndex::parseLines(uint32_t begin, uint32_t end, std::vector<Entry> &out, std::vector<uint32_t> &hashes) const {
    const char *const base = bytes.constData();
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
                h = Key(owned[en.key()]).hash;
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
                h = ascii ? mix(f) : hashStored(kb, en.keyLen, encoding);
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

void IniIndex::ensureParsed(size_t si) const {
    if (sections[si].parsed)
        return;
    // The keys' hashes, reused: sections are taken apart one by one.
    static thread_local std::vector<uint32_t> hashes;
    hashes.clear();
    {
        Section &s = sections[si];
        s.parsed = true;
        s.first = uint32_t(entryTable.size());
        makeRoom(countLines(bytes.constData() + s.bodyBegin, s.bodyEnd - s.bodyBegin), 0);
        parseLines(s.bodyBegin, s.bodyEnd, entryTable, hashes);
        s.count = uint32_t(entryTable.size() - s.first);
        buildIndex(s, hashes.data());
        // Keys written while the section was text follow its lines, as they
        // would had it been taken apart at the first of them.
        for (uint32_t a = s.added; a; a = added[a - 1].next) {
            const Added &w = added[a - 1];
            Entry e;
            e.setKey(w.key, true);
            e.setOwnedValue(w.value);
            appendEntry(s, e, w.hash);
        }
        s.added = 0;
    }
    if (!sections[si].laterRuns)
        return;
    // Later lines of a repeated section are added to the first, as writes would.
    for (const Run &r : laterRuns) {
        if (r.section != si)
            continue;
        const size_t runStart = entryTable.size();
        hashes.clear();
        parseLines(r.begin, r.end, entryTable, hashes);
        std::vector<Entry> run(entryTable.begin() + qsizetype(runStart), entryTable.end());
        entryTable.resize(runStart);
        for (const Entry &e : run) {
            Section &s = sections[si];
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

// Written texts no longer referred to are dropped, so that indexes stay within
// their 24 bits however many writes a long session makes.
bool IniIndex::writtenTextsReadBack() const {
    for (const QString &t : owned) {
        if (t.isEmpty())
            continue;
        // The reading trims blanks (every byte up to a space) and splits lines.
        if (t.front().unicode() <= 0x20 || t.back().unicode() <= 0x20 || t.front() == u';' || t.front() == u'[')
            return false;
        for (const QChar c : t)
            if (c.unicode() < 0x20 || c == u'=' || c == u']')
                return false;
        const bool same = encoding == IniEncoding::Cp1250 ? cp1250::decode(cp1250::encode(t)) == t
                                                          : QString::fromUtf8(t.toUtf8()) == t;
        if (!same)
            return false;
    }
    return true;
}

void IniIndex::compactOwned() {
    std::vector<QString> kept;
    std::vector<uint32_t> moved(owned.size(), UINT32_MAX); // a text several entries share stays one
    auto keep = [&](uint32_t at) {
        if (moved[at] == UINT32_MAX) {
            kept.push_back(std::move(owned[at]));
            moved[at] = uint32_t(kept.size() - 1);
        }
        return moved[at];
    };
    for (Section &s : sections) {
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
        for (uint32_t a = s.added; a; a = added[a - 1].next) {
            added[a - 1].key = keep(added[a - 1].key);
            added[a - 1].value = keep(added[a - 1].value);
        }
    }
    owned = std::move(kept);
    // The shared texts still in use, at their new places.
    std::vector<uint32_t> before = std::move(sharedSlots);
    sharedSlots.clear();
    sharedCount = 0;
    for (uint32_t v : before)
        if (v && moved[v - 1] != UINT32_MAX)
            placeShared(moved[v - 1]);
}

void IniIndex::visitPieces(int si, VisitFn fn, void *ctx) const {
    ensureParsed(size_t(si));
    // By index: a visitor that looks into another section may move the entries.
    for (uint32_t j = 0; j < entryCount(sections[size_t(si)]); ++j) {
        const Entry e = entries(sections[size_t(si)])[j];
        if (e.deleted() || e.raw())
            continue;
        const Piece k = e.ownKey() ? Piece{nullptr, 0, true, owned[e.key()]}
                                   : Piece{bytes.constData() + e.key(), e.keyLen, false, {}};
        const Piece v = e.ownValue() ? Piece{nullptr, 0, true, owned[e.value()]}
                                     : Piece{bytes.constData() + e.value(), e.valueLen, false, {}};
        fn(ctx, k, v);
    }
}

bool IniIndex::storedText(int si, const char *&begin, const char *&end, uint32_t &firstAdded) const {
    if (si < 0)
        return false;
    const Section &s = sections[size_t(si)];
    if (s.parsed || s.laterRuns)
        return false;
    begin = bytes.constData() + s.bodyBegin;
    end = bytes.constData() + s.bodyEnd;
    firstAdded = s.added;
    return true;
}

const std::vector<uint32_t> &IniIndex::storedKeyHashes(int si) const {
    if (hashedSection == si)
        return keyHashes;
    keyHashes.clear();
    const Section &s = sections[size_t(si)];
    const char *const base = bytes.constData();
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
        keyHashes.push_back(isAscii(b, n) ? hashLowered(b, n) : hashStored(b, n, encoding));
    }
    std::sort(keyHashes.begin(), keyHashes.end());
    hashedSection = si;
    return keyHashes;
}

bool IniIndex::addsToText(int si, const Key &k, const QString &key, const QString &value) {
    Section &s = sections[size_t(si)];
    if (s.parsed || s.laterRuns || !k.ascii || key.size() > qsizetype(kAddedKeyMax) ||
        s.bodyEnd - s.bodyBegin > kTextSectionMax)
        return false;
    // The list is short: walked for the key, its end found on the way.
    uint32_t last = 0, count = 0;
    for (uint32_t a = s.added; a; last = a, a = added[a - 1].next, ++count) {
        Added &w = added[a - 1];
        if (w.hash == k.hash && owned[w.key].compare(key, Qt::CaseInsensitive) == 0) {
            if (!isShared(w.value))
                owned[w.value] = value;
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
    added.push_back({shared(key), shared(value), k.hash, 0});
    const uint32_t at = uint32_t(added.size());
    if (last)
        added[last - 1].next = at;
    else
        s.added = at;
    return true;
}

void IniIndex::eraseSection(const Key &k) {
    const int si = findSection(k);
    if (si < 0)
        return;
    const size_t size = sectionSlots.size();
    for (size_t i = k.hash & (size - 1); sectionSlots[i] != kEmpty; i = (i + 1) & (size - 1))
        if (sectionSlots[i] == uint32_t(si + 1)) {
            sectionSlots[i] = kGone;
            break;
        }
    Section &s = sections[size_t(si)];
    s.erased = true;
    s.parsed = true;
    s.laterRuns = false;
    s.grown.reset();
    s.count = 0;
    s.slotCount = 0;
    s.added = 0;
}

void IniIndex::clear() {
    bytes.clear();
    block.reset();
    blockSize = 0;
    forgetSections();
    entryTable.shrink_to_fit();
    slotTable.shrink_to_fit();
    added.shrink_to_fit();
}

size_t IniIndex::memoryUsed() const {
    size_t n = size_t(bytes.capacity()) + blockSize + entryTable.capacity() * sizeof(Entry) + slotTable.capacity() * 2 +
               sections.capacity() * sizeof(Section) + sectionSlots.capacity() * 4 +
               laterRuns.capacity() * sizeof(Run) + owned.capacity() * sizeof(QString) + sharedSlots.capacity() * 4 +
               added.capacity() * sizeof(Added) + keyHashes.capacity() * 4;
    for (const Section &s : sections)
        if (s.grown)
            n += sizeof(Grown) + s.grown->entries.capacity() * sizeof(Entry) + s.grown->table.capacity() * 4;
    for (const QString &t : owned)
        n += size_t(t.capacity()) * 2;
    return n;
}

} // namespace ini

} // namespace kx
