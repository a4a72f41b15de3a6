// Work split into parts that run side by side.
#pragma once

#include <system_error>
#include <thread>
#include <vector>

namespace kx {

// Runs work(part) for every part 0..parts-1: part 0 on the calling thread, the
// others on plain threads of their own, all joined before it returns (none
// lingers to wake an idle program). A part whose thread cannot be started runs
// on the calling thread instead.
template <class F> void runInParts(int parts, F &&work) {
    std::vector<std::thread> running;
    running.reserve(parts > 1 ? size_t(parts - 1) : 0);
    for (int part = 1; part < parts; ++part) {
        try {
            running.emplace_back([&work, part] { work(part); });
        } catch (const std::system_error &) {
            work(part);
        }
    }
    work(0);
    for (std::thread &t : running)
        t.join();
}

} // namespace kx
