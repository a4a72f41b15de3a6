#pragma once
// What the record editor decides, apart from its widgets: reading a record into
// the editor's terms, the checks of the save, writing the record, the reminder
// boxes that tick themselves, the proposed signs, the standard advance notices
// and the year lists.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace kx {
class IniDocument;

// The six dated rows of the editor, in the order of the event kinds.
enum EditorRow { RowNameDay = 0, RowBirthday, RowWedding, RowOther, RowDeath, RowOther2 };
inline constexpr int kEditorRows = 6;

// One row as its controls hold it.
struct DateRow {
    int day = 0;   // day list index: 0 = "Den", else the day
    int month = 0; // month list index: 0 = "Měsíc", else the month
    QString year;  // year list text; empty while "Rok" is chosen (and for the name day)
    bool ticked = false;
    int lead = -1; // lead list index, -1 without a choice
    QString name;  // the two other anniversaries: the name field as shown

    bool hasDay() const { return day > 0; }
    bool hasMonth() const { return month > 0; }
    bool hasDate() const { return hasDay() && hasMonth(); }
};

// The record as the editor's controls hold it.
struct RecordForm {
    QString jm, pr, ni, ti, em, e2, tl, t2, mo, fa, au, am, ap;
    int zv = 0;      // sign list index
    int ka = 0;      // category key, 0 = none
    QString notes;   // the note field's text, paragraphs separated by line breaks
    bool jn = false; // show only the nickname
    std::array<DateRow, kEditorRows> rows;
};

// The placeholder of an other anniversary's empty name field ("název").
QString namePlaceholder();
// True when an other anniversary's name field holds no name of its own.
bool isPlaceholderName(const QString &shown);

// A year text worth keeping: a whole year 1..9999 other than the no-year mark 999.
bool isRealYear(const QString &text);

// Reads record n in the editor's terms. Years come as stored ("999" and
// anything that is no year give an empty text); a lead of 0 or a missing lead
// gives -1, the standard lead being chosen later. Category key in ka.
RecordForm readRecordForm(const IniDocument &doc, int n);

// Moves a second e-mail address standing alone into the first field.
void moveLoneSecondEmail(RecordForm &form);

// The save's checks in their order; the UI text slot of the first that fails,
// 0 when the record may be saved.
int checkRecord(const RecordForm &form);

// New records: the first record with the same surname, first name and birth
// year (no year matching a stored "999"); 0 when there is none.
int findDuplicate(const IniDocument &doc, const RecordForm &form);

// What a save of record n may change in the document, kept before it writes: the
// record's section and the two counts (a save of a cut file sets them). restore
// puts them back as they were, the unsaved mark too, when the file write failed:
// the document then reads as before without a copy of it all. A document read
// anew since (another program's version taken) is left as it was read.
class RecordSaveUndo {
public:
    RecordSaveUndo(const IniDocument &doc, int n);
    void restore(IniDocument &doc) const;

private:
    struct Kept {
        QString section;
        bool existed = false;
        std::vector<std::pair<QString, QString>> keys; // as readString finds them, in file order
    };
    std::vector<Kept> kept_;
    quint64 reading_ = 0;
    bool modified_ = false;
};

// Writes the editor's keys of record n in the editor's order. The section is
// not erased first: keys the editor does not know stay as they are. A lead key
// is written only beside a ticked box.
void writeRecordForm(IniDocument &doc, int n, const RecordForm &form);

// Notes: the stored text with backslash-n marks <-> the note field's paragraphs.
// Reading keeps the pieces between marks (a piece after the last mark is
// dropped); storing ends every paragraph with a mark, keeps empty paragraphs and
// drops everything from the first run of three empty paragraphs on.
QString notesFromStored(const QString &stored);
QString notesToStored(const QString &text);

// Which list of a row the user changed.
enum class RowList { Day, Month, Year };
// A box ticks itself after the user changed a list of its row (before the date
// field follows the lists), unless the user or the program already clicked it.
bool ticksOnListChange(int row, RowList changed, const DateRow &r);
// A box ticks itself when the row's date field changed: the name day always,
// the other rows when day and month are chosen.
bool ticksOnDateChange(int row, const DateRow &r);

// The date a row's date field shows for its lists: today with the chosen parts
// put in; today again when that is no date.
QDate dateFromLists(const DateRow &r, const QDate &today);

// The zodiac sign the birthday proposes (1..12), 0 while its day or month is missing.
int proposedZodiac(const DateRow &birthday);
// The Chinese sign text of the birthday: the animal's name, or "---".
QString chineseSignText(const DateRow &birthday);

// The year list (without its "Rok" item): Startyear (1880 when empty or no
// number) to the current year, newest first, oldest first when ascending.
QStringList yearItems(const QString &startyear, bool ascending, const QDate &today);
// Where a year missing from such a list belongs so that its order holds.
int yearInsertPosition(const QStringList &years, int year, bool ascending);

} // namespace kx
