#pragma once
// How the program's heap treats freed memory. Each engine run (at start, on the
// timer, at every refresh) frees and takes again blocks of about the same size;
// handed back to the system between runs, their pages are faulted in afresh each
// time. After a large passing build the idle program hands them back on purpose.
namespace kx {

// Keeps freed blocks up to `bytes` in the heap for the next run, large ones too
// (they would otherwise be mapped and unmapped at every run).
void keepFreedMemory(unsigned long bytes);

// Returns the free pages of the heap to the system. A refresh of the main
// window builds and drops tens of thousands of small texts; without this the
// idle program keeps their pages for good. Costs about a millisecond.
void returnFreedMemory();

} // namespace kx
