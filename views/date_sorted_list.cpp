/*
 * Turns the date-sorted list's window state into registry values and [check] ticks and back,
 * prepares the reminder engine's list-mode input, and renders the engine's rows as text lines.
 * loadDateListSettings and saveDateListSettings bracket the window's life. dateListInput feeds the
 * engine, and dateListLine or dateListLines format the EventRow values it returns. Before a caller
 * acts on a line, eventRowName and rowStillMatches let it confirm that the record or task under
 * that number still gives the same name.
 */
#include "views/date_sorted_list.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/tasks.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/section_reading.h"

namespace kx {

namespace {
// Any stored value other than "0", an empty or absent one included, counts as ticked; flag writes
// exactly the two forms this test reads back.
bool ticked(const QString &name) { return nastaveni(name) != QLatin1String("0"); }
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
} // namespace

DateListSettings loadDateListSettings(const IniDocument &doc) {
    DateListSettings s;
    s.filter.nameDays = ticked(QStringLiteral("13check1"));
    s.filter.birthdays = ticked(QStringLiteral("13check2"));
    s.filter.anniversaries = ticked(QStringLiteral("13check3"));
    s.filter.tasks = ticked(QStringLiteral("13check4"));
    // 13check5 is read by the loader, cyklak1 again when the window is shown; the
    // second decides, and one run with the box the user then sees is enough.
    s.filter.recurringOnce = dateListRecurringOnce();
    s.filter.categories = readCategoryTicks(doc, categoryItems(doc));
    // Colours need exactly "1"; the save writes an empty value for off, which this test reads as
    // off.
    s.colours = nastaveni(QStringLiteral("usecolor")) == QLatin1String("1");
    return s;
}

EngineInput dateListInput(const IniDocument &doc, const ListFilter &filter, const QDate &today, bool autostartPhase) {
    EngineInput in;
    in.doc = &doc;
    in.today = today;
    in.mode = EngineMode::List;
    in.autostartPhase = autostartPhase;
    in.settings.notices = standardNotices();
    in.settings.upz = int(reminderMode());
    in.settings.showCategories = textsState().zobrazovatkategorie;
    in.filter = filter;
    return in;
}

bool saveDateListSettings(IniDocument &doc, const DateListSettings &s) {
    zapisnastaveni(QStringLiteral("usecolor"), s.colours ? QStringLiteral("1") : QString());
    // recurringOnce goes to both cyklak1 and 13check5, so the load and the window's show read the
    // same value whichever of the two they take.
    zapisnastaveni(QStringLiteral("cyklak1"), flag(s.filter.recurringOnce));
    zapisnastaveni(QStringLiteral("13check1"), flag(s.filter.nameDays));
    zapisnastaveni(QStringLiteral("13check2"), flag(s.filter.birthdays));
    zapisnastaveni(QStringLiteral("13check3"), flag(s.filter.anniversaries));
    zapisnastaveni(QStringLiteral("13check4"), flag(s.filter.tasks));
    zapisnastaveni(QStringLiteral("13check5"), flag(s.filter.recurringOnce));
    // The registry writes always happen; only the [check] rewrite through rewriteSection decides
    // the returned value.
    return rewriteSection(doc, kCheckSection, [&] { writeCategoryTicks(doc, s.filter.categories); });
}

QString dateListLine(const EventRow &row, bool plain, bool showCategories) {
    if (row.isTask())
        return reminderLine(row, showCategories);
    // The line of reminderLine, built in one piece: the lists hold thousands of them.
    const QString &kind = row.kindText;
    // For plain lines, a kind text holding the mark loses its first two characters; QStringView
    // keeps this a view into row.kindText, with no copy.
    const QStringView kindText = plain && kind.contains(QChar(0x00A7)) ? QStringView(kind).mid(2) : QStringView(kind);
    const QString &verb = reminderVerb(row);
    const bool mark = showCategories && !row.category.isEmpty();
    QString line;
    // The reservation sums every piece appended below: " °[" and "]" add 4 to the category, and 2
    // covers the blanks around the verb. E.g. name 5, category 3, verb 4, day 6, due 0, kind 8
    // gives 5+7+4+6+0+8+2 = 32.
    line.reserve(row.name.size() + (mark ? row.category.size() + 4 : 0) + verb.size() + row.dayText.size() +
                 row.dueText.size() + kindText.size() + 2);
    line += row.name;
    if (mark) {
        line += QStringLiteral(" \u00B0[");
        line += row.category;
        line += QLatin1Char(']');
    }
    line += QLatin1Char(' ');
    line += verb;
    line += QLatin1Char(' ');
    line += row.dayText;
    line += row.dueText;
    line += kindText;
    return line;
}

QStringList dateListLines(const EventTable &rows, bool plain, bool showCategories) {
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const EventRow &row : rows)
        lines << dateListLine(row, plain, showCategories);
    return lines;
}

QString eventRowName(const IniDocument &doc, const EventRow &row) {
    const int n = row.number;
    // Tasks and records are numbered separately: isTask picks which count bounds n and which
    // reader supplies the name.
    if (row.isTask()) {
        if (n < 1 || n > taskCount(doc))
            return QString();
        return odlomitkuj(readTask(doc, n).text);
    }
    if (n < 1 || n > recordCount(doc))
        return QString();
    return readRecordFields(doc, n).shownName();
}

bool rowStillMatches(const IniDocument &doc, const EventRow &row) {
    const int count = row.isTask() ? taskCount(doc) : recordCount(doc);
    // The number is checked before the names are compared, so a row whose number now lies past the
    // end fails even when its stored name is empty.
    return row.number >= 1 && row.number <= count && eventRowName(doc, row) == row.name;
}

} // namespace kx
