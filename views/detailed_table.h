#pragma once
// The detailed table of the person records: 21 columns (the record number, names,
// the six dates, telephones, e-mails, the address, the signs, the notes and an
// empty last one), the rows of the ticked categories, the hidden columns of
// section [zmiz], the header-click sort and the semicolon-separated file.
//
//   kx::DetailTable t = kx::buildDetailTable(*dataini, ticks); // sorted by surname
//   kx::sortDetailRows(t.rows, column, ascending);
//   QByteArray csv = kx::detailCsv(t.headers, t.rows, visualOrder);
#include "records/category_filter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace kx {
class IniDocument;

inline constexpr int kDetailColumns = 21;
inline constexpr int kDetailSurnameColumn = 2;
inline const QString kHiddenColumnsSection = QStringLiteral("zmiz");

// A row keeps its cells as the file stores them (Windows-1250), one after another
// in one block: a long table holds no string per cell, and a cell is decoded only
// where it is shown, printed or saved.
struct DetailRow {
    int record = 0;
    QByteArray bytes;
    std::array<uint32_t, kDetailColumns + 1> at{}; // cell c is bytes[at[c], at[c + 1])

    QByteArrayView stored(int c) const {
        return QByteArrayView(bytes.constData() + at[size_t(c)], qsizetype(at[size_t(c) + 1] - at[size_t(c)]));
    }
    QString cell(int c) const;
    // The record's new number, in cell 0 too.
    void renumber(int n);
};

struct DetailTable {
    QStringList headers; // 21; the first empty, the last a blank
    std::vector<DetailRow> rows;
};

// The headers in the UI language.
QStringList detailHeaders();
// Cells 1 to 20 of record n (cell 0 is its number).
DetailRow detailRow(const IniDocument &doc, int n);
// The records whose category passes (ticks read with TickRule::OnlyOne), sorted by surname.
DetailTable buildDetailTable(const IniDocument &doc, const CategoryTicks &ticks);

// Stable sort by one column: a column whose filled cells are all whole numbers
// sorts as numbers, one whose filled cells are all dates "d.m.yyyy" (or "d.m.")
// as dates, any other alphabetically without letter case; empty cells first.
void sortDetailRows(std::vector<DetailRow> &rows, int column, bool ascending = true);

// When the document has no [zmiz] at all: hides the columns a new user does not
// need (nickname, 2nd telephone, 2nd e-mail, notes, address, wedding, death, both
// other anniversaries, fax). True when it wrote them (the caller saves).
bool writeDefaultHiddenColumns(IniDocument &doc, const QStringList &headers);
// Per column, true when [zmiz] holds "1" for its header.
std::vector<bool> hiddenColumns(const IniDocument &doc, const QStringList &headers);
// [zmiz] from the column list's ticks (columns 1 .. 19): ticked deletes the key,
// unticked writes "1". Does not save.
void writeHiddenColumns(IniDocument &doc, const QStringList &headers, const std::vector<bool> &shownOf1to19);
// [check] from the category list's ticks at the window's close. True when the
// section then reads otherwise; ticks as they were stored leave the document's
// unsaved mark as it was, so that a close that changed nothing saves nothing; so
// does a file without [check] while every item is ticked, as it reads.
bool writeDetailCategoryTicks(IniDocument &doc, const CategoryTicks &ticks);

// One cell of the file: a cell holding ";", "," or a quotation mark is quoted,
// its quotation marks doubled (so a spreadsheet reads it as one cell).
QString csvCell(const QString &cell);
// The file: the header row and every row, all columns in the given order (empty:
// 0 .. 20), cells joined by ";", Windows-1250, each line ended by CR LF.
QByteArray detailCsv(const QStringList &headers, const std::vector<DetailRow> &rows,
                     const std::vector<int> &order = {});

} // namespace kx
