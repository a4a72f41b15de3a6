#pragma once
// Values put into the web addresses the program opens: percent-encoded byte by
// byte in Windows-1250, as the edition's web site reads them.
#include <QByteArray>
#include <QString>

namespace kx {

// Letters A-Z and a-z, digits, "-", "." and "_" stay; a space becomes "+" (or
// "%20" without spacesAsPlus); every other byte becomes "%" and two upper-case
// hexadecimal digits. A character the code page lacks is sent as "?" (%3F).
QByteArray urlEncode1250(const QString &text, bool spacesAsPlus = true);

} // namespace kx
