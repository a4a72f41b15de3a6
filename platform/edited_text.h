#pragma once
// Files the program hands to the desktop's editor and reads back: the user
// translations and name-day lists the language dialog opens for editing. Every
// earlier version wrote and read them in Windows-1250; the desktop's editor may
// save them in UTF-8, the system's own code page.
#include "platform/ini.h"

#include <QByteArrayView>
#include <QString>

namespace kx {

// Whether the bytes are UTF-8 beyond plain ASCII (a byte-order mark counts): a
// Windows-1250 text with its accented letters is practically never valid UTF-8.
bool readsAsUtf8(QByteArrayView bytes);

// Loads such a file into doc, in UTF-8 when it reads as such (a byte-order mark
// left out) and in Windows-1250 otherwise; a missing, unreadable or damaged file
// gives what IniDocument::load gives.
IniDocument::LoadResult loadEditedIni(IniDocument &doc, const QString &path);

} // namespace kx
