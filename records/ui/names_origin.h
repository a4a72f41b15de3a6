// The origin-of-names window (Form23): the first-name dictionary by origin and sex.
#pragma once
#include "records/name_dictionary.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kx {

class NamesOriginWindow : public QDialog {
    Q_OBJECT
public:
    // With a name (a click on the today header) both sexes are listed and that
    // name is selected; without one the stored filter is shown.
    explicit NamesOriginWindow(QWidget *parent = nullptr, const QString &name = QString());

    // Fills the list for the stored filter (when it changed) and selects a name.
    void naplnseznamjmen();
    // Shows the details of the selected name.
    void ListBox1Click();
    // The filter handler of all three radio buttons.
    void RadioButton1Click();
    void Button1Click(); // random name
    void zapisnast();    // stores the filter of the radio buttons in puvod

    QListWidget *ListBox1;
    QGroupBox *GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel *Label6, *Label7, *Label8, *Label9, *Label10;
    QPushButton *Button1, *Button2;

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void FormShow();
    int naplnenoPro_ = 0; // the filter the list was last filled for; 0 matches none
    QString selectName_;  // the name to select at the next filling (the given one, or the one before a new filter)
};

// Opens "Původ jmen" modally, as NamesOriginWindow with that name.
void otevriPuvodJmen(QWidget *parent, const QString &jmeno = QString());

} // namespace kx
