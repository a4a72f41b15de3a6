#pragma once
// How the program's heap treats freed memory. Each engine run (at start, on the
// timer, at every refresh) frees and takes again blocks of about the same size;
// handed back to the system between runs, their pages are faulted in afresh each
// time. After a large passing build the idle program hands them back on purpose.
#include <cstddef>
#include <memory>

namespace kx {

// Keeps freed blocks up to `bytes` in the heap for the next run, large ones too
// (they would otherwise be mapped and unmapped at every run).
void keepFreedMemory(unsigned long bytes);

// Returns the free pages of the heap to the system. A refresh of the main
// window builds and drops tens of thousands of small texts; without this the
// idle program keeps their pages for good. Costs about a millisecond.
void returnFreedMemory();

// A block of at least `bytes` for a large buffer filled at once and kept (a
// file's text): mapped apart from the heap, each whole 2 MB of it in a large page
// where the system gives them, so that filling 16 MB costs a few page faults
// instead of four thousand, each of which takes ten microseconds and more on a
// virtual machine. Null where it cannot be mapped; the block goes back to the
// system with its last owner.
std::shared_ptr<char> largeBlock(size_t bytes);

// Takes the pages of [p, p + n) from the system in one call rather than a page
// fault for every 4 KB as a read or a copy fills them; a span of less than 64 KB
// and a kernel without the call are left to fault as before.
void populatePages(void *p, size_t n);

// Below this a buffer is taken from the heap as usual: a large page would be
// mostly unused.
constexpr size_t kLargeBlockFrom = size_t(1) << 20;

// A mapping as largeBlock's, without filling it beforehand: its large pages are
// taken as they are first written. Throws std::bad_alloc when nothing is mapped;
// unmapLargeBlock takes the same byte count back.
void *mapLargeBlock(size_t bytes);
void unmapLargeBlock(void *block, size_t bytes);

// An allocator for arrays that an engine run fills and drops (hundreds of
// thousands of entries at 32,000 people): from kLargeBlockFrom on, its own mapping
// in large pages, faulted a few times instead of once every 4 KB.
template <class T> struct LargeArrayAllocator {
    using value_type = T;
    LargeArrayAllocator() = default;
    template <class U> LargeArrayAllocator(const LargeArrayAllocator<U> &) {}
    T *allocate(size_t n) {
        if (n * sizeof(T) >= kLargeBlockFrom)
            return static_cast<T *>(mapLargeBlock(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, size_t n) {
        if (n * sizeof(T) >= kLargeBlockFrom)
            unmapLargeBlock(p, n * sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U> bool operator==(const LargeArrayAllocator<U> &) const { return true; }
};

} // namespace kx
