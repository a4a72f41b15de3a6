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

// The toolkit's list of the installed faces is made at the first font used (the
// main window's first label), a step of its own after the configuration. Made
// once the application exists, this makes it in a thread while the window builds
// its menus and bars; the toolkit locks the list, so a font asked for meanwhile
// waits for it. The end of its scope joins the thread: make it after the
// application, so that it ends before the application does.
class FontListAhead {
public:
    FontListAhead();
    ~FontListAhead();
    FontListAhead(const FontListAhead &) = delete;
    FontListAhead &operator=(const FontListAhead &) = delete;

private:
    std::thread thread_;
};

} // namespace kx
