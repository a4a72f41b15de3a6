#pragma once
// The autostart entry: the program's command line under the Run key, built from
// the start-up mode Spoustet. The registry layer mirrors it to the desktop's
// autostart file.
#include "texts/settings.h"

#include <QString>

namespace kx {

// Suffixes of the command line.
inline const QString kAutostartReminders = QStringLiteral(" s s"); // modes 1 and 2
inline const QString kAutostartMinimised = QStringLiteral(" u");   // mode 4

// The program path followed by suffix; the path keeps its case and is not quoted.
QString autostartCommand(const QString &suffix);
// The entry as it stands (empty when there is none).
QString autostartEntry();
// Writes the entry (the Run key is created when missing) / deletes it.
void zapisautostart(const QString &suffix);
void smazautostart();

// The entry's suffix for a start-up mode: with the reminders (also once a day)
// " s s", the program alone none, minimised " u". False for any other mode,
// whose entry is left as it is.
bool autostartSuffix(StartMode mode, QString &suffix);
// Rewrites the entry from the stored Spoustet; true when it wrote one.
bool prepisautostart();
// True when command is exactly this program's command line for one of the modes.
bool jeprikazprogramu(const QString &command);

} // namespace kx
