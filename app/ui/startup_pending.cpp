#include "app/ui/startup_pending.h"

namespace pending {

void nastav_slunce_mesic(MainWindow &, const QDateTime &) {} // sun and moon times

} // namespace pending
