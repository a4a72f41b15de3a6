#pragma once
// The byte scanner of the INI document: lines, their "=" and blanks, names'
// hashes and the section lines of a text, found straight in the file's bytes.
// Internal to platform/ini*.cpp and to the raw line walk (platform/ini_lines.h).
#include "platform/ini_encoding.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <type_traits>
#include <vector>

namespace kx {

namespace ini {

constexpr uint32_t kMaxKeyLen = 255; // longer keys are kept as written texts
constexpr uint32_t kMaxValueLen = 65535;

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

uint32_t hashUnits(QStringView s);
bool isAscii(const char *p, size_t n);
bool isAscii(QStringView s);

// Stored bytes as text in the document's encoding.
QString decodeStored(const char *p, size_t n, IniEncoding encoding);
// The hash of a stored name as a Key of its text has it: ASCII lower-cased as it
// stands, anything else through its case-folded text.
uint32_t hashStored(const char *p, uint32_t n, IniEncoding encoding);

// Lines of a text: its LF count, or its CR count where it has no LF, plus one.
size_t countLines(const char *p, size_t n);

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
        const __m128i m =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))),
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

// The first CR or LF in [p, stop), or stop.
inline const char *lineEnd(const char *p, const char *stop) {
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

// Past the line end at e: CR LF, LF or a lone CR.
Q_ALWAYS_INLINE const char *pastLineEnd(const char *e, const char *stop) {
    return e < stop ? e + (*e == '\r' && e + 1 < stop && e[1] == '\n' ? 2 : 1) : e;
}

// The line at p in [p, stop): its first "=" (null for none) and its end at
// the first CR or LF; returns where the next line starts (past CR LF, LF or
// CR). clean: the line was seen to hold no byte up to a blank, none to trim.
Q_ALWAYS_INLINE const char *cutLine(const char *p, const char *stop, const char *&eq, const char *&e, bool &clean) {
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

// The lines of bytes [begin, end) of a section as the index takes them apart,
// without taking them apart: f(key, keyLength, value, valueLength, hasEquals)
// for each key line, blanks trimmed (a line without "=" is its key alone). False
// at the first line the index would keep as a written text (a key over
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

// A section line found in a text: the line, the name in it and its hash.
struct Header {
    uint32_t lineBegin, lineEnd, name, nameLen, hash;
    bool ascii;
    uint32_t number; // the name's number and letter, as numberOfName gives them
    char16_t letter;
};

// The section lines of a text (a "[" that begins a line, after blanks, and a line
// that ends in "]"), in file order; a large text is searched on up to four threads.
void findHeaders(const char *base, size_t n, IniEncoding encoding, std::vector<Header> &out);
// The size above which findHeaders cuts a text (IniDocument::splitTextsAbove).
void setSplitAbove(size_t bytes);

} // namespace ini

} // namespace kx
