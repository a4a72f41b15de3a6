// The start-up settings dialog (Form11): how the program starts with the desktop session.
#pragma once
// The start-up settings dialog: how the program starts with the desktop session.
#include "app/startup_settings.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kx {

class StartupSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartupSettingsDialog(QWidget *parent = nullptr);

    QGroupBox *GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *Button1, *Button2, *Button3;

    VolbaSpousteni volba() const;
    void FormShow();
    void Button1Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A radio button enables its own check box only; a disabled box keeps its tick.
    void RadioButtonClick();
};

} // namespace kx
