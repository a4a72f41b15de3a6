/*
 * Lets the user export a box report as text, HTML or CSV and optionally open the written file. The
 * constructor defaults to CSV with opening on, then overrides both from the address-print section
 * of the loaded data ini. btnUlozClick asks for a path with a filter and suffix that match the
 * format, and hands it to saveFile, which writes the file atomically. On every close, done calls
 * FormClose, which writes the choices back and saves the data file only when that section changed.
 */
#include "views/ui/report_save_dialog.h"

#include "platform/atomic_file.h"
#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/address_print.h"
#include "views/section_reading.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx {

ReportSaveDialog::ReportSaveDialog(const kx::BoxReport &report, QWidget *parent) : QDialog(parent), report_(report) {
    setObjectName(QStringLiteral("frmUlozreport"));
    setWindowTitle(kx::uiText(373));
    auto *group = new QGroupBox(kx::uiText(729), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    rbtnTxt = new QRadioButton(kx::uiText(730), group);
    rbtnTxt->setObjectName(QStringLiteral("rbtnTxt"));
    rbtnHtml = new QRadioButton(kx::uiText(731), group);
    rbtnHtml->setObjectName(QStringLiteral("rbtnHtml"));
    rbtnCsv = new QRadioButton(kx::uiText(732), group);
    rbtnCsv->setObjectName(QStringLiteral("rbtnCsv"));
    // CSV is the default, kept as an absent kind key; a stored "1" or "2" selects text or HTML.
    rbtnCsv->setChecked(true);
    auto *g = new QVBoxLayout(group);
    for (QRadioButton *r : {rbtnTxt, rbtnHtml, rbtnCsv})
        g->addWidget(r);
    chbSpust = new QCheckBox(kx::uiText(733), this);
    chbSpust->setObjectName(QStringLiteral("chbSpust"));
    chbSpust->setChecked(true);
    btnUloz = new QPushButton(kx::uiText(237), this);
    btnUloz->setObjectName(QStringLiteral("btnUloz"));
    btnUloz->setDefault(true);
    Button1 = new QPushButton(kx::uiText(60), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(btnUloz, &QPushButton::clicked, this, &ReportSaveDialog::btnUlozClick);
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chbSpust, 1);
    buttons->addWidget(btnUloz);
    buttons->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // At least 304 by 164 pixels, larger when the translated texts need more room.
    setFixedSize(std::max(304, sizeHint().width()), std::max(164, sizeHint().height()));

    // Without a loaded data ini the defaults stand, and FormClose writes nothing either.
    if (kx::recordsState().dataini) {
        const QString t = kx::recordsState().dataini->readString(kx::kAddressPrintSection, kx::kAddressSaveKindKey);
        // Any other stored value leaves CSV checked.
        if (t == QLatin1String("1"))
            rbtnTxt->setChecked(true);
        else if (t == QLatin1String("2"))
            rbtnHtml->setChecked(true);
        // A stored "1" unticks the open-after-save box.
        if (kx::recordsState().dataini->readString(kx::kAddressPrintSection, kx::kAddressSaveNoAskKey) ==
            QLatin1String("1"))
            chbSpust->setChecked(false);
    }
}

// The three buttons are exclusive within their group, so failing both tests means CSV is checked.
kx::BoxExport ReportSaveDialog::format() const {
    return rbtnTxt->isChecked()    ? kx::BoxExport::Text
           : rbtnHtml->isChecked() ? kx::BoxExport::Html
                                   : kx::BoxExport::Delimited;
}

bool ReportSaveDialog::saveFile(const QString &path) {
    // Preset so the message still has a reason if the write leaves failure untouched.
    kx::FileError failure = kx::FileError::Other;
    if (!kx::writeFileAtomically(path, kx::exportBoxReport(report_, format(), kx::uiText(720)), nullptr, &failure)) {
        // The message names the path and the error text; false keeps the dialog open, so the user
        // can try another file.
        kx::MessageBoxes::error(this, kx::uiText(kTextDataNotSaved).arg(path, kx::fileErrorText(failure)));
        return false;
    }
    // The file is opened, maximised, only after a successful write.
    if (chbSpust->isChecked())
        kx::launchFile(path, kx::WindowMode::Maximised);
    return true;
}

void ReportSaveDialog::btnUlozClick() {
    const kx::BoxExport f = format();
    // Example: with HTML chosen, the suffix is htm and the filter lists *.htm and *.html, so a
    // name typed without an extension is saved as name.htm.
    const QString suffix = f == kx::BoxExport::Text   ? QStringLiteral("txt")
                           : f == kx::BoxExport::Html ? QStringLiteral("htm")
                                                      : QStringLiteral("csv");
    const QString filter = f == kx::BoxExport::Text   ? kx::uiText(kFilterTextFile) + QStringLiteral(" (*.txt)")
                           : f == kx::BoxExport::Html ? kx::uiText(kFilterWebPage) + QStringLiteral(" (*.htm *.html)")
                                                      : kx::uiText(kFilterCsv) + QStringLiteral(" (*.csv)");
    QFileDialog dialog(this, kx::uiText(373), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // Cancel or an empty selection returns with the format dialog still open.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Closes only after a successful write.
    if (saveFile(dialog.selectedFiles().first()))
        accept();
}

void ReportSaveDialog::FormClose() {
    if (!kx::recordsState().dataini)
        return;
    kx::IniDocument &doc = *kx::recordsState().dataini;
    // Saved when the choices' section reads otherwise than before (the one section
    // compared, not the whole file written out twice).
    const bool changed = kx::rewriteSection(doc, kx::kAddressPrintSection, [&] {
        // Defaults are stored as removed keys, so keeping CSV with opening on leaves neither key
        // in the section.
        if (rbtnCsv->isChecked())
            doc.deleteKey(kx::kAddressPrintSection, kx::kAddressSaveKindKey);
        else
            doc.writeString(kx::kAddressPrintSection, kx::kAddressSaveKindKey,
                            rbtnTxt->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
        if (chbSpust->isChecked())
            doc.deleteKey(kx::kAddressPrintSection, kx::kAddressSaveNoAskKey);
        else
            doc.writeString(kx::kAddressPrintSection, kx::kAddressSaveNoAskKey, QStringLiteral("1"));
    });
    // The data file is written only on a change, so closing without one writes nothing.
    if (changed)
        ulozdata(this);
}

// Accept, reject and the close button all end here, so the choices are stored however the dialog
// ends, even on cancel.
void ReportSaveDialog::done(int r) {
    FormClose();
    QDialog::done(r);
}

} // namespace kx
