/*
 * Imports data into the loaded data file, from a chosen export file or from contact files. Contact
 * files go through importContactFiles, which reads them into an IniDocument, can show a
 * cancellable progress window, hands the records to the caller's listing callbacks and saves them
 * as outlook.ini in the program folder. The window fills its left list either from a chosen file
 * (BitBtn1Click, listFile) or from the contacts read (JvBitBtn1Click); both paths end in
 * showListed, and importzoutlooku marks the contacts path while it runs. Button2Click copies the
 * planner notes if asked, merges the ticked items into recordsState().dataini and saves once.
 */
#include "app/ui/data_import.h"
#include "platform/ui/named.h"

#include "app/ui/exchange_lists.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/exchange.h"
#include "records/photos.h"
#include "records/state.h"
#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace kx {

// Drops one trailing ellipsis from the command's caption, so it can serve as a window title; a
// caption without one is returned as it is.
QString contactsCommandTitle() {
    QString title = kx::uiText(596);
    if (title.endsWith(QChar(0x2026)))
        title.chop(1);
    return title;
}

QString contactsProgressText() { return kx::uiText(kTextReadingContacts); }

// pluralSlot picks the one, few or many text by count, and %1 takes the count itself.
QString unreadContactsText(int cards) {
    return kx::pluralSlot(cards, kTextContactsUnreadOne, kTextContactsUnreadFew, kTextContactsUnreadMany).arg(cards);
}

namespace {

// Files this large take long enough to read that the user sees the reading go
// and may stop it; smaller ones are read before a dialog could be seen.
constexpr qint64 kContactsProgressFrom = 1024 * 1024;
// The bar's range is 0 to this value whatever the file's size; each step is a thousandth of the
// bytes to read.
constexpr int kProgressSteps = 1000;

} // namespace

kx::ContactImport importContactFiles(const QStringList &files, QWidget *over, const ContactsListing *listing) {
    const std::unique_ptr<kx::ContactSource> source = kx::makeContactSource(files);
    std::unique_ptr<QProgressDialog> progress;
    // The dialog is made at the first report whose total reaches 1 MiB. Smaller reads never get
    // one, and the callback then always answers true. Once made, the dialog is reused for every
    // later report.
    source->setProgress([&](qint64 done, qint64 total) {
        if (!progress && total >= kContactsProgressFrom) {
            progress =
                std::make_unique<QProgressDialog>(contactsProgressText(), kx::uiText(60), 0, kProgressSteps, over);
            progress->setObjectName(QStringLiteral("ContactsProgress"));
            progress->setWindowTitle(contactsCommandTitle());
            // The window manager writes the title in its own bar, beside its buttons.
            const QFontMetrics metrics(progress->font());
            // Room for the title plus eight line heights, so the window manager's bar does not cut
            // the title short.
            progress->setMinimumWidth(metrics.horizontalAdvance(progress->windowTitle()) + 8 * metrics.height());
            // Modal: each step of the bar lets the windows draw and the cancel button be pressed.
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(0);
            progress->setValue(0);
            // Pushed only when the dialog is made; it is popped at the end, again only when a
            // dialog exists.
            QApplication::setOverrideCursor(Qt::ArrowCursor); // over the callers' hourglass
        }
        if (!progress)
            return true;
        // For example, 3 MiB done of 4 MiB sets 750. done is capped at total, and total is kept at
        // 1 or more, so a read past its size or a total of zero stays in range.
        progress->setValue(int(std::min(done, total) * kProgressSteps / std::max<qint64>(total, 1)));
        return !progress->wasCanceled();
    });
    // With no dialog nothing can cancel. With one, pending events are run first so that a click on
    // Cancel is seen.
    const auto goOn = [&progress] {
        if (!progress)
            return true;
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    };
    kx::IniDocument records;
    // readContacts fills records; result converts to true only when the read succeeded.
    kx::ContactImport result = kx::readContacts(*source, records);
    // Until the list shows, a cancel still holds: nothing is kept then.
    if (result && listing && listing->prepare && !listing->prepare(records, goOn))
        result.outcome = kx::ContactImport::Outcome::Cancelled;
    // A cancel after prepare but before the save still keeps nothing: outlook.ini is not written.
    if (result && !goOn())
        result.outcome = kx::ContactImport::Outcome::Cancelled;
    // A failed save counts as unread, so the caller reports an error and the list is not shown.
    if (result && !records.save(kx::programFile(QStringLiteral("outlook.ini"))))
        result.outcome = kx::ContactImport::Outcome::NotRead;
    // The progress window goes before the list shows, and the arrow cursor is popped only if it
    // was pushed.
    if (progress) {
        progress->hide();
        QApplication::restoreOverrideCursor();
    }
    // show receives the same records that were just saved, so the listed lines and outlook.ini
    // agree.
    if (result && listing && listing->show)
        listing->show(std::move(records));
    return result;
}

QStringList chooseContactFiles(QWidget *parent) {
    return exchangeFileDialogs().openContacts(parent, contactsCommandTitle(), QDir::homePath());
}

// The customize hint with only these hints gives a title bar with a system menu and a close
// button, and no minimise or maximise buttons.
DataImportDialog::DataImportDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form31"));
    setWindowTitle(kx::uiText(33));
    Label1 = named(new QLabel(kx::uiText(359), this), "Label1");
    BitBtn1 = named(new QPushButton(QStringLiteral("…"), this), "BitBtn1");
    JvBitBtn1 = named(new QPushButton(kx::uiText(596), this), "JvBitBtn1");
    Label2 = named(new QLabel(kx::uiText(360), this), "Label2");
    Label3 = named(new QLabel(kx::uiText(361), this), "Label3");
    CheckListBox1 = named(new ExchangeList(this), "CheckListBox1");
    ListBox1 = named(new ExchangeList(this), "ListBox1");
    Label5 = named(new QLabel(this), "Label5");
    Label5->setWordWrap(true);
    Label5->hide();
    Label4 = named(new QLabel(kx::uiText(362), this), "Label4");
    Label4->setWordWrap(true);
    Button3 = named(new QPushButton(kx::uiText(354), this), "Button3");
    CheckBox1 = named(new QCheckBox(kx::uiText(699), this), "CheckBox1");
    Button2 = named(new QPushButton(kx::uiText(358), this), "Button2");
    Button1 = named(new QPushButton(kx::uiText(60), this), "Button1");
    Button2->setDefault(true);
    // Lists are not named by the captions above them; "…" says nothing of what it does.
    CheckListBox1->setAccessibleName(kx::captionAsName(Label2->text()));
    ListBox1->setAccessibleName(kx::captionAsName(Label3->text()));
    // The button's only caption is an ellipsis, so screen readers get a name from the texts.
    BitBtn1->setAccessibleName(kx::uiText(kx::kChooseFileName));

    auto *top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(BitBtn1);
    top->addWidget(JvBitBtn1);
    auto *lists = new QGridLayout;
    lists->addWidget(Label2, 0, 0);
    lists->addWidget(Label3, 0, 1);
    lists->addWidget(CheckListBox1, 1, 0);
    lists->addWidget(ListBox1, 1, 1);
    lists->addWidget(Label5, 2, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(CheckBox1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(lists, 1);
    all->addWidget(Label4);
    all->addLayout(buttons);
    resize(720, 520);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(JvBitBtn1, &QPushButton::clicked, this, [this] { JvBitBtn1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (Button2Click())
            accept();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Starts empty: nothing is listed until a file is chosen or contacts are read.
    FormShow();
}

// Resets everything a previous listing set: the import list, file_, doc_, the planner option and
// the merge controls. The right list shows the data kept now.
void DataImportDialog::FormShow() {
    Label4->setEnabled(false);
    Button3->hide();
    Button2->setEnabled(false);
    Label5->hide();
    CheckListBox1->lines().setLines({}, true);
    file_.clear();
    doc_.clear();
    CheckBox1->setEnabled(false);
    CheckBox1->setChecked(false);
    // The data kept now, for comparison: names only.
    fillExchangeList(ListBox1,
                     kx::recordsState().dataini ? exchangeLines(*kx::recordsState().dataini, nullptr, false)
                                                : std::vector<ExchangeLine>(),
                     false);
}

void DataImportDialog::BitBtn1Click() {
    QString path;
    // While importzoutlooku is set, the source is the outlook.ini already written and no file
    // dialog opens. Otherwise the chosen file's folder is remembered as soon as a file is picked,
    // before its content is known.
    if (importzoutlooku) {
        path = kx::programFile(QStringLiteral("outlook.ini"));
    } else {
        const QString stored = kx::exportFolder();
        const QString start = QFileInfo(stored).isDir() ? stored : QDir::homePath();
        path = exchangeFileDialogs().openImport(this, kx::uiText(366), start);
        if (path.isEmpty())
            return;
        kx::setExportFolder(QFileInfo(path).absolutePath());
        Label5->hide(); // it spoke of the contacts listed before
    }
    listFile(path);
}

void DataImportDialog::listFile(const QString &path) {
    doc_.clear();
    // The load's result is not checked: whatever it leaves in doc_ is listed, and an empty list
    // leads to the error in showListed.
    doc_.load(path);
    std::vector<ExchangeLine> lines = exchangeLines(doc_, nullptr);
    sortExchangeLines(lines);
    showListed(path, std::move(lines));
}

void DataImportDialog::showListed(const QString &path, std::vector<ExchangeLine> lines) {
    file_ = path;
    CheckListBox1->lines().setLines(std::move(lines), true);
    // The planner option is offered only for a file import that has kalexp.klv beside it; it then
    // starts ticked. Contact imports never offer it.
    const bool planner =
        !importzoutlooku && QFileInfo(QFileInfo(path).dir().filePath(QStringLiteral("kalexp.klv"))).isFile();
    CheckBox1->setEnabled(planner);
    CheckBox1->setChecked(planner);
    // The window can import when there is a line or planner notes. Otherwise it shows an error
    // (598 for contacts, 508 for a file) and focus goes back to the file button.
    if (CheckListBox1->count() > 0 || planner) {
        Label4->setEnabled(true);
        Button2->setEnabled(true);
        Button3->show();
        CheckListBox1->setFocus();
        return;
    }
    Label4->setEnabled(false);
    Button2->setEnabled(false);
    Button3->hide();
    kx::MessageBoxes::error(this, kx::uiText(importzoutlooku ? 598 : 508));
    BitBtn1->setFocus();
}

void DataImportDialog::JvBitBtn1Click() {
    const QStringList files = chooseContactFiles(this);
    if (files.isEmpty())
        return;
    // The wait cursor covers the whole import; a progress window pushes its arrow over it and pops
    // it again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read by showListed through listing.show, so the contacts source skips the planner file and
    // uses its own error text.
    importzoutlooku = true;
    std::vector<ExchangeLine> lines;
    ContactsListing listing;
    // lines is built here and then moved in show; both lambdas are called within this method while
    // lines still lives. Cancel is checked between building and sorting.
    listing.prepare = [&lines](const kx::IniDocument &records, const std::function<bool()> &goOn) {
        lines = exchangeLines(records, nullptr);
        if (!goOn())
            return false;
        sortExchangeLines(lines);
        return true;
    };
    listing.show = [this, &lines](kx::IniDocument &&records) {
        // The moved records become doc_, which Button2Click merges from.
        doc_ = std::move(records); // the file's content as it was read, not a second copy
        showListed(kx::programFile(QStringLiteral("outlook.ini")), std::move(lines));
    };
    // With no outlookimport set, a default ContactImport goes through the switch below.
    const kx::ContactImport imported = outlookimport ? outlookimport(files, listing) : kx::ContactImport();
    switch (imported.outcome) {
    case kx::ContactImport::Outcome::Written:
        // Label5 shows the count of contacts not read only when it is above zero.
        Label5->setText(unreadContactsText(imported.skipped));
        Label5->setVisible(imported.skipped > 0);
        break;
    case kx::ContactImport::Outcome::Cancelled: break; // the user stopped it: the list stays as it was
    case kx::ContactImport::Outcome::NotRead: kx::MessageBoxes::error(this, kx::uiText(597)); break;
    }
    importzoutlooku = false;
    QApplication::restoreOverrideCursor();
}

void DataImportDialog::Button3Click() {
    tickAll(CheckListBox1);
    Button2->setFocus();
}

bool DataImportDialog::Button2Click() {
    bool plannerCopied = false, plannerFailed = false;
    // The planner notes are copied before any merge and only after the user confirms; a failure is
    // reported after the merge.
    if (CheckBox1->isChecked() &&
        kx::MessageBoxes::yesNo(this, kx::uiText(700), kx::uiText(485)) == kx::MessageBoxes::Answer::Yes) {
        const QString from = QFileInfo(file_).dir().filePath(QStringLiteral("kalexp.klv"));
        plannerCopied = kx::copyFileAtomically(from, kx::programFile(QStringLiteral("kalendar.klv")));
        plannerFailed = !plannerCopied;
    }
    kx::MergeResult merged;
    const std::vector<kx::ExchangeItem> chosen = tickedItems(CheckListBox1);
    // No loaded data or nothing ticked: nothing is merged, and merged stays at zero.
    if (kx::recordsState().dataini && !chosen.empty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // One save after the whole walk: the file holds the old data or all of the merge.
        const QString folder = QFileInfo(file_).absolutePath();
        // Photos of imported records are resolved against the import file's folder.
        merged = kx::mergeImport(*kx::recordsState().dataini, doc_, chosen,
                                 [&folder](const QString &imported, const QString &kept) {
                                     return kx::adoptImportedPhoto(imported, kept, folder);
                                 });
        // The file is saved only when the merge changed something. If the save fails, the data is
        // read back from disk and the merge counts as nothing.
        if (merged.total() > 0 && !ulozdata(this)) {
            // Nothing of the merge stays half: the file on disk is read back.
            otevridata(this);
            merged = kx::MergeResult();
        }
        QApplication::restoreOverrideCursor();
    }
    if (plannerFailed)
        kx::MessageBoxes::error(this, kx::uiText(792));
    // Nothing merged and no planner copied keeps the window open. Error 364 shows only when the
    // planner error was not already shown.
    if (merged.total() == 0 && !plannerCopied) {
        if (!plannerFailed)
            kx::MessageBoxes::error(this, kx::uiText(364));
        return false;
    }
    // The caller's hook runs before the success message.
    if (poImportu)
        poImportu();
    kx::MessageBoxes::information(this, kx::uiText(365));
    return true;
}

} // namespace kx
