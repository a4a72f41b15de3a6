#pragma once
// The data file data.ini and the one in-memory document every window reads and writes.
#include "platform/atomic_file.h"
#include "platform/ini.h"

#include <QString>

class QWidget;

namespace kx {

// What the last reading of data.ini found.
enum class DataFileState {
    Whole,      // read, or missing (an empty store)
    Unreadable, // could not be read, or not text: never written this run
    Cut,        // a count beyond the sections present, or no line end after the last
                // line: kept as it is until the user saves
};

// Reads the file at path and tells what state it is in (the start-up asks before
// it rotates the backups, so a cut file never replaces a whole copy).
DataFileState checkDataFile(const QString &path);
DataFileState dataFileState();

// The reason of a failed read or write in the UI language.
QString fileErrorText(FileError error);
// Shows an error box with text unless the same text was shown before in this run:
// the data layer's messages come once, not at every refresh.
void tellOnce(QWidget *parent, const QString &text);
// Tests: a new run, nothing told yet.
void forgetToldMessages();

// Who saves: the user (an editor's save, a delete) or the program on its own (a
// refresh's reminder state, the start's roll-over). The program's own saves leave
// a cut data file alone.
enum class SaveKind { User, Background };

} // namespace kx

// data.ini in the program folder.
QString dataFilePath();
// (Re)reads data.ini into dataini. A file that exists but cannot be read is kept
// untouched: the user is told once and saves leave it alone. A cut file is told once.
void otevridata(QWidget *parent = nullptr);
// Writes dataini back whole and atomically; false when nothing was saved. A failure
// is told in the UI language with its reason: at every save of the user, once per
// run for the program's own saves (which write nothing when nothing changed). A
// user's save of a cut file also sets the counts to the records and tasks present,
// so the file is whole again.
bool ulozdata(QWidget *parent = nullptr, kx::SaveKind kind = kx::SaveKind::User);
