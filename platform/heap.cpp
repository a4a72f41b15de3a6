#include "platform/heap.h"

#include <malloc.h>

#include <algorithm>

namespace kx {

void keepFreedMemory(unsigned long bytes) {
    // glibc takes at most 32 MB (on 64-bit systems) as the threshold for mapping.
    const int limit = int(std::min<unsigned long>(bytes, 32ul << 20));
    mallopt(M_MMAP_THRESHOLD, limit);
    mallopt(M_TRIM_THRESHOLD, limit);
}

} // namespace kx
