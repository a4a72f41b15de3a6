#pragma once
// The text of a PDF file page by page, read with pdftotext (Debian poppler-utils),
// for tests of what the program prints.
#include <QString>
#include <QStringList>

#include <vector>

namespace kx::test {

// One text per page, in page order; empty when the file cannot be read (the
// reason goes to *error).
QStringList pdfPages(const QString &path, QString *error = nullptr);

// A word of a PDF page with its box, in millimetres from the page's top left corner.
struct PdfWord {
    int page = 0; // from 0
    double xMm = 0, yMm = 0, widthMm = 0, heightMm = 0;
    QString text;
};
// Every word of the file (pdftotext -bbox); empty when it cannot be read.
std::vector<PdfWord> pdfWords(const QString &path, int *pageCount = nullptr, QString *error = nullptr);

} // namespace kx::test
