// The week planner (frmPlankal): a desk calendar of one week with notes of its own and the data file's dates.
#pragma once
#include "views/week_planner.h"

#include <QDialog>
#include <QListWidget>

#include <array>
#include <map>

namespace kx {

class MonthGrid;

} // namespace kx
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QFrame;

namespace kx {

// A day's list: its items span several lines and drag own notes to other days.
class PlannerDayList : public QListWidget {
    Q_OBJECT
public:
    PlannerDayList(int weekday, QWidget *parent);
    const int weekday; // 1 = Monday .. 7 = Sunday
    // Tests: what a drop at the point would do, as the drop does it.
    std::function<void(PlannerDayList *source, const QPoint &at)> dropped;
    std::function<bool(PlannerDayList *source)> acceptsFrom;
    // After a fill or a change of width: where no line of an entry wraps, each
    // entry's size is that of the first with as many lines and the list is laid
    // out in one cheap pass before its first frame; else in batches, the first
    // of them at once (a week of a large file holds hundreds of entries a day).
    void chooseLayout();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    bool sizeEntries();
    int laidOutWidth_ = -1;
};

class WeekPlanner : public QDialog {
    Q_OBJECT
public:
    explicit WeekPlanner(QWidget *parent = nullptr);
    ~WeekPlanner() override;

    std::array<QLabel *, 7> panels{};        // PanelPondeli .. PanelNedele
    std::array<QLabel *, 7> svatky{};        // lblSvatekPo .. lblSvatekNe
    std::array<PlannerDayList *, 7> lists{}; // lbPondeli .. LbNedele
    MonthGrid *Kalendar;
    QPushButton *btnVloz, *btnEdituj, *btnvymaz, *JvImgBtn1;
    QPushButton *btnprevm, *btnprevw, *Button3, *btnnextw, *Button5;
    QLabel *Label1;
    QCheckBox *CheckBox2, *CheckBox1, *CheckBox3, *CheckBox4, *CheckBox5;
    QFrame *Panel1;
    QLabel *JvLabel1, *JvLabel2, *JvLabel3, *JvLabel4, *JvLabel5, *JvLabel6, *JvLabel7;
    QMenu *PopupMenu1;
    QAction *mitVloz, *mitEdituj, *mitVymaz;

    kx::cSeznamZaznamu seznamzaznamu;
    // The data file's anniversaries and tasks; the entries of a week are made when
    // it is first shown and kept while the list lasts (the day lists point at them).
    kx::ExternalEntries seznamexternich;
    std::map<QDate, kx::cSeznamExternich> shownWeeks;
    const kx::cSeznamExternich &weekEntries(const QDate &monday);
    kx::cZaznamvkalendari *vybranyzaznam = nullptr;
    kx::cExterniZaznamvkalendari *vybranyexterni = nullptr;
    bool kalendarzmenen = false;
    kx::WeekOptions options;
    kx::PlannerView view;
    // How the note file was read (a file that failed to read is never replaced).
    kx::NoteFileRead noteFile = kx::NoteFileRead::Missing;
    // A damaged file is replaced only by a change saved after the user was told.
    bool damageTold_ = false;

    void FormShow();
    // Returns false when the notes could not be saved (reported).
    bool FormClose();
    void KalendarSelChange(const QDate &x, bool refresh);
    void naplntyden(int filter, const QDate &monday);
    void zmennapisypanelu(const QDate &monday);
    void povolupravy();
    void vlozzaznam(const QString &text);
    void btnEditujClick();
    void btnVymazClick();
    void Button1Click(); // "Náhled"
    void CheckBox4Click();
    void nastavvzhledseznamu();
    void zmenpolohuobjektu();
    int smallestWidth() const;
    void selectEntry(int weekday);
    void dayListDoubleClick(int weekday);
    void dayListKey(int weekday, const QString &typed, int key);
    void pustenipolozky(PlannerDayList *source, PlannerDayList *target, const QPoint &at);
    void otevriexterni(kx::cExterniZaznamvkalendari *entry);

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The opening's parts: its messages (the first use, a damaged note file) and today's week.
    void tellOnOpening();
    void showTodaysWeek();
    void statistics(bool month, bool year);
    void navigate(const QDate &day);
    void noteDialog(kx::cZaznamvkalendari *note, const QString &text);
    QDate monday() const { return view.pondelityden; }
    // Each day's names beside its caption, cut to the room the caption leaves.
    void fitNames(int i);
    std::array<QString, 7> dayNames_{}; // the names whole
    bool shown_ = false;
    bool closed_ = false;
};

// The main window's command: the planner, shown modally.
void kal1Click(QWidget *parent);

} // namespace kx
