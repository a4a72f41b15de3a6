// The language dialog (Form32): the UI language (Lang) and the list of first names and name days (Langsv).
#pragma once
#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kx {

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget *parent = nullptr);

    QGroupBox *GroupBox1, *GroupBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton10, *RadioButton7, *RadioButton8; // names
    QRadioButton *RadioButton3, *RadioButton4, *RadioButton9, *RadioButton5, *RadioButton6;  // language
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QPushButton *Button1, *Button2;

    void FormShow();
    // The "Úprava" links: the file opens with the desktop's handler for it.
    void LinkClick(const QString &file, QRadioButton *radio);
    void Button1Click();

    // Run after the choice is stored: the language-dependent start-up steps of the
    // main window, in their order.
    std::function<void()> poUlozeni;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};

} // namespace kx
