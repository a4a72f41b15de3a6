#pragma once
// Whole-file writes that leave either the old or the new file, never a cut one.
#include "platform/file_check.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kx {

// The file a save of path replaces: path itself, or the final target of a
// symbolic link (also a link whose target does not exist yet), so that a link
// into a synchronised folder stays a link and its target gets the change.
QString saveTarget(const QString &path);

// True when path exists and its permissions forbid writing it (a 0444 file). Such
// a file is not replaced, even where the folder would allow it.
bool isWriteProtected(const QString &path);

// Writes data to a temporary file beside the save target, flushes it to disk and
// renames it over the target. Only a regular file is replaced: a FIFO, a device, a
// socket or a folder at the target is refused (FileError::NotRegular). A new file gets mode 0600 (the files hold names,
// birthdays and notes); a replaced one keeps its own mode. A write-protected file
// is refused. On failure the old file is untouched, error says why (in English,
// for logs) and kind what kind of failure it was.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr,
                         FileError *kind = nullptr);

// The same for a file handed over in pieces: fill calls write(p, n) for each piece
// in order and returns true when all went in. write returns false once a write
// failed; fill then returns false, and the old file is kept. After a success,
// written (when given) holds the identity of the file as this write left it, taken
// from the written file itself, so that a file put in its place after the rename
// never passes for it.
using WritePiece = std::function<bool(const char *p, size_t n)>;
bool writeFileAtomicallyInPieces(const QString &path, const std::function<bool(const WritePiece &write)> &fill,
                                 QString *error = nullptr, FileError *kind = nullptr, FileIdentity *written = nullptr);

// The same, but before the old file is replaced the new one is read back from
// disk and handed to verify (its size is checked first); false from verify keeps
// the old file.
bool writeFileAtomicallyVerified(const QString &path, const QByteArray &data,
                                 const std::function<bool(const QByteArray &written)> &verify, QString *error = nullptr,
                                 FileError *kind = nullptr);

// Copies src over dst the same way (backups overwrite their old copy).
bool copyFileAtomically(const QString &src, const QString &dst, QString *error = nullptr, FileError *kind = nullptr);

// Makes the folder and its missing parents, each new one's entry synced in the
// folder that holds it, so that a power loss right after keeps the folder with
// the files then written into it. True when the folder is there.
bool makeFolders(const QString &path);

// Removes the temporary files that saves interrupted by a crash or a kill left in
// folder, and beside the target of each of its files that is a symbolic link (there
// only those of the target's name). A save in progress holds its temporary file
// locked and keeps it.
void removeInterruptedSaves(const QString &folder);
// The same for the saves of one file only, beside its save target (a shared
// folder such as the desktop's autostart folder).
void removeInterruptedSavesOf(const QString &path);

} // namespace kx
