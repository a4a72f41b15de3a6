// The address book (Form49): every record's postal address to correct and tick for printing.
#pragma once
// The entries come from views/address_book.h; nothing is written before the
// close question is answered Yes. Opened modally by kx::openAddressBook
// with predvolenyzaznam set (0 from the menu: the one-off entry "* nová" first).
#include "views/address_book.h"
#include "views/address_print.h"

#include <QFont>

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;

namespace kx {

class AddressBook : public QDialog {
    Q_OBJECT
public:
    explicit AddressBook(QWidget *parent = nullptr);
    ~AddressBook() override;

    QListWidget *ListBox1;
    QGroupBox *GroupBox3;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *edtOsloveni, *edtTitulPred, *edtKrestni, *edtPrijmeni, *edtTitulZa, *edtUlice, *edtMesto, *edtPsc,
        *edtStat;
    QPushButton *Button1, *JvImgBtn2, *Button2;

    // Printing: the style, the items printed and the actions.
    QGroupBox *GroupBox1, *GroupBox2;
    QRadioButton *rbtnSeznam, *rbtnStitky, *rbtnObalky;
    QCheckBox *chbPosloupcich, *chbPevnaVyska, *chbZobrazOsl, *CheckBox2, *CheckBox3, *chbVolneRadky, *chbPscnanovy;
    QLabel *Label10, *Label11, *Label12, *Label13;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinOdsazLeva, *SpinOdsazHorni;
    QComboBox *cbTypObalky;
    QPushButton *JvImgBtn1, *JvBitBtn1, *JvBitBtn2, *JvBitBtn3, *JvBitBtn4, *JvImgBtn3;
    QFont pismo{QStringLiteral("Arial"), 12};
    int vlastniodsazenizleva = 50, vlastniodsazenishora = 50;

    // The controls as settings, and back.
    kx::AddressPrintSettings printSettings() const;
    void showPrintSettings(const kx::AddressPrintSettings &s);
    void rbtnSeznamClick(); // the style's options enabled
    void cbTypObalkyChange();
    // Writes adresar.xml and prints the ticked addresses; false when nothing was printed.
    bool JvBitBtn4Click();
    // The same report in a preview, and saved as a file through the save dialog.
    bool JvBitBtn1Click();
    void JvImgBtn3Click();
    // The report of the ticked entries after adresar.xml is written; empty (and
    // told) when nothing is ticked or the file cannot be written.
    std::optional<kx::BoxReport> pripravsestavu();
    void FormShow();
    void FormClose(); // [nast49] written, the file saved when it changed

    const std::vector<kx::cAdresa> &entries() const { return entries_; }
    // The ticked entries, in list order.
    std::vector<kx::cAdresa> ticked() const;
    bool zmenyadres = false;

    void ListBox1Click();
    void editExit(); // the nine exit handlers: the edits into the selected entry
    void Button1Click();
    void JvImgBtn2Click();
    // The close question; true when the changes were written.
    bool FormCloseQuery();

protected:
    void done(int r) override;
    void showEvent(QShowEvent *event) override;

private:
    std::array<QLineEdit *, kx::cAdresa::FieldCount> edits() const;
    QPrinter &tiskarna(); // made on first use: opening the book prints nothing
    std::vector<kx::cAdresa> entries_;
    int current_ = -1; // the entry the edits show
    // One printer for the window: what "Nastavení tisku" sets, "Tisk" uses.
    std::unique_ptr<QPrinter> tiskarna_;
    bool tiskarnaNastavena_ = false;
    bool asked_ = false;
    bool shown_ = false;
    bool loaded_ = false; // the settings are in the controls
};

// The address book on a record (0: from the menu, with the one-off entry first).
void openAddressBook(int record, QWidget *parent);

} // namespace kx
