// Handing freed memory back to the system after a large passing build.
#pragma once

namespace kx {

// Returns the free pages of the heap to the system. A refresh of the main
// window builds and drops tens of thousands of small texts; without this the
// idle program keeps their pages for good. Costs about a millisecond.
void returnFreedMemory();

} // namespace kx
