#pragma once
// The month calendar's marked days (every day and month on which some record or
// task falls in any year, and every holiday), the walk to the next or previous
// marked day, and the commands that move the selection.
#include <QDate>

#include <array>
#include <cstdint>
#include <vector>

namespace kx {
class IniDocument;

// The days and months ([month][day]) on which some record or task of the data
// file falls in any year.
using EventDays = std::array<std::array<std::uint8_t, 32>, 13>;

class MarkedDayTable {
public:
    static constexpr int kRowSize = 500;
    static constexpr int kEndMark = 999;

    // dnyudalosti and tucnedny from the data file and the holiday table.
    void build(const IniDocument &doc);
    // The same from the file's event days read before, with the holiday table.
    void build(const EventDays &events);
    bool marked(int month, int day) const; // dnyudalosti
    // The day numbers of the month, ascending, then the end mark (tucnedny's row).
    std::vector<int> row(int month) const;
    // The marked days of the month, whatever the year.
    std::vector<int> boldDays(int month) const;
    // The days of that month of that year that the calendar draws bold, ascending:
    // the marked days it has, and in a common year 1 March for a marked 29 February,
    // the day the reminders announce such an anniversary.
    std::vector<int> boldDays(int year, int month) const;
    // Position of the end mark: the number of marked days + 1.
    int pocettucnychdnu(int month) const;

    // The first marked day after / before from that exists in its year; the walk
    // crosses one year end at most. Invalid when there is none.
    QDate next(const QDate &from) const;
    QDate previous(const QDate &from) const;

    bool tabulkapripravena = false;

private:
    std::array<std::array<std::uint8_t, 32>, 13> dnyudalosti_{};
    std::array<std::array<int, kRowSize + 1>, 13> tucnedny_{};
};

struct Selection {
    QDate start, end;
    bool operator==(const Selection &) const = default;
};

struct SelectionBounds {
    QDate earliest; // 1.1.2001
    QDate latest;   // today + 365 (or + 10000)
    QDate today;
};

// The earliest selectable day of the month calendar.
QDate earliestCalendarDay();
// The latest: today + 365, or today + 10000 when the selection lies beyond that.
QDate latestCalendarDay(const QDate &today, const QDate &selectionEnd);

enum class SelectionCommand { Today, NextDays, WholeWeek, NextWeek, WholeMonth, NextMonth };
// The new selection of a command (Button2, Button5 with n days, Button6 .. Button9).
Selection moveSelection(SelectionCommand c, const Selection &s, const SelectionBounds &b, int n = 14);
// "Následující záznam" / "Předchozí záznam": the single day found, or s unchanged.
Selection nextMarkedDay(const MarkedDayTable &t, const Selection &s, const SelectionBounds &b);
Selection previousMarkedDay(const MarkedDayTable &t, const Selection &s, const SelectionBounds &b);

// The selection span the calendar allows (62 days; 9999 while an opener presets it).
inline constexpr int kMaxSelectionDays = 62;
inline constexpr int kPresetSelectionDays = 9999;

// kal_pocetdnu as the spin box shows it: missing, empty, "0" or no number give 14.
int nextDaysFromSetting(const QString &value);

} // namespace kx
