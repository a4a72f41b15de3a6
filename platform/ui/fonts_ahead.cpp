#include "platform/ui/fonts_ahead.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kx {

// The font library keeps one configuration per process and makes it safely from
// any thread: the toolkit's own first call then finds it made. Should the
// toolkit come first after all, both calls make one and the later is dropped.
FontsAhead::FontsAhead() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: the toolkit reads the configuration at its first font.
    }
}

FontsAhead::~FontsAhead() { wait(); }

void FontsAhead::wait() {
    if (thread_.joinable())
        thread_.join();
}

FontListAhead::FontListAhead() {
    try {
        thread_ = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error &) {
        // No thread to be had: the list is made at the first font.
    }
}

FontListAhead::~FontListAhead() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace kx
