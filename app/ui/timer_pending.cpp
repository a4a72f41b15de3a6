/*
 * Reruns the open task list's show handler and focuses its list; it returns false without doing
 * anything when the list is closed or Form27 is null.
 */
#include "app/ui/timer_pending.h"

#include "views/state.h"
#include "views/ui/task_list.h"

#include <QListView>

namespace kx {

namespace pending {

bool obnovseznamukolu() {
    if (!kx::viewsState().otevrenyseznamukolu || !Form27)
        return false;
    Form27->FormShow();
    Form27->ListBox1->setFocus();
    return true;
}

} // namespace pending

} // namespace kx
