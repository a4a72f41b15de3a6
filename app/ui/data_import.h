// The data import window (Form31): an export.ini of another installation merged into the data file.
#pragma once
#include "app/exchange_lists.h"
#include "platform/ini.h"
#include "records/exchange.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kx {

class ExchangeList;

// The vCard files to take contacts from, chosen by the user (the file dialog
// starts in the home folder); empty when cancelled.
QStringList chooseContactFiles(QWidget *parent);
// The contact command's text without its ellipsis: the title of its dialogs.
QString contactsCommandTitle();
// "Načítají se kontakty…" over the progress bar of a large file.
QString contactsProgressText();
// "2 kontakty se nepodařilo přečíst." for cards that could not be read.
QString unreadContactsText(int cards);

// What the import window does with the contacts read, before anything is kept.
struct ContactsListing {
    // Makes the list's lines of the records; goOn() lets the windows draw and is
    // false once the user cancelled. False: cancelled.
    std::function<bool(const kx::IniDocument &records, const std::function<bool()> &goOn)> prepare;
    // Shows them, once outlook.ini holds them; the window keeps the records.
    std::function<void(kx::IniDocument &&records)> show;
};

// The contacts of the vCard files into outlook.ini. Files of 1 MB and more are
// read under a progress dialog over the window over (centred on the desktop
// without one) whose cancel holds until the list shows: a cancelled import leaves
// outlook.ini and the list as they were.
kx::ContactImport importContactFiles(const QStringList &files, QWidget *over, const ContactsListing *listing = nullptr);

class DataImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataImportDialog(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4;
    // Beside the list of contacts: how many cards of the chosen files could not be read.
    QLabel *Label5;
    QPushButton *BitBtn1, *JvBitBtn1, *Button3, *Button2, *Button1;
    ExchangeList *CheckListBox1, *ListBox1;
    QCheckBox *CheckBox1;

    void FormShow();
    // Chooses a file (or, in the contacts mode, takes outlook.ini) and lists it.
    void BitBtn1Click();
    void JvBitBtn1Click();
    void Button3Click();
    // The merge; false while the window stays open.
    bool Button2Click();

    // Refreshes after a merge: the task roll-over and the main window.
    std::function<void()> poImportu;
    // The contacts of the chosen vCard files into outlook.ini (MainWindow::outlookimport),
    // listed as the listing says.
    std::function<kx::ContactImport(const QStringList &files, const ContactsListing &listing)> outlookimport;

private:
    // Lists a file; the contacts mode lists outlook.ini.
    void listFile(const QString &path);
    // Lists the sorted lines of the file path, whose content doc_ holds.
    void showListed(const QString &path, std::vector<ExchangeLine> lines);
    bool importzoutlooku = false;
    QString file_;        // the listed file
    kx::IniDocument doc_; // its content, never the data file's object
};

} // namespace kx
