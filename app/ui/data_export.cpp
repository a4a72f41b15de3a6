/*
 * Builds the export window and writes the export. A ticked category filter (CheckListBox4) decides
 * which records, tasks and greetings the exchange list (CheckListBox1) offers, and FormShow
 * refills that list on each tick change. Button2Click builds an IniDocument from the ticked items
 * and saves it to a work file. It then asks for a folder and copies the work file there as
 * export.ini, optionally with the planner notes as kalexp.klv. All of it reads
 * recordsState().dataini; with no data file the filter has a single no-category item and the list
 * stays empty.
 */
#include "app/ui/data_export.h"
#include "platform/ui/named.h"
#include "platform/ui/smallest_size.h"

#include "app/ui/exchange_lists.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/category_filter.h"
#include "records/datafile.h"
#include "records/exchange.h"
#include "records/state.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

// With only these hints the title bar has a system menu and a close button, and no minimise or
// maximise buttons.
DataExportDialog::DataExportDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form30"));
    setWindowTitle(kx::uiText(32));
    Memo1 = named(new QPlainTextEdit(kx::uiText(774), this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(90);
    Label1 = named(new QLabel(kx::uiText(775) + kx::uiText(776), this), "Label1");
    Label1->setWordWrap(true);
    Label4 = named(new QLabel(kx::uiText(558), this), "Label4");
    CheckListBox4 = named(new QListWidget(this), "CheckListBox4");
    // Categories wrap left to right in a short band, several ticks to a row.
    CheckListBox4->setFlow(QListView::LeftToRight);
    CheckListBox4->setWrapping(true);
    CheckListBox4->setMaximumHeight(70);
    GroupBox2 = named(new QGroupBox(kx::uiText(355), this), "GroupBox2");
    CheckListBox1 = named(new ExchangeList(GroupBox2), "CheckListBox1");
    CheckListBox1->setToolTip(kx::uiText(kExportListHint));
    Button3 = named(new QPushButton(kx::uiText(354), GroupBox2), "Button3");
    auto *inner = new QVBoxLayout(GroupBox2);
    inner->addWidget(CheckListBox1);
    inner->addWidget(Button3, 0, Qt::AlignLeft);
    CheckBox1 = named(new QCheckBox(kx::uiText(698), this), "CheckBox1");
    Button2 = named(new QPushButton(kx::uiText(353), this), "Button2");
    Button1 = named(new QPushButton(kx::uiText(60), this), "Button1");
    // Enter exports.
    Button2->setDefault(true);
    // Lists are not named by the captions around them; the text at the top is the window's help.
    Memo1->setAccessibleName(kx::uiText(63));
    CheckListBox4->setAccessibleName(kx::captionAsName(Label4->text()));
    CheckListBox1->setAccessibleName(GroupBox2->title());
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto *all = new QVBoxLayout(this);
    all->addWidget(Memo1);
    all->addWidget(Label1);
    all->addWidget(Label4);
    all->addWidget(CheckListBox4);
    all->addWidget(GroupBox2, 1);
    all->addLayout(buttons);
    resize(560, 560);

    // The category filter, every item ticked.
    const QStringList items =
        kx::recordsState().dataini ? kx::categoryItems(*kx::recordsState().dataini) : QStringList{kx::noCategoryItem()};
    for (const QString &item : items) {
        auto *it = new QListWidgetItem(item, CheckListBox4);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    // Connected after the loop above, so ticking the items at start does not refill the list once
    // per item.
    connect(CheckListBox4, &QListWidget::itemChanged, this, [this] {
        CheckListBox4->clearSelection();
        FormShow();
        CheckListBox1->setFocus();
    });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (Button2Click())
            accept();
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // One refill after the filter is complete gives the list its first content.
    FormShow();
    kx::keepWrappedTextsWhole(this);
}

void DataExportDialog::FormShow() {
    // Each category's text paired with its tick, in list order; categoryPasses checks each
    // record's category against these.
    kx::CategoryTicks ticks;
    for (int i = 0; i < CheckListBox4->count(); ++i)
        ticks.push_back({CheckListBox4->item(i)->text(), CheckListBox4->item(i)->checkState() == Qt::Checked});
    std::vector<ExchangeLine> lines;
    // No data file: no lines, so the export and tick-all buttons are disabled and focus goes to
    // Cancel.
    if (kx::recordsState().dataini) {
        const kx::IniDocument &doc = *kx::recordsState().dataini;
        // Tasks and greetings are listed even when there are no person records.
        lines = exchangeLines(doc, [&](int n) { return kx::categoryPasses(ticks, kx::categoryItemOf(doc, n)); });
    }
    fillExchangeList(CheckListBox1, std::move(lines));
    // The explanation above wraps to more lines in a narrow window: the lists keep a row.
    kx::keepOneRow(CheckListBox1);
    kx::keepOneRow(CheckListBox4);
    // Both buttons need at least one line. Refilling drops all ticks, so a changed filter means
    // ticking again.
    const bool any = CheckListBox1->count() > 0;
    Button2->setEnabled(any);
    Button3->setEnabled(any);
    (any ? static_cast<QWidget *>(CheckListBox1) : Button1)->setFocus();
}

void DataExportDialog::Button3Click() {
    tickAll(CheckListBox1);
    Button2->setFocus();
}

bool DataExportDialog::Button2Click() {
    // The wait cursor covers only building and saving the work file; it is popped before any
    // message or file dialog.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<kx::ExchangeItem> chosen = tickedItems(CheckListBox1);
    // With no data file loaded, the export is built from an empty document.
    const kx::IniDocument out = kx::recordsState().dataini ? kx::buildExport(*kx::recordsState().dataini, chosen)
                                                           : kx::buildExport(kx::IniDocument(), chosen);
    const QString work = kx::exportWorkFile();
    // Removed first, so the work file holds only this export; written is checked together with the
    // copy below.
    QFile::remove(work);
    const bool written = out.save(work);
    QApplication::restoreOverrideCursor();
    const bool planner = CheckBox1->isChecked();
    // Nothing ticked and no planner notes gives an error and keeps the window open. The work file
    // has already been written by then.
    if (chosen.empty() && !planner) {
        kx::MessageBoxes::error(this, kx::uiText(356));
        return false;
    }
    const QString stored = kx::exportFolder();
    // Starts in the last export folder while it still exists, otherwise in the home folder.
    const QString start = QFileInfo(stored).isDir() ? stored : QDir::homePath();
    const QString folder = exchangeFileDialogs().saveExport(this, kx::uiText(367), start);
    if (folder.isEmpty())
        return false;
    // Always export.ini, whatever name was typed: the question names the file replaced.
    const QString target = QDir(folder).filePath(QStringLiteral("export.ini"));
    // Asks only when export.ini is already there; any answer but Yes keeps the window open with
    // nothing copied.
    if (QFileInfo::exists(target) &&
        kx::MessageBoxes::yesNo(
            this, QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                      .arg(QDir::toNativeSeparators(target))) != kx::MessageBoxes::Answer::Yes)
        return false;
    // A failed save and a failed copy give the same message.
    if (!written || !kx::copyFileAtomically(work, target)) {
        kx::MessageBoxes::error(this, kx::uiText(kx::kTextExportNotCopied));
        return false;
    }
    const QString notes = kx::programFile(QStringLiteral("kalendar.klv"));
    // A missing kalendar.klv is skipped without a word; only a failed copy of an existing one is
    // an error, after export.ini was already written.
    if (planner && QFileInfo(notes).isFile() &&
        !kx::copyFileAtomically(notes, QDir(folder).filePath(QStringLiteral("kalexp.klv")))) {
        kx::MessageBoxes::error(this, kx::uiText(792));
        return false;
    }
    // The folder is remembered only after everything asked for was copied.
    kx::setExportFolder(QDir(folder).absolutePath());
    kx::MessageBoxes::information(this, kx::uiText(357));
    return true;
}

} // namespace kx
