/*
 * Prints and previews pages and reports through Qt's print and preview dialogs. Each entry point
 * first checks a replacement function held in a function-local static, and when one is set it
 * calls that instead and returns its answer. Otherwise it sets up a high-resolution printer with
 * the report page layout, shows the dialog, and returns true only when painting produced at least
 * one page. printPagesOn shares the replacement of printPages.
 */
#include "platform/ui/print_dialog.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kx {

namespace {
// A static made at the first call, so a replacement set at any time serves every later call.
ReportPrinter &replacement() {
    static ReportPrinter p;
    return p;
}
PagesPrinter &pagesReplacement() {
    static PagesPrinter p;
    return p;
}
} // namespace

PagesPrinter &previewReplacement() {
    static PagesPrinter p;
    return p;
}

void setPagesPreviewer(PagesPrinter previewer) { previewReplacement() = std::move(previewer); }

bool previewPages(QWidget *parent, const PagePainter &paint, const QString &jobName) {
    // An empty std::function tests false, so the real preview runs.
    if (previewReplacement())
        return previewReplacement()(parent, paint, jobName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    setReportPageLayout(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    bool painted = false;
    // paint(*p) is evaluated before "|| painted", so every request is painted, even after an
    // earlier one already succeeded. painted stays true once any request produced a page.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter *p) { painted = paint(*p) > 0 || painted; });
    dialog.exec();
    // The result says only whether pages were painted, not whether anything was printed from the
    // preview.
    return painted;
}

void setPagesPrinter(PagesPrinter printer) { pagesReplacement() = std::move(printer); }

bool printPages(QWidget *parent, const PagePainter &paint, const QString &jobName) {
    if (pagesReplacement())
        return pagesReplacement()(parent, paint, jobName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    setReportPageLayout(printer);
    // One copy to start with; the dialog may raise it.
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
    // A cancelled dialog paints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paint(printer) > 0;
}

// The printer belongs to the caller, so the choices made in the dialog stay on it for later calls.
// The page layout is not set here.
bool printPagesOn(QPrinter &printer, bool askFirst, QWidget *parent, const PagePainter &paint, const QString &jobName) {
    if (pagesReplacement())
        return pagesReplacement()(parent, paint, jobName);
    printer.setDocName(jobName);
    if (askFirst) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    return paint(printer) > 0;
}

void setReportPrinter(ReportPrinter printer) { replacement() = std::move(printer); }

bool printReport(QWidget *parent, const FlowReport &report, const QString &jobName) {
    if (replacement())
        return replacement()(parent, report, jobName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    // A4 portrait with its margins first; the dialog may turn the page.
    setReportPageLayout(printer);
    printer.setCopyCount(1);
    // The dialog opens with every page chosen.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paintFlowReport(report, printer) > 0;
}

} // namespace kx
