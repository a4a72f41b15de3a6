/*
 * Holds the single shared TextsState, created on first use; resetTextsState replaces it with a
 * default-constructed one.
 */
#include "texts/state.h"

namespace kx {

TextsState &textsState() {
    static TextsState state;
    return state;
}

void resetTextsState() { textsState() = TextsState(); }

} // namespace kx
