#pragma once
// The edition the UI language belongs to: its product name and its web and
// contact addresses. The addresses are settings (empty until the user or the
// installer gives them), one pair for the Czech and Slovak editions, one for the Polish.
#include <QString>
#include <QUrl>

class QWidget;

namespace kx {

// "Kalvorint", "Kalvorant" (2) or "Tesmorildan" (3).
QString editionProductName(int language);
// Base address of the edition's web site without a trailing slash, or empty.
QString editionWebAddress(int language);
// Contact e-mail address of the edition, or empty.
QString editionEmail(int language);
// Registry values (Software\Vrok) that hold them.
QString webAddressSetting(int language);
QString emailSetting(int language);

// The version shown in the about box and the title.
inline const QString kProgramVersion = QStringLiteral("3.9.5");

// A message for a link whose address is not set.
QString webAddressMissingText(int language);
QString emailMissingText(int language);

// A "mailto:" link to one address; characters such as "?" and "&" stay part of
// the address and never start mail headers.
QUrl mailtoUrl(const QString &address);
// Opens a web or "mailto:" address with the desktop's handler. An empty address
// (or "mailto:" with none) is reported to the user instead; false then.
bool openAddress(QWidget *parent, const QString &address);
// The edition's web site with path appended (the download page, ...), or the
// message that no address is set.
bool openEditionWeb(QWidget *parent, const QString &path = QString());
// A new e-mail to the edition's contact address, or the message that none is set.
bool writeEditionEmail(QWidget *parent);

} // namespace kx
