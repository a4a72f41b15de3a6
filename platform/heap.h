#pragma once
// How the program's heap treats freed memory. Each engine run (at start, on the
// timer, at every refresh) frees and takes again blocks of about the same size;
// handed back to the system between runs, their pages are faulted in afresh each
// time.
namespace kx {

// Keeps freed blocks up to `bytes` in the heap for the next run, large ones too
// (they would otherwise be mapped and unmapped at every run).
void keepFreedMemory(unsigned long bytes);

} // namespace kx
