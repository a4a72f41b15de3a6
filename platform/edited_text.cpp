#include "platform/edited_text.h"

#include "platform/file_check.h"

#include <QStringDecoder>

#include <algorithm>

namespace kx {

namespace {
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
}

bool readsAsUtf8(QByteArrayView bytes) {
    if (bytes.startsWith(kByteOrderMark))
        return true;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

IniDocument::LoadResult loadEditedIni(IniDocument &doc, const QString &path) {
    // A FIFO in the file's place is refused at once, not waited on.
    QByteArray bytes;
    readRegularFile(path, bytes);
    if (bytes.isEmpty() || !readsAsUtf8(bytes)) {
        doc = IniDocument(IniDocument::Encoding::Cp1250);
        return doc.load(path);
    }
    doc = IniDocument(IniDocument::Encoding::Utf8);
    if (!bytes.startsWith(kByteOrderMark))
        return doc.load(path);
    // The mark would stand before the first section's name: the text after it.
    doc.parse(bytes.sliced(kByteOrderMark.size()));
    return IniDocument::LoadResult::Ok;
}

} // namespace kx
