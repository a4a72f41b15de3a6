/*
 * Converts between notes.txt, held as Windows-1250 with CR LF line ends, and the pad's text with
 * LF breaks. It also keeps the window frame in four settings and places the controls. Reading
 * drops the final break that writing adds, so text without CR survives a save and a load.
 */
#include "tools/notes.h"

#include "platform/atomic_file.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFile>

#include <cmath>

namespace kx {

QString notesFilePath() { return programFile(QStringLiteral("notes.txt")); }

QString defaultNotesText() { return uiText(826) + QLatin1Char('\n') + uiText(827); }

std::optional<QString> loadNotes(const QString &path, QString *error) {
    QFile f(path);
    if (!f.exists())
        return std::nullopt;
    // A file that exists but cannot be opened gives empty text, unlike a missing file, which gives
    // nullopt.
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return QString();
    }
    const QByteArray bytes = f.readAll();
    // A read error still returns whatever bytes were read, decoded.
    if (f.error() != QFileDevice::NoError && error)
        *error = f.errorString();
    QString text = cp1250::decode(bytes);
    // CR LF is replaced first so that it becomes one LF, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Every line of the file ends with a break; the pad has none after its last.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QByteArray notesFileBytes(const QString &text) {
    QByteArray out;
    // Empty text writes an empty file rather than one CR LF. "a\nb" writes "a\r\nb\r\n".
    if (text.isEmpty())
        return out;
    QString t = text;
    t.remove(QLatin1Char('\r'));
    for (const QStringView line : QStringView(t).split(QLatin1Char('\n'))) {
        cp1250::appendEncoded(out, line);
        out += "\r\n";
    }
    return out;
}

bool saveNotes(const QString &path, const QString &text, QString *error) {
    return writeFileAtomically(path, notesFileBytes(text), error);
}

NotesFrame readNotesFrame() {
    NotesFrame f;
    auto read = [](const char *name) -> std::optional<int> {
        bool ok = false;
        const int v = nastaveni(QLatin1String(name)).trimmed().toInt(&ok);
        // A missing or non-numeric setting gives nullopt for that side only.
        return ok ? std::optional<int>(v) : std::nullopt;
    };
    f.left = read("44left");
    f.top = read("44top");
    f.width = read("44width");
    f.height = read("44height");
    return f;
}

void writeNotesFrame(const QRect &frame) {
    zapisnastaveni(QStringLiteral("44left"), QString::number(frame.x()));
    zapisnastaveni(QStringLiteral("44top"), QString::number(frame.y()));
    zapisnastaveni(QStringLiteral("44width"), QString::number(frame.width()));
    zapisnastaveni(QStringLiteral("44height"), QString::number(frame.height()));
}

NotesLayout notesLayout(int windowWidth, int windowHeight, int buttonWidth, int buttonHeight) {
    NotesLayout l;
    // For a 383 by 300 window, the memo is 6, 6, 371, 244. With 75 by 25 buttons, top is 260,
    // button 1 is at 192 - 75 - 4 = 113, and button 2 is at 200.
    l.memo = QRect(6, 6, qMax(0, windowWidth - 12), qMax(0, windowHeight - 56));
    const int top = windowHeight - buttonHeight - 15;
    const int left1 = int(std::lround(windowWidth / 2.0)) - buttonWidth - 4;
    l.button1 = QPoint(left1, top);
    l.button2 = QPoint(left1 + buttonWidth + 12, top);
    return l;
}

} // namespace kx
