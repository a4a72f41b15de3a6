// The category name dialog (Form39): the name of a new category or the new name of one.
#pragma once
// The small dialog that asks for the name of a new category or the new name of
// one; it writes the name into [kat] itself. After it has closed, a non-empty
// Edit1 means a name was confirmed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class CategoryNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit CategoryNameDialog(QWidget *parent = nullptr);
    ~CategoryNameDialog() override;

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();

    // Closing with the window's button, or Esc, is Cancel.
    void reject() override;
};

extern CategoryNameDialog *Form39;

} // namespace kx
