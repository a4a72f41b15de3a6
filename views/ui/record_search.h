// The record search (Form24): the text the all-records list searches for.
#pragma once
// The search dialog hands its text to the all-records list; its "Nastavení"
// opens the search options (views/ui/search_options.h).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class RecordSearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecordSearchDialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1, *Button2, *Button3, *Button4; // search, cancel, help, options

    void Button1Click();
    void Button3Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent *event) override;
};

// The main window's command "Vyhledávání záznamů".
void Vyhledvn1Click(QWidget *parent);

} // namespace kx
