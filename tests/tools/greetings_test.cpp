// Greetings: the saved texts of [blahoprani], the wizard's pages and the request
// the edition's web site reads.
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "support/hang.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/greetings.h"
#include "tools/urlencode.h"

#include <QElapsedTimer>
#include <QUrl>

using namespace kx;

namespace {

// Gives the parser what a stored file holds: CR LF line ends and Windows-1250 bytes.
IniDocument docFrom(const char *lines) {
    IniDocument doc;
    QString text = QString::fromUtf8(lines);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    doc.parse(cp1250::encode(text));
    return doc;
}

// One person record with a birthday of 14 March 1980 and an e-mail address. The count section says
// one record.
const char *kEva = "[pocet]\npocet=1\n"
                   "[1]\njm=Eva\npr=Nováková\nem=eva.nova@example.cz\ndn=14\nmn=3\nrn=1980\n"
                   "nn=1\nss=0\npp=0\njj=0\n";
const QString kWeb = QStringLiteral("https://www.example.cz");
// A fixed today keeps ages and coming dates from depending on the day the tests run.
const QDate kToday(2026, 12, 15);

class Greetings : public test::Fixture {
protected:
    // zjistijazyk() runs before each test; the captions and labels compared below are the Czech
    // texts.
    void SetUp() override { zjistijazyk(); }
};

} // namespace

// Text becomes Windows-1250 bytes. Letters, digits and the marks - _ . stay as they are, a space
// becomes '+', and every other byte becomes upper-case %XX. A character outside the code page
// becomes '?', which encodes as %3F.
TEST(UrlEncode, KeepsLettersDigitsAndThreeMarksAndEncodesEveryOtherByteOfTheCodePage) {
    const struct {
        const char *text;
        const char *encoded;
    } cases[] = {
        {"Dnes je 1. máj", "Dnes+je+1.+m%E1j"},
        {"a-b_c.d", "a-b_c.d"},
        {"jan@example.cz", "jan%40example.cz"},
        {"č", "%E8"},
        {"a&b=c?d/e%", "a%26b%3Dc%3Fd%2Fe%25"},
        {"\r\n~", "%0D%0A%7E"},
        {"€", "%80"},
        {"日", "%3F"}, // not in the code page
    };
    for (const auto &c : cases)
        EXPECT_EQ(urlEncode1250(QString::fromUtf8(c.text)), QByteArray(c.encoded)) << c.text;
    // With the second argument false, a space becomes %20 instead of '+'.
    EXPECT_EQ(urlEncode1250(QStringLiteral("a b"), false), QByteArray("a%20b"));
}

// Starting from the menu step with a sender address already stored, rendering skips page 1 and
// lands on page 2. Combo entries read "Surname Name (address)".
TEST_F(Greetings, TheMenuWizardSkipsTheStoredSenderAndSendsTheBirthdayRequest) {
    IniDocument doc = docFrom(kEva);
    GreetingWizardState st;
    st.krokpruvodce = 0; // "Odeslat blahopřání"
    WizardPage page = renderWizardPage(st, doc, QStringLiteral("jan@example.cz"), kToday);
    EXPECT_EQ(page.page, 2);
    EXPECT_EQ(page.caption, QStringLiteral("Zaslání blahopřání 2/4"));
    EXPECT_EQ(page.comboItems, QStringList{QStringLiteral("Nováková Eva (eva.nova@example.cz)")});
    EXPECT_TRUE(page.backEnabled);

    WizardInput in;
    in.comboText = page.comboItems.first();
    // The hidden items go back with the choice, so Continue can map the visible text to a record.
    in.hiddenItems = page.hiddenItems;
    ASSERT_EQ(wizardContinue(st, doc, kWeb, in).result, WizardStep::Rerender);
    page = renderWizardPage(st, doc, QStringLiteral("jan@example.cz"), kToday);
    EXPECT_EQ(page.page, 3);
    // Only the first radio is shown. Its age counts the coming birthday: 14.3.2027 minus 1980
    // gives 47.
    EXPECT_EQ(page.radioVisible, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(page.radioText[0], QStringLiteral("Narozeniny: 14. březen (47 roků)"));
    EXPECT_EQ(page.radioCheck, 0);
    // No occasion is preset, so the page waits for a choice.
    EXPECT_FALSE(page.autoContinue);

    in.radioChecked = {true, false, false, false};
    ASSERT_EQ(wizardContinue(st, doc, kWeb, in).result, WizardStep::Finished);
    // Fields come in a fixed order. oslava=2 marks the birthday chosen here, nazev is empty, and
    // names and text are Windows-1250 percent-encoded, with '!' sent as %21.
    const QByteArray request = prepareGreetingRequest(st, kWeb, QStringLiteral("Vše nejlepší!"), QString());
    const QByteArray expected = "https://www.example.cz/sendblah.php?odesilatel=jan%40example.cz"
                                "&adresat=eva.nova%40example.cz&den=14&mesic=3&rok=1980&oslava=2&jmeno=Eva"
                                "&prijmeni=Nov%E1kov%E1&nazev=&text=V%9Ae+nejlep%9A%ED%21";
    EXPECT_EQ(request, expected);
    // The desktop gets exactly these bytes.
    EXPECT_EQ(QUrl::fromEncoded(request).toEncoded(), expected);
    // The pending request is used up: a second send takes the short form.
    EXPECT_EQ(prepareGreetingRequest(st, kWeb, QStringLiteral("a"), QStringLiteral("jan@example.cz")),
              QByteArray("https://www.example.cz/sendblah.php?text=a&odesilatel=jan%40example.cz"));
}

// Without a stored sender the wizard stays on page 1. Continue with an empty field gives
// MissingEmail and keeps step 1.
TEST_F(Greetings, PageOneAsksForTheSenderUntilOneIsTyped) {
    IniDocument doc = docFrom(kEva);
    GreetingWizardState st;
    WizardPage page = renderWizardPage(st, doc, QString(), kToday);
    EXPECT_EQ(page.page, 1);
    EXPECT_TRUE(page.edit1Visible);
    EXPECT_FALSE(page.backEnabled);
    EXPECT_EQ(page.label1, QStringLiteral("Zadejte prosím Vaši e-mailovou adresu:"));

    WizardInput in;
    EXPECT_EQ(wizardContinue(st, doc, kWeb, in).result, WizardStep::MissingEmail);
    EXPECT_EQ(st.krokpruvodce, 1);
    in.edit1 = QStringLiteral(" jan@example.cz ");
    // The typed address is trimmed and handed back in newEmail. The caller passes it to the next
    // render, which then moves on to page 2.
    const WizardStep step = wizardContinue(st, doc, kWeb, in);
    EXPECT_EQ(step.result, WizardStep::Rerender);
    EXPECT_EQ(step.newEmail, QStringLiteral("jan@example.cz"));
    EXPECT_EQ(renderWizardPage(st, doc, step.newEmail, kToday).page, 2);

    // Back to page 1 shows the stored address for editing, and the page stays.
    wizardBack(st);
    page = renderWizardPage(st, doc, QStringLiteral("jan@example.cz"), kToday);
    EXPECT_EQ(page.page, 1);
    // setEdit1 asks the view to fill the field with the stored address.
    EXPECT_TRUE(page.setEdit1);
    EXPECT_EQ(page.edit1, QStringLiteral("jan@example.cz"));
}

// With records but no addresses, the memo names the count (2), Continue is off and button 4 is
// shown and usable. An empty document disables button 4 and shows text 392 instead.
TEST_F(Greetings, RecipientPageExplainsWhyNoOneCanBeChosen) {
    GreetingWizardState st;
    st.krokpruvodce = 2;
    st.emailodesilatele = QStringLiteral("jan@example.cz");
    IniDocument noAddress = docFrom("[pocet]\npocet=2\n[1]\njm=A\n[2]\njm=B\n");
    WizardPage page = renderWizardPage(st, noAddress, QString(), kToday);
    EXPECT_FALSE(page.continueEnabled);
    EXPECT_FALSE(page.comboVisible);
    EXPECT_TRUE(page.button4Visible);
    EXPECT_TRUE(page.button4Enabled);
    EXPECT_TRUE(page.memo.startsWith(QStringLiteral("U žádné z 2 osob uvedených")));

    IniDocument empty;
    page = renderWizardPage(st, empty, QString(), kToday);
    EXPECT_FALSE(page.button4Enabled);
    EXPECT_EQ(page.memo, uiText(392));
}

// Records 1 and 3 show the same text. The combo is sorted by that text and keeps both. Choosing
// either one maps to record 1, the first in the file.
TEST_F(Greetings, EqualRecipientEntriesMapToTheFirstRecord) {
    IniDocument doc = docFrom("[pocet]\npocet=3\n[1]\njm=Eva\npr=Malá\nem=e@x.cz\n[2]\njm=Ota\npr=Bílý\nem=o@x.cz\n"
                              "[3]\njm=Eva\npr=Malá\nem=e@x.cz\n");
    GreetingWizardState st;
    st.krokpruvodce = 2;
    st.emailodesilatele = QStringLiteral("s@x.cz");
    const WizardPage page = renderWizardPage(st, doc, QString(), kToday);
    EXPECT_EQ(page.comboItems, (QStringList{QStringLiteral("Bílý Ota (o@x.cz)"), QStringLiteral("Malá Eva (e@x.cz)"),
                                            QStringLiteral("Malá Eva (e@x.cz)")}));
    WizardInput in;
    in.comboText = page.comboItems.last();
    in.hiddenItems = page.hiddenItems;
    wizardContinue(st, doc, kWeb, in);
    EXPECT_EQ(st.zaznamadresata, 1);
    EXPECT_EQ(st.emailadresata, QStringLiteral("e@x.cz"));
}

// Record 1 has all four events. Birthday year 999 shows no age. Month 0 for the wedding gives the
// error text, with 2027 - 2000 = 27 years. The custom event takes its label from ud.
TEST_F(Greetings, OccasionPageListsTheRemindedEventsAndAPresetOccasionGoesOnByItself) {
    IniDocument doc = docFrom("[pocet]\npocet=2\n"
                              "[1]\njm=Eva\npr=Malá\nem=e@x.cz\ndn=20\nmn=12\nrn=999\nds=24\nms=12\n"
                              "dp=1\nmp=0\nrp=2000\ndj=5\nmj=6\nrj=2010\nud=Promoce\n"
                              "[2]\njm=Ota\nem=o@x.cz\nnn=0\nss=0\npp=0\njj=0\n");
    GreetingWizardState st;
    st.krokpruvodce = 3;
    st.emailodesilatele = QStringLiteral("s@x.cz");
    st.emailadresata = QStringLiteral("e@x.cz");
    st.zaznamadresata = 1;
    WizardPage page = renderWizardPage(st, doc, QString(), kToday);
    EXPECT_EQ(page.radioVisible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(page.radioText[0], QStringLiteral("Narozeniny: 20. prosinec"));
    EXPECT_EQ(page.radioText[1], QStringLiteral("Svátek - 24. prosinec"));
    EXPECT_EQ(page.radioText[2], QStringLiteral("Výročí svatby - 1. CHYBA PŘI ZJIŠŤOVÁNÍ DATA (27 roků)"));
    EXPECT_EQ(page.radioText[3], QStringLiteral("Promoce - 5. červen"));

    // The current reminders preset the other anniversary: its own year goes, 999 without one.
    st.prilezitost = 4;
    page = renderWizardPage(st, doc, QString(), kToday);
    EXPECT_TRUE(page.autoContinue);
    EXPECT_EQ(page.radioCheck, -1);
    ASSERT_EQ(wizardContinue(st, doc, kWeb, {}).result, WizardStep::Finished);
    EXPECT_TRUE(
        st.pozadavek.contains("&den=5&mesic=6&rok=2010&oslava=4&jmeno=Eva&prijmeni=Mal%E1&nazev=Promoce&text="));
    // With rj cleared, rendering and continuing again send year 999 in place of the missing year.
    doc.writeString(QStringLiteral("1"), QStringLiteral("rj"), QString());
    st.krokpruvodce = 3;
    renderWizardPage(st, doc, QString(), kToday);
    wizardContinue(st, doc, kWeb, {});
    EXPECT_TRUE(st.pozadavek.contains("&rok=999&oslava=4"));

    // No reminded event: no button, and Continue sends occasion 0 with the last date.
    st = GreetingWizardState{.krokpruvodce = 3,
                             .emailodesilatele = QStringLiteral("s@x.cz"),
                             .emailadresata = QStringLiteral("o@x.cz"),
                             .zaznamadresata = 2,
                             .den = 7,
                             .mesic = 8,
                             .rok = 1990};
    page = renderWizardPage(st, doc, QString(), kToday);
    EXPECT_EQ(page.radioVisible, (std::array<bool, 4>{}));
    ASSERT_EQ(wizardContinue(st, doc, kWeb, {}).result, WizardStep::Finished);
    EXPECT_TRUE(st.pozadavek.contains("&den=7&mesic=8&rok=1990&oslava=0&jmeno=Ota"));
}

TEST(GreetingYears, CountTheComingAnniversary) {
    const struct {
        int day, month, year, years;
    } cases[] = {{14, 3, 1980, 47}, {15, 12, 1980, 46}, {16, 12, 1980, 46}, {14, 12, 1980, 47}, {1, 1, 2026, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(spocitejroky(c.day, c.month, c.year, kToday), c.years) << c.day << "." << c.month;
}

// In the request a CR LF pair goes out as a single %0D. In the file the break is stored as a
// literal backslash-n on one line, and reading it back restores CR LF.
TEST_F(Greetings, ATwoLineTextIsSentSavedAndLoadedBack) {
    const QString memo = QStringLiteral("Milá Jano,\r\nvše nejlepší");
    EXPECT_EQ(greetingRequestText(memo), QByteArray("Mil%E1+Jano%2C%0Dv%9Ae+nejlep%9A%ED"));

    IniDocument doc;
    const GreetingSave saved = saveGreeting(doc, QStringLiteral("X"), memo, [](const QString &) { return true; });
    EXPECT_EQ(saved.result, GreetingSave::Saved);
    EXPECT_EQ(saved.entry, 1);
    const QByteArray file = doc.serialize();
    EXPECT_TRUE(file.contains("n1=X\r\n"));
    EXPECT_TRUE(file.contains(cp1250::encode(QStringLiteral("1=Milá Jano,\\nvše nejlepší\r\n"))));
    EXPECT_TRUE(file.contains("pocet=1\r\n"));
    EXPECT_EQ(greetingText(doc, 1), memo);
    // A typed backslash-n reads as a break as well; a lone CR is one, a lone LF none.
    EXPECT_EQ(greetingFromStored(QStringLiteral("a\\nb")), QStringLiteral("a\r\nb"));
    // A lone CR becomes the stored break and a lone LF is dropped, so "a\rb\nc" becomes "a\nbc"
    // with a literal backslash.
    EXPECT_EQ(greetingToStored(QStringLiteral("a\rb\nc")), QStringLiteral("a\\nbc"));
}

// Entries 1 and 3 are both named A. The callback is asked once for each. Each yes moves the
// target, so entry 3 gets the new text, entry 1 is untouched and the count stays 3.
TEST_F(Greetings, SavingUnderASharedNameAsksForEachAndTheLastYesWins) {
    const char *lines = "[blahoprani]\npocet=3\nn1=A\n1=x\nn2=B\n2=y\nn3=A\n3=z\n";
    {
        IniDocument doc = docFrom(lines);
        int asked = 0;
        const GreetingSave s = saveGreeting(doc, QStringLiteral("A"), QStringLiteral("new"), [&](const QString &name) {
            EXPECT_EQ(name, QStringLiteral("A"));
            ++asked;
            return true;
        });
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(s.entry, 3);
        EXPECT_EQ(doc.readString(kGreetingSection, QStringLiteral("3")), QStringLiteral("new"));
        EXPECT_EQ(doc.readString(kGreetingSection, QStringLiteral("1")), QStringLiteral("x"));
        EXPECT_EQ(greetingCount(doc), 3);
    }
    // A no at the first or second question ends asking there, returns Declined and leaves the
    // document byte for byte the same.
    for (int noAt : {1, 2}) {
        IniDocument doc = docFrom(lines);
        const QByteArray before = doc.serialize();
        int asked = 0;
        const GreetingSave s = saveGreeting(doc, QStringLiteral("A"), QStringLiteral("new"),
                                            [&](const QString &) { return ++asked != noAt; });
        EXPECT_EQ(s.result, GreetingSave::Declined);
        EXPECT_EQ(asked, noAt);
        EXPECT_EQ(doc.serialize(), before);
    }
    IniDocument doc = docFrom(lines);
    // An empty name is refused with EmptyName.
    EXPECT_EQ(saveGreeting(doc, QString(), QStringLiteral("t"), {}).result, GreetingSave::EmptyName);
    // Names compare case-sensitively: "a" is a new entry.
    EXPECT_EQ(saveGreeting(doc, QStringLiteral("a"), QStringLiteral("t"), {}).entry, 4);
    EXPECT_EQ(greetingNames(doc), (QStringList{"A", "B", "A", "a"}));
}

// The count is the largest int while only entry 1 exists. Listing, saving and deleting go by the
// entries actually present. The save takes number 2 and rewrites the count to 2.
TEST_F(Greetings, AMistypedHugeCountListsTheTextsThereAtOnceAndTheNextSaveFollowsThem) {
    IniDocument doc = docFrom("[blahoprani]\npocet=2147483647\nn1=A\n1=x\n");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(greetingNames(doc), QStringList{"A"});
    EXPECT_EQ(saveGreeting(doc, QStringLiteral("B"), QStringLiteral("y"), {}).entry, 2);
    EXPECT_EQ(doc.readString(kGreetingSection, QStringLiteral("pocet")), QStringLiteral("2"));
    deleteGreeting(doc, 1);
    EXPECT_EQ(greetingNames(doc), QStringList{"B"});
    // Walking the count's two thousand million numbers would hang; the texts there take no time.
    EXPECT_LT(t.elapsed(), kx::test::kHangMilliseconds);
}

// Deleting entry 1 of three moves entry 3 (C with text z) into slot 1 and removes keys 3 and n3,
// so the order becomes C, B.
TEST_F(Greetings, DeletingMovesTheLastTextIntoTheGap) {
    IniDocument doc = docFrom("[blahoprani]\npocet=3\nn1=A\n1=x\nn2=B\n2=y\nn3=C\n3=z\n");
    deleteGreeting(doc, 1);
    EXPECT_EQ(greetingNames(doc), (QStringList{"C", "B"}));
    EXPECT_EQ(doc.readString(kGreetingSection, QStringLiteral("1")), QStringLiteral("z"));
    EXPECT_FALSE(doc.valueExists(kGreetingSection, QStringLiteral("3")));
    EXPECT_FALSE(doc.valueExists(kGreetingSection, QStringLiteral("n3")));
    // Deleting the last entry moves nothing; it is simply removed.
    deleteGreeting(doc, 2); // the last one
    EXPECT_EQ(greetingNames(doc), QStringList{"C"});
    deleteGreeting(doc, 5); // none such: nothing changes
    EXPECT_EQ(greetingCount(doc), 1);
}
