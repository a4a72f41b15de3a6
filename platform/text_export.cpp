/*
 * Turns a list into a text file: listExportLines frames the items with the heading and empty
 * lines, textExportBytes encodes them as UTF-8 with CR LF, and exportTextFile writes the bytes
 * atomically into the program folder, then opens the file.
 */
#include "platform/text_export.h"

#include "platform/atomic_file.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"

namespace kx {

QStringList listExportLines(const QString &heading, const QStringList &items) {
    QStringList lines;
    lines.reserve(items.size() + 3);
    lines << heading << QString();
    lines += items;
    lines << QString();
    return lines;
}

QByteArray textExportBytes(const QStringList &lines) {
    QByteArray out;
    qsizetype size = 0;
    for (const QString &l : lines)
        size += l.size() + 2;
    out.reserve(size);
    for (const QString &l : lines) {
        out += l.toUtf8();
        out += "\r\n";
    }
    return out;
}

bool exportTextFile(QWidget *parent, const QString &fileName, const QStringList &lines) {
    const QString path = programFile(fileName);
    QString error;
    // On failure the writer's error text is shown in the box and the file is not opened.
    if (!writeFileAtomically(path, textExportBytes(lines), &error)) {
        MessageBoxes::error(parent, error);
        return false;
    }
    // Whether a program shows it is the desktop's business.
    openFile(path);
    return true;
}

} // namespace kx
