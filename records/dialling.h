#pragma once
// Dialling a telephone number: the number goes to the desktop's handler of tel:
// links as one URL. The called party's name cannot be handed over.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace kx {

// False when the desktop names no handler for tel: links (xdg-mime query default
// x-scheme-handler/tel prints none). A desktop without xdg-mime cannot be asked:
// true then, and the open itself decides.
bool hasTelephoneHandler();
// Tests: runs program with arguments and returns its standard output (nullopt:
// it could not be started) instead of starting it.
using ProcessOutput = std::function<std::optional<QString>(const QString &program, const QStringList &arguments)>;
void setProcessOutput(ProcessOutput run);

// Hands number to the desktop. False when there is no handler, the number is
// empty or the open failed; the caller then shows its message.
bool dialNumber(const QString &number);
// The dial command of every window: dials number, or tells the user that the
// desktop has nothing to dial with.
void dialRecord(QWidget *parent, const QString &number);
// The dial and e-mail commands of the windows that show a record n: nothing
// happens while the record has no telephone number or address.
void dialRecordPhone(QWidget *parent, int n);
void mailRecord(int n);

} // namespace kx
