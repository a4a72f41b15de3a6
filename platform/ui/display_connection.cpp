#include "platform/ui/display_connection.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <sys/socket.h>
#include <xcb/xcb.h>

namespace kx {

void tuneDisplayConnection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    const int fd = xcb_get_file_descriptor(x11->connection());
    // A repaint of the panel is some 150 KB of pixels; the kernel caps the size at its limit.
    const int size = 1 << 20;
    int current = 0;
    socklen_t length = sizeof current;
    if (getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &current, &length) == 0 && current < size)
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

} // namespace kx
