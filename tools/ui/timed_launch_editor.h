// The timed launches editor (Form38): programs or files opened on a date, daily, on weekdays or monthly.
#pragma once
// The window edits one launch at a time; storing, the time rules and the
// renumbering on removal live in tools/timed_launches.h.
#include "tools/timed_launches.h"

#include <QDialog>

namespace kx {

class FileNameBox;

} // namespace kx
class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kx {

class TimedLaunchEditor : public QDialog {
    Q_OBJECT
public:
    explicit TimedLaunchEditor(QWidget *parent = nullptr);

    QLabel *Label5, *Label3, *Label4, *Label1, *Label2;
    QListWidget *ListBox1;
    QLineEdit *Edit1;
    FileNameBox *JvFileNameBox1;
    QGroupBox *GroupBox4, *GroupBox1, *GroupBox3, *GroupBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8, *RadioButton9;
    QDateEdit *DateEdit1;
    QListWidget *CheckListBox1; // Monday .. Sunday, checkable
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn4, *BitBtn3, *BitBtn1, *Button1;
    QMenu *PopupMenu1;
    QAction *add1, *delete1;

    void FormShow();
    void ListBox1Click();
    void BitBtn4Click(); // add
    void BitBtn3Click(); // remove
    // Save: refused with a message while the file box holds no existing file.
    bool BitBtn1Click();
    // Saves the edited launch as pr n and shows what was stored.
    void uloznastaveniprogramu(int n);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kx::LaunchForm formular() const;
    void ukaz(const kx::LaunchForm &f);
    void changed();
    void enableEditing(bool on);
    void updateOncePerDay();
    bool loading_ = false;
};

} // namespace kx
