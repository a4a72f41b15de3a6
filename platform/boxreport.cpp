/*
 * Lays out a BoxReport into pages of placed texts and paints them on a paged device.
 * layoutBoxReport fills columns across and then rows down, repeats the header on each new page,
 * and breaks a page on overflow or for every band when asked. paintBoxReport converts the
 * millimetre layout to device pixels. boxReportLines returns the texts in reading order.
 */
#include "platform/boxreport.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace kx {

namespace {
QSizeF pageSizeMm(const BoxReport &r) {
    const QSizeF s = QPageSize(r.paper).size(QPageSize::Millimeter);
    return r.orientation == QPageLayout::Landscape ? s.transposed() : s;
}

void placeBand(BoxPage &page, const Band &band, double x, double y, double width, double height) {
    for (const TextBox &b : band) {
        // A size of 0 or less stretches to the column's right edge or the band's bottom, floored
        // at 0.
        const double w = b.widthMm > 0 ? b.widthMm : std::max(0.0, width - b.xMm);
        const double h = b.heightMm > 0 ? b.heightMm : std::max(0.0, height - b.yMm);
        page.push_back({QRectF(x + b.xMm, y + b.yMm, w, h), b.text, b.bold});
    }
}
} // namespace

double columnWidthMm(const BoxReport &r) {
    const int n = std::max(1, r.columns);
    const double inner = pageSizeMm(r).width() - r.marginsMm.left() - r.marginsMm.right();
    // A4 landscape with 10 mm margins, 2 columns and 7 mm spacing gives (277 − 7) / 2 = 135 mm;
    // the result is never below 1 mm.
    return std::max(1.0, (inner - r.columnSpaceMm * (n - 1)) / n);
}

std::vector<BoxPage> layoutBoxReport(const BoxReport &r) {
    std::vector<BoxPage> pages;
    if (r.bands.empty())
        return pages;
    const QSizeF size = pageSizeMm(r);
    const int n = std::max(1, r.columns);
    const double colW = columnWidthMm(r);
    const double innerW = size.width() - r.marginsMm.left() - r.marginsMm.right();
    // Room is reserved for the header only when it has boxes.
    const double top = r.marginsMm.top() + (r.header.empty() ? 0.0 : r.headerHeightMm);
    const double bottom = size.height() - r.marginsMm.bottom();
    double y = top;
    int column = 0;
    auto newPage = [&] {
        pages.emplace_back();
        placeBand(pages.back(), r.header, r.marginsMm.left(), r.marginsMm.top(), innerW, r.headerHeightMm);
        y = top;
        column = 0;
    };
    newPage();
    // Lets the first band use the page already opened.
    bool first = true;
    for (const Band &band : r.bands) {
        if (!first && r.pageBreakPerBand)
            newPage();
        // A band that would cross the bottom starts the next page, unless it is
        // the page's first (a band taller than the page is cut, never lost).
        else if (column == 0 && y + r.bandHeightMm > bottom && y > top)
            newPage();
        first = false;
        placeBand(pages.back(), band, r.marginsMm.left() + column * (colW + r.columnSpaceMm), y, colW,
                  r.bandHeightMm);
        // y moves down only after a full row, so the bottom check at column 0 keeps a row's bands
        // on one page.
        if (++column == n) {
            column = 0;
            y += r.bandHeightMm;
        }
    }
    return pages;
}

int paintBoxReport(const BoxReport &r, QPagedPaintDevice &device) {
    const std::vector<BoxPage> pages = layoutBoxReport(r);
    if (pages.empty())
        return 0;
    // Zero margins make layout coordinates refer to the whole sheet.
    device.setPageLayout(QPageLayout(QPageSize(r.paper), r.orientation, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Logical DPI over 25.4 gives pixels per millimetre: 300 dpi is about 11.8.
    const double pxPerMmX = device.logicalDpiX() / 25.4;
    const double pxPerMmY = device.logicalDpiY() / 25.4;
    // Where the device cannot print to the sheet's edge, its paintable area
    // starts inside the sheet: positions stay on the sheet.
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
    QFont bold = r.font;
    bold.setBold(true);
    int painted = 0;
    for (const BoxPage &page : pages) {
        // A refused newPage stops painting, so the count covers only the pages drawn.
        if (painted > 0 && !device.newPage())
            break;
        for (const PlacedText &t : page) {
            painter.setFont(t.bold ? bold : r.font);
            const QRectF rect((t.mm.x() - paint.x()) * pxPerMmX, (t.mm.y() - paint.y()) * pxPerMmY,
                              t.mm.width() * pxPerMmX, t.mm.height() * pxPerMmY);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.text);
        }
        ++painted;
    }
    painter.end();
    return painted;
}

QStringList boxReportLines(const std::vector<BoxPage> &pages) {
    QStringList out;
    // Sorts a copy; the stable sort keeps ties in placement order.
    for (BoxPage page : pages) {
        std::stable_sort(page.begin(), page.end(), [](const PlacedText &a, const PlacedText &b) {
            return a.mm.y() != b.mm.y() ? a.mm.y() < b.mm.y() : a.mm.x() < b.mm.x();
        });
        for (const PlacedText &t : page)
            out << t.text;
    }
    return out;
}

} // namespace kx
