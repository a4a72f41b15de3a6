/*
 * Turns a BoxReport into pages of placed texts, and from there into printed pages or export files.
 * layoutBoxReport walks the detail bands, filling columns across and then rows down. It starts a
 * page when a row would pass the bottom margin, or for every band when asked, and it repeats the
 * header on each page. placeBand converts box offsets into page rectangles in millimetres.
 * paintBoxReport draws that layout on a paged device, boxReportLines reads it back in reading
 * order, and exportBoxReport writes the bands straight from the description without laying them
 * out.
 */
#include "platform/box_report.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace kx {

namespace {
// Swaps width and height for landscape: A4's 210×297 mm becomes 297×210.
QSizeF pageSizeMm(const BoxReport &r) {
    const QSizeF s = QPageSize(r.paper).size(QPageSize::Millimeter);
    return r.orientation == QPageLayout::Landscape ? s.transposed() : s;
}

// A width or height of 0 or less stretches to the band's right or bottom edge, floored at 0. A box
// at xMm 20 in a 60 mm column gets 40 mm; a box placed past the edge gets 0.
void placeBand(BoxPage &page, const Band &band, double x, double y, double width, double height) {
    for (const TextBox &b : band) {
        const double w = b.widthMm > 0 ? b.widthMm : std::max(0.0, width - b.xMm);
        const double h = b.heightMm > 0 ? b.heightMm : std::max(0.0, height - b.yMm);
        page.push_back({QRectF(x + b.xMm, y + b.yMm, w, h), b.text, b.bold});
    }
}
} // namespace

// A4 portrait with 10 mm margins, 3 columns and 15 mm spacing gives (190 − 30) / 3 ≈ 53.3 mm. A
// column count below 1 counts as 1, and the result never drops below 1 mm.
double columnWidthMm(const BoxReport &r) {
    const int n = std::max(1, r.columns);
    const double inner = pageSizeMm(r).width() - r.marginsMm.left() - r.marginsMm.right();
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
    // Room is reserved below the top margin only when a header band exists; headerHeightMm alone
    // reserves nothing.
    const double top = r.marginsMm.top() + (r.header.empty() ? 0.0 : r.headerHeightMm);
    const double bottom = size.height() - r.marginsMm.bottom();
    double y = top;
    int column = 0;
    // Places the header at the top margin across the full inner width, then sends the next band to
    // the first column at the top.
    auto newPage = [&] {
        pages.emplace_back();
        placeBand(pages.back(), r.header, r.marginsMm.left(), r.marginsMm.top(), innerW, r.headerHeightMm);
        y = top;
        column = 0;
    };
    newPage();
    // Keeps pageBreakPerBand from opening a second page before the first band, since one page
    // already exists.
    bool first = true;
    for (const Band &band : r.bands) {
        if (!first && r.pageBreakPerBand)
            newPage();
        // A band that would cross the bottom starts the next page, unless it is
        // the page's first (a band taller than the page is cut, never lost).
        else if (column == 0 && y + r.bandHeightMm > bottom && y > top)
            newPage();
        first = false;
        // Each column shifts by one column width plus one spacing: column 2 of 53.3 mm columns
        // with 15 mm spacing starts 136.7 mm right of the left margin.
        placeBand(pages.back(), band, r.marginsMm.left() + column * (colW + r.columnSpaceMm), y, colW, r.bandHeightMm);
        // Only a filled row moves y down, and the bottom check runs only at column 0, so the bands
        // of one row share a page.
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
    device.setPageLayout(
        QPageLayout(QPageSize(r.paper), r.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Logical DPI over 25.4 gives pixels per millimetre; 1200 dpi is about 47.2 px/mm.
    const double pxPerMmX = device.logicalDpiX() / 25.4;
    const double pxPerMmY = device.logicalDpiY() / 25.4;
    // Where the device cannot print to the sheet's edge, its paintable area
    // starts inside the sheet: positions stay on the sheet.
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
    QFont bold = r.font;
    bold.setBold(true);
    int painted = 0;
    for (const BoxPage &page : pages) {
        // The device begins with one page, so each later page needs newPage. A refusal stops
        // painting, and the count covers only the pages drawn.
        if (painted > 0 && !device.newPage())
            break;
        for (const PlacedText &t : page) {
            painter.setFont(t.bold ? bold : r.font);
            const QRectF rect((t.mm.x() - paint.x()) * pxPerMmX, (t.mm.y() - paint.y()) * pxPerMmY,
                              t.mm.width() * pxPerMmX, t.mm.height() * pxPerMmY);
            // TextDontClip shows a text that overruns its box in full, and each '\n' starts a new
            // line.
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.text);
        }
        ++painted;
    }
    painter.end();
    return painted;
}

QStringList boxReportLines(const std::vector<BoxPage> &pages) {
    QStringList out;
    // page is a copy, so sorting leaves the caller's pages untouched. The stable sort keeps texts
    // at equal positions in placement order, and positions compare exactly, so texts even slightly
    // apart in y order by y first.
    for (BoxPage page : pages) {
        std::stable_sort(page.begin(), page.end(), [](const PlacedText &a, const PlacedText &b) {
            return a.mm.y() != b.mm.y() ? a.mm.y() < b.mm.y() : a.mm.x() < b.mm.x();
        });
        for (const PlacedText &t : page)
            out << t.text;
    }
    return out;
}

namespace {
// Only a value holding ';', ',' or '"' is quoted, and its inner quotes are doubled: a;b"c becomes
// "a;b""c".
QString csvCell(const QString &v) {
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char(',')) && !v.contains(QLatin1Char('"')))
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
} // namespace

QByteArray exportBoxReport(const BoxReport &r, BoxExport format, const QString &title) {
    QStringList out;
    switch (format) {
    case BoxExport::Text: {
        // Decided over all bands before any is written, so either every band is followed by an
        // empty line or none is.
        bool multi = false;
        for (const Band &b : r.bands)
            for (const TextBox &t : b)
                multi = multi || t.text.contains(QLatin1Char('\n'));
        for (const Band &b : r.bands) {
            std::vector<QStringList> columns;
            qsizetype height = 0;
            for (const TextBox &t : b) {
                // A band is as tall as its tallest box; value() gives an empty string where a
                // shorter box has run out.
                columns.push_back(t.text.split(QLatin1Char('\n')));
                height = std::max(height, columns.back().size());
            }
            for (qsizetype i = 0; i < height; ++i) {
                QStringList parts;
                for (const QStringList &c : columns)
                    parts << c.value(i);
                // Boxes are joined with two spaces and not aligned to widths; trimmed drops the
                // padding left by empty boxes at either end.
                out << parts.join(QStringLiteral("  ")).trimmed();
            }
            if (multi)
                out << QString();
        }
        break;
    }
    case BoxExport::Html:
        out << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html><head><meta charset=\"utf-8\">")
            << QStringLiteral("<title>%1</title></head><body>").arg(title.toHtmlEscaped()) << QStringLiteral("<table>");
        for (const Band &b : r.bands) {
            QString row = QStringLiteral("<tr>");
            for (const TextBox &t : b) {
                QStringList lines;
                for (const QString &l : t.text.split(QLatin1Char('\n')))
                    lines << l.toHtmlEscaped();
                row += QStringLiteral("<td>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</td>");
            }
            out << row + QStringLiteral("</tr>");
        }
        out << QStringLiteral("</table></body></html>");
        break;
    case BoxExport::Delimited:
        for (const Band &b : r.bands) {
            QStringList cells;
            for (const TextBox &t : b) {
                QStringList lines = t.text.split(QLatin1Char('\n'));
                // Empty lines are dropped, so "a\n\nb" exports as "a, b".
                lines.removeAll(QString());
                cells << csvCell(lines.join(QStringLiteral(", ")));
            }
            out << cells.join(QLatin1Char(';'));
        }
        break;
    }
    QByteArray bytes;
    for (const QString &l : out)
        bytes += l.toUtf8() + "\r\n";
    return bytes;
}

} // namespace kx
