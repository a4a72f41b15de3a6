#pragma once
// The planner's month printout on paper: the lines of the month's notes (the date
// on a line of its own, then time and text) flowing from page to page, A4 portrait
// with 10 mm margins, Arial 10 pt, a line too long for the width wrapped at a word.
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace kx {

// Paints the lines page by page on the device (its page layout as set; a page
// even when there are no lines). Returns the page count, 0 when the device could
// not be painted on.
int paintPlannerMonth(const QStringList &lines, QPagedPaintDevice &device);
// The same as a PDF file; false when it could not be written.
bool writePlannerMonthPdf(const QStringList &lines, const QString &path);

} // namespace kx
