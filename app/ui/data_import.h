// The data import window (Form31): an export.ini of another installation merged into the data file.
#pragma once
#include "platform/ini.h"
#include "records/exchange.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kx {

// The vCard files to take contacts from, chosen by the user (the file dialog
// starts in the home folder); empty when cancelled.
QStringList chooseContactFiles(QWidget *parent);
// The contact command's text without its ellipsis: the title of its dialogs.
QString contactsCommandTitle();
// "Načítají se kontakty…" over the progress bar of a large file.
QString contactsProgressText();
// "2 kontakty se nepodařilo přečíst." for cards that could not be read.
QString unreadContactsText(int cards);

class DataImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataImportDialog(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4;
    // Beside the list of contacts: how many cards of the chosen files could not be read.
    QLabel *Label5;
    QPushButton *BitBtn1, *JvBitBtn1, *Button3, *Button2, *Button1;
    QListWidget *CheckListBox1, *ListBox1;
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
    // The contacts of the chosen vCard files into outlook.ini (MainWindow::outlookimport).
    std::function<kx::ContactImport(const QStringList &files)> outlookimport;

private:
    // Lists a file; the contacts mode lists outlook.ini.
    void listFile(const QString &path);
    bool importzoutlooku = false;
    QString file_;        // the listed file
    kx::IniDocument doc_; // its content, never the data file's object
};

} // namespace kx
