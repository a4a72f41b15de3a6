// The date-sorted list (Form13): every event and task by the days left, with its filters and commands.
#pragma once
// The window runs the reminder engine in list mode, filtered by its boxes, and
// keeps the rows it gets, so its commands act on the record or task a line was
// made for even after the program's event table was rebuilt.
// Opened (or refilled) by MainWindow::Seazenpodledataoslavy1Click.
#include "reminders/engine.h"
#include "views/date_sorted_list.h"

#include <QDialog>

#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QStyledItemDelegate;
class QToolButton;

namespace kx {

class LineListModel;
class ReminderLineDelegate;

class DateSortedList : public QDialog {
    Q_OBJECT
public:
    explicit DateSortedList(QWidget *parent = nullptr);
    ~DateSortedList() override;

    QListView *ListBox1;
    QLabel *Label1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
    QRadioButton *RadioButton1, *RadioButton2; // coloured, plain
    QListWidget *CheckListBox1;                // categories
    QPushButton *button1, *Button4, *Button2, *BitBtn1, *BitBtn2, *Button3;
    QToolButton *Image1, *Image2, *Image4, *Image7; // dial, e-mail, photo, address book
    QMenu *PopupMenu1;
    QAction *N11, *N21, *N31, *foto1, *N61, *N71, *N41, *N51;

    // The boxes as the engine reads them, and back (the program's ticks run no re-run).
    kx::DateListSettings filtr() const;
    void nastavfiltr(const kx::DateListSettings &settings);
    // The loader of the opener: boxes from the registry and [check].
    void nactifiltr();
    // Runs the engine in list mode with the boxes and shows its rows; keeps the
    // selected line where it can. The main window's event table is left as it was.
    void naplnit();

    const kx::EventTable &rows() const { return rows_; }
    QStringList lines() const;
    // The lines without the kind mark, as printed and exported.
    QStringList plainLines() const;
    const kx::EventRow *selectedRow() const;
    void selectRow(int row);

    void aktualizujnabidku();
    void filterClicked(); // CheckBox1..5, RadioButton1, RadioButton2, CheckListBox1
    void Button1Click();  // month calendar
    void Button4Click();  // edit
    void Button2Click();  // delete
    void Image1Click();   // dial
    void Image2Click();   // e-mail
    void Image7Click();   // address book
    void Image4Click();   // photo
    void BitBtn1Click();  // print
    void BitBtn2Click();  // text export
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillCategories(const kx::CategoryTicks &ticks);
    void applyStyle(bool colours);
    void afterChange(); // a record or task was changed or deleted from here

    kx::LineListModel *model_;
    kx::ReminderLineDelegate *colourDelegate_;
    QStyledItemDelegate *plainDelegate_;
    kx::EventTable rows_;
    bool loading_ = false;
    bool closed_ = true;
};

// The list while its opener keeps it (otevrenyprehled tells whether it is shown).
DateSortedList *&form13();
inline DateSortedList *&Form13 = form13();

} // namespace kx
