// The name-day searches (Form2 by name, its result window Form6, Form3 by date).
#pragma once
// The name-day searches: by name (NameDaySearch, with its result window NameDaySearchResult) and by
// date (NameDayDateSearch). The silent lookup of the record editor and the import is the
// plain function kx::findNameDay of records/namedays.h; no window takes part in it.
#include "records/nameday_search.h"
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

namespace kx {

class NameDaySearch : public QDialog {
    Q_OBJECT
public:
    explicit NameDaySearch(QWidget *parent = nullptr);

    // Captions from the UI text table; the language routine calls it again.
    void zmenjazyk();
    // Shows the search modally; after "Nové hledání" it comes back for another one.
    void ukaz();
    // The search button.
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
    bool vUkazu_ = false; // ukaz() drives the modal showings
    bool znovuUkazat_ = false;
};

// The search window of the whole run (created by vytvorForm2).
extern NameDaySearch *Form2;
NameDaySearch *vytvorForm2(QWidget *parent = nullptr);

class NameDaySearchResult : public QDialog {
    Q_OBJECT
public:
    NameDaySearchResult(const QStringList &lines, QWidget *parent = nullptr);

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

class NameDayDateSearch : public QDialog {
    Q_OBJECT
public:
    explicit NameDayDateSearch(QWidget *parent = nullptr);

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

} // namespace kx
