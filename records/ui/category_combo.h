// The category list of a window (nacticomba): filled from dataini's [kat].
#pragma once

class QComboBox;

namespace kx {

// Fills a category list: the no-category entry first, then the names in alphabetical order.
void nacticomba(QComboBox *list);

} // namespace kx
