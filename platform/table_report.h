#pragma once
// A printed table: the header row at the top of every page, the rows below it
// from page to page, columns as wide as their widest text (narrowed together
// when they do not fit the page, a cell too long then cut with an ellipsis).
// A4 portrait, 10 mm margins unless the device's layout says otherwise.
//
//   kx::TableReport t{headers, rows};
//   kx::paintTableReport(t, printer);
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace kx {

struct TableReport {
    QStringList header;
    std::vector<QStringList> rows; // each as many cells as the header
};

// Paints the table page by page; the page count, 0 when nothing could be painted.
int paintTableReport(const TableReport &table, QPagedPaintDevice &device);

} // namespace kx
