// The task list (Form27): every task once, in date order, with its edit, delete, print and export.
#pragma once
// Each line keeps the number of its task (views/task_list.h), so the commands act
// on the task the line was made for. Opened modally by MainWindow::openTaskList;
// while it is open the task editor and the main timer rebuild it (FormShow).
#include "views/task_list.h"

#include <QDialog>

#include <vector>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPushButton;

namespace kx {

class LineListModel;

class TaskList : public QDialog {
    Q_OBJECT
public:
    explicit TaskList(QWidget *parent = nullptr);
    ~TaskList() override;

    QLabel *Label1;
    QListView *ListBox1;
    QPushButton *button2, *Button3, *Button4, *BitBtn1, *BitBtn2, *Button1;
    QMenu *PopupMenu1;
    QAction *N11, *N21, *N31, *N41, *N51;

    // Rebuilds the list from the data file, keeps the selected line where it can.
    void FormShow();
    void FormClose();
    // The task number of the selected line; 0 for none.
    int najdicislo() const;
    const std::vector<kx::TaskListLine> &entries() const { return lines_; }
    QStringList lines() const;
    void selectRow(int row);

    void Button3Click(); // edit
    void Button4Click(); // delete
    void BitBtn1Click(); // print
    void BitBtn2Click(); // text export

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kx::LineListModel *model_;
    std::vector<kx::TaskListLine> lines_;
    bool closed_ = true;
};

// The list while it is shown (otevrenyseznamukolu tells whether it is).
TaskList *&form27();
inline TaskList *&Form27 = form27();

} // namespace kx
