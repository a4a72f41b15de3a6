// The raw line walk and RawValue's numbers behind one call each, for the readers
// that do not inline them (platform/ini_lines.h).
#include "platform/ini_lines.h"

namespace kx {

void IniDocument::rawLines(int place, LineFn fn, void *ctx) const {
    ini::eachRawLine(*this, place, [fn, ctx](QByteArrayView k, const RawValue &v) { fn(ctx, k, v); });
}

bool IniDocument::RawValue::parseInt(int &value) const {
    if (!written_ && n_ > 0 && n_ <= 9) {
        int v = 0;
        if (ini::plainDigits(p_, n_, v)) {
            value = v;
            return true;
        }
    }
    return written_ ? parseIniInteger(text_, value) : parseIniInteger(toString(), value);
}

int IniDocument::RawValue::toInt(int def) const { return ini::toInt(*this, def); }
int IniDocument::RawValue::storedDigits() const { return ini::storedDigits(*this); }

} // namespace kx
