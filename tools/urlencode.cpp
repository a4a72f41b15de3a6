/*
 * Converts the text to Windows-1250 bytes, keeps ASCII letters, digits, "-", "." and "_", turns a
 * space into "+" when spacesAsPlus is set, and writes every other byte as "%" plus two upper-case
 * hex digits.
 */
#include "tools/urlencode.h"

#include "platform/cp1250.h"

namespace kx {

QByteArray urlEncode1250(const QString &text, bool spacesAsPlus) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = cp1250::encode(text);
    QByteArray out;
    // Three output bytes per input byte at most, so one reserve covers the worst case.
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_') {
            out.append(char(b));
        } else if (b == ' ' && spacesAsPlus) {
            out.append('+');
        } else {
            out.append('%');
            // High nibble first, then low: a space without spacesAsPlus is 0x20 and gives "%20".
            out.append(hex[b >> 4]);
            out.append(hex[b & 0x0F]);
        }
    }
    return out;
}

} // namespace kx
