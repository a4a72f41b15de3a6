// The SMS phone book (Form41): the people with a mobile number and the number to send to.
#pragma once
#include "tools/phone_book.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kx {

class PhoneBookWindow : public QDialog {
    Q_OBJECT
public:
    explicit PhoneBookWindow(QWidget *parent = nullptr);

    QLabel *Label2, *Label1;
    QListWidget *ListBox1, *ListBox2; // ListBox2 hidden: the names in the order of the numbers
    QLineEdit *Edit1;
    QPushButton *Button2, *Button1;
    QStringList mobilnicisla;

    void FormCreate();
    void ListBox1Click();
    void Button2Click(); // send
};

} // namespace kx
