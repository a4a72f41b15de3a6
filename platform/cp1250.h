#pragma once
// The one codec between the program's text (QString) and stored text (Windows-1250).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kx {

namespace cp1250 {

// Every byte decodes to a character. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) read as the control characters U+0081 ... so that
// a file that holds them is written back unchanged.
QString decode(const QByteArray &bytes);
// Appends the decoding of bytes to out (the same characters as decode()).
void appendDecoded(QString &out, QByteArrayView bytes);

// A character the code page cannot hold is written as "?".
QByteArray encode(const QString &text);

// Appends the encoding of text to out (the same bytes as encode()).
void appendEncoded(QByteArray &out, QStringView text);

// True when every character of text can be stored.
bool canEncode(const QString &text);

} // namespace cp1250

} // namespace kx
