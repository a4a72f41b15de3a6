/*
 * Runs pdftotext, found on the PATH, on a PDF file and turns its output into test data. pdfPages
 * splits the layout text at the form feeds that end each page. pdfWords scans the -bbox HTML
 * output for page starts and word boxes, and converts points to millimetres. Both functions return
 * an empty result and fill the optional error text when the tool is missing, crashes, exits with a
 * non-zero code or does not finish within 30 s.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kx::test {

QStringList pdfPages(const QString &path, QString *error) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        if (error)
            *error = QStringLiteral("pdftotext is not installed (Debian poppler-utils)");
        return {};
    }
    QProcess p;
    p.start(tool,
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A run longer than 30 s counts as failed. The error text is then whatever the tool wrote to
    // standard error, which may be empty.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x0C));
    // The output ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<PdfWord> pdfWords(const QString &path, int *pageCount, QString *error) {
    std::vector<PdfWord> words;
    if (pageCount)
        *pageCount = 0;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        if (error)
            *error = QStringLiteral("pdftotext is not installed (Debian poppler-utils)");
        return words;
    }
    QProcess p;
    p.start(tool,
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(p.readAllStandardError());
        return words;
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // One pattern for both page starts and words keeps them in document order, so each word is
    // counted against the pages seen before it.
    static const QRegularExpression token(QStringLiteral("<page |<word [^>]*>[^<]*</word>"));
    // PDF points are 1/72 inch, so 72 pt becomes 25.4 mm.
    const double mm = 25.4 / 72.0;
    int pages = 0;
    for (auto it = token.globalMatch(out); it.hasNext();) {
        const QString t = it.next().captured(0);
        if (t.startsWith(QLatin1String("<page "))) {
            ++pages;
            continue;
        }
        const auto m = word.match(t);
        if (!m.hasMatch())
            continue;
        PdfWord w;
        // The counter is 1 after the first page start, so words of the first page get page 0.
        w.page = pages - 1;
        w.xMm = m.captured(1).toDouble() * mm;
        w.yMm = m.captured(2).toDouble() * mm;
        // The box gives corners, so the width is xMax minus xMin after both are converted: xMin
        // 100 pt and xMax 172 pt give a width of 25.4 mm.
        w.widthMm = m.captured(3).toDouble() * mm - w.xMm;
        w.heightMm = m.captured(4).toDouble() * mm - w.yMm;
        // Turns the entity escapes in the word text back into the characters they stand for.
        w.text = m.captured(5)
                     .replace(QLatin1String("&amp;"), QLatin1String("&"))
                     .replace(QLatin1String("&quot;"), QLatin1String("\""))
                     .replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"));
        words.push_back(w);
    }
    if (pageCount)
        *pageCount = pages;
    return words;
}

} // namespace kx::test
