#pragma once
// The built-in dictionary of first names (sex, pet forms, origin and meaning) and
// the window "Původ jmen" that lists it.
#include <QDialog>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

struct ZaznamSlovniku {
    QString jmeno;   // as written, with diacritics
    QString pohlavi; // "1" male, "2" female
    QString domacky; // pet forms joined by ", "
    QString puvod;   // a code "1".."12", a word, or empty
    QString vyznam;
};

// Room for 400 records, numbered from 1; the first empty name ends the dictionary.
inline constexpr int kMistVeSlovniku = 400;
extern ZaznamSlovniku slovnikjmen[kMistVeSlovniku + 1];

// Fills slovnikjmen with the built-in records (start-up; again is harmless).
void nactijmena();
// Records from 1 up to the first empty name.
int pocetjmenveslovniku();
// The record whose name equals the text exactly (case and diacritics count), or null.
const ZaznamSlovniku *najdiveslovniku(const QString &jmeno);
// The word shown for an origin: the code's word for "1".."12", otherwise the text itself.
QString puvodjmena(const QString &puvod);
// The word shown for a sex code: "mužské" / "ženské", any other code unchanged.
QString druhjmena(const QString &pohlavi);

// Sex filter of the window in the registry value puvod: "1" male names, "2"
// female names, "3" both (also for any other value).
int nactifiltrjmen();
// The names the filter shows, in Czech alphabetical order.
QStringList jmenaprofiltr(int filtr);

// The name to select when the window opens (the today header's name labels).
extern QString vybranejmeno;

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);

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
};

// Opens "Původ jmen" modally. With a name (a click on the today header) both
// sexes are listed and that name is selected.
void otevriPuvodJmen(QWidget *parent, const QString &jmeno = QString());
