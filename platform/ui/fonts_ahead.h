// Fonts read ahead: the font configuration is loaded while the application starts.
#pragma once

#include <thread>

namespace kx {

// Reading the font configuration and the font caches is the largest single step
// before the first label can be measured (several milliseconds), and it needs
// nothing of the toolkit. Made at the top of main(), this reads them in a thread
// of its own while the application connects to the display and loads its
// plugins; wait() (or the end of its scope) joins the thread before the first
// font is used, so the toolkit finds the configuration loaded.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead();
    FontsAhead(const FontsAhead &) = delete;
    FontsAhead &operator=(const FontsAhead &) = delete;
    void wait();

private:
    std::thread thread_;
};

} // namespace kx
