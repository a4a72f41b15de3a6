#include "views/task_list.h"

#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/tasks.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/uitexty.h"

#include <algorithm>

namespace kx {

namespace {

bool timeKeysPresent(const IniDocument &doc, const QString &section) {
    return !doc.readString(section, taskkey::hour).isEmpty() && !doc.readString(section, taskkey::minute).isEmpty();
}
} // namespace

int taskListYear(int day, int month, int year, const QDate &today) {
    if (year != kNoYear)
        return year;
    const bool ahead = month > today.month() || (month == today.month() && day >= today.day());
    return ahead ? today.year() : today.year() + 1;
}

TaskListLine taskListLine(const IniDocument &doc, int n, const QDate &today) {
    const QString s = taskSection(n);
    const int day = doc.readInteger(s, taskkey::day, 0);
    const int month = doc.readInteger(s, taskkey::month, 0);
    const int year = doc.readInteger(s, taskkey::year, kNoYear);
    const int shown = taskListYear(day, month, year, today);

    TaskListLine line;
    line.task = n;
    QString text;
    if (doc.readString(s, taskkey::repeats) == QLatin1String("1"))
        text += uitexty[793] + QStringLiteral(": ");
    text += QString::number(day) + QStringLiteral(". ");
    if (month >= 1 && month <= 12)
        text += mesice2pad[month];
    text += QLatin1Char(' ');
    if (year != kNoYear)
        text += QString::number(year) + QLatin1Char(' ');
    QString time;
    if (timeKeysPresent(doc, s)) {
        const QString h = doc.readString(s, taskkey::hour), m = doc.readString(s, taskkey::minute);
        time = dueTimeSuffix(h, m);
        bool okH = false, okM = false;
        const int hh = h.trimmed().toInt(&okH), mm = m.trimmed().toInt(&okM);
        line.timeKey = okH && okM ? hh * 60 + mm : 0;
    }
    text += zobrazpocetdnu(pocetdnu(day, month, shown, today), time);
    text += QStringLiteral(": ") + odlomitkuj(doc.readString(s, taskkey::text));
    line.text = text;
    line.date = QDate(shown, std::clamp(month, 1, 12), 1);
    // The order key keeps impossible days in their place (31.2 after 28.2).
    line.date = line.date.addDays(std::clamp(day, 1, 31) - 1);
    return line;
}

std::vector<TaskListLine> buildTaskList(const IniDocument &doc, const QDate &today) {
    const int count = taskCount(doc);
    std::vector<TaskListLine> lines;
    lines.reserve(size_t(std::max(count, 0)));
    struct Keyed {
        long long date;
        int time;
    };
    std::vector<Keyed> keys;
    keys.reserve(lines.capacity());
    for (int n = 1; n <= count; ++n) {
        lines.push_back(taskListLine(doc, n, today));
        const QString s = taskSection(n);
        const int day = doc.readInteger(s, taskkey::day, 0);
        const int month = doc.readInteger(s, taskkey::month, 0);
        const int year = taskListYear(day, month, doc.readInteger(s, taskkey::year, kNoYear), today);
        keys.push_back({(long long)year * 10000 + month * 100 + day, lines.back().timeKey});
    }
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (keys[a].date != keys[b].date)
            return keys[a].date < keys[b].date;
        return keys[a].time < keys[b].time;
    });
    std::vector<TaskListLine> sorted;
    sorted.reserve(lines.size());
    for (size_t i : order)
        sorted.push_back(std::move(lines[i]));
    return sorted;
}

QString taskListCaption(int count) {
    if (count <= 0)
        return uitexty[224];
    if (count == 1)
        return uitexty[225];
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
