#pragma once
// The section index of the INI document: the file's bytes in one buffer,
// sections and keys as offsets into it with a hash index per section, and the
// texts written since beside it. A load finds the sections only; a section's
// keys are taken apart when it is first looked into, and a section only read
// through stays its text. A new key written into such a section waits beside
// its text, so that a run that adds a few keys to every record costs about the
// bytes of those keys, not an index of every line.
// Internal to platform/ini*.cpp: the document (ini.cpp) and the writer
// (ini_write.cpp) work on it.
#include "platform/ini_encoding.h"
#include "platform/ini_scan.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kx {

namespace ini {

// A key line: the key's offset in bytes (or its index in owned), with four marks
// in the top bits; the value follows the key after `gap` bytes, or its index in
// owned is gap and valueLen together.
struct Entry {
    static constexpr uint32_t kOwnKey = 1u << 31, kRaw = 1u << 30, kOwnValue = 1u << 29, kDeleted = 1u << 28,
                              kOffset = kDeleted - 1;
    uint32_t k = 0;
    uint8_t keyLen = 0, gap = 0;
    uint16_t valueLen = 0;
    uint32_t key() const { return k & kOffset; }
    uint32_t value() const { return ownValue() ? uint32_t(gap) << 16 | valueLen : key() + keyLen + gap; }
    bool ownKey() const { return k & kOwnKey; }
    bool ownValue() const { return k & kOwnValue; }
    bool raw() const { return k & kRaw; }         // a line without "=", kept as it was
    bool deleted() const { return k & kDeleted; } // removed; skipped when read or written
    void setKey(uint32_t at, bool owned) { k = at | (owned ? kOwnKey : 0) | (k & (kRaw | kOwnValue | kDeleted)); }
    void setOwnedValue(uint32_t index) {
        k |= kOwnValue;
        gap = uint8_t(index >> 16);
        valueLen = uint16_t(index & 0xFFFF);
    }
    void markRaw() { k |= kRaw; }
    void markDeleted() { k |= kDeleted; }
};

// The entries and index of a section that got new keys.
struct Grown {
    std::vector<Entry> entries;
    std::vector<uint32_t> table;
    uint32_t used = 0; // slots taken, removed ones included
};

struct Section {
    Section() = default;
    Section(const Section &); // a grown section's entries are copied with it
    Section(Section &&) = default;
    Section &operator=(Section &&) = default;
    uint32_t name = 0; // offset in bytes, or index in owned when ownName
    uint32_t nameLen = 0;
    bool ownName = false;
    bool erased = false;
    bool parsed = true;     // false: the keys are still only text in body
    bool laterRuns = false; // the name stands again further on (laterRuns)
    uint32_t hash = 0;      // the name's hash, made with the section
    // A name of digits, after one ASCII letter or none (the records' "12", the
    // tasks' "j12"): their value (0 for any other name) and the letter in lower
    // case (0 for none), found with the name: a walk through the numbered
    // sections then reads no name.
    uint32_t number = 0;
    char16_t letter = 0;
    mutable bool verbatim = false;         // its text was found to be as a save writes it
    uint32_t bodyBegin = 0, bodyEnd = 0;   // its lines in bytes, up to the next section
    uint32_t first = 0, count = 0;         // entries range while not grown
    uint32_t slotFirst = 0, slotCount = 0; // slots range while not grown
    // The first key written into the section while it is still only text (added
    // index + 1, 0 for none); the others follow it in the order written.
    uint32_t added = 0;
    std::unique_ptr<Grown> grown;
};

// A key written into a section still kept as its text, one the text does not
// hold: it follows the section's lines until the section is taken apart.
struct Added {
    uint32_t key, value; // owned indexes
    uint32_t hash;
    uint32_t next; // added index + 1 of the section's next, 0 at its last
};

// Lines of a section name that stands again after another section.
struct Run {
    uint32_t section, begin, end;
};

// A looked-up name, folded and hashed once. Names of the common case (ASCII)
// are compared and hashed as they stand, lower-cased; any other name through
// its case-folded form.
struct Key {
    QStringView text;
    QString folded; // set when the name is not ASCII
    bool ascii = true;
    uint32_t hash = 0;

    explicit Key(QStringView s);
    QString foldedText() const { return ascii ? text.toString().toLower() : folded; }
};

// A key or value handed to a visitor: bytes of the text, or a written text.
struct Piece {
    const char *p;
    uint32_t n;
    bool isOwned;
    QStringView owned; // its text stays where it is while written texts are added
};
using VisitFn = void (*)(void *, const Piece &, const Piece &);

class IniIndex {
public:
    explicit IniIndex(IniEncoding encoding) : encoding(encoding) {}
    IniIndex(const IniIndex &) = default;
    IniIndex &operator=(const IniIndex &) = delete;

    // Takes bytes as the text and finds its sections.
    void parse(const QByteArray &bytes);
    void clear();
    size_t memoryUsed() const;

    QString decode(uint32_t offset, uint32_t length) const;
    QString keyText(const Entry &e) const { return e.ownKey() ? owned[e.key()] : decode(e.key(), e.keyLen); }
    QString valueText(const Entry &e) const { return e.ownValue() ? owned[e.value()] : decode(e.value(), e.valueLen); }
    QString sectionName(const Section &s) const { return s.ownName ? owned[s.name] : decode(s.name, s.nameLen); }

    int findSection(const Key &k) const;
    int findSection(const QString &name) const { return findSection(Key(name)); }
    int obtainSection(const QString &name);
    void eraseSection(const Key &k);
    // Entry index within its section, or -1.
    int findEntry(const Section &s, const Key &k) const;
    Entry *entries(Section &s) const { return s.grown ? s.grown->entries.data() : entryTable.data() + s.first; }
    const Entry *entries(const Section &s) const {
        return s.grown ? s.grown->entries.data() : entryTable.data() + s.first;
    }
    uint32_t entryCount(const Section &s) const { return s.grown ? uint32_t(s.grown->entries.size()) : s.count; }
    // Takes the section's lines apart into entries and its index, once.
    void ensureParsed(size_t section) const;
    void appendEntry(Section &s, const Entry &e, uint32_t hash) const;
    void removeSlot(Section &s, uint32_t hash, uint32_t entry);

    // Keeps a key written into a section still kept as its text beside the text,
    // where the text does not hold it; false where the section must be taken apart.
    bool addsToText(int section, const Key &k, const QString &key, const QString &value);
    // The lines of a section that is still only the file's text, and the first of
    // the keys written into it since (added index + 1, or 0); false for a missing
    // section, one taken apart, or one whose name stands again.
    bool storedText(int section, const char *&begin, const char *&end, uint32_t &firstAdded) const;
    // Visits the taken-apart section's keys and values.
    void visitPieces(int section, VisitFn fn, void *ctx) const;

    uint32_t own(const QString &text) const;
    // A short written text held once for every key or value that has it (the
    // keys and small numbers the engine writes into each record); never
    // changed in place.
    uint32_t shared(const QString &text);
    bool isShared(uint32_t index) const;
    // Written texts no longer referred to are dropped, so that indexes stay
    // within their 24 bits however many writes a long session makes.
    void compactOwned();
    // True when every written text, as a key, value or section name, reads back
    // from a saved file as it stands here: encodable, nothing to trim, no line
    // break, nothing that would start a section or a comment or split a key.
    bool writtenTextsReadBack() const;

    // Lines a save writes, handed to out piece by piece (ini_write.cpp).
    struct Written;
    template <class Out> void writeLines(Out &out, Written &written) const;

    const IniEncoding encoding;
    QByteArray bytes;
    // The block of the program's own memory that bytes stands in when a large
    // file was read (copies share it).
    std::shared_ptr<char> block;
    size_t blockSize = 0;
    // Sections are taken apart on first use, also by const readers: these grow then.
    mutable std::vector<Entry> entryTable;
    mutable std::vector<uint16_t> slotTable; // the index of every section not grown
    mutable std::vector<Section> sections;
    std::vector<Run> laterRuns;
    std::vector<uint32_t> sectionSlots;
    uint32_t sectionSlotsUsed = 0;
    mutable std::vector<QString> owned;
    std::vector<uint32_t> sharedSlots; // owned index + 1 of each shared text, 0 empty
    uint32_t sharedCount = 0;
    std::vector<Added> added;
    mutable int hashedSection = -1; // the section keyHashes is of
    mutable std::vector<uint32_t> keyHashes;

private:
    // Empties the sections and their entries, keeping the text and the tables' capacity.
    void forgetSections();
    bool sameName(const Key &k, const char *p, uint32_t n, const QString *ownedName) const;
    bool keyMatches(const Key &k, const Entry &e) const;
    bool sectionMatches(const Key &k, const Section &s) const;
    uint32_t entryHash(const Entry &e) const;
    int findStoredSection(const Header &h, const uint32_t *slotHashes, size_t &at) const;
    void parseLines(uint32_t begin, uint32_t end, std::vector<Entry> &out, std::vector<uint32_t> &hashes) const;
    void indexSection(int i);
    void rehashSections(size_t size);
    template <class Slot>
    uint32_t fillIndex(Slot *table, uint32_t size, Entry *es, uint32_t count, const uint32_t *hashes) const;
    void buildIndex(Section &s, const uint32_t *hashes) const;
    Grown &grow(Section &s) const;
    bool growsInPlace(Section &s, const Entry &e, uint32_t hash) const;
    void makeRoom(size_t moreEntries, size_t moreSlots) const;
    int findShared(const QString &text) const;
    void placeShared(uint32_t index);
    // The hashes of the keys in a section's text, sorted; kept for the last section asked.
    const std::vector<uint32_t> &storedKeyHashes(int section) const;
};

} // namespace ini

} // namespace kx
