/*
 * Splits a reminder line into the name, middle and kind pieces it is drawn in, and joins those
 * same pieces for speech, so the drawn and spoken texts never differ. It also gives the event name
 * and row colour of a row kind, and writes today's short date into two settings. splitReminderLine
 * finds two split points. For a task these are the length of its prefix text and the first ": ".
 * For an event they are a verb text or the degree mark, and a two-character mark that is cut from
 * the result.
 */
#include "reminders/reminder_lines.h"

#include "platform/clock.h"
#include "records/dates.h"
#include "texts/colours.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

LinePieces splitReminderLine(const QString &line, bool isTask, RowKind kind) {
    LinePieces p;
    QString s = line;
    qsizetype a = -1, b = -1; // 0-based: piece 1 is [0, a), piece 2 [a, b), piece 3 [b, end)
    bool trimMark = false;
    if (isTask) {
        a = (kind == RowKind::Task ? uiText(326) : uiText(327)).size();
        // The text follows the first ": ", with or without a blank before the colon.
        const qsizetype colon = s.indexOf(QStringLiteral(": "));
        // The colon stays in the middle piece and the third starts at the blank after it: a colon
        // at 12 gives b = 13.
        b = colon < 0 ? -1 : colon + 1;
    } else {
        a = s.indexOf(uiText(311));
        if (a < 0)
            a = s.indexOf(uiText(757));
        if (a < 0)
            a = s.indexOf(uiText(kDeathAnniversaryVerb));
        // The degree mark overrides any verb position. It is removed before the mark search, so b
        // is counted in the shortened string.
        if (const qsizetype deg = s.indexOf(QChar(0x00B0)); deg >= 0) {
            a = deg;
            s.remove(deg, 1); // the category text falls into the middle piece
        }
        qsizetype mark = uiText(328).isEmpty() ? -1 : s.indexOf(uiText(328));
        if (mark < 0 && !uiText(329).isEmpty())
            mark = s.indexOf(uiText(329));
        if (mark >= 0) {
            // The third piece starts after the two-character mark, while the middle stops at the
            // mark itself (b - 2), so the mark is in neither piece.
            b = mark + 2;
            trimMark = true;
        }
    }
    // Without both split points in order there is no third piece. A prefix is kept only when a >
    // 0, so at a = 0 the whole line is the middle.
    if (a < 0 || b < 0 || b < a) {
        p.first = a > 0 ? s.left(a) : QString();
        p.middle = a > 0 ? s.mid(a) : s;
        return p;
    }
    p.first = s.left(a);
    p.middle = s.mid(a, (trimMark ? b - 2 : b) - a);
    p.third = s.mid(b);
    p.hasThird = true;
    return p;
}

QString spokenReminderLine(const QString &line, bool isTask, RowKind kind) {
    const LinePieces p = splitReminderLine(line, isTask, kind);
    return p.first + p.middle + p.third;
}

QString eventNameText(RowKind kind) {
    switch (kind) {
    case RowKind::NameDay: return uiText(788);
    case RowKind::Birthday: return uiText(789) + QLatin1Char(' ') + uiText(5);
    case RowKind::Wedding: return uiText(790);
    default: return uiText(791);
    }
}

ColorValue rowKindColour(RowKind kind) { return barvaradku(int(kind)); }

// Both keys get the same date, and a key is written only when its stored value differs.
void storeRunToday() {
    const QString today = shortDate(Clock::today());
    for (const QString &name : {QStringLiteral("Run"), QStringLiteral("lastrun")})
        if (nastaveni(name) != today)
            zapisnastaveni(name, today);
}

} // namespace kx
