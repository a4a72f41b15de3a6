#pragma once
// The list builder of the person records: one line per record, the display name
// followed by the record's dates, sorted by surname, first name or nickname,
// filtered by the category ticks or by a search text. The all-records list shows
// it; the data export and import windows build their selection lists with it.
//
//   kx::RecordListRequest rq;
//   rq.doc = dataini;                    // or an IniDocument of an import file
//   rq.sort = kx::RecordSort::Surname;
//   rq.categories = ticks;               // records/category_filter.h; empty = all
//   rq.search = text;                    // empty = no search
//   rq.options = searchOptions;          // which fields the search looks at
//   kx::RecordList list = kx::buildRecordList(rq);
//   for (const kx::RecordListLine &l : list.lines) ...   // l.text, l.record, l.category
#include "records/category_filter.h"
#include "texts/settings.h"

#include <QString>

#include <array>
#include <vector>

namespace kx {
class IniDocument;

// The sort field and its stored form: RecordSort and its accessors, texts/settings.h.

// The record fields a search looks at, by option (seth1 .. seth9): first name,
// surname, nickname, both e-mails, both telephones, street, town, post code,
// notes. The name of the first other anniversary is always searched.
struct SearchOptions {
    enum Field { FirstName, Surname, Nickname, Email, Telephone, Street, Town, PostCode, Notes };
    std::array<bool, 9> on{true, true, true, true, true, true, true, true, true};
};
// Registry seth1 .. seth9: every value but "0" (a missing one included) is on.
SearchOptions readSearchOptions();
void writeSearchOptions(const SearchOptions &options);

// True when a searched field of record n contains the text, letter case folded
// for every letter ("čer" finds "Černá"). An empty text matches nothing.
bool recordMatches(const IniDocument &doc, int n, const QString &text, const SearchOptions &options);

struct RecordListRequest {
    const IniDocument *doc = nullptr;
    RecordSort sort = RecordSort::Surname;
    bool descending = false;
    CategoryTicks categories; // ignored during a search; empty lets every record through
    QString search;           // empty: no search
    SearchOptions options;
    bool withDates = true; // false: the display name alone
    bool allLines = false; // also every record's line in record order (RecordList::all)
};

struct RecordListLine {
    QString text;
    int record = 0;   // the record's number (section)
    QString category; // its category item (categoryItemOf)
};

struct RecordList {
    std::vector<RecordListLine> lines; // the lines shown, in their order
    std::vector<RecordListLine> all;   // with allLines: every record's line, in record order
};

// Builds the list. The records are those of the document's count, bounded by
// the sections present (a damaged or foreign count cannot run away). Ties of
// identical lines keep record order, each line keeping its own record.
RecordList buildRecordList(const RecordListRequest &request);

// One record's line: the name (surname first, first name first, or the
// nickname first with a leading blank) and " (" dates ")" when it has any.
QString recordListLine(const IniDocument &doc, int n, RecordSort sort, bool withDates = true);
// The dates part without its brackets: "sv.: 24. května, nar.: 6. března 1986".
// A day or month that is no date (a damaged or imported file) leaves its piece out.
QString recordDatesText(const IniDocument &doc, int n);

// True when [check] already holds each tick as writeCategoryTicks writes it: a
// window closing with the ticks it opened with has nothing to write or save.
bool categoryTicksStored(const IniDocument &doc, const CategoryTicks &ticks);

// The all-records list's caption: "Abecední výpis záznamů: 5 záznamů", or
// "Výsledek hledání: 1 záznam" after a search.
QString recordListCaption(int count, bool search);

} // namespace kx
