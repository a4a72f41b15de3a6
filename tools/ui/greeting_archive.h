// The greeting archive (Form5): the saved message texts, to edit, delete or start anew.
#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kx {

class GreetingArchive : public QDialog {
    Q_OBJECT
public:
    explicit GreetingArchive(QWidget *parent = nullptr);

    QLabel *Label1, *Label2;
    QComboBox *ComboBox1;
    QPushButton *Button1, *Button2, *Button3, *Button4;

    void FormShow();
    void Button1Click(); // edit
    void Button2Click(); // delete
    void Button3Click(); // new
};

} // namespace kx
