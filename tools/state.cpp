/*
 * Holds one function-local ToolsState made on first use; the reset assigns it a freshly
 * constructed default.
 */
#include "tools/state.h"

namespace kx {

ToolsState &toolsState() {
    static ToolsState state;
    return state;
}

void resetToolsState() { toolsState() = ToolsState(); }

} // namespace kx
