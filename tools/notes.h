#pragma once
// The notes pad's file and window rules: notes.txt in the program folder
// (Windows-1250, every line ended by CR LF), the stored window frame and the
// layout of its controls.
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace kx {

// notes.txt in the program folder.
QString notesFilePath();
// The two lines the pad shows before anything was saved (LF between them).
QString defaultNotesText();

// Reads the file as the pad shows it: LF line breaks, the break of the last
// line dropped. A missing file gives nullopt; one that cannot be read sets error.
std::optional<QString> loadNotes(const QString &path, QString *error = nullptr);
// The pad's paragraphs (LF between them) as the file holds them.
QByteArray notesFileBytes(const QString &text);
// Writes the file whole and atomically; false with error on failure (the old file stays).
bool saveNotes(const QString &path, const QString &text, QString *error = nullptr);

// 44left, 44top, 44width, 44height of the registry; each only when present.
struct NotesFrame {
    std::optional<int> left, top, width, height;
};
NotesFrame readNotesFrame();
void writeNotesFrame(const QRect &frame);

inline constexpr int kNotesDefaultWidth = 383, kNotesDefaultHeight = 300;
inline constexpr int kNotesMinWidth = 300, kNotesMinHeight = 120;

// Where the text and the two buttons stand in a window whose inner area has the
// given size: the text 12 narrower and 56 lower than it, the two buttons side by
// side about the middle, 15 above the bottom edge.
struct NotesLayout {
    QRect memo;
    QPoint button1, button2;
};
NotesLayout notesLayout(int windowWidth, int windowHeight, int buttonWidth, int buttonHeight);

} // namespace kx
