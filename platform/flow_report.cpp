#include "platform/flow_report.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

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

// One paragraph of the report laid out for the device at the text width, its
// lines wrapping (at a word, else anywhere) and stacked as a text document
// stacks them, so that title, footer and body keep the look they had.
class Paragraph {
public:
    Paragraph(const QString &text, const QFont &font, QPaintDevice *device, double width)
        : layout_(text, font, device) {
        // Without the cache the drawing would shape the text a second time.
        layout_.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        layout_.beginLayout();
        double y = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_.endLayout();
        height_ = y;
    }
    double height() const { return height_; }
    int lineCount() const { return layout_.lineCount(); }
    QTextLine lineAt(int i) const { return layout_.lineAt(i); }
    void paint(QPainter &p, double x, double y) const { layout_.draw(&p, QPointF(x, y)); }

private:
    QTextLayout layout_;
    double height_ = 0;
};

// The body's paragraphs as a text document splits plain text into blocks.
bool isBlockBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

template <typename F> void forEachParagraph(const QString &line, F &&f) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!isBlockBreak(line[i]))
            continue;
        f(line.mid(from, i - from));
        if (line[i] == u'\r' && i + 1 < line.size() && line[i + 1] == u'\n')
            ++i; // one break, as a text document reads it
        from = i + 1;
    }
    f(from == 0 ? line : line.mid(from));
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
    const double left = kTextLeft * mm;

    // Fonts taken to the device once: every paragraph then shares one font engine
    // instead of looking it up again.
    const QFont bodyFont(serifFont(kBodyPoints), &device);
    const Paragraph title(report.title, bodyFont, &device, textW);
    const Paragraph footer(report.footer, QFont(serifFont(kFooterPoints), &device), &device, textW);

    // A long title makes its band taller; the footer band sits on the page's bottom.
    const double headerH = qMax(kBandHeight * mm, kBandTextTop * mm + title.height());
    const double footerH = qMax(kBandHeight * mm, kBandTextTop * mm + footer.height());
    const double bodyBottom = pageH - footerH;

    int pages = 0;
    double top = 0, room = 0, used = 0; // the current page's body: where it starts, its height, what is drawn
    auto startPage = [&] {
        if (pages > 0 && !device.newPage())
            return false;
        ++pages;
        p.setPen(Qt::black);
        title.paint(p, left, kBandTextTop * mm);
        footer.paint(p, left, bodyBottom + kBandTextTop * mm);
        top = headerH + (pages == 1 ? kBodyTop * mm : 0);
        room = bodyBottom - top;
        used = 0;
        return true;
    };
    startPage();
    // Each paragraph is laid out on its own as the pages reach it and dropped
    // once drawn, so a long list holds one paragraph's layout at a time.
    bool stopped = false;
    for (const QString &line : report.lines) {
        forEachParagraph(line, [&](const QString &text) {
            if (stopped)
                return;
            const Paragraph para(text, bodyFont, &device, textW);
            for (int i = 0; i < para.lineCount(); ++i) {
                const QTextLine l = para.lineAt(i);
                // Whole lines only: a line that would be cut starts the next page;
                // one taller than the page still goes on a page of its own.
                if (used > 0 && used + l.height() > room && !startPage()) {
                    stopped = true;
                    return;
                }
                l.draw(&p, QPointF(left, top + used - l.y()));
                used += l.height();
            }
        });
        if (stopped)
            break;
    }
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
