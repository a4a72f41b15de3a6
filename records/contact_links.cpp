#include "records/contact_links.h"

namespace kx {

QUrl mailUrl(const QString &address) {
    // Everything but the address characters is encoded: "?" and "&" stay part of the address.
    const QByteArray encoded = QUrl::toPercentEncoding(address.trimmed(), "@");
    return QUrl::fromEncoded(QByteArray("mailto:") + encoded, QUrl::StrictMode);
}

QUrl telephoneUrl(const QString &number) {
    const QByteArray encoded = QUrl::toPercentEncoding(number.trimmed(), "+");
    return QUrl::fromEncoded(QByteArray("tel:") + encoded, QUrl::StrictMode);
}

} // namespace kx
