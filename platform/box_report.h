#pragma once
// A report of boxes: a description (paper, orientation, margins, a header band,
// detail bands of text boxes in millimetres, columns, a page break per band)
// laid out into pages of placed texts, then drawn on any paged device. Bands
// fill the columns across, then down. Sizes given in report pixels are 1/96 inch.
//
//   kx::BoxReport r; r.columns = 3; r.columnSpaceMm = 15; r.bandHeightMm = kx::reportPixelsToMm(79);
//   r.bands.push_back({{0, 0, 0, 0, text}});
//   kx::paintBoxReport(r, pdfWriter);
#include <QByteArray>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace kx {

inline double reportPixelsToMm(double px) { return px * 25.4 / 96.0; }

struct TextBox {
    double xMm = 0, yMm = 0; // from the band's top left corner
    double widthMm = 0;      // 0: to the column's right edge
    double heightMm = 0;     // 0: to the band's bottom
    QString text;            // lines split by '\n'
    bool bold = false;
};
using Band = std::vector<TextBox>;

struct BoxReport {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    QFont font{QStringLiteral("Arial"), 10};
    int columns = 1;
    double columnSpaceMm = 0;
    Band header; // at the top of every page, across the whole width
    double headerHeightMm = 0;
    double bandHeightMm = 10; // each detail band
    bool pageBreakPerBand = false;
    std::vector<Band> bands;
};

struct PlacedText {
    QRectF mm; // on the page, from its top left corner
    QString text;
    bool bold = false;
};
using BoxPage = std::vector<PlacedText>;

// Column width: the width between the margins less the spaces, shared out.
double columnWidthMm(const BoxReport &r);
// The pages; a report without bands has none.
std::vector<BoxPage> layoutBoxReport(const BoxReport &r);
// Sets the device's paper, orientation and zero margins (texts are placed on
// the whole sheet) and paints; the page count, 0 when nothing was painted.
int paintBoxReport(const BoxReport &r, QPagedPaintDevice &device);
// The text of the pages: the texts of each page in reading order (top, then left).
QStringList boxReportLines(const std::vector<BoxPage> &pages);

// The detail bands as files, without header or footer: text (a band's boxes side by
// side, a multi-line box line by line, an empty line between bands of several
// lines), HTML (a table, a cell per box, every value escaped) and delimited text
// (a row per band, ";" between cells, the lines of a box joined by ", "; a cell
// holding ";", "," or a quotation mark is quoted, inner marks doubled). All three
// are UTF-8 with CR LF, as the desktop's programs that open them read them.
enum class BoxExport { Text, Html, Delimited };
QByteArray exportBoxReport(const BoxReport &r, BoxExport format, const QString &title = QString());

} // namespace kx
