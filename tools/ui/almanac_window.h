// The almanac month window (frmKalendarium): a month of almanac entries, weather sayings or on-this-day lines.
#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace kx {

class AlmanacWindow : public QDialog {
    Q_OBJECT
public:
    explicit AlmanacWindow(QWidget *parent = nullptr);

    QLabel *Label13;         // heading
    QLabel *Labels[13] = {}; // Label1 .. Label12, the month links (index 1..12)
    QListWidget *ListBox1;
    QPushButton *Button1, *Button3, *Button2; // previous, current, next month
    QPushButton *Button4;                     // close
    QLabel *Label14;                          // hidden: the font of a month link

    // The mode before the window is shown: 1 almanac, 2 weather sayings, 3 on this day.
    void nastavokno(int mode);
    void FormShow();
    void zobrazkal(int month);
    void nastavodkazymesicu();
    void zvyraznimesic(int month);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ListBox1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool shown_ = false;
};

} // namespace kx
