#pragma once
// The raw line walk of IniDocument::forEachRawLine and RawValue's numbers, inlined
// into the reader, where the reader's own code joins the loop: for the readers of
// platform/ and records/ that read every record at every run (records.cpp,
// tasks.cpp). Everyone else calls IniDocument::forEachRawLine, the same walk
// behind one call per line (platform/ini_lines.cpp).
#include "platform/ini.h"
#include "platform/ini_scan.h"

#include <QStringView>

#include <cstdint>
#include <utility>

namespace kx {

namespace ini {

Q_ALWAYS_INLINE bool plainDigits(QStringView t, int &v) {
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    return true;
}

Q_ALWAYS_INLINE bool plainDigits(const char *p, qsizetype n, int &v) {
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + (p[i] - '0');
    }
    return true;
}

// RawValue::storedDigits.
Q_ALWAYS_INLINE int storedDigits(const IniDocument::RawValue &value) {
    int v = 0;
    const QByteArrayView b = value.bytes();
    return !value.isWritten() && b.size() > 0 && b.size() <= 9 && plainDigits(b.data(), b.size(), v) ? v : -1;
}

// RawValue::toInt.
Q_ALWAYS_INLINE int toInt(const IniDocument::RawValue &value, int def) {
    int v = 0;
    const QByteArrayView b = value.bytes();
    if (value.isWritten() ? plainDigits(value.text(), v)
                          : b.size() > 0 && b.size() <= 9 && plainDigits(b.data(), b.size(), v))
        return v; // the usual case, read straight from the text
    // "-1", the stop every record holds for each of its events, stored or as the engine writes it
    if (!value.isWritten() && b.size() >= 2 && b.size() <= 10 && b[0] == '-' &&
        plainDigits(b.data() + 1, b.size() - 1, v))
        return -v;
    if (value.isWritten() && value.text().size() >= 2 && value.text()[0] == u'-' &&
        plainDigits(value.text().sliced(1), v))
        return -v;
    v = def;
    return value.parseInt(v) ? v : def;
}

// IniDocument::forEachRawLine(place, f).
template <class F> void eachRawLine(const IniDocument &doc, int place, F &&f) {
    using Value = IniDocument::RawValue;
    const char *p = nullptr, *stop = nullptr;
    uint32_t added = 0;
    if (!doc.storedText(place, p, stop, added)) {
        using Fn = std::remove_reference_t<F>;
        doc.visitTakenApart(
            place, [](void *ctx, QByteArrayView k, const Value &v) { (*static_cast<Fn *>(ctx))(k, v); },
            const_cast<void *>(static_cast<const void *>(&f)));
        return;
    }
    // The section's lines straight from the text: a record is read line by line at every run.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const IniDocument::Encoding encoding = doc.encoding_;
    while (p < stop) {
        const char *b = p, *eq, *e;
        bool clean;
        p = cutLine(p, stop, eq, e, clean);
        if (!eq)
            continue; // blank, comment or a line without "=": none is a key
        if (clean) {
            // No blank in the line: the key and the value as they stand.
            if (*b == ';')
                continue;
            const Value value = Value::stored(eq + 1, uint32_t(e - eq - 1), encoding);
            f(QByteArrayView(b, eq - b), value);
            continue;
        }
        while (b < eq && blank(*b))
            ++b;
        if (*b == ';')
            continue;
        const char *ke = eq, *vb = eq + 1;
        while (ke > b && blank(ke[-1]))
            --ke;
        while (vb < e && blank(*vb))
            ++vb;
        while (e > vb && blank(e[-1]))
            --e;
        const Value value = Value::stored(vb, uint32_t(e - vb), encoding);
        f(QByteArrayView(b, ke - b), value);
    }
    if (added) {
        using Fn = std::remove_reference_t<F>;
        doc.visitAdded(
            added, [](void *ctx, QByteArrayView k, const Value &v) { (*static_cast<Fn *>(ctx))(k, v); },
            const_cast<void *>(static_cast<const void *>(&f)));
    }
}

} // namespace ini

} // namespace kx
