// The search options (Form34): which fields a record search looks at.
#pragma once
// The options window is made on first use and lives for the rest of the run
// (vytvorForm34); its nine boxes are the search options the list builder uses
// (kx::viewsState().volbyhledani), so a box ticked and left with "Zrušit" still
// applies until prectihledani reads the registry again.
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace kx {

class SearchOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchOptionsDialog(QWidget *parent = nullptr);
    ~SearchOptionsDialog() override;

    QGroupBox *GroupBox1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9;
    QPushButton *Button1, *Button2; // save, cancel
    std::array<QCheckBox *, 9> boxes() const;

    // Captions from the UI text table; the language change calls it again.
    void zmenjazyk();

    // The boxes from the searches' options (after prectihledani).
    void ukazvolby();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
};

// The options window of the whole run.
SearchOptionsDialog *&form34();
inline SearchOptionsDialog *&Form34 = form34();
SearchOptionsDialog *vytvorForm34(QWidget *parent);
// seth1 .. seth9 into the options and their boxes.
void prectihledani();

} // namespace kx
