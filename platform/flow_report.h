#pragma once
// The one printed layout of the lists: a title at the top of every page, the
// lines as one body that flows from page to page, and a footer line at the bottom
// of every page. A4 portrait, 10 mm margins, a serif 12 pt body, no page numbers.
// It paints on any paged device: a QPrinter chosen in the print dialog
// (platform/ui/print_dialog.h) or a QPdfWriter.
//
//   kx::FlowReport r;
//   r.title = uitexty[468] + " - " + caption;
//   r.lines = visibleLines;
//   r.footer = kx::reportFooter("Vytištěno ", kx::Clock::now());
//   kx::printReport(this, r, "Program " + nazevprogramu); // dialog, then paint
#include <QDateTime>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace kx {

struct FlowReport {
    QString title;     // on every page, top
    QStringList lines; // the body; a line too long for the width wraps (at a word, else anywhere)
    QString footer;    // on every page, bottom
};

// The footer text: the printed-on word as given ("Vytištěno " or UI text 794 and a
// blank), the date d.m.yyyy, " (", the time H:mm:ss and ")".
QString reportFooter(const QString &printedWord, const QDateTime &when);

// A4 portrait with 10 mm margins. Callers with a print dialog set this before
// the dialog, so the user's orientation choice wins.
void setReportPageLayout(QPagedPaintDevice &device);

// Paints the report page by page on the device (its page layout as set), a page
// with title and footer even when there are no lines. Returns the page count;
// 0 when the device could not be painted on.
int paintFlowReport(const FlowReport &report, QPagedPaintDevice &device);

// The report as a PDF file (A4 portrait), the document title set to docName.
// False when the file could not be written.
bool writeFlowReportPdf(const FlowReport &report, const QString &path, const QString &docName = QString());

} // namespace kx
