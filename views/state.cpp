/*
 * Holds the one shared `ViewsState` and resets it to defaults.
 */
#include "views/state.h"

namespace kx {

ViewsState &viewsState() {
    static ViewsState state;
    return state;
}

void resetViewsState() { viewsState() = ViewsState(); }

} // namespace kx
