#pragma once
// The data file data.ini and the one in-memory document every window reads and writes.
#include "platform/atomic_file.h"
#include "platform/ini.h"

#include <QString>

#include <memory>
#include <thread>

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

// Reads data.ini on a thread of its own from the moment its path is known, while
// the application and the main window are being made. The start-up's first
// reading of the data file takes the finished document instead of reading the
// file again; a file changed since (IniDocument::fileOnDisk) or a path decided
// otherwise is read anew as always, and what the reading found is told on the
// caller's thread as before. The reading is joined and dropped when the object
// ends untaken (a second copy of the program, an end before the data is read).
// data.ini's path, its folder left as it is: the early read needs the environment only.
QString dataFilePlace();

class EarlyDataRead {
public:
    explicit EarlyDataRead(const QString &path);
    ~EarlyDataRead();
    EarlyDataRead(const EarlyDataRead &) = delete;
    EarlyDataRead &operator=(const EarlyDataRead &) = delete;

    // The document read from path, once, or null when it was read from another
    // path or taken already. Waits for the reading to end.
    std::unique_ptr<IniDocument> take(const QString &path);
    // Waits for the reading to end; the document stays to be taken.
    void finish();

private:
    QString path_;
    std::unique_ptr<IniDocument> doc_;
    std::thread thread_;
};

// Loads the data file at path into doc as IniDocument::load does, from the
// early reading while one is waiting for that path.
IniDocument::LoadResult loadDataDocument(IniDocument &doc, const QString &path);

// data.ini in the program folder.
QString dataFilePath();
// (Re)reads data.ini into dataini. A file that exists but cannot be read is kept
// untouched: the user is told once and saves leave it alone. A cut file is told once.
void otevridata(QWidget *parent = nullptr);
// Writes dataini back whole and atomically; false when nothing was saved. A failure
// is told in the UI language with its reason: at every save of the user, once per
// run for the program's own saves (which write nothing when nothing changed). A
// user's save of a cut file also sets the counts to the records and tasks present,
// so the file is whole again. When another program changed the file since it was
// read or saved, the user's save asks: read that version (nothing saved; dataini
// is read anew), save over it (that version copied to backup/ first) or neither.
// The program's own saves ask nothing and read that version.
bool ulozdata(QWidget *parent = nullptr, kx::SaveKind kind = kx::SaveKind::User);

} // namespace kx
