#pragma once
// The records subsystem's shared state: the open data file, the name-day tables
// and the first-name dictionary. One object, so that a test can start afresh with
// kx::resetRecordsState(); code names it (kx::recordsState().dataini).
#include "records/name_dictionary.h"
#include "records/namedays.h"

#include <QString>

#include <memory>

namespace kx {
class IniDocument;

struct RecordsState {
    // The document of data.ini; never null after otevridata(). Owned here, so that
    // resetRecordsState() frees it.
    std::unique_ptr<IniDocument> dataini;
    // The names and the public holiday of each day (12 x 31 slots); the March and
    // April rows of the holidays belong to the Easter of rokvelikonoc.
    QString kalendarjmen[kSlotuKalendare];
    QString statnisvatky[kSlotuKalendare];
    int rokvelikonoc = 0;
    // The built-in first-name dictionary, numbered from 1; the first empty name ends it.
    ZaznamSlovniku slovnikjmen[kMistVeSlovniku + 1];
};

RecordsState &recordsState();
void resetRecordsState();

} // namespace kx
