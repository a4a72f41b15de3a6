#include "platform/flow_report.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <vector>

namespace kx {

namespace {

// The bands of the layout, in millimetres.
constexpr double kBandHeight = 10.05; // page header and page footer
constexpr double kTextLeft = 2.1;     // title, body and footer from the band's left
constexpr double kBandTextTop = 4.2;  // title and footer from their band's top
constexpr double kBodyTop = 6.35;     // the body from the end of the first page's header
constexpr double kBodyPoints = 12;
constexpr double kFooterPoints = 10;

QFont serifFont(double points) {
    QFont f;
    // The first installed of these; fontconfig's serif otherwise.
    f.setFamilies(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(points);
    return f;
}

// One text block laid out for the device: title and footer wrap like the body.
struct Laid {
    explicit Laid(QPaintDevice *device) { doc.documentLayout()->setPaintDevice(device); }
    QTextDocument doc;
    void set(const QString &text, const QFont &font, double width) {
        doc.setDocumentMargin(0);
        doc.setDefaultFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc.setDefaultTextOption(option);
        doc.setPlainText(text);
        doc.setTextWidth(width);
    }
    double height() const { return doc.documentLayout()->documentSize().height(); }
    void paint(QPainter &p, double x, double y) {
        p.save();
        p.translate(x, y);
        doc.drawContents(&p);
        p.restore();
    }
};

struct LineBox {
    QTextLine line;
    QPointF origin;     // the block's layout position in the document
    double top, bottom; // document coordinates of the line
};

std::vector<LineBox> lineBoxes(const QTextDocument &doc) {
    std::vector<LineBox> boxes;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF r = layout->blockBoundingRect(b);
        const QTextLayout *tl = b.layout();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            boxes.push_back({line, r.topLeft(), r.top() + line.y(), r.top() + line.y() + line.height()});
        }
    }
    return boxes;
}

} // namespace

QString reportFooter(const QString &printedWord, const QDateTime &when) {
    return printedWord + when.date().toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" (") +
           when.time().toString(QStringLiteral("H:mm:ss")) + QLatin1Char(')');
}

void setReportPageLayout(QPagedPaintDevice &device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

int paintFlowReport(const FlowReport &report, QPagedPaintDevice &device) {
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const double mm = device.logicalDpiY() / 25.4;
    const double pageW = device.width(), pageH = device.height(); // inside the margins
    const double textW = qMax(1.0, pageW - 2 * kTextLeft * mm);

    Laid title(&device), footer(&device), body(&device);
    title.set(report.title, serifFont(kBodyPoints), textW);
    footer.set(report.footer, serifFont(kFooterPoints), textW);
    body.set(report.lines.join(QLatin1Char('\n')), serifFont(kBodyPoints), textW);

    // A long title makes its band taller; the footer band sits on the page's bottom.
    const double headerH = qMax(kBandHeight * mm, kBandTextTop * mm + title.height());
    const double footerH = qMax(kBandHeight * mm, kBandTextTop * mm + footer.height());
    const double bodyBottom = pageH - footerH;

    const std::vector<LineBox> boxes = lineBoxes(body.doc);
    size_t next = 0; // first line not yet printed
    int pages = 0;
    do {
        if (pages > 0 && !device.newPage())
            break;
        ++pages;
        p.setPen(Qt::black);
        title.paint(p, kTextLeft * mm, kBandTextTop * mm);
        footer.paint(p, kTextLeft * mm, bodyBottom + kBandTextTop * mm);

        const double top = headerH + (pages == 1 ? kBodyTop * mm : 0);
        const double room = bodyBottom - top;
        if (next >= boxes.size())
            continue;
        // Whole lines only: a page ends before the first line that would be cut.
        const double start = boxes[next].top;
        size_t end = next;
        while (end < boxes.size() && boxes[end].bottom - start <= room)
            ++end;
        if (end == next)
            ++end; // a line taller than the page still goes somewhere
        // Line by line: a clip would hide the neighbours' text, not leave it out.
        p.save();
        p.translate(kTextLeft * mm, top - start);
        for (size_t i = next; i < end; ++i)
            boxes[i].line.draw(&p, boxes[i].origin);
        p.restore();
        next = end;
    } while (next < boxes.size());
    p.end();
    return pages;
}

bool writeFlowReportPdf(const FlowReport &report, const QString &path, const QString &docName) {
    QPdfWriter writer(path);
    writer.setTitle(docName);
    writer.setCreator(QStringLiteral("Kalvorix"));
    writer.setResolution(600);
    setReportPageLayout(writer);
    return paintFlowReport(report, writer) > 0;
}

} // namespace kx
