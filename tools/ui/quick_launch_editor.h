// The quick-launch editor (Form37): the programs of the buttons along the bottom of the main window.
#pragma once
// Entries are added, renamed, pointed at another file, moved and removed in the
// window; saving rewrites the whole list (tools/quick_launch.h) and rebuilds the strip.
#include "tools/quick_launch.h"

#include <QDialog>

namespace kx {

class FileNameBox;

} // namespace kx
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace kx {

class QuickLaunchEditor : public QDialog {
    Q_OBJECT
public:
    explicit QuickLaunchEditor(QWidget *parent = nullptr);

    QListWidget *ListBox1;
    QGroupBox *GroupBox1;
    QLabel *Label1, *Label2;
    QLineEdit *Edit1;
    FileNameBox *JvFileNameBox1;
    QPushButton *BitBtn4, *BitBtn3, *BitBtn2, *BitBtn1, *BitBtn5, *Button7, *BitBtn6, *Button5;
    QMenu *PopupMenu1;
    QAction *add1, *up1, *down1, *delete1;

    // The entries in list order (the hidden name and path lists of the window).
    const QList<kx::QuickLaunchEntry> &polozky() const { return entries_; }

    void FormShow();
    void ListBox1Click();
    void Edit1Change();
    void Edit1Exit();
    void JvFileNameBox1Change();
    void BitBtn4Click(); // add
    void BitBtn2Click(); // up
    void BitBtn1Click(); // down
    void BitBtn3Click(); // remove
    void Button7Click(); // restore
    void BitBtn6Click(); // help
    void BitBtn5Click(); // save

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList(int select);
    void updateLine(int row);
    QList<kx::QuickLaunchEntry> entries_;
    bool loading_ = false;
    bool saved_ = false;
};

} // namespace kx
