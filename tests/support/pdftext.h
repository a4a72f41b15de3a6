#pragma once
// The text of a PDF file page by page, read with pdftotext (Debian poppler-utils),
// for tests of what the program prints.
#include <QString>
#include <QStringList>

namespace kx::test {

// One text per page, in page order; empty when the file cannot be read (the
// reason goes to *error).
QStringList pdfPages(const QString &path, QString *error = nullptr);

} // namespace kx::test
