// The windows' own one-pass readers of a record (list lines, the detailed table's
// cells, the calendars' and planner's dates, a task) read the first of a key that
// stands twice, in any case, as readString finds it.
#include "views/address_book.h"
#include "views/all_records_list.h"
#include "views/detailed_table.h"
#include "views/section_reading.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/tasks.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

#include <functional>

namespace {

class RecordReadersTest : public kx::test::Fixture {
protected:
    void SetUp() override { assignCzechTexts(); }
};

TEST_F(RecordReadersTest, EachReaderKeepsTheFirstOfAKeyThatStandsTwice) {
    const QByteArray text = kx::cp1250::encode(QString::fromUtf8(
        "[pocet]\npocet=1\n[1]\njm=Jana\npr=Nováková\nJM=Petra\ndn=6\nmn=3\nrn=1986\nDN=9\nMN=4\nRN=1990\n"
        "dn=7\nud=Promoce\nUd=Křest\ndj=3\nmj=4\nDJ=5\ntl=123\nTL=999\nAOSL=Vážená paní\naosl=x\nti2=CSc.\n"
        "Ti=Ing.\nau=Dlouhá 5\nAM=Praha\nam=Brno\n"
        "[j1]\ndd=2\nmm=5\nyy=2026\npr=1\nDD=9\ndd1=3\nmm1=6\nyy1=2026\nDd1=4\ntx=první\nTX=druhý\n"
        "pe=1\nPE=0\ntp=1\nch=08\nCH=09\n"));
    using Reader = std::function<QString(const kx::IniDocument &)>;
    const struct Case {
        const char *what;
        Reader read;
        const char *expected;
    } cases[] = {
        {"list line", [](const kx::IniDocument &d) { return kx::recordListLine(d, 1, kx::RecordSort::Surname); },
         "Nováková Jana (nar.: 6. března 1986, Promoce: 3. dubna)"},
        {"detailed table",
         [](const kx::IniDocument &d) {
             const kx::DetailRow r = kx::detailRow(d, 1);
             return QStringList({r.cell(1), r.cell(5), r.cell(8), r.cell(10)}).join(QLatin1Char('|'));
         },
         "Jana|6.3.1986|Promoce: 3.4.|123"},
        {"date texts",
         [](const kx::IniDocument &d) {
             const kx::RecordDateTexts r = kx::readRecordDates(d, 1);
             return QStringList({r.day[1], r.month[1], r.year[1], r.day[2], r.ud}).join(QLatin1Char('|'));
         },
         "6|3|1986|3|Promoce"},
        {"stored dates",
         [](const kx::IniDocument &d) {
             const kx::RecordDateValues r = kx::readRecordDateValues(d, 1);
             return QStringList({r.day[1].toString(), r.month[1].toString(), r.year[1].toString(),
                                 r.day[2].toString(), r.ud.toString()})
                 .join(QLatin1Char('|'));
         },
         "6|3|1986|3|Promoce"},
        {"address",
         [](const kx::IniDocument &d) {
             const std::vector<kx::cAdresa> a = kx::readAddresses(d, false);
             QStringList fields;
             for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
                 fields << a.at(0).field(kx::cAdresa::Field(f));
             return fields.join(QLatin1Char('|'));
         },
         "Vážená paní|Ing.|Jana|Nováková|CSc.|Dlouhá 5|Praha||"},
        {"task",
         [](const kx::IniDocument &d) {
             const kx::Task t = kx::readTask(d, 1);
             return QStringList({QString::number(t.own().day.value), QString::number(t.dates.at(1).day.value),
                                 t.text, QString::number(t.repeats), t.hour})
                 .join(QLatin1Char('|'));
         },
         "2|3|první|1|08"},
    };
    // Read straight from the text, and again once the sections were written to.
    for (const bool written : {false, true}) {
        kx::IniDocument doc;
        doc.parse(text);
        if (written) {
            doc.writeString(QStringLiteral("1"), QStringLiteral("ka"), QStringLiteral("1"));
            doc.writeString(QStringLiteral("j1"), QStringLiteral("cm"), QStringLiteral("30"));
        }
        for (const Case &c : cases)
            EXPECT_EQ(c.read(doc), QString::fromUtf8(c.expected)) << c.what << (written ? " (written)" : "");
    }
}

} // namespace
