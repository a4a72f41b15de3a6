#pragma once
// The records subsystem's shared state: the open data file, the name-day tables,
// the first-name dictionary and the hand-over words of the task editor and the
// name-day search. One object, so that a test can start afresh with
// kx::resetRecordsState(); code names it (kx::recordsState().dataini).
#include "records/namedays.h"
#include "records/name_dictionary.h"

#include <QString>

#include <functional>

namespace kx {
class IniDocument;

struct RecordsState {
    // The document of data.ini; never null after otevridata().
    IniDocument *dataini = nullptr;
    // The names and the public holiday of each day (12 x 31 slots); the March and
    // April rows of the holidays belong to the Easter of rokvelikonoc.
    QString kalendarjmen[kSlotuKalendare];
    QString statnisvatky[kSlotuKalendare];
    int rokvelikonoc = 0;
    // The built-in first-name dictionary, numbered from 1; the first empty name ends it.
    ZaznamSlovniku slovnikjmen[kMistVeSlovniku + 1];
    // The name to select when "Původ jmen" opens (the today header's name labels).
    QString vybranejmeno;

    // The task editor's mode: 1 the task cisloukolu, 0 a new task.
    int editace = 0;

    // The name-day search: 1 while the search by name is open, 2 for the search by
    // date; the silent lookup's name and its result (0 and 0 without a hit).
    int rezimhledani = 0;
    bool tichehledani = false;
    QString hledanejmeno;
    int svatekden = 0, svatekmesic = 0;

    // The task editor: the task to edit, whether it saved or deleted something,
    // whether it is open, and a new task on the month calendar's date.
    int cisloukolu = 0, ukolzmenen = 0, otevrenyukol = 0, datumzkalendare = 0;
    // Run after a task delete with the caller's mark ("27", "13", "4" or "1").
    std::function<void(const QString &mark)> posmazaniukolu;
    // The refresh after a save or a delete: MainWindow::aktualizuj unless replaced.
    std::function<void()> obnovaposuloze;

    // The category the category dialog renames (empty for a new one).
    QString starakategorie;
};

RecordsState &recordsState();
void resetRecordsState();

} // namespace kx

