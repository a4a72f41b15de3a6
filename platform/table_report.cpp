/*
 * Lays a table out on a paged device with one painter. Each column is as wide as the widest of its
 * bold header and plain cells, plus half an 'X' of padding on each side. When the columns together
 * exceed the printable width, all of them shrink by one factor. Each page then gets the header, a
 * rule under it and as many rows as fit. The result is the page count, which is 0 only when the
 * painter cannot begin on the device.
 */
#include "platform/table_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace kx {

int paintTableReport(const TableReport &table, QPagedPaintDevice &device) {
    QPainter p;
    if (!p.begin(&device))
        return 0;
    // The rectangle is in device pixels at the device's logical DPI, so it is in the same units as
    // the painter's coordinates.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    QFont bold = font;
    bold.setBold(true);
    p.setFont(font);
    const QFontMetricsF fm(font, &device), fmBold(bold, &device);
    const qreal pad = fm.horizontalAdvance(QLatin1Char('X')) / 2;
    const int columns = int(table.header.size());
    std::vector<qreal> width(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        width[size_t(c)] = fmBold.horizontalAdvance(table.header[c]);
        for (const QStringList &r : table.rows)
            width[size_t(c)] = std::max(width[size_t(c)], fm.horizontalAdvance(r.value(c)));
        width[size_t(c)] += 2 * pad;
    }
    qreal total = 0;
    for (qreal w : width)
        total += w;
    // Example: columns of 300 and 500 on a 400-wide page are scaled by 0.5 to 150 and 250. The
    // total > 0 test keeps a table with no columns from dividing by zero.
    if (total > page.width() && total > 0)
        for (qreal &w : width)
            w *= page.width() / total;
    const qreal rowHeight = fm.height() * 1.3;
    // One row height is kept for the header. A 1000-high page with 20-high rows gives (1000 - 20)
    // / 20 = 49 rows, and a page too short for even one row still gets one.
    const int perPage = std::max(1, int((page.height() - rowHeight) / rowHeight));

    auto drawRow = [&](const QStringList &cells, qreal y, const QFontMetricsF &m) {
        qreal x = 0;
        for (int c = 0; c < columns; ++c) {
            const qreal w = width[size_t(c)];
            const QString text = m.elidedText(cells.value(c), Qt::ElideRight, std::max<qreal>(0, w - 2 * pad));
            p.drawText(QRectF(x + pad, y, std::max<qreal>(0, w - 2 * pad), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       text);
            x += w;
        }
    };
    int pages = 0;
    size_t next = 0;
    // A do-while, so a table without rows still prints one page carrying its header.
    do {
        // A new page is started only before the second and later pages, so no blank page trails
        // the last rows.
        if (pages > 0)
            device.newPage();
        ++pages;
        // The painter's origin is the top left of the printable area.
        p.setFont(bold);
        drawRow(table.header, 0, fmBold);
        p.setFont(font);
        p.drawLine(QPointF(0, rowHeight), QPointF(std::min(total, page.width()), rowHeight));
        qreal y = rowHeight;
        for (int i = 0; i < perPage && next < table.rows.size(); ++i, ++next) {
            drawRow(table.rows[next], y, fm);
            y += rowHeight;
        }
    } while (next < table.rows.size());
    p.end();
    return pages;
}

} // namespace kx
