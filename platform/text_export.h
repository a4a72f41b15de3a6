#pragma once
// The text exports of the lists: a fixed file in the program folder, UTF-8 (what
// the desktop's editors read a plain text file as), every line ended by CR LF,
// rewritten whole, then opened with the desktop's handler for text files so that
// the user's editor shows it.
//
//   kx::exportTextFile(this, "kalvorint3.txt", kx::listExportLines(heading, lines));
#include <QString>
#include <QStringList>

class QWidget;

namespace kx {

// The lines of a list's file: the heading, an empty line, the list's lines and
// one more empty line (so the file ends with an empty line).
QStringList listExportLines(const QString &heading, const QStringList &items);

// The file's bytes: each line in UTF-8 followed by CR LF.
QByteArray textExportBytes(const QStringList &lines);

// Writes the lines to fileName in the program folder and opens the file. A file
// that cannot be written is reported with the system's message (an error box
// over parent) and nothing is opened. False when nothing was written.
bool exportTextFile(QWidget *parent, const QString &fileName, const QStringList &lines);

} // namespace kx
