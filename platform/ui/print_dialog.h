// The print dialog of the lists: the printer, copies and orientation, then the report.
#pragma once
// printReport shows the standard print dialog and, once the user confirms,
// paints the report (platform/flow_report.h) on the chosen printer with the
// user's copies and orientation, directly, without a preview. Tests put a
// function of their own in place of the dialog (a PDF file, or a cancel).
//
//   kx::printReport(this, report, uitexty[795] + " " + nazevprogramu);
#include "platform/flow_report.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace kx {

// The dialog and the printing; true when the report was printed. jobName is
// the name of the print job (the printer queue shows it).
bool printReport(QWidget *parent, const FlowReport &report, const QString &jobName);

// Tests: called instead of the dialog and the printer. Empty: the real dialog.
using ReportPrinter = std::function<bool(QWidget *parent, const FlowReport &report, const QString &jobName)>;
void setReportPrinter(ReportPrinter printer);

// Any paged painting (a table): the print dialog on a printer of A4 portrait with
// 10 mm margins, then paint; paint returns the pages painted.
using PagePainter = std::function<int(QPagedPaintDevice &device)>;
bool printPages(QWidget *parent, const PagePainter &paint, const QString &jobName);
// Tests: called instead of the dialog and the printer. Empty: the real dialog.
using PagesPrinter = std::function<bool(QWidget *parent, const PagePainter &paint, const QString &jobName)>;
void setPagesPrinter(PagesPrinter printer);

// Paints on a printer the window keeps, without a dialog once the user has set
// it up (askFirst false); before that the print dialog comes first, so a print
// never goes silently nowhere. The test replacement of printPages stands in for it.
bool printPagesOn(QPrinter &printer, bool askFirst, QWidget *parent, const PagePainter &paint, const QString &jobName);

// The same painting in a preview window (QPrintPreviewDialog) on A4 portrait;
// true when anything was painted. Tests put a function of their own in its place.
bool previewPages(QWidget *parent, const PagePainter &paint, const QString &jobName);
void setPagesPreviewer(PagesPrinter previewer);

} // namespace kx
