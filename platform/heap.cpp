#include "platform/heap.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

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

std::shared_ptr<char> largeBlock(size_t bytes) {
    constexpr size_t kLarge = size_t(2) << 20;
    const size_t length = (std::max<size_t>(bytes, 1) + kLarge - 1) & ~(kLarge - 1);
    // Mapped one large page too long, then cut to a large page's boundary at both ends.
    void *const mapped = mmap(nullptr, length + kLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    const uintptr_t from = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t begin = (from + kLarge - 1) & ~uintptr_t(kLarge - 1);
    if (begin > from)
        munmap(mapped, begin - from);
    if (const size_t tail = from + length + kLarge - (begin + length))
        munmap(reinterpret_cast<void *>(begin + length), tail);
    char *const block = reinterpret_cast<char *>(begin);
#ifdef MADV_HUGEPAGE
    madvise(block, length, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // Where large pages are off, the small ones are still taken in one call.
    madvise(block, length, MADV_POPULATE_WRITE);
#endif
    return std::shared_ptr<char>(block, [length](char *p) { munmap(p, length); });
}

} // namespace kx
