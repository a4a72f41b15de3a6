#pragma once
// An INI document held in memory: the data file and every other INI file the
// program reads. Sections and keys compare without regard to case, the first of
// duplicate keys wins, a written key keeps its place and new ones are appended.
//
// The file's own bytes are kept in one buffer and sections and keys are offsets
// into it with a hash index per section; written values are kept beside it. A
// large data file thus costs a few allocations to load, not one per key. A load
// finds the sections only; a section's keys are taken apart when it is first
// looked into, and a section that is only read through (forEachValue,
// forEachRaw) is read straight from the text. A new key written into such a
// section waits beside its text, so that a run that adds a few keys to every
// record costs about the bytes of those keys, not an index of every line.
#include "platform/atomic_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace kx {

class IniDocument {
public:
    enum class Encoding { Cp1250, Utf8 };
    enum class LoadResult {
        Ok,         // read and parsed
        Missing,    // no file: an empty document
        Unreadable, // the file exists but could not be read
        Damaged,    // the file is not INI text (binary data); the document is empty
    };

    explicit IniDocument(Encoding encoding = Encoding::Cp1250);
    ~IniDocument();
    Encoding encoding() const { return encoding_; }
    IniDocument(IniDocument &&) noexcept;
    IniDocument &operator=(IniDocument &&) noexcept;
    IniDocument(const IniDocument &);
    IniDocument &operator=(const IniDocument &);

    // Replaces the content with the file's. A damaged or unreadable file leaves
    // the document empty and marks it, so that save() refuses to overwrite it.
    // Loading the document's own file again while it holds no unsaved change
    // reads nothing when the file is the one this document last read or wrote
    // (same size, modification time and inode).
    LoadResult load(const QString &path);
    void parse(const QByteArray &bytes);
    QByteArray serialize() const; // CR LF lines, in the document's encoding
    // Writes the whole document atomically. Refuses (returns false) when the
    // document came from a file that could not be read.
    bool save(const QString &path, QString *error = nullptr) const;
    // What save writes, written atomically to path as serialize's bytes would be,
    // but straight from the document's text: no copy of the file is made in
    // memory. Neither refuses nor changes the marks of the document (unsaved
    // change, the file last read or written).
    bool writeAtomically(const QString &path, QString *error = nullptr, FileError *kind = nullptr) const;
    bool save(QString *error = nullptr) const { return save(fileName_, error); }

    const QString &fileName() const { return fileName_; }
    void setFileName(const QString &path) { fileName_ = path; }
    LoadResult loadResult() const { return loadResult_; }
    // True after a load that found an unreadable or damaged file.
    bool protectsDamagedFile() const {
        return loadResult_ == LoadResult::Unreadable || loadResult_ == LoadResult::Damaged;
    }
    // The user chose to start afresh: saves may replace the damaged file.
    void releaseDamagedFile() { loadResult_ = LoadResult::Ok; }
    // True when something was written or erased since the last load or save of
    // the document's own file: a change that an exit must not lose.
    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    // Decimal integer, optionally signed and surrounded by blanks; anything else gives def.
    int readInteger(const QString &section, const QString &key, int def) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Calls f(key, value) for each key of the section in file order, the keys
    // readString finds (a missing section calls nothing). Views passed live for
    // the call only. For readers that take a whole section at once.
    // A callback taking two QStrings gets copies.
    template <class F> void forEachValue(const QString &section, F &&f) const {
        using Fn = std::remove_reference_t<F>;
        visit(
            section,
            [](void *ctx, QStringView k, QStringView v) {
                if constexpr (std::is_invocable_v<Fn &, QStringView, QStringView>)
                    (*static_cast<Fn *>(ctx))(k, v);
                else
                    (*static_cast<Fn *>(ctx))(k.toString(), v.toString());
            },
            const_cast<void *>(static_cast<const void *>(&f)));
    }

    // A value as forEachRaw hands it over: the stored bytes in the document's
    // encoding, or the text written since the load. Decoding is left to the
    // reader, for the few values it keeps. Valid while the document is unchanged.
    class RawValue {
    public:
        bool isWritten() const { return written_; }
        QByteArrayView bytes() const { return {p_, qsizetype(n_)}; } // stored bytes; empty when written
        QStringView text() const { return text_; }                   // written text
        bool isEmpty() const { return written_ ? text_.isEmpty() : n_ == 0; }
        QString toString() const;
        // Appends the value's text to out: a line built of several values decodes
        // each straight into its place.
        void appendTo(QString &out) const;
        // The integer forms readInteger accepts; false (value untouched) otherwise.
        bool parseInt(int &value) const;
        Q_ALWAYS_INLINE int toInt(int def) const {
            int v = 0;
            if (written_ ? plainDigits(text_, v) : n_ > 0 && n_ <= 9 && plainDigits(p_, n_, v))
                return v; // the usual case, read straight from the text
            // "-1", the stop every record holds for each of its events
            if (!written_ && n_ >= 2 && n_ <= 10 && p_[0] == '-' && plainDigits(p_ + 1, n_ - 1, v))
                return -v;
            v = def;
            return parseInt(v) ? v : def;
        }
        bool operator==(QLatin1StringView ascii) const;
        // The number when the stored value is one to nine digits and nothing else,
        // else -1: the form nearly every number of the file has, read in one look.
        Q_ALWAYS_INLINE int storedDigits() const {
            int v = 0;
            return !written_ && n_ > 0 && n_ <= 9 && plainDigits(p_, n_, v) ? v : -1;
        }

    private:
        friend class IniDocument;
        static Q_ALWAYS_INLINE bool plainDigits(QStringView t, int &v) {
            if (t.isEmpty() || t.size() > 9)
                return false;
            for (QChar c : t) {
                if (c.unicode() < '0' || c.unicode() > '9')
                    return false;
                v = v * 10 + (c.unicode() - '0');
            }
            return true;
        }
        static Q_ALWAYS_INLINE bool plainDigits(const char *p, uint32_t n, int &v) {
            for (uint32_t i = 0; i < n; ++i) {
                if (p[i] < '0' || p[i] > '9')
                    return false;
                v = v * 10 + (p[i] - '0');
            }
            return true;
        }
        bool plainDigits(int &v) const { return plainDigits(p_, n_, v); }
        const char *p_ = nullptr;
        uint32_t n_ = 0;
        bool written_ = false;
        Encoding encoding_ = Encoding::Cp1250;
        QStringView text_;
    };

    // Calls f(key, value) for each key of the section in file order, the keys
    // readString finds, with the key as bytes in the document's encoding (a
    // QByteArrayView for the call only) and the value as a RawValue.
    template <class F> void forEachRaw(const QString &section, F &&f) const {
        using Fn = std::remove_reference_t<F>;
        visitRaw(
            section,
            [](void *ctx, QByteArrayView k, const RawValue &v) { (*static_cast<Fn *>(ctx))(k, v); },
            const_cast<void *>(static_cast<const void *>(&f)));
    }

    // Calls f(i, value) for the first line of each keys[i] in the section (keys of
    // up to eight ASCII bytes, any case), as forEachRaw would hand them over but
    // without sorting out the section's other keys: a reader that wants a few
    // keys of every record passes over the rest at the speed of the text.
    template <class F> void forEachRawOf(const QString &section, std::initializer_list<QLatin1StringView> keys, F &&f) const {
        using Fn = std::remove_reference_t<F>;
        visitRawOf(
            section, keys.begin(), int(keys.size()),
            [](void *ctx, int i, const RawValue &v) { (*static_cast<Fn *>(ctx))(i, v); },
            const_cast<void *>(static_cast<const void *>(&f)));
    }

    // As forEachRaw, but a key that stands twice in a section read straight from
    // its text is handed over each time, in file order: for a reader that keeps
    // the first value of each key it knows (as readString finds it) and skips the
    // rest, cheaper than having every key checked against those before it.
    template <class F> void forEachRawLine(const QString &section, F &&f) const {
        forEachRawLineAt(findSection(section), f);
    }

    // The places of the sections named 1..count, at [n] (-1 where there is none;
    // [0] is -1), found in one walk through the sections instead of by name one by
    // one: the numbered sections of records. A numbered section whose name stands
    // again is taken apart here, so that reading the places afterwards with
    // forEachRawLineAt changes nothing in the document: several threads may read
    // them at once while no one writes.
    // With a prefix the sections named prefix + 1 .. prefix + count (the tasks' "j1" ...).
    std::vector<int> numberedSections(int count, QLatin1StringView prefix = {}) const;
    // forEachRawLine of the section at a place numberedSections gave (-1: none).
    template <class F> void forEachRawLineAt(int place, F &&f) const {
        const char *p = nullptr, *stop = nullptr;
        uint32_t added = 0;
        if (!storedText(place, p, stop, added)) {
            using Fn = std::remove_reference_t<F>;
            visitRaw(
                place,
                [](void *ctx, QByteArrayView k, const RawValue &v) { (*static_cast<Fn *>(ctx))(k, v); },
                const_cast<void *>(static_cast<const void *>(&f)));
            return;
        }
        // The section's lines straight from the text, here where the reader's
        // own code joins the loop: a record is read line by line at every run.
        auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
        RawValue value;
        value.encoding_ = encoding_;
        while (p < stop) {
            const char *b = p, *eq, *e;
            bool clean;
            p = cutLine(p, stop, eq, e, clean);
            if (!eq)
                continue; // blank, comment or a line without "=": none is a key
            if (clean) {
                // No blank in the line: the key and the value as they stand.
                if (*b == ';')
                    continue;
                value.p_ = eq + 1;
                value.n_ = uint32_t(e - eq - 1);
                f(QByteArrayView(b, eq - b), std::as_const(value));
                continue;
            }
            while (b < eq && blank(*b))
                ++b;
            if (*b == ';')
                continue;
            const char *ke = eq, *vb = eq + 1;
            while (ke > b && blank(ke[-1]))
                --ke;
            while (vb < e && blank(*vb))
                ++vb;
            while (e > vb && blank(e[-1]))
                --e;
            value.p_ = vb;
            value.n_ = uint32_t(e - vb);
            f(QByteArrayView(b, ke - b), std::as_const(value));
        }
        if (added) {
            using Fn = std::remove_reference_t<F>;
            visitAdded(
                added, [](void *ctx, QByteArrayView k, const RawValue &v) { (*static_cast<Fn *>(ctx))(k, v); },
                const_cast<void *>(static_cast<const void *>(&f)));
        }
    }

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSection(const QString &section) const; // keys in file order
    QStringList sections() const;                          // in file order
    qsizetype sectionCount() const;                        // sections().size(), nothing copied
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);
    void clear();

    // Heap bytes the document holds (the text, its index and the written values).
    size_t memoryUsed() const;

    // The size above which a parsed text's section lines are searched on up to
    // four threads (1 MB; tests make it small to cut small texts).
    static void splitTextsAbove(size_t bytes);

private:
    // A key line: the key's offset in bytes_ (or its index in owned_), with four
    // marks in the top bits; the value follows the key after `gap` bytes, or its
    // index in owned_ is gap and valueLen together.
    struct Entry {
        static constexpr uint32_t kOwnKey = 1u << 31, kRaw = 1u << 30, kOwnValue = 1u << 29,
                                  kDeleted = 1u << 28, kOffset = kDeleted - 1;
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
    struct Grown; // the entries and index of a section that got new keys
    struct Section {
        uint32_t name = 0; // offset in bytes_, or index in owned_ when ownName
        uint32_t nameLen = 0;
        bool ownName = false;
        bool erased = false;
        bool parsed = true;     // false: the keys are still only text in body
        bool laterRuns = false; // the name stands again further on (laterRuns_)
        uint32_t hash = 0;      // the name's hash, made with the section
        // A name of digits, after one ASCII letter or none (the records' "12",
        // the tasks' "j12"): their value (0 for any other name) and the letter in
        // lower case (0 for none), found with the name: a walk through the
        // numbered sections then reads no name.
        uint32_t number = 0;
        char16_t letter = 0;
        mutable bool verbatim = false; // its text was found to be as a save writes it
        uint32_t bodyBegin = 0, bodyEnd = 0; // its lines in bytes_, up to the next section
        uint32_t first = 0, count = 0;    // entries_ range while not grown
        uint32_t slotFirst = 0, slotCount = 0; // slots_ range while not grown
        // The first key written into the section while it is still only text
        // (added_ index + 1, 0 for none); the others follow it in the order written.
        uint32_t added = 0;
        std::unique_ptr<Grown> grown;
    };
    // A key written into a section still kept as its text, one the text does not
    // hold: it follows the section's lines until the section is taken apart.
    struct Added {
        uint32_t key, value; // owned_ indexes
        uint32_t hash;
        uint32_t next; // added_ index + 1 of the section's next, 0 at its last
    };
    // Lines of a section name that stands again after another section.
    struct Run {
        uint32_t section, begin, end;
    };
    struct Key; // a looked-up name, folded and hashed once
    // A section line found in the text: the line, the name in it and its hash.
    struct Header {
        uint32_t lineBegin, lineEnd, name, nameLen, hash;
        bool ascii;
        uint32_t number; // as Section::number
        char16_t letter;
    };
    void findHeaders(const char *base, size_t n, std::vector<Header> &out) const;
    void headersIn(const char *base, size_t from, size_t to, std::vector<Header> &out) const;
    int findStoredSection(const Header &h, const uint32_t *slotHashes, size_t &at) const;
    // A key or value handed to a visitor: bytes of the text, or a written text.
    struct Piece {
        const char *p;
        uint32_t n;
        bool isOwned;
        QStringView owned; // its text stays where it is while written texts are added
    };
    using VisitFn = void (*)(void *, const Piece &, const Piece &);

    void visit(const QString &section, void (*fn)(void *, QStringView, QStringView), void *ctx) const;
    // The first CR or LF in [p, stop), or stop.
    static const char *lineEnd(const char *p, const char *stop) {
#ifdef __SSE2__
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        for (; stop - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
            if (m)
                return p + __builtin_ctz(unsigned(m));
        }
#endif
        while (p < stop && *p != '\n' && *p != '\r')
            ++p;
        return p;
    }
    // The lines of a section that is still only the file's text, and the first of
    // the keys written into it since (added_ index + 1, or 0); false for a missing
    // section, one taken apart, or one whose name stands again.
    bool storedText(int section, const char *&begin, const char *&end, uint32_t &added) const;
    // The line at p in [p, stop): its first "=" (null for none) and its end at
    // the first CR or LF; returns where the next line starts (past CR LF, LF or
    // CR). clean: the line was seen to hold no byte up to a blank, none to trim.
    static Q_ALWAYS_INLINE const char *cutLine(const char *p, const char *stop, const char *&eq, const char *&e,
                                               bool &clean) {
        eq = nullptr;
        clean = false;
        const char *q = p;
#ifdef __SSE2__
        // Most key lines ("dn=3", "yy12=2026") fit in the sixteen bytes at their
        // start: one look finds the "=", the line's end and any blank.
        if (stop - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const unsigned ends = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))));
            const unsigned eqs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('='))));
            const unsigned before = ends ? (ends & (0u - ends)) - 1 : 0xFFFFu; // the bytes ahead of the line's end
            if (eqs & before) {
                eq = p + __builtin_ctz(eqs);
                if (ends) {
                    const __m128i low = _mm_min_epu8(v, _mm_set1_epi8(0x20));
                    clean = !(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(low, v))) & before);
                    e = p + __builtin_ctz(ends);
                } else {
                    e = lineEnd(p + 16, stop);
                }
                return pastLineEnd(e, stop);
            }
            if (ends) {
                e = p + __builtin_ctz(ends);
                return pastLineEnd(e, stop);
            }
            q = p + 16; // a long key or a line without "=": on byte by byte
        }
#endif
        for (; q < stop && *q != '\n' && *q != '\r'; ++q)
            if (*q == '=') {
                eq = q;
                q = lineEnd(q + 1, stop);
                break;
            }
        e = q;
        return pastLineEnd(e, stop);
    }
    // Past the line end at e: CR LF, LF or a lone CR.
    static Q_ALWAYS_INLINE const char *pastLineEnd(const char *e, const char *stop) {
        return e < stop ? e + (*e == '\r' && e + 1 < stop && e[1] == '\n' ? 2 : 1) : e;
    }
    // Hands the written keys from added_[first - 1] on, in the order written.
    void visitAdded(uint32_t first, void (*fn)(void *, QByteArrayView, const RawValue &), void *ctx) const;
    // Keeps a key written into a section still kept as its text beside the text,
    // where the text does not hold it; false where the section must be taken apart.
    bool addsToText(int section, const Key &k, const QString &key, const QString &value);
    // The hashes of the keys in a section's text, sorted; kept for the last section asked.
    const std::vector<uint32_t> &storedKeyHashes(int section) const;
    void visitRaw(const QString &section, void (*fn)(void *, QByteArrayView, const RawValue &), void *ctx) const;
    void visitRaw(int section, void (*fn)(void *, QByteArrayView, const RawValue &), void *ctx) const;
    void visitRawOf(const QString &section, const QLatin1StringView *keys, int count,
                    void (*fn)(void *, int, const RawValue &), void *ctx) const;
    // The value of a line whose "=" is at eq and whose text ends at e, blanks trimmed.
    static void setTrimmedValue(RawValue &value, const char *eq, const char *e);
    bool twoByteKeysOf(const Section &s, const uint64_t *words, int count, void (*fn)(void *, int, const RawValue &),
                       void *ctx, RawValue &value) const;
    // Visits the taken-apart section, past its first `skip` keys.
    void visitPieces(int section, VisitFn fn, void *ctx, uint32_t skip = 0) const;
    template <class Line> bool streamText(const Section &s, Line &&line, uint32_t &handed) const;
    struct Written; // the written texts in the document's encoding, for a save
    // Hands a save's lines to out piece by piece (serialize's buffer, save's file).
    template <class Out> void writeLines(Out &out, Written &written) const;
    // Takes the section's lines apart into entries and its index, once.
    void ensureParsed(size_t section) const;
    void parseLines(uint32_t begin, uint32_t end, std::vector<Entry> &out, std::vector<uint32_t> &hashes) const;

    QString decode(uint32_t offset, uint32_t length) const;
    QString keyText(const Entry &e) const;
    QString valueText(const Entry &e) const;
    QString sectionName(const Section &s) const;
    uint32_t hashStored(const char *p, uint32_t n, const QString *owned) const;
    bool sameName(const Key &k, const char *p, uint32_t n, const QString *owned) const;
    bool keyMatches(const Key &k, const Entry &e) const;
    bool sectionMatches(const Key &k, const Section &s) const;
    uint32_t entryHash(const Entry &e) const;
    uint32_t sectionHash(const Section &s) const;

    int findSection(const Key &k) const;
    int findSection(const QString &name) const;
    int obtainSection(const QString &name);
    void indexSection(int i);
    void rehashSections(size_t size);
    // Entry index within its section, or -1.
    int findEntry(const Section &s, const Key &k) const;
    Entry *entries(Section &s) const;
    const Entry *entries(const Section &s) const;
    uint32_t entryCount(const Section &s) const;
    template <class Slot>
    uint32_t fillIndex(Slot *table, uint32_t size, Entry *es, uint32_t count, const uint32_t *hashes) const;
    void buildIndex(Section &s, const uint32_t *hashes) const;
    Grown &grow(Section &s) const;
    void appendEntry(Section &s, const Entry &e, uint32_t hash) const;
    void removeSlot(Section &s, uint32_t hash, uint32_t entry);
    uint32_t own(const QString &text) const;
    // A short written text held once for every key or value that has it (the
    // keys and small numbers the engine writes into each record); never
    // changed in place.
    uint32_t shared(const QString &text);
    bool isShared(uint32_t index) const;
    int findShared(const QString &text) const;
    void placeShared(uint32_t index);
    bool growsInPlace(Section &s, const Entry &e, uint32_t hash) const;
    void makeRoom(size_t moreEntries, size_t moreSlots) const;
    void compactOwned();

    struct Identity {
        bool valid = false;
        qint64 size = 0, mtimeNs = 0;
        quint64 inode = 0, device = 0;
        bool operator==(const Identity &) const = default;
    };
    static Identity identityOf(const QString &path, bool forLoad);

    Encoding encoding_;
    QString fileName_;
    LoadResult loadResult_ = LoadResult::Missing;
    mutable bool modified_ = false;
    mutable Identity identity_;
    QByteArray bytes_;
    // The mapped block bytes_ stands in when a large file was read (copies share it).
    std::shared_ptr<char> block_;
    size_t blockSize_ = 0;
    // Sections are taken apart on first use, also by const readers: these grow then.
    mutable std::vector<Entry> entries_;
    mutable std::vector<uint16_t> slots_; // the index of every section not grown
    mutable std::vector<Section> sections_;
    std::vector<Run> laterRuns_;
    std::vector<uint32_t> sectionSlots_;
    uint32_t sectionSlotsUsed_ = 0;
    mutable std::vector<QString> owned_;
    std::vector<uint32_t> sharedSlots_; // owned_ index + 1 of each shared text, 0 empty
    uint32_t sharedCount_ = 0;
    std::vector<Added> added_;
    mutable int hashedSection_ = -1; // the section keyHashes_ is of
    mutable std::vector<uint32_t> keyHashes_;
};

// Reads a value the way the system's profile functions do: blanks around it and
// one pair of enclosing quotes are removed.
QString readProfileString(const IniDocument &doc, const QString &section, const QString &key,
                          const QString &def = QString());

// Parses the integer forms accepted by readInteger; false when text is not one.
bool parseIniInteger(QStringView text, int &value);
inline bool parseIniInteger(const QString &text, int &value) { return parseIniInteger(QStringView(text), value); }

} // namespace kx
