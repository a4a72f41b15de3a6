#pragma once
// Whole-file writes that leave either the old or the new file, never a cut one.
#include <QByteArray>
#include <QString>

namespace kx {

// Writes data to a temporary file in the same folder, flushes it to disk and
// renames it over path. On failure the old file is untouched and error says why.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Copies src over dst the same way (backups overwrite their old copy).
bool copyFileAtomically(const QString &src, const QString &dst, QString *error = nullptr);

// Removes the temporary files that saves interrupted by a crash or a kill left in
// folder (only those older than a minute, so a save in progress is left alone).
void removeInterruptedSaves(const QString &folder);

} // namespace kx
