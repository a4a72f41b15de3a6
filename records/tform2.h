#pragma once
// The name-day searches: by name (TForm2, with its result window TForm6) and by
// date (TForm3). The silent lookup of the record editor and the import is the
// plain function najdiSvatek of records/namedays.h; no window takes part in it.
#include "records/namedays.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// 1 while the search by name is the open search, 2 for the search by date.
extern int rezimhledani;
// The import's lookup: set tichehledani and hledanejmeno, run
// Form2->HledattlacClick(), read svatekden / svatekmesic (0 and 0 without a hit).
extern bool tichehledani;
extern QString hledanejmeno;
extern int svatekden, svatekmesic;

// A result line: "Karina má svátek 2. ledna."
QString radekvysledku(const kx::NamedayHit &hit);
// The count line over the result lines, with its Czech plural form.
QString radekpoctu(int n);
// The answer of the search by date: "2. ledna slaví svátek Karina"; empty when
// the day has no name.
QString textsvatkudne(int day, int month);

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // Captions from the UI text table; the language routine calls it again.
    void zmenjazyk();
    // Shows the search modally; after "Nové hledání" it comes back for another one.
    void ukaz();
    // The search button: the interactive search, or the silent one while tichehledani is set.
    void HledattlacClick();
    // The result lines of the last interactive search.
    const QStringList &vysledky() const { return vysledky_; }
    bool nalezeno() const { return nalezeno_; }

    QLineEdit *Edit1;
    QPushButton *Hledattlac, *Button2;
    QGroupBox *GroupBox1;
    QRadioButton *RadioButton1, *RadioButton3;
    QLabel *Label1;

    // Set by the result window's "Nové hledání".
    bool novehledani = false;

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QStringList vysledky_;
    bool nalezeno_ = false;
    bool vUkazu_ = false;   // ukaz() drives the modal showings
    bool znovuUkazat_ = false;
};

// The search window of the whole run (created by vytvorForm2).
extern TForm2 *Form2;
TForm2 *vytvorForm2(QWidget *parent = nullptr);

class TForm6 : public QDialog {
    Q_OBJECT
public:
    TForm6(const QStringList &lines, QWidget *parent = nullptr);

    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QPushButton *Button0, *Button2;

    void Button2Click();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    int lines_;
};

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    void HledatClick();

    QComboBox *Den, *ComboBox1;
    QPushButton *Hledat, *Button2;
    QLabel *Label1, *Label2, *Label3;

protected:
    void showEvent(QShowEvent *e) override;
};

// Menu commands of the main window: the search by name / by date, shown modally.
void Hledatpodlejmna1Click(QWidget *parent);
void Hledatpodledatumu1Click(QWidget *parent);
