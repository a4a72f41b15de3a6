// The detailed table (Form45): every record of the ticked categories in 21 sortable columns.
#pragma once
// The rows come from views/detailed_table.h; the grid is a model-backed table view
// whose header click sorts the rows themselves, so the saved file and the print
// follow the order shown. Opened modally by MainWindow::openDetailedTable.
#include "views/detailed_table.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QWidget;

namespace kx {

class DetailTableModel;

class DetailedTable : public QDialog {
    Q_OBJECT
public:
    explicit DetailedTable(QWidget *parent = nullptr);
    ~DetailedTable() override;

    QTableView *SortGrid1;
    QWidget *Panel1, *Panel2, *Panel3;
    QLabel *Label1, *Label2;
    QListWidget *CheckListBox1, *CheckListBox2; // categories, columns 1 .. 19
    QPushButton *Button2, *BitBtn4, *BitBtn2, *BitBtn1, *BitBtn3, *Button1;

    void naplngrid();      // fill from the data file and the category ticks, sorted by surname
    void zmizsloupce();    // hide the columns of [zmiz], size the others
    void aktualizujradu(); // the current row again from its record
    void rozmistitlacitka();
    int buttonWidth() const;
    void updateSmallestSize();

    const std::vector<kx::DetailRow> &rows() const;
    const QStringList &headers() const;
    // The columns in the order shown (moved columns included).
    std::vector<int> visualOrder() const;
    void selectRow(int row);
    // The semicolon-separated file of the table; false (after the error box) when unwritten.
    bool ulozcsv(const QString &path);

    // A header click: by that column, the second click on it reverses.
    void sortBy(int column);
    void SortGrid1DblClick();
    void Button2Click();
    void BitBtn4Click(); // delete
    void BitBtn1Click(); // print
    void BitBtn2Click(); // save as
    void BitBtn3Click(); // help
    void CheckListBox1ClickCheck();
    void CheckListBox2ClickCheck();
    void FormClose();

    bool sloupcepresunuty = false;
    int posledniotevreny = -1; // the record number minus one of the last double click; -1 none

protected:
    void resizeEvent(QResizeEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edit();
    kx::CategoryTicks categoryTicks() const;

    kx::DetailTableModel *model_;
    bool nacitanitabulky = false;
    bool closed_ = false;
    int sortColumn_ = kx::kDetailSurnameColumn;
    bool ascending_ = true;
};

} // namespace kx
