#include "platform/heap.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace kx {

void keepFreedMemory(unsigned long bytes) {
#if defined(__GLIBC__)
    // glibc takes at most 32 MB (on 64-bit systems) as the threshold for mapping.
    const int limit = int(std::min<unsigned long>(bytes, 32ul << 20));
    mallopt(M_MMAP_THRESHOLD, limit);
    mallopt(M_TRIM_THRESHOLD, limit);
#else
    (void)bytes;
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void populatePages(void *p, size_t n) {
#ifdef MADV_POPULATE_WRITE
    constexpr uintptr_t kPage = 4096;
    if (n < 16 * kPage)
        return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + n) & ~(kPage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}

namespace {
constexpr size_t kLargePage = size_t(2) << 20, kSmallPage = 4096;
size_t roundUp(size_t bytes, size_t to) { return (std::max<size_t>(bytes, 1) + to - 1) & ~(to - 1); }

// A mapping of `length` bytes that starts on a large page's boundary, its first
// `large` bytes in large pages where the system gives them.
char *mapAligned(size_t length, size_t large) {
    // Mapped one large page too long, then cut to the boundary at both ends.
    void *const mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const uintptr_t from = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t begin = (from + kLargePage - 1) & ~uintptr_t(kLargePage - 1);
    if (begin > from)
        munmap(mapped, begin - from);
    if (const size_t tail = from + length + kLargePage - (begin + length))
        munmap(reinterpret_cast<void *>(begin + length), tail);
    char *const block = reinterpret_cast<char *>(begin);
#ifdef MADV_HUGEPAGE
    if (large)
        madvise(block, large, MADV_HUGEPAGE);
#endif
    return block;
}
} // namespace

void *mapLargeBlock(size_t bytes) {
    // A passing array: its last large page may stay partly unused.
    const size_t length = roundUp(bytes, kLargePage);
    void *const block = mapAligned(length, length);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void unmapLargeBlock(void *block, size_t bytes) {
    if (block)
        munmap(block, roundUp(bytes, kLargePage));
}

std::shared_ptr<char> largeBlock(size_t bytes) {
    // Kept as long as the document: large pages for each whole 2 MB of it, small
    // ones for the rest, so that it takes no more memory than its bytes.
    const size_t length = roundUp(bytes, kSmallPage);
    char *const block = mapAligned(length, bytes / kLargePage * kLargePage);
    if (!block)
        return {};
    // The small pages (all of them where large pages are off) are taken in one call.
    populatePages(block, length);
    return std::shared_ptr<char>(block, [length](char *p) { munmap(p, length); });
}

} // namespace kx
