#pragma once
// Dialling a telephone number: the number goes to the desktop's handler of tel:
// links as one URL. The called party's name cannot be handed over.
#include <QString>
#include <QStringList>

#include <functional>

namespace kx {

// True when the desktop names a handler for tel: links
// (xdg-mime query default x-scheme-handler/tel).
bool hasTelephoneHandler();
// Tests: runs program with arguments and returns its standard output instead of starting it.
using ProcessOutput = std::function<QString(const QString &program, const QStringList &arguments)>;
void setProcessOutput(ProcessOutput run);

// Hands number to the desktop. False when there is no handler, the number is
// empty or the open failed; the caller then shows its message.
bool dialNumber(const QString &number);

} // namespace kx
