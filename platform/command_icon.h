#pragma once
// Icons of the program's commands: from the desktop's icon theme when it has
// them, else drawn from a symbol so that no button is left blank. Painted when
// first shown.
#include <QColor>
#include <QIcon>
#include <QString>

namespace kx {

QIcon commandIcon(const QString &themeName, const QString &symbol, const QColor &colour);

} // namespace kx
