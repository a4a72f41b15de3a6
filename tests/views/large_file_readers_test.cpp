// A file large enough for the windows' readers to read it in runs of records side
// by side gives what reading it one record at a time gives, in record order: the
// detailed table's rows, the list of all records, the address book's entries and
// the planner's anniversaries.
#include "views/address_book.h"
#include "views/all_records_list.h"
#include "views/detailed_table.h"
#include "views/section_reading.h"
#include "views/week_planner.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/category_filter.h"
#include "records/collation.h"
#include "records/records.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

#include <QCollatorSortKey>

#include <map>

namespace {

class LargeFileReadersTest : public kx::test::Fixture {
protected:
    void SetUp() override { kx::assignCzechTexts(); }

    // Enough records for four runs; surnames repeat, so the sort keeps record order
    // among equals; one record's section name stands twice, others were written to.
    static kx::IniDocument largeFile(int people) {
        const QStringList surnames = {QStringLiteral("Novák"), QStringLiteral("Svoboda"), QStringLiteral("Černá"),
                                      QStringLiteral("Dvořák"), QStringLiteral("Šťastná")};
        QString t = QStringLiteral("[pocet]\npocet=%1\n[kat]\n1=Rodina\n2=Práce\n").arg(people);
        for (int n = 1; n <= people; ++n) {
            t += QStringLiteral("[%1]\njm=Jméno%1\npr=%2\nni=\ntl=%3\n").arg(n).arg(surnames[n % 5]).arg(600000 + n);
            t += QStringLiteral("dn=%1\nmn=%2\nrn=%3\n").arg(n % 28 + 1).arg(n % 12 + 1).arg(1950 + n % 60);
            if (n % 3 == 0)
                t += QStringLiteral("ds=%1\nms=%2\n").arg(n % 30 + 1).arg((n + 5) % 12 + 1);
            if (n % 7 == 0)
                t += QStringLiteral("dj=%1\nmj=%2\nud=Promoce\n").arg(n % 27 + 1).arg((n + 2) % 12 + 1);
            if (n % 4 != 0)
                t += QStringLiteral("ka=%1\n").arg(n % 4 == 3 ? 2 : 1);
            t += QStringLiteral("au=Ulice %1\nam=Brno\nap=60200\n").arg(n);
        }
        // The name of record 10 stands again: its keys are read as one section.
        t += QStringLiteral("[10]\nas=Česko\njm=Jiné\n");
        kx::IniDocument doc;
        doc.parse(kx::cp1250::encode(t));
        for (int n = 100; n <= people; n += 500)
            doc.writeString(QString::number(n), QStringLiteral("ti"), QStringLiteral("Ing."));
        return doc;
    }
};

TEST_F(LargeFileReadersTest, ReadingInRunsGivesTheRecordsInTheirOrder) {
    for (const int people : {4500, 8100}) {
        SCOPED_TRACE(people);
        const kx::IniDocument doc = largeFile(people);

        // The detailed table: the passing records' rows, sorted as one record at a time sorts them.
        const kx::CategoryTicks ticks = {
            {kx::noCategoryItem(), true}, {QStringLiteral("Rodina"), true}, {QStringLiteral("Práce"), false}};
        std::vector<kx::DetailRow> expected;
        for (int n = 1; n <= people; ++n)
            if (n % 4 != 3)
                expected.push_back(kx::detailRow(doc, n));
        kx::sortDetailRows(expected, kx::kDetailSurnameColumn, true);
        const kx::DetailTable table = kx::buildDetailTable(doc, ticks);
        ASSERT_EQ(table.rows.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(table.rows[i].record, expected[i].record) << i;
            ASSERT_EQ(table.rows[i].bytes, expected[i].bytes) << i;
        }

        // The list of all records: every record's line in record order, the shown
        // ones those of the ticked categories, identical lines in record order.
        kx::RecordListRequest rq;
        rq.doc = &doc;
        rq.categories = ticks;
        rq.allLines = true;
        const kx::RecordList list = kx::buildRecordList(rq);
        ASSERT_EQ(list.all.size(), size_t(people));
        for (int n = 1; n <= people; ++n) {
            ASSERT_EQ(list.all[size_t(n - 1)].record, n);
            ASSERT_EQ(list.all[size_t(n - 1)].text, kx::recordListLine(doc, n, kx::RecordSort::Surname)) << n;
        }
        std::map<QString, std::vector<int>> shown, ticked;
        for (const kx::RecordListLine &l : list.lines)
            shown[l.text].push_back(l.record);
        for (int n = 1; n <= people; ++n)
            if (n % 4 != 3)
                ticked[kx::recordListLine(doc, n, kx::RecordSort::Surname)].push_back(n);
        EXPECT_EQ(shown, ticked);
        // In the letters' order, texts ranked equal by their own order.
        for (size_t i = 1; i < list.lines.size(); ++i) {
            const QString &a = list.lines[i - 1].text, &b = list.lines[i].text;
            const int c = kx::alphabeticSortKey(a).compare(kx::alphabeticSortKey(b));
            ASSERT_TRUE(c < 0 || (c == 0 && QString::compare(a, b) <= 0)) << i;
        }

        // The address book: the new entry first, then every record's fields as readString finds them.
        const std::vector<kx::cAdresa> book = kx::readAddresses(doc, true);
        ASSERT_EQ(book.size(), size_t(people) + 1);
        EXPECT_EQ(book[0].cislo(), 0);
        for (int n = 1; n <= people; ++n) {
            const kx::cAdresa &a = book[size_t(n)];
            ASSERT_EQ(a.cislo(), n);
            for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
                ASSERT_EQ(a.field(kx::cAdresa::Field(f)),
                          doc.readString(QString::number(n), kx::addressKey(kx::cAdresa::Field(f))))
                    << n << ' ' << f;
        }

        // The planner: each day's anniversaries in record order, as the records' dates say.
        std::map<int, std::vector<int>> byDay; // day of 2026 -> records, in record order
        for (int n = 1; n <= people; ++n) {
            const kx::RecordDateTexts d = kx::readRecordDates(doc, n);
            // Birth, name day, wedding, death, other, second other.
            for (const int i : {1, 0, 4, 5, 2, 3}) {
                const QDate at(2026, d.month[i].toInt(), d.day[i].toInt());
                if (at.isValid())
                    byDay[int(at.toJulianDay())].push_back(n);
            }
        }
        const kx::ExternalEntries entries(doc, {2026}, true, false);
        std::map<int, std::vector<int>> found;
        for (const auto &e : entries.between(QDate(2026, 1, 1), QDate(2026, 12, 31)))
            found[int(e->day().toJulianDay())].push_back(e->cislozdroje);
        EXPECT_EQ(found, byDay);
    }
}

} // namespace
