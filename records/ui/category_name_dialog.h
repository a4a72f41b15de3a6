// The category name dialog (Form39): the name of a new category or the new name of one.
#pragma once
// The small dialog that asks for the name of a new category or the new name of
// one; it writes the name into [kat] itself and gives the name it wrote.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class CategoryNameDialog : public QDialog {
    Q_OBJECT
public:
    // A new category while oldName is empty, else the new name of oldName.
    explicit CategoryNameDialog(QWidget *parent = nullptr, const QString &oldName = QString());
    ~CategoryNameDialog() override;

    // The category's name as written into [kat]; empty when nothing was written.
    QString outcome() const { return outcome_; }

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();

    // Closing with the window's button, or Esc, is Cancel.
    void reject() override;

private:
    QString oldName_;
    QString outcome_;
};

extern CategoryNameDialog *Form39;

} // namespace kx
