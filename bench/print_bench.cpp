// The date-sorted list printed to a PDF file at 5,000 people, beside a plain
// QPdfWriter that draws the same lines on the same number of pages: the print
// as the print dialog's "print to file" runs it (a high-resolution printer
// writing PDF) against the floor of Qt's own PDF writer. pages and bytes are
// counters of each, so that both are seen to print the same.
#include "bench/bench_data.h"
#include "platform/flow_report.h"
#include "platform/ini.h"
#include "reminders/engine.h"
#include "texts/language.h"
#include "views/date_sorted_list.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

QTemporaryDir *dir = nullptr;

const kx::FlowReport &report(int people) {
    static std::map<int, kx::FlowReport> made;
    auto it = made.find(people);
    if (it != made.end())
        return it->second;
    kx::IniDocument doc;
    doc.parse(bench::peopleFile(people, 300));
    kx::EngineInput in;
    in.doc = &doc;
    in.today = QDate(2026, 12, 15);
    in.mode = kx::EngineMode::List;
    in.filter = kx::loadDateListSettings(doc).filter;
    kx::FlowReport r;
    r.title = QStringLiteral("Kalvorint - Seznam svátků, narozenin, jiných výročí a úkolů seřazený podle data");
    r.footer = QStringLiteral("Vytištěno 15.12.2026 (14:05:09)");
    r.lines = kx::dateListLines(kx::runEngine(in).rows, true, false);
    return made.emplace(people, std::move(r)).first->second;
}

QString pdfPath(const char *name) { return dir->filePath(QString::fromLatin1(name)); }

// As the print dialog leaves the printer for a print to a file.
void BM_DateListPrintToPdf(benchmark::State &state) {
    const kx::FlowReport &r = report(int(state.range(0)));
    const QString path = pdfPath("list.pdf");
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        kx::setReportPageLayout(printer);
        pages = kx::paintFlowReport(r, printer);
    }
    state.counters["pages"] = pages;
    state.counters["lines"] = double(r.lines.size());
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// The floor: the same lines, font and pages drawn one by one with drawText.
void BM_PlainPdfWriterSameLines(benchmark::State &state) {
    const kx::FlowReport &r = report(int(state.range(0)));
    const QString path = pdfPath("plain.pdf");
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(QPrinter(QPrinter::HighResolution).resolution());
        kx::setReportPageLayout(writer);
        QPainter p(&writer);
        QFont font;
        font.setFamilies(
            {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        font.setPointSizeF(12);
        p.setFont(font);
        const QFontMetricsF fm(font, &writer);
        const double mm = writer.logicalDpiY() / 25.4;
        const double top = 10.05 * mm + 6.35 * mm, bottom = writer.height() - 10.05 * mm;
        const int perPage = std::max(1, int((bottom - top) / fm.lineSpacing()));
        pages = 0;
        for (qsizetype i = 0; i < r.lines.size(); ++i) {
            if (i % perPage == 0) {
                if (pages > 0)
                    writer.newPage();
                ++pages;
                p.drawText(QPointF(2.1 * mm, 4.2 * mm + fm.ascent()), r.title);
                p.drawText(QPointF(2.1 * mm, bottom + 4.2 * mm + fm.ascent()), r.footer);
            }
            p.drawText(QPointF(2.1 * mm, top + double(i % perPage) * fm.lineSpacing() + fm.ascent()), r.lines[i]);
        }
    }
    state.counters["pages"] = pages;
    state.counters["lines"] = double(r.lines.size());
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    dir = &tmp;
    kx::zjistijazyk();
    // Interleaved: the print, then its floor, at each size.
    for (int people : {5000}) {
        benchmark::RegisterBenchmark("BM_DateListPrintToPdf", BM_DateListPrintToPdf)
            ->Arg(people)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PlainPdfWriterSameLines", BM_PlainPdfWriterSameLines)
            ->Arg(people)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
