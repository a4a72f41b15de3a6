// The save dialog of the address printout (frmUlozreport): the file format, and whether to open the file.
#pragma once
// Shown modally by the address book; the format and the opening choice live in
// [nast49] (uloztyp, ulnesp), written on close.
#include "platform/box_report.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace kx {

class ReportSaveDialog : public QDialog {
    Q_OBJECT
public:
    ReportSaveDialog(const kx::BoxReport &report, QWidget *parent = nullptr);

    QRadioButton *rbtnTxt, *rbtnHtml, *rbtnCsv;
    QCheckBox *chbSpust;
    QPushButton *btnUloz, *Button1;

    kx::BoxExport format() const;
    // Writes the report to path in the chosen format and opens it when asked;
    // false (and told) when the file cannot be written.
    bool saveFile(const QString &path);
    void btnUlozClick();
    void FormClose();

protected:
    void done(int r) override;

private:
    const kx::BoxReport &report_;
};

} // namespace kx
