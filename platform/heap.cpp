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

namespace {
constexpr size_t kLargePage = size_t(2) << 20;
size_t largeLength(size_t bytes) { return (std::max<size_t>(bytes, 1) + kLargePage - 1) & ~(kLargePage - 1); }
} // namespace

void *mapLargeBlock(size_t bytes) {
    const size_t length = largeLength(bytes);
    // Mapped one large page too long, then cut to a large page's boundary at both ends.
    void *const mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t from = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t begin = (from + kLargePage - 1) & ~uintptr_t(kLargePage - 1);
    if (begin > from)
        munmap(mapped, begin - from);
    if (const size_t tail = from + length + kLargePage - (begin + length))
        munmap(reinterpret_cast<void *>(begin + length), tail);
    void *const block = reinterpret_cast<void *>(begin);
#ifdef MADV_HUGEPAGE
    madvise(block, length, MADV_HUGEPAGE);
#endif
    return block;
}

void unmapLargeBlock(void *block, size_t bytes) {
    if (block)
        munmap(block, largeLength(bytes));
}

std::shared_ptr<char> largeBlock(size_t bytes) {
    char *block = nullptr;
    try {
        block = static_cast<char *>(mapLargeBlock(bytes));
    } catch (const std::bad_alloc &) {
        return {};
    }
#ifdef MADV_POPULATE_WRITE
    // Where large pages are off, the small ones are still taken in one call.
    madvise(block, largeLength(bytes), MADV_POPULATE_WRITE);
#endif
    return std::shared_ptr<char>(block, [bytes](char *p) { unmapLargeBlock(p, bytes); });
}

} // namespace kx
