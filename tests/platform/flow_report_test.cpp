// The printed layout of the lists and their text files.
#include "platform/desktop.h"
#include "platform/flow_report.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/text_export.h"

#include "support/pdftext.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

class FlowReportTest : public kx::test::Fixture {
protected:
    QStringList print(const kx::FlowReport &r) {
        const QString path = tmp.filePath(QStringLiteral("report.pdf"));
        EXPECT_TRUE(kx::writeFlowReportPdf(r, path, QStringLiteral("Program Kalvorint")));
        QString error;
        const QStringList pages = kx::test::pdfPages(path, &error);
        EXPECT_FALSE(pages.isEmpty()) << error.toStdString();
        return pages;
    }
    static kx::FlowReport report(int lines) {
        kx::FlowReport r;
        r.title = QStringLiteral("Kalvorint - Seznam všech výročí a úkolů");
        r.footer = kx::reportFooter(QStringLiteral("Vytištěno "), QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9)));
        for (int i = 1; i <= lines; ++i)
            r.lines << QStringLiteral("Řádek %1 Žluťoučký kůň").arg(i, 3, 10, QLatin1Char('0'));
        return r;
    }
    QTemporaryDir tmp;
};

TEST_F(FlowReportTest, FooterTextHasDateAndTimeWithoutLeadingZeros) {
    const QDateTime t(QDate(2026, 3, 5), QTime(9, 5, 9));
    EXPECT_EQ(kx::reportFooter(QStringLiteral("Vytištěno "), t), QStringLiteral("Vytištěno 5.3.2026 (9:05:09)"));
    EXPECT_EQ(kx::reportFooter(QStringLiteral("Vytištěno "), QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9))),
              QStringLiteral("Vytištěno 15.12.2026 (14:05:09)"));
}

TEST_F(FlowReportTest, LongListFlowsOverPagesWithTitleAndFooterOnEachAndNoLineLostOrRepeated) {
    const kx::FlowReport r = report(150);
    const QStringList pages = print(r);
    ASSERT_GE(pages.size(), 3);
    QString all;
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains(r.title)) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Vytištěno 15.12.2026 (14:05:09)")));
        // No page numbers: no line holds a number alone.
        for (const QString &l : page.split(QLatin1Char('\n')))
            EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(l).hasMatch()) << l.toStdString();
        all += page;
    }
    for (const QString &line : r.lines)
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
    // The body keeps its order across the pages.
    EXPECT_LT(all.indexOf(r.lines[59]), all.indexOf(r.lines[60]));
    EXPECT_LT(all.indexOf(r.lines[60]), all.indexOf(r.lines[149]));
}

TEST_F(FlowReportTest, EmptyListPrintsOnePageWithTitleAndFooter) {
    const QStringList pages = print(report(0));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kalvorint - Seznam všech výročí a úkolů")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Vytištěno 15.12.2026 (14:05:09)")));
}

TEST_F(FlowReportTest, LineLongerThanThePageWrapsInsteadOfBeingCut) {
    kx::FlowReport r = report(0);
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("slovo%1").arg(i);
    r.lines << words.join(QLatin1Char(' ')) << QStringLiteral("x").repeated(300);
    const QStringList pages = print(r);
    ASSERT_EQ(pages.size(), 1);
    QString flat = pages[0];
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString &w : words)
        EXPECT_TRUE(pages[0].contains(w)) << w.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("x").repeated(300)));
}

// Pages laid out one by one must still read as one body: every word in order,
// each line whole inside its page's body band, a wrapped line carried over a
// page break, and no page ended while the next line would still have fitted.
TEST_F(FlowReportTest, EveryLineStandsWholeOnThePagesInOrderAndEachPageIsFilled) {
    kx::FlowReport r = report(0);
    QStringList expected;
    for (int i = 1; i <= 160; ++i) {
        QString line = QStringLiteral("Řádek %1 Žluťoučký kůň").arg(i, 3, 10, QLatin1Char('0'));
        if (i % 23 == 0) // a paragraph that wraps over several lines
            for (int k = 0; k < 45; ++k)
                line += QStringLiteral(" slovo%1_%2").arg(i).arg(k);
        r.lines << line;
        expected << line.split(QLatin1Char(' '));
    }
    const QString path = tmp.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(kx::writeFlowReportPdf(r, path));
    int pageCount = 0;
    QString error;
    const std::vector<kx::test::PdfWord> words = kx::test::pdfWords(path, &pageCount, &error);
    ASSERT_FALSE(words.empty()) << error.toStdString();
    ASSERT_GE(pageCount, 3);

    // A4 with 10 mm margins; the header and footer bands are 10.05 mm high and the
    // first page's body starts 6.35 mm lower.
    const double headerEnd = 10 + 10.05, footerStart = 297 - 10 - 10.05, eps = 0.05;
    struct Page {
        QStringList title, body, footer;
        std::vector<double> tops, bottoms; // of the body's words
    };
    std::vector<Page> pages(static_cast<size_t>(pageCount));
    for (const kx::test::PdfWord &w : words) {
        Page &page = pages[size_t(w.page)];
        if (w.yMm + w.heightMm <= headerEnd) {
            page.title << w.text;
        } else if (w.yMm >= footerStart) {
            page.footer << w.text;
        } else {
            page.body << w.text;
            page.tops.push_back(w.yMm);
            page.bottoms.push_back(w.yMm + w.heightMm);
        }
    }
    QStringList body;
    double pitch = 1e9; // the distance of two lines
    bool carriedOver = false;
    for (size_t p = 0; p < pages.size(); ++p) {
        const Page &page = pages[p];
        SCOPED_TRACE(p);
        EXPECT_EQ(page.title.join(QLatin1Char(' ')), r.title);
        EXPECT_EQ(page.footer.join(QLatin1Char(' ')), r.footer);
        ASSERT_FALSE(page.body.isEmpty());
        for (double b : page.bottoms)
            EXPECT_LE(b, footerStart + eps); // no line runs into the footer band
        for (size_t i = 1; i < page.tops.size(); ++i)
            if (page.tops[i] - page.tops[i - 1] > eps)
                pitch = std::min(pitch, page.tops[i] - page.tops[i - 1]);
        carriedOver = carriedOver || page.body.first().startsWith(QLatin1String("slovo"));
        body += page.body;
    }
    EXPECT_EQ(body, expected);
    EXPECT_TRUE(carriedOver) << "no wrapped line went over a page break";
    // A page ends only where one more line would have crossed into the footer band:
    // the last line's top on each full page lies within one pitch of the last place.
    const double firstTop = pages[1].tops.front() - headerEnd; // a word's top from its line's top
    for (size_t p = 0; p + 1 < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const double lastLineTop = *std::max_element(pages[p].tops.begin(), pages[p].tops.end()) - firstTop;
        EXPECT_GT(lastLineTop + 2 * pitch, footerStart + eps);
    }
}

TEST_F(FlowReportTest, UnwritablePdfIsReportedAsFailure) {
    EXPECT_FALSE(kx::writeFlowReportPdf(report(3), tmp.filePath(QStringLiteral("no/such/folder/r.pdf"))));
}

// ---- text exports ----

class TextExportTest : public kx::test::Fixture {};

TEST_F(TextExportTest, ListFileIsUtf8WithCrLfAndEndsWithAnEmptyLine) {
    QList<QUrl> opened;
    kx::setUrlOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    const QStringList lines =
        kx::listExportLines(QStringLiteral("Kalvorint - výpis"), {QStringLiteral("Černá Eva"), QStringLiteral("Ž ")});
    ASSERT_TRUE(kx::exportTextFile(nullptr, QStringLiteral("kalvorint2.txt"), lines));
    const QByteArray expected = QStringLiteral("Kalvorint - výpis\r\n\r\nČerná Eva\r\nŽ \r\n\r\n").toUtf8();
    EXPECT_EQ(home.readProgramFile(QStringLiteral("kalvorint2.txt")), expected);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(kx::programFile(QStringLiteral("kalvorint2.txt"))));

    // Rewritten from scratch.
    ASSERT_TRUE(kx::exportTextFile(nullptr, QStringLiteral("kalvorint2.txt"), {QStringLiteral("a")}));
    EXPECT_EQ(home.readProgramFile(QStringLiteral("kalvorint2.txt")), QByteArray("a\r\n"));
}

TEST_F(TextExportTest, FailedWriteShowsTheSystemMessageAndOpensNothing) {
    int opened = 0;
    kx::setUrlOpener([&](const QUrl &) {
        ++opened;
        return true;
    });
    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(kx::programFile(QStringLiteral("kalvorint3.txt"))));
    EXPECT_FALSE(kx::exportTextFile(nullptr, QStringLiteral("kalvorint3.txt"), {QStringLiteral("x")}));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(kx::MessageBoxes::log().size(), 1);
    EXPECT_EQ(kx::MessageBoxes::log()[0].kind, kx::MessageBoxes::Kind::Error);
    EXPECT_TRUE(kx::MessageBoxes::log()[0].text.contains(QStringLiteral("kalvorint3.txt")));
}

} // namespace
