#pragma once
// The lists subsystem's shared state: the open-list word of the date-sorted list,
// the all-records list's search, the search options as their boxes stand and the
// month calendar's marked-day table.
// One object, so that a test can start afresh with kx::resetViewsState(); code
// names it (viewsState().hledanytext).
#include "views/all_records_list.h"
#include "views/month_selection.h"

#include <QString>

namespace kx {

struct ViewsState {
    // Set from the date-sorted list's show to its close.
    int otevrenyprehled = 0;
    // Set from the task list's show to its close.
    int otevrenyseznamukolu = 0;
    // The record the address book opens with (0: from the menu, with the one-off entry).
    int predvolenyzaznam = 0;
    // The all-records list's search text while a search result is shown.
    QString hledanytext;
    // Set while the all-records list puts the stored sort into its radio buttons.
    bool nacitaniporadi = false;
    // The search options' boxes (Form34): read from the registry by prectihledani,
    // changed by the boxes; what the searches use.
    SearchOptions volbyhledani;
    // dnyudalosti, tucnedny and tabulkapripravena of the month calendar, kept
    // between its openings.
    MarkedDayTable kalendarnidny;
};

ViewsState &viewsState();
void resetViewsState();

} // namespace kx
