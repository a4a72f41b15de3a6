#include "app/ui/startup_pending.h"

namespace pending {

void nastav_slunce_mesic(MainWindow &, const QDateTime &) {} // sun and moon times
void prvninaplnenirychlehospousteni() {}                  // quick launch, first fill
void nactitoolbar(MainWindow &) {}                            // quick-launch buttons
void nejblbudik(MainWindow &, int) {}                         // alarm clock
void prectibudik(MainWindow &) {}                             // alarm clock

} // namespace pending
