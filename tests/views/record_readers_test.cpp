// The windows' own one-pass readers of a record (list lines, the detailed table's
// cells, the calendars' and planner's dates, a task) read the first of a key that
// stands twice, in any case, as readString finds it.
#include "views/address_book.h"
#include "views/all_records_list.h"
#include "views/day_listing.h"
#include "views/detailed_table.h"
#include "views/section_reading.h"
#include "views/task_list.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/record_editor.h"
#include "records/records.h"
#include "records/tasks.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

#include <functional>

namespace {

// Czech texts are assigned for every test, so dates read with Czech month words and the list line
// carries the nar.: label.
class RecordReadersTest : public kx::test::Fixture {
protected:
    void SetUp() override { kx::assignCzechTexts(); }
};

TEST_F(RecordReadersTest, EachReaderKeepsTheFirstOfAKeyThatStandsTwice) {
    // Each key of record 1 and task j1 stands twice, the second time in other case or later in the
    // section. Examples are jm=Jana before JM=Petra, dn=6 mn=3 rn=1986 before DN/MN/RN and a
    // second dn=7, ud=Promoce before Ud=Křest, AOSL before aosl and AM=Praha before am=Brno. In
    // the task, dd=2, dd1=3, tx=první, pe=1 and ch=08 come before their second forms. Every
    // expected value is the first one.
    const QByteArray text = kx::cp1250::encode(QString::fromUtf8(
        "[pocet]\npocet=1\n[1]\njm=Jana\npr=Nováková\nJM=Petra\ndn=6\nmn=3\nrn=1986\nDN=9\nMN=4\nRN=1990\n"
        "dn=7\nud=Promoce\nUd=Křest\ndj=3\nmj=4\nDJ=5\ntl=123\nTL=999\nAOSL=Vážená paní\naosl=x\nti2=CSc.\n"
        "Ti=Ing.\nau=Dlouhá 5\nAM=Praha\nam=Brno\n"
        "[j1]\ndd=2\nmm=5\nyy=2026\npr=1\nDD=9\ndd1=3\nmm1=6\nyy1=2026\nDd1=4\ntx=první\nTX=druhý\n"
        "pe=1\nPE=0\ntp=1\nch=08\nCH=09\n"));
    using Reader = std::function<QString(const kx::IniDocument &)>;
    // Each case names a reader, calls it for record or task 1 and joins what it read into one text
    // for comparison.
    const struct Case {
        const char *what;
        Reader read;
        const char *expected;
    } cases[] = {
        {"list line", [](const kx::IniDocument &d) { return kx::recordListLine(d, 1, kx::RecordSort::Surname); },
         "Nováková Jana (nar.: 6. března 1986, Promoce: 3. dubna)"},
        {"detailed table",
         [](const kx::IniDocument &d) {
             // Cells 1, 5, 8 and 10 hold the given name, the birth date, the named other date and
             // tl.
             const kx::DetailRow r = kx::detailRow(d, 1);
             return QStringList({r.cell(1), r.cell(5), r.cell(8), r.cell(10)}).join(QLatin1Char('|'));
         },
         "Jana|6.3.1986|Promoce: 3.4.|123"},
        {"date texts",
         [](const kx::IniDocument &d) {
             // Index 1 is the birthday and index 2 is the other date for this reader.
             const kx::RecordDateTexts r = kx::readRecordDates(d, 1);
             return QStringList({r.day[1], r.month[1], r.year[1], r.day[2], r.ud}).join(QLatin1Char('|'));
         },
         "6|3|1986|3|Promoce"},
        {"stored dates",
         [](const kx::IniDocument &d) {
             const kx::RecordDateValues r = kx::readRecordDateValues(d, 1);
             return QStringList({r.day[1].toString(), r.month[1].toString(), r.year[1].toString(), r.day[2].toString(),
                                 r.ud.toString()})
                 .join(QLatin1Char('|'));
         },
         "6|3|1986|3|Promoce"},
        {"address",
         [](const kx::IniDocument &d) {
             // readAddresses with false puts the record's address at index 0. Its fields run AOSL,
             // Ti, jm, pr, ti2, au, AM and then two empty ones.
             const std::vector<kx::cAdresa> a = kx::readAddresses(d, false);
             QStringList fields;
             for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
                 fields << a.at(0).field(kx::cAdresa::Field(f));
             return fields.join(QLatin1Char('|'));
         },
         "Vážená paní|Ing.|Jana|Nováková|CSc.|Dlouhá 5|Praha||"},
        {"record editor",
         [](const kx::IniDocument &d) {
             // The editor keeps the birth year as text and the day and month as numbers.
             const kx::RecordForm f = kx::readRecordForm(d, 1);
             const kx::DateRow &b = f.rows[kx::RowBirthday], &o = f.rows[kx::RowOther];
             return QStringList({f.jm, f.pr, QString::number(b.day), QString::number(b.month), b.year,
                                 QString::number(o.day), o.name, f.tl, f.ti})
                 .join(QLatin1Char('|'));
         },
         "Jana|Nováková|6|3|1986|3|Promoce|123|Ing."},
        {"engine",
         [](const kx::IniDocument &d) {
             // readRecordFields keeps the named other date at index 3, not 2 as the date readers
             // do, and its name in ownName[0].
             const kx::RecordFields r = kx::readRecordFields(d, 1);
             return QStringList({r.shownName(), QString::number(r.day[1]), QString::number(r.month[1]),
                                 QString::number(r.year[1]), QString::number(r.day[3]), r.ownName[0].toString()})
                 .join(QLatin1Char('|'));
         },
         "Jana Nováková|6|3|1986|3|Promoce"},
        {"day listing",
         [](const kx::IniDocument &d) {
             // Two listings of one day each: 6 March must show the name once, and 9 April, the
             // date from the second DN and MN, must not show it.
             kx::DayListingRequest rq;
             rq.start = rq.end = QDate(2026, 3, 6);
             rq.latest = QDate(2026, 12, 31);
             rq.today = QDate(2026, 3, 1);
             const QStringList lines = kx::MonthCalendar2Click(d, rq).lines;
             // The birthday of 6 March is there; that of the second dn (9 April) is not.
             rq.start = rq.end = QDate(2026, 4, 9);
             const QStringList other = kx::MonthCalendar2Click(d, rq).lines;
             return QString::number(lines.filter(QStringLiteral("Jana Nováková")).size()) + QLatin1Char('|') +
                    QString::number(other.filter(QStringLiteral("Jana")).size());
         },
         "1|0"},
        {"task",
         [](const kx::IniDocument &d) {
             // own() holds the dd/mm/yy date and dates[1] holds the dd1 date.
             const kx::Task t = kx::readTask(d, 1);
             return QStringList({QString::number(t.own().day.value), QString::number(t.dates.at(1).day.value), t.text,
                                 QString::number(t.repeats), t.hour})
                 .join(QLatin1Char('|'));
         },
         "2|3|první|1|08"},
    };
    // Read straight from the text, and again once the sections were written to.
    for (const bool written : {false, true}) {
        kx::IniDocument doc;
        doc.parse(text);
        // Writing ka into section 1 and cm into j1 adds keys to both sections, and the readers
        // must still find the first of each pair afterwards.
        if (written) {
            doc.writeString(QStringLiteral("1"), QStringLiteral("ka"), QStringLiteral("1"));
            doc.writeString(QStringLiteral("j1"), QStringLiteral("cm"), QStringLiteral("30"));
        }
        for (const Case &c : cases)
            EXPECT_EQ(c.read(doc), QString::fromUtf8(c.expected)) << c.what << (written ? " (written)" : "");
    }
}

// A hand-edited or damaged count (pocet=2147483647, jine the same) beside one
// record and one task numbered so: each window lists that one, under its own
// number, and builds nothing of the count's size.
TEST_F(RecordReadersTest, AHugeCountListsTheEntriesPresentUnderTheirNumbers) {
    const QByteArray text = kx::cp1250::encode(
        QString::fromUtf8("[pocet]\npocet=2147483647\n[jine]\njine=2147483647\n"
                          "[2147483647]\njm=Jana\npr=Nováková\ndn=6\nmn=3\nrn=1986\nnn=1\nau=Dlouhá 5\n"
                          "[j2147483647]\ndd=6\nmm=3\nyy=2026\ntx=Dort\n"));
    kx::IniDocument doc;
    doc.parse(text);
    // The usage is measured after parsing, so the check at the end covers only what the readers
    // add.
    const size_t before = doc.memoryUsed();

    // Both lists hold only the sections present in the document, each under its own number, here
    // one each at 2147483647.
    const std::vector<kx::NumberedPlace> records = kx::presentRecords(doc), tasks = kx::presentTasks(doc);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].number, 2147483647);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].number, 2147483647);

    // Cell 0 shows the record's number and cell 2 shows the surname.
    const kx::DetailTable table = kx::buildDetailTable(doc, {});
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].record, 2147483647);
    EXPECT_EQ(table.rows[0].cell(0), QStringLiteral("2147483647"));
    EXPECT_EQ(table.rows[0].cell(2), QString::fromUtf8("Nováková"));

    const std::vector<kx::cAdresa> book = kx::readAddresses(doc, true);
    ASSERT_EQ(book.size(), 2u); // the new address, then the record
    EXPECT_EQ(book[1].cislo(), 2147483647);
    EXPECT_EQ(book[1].field(kx::cAdresa::Ulice), QString::fromUtf8("Dlouhá 5"));

    kx::RecordListRequest rq;
    rq.doc = &doc;
    // A request with only the document set lists the one record.
    const kx::RecordList list = kx::buildRecordList(rq);
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].record, 2147483647);

    // The task list, built for 1 March 2026, names the one task by its number.
    const std::vector<kx::TaskListLine> taskLines = kx::buildTaskList(doc, QDate(2026, 3, 1));
    ASSERT_EQ(taskLines.size(), 1u);
    EXPECT_EQ(taskLines[0].task, 2147483647);

    kx::DayListingRequest day;
    day.start = day.end = QDate(2026, 3, 6);
    day.latest = QDate(2026, 12, 31);
    day.today = QDate(2026, 3, 1);
    // The day listing for 6 March shows both the record's birthday and the task's text, each once.
    const QStringList lines = kx::MonthCalendar2Click(doc, day).lines;
    EXPECT_EQ(lines.filter(QString::fromUtf8("Jana Nováková")).size(), 1)
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("Dort")).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();

    // Reading took no table of the count's size into the document (a table of
    // 2^31 places would be gigabytes).
    EXPECT_LT(doc.memoryUsed(), before + 64 * 1024);
}

} // namespace
