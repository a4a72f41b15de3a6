#include "platform/ini_scan.h"

#include "platform/cp1250.h"
#include "platform/parts.h"

#include <QByteArray>

#include <algorithm>

namespace kx {

namespace ini {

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

QString decodeStored(const char *p, size_t n, IniEncoding encoding) {
    if (encoding == IniEncoding::Utf8)
        return QString::fromUtf8(p, qsizetype(n));
    if (isAscii(p, n))
        return QString::fromLatin1(p, qsizetype(n));
    return cp1250::decode(QByteArray::fromRawData(p, qsizetype(n)));
}

uint32_t hashStored(const char *p, uint32_t n, IniEncoding encoding) {
    if (isAscii(p, n))
        return hashLowered(p, n);
    return hashUnits(decodeStored(p, n, encoding).toCaseFolded());
}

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

namespace {

// Below this a file's section lines are found on the calling thread alone, and
// each further part is a whole multiple of it. A thread started for the search
// maps its stack and a heap arena of its own while the caller waits; from about
// 2 MB on (4,000 records) the engine starts its threads anyway, which then take
// the same stacks and arenas again.
size_t g_splitAbove = 1u << 20;

// The section lines of base [from, to), which begins at a line start and ends
// after a line end (or at the end of the text).
void headersIn(const char *base, size_t from, size_t to, IniEncoding encoding, std::vector<Header> &out) {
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
        h.hash = h.ascii ? hashLowered(nb, h.nameLen) : hashStored(nb, h.nameLen, encoding);
        h.number = numberOfName(nb, h.nameLen, h.letter);
        out.push_back(h);
        x = q;
    }
}

} // namespace

void setSplitAbove(size_t bytes) { g_splitAbove = bytes; }

// Lines never cross a line start, so a large text is cut at line starts and its
// pieces are searched side by side, each into its own list; the lists follow one
// another in file order.
void findHeaders(const char *base, size_t n, IniEncoding encoding, std::vector<Header> &out) {
    const size_t parts = n > g_splitAbove ? std::min<size_t>(4, n / std::max<size_t>(1, g_splitAbove)) : 1;
    if (parts <= 1) {
        headersIn(base, 0, n, encoding, out);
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
    runInParts(int(parts), [&](int i) {
        headersIn(base, cuts[size_t(i)], cuts[size_t(i) + 1], encoding, i ? found[size_t(i)] : out);
    });
    size_t total = out.size();
    for (size_t i = 1; i < parts; ++i)
        total += found[i].size();
    out.reserve(total);
    for (size_t i = 1; i < parts; ++i)
        out.insert(out.end(), found[i].begin(), found[i].end());
}

} // namespace ini

} // namespace kx
