#pragma once
// A bound on a wait or a piece of work that only a hang reaches. The machine that
// runs the tests may be busy (a second process start took 1.5 s at a load of 18),
// so a test asserts the work done and bounds time only by this.
namespace kx::test {
inline constexpr int kHangMilliseconds = 60000;
} // namespace kx::test
