// DueTasks: the tasks of the event table that pop up in the task editor's alarm mode at their minute.
#pragma once
// Each second the main window hands it the time: in the first seconds of a minute
// the task rows due then are noted, and the noted ones pop up one after another.
// A task pops up once; it waits while the program is locked or the task editor
// is open, and yesterday's waiting tasks go at the day's change.
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class QDateTime;

namespace kx {

class DueTasks : public QObject {
    Q_OBJECT
public:
    // held: while it says so, the noted tasks wait (the program is locked or ends).
    DueTasks(QObject *parent, std::function<bool()> held);
    // The second's step: notes the tasks due at now's minute, pops up the noted ones.
    void upozornenanaukol(const QDateTime &now);
    // A new or trimmed event table: today's task rows are found anew (its address
    // may be that of a table freed before).
    void forgetTodaysTasks() { dnesniukoly.count = -1; }
    // A new day: yesterday's waiting pop-ups belong to yesterday.
    void newDay();

signals:
    // A pop-up saved or deleted its task.
    void taskChanged();

private:
    // A task due at a minute, known again after a renumbering by its text.
    struct UkolKUpozorneni {
        int cislo = 0;   // task number
        int minuty = -1; // hour * 60 + minute
        QString text;
        QDate den;
        bool operator==(const UkolKUpozorneni &) const = default;
    };
    // The rows of tasks due on the table's day, found once per table: the table
    // holds every flagged event of the file, the timer looks four times a minute.
    struct TodaysTaskRows {
        const void *table = nullptr;
        size_t size = 0;
        int count = -1;
        std::vector<int> rows;
    };
    const std::vector<int> &radkyDnesnichUkolu();

    std::function<bool()> held_;
    QList<UkolKUpozorneni> cekajiciukoly, upozorneneukoly;
    TodaysTaskRows dnesniukoly;
};

} // namespace kx
