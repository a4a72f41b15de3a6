#pragma once
// The data file data.ini and the one in-memory document every window reads and writes.
#include "platform/ini.h"

#include <QString>

class QWidget;


// data.ini in the program folder.
QString dataFilePath();
// (Re)reads data.ini into dataini. A file that exists but cannot be read is kept
// untouched: the user is told once and saves leave it alone.
void otevridata(QWidget *parent = nullptr);
// Writes dataini back whole and atomically; a failure is reported to the user.
bool ulozdata(QWidget *parent = nullptr);
#include "records/state.h"
