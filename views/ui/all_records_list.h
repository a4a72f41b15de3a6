// The all-records list (Form14): one line per person, sorted, filtered by category or by a search.
#pragma once
// The window is made on first use and lives for the rest of the run (vytvorForm14);
// MainWindow::Zobrazitvechnajmna1Click builds its lines with the list builder (views/all_records_list.h) and shows it.
// Each line keeps its record's number, so two identical lines act on their own records.
#include "views/all_records_list.h"

#include <QDialog>

#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kx {

class LineListModel;

class AllRecordsList : public QDialog {
    Q_OBJECT
public:
    explicit AllRecordsList(QWidget *parent = nullptr);
    ~AllRecordsList() override;

    QListView *ListBox1;
    QGroupBox *GroupBox3, *GroupBox2, *GroupBox4;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3; // surname, first name, nickname
    QRadioButton *RadioButton5, *RadioButton4;                // ascending, descending
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1;
    QListWidget *CheckListBox1;
    QPushButton *Button1, *Button4, *Button2, *BitBtn1, *BitBtn2, *Button3;
    QToolButton *Image1, *Image2, *Image4, *Image7;
    QMenu *PopupMenu1;
    QAction *N11, *N21, *photo1, *N51, *N61, *N31, *N41;

    // ---- what the builder reads and writes ----
    // Step 3: the category items of the data file with their [check] ticks.
    void nactikategorie();
    kx::CategoryTicks kategorie() const;
    // Step 4: the radio buttons from vyp_ord and vyp_vzses.
    void nactiporadi();
    kx::RecordSort trideni() const;
    bool sestupne() const;
    // The built lines and the caption with their count.
    void zobraz(const kx::RecordList &list, bool search);

    const std::vector<kx::RecordListLine> &shown() const { return lines_; }
    QStringList lines() const;
    // The selected line's record number, 0 without a selection.
    int selectedRecord() const;
    void selectRow(int row);

    void povoltlacitka();
    void aktualizujmenu();
    void Button1Click(); // search
    void Label2Click();  // the whole list again
    void Label3Click();  // search options
    void sortClicked();  // the five radio buttons
    void Button4Click(); // edit
    void Button2Click(); // delete
    void Image1Click();  // dial
    void Image2Click();  // e-mail
    void Image7Click();  // address book
    void Image4Click();  // photo
    void BitBtn1Click(); // print
    void BitBtn2Click(); // text export
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(bool keepFilter);
    const kx::RecordListLine *selectedLine() const;

    kx::LineListModel *model_;
    std::vector<kx::RecordListLine> lines_;
    bool loading_ = false;
    bool closed_ = true;
};

// The list of the whole run.
AllRecordsList *&form14();
inline AllRecordsList *&Form14 = form14();
// Creates Form14 (once) as a child of the main window.
AllRecordsList *vytvorForm14(QWidget *parent);

} // namespace kx
