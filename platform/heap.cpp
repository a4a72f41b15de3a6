#include "platform/heap.h"

#include <cstdlib> // defines __GLIBC__ on glibc systems, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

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

} // namespace kx
