/*
 * Builds the task list shown to the user. Each present task becomes a line with its date, due text
 * and text. Each line also gets a sort key from its shown year, month and day, and a minute-of-day
 * time key. The lines are stably sorted by date, then time. A caption chosen by count and the
 * plain texts for the list widget are built from the same lines.
 */
#include "views/task_list.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/tasks.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <algorithm>

namespace kx {

int taskListYear(int day, int month, int year, const QDate &today) {
    // A stored year is kept. Only `kNoYear` is replaced.
    if (year != kNoYear)
        return year;
    // Example with today 10.5.: a task on 10.5. is ahead and gets this year. A task on 9.5. is
    // behind and gets next year.
    const bool ahead = month > today.month() || (month == today.month() && day >= today.day());
    return ahead ? today.year() : today.year() + 1;
}

TaskListLine taskListLine(const IniDocument &doc, int n, const QDate &today) {
    const Task task = readTask(doc, n);
    const int day = task.own().day.value;
    const int month = task.own().month.value;
    const int year = task.own().year.valueOr(kNoYear);
    const int shown = taskListYear(day, month, year, today);

    TaskListLine line;
    line.task = n;
    QString text;
    if (task.repeats)
        text += uiText(793) + QStringLiteral(": ");
    text += dayAndMonth(day, month >= 1 && month <= 12 ? textsState().mesice2pad[month] : QString());
    text += QLatin1Char(' ');
    if (year != kNoYear)
        text += QString::number(year) + QLatin1Char(' ');
    QString time;
    if (task.hasTime()) {
        const QString &h = task.hour, &m = task.minute;
        time = dueTimeSuffix(h, m);
        bool okH = false, okM = false;
        const int hh = h.trimmed().toInt(&okH), mm = m.trimmed().toInt(&okM);
        // A time whose hour or minute does not parse gets key 0. Without a time the key stays -1,
        // so untimed tasks sort first. Example: 9:30 gives 9 * 60 + 30 = 570.
        line.timeKey = okH && okM ? hh * 60 + mm : 0;
    }
    text += taskDueAndColon(zobrazpocetdnu(pocetdnu(day, month, shown, today), time));
    text += odlomitkuj(task.text);
    line.text = text;
    // The order key keeps impossible days in their place (31.2 after 28.2).
    line.sortKey = (long long)shown * 10000 + month * 100 + day;
    return line;
}

std::vector<TaskListLine> buildTaskList(const IniDocument &doc, const QDate &today) {
    // The tasks present, however far the stored count reaches.
    const std::vector<NumberedPlace> present = presentTasks(doc);
    std::vector<TaskListLine> lines;
    lines.reserve(present.size());
    for (const NumberedPlace &at : present)
        lines.push_back(taskListLine(doc, at.number, today));
    // Stable sort: lines with equal sort and time keys keep the order `presentTasks` gave.
    std::stable_sort(lines.begin(), lines.end(), [](const TaskListLine &a, const TaskListLine &b) {
        if (a.sortKey != b.sortKey)
            return a.sortKey < b.sortKey;
        return a.timeKey < b.timeKey;
    });
    return lines;
}

QString taskListCaption(int count) {
    // Zero or a negative count takes slot 224, one task takes slot 225.
    if (count <= 0)
        return uiText(224);
    if (count == 1)
        return uiText(225);
    // Above one, both the leading words and the noun are chosen by `pluralSlot` from the count, so
    // both agree with the number shown between them.
    const QString &lead = pluralSlot(count, 225, 226, 227);
    return lead + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') + pluralSlot(count, 225, 228, 229);
}

QStringList taskListTexts(const std::vector<TaskListLine> &lines) {
    QStringList texts;
    texts.reserve(qsizetype(lines.size()));
    for (const TaskListLine &l : lines)
        texts << l.text;
    return texts;
}

} // namespace kx
