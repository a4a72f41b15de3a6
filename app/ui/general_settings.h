// The general settings dialog (Form12): standard advance notices, reminder mode, sounds, start behaviour.
#pragma once
#include "texts/general_settings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kx {

class GeneralSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit GeneralSettingsDialog(QWidget *parent = nullptr);

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5;
    // Name day, birthday, wedding, other anniversary, death anniversary, tasks.
    QComboBox *ComboBox6, *ComboBox12, *ComboBox1, *ComboBox2, *ComboBox5, *ComboBox3, *ComboBox4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label18, *Label12;
    QLabel *Label5, *Label6, *Label7, *Label14, *Label15, *Label20, *Label21;
    QSpinBox *SpinEdit1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8;
    QLineEdit *FilenameEdit1, *FilenameEdit2;
    QPushButton *FilenameButton1, *FilenameButton2, *Button3, *Button4, *Button1, *Button2;

    // The six combos in the digit order of Default.
    QComboBox *leadCombo(int kind) const;
    kx::GeneralSettings settings() const;
    void FormShow();
    void SpinEdit1Change();
    void FilenameEditChange(QLineEdit *edit, QCheckBox *box);
    void TestClick(QLineEdit *edit);
    // Saves; false when the question was cancelled (the dialog stays open).
    bool Button1Click();

    // Run after a save: the main window's sun and moon lines.
    std::function<void()> poUlozeni;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};

} // namespace kx
