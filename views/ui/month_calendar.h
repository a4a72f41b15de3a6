// The month calendar (kalendar): bold days with events, and what falls on the selected day or days.
#pragma once
#include "platform/flow_report.h"
#include "views/day_listing.h"
#include "views/month_selection.h"

#include <QDate>
#include <QDialog>

namespace kx {

class MonthGrid;

} // namespace kx
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kx {

class MonthCalendar : public QDialog {
    Q_OBJECT
public:
    // Opens on the saved period and "leave out the past" box.
    explicit MonthCalendar(QWidget *parent = nullptr);
    // Opens once on the days from..to (any length), the box unticked.
    MonthCalendar(QWidget *parent, const QDate &from, const QDate &to);

    MonthGrid *MonthCalendar2;
    QLabel *Label10;
    QPlainTextEdit *Memo1;
    QPushButton *Button4, *Button3, *Button1, *Button2, *Button6, *Button7, *Button8, *Button9;
    QPushButton *BitBtn1, *BitBtn2;
    QLabel *Label1, *Label2;
    QSpinBox *SpinEdit1;
    QPushButton *Button5;
    QCheckBox *CheckBox1;
    QRadioButton *RadioButton2, *RadioButton1;
    QMenu *PopupMenu1, *RxPopupMenu1;

    void FormShow();
    void FormClose();
    // The listing of the selection (Label10, Memo1, the button states).
    void MonthCalendar2Click();
    QSet<int> MonthCalendar2GetMonthInfo(int year, int month);
    void MonthCalendar2DblClick();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void SpinEdit1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    // What the print button hands to the printer.
    kx::FlowReport printout() const;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void done(int r) override;

private:
    void presetSelection(const QDate &from, const QDate &to);
    bool preset_ = false; // the next showing keeps the selection the opener gave
    void select(const QDate &start, const QDate &end);
    kx::SelectionBounds bounds() const;
    bool shown_ = false;
    // The records' and tasks' dates of the opening, read at the first need and
    // again after a task is saved; the listing of each click and the marked days
    // look their days up in them.
    const kx::DayListingData &listingData();
    kx::MarkedDayTable &markedDays();
    std::shared_ptr<const kx::DayListingData> dates_;
    const kx::IniDocument *datesOf_ = nullptr;
};

// The openers: the main window's command; a list's day (the one-day preset);
// the missed-events offer (the days from..to, "Bez starých výročí" unticked).
void Zobrazitkalend1Click(QWidget *parent);
void showMonthCalendarOnDay(QWidget *parent, const QDate &day);
void showMissedEventsCalendar(QWidget *parent, const QDate &from, const QDate &to);

} // namespace kx
