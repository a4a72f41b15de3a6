// The all-records list in Polish and Slovak: the labels of a record's dates and
// the count in the caption.
#include "views/all_records_list.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

// GoogleTest uses this overload to print QString values in failure messages, quoted as readable
// text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class RecordListInLanguages : public kx::test::Fixture {
protected:
    // The next test of this program starts from a fresh table, not from this language.
    void TearDown() override { kx::resetTextsState(); }
    // Stores the language setting and then lets zjistijazyk apply it, so the texts built
    // afterwards come in that language.
    void use(const char *lang) {
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
    }
    QString line() {
        kx::IniDocument d;
        // The record is written as UTF-8 and encoded to CP1250 before parsing. It holds every kind
        // of date, so every label shows in one line.
        d.parse(kx::cp1250::encode(QString::fromUtf8(
            u8"[pocet]\npocet=1\n[1]\njm=Jana\npr=Nováková\nds=24\nms=5\ndn=29\nmn=2\nrn=1984\ndp=1\nmp=6\n"
            u8"rp=2010\ndx=2\nmx=1\nrx=2020\ndj=3\nmj=3\nud=Promoce\n")));
        return kx::recordListLine(d, 1, kx::RecordSort::Surname);
    }
};

TEST_F(RecordListInLanguages, PolishLabelsTheDatesAsDatesAndCountsByItsRule) {
    use("5");
    // The Polish line orders the parts as imieniny, ur., the yearless custom date Promoce, ślub
    // and zm.
    EXPECT_EQ(line(), QString::fromUtf8(u8"Nováková Jana (imieniny 24 maja, ur. 29 lutego 1984, Promoce 3 marca, "
                                        u8"ślub 1 czerwca 2010, zm. 2 stycznia 2020)"));
    // Polish counts use wpis for 1, wpisy for 3 and 22, and wpisów for 12 and 25, so 12 and 22
    // differ although both end in 2.
    const std::pair<int, const char8_t *> cases[] = {
        {1, u8"1 wpis"}, {3, u8"3 wpisy"}, {12, u8"12 wpisów"}, {22, u8"22 wpisy"}, {25, u8"25 wpisów"}};
    for (const auto &[n, text] : cases)
        EXPECT_TRUE(kx::recordListCaption(n, false).endsWith(QString::fromUtf8(text)))
            << kx::recordListCaption(n, false).toStdString();
}

TEST_F(RecordListInLanguages, SlovakLabelsTheDatesInSlovak) {
    use("2");
    EXPECT_EQ(line(), QString::fromUtf8(u8"Nováková Jana (men.: 24. mája, nar.: 29. februára 1984, Promoce: 3. marca, "
                                        u8"svadba: 1. júna 2010, zomr.: 2. januára 2020)"));
    // The whole Slovak caption for 22 is checked, including its heading.
    EXPECT_EQ(kx::recordListCaption(22, false), QString::fromUtf8(u8"Abecedný výpis záznamov: 22 záznamov"));
}

} // namespace
