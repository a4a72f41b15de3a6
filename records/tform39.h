#pragma once
// The small dialog that asks for the name of a new category or the new name of
// one; it writes the name into [kat] itself. After it has closed, a non-empty
// Edit1 means a name was confirmed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The category to rename; empty for a new category.
extern QString starakategorie;

class TForm39 : public QDialog {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);
    ~TForm39() override;

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;

    void Button1Click();
    void Button2Click();

    // Closing with the window's button, or Esc, is Cancel.
    void reject() override;
};

extern TForm39 *Form39;
