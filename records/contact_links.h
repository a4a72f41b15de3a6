#pragma once
// Links of a record's e-mail address and telephone number.
#include <QString>
#include <QUrl>

namespace kx {

// Links of a record: "mailto:" and "tel:" URLs with the address percent-encoded,
// so that "?" or "&" in an imported address cannot add headers or parameters.
QUrl mailUrl(const QString &address);
QUrl telephoneUrl(const QString &number);

} // namespace kx
