// Entries of the first-name dictionary: meanings and pet forms that belong to
// their name, and the fields that stay empty where no sure source fills them.
#include "records/name_dictionary.h"

#include "records/state.h"
#include "support/testenv.h"

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class DictionaryEntries : public kx::test::Fixture {
protected:
    void SetUp() override { kx::nactijmena(); }
    static const kx::ZaznamSlovniku &entry(const char8_t *name) {
        static const kx::ZaznamSlovniku none;
        const kx::ZaznamSlovniku *z = kx::najdiveslovniku(QString::fromUtf8(name));
        EXPECT_NE(z, nullptr) << reinterpret_cast<const char *>(name);
        return z ? *z : none;
    }
};

TEST_F(DictionaryEntries, PetFormsAndMeaningsBelongToTheirName) {
    EXPECT_EQ(entry(u8"Věnceslav").vyznam, QString::fromUtf8(u8"více slavný; stará podoba jména Václav"));
    EXPECT_TRUE(entry(u8"Václav").vyznam.startsWith(QString::fromUtf8(u8"více slavný")));
    // "Boreček" belongs to Borek; "Čenek" is the name without its mark, not a pet form.
    EXPECT_EQ(entry(u8"Bořek").domacky, QString::fromUtf8(u8"Bořík, Bořeček"));
    EXPECT_EQ(entry(u8"Čeněk").domacky, QString::fromUtf8(u8"Čenda, Čeněček"));
}

TEST_F(DictionaryEntries, OnlyTheseFieldsStayEmpty) {
    // Name and sex alone; then the single fields no sure source fills.
    const QStringList nameAndSexOnly = {u8"Augustýn", u8"Bronislav", u8"Metoděj", u8"Mikuláš", u8"Oto",
                                        u8"Pavlína",  u8"Světlana",  u8"Vladěna", u8"Sáva"};
    const QStringList noPetForms = {u8"Jeroným", u8"Medard", u8"Oleg", u8"Renata", u8"Saskie", u8"Silvestr"};
    const QStringList noOrigin = {u8"Evelína", u8"Nora"};
    const QStringList noMeaning = {u8"Alan", u8"Evelína", u8"Monika", u8"Nina", u8"Saskie", u8"Vanda", u8"Zlata"};
    QStringList pet, origin, meaning, bare;
    for (int i = 1; i <= kx::pocetjmenveslovniku(); ++i) {
        const kx::ZaznamSlovniku &z = kx::recordsState().slovnikjmen[i];
        if (z.domacky.isEmpty() && z.puvod.isEmpty() && z.vyznam.isEmpty()) {
            bare << z.jmeno;
            continue;
        }
        if (z.domacky.isEmpty())
            pet << z.jmeno;
        if (z.puvod.isEmpty())
            origin << z.jmeno;
        if (z.vyznam.isEmpty())
            meaning << z.jmeno;
    }
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(sorted(bare), sorted(nameAndSexOnly));
    EXPECT_EQ(sorted(pet), sorted(noPetForms));
    EXPECT_EQ(sorted(origin), sorted(noOrigin));
    EXPECT_EQ(sorted(meaning), sorted(noMeaning));
}

} // namespace
