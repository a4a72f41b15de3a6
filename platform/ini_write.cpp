// The writer of the INI document: a save's lines, CR LF each, in the document's
// encoding, copied from the file's text wherever it stands as a save writes it.
#include "platform/ini.h"

#include "platform/ini_index.h"

#include "platform/atomic_file.h"
#include "platform/cp1250.h"
#include "platform/heap.h"

#include <algorithm>
#include <cstring>

namespace kx {

using namespace ini;

namespace {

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
        if ((keys_.size() + 1) * 2 > slotTable.size())
            grow();
        const size_t mask = slotTable.size() - 1;
        size_t at = slotOf(word) & mask;
        for (; slotTable[at].stamp == stamp_; at = (at + 1) & mask)
            if (slotTable[at].word == word)
                return true;
        slotTable[at] = {word, stamp_};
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
            std::fill(slotTable.begin(), slotTable.end(), Slot{});
            stamp_ = 1;
        }
        keys_.clear();
        for (const uint64_t *w = last_.data(); w != next_; ++w)
            place(*w);
    }
    void place(uint64_t word) {
        if ((keys_.size() + 1) * 2 > slotTable.size())
            grow();
        const size_t mask = slotTable.size() - 1;
        size_t at = slotOf(word) & mask;
        while (slotTable[at].stamp == stamp_)
            at = (at + 1) & mask;
        slotTable[at] = {word, stamp_};
        keys_.push_back(word);
    }
    void grow() {
        slotTable.assign(slotTable.size() * 2, Slot{});
        stamp_ = 1;
        const size_t mask = slotTable.size() - 1;
        for (uint64_t word : keys_) {
            size_t at = slotOf(word) & mask;
            while (slotTable[at].stamp == stamp_)
                at = (at + 1) & mask;
            slotTable[at] = {word, stamp_};
        }
    }
    std::vector<uint64_t> last_, keys_; // keys_: those of the section, once hashing
    std::vector<Slot> slotTable = std::vector<Slot>(128);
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

} // namespace

// Each written text in the document's encoding once, one after another.
struct IniIndex::Written {
    struct Placed {
        uint32_t at = UINT32_MAX, n = 0;
    };
    std::vector<Placed> placed;
    QByteArray pool;
};

template <class Out> void IniIndex::writeLines(Out &out, Written &written) const {
    // A section still held as the file's text is written from its text, line by
    // line as it would be taken apart, and stays text: a save must not leave every
    // record taken apart (the windows read records straight from the text, and the
    // entries would hold memory for the rest of the run). Repeated sections and
    // lines kept as written texts are taken apart. A text that is as a save writes
    // it (the program's own file) is copied whole, by this save and the later ones.
    std::vector<uint8_t> fromText(sections.size(), 0);
    static thread_local SeenKeys seen;
    static thread_local SeenWords seenWords;
    const char *const base = bytes.constData();
    const char *const limit = base + bytes.size();
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section &s = sections[i];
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
    if (written.placed.size() < owned.size())
        written.placed.resize(owned.size());
    auto put = [&](uint32_t at, uint32_t len, bool isOwned) {
        if (!isOwned) {
            out.put(base + at, len);
            return;
        }
        Written::Placed &w = written.placed[at];
        if (w.at == UINT32_MAX) {
            const qsizetype from = written.pool.size();
            appendOneLine(written.pool, owned[at], encoding);
            w = {uint32_t(from), uint32_t(written.pool.size() - from)};
        }
        out.put(written.pool.constData() + w.at, w.n);
    };
    for (const Section &s : sections) {
        if (s.erased)
            continue;
        out.put('[');
        put(s.name, s.nameLen, s.ownName);
        out.put("]\r\n", 3);
        if (fromText[size_t(&s - sections.data())] && s.verbatim) {
            // Its bytes as they stand, past the header's line break the body
            // begins with, up to its closing blank line.
            out.put(base + s.bodyBegin + 2, s.bodyEnd - s.bodyBegin - 4);
        } else if (fromText[size_t(&s - sections.data())]) {
            eachTextLine(base, s.bodyBegin, s.bodyEnd,
                         [&out](const char *k, uint32_t kn, const char *v, uint32_t vn, bool key) {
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
        for (uint32_t a = s.added; a; a = added[a - 1].next) {
            put(added[a - 1].key, 0, true);
            out.put('=');
            put(added[a - 1].value, 0, true);
            out.put("\r\n", 2);
        }
        out.put("\r\n", 2);
    }
}

QByteArray IniDocument::serialize() const {
    // Counted first, then copied into one buffer of their size.
    IniIndex::Written written;
    CountedLines counted;
    d_->writeLines(counted, written);
    QByteArray bytes(qsizetype(counted.size()), Qt::Uninitialized);
    // A buffer the heap maps afresh (above 8 MB as the program sets the heap up,
    // keepFreedMemory; 16 MB at 32,000 people) is taken from the system in one call
    // rather than a page fault for every 4 KB. Smaller ones come from pages the heap
    // kept, which the call would only walk.
    if (size_t(bytes.size()) >= size_t(8) << 20)
        populatePages(bytes.data(), size_t(bytes.size()));
    LinesInBuffer lines(bytes.data());
    d_->writeLines(lines, written);
    Q_ASSERT(lines.end() == bytes.constData() + bytes.size());
    return bytes;
}

bool IniDocument::writeAtomically(const QString &path, QString *error, FileError *kind, FileIdentity *stamp) const {
    return writeLines(path, error, kind, stamp, nullptr);
}

bool IniDocument::writeLines(const QString &path, QString *error, FileError *kind, FileIdentity *stamp,
                             StreamDigest *digest) const {
    return writeFileAtomicallyInPieces(
        path,
        [this, digest](const WritePiece &write) {
            IniIndex::Written written;
            if (!digest) {
                LinesInFile lines(write);
                d_->writeLines(lines, written);
                return lines.finish();
            }
            const WritePiece counted = [&write, digest](const char *p, size_t n) {
                digest->add(p, n);
                return write(p, n);
            };
            LinesInFile lines(counted);
            d_->writeLines(lines, written);
            return lines.finish();
        },
        error, kind, stamp);
}

} // namespace kx
