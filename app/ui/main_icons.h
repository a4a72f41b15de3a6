// Icons of the main window (Form1) commands: the desktop's theme icons, else drawn symbols.
#pragma once
// Icons of the main window's commands: from the desktop's icon theme when it has
// them, else drawn from a symbol so that no button is left blank.
#include <QColor>
#include <QIcon>
#include <QString>

QIcon commandIcon(const QString &themeName, const QString &symbol, const QColor &colour);
// The program's own icon (window, tray).
QIcon programIcon();
