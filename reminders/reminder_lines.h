#pragma once
// Reminder lines as drawn and spoken: the pieces of a line, and the texts of the stop command.
#include "reminders/engine.h"
#include "texts/colours.h"

#include <QString>

namespace kx {

// The three pieces a reminder line is drawn in: the name (bold, kind colour), the
// middle (plain, black) and the kind text (bold, kind colour); the "§ " mark and
// the category mark "°" are never drawn. hasThird is false when the line has no
// split points: the middle then runs to the end.
struct LinePieces {
    QString first, middle, third;
    bool hasThird = false;
};
LinePieces splitReminderLine(const QString &line, bool isTask, RowKind kind);
// What a screen reader speaks of a line: what is drawn, without its marks.
QString spokenReminderLine(const QString &line, bool isTask, RowKind kind);

// The question and message texts of the stop command by row kind.
QString eventNameText(RowKind kind);
// The colour a row of the kind is drawn in (the chosen colours of its kind).
ColorValue rowKindColour(RowKind kind);

// Ending from the autostart windows: Run and lastrun := today, each only when it differs.
void storeRunToday();

} // namespace kx
