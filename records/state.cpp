#include "records/state.h"

namespace kx {

RecordsState &recordsState() {
    static RecordsState state;
    return state;
}

void resetRecordsState() { recordsState() = RecordsState(); }

} // namespace kx
