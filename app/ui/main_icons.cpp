#include "app/ui/main_icons.h"

#include "app/program_icon.h"
#include "platform/lazy_icon.h"

#include <QPixmap>

namespace kx {

QIcon programIcon() {
    // Painted when first shown. 22 pixels is what a tray of the XEmbed kind asks
    // for: the picture drawn for that size, not the 24 scaled down.
    return kx::lazyIcon(
        [] {
            QIcon icon;
            for (int size : {16, 22, 24, 32, 48, 64})
                icon.addPixmap(QPixmap::fromImage(kx::programIconImage(size)));
            return icon;
        },
        true);
}

} // namespace kx
