/*
 * Lays the month's non-empty lines out in one text document as wide as the device, then paints
 * them page by page. Each laid-out line is recorded with its block's origin and its top and bottom
 * in document coordinates. Each page takes the following lines whose bottoms fit within the device
 * height, measured from the top of the page's first line. writePlannerMonthPdf sets up a 600 dpi
 * PDF writer, applies the report page layout and reports success when at least one page was
 * painted.
 */
#include "views/planner_printout.h"

#include "platform/flow_report.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace kx {

int paintPlannerMonth(const QStringList &lines, QPagedPaintDevice &device) {
    QPainter p;
    if (!p.begin(&device))
        return 0;
    QFont font;
    // Arial, or the metric twin fontconfig offers in its place.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    QTextDocument doc;
    // Laying the text out against the device measures it at the device's resolution, so the widths
    // and heights match what is painted.
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    // Empty lines are left out, as the printed blocks do.
    QStringList shown;
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            shown << l;
    doc.setPlainText(shown.join(QLatin1Char('\n')));
    doc.setTextWidth(device.width());

    struct Box {
        QTextLine line;
        QPointF origin;
        double top, bottom;
    };
    QList<Box> boxes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF r = doc.documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            boxes.append({line, r.topLeft(), r.top() + line.y(), r.top() + line.y() + line.height()});
        }
    }
    // An empty text still lays out one empty line; clearing the boxes leaves a single blank page.
    if (shown.isEmpty())
        boxes.clear();
    const double room = device.height();
    qsizetype next = 0;
    int pages = 0;
    // The loop paints at least one page. Each further page needs newPage, and if that fails the
    // count of pages painted so far is returned.
    do {
        if (pages > 0 && !device.newPage())
            break;
        ++pages;
        if (next >= boxes.size())
            continue;
        const double start = boxes[next].top;
        qsizetype end = next;
        while (end < boxes.size() && boxes[end].bottom - start <= room)
            ++end;
        // A line taller than the page is placed alone, so the walk always moves forward.
        if (end == next)
            ++end;
        p.save();
        p.setPen(Qt::black);
        p.translate(0, -start);
        for (qsizetype i = next; i < end; ++i)
            boxes[i].line.draw(&p, boxes[i].origin);
        p.restore();
        next = end;
    } while (next < boxes.size());
    p.end();
    return pages;
}

bool writePlannerMonthPdf(const QStringList &lines, const QString &path) {
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Kalvorix"));
    writer.setResolution(600);
    setReportPageLayout(writer);
    return paintPlannerMonth(lines, writer) > 0;
}

} // namespace kx
