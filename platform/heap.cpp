#include "platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kx {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace kx
