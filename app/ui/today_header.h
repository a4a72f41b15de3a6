// TodayHeader: the today header of the main window's lower panel, with its sayings and almanac lines.
#pragma once
// Date, names, holidays, coming days, moon phase, temperature records, the two
// sayings lines moved on by the main timer and the almanac box. The header makes
// its controls (keeping their object names) and says what the user clicked; the
// sayings lists and the positions each line shows are its own.
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;

namespace kx {

class ElidedLabel;

class TodayHeader : public QWidget {
    Q_OBJECT
public:
    // Lies across the top of the lower panel, as wide as it.
    explicit TodayHeader(QWidget *panel);

    // The captions of the language (the boxes' titles, "Dnes má svátek", ...).
    void applyTexts();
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

    // Tops of the two sayings lines (the Polish interface swaps them), and the header's height.
    static constexpr int kSayingsFirstTop = 128, kSayingsSecondTop = 147, kHeight = 170;

signals:
    // A write laid the header out for a language (3: Polish, with its on-this-day line).
    void laidOutFor(int language);
    // A click on today's or tomorrow's names, when the dictionary knows them.
    void nameClicked(const QString &name);
    // Clicks on the sayings lines (first: today's sayings, second: the month's or
    // the on-this-day line), the coming days, the almanac box and a line of it.
    void sayingsClicked();
    void secondSayingsClicked();
    void comingDaysClicked();
    void almanacClicked();
    void almanacLineClicked(const QString &line);
    // The pointer moved over the date line.
    void dateLineHovered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes the sayings lines at their positions.
    void showSayings();

    QGroupBox *GroupBox2, *GroupBox3;
    QLabel *Label4, *Label16, *Label17, *Label39, *Label40, *Label46, *Label47, *Label48, *Label49, *Label50, *Label51,
        *Label54, *Label55;
    // The lines that may not fit: today's and tomorrow's names and holidays, the sayings.
    ElidedLabel *Label5, *Label15, *Label27, *Label28, *Label44, *Label45;
    QListWidget *ListBox1, *ListBox2;

    // The sayings and on-this-day lines of the header, with their positions (1-based).
    QStringList pranostikydne, pranostikymesice, staloseradky;
    int poziceprandne = 1, poziceprmesice = 1, pozicestalose = 1;
};

} // namespace kx
