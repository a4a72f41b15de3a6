// The data export window (Form30): chosen records, tasks, greetings and planner notes into export.ini.
#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class ExchangeList;

class DataExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataExportDialog(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QLabel *Label1, *Label4;
    QListWidget *CheckListBox4;
    ExchangeList *CheckListBox1;
    QGroupBox *GroupBox2;
    QPushButton *Button3, *Button2, *Button1;
    QCheckBox *CheckBox1;

    // Refills the export list from the category filter; the ticks drop.
    void FormShow();
    void Button3Click();
    // The export; false while the window stays open (nothing chosen, cancelled, a failure).
    bool Button2Click();
};

} // namespace kx
