// The colour settings dialog (Form33): one colour per event kind, stored as barva1 .. barva7.
#pragma once
// The colour settings: one colour per event kind, stored as barva1 .. barva7.
#include "texts/colours.h"

#include <QComboBox>
#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kx {

// A colour list of the sixteen standard colours that can also hold any other
// colour without a list entry; such a colour is shown on the box's own background.
class ColourComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColourComboBox(QWidget *parent = nullptr);
    kx::ColorValue colorValue() const { return value_; }
    void setColorValue(kx::ColorValue c);
    bool isListedColor() const { return kx::standardColorIndex(value_) >= 0; }
    void showPopup() override;

signals:
    void colorChanged(kx::ColorValue c);

private:
    void updateBackground();
    QPalette normalPalette() const;
    kx::ColorValue value_ = kx::clBlack;
};

class ColourDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColourDialog(QWidget *parent = nullptr);

    QGroupBox *GroupBox5;
    // By registry number n: ColourComboBox[n], its label and its "..." button.
    ColourComboBox *ColorComboBox1, *ColorComboBox2, *ColorComboBox3, *ColorComboBox4, *ColorComboBox5, *ColorComboBox6,
        *ColorComboBox7;
    QLabel *Label15, *Label14, *Label1, *Label2, *Label3, *Label4, *Label5;
    QPushButton *Button4, *Button3, *Button5, *Button8, *Button7, *Button9, *Button6;
    QPushButton *Button1; // save
    QPushButton *Button2; // cancel

    ColourComboBox *combo(int n) const;
    QLabel *label(int n) const;
    // Each combo takes its in-memory colour.
    void FormShow();
    void Button1Click();
    // The "..." button of colour n: the system colour dialog with the combo's colour.
    void chooseColor(int n);
    // Tests: answers the colour dialog instead of showing it (invalid = cancelled).
    static void setColorPicker(std::function<QColor(const QColor &initial)> picker);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void comboChanged(int n);
};

} // namespace kx
