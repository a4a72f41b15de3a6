// TodayHeader: the today header of the main window's lower panel, with its sayings and almanac lines.
#pragma once
// Date, names, holidays, coming days, moon phase, temperature records, the two
// sayings lines moved on by the main timer and the almanac box. The controls are
// the window's (made with the rest of its panel); the sayings lists and the
// positions each line shows are this header's.
#include <QStringList>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;

namespace kx {

class TodayHeader {
public:
    // The window's controls the header writes, by their object names.
    struct Controls {
        QFrame *Panel3 = nullptr;
        QGroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr;
        QLabel *Label4 = nullptr, *Label5 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr,
               *Label27 = nullptr, *Label28 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label44 = nullptr,
               *Label45 = nullptr, *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr, *Label49 = nullptr,
               *Label50 = nullptr, *Label51 = nullptr, *Label54 = nullptr, *Label55 = nullptr;
        QListWidget *ListBox1 = nullptr;
        // Menu items the language's layout shows or hides with the header.
        QAction *stalose1 = nullptr, *Pvodjmen1 = nullptr, *OKalvorixnaPC1 = nullptr;
    };
    explicit TodayHeader(const Controls &controls);

    // Rewrites the header for today's date.
    void napisuvodnisvatky();
    // Rotation steps of the main timer: the sayings and on-this-day lines back to
    // their first entries, or on to their next (every sixth tick).
    void resetujrotaci();
    void posunpranostiky();

    // The sayings of the day and of the month and the on-this-day lines of the last write.
    const QStringList &sayingsOfDay() const { return pranostikydne; }
    const QStringList &sayingsOfMonth() const { return pranostikymesice; }
    const QStringList &onThisDay() const { return staloseradky; }

    // Tops of the two sayings lines (the Polish interface swaps them).
    static constexpr int kSayingsFirstTop = 128, kSayingsSecondTop = 147;

private:
    // Writes the sayings lines at their positions.
    void showSayings();

    QFrame *Panel3;
    QGroupBox *GroupBox2, *GroupBox3;
    QLabel *Label4, *Label5, *Label15, *Label16, *Label17, *Label27, *Label28, *Label39, *Label40, *Label44, *Label45,
        *Label46, *Label47, *Label48, *Label49, *Label50, *Label51, *Label54, *Label55;
    QListWidget *ListBox1;
    QAction *stalose1, *Pvodjmen1, *OKalvorixnaPC1;

    // The sayings and on-this-day lines of the header, with their positions (1-based).
    QStringList pranostikydne, pranostikymesice, staloseradky;
    int poziceprandne = 1, poziceprmesice = 1, pozicestalose = 1;
};

} // namespace kx
