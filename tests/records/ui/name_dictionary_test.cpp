// The first-name dictionary and its window "Původ jmen".
#include "records/ui/names_origin.h"

#include "records/state.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <ostream>

// Lets googletest print QString values in failure messages as quoted UTF-8 text instead of raw
// bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Both lists in Czech alphabetical order.
const char kMale[] =
    "Adam, Adolf, Alan, Albert, Aleš, Alexandr, Alexej, Alois, Ambrož, Andrej, Antonín, Arnošt, Artur, "
    "Augustýn, Bartoloměj, Bedřich, Benedikt, Bernard, Blahoslav, Blažej, Bohdan, Bohumil, Bohumír, "
    "Bohuslav, Boleslav, Bonifác, Boris, Bořek, Bořivoj, Bronislav, Bruno, Břetislav, Ctibor, Ctirad, "
    "Cyril, Čeněk, Čestmír, Dalibor, Dalimil, Daniel, David, Dobroslav, Dominik, Drahoslav, Dušan, "
    "Emanuel, Emil, Erik, Evžen, Felix, Ferdinand, Filip, František, Gabriel, Gustav, Hanuš, Havel, "
    "Heřman, Horymír, Hubert, Hugo, Hynek, Ignác, Igor, Ilja, Ivan, Ivo, Jáchym, Jakub, Jan, Jarmil, "
    "Jaromír, Jaroslav, Jeroným, Jindřich, Jiří, Jonáš, Josef, Julius, Kamil, Karel, Kazimír, Klement, "
    "Kristián, Kryštof, Květoslav, Ladislav, Leopold, Leoš, Libor, Lubomír, Lubor, Luboš, Luděk, Ludvík, "
    "Lukáš, Lumír, Marcel, Marek, Marián, Martin, Matěj, Matouš, Maxmilián, Medard, Metoděj, Michal, "
    "Mikuláš, Milan, Miloslav, Miloš, Miroslav, Mojmír, Nikola, Norbert, Oldřich, Oleg, Ondřej, Oskar, "
    "Otakar, Otmar, Oto, Pankrác, Patrik, Pavel, Petr, Pravoslav, Prokop, Přemysl, Radek, Radim, "
    "Radomír, Radoslav, Radovan, René, Richard, Robert, Robin, Roland, Roman, Rostislav, Rudolf, Řehoř, "
    "Sáva, Servác, Silvestr, Slavomír, Soběslav, Stanislav, Svatopluk, Svatoslav, Šimon, Štěpán, Tadeáš, "
    "Teodor, Tibor, Tomáš, Václav, Valdemar, Valentýn, Vavřinec, Věnceslav, Vendelín, Věroslav, Viktor, "
    "Vilém, Vincenc, Vít, Vítězslav, Vladan, Vladimír, Vladislav, Vlastimil, Vlastislav, Vojtěch, "
    "Vratislav, Zbyněk, Zdeněk, Zikmund";
// kMale and kFemale together hold the 350 dictionary names. kMale has 179 of them, the count the
// male filter shows, so kFemale has 171.
const char kFemale[] =
    "Adéla, Adriana, Agáta, Albína, Alena, Alexandra, Alice, Alžběta, Anastázie, Anděla, Andrea, Aneta, "
    "Anežka, Anna, Antonie, Apolena, Barbora, Beáta, Běla, Berta, Blanka, Blažena, Bohdana, Bohumila, "
    "Bohuslava, Božena, Brigita, Cecílie, Dagmar, Dana, Daniela, Darina, Denisa, Diana, Dita, Dobromila, "
    "Doubravka, Drahomíra, Drahoslava, Edita, Eliška, Ema, Emílie, Erika, Ester, Eva, Evelína, Evženie, "
    "Františka, Gabriela, Gita, Gizela, Hana, Hedvika, Helena, Ida, Ilona, Ingrid, Irena, Irma, Iva, "
    "Ivana, Iveta, Ivona, Izabela, Jana, Jarmila, Jaroslava, Jindřiška, Jiřina, Jitka, Jolana, Judita, "
    "Julie, Justýna, Kamila, Karolína, Kateřina, Klára, Klaudie, Kristýna, Květa, Květoslava, Lada, "
    "Laura, Lenka, Leona, Liběna, Libuše, Liliana, Linda, Ljuba, Lucie, Ludmila, Lýdie, Magdaléna, "
    "Mahulena, Marcela, Mariana, Marie, Marika, Marina, Markéta, Marta, Martina, Michaela, Milada, "
    "Milena, Miloslava, Miluše, Miriam, Miroslava, Monika, Naděžda, Natálie, Nataša, Nela, Nina, Nora, "
    "Oldřiška, Olga, Otýlie, Patricie, Pavla, Pavlína, Petra, Radana, Radka, Radmila, Regína, Renata, "
    "Romana, Rút, Růžena, Sabina, Sandra, Saskie, Silvie, Simona, Slavěna, Soňa, Stanislava, Stela, "
    "Svatava, Světlana, Šárka, Šarlota, Štěpánka, Tamara, Taťána, Tereza, Valérie, Vanda, Vendula, Věra, "
    "Veronika, Viktorie, Vilma, Viola, Vladěna, Vlasta, Xenie, Zdeňka, Zdislava, Zina, Zita, Zlata, "
    "Zora, Zuzana, Žaneta, Žofie";

// Splits on exactly ", ", so every entry in the lists must be followed by a comma and a single
// space.
QStringList names(const char *list) { return QString::fromUtf8(list).split(QStringLiteral(", ")); }

// Keeps the display order, so comparisons check the order as well as the content.
QStringList listed(const kx::NamesOriginWindow &w) {
    QStringList out;
    for (int i = 0; i < w.ListBox1->count(); ++i)
        out << w.ListBox1->item(i)->text();
    return out;
}

// Gives an empty string when nothing is current, so a missing selection fails the comparison
// instead of dereferencing null.
QString selected(const kx::NamesOriginWindow &w) {
    return w.ListBox1->currentItem() ? w.ListBox1->currentItem()->text() : QString();
}

// Every test runs after these three calls, in this order, on top of kx::test::Fixture.
class Dictionary : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::zjistijazyk();
        kx::copyWeekdayAndMonthNames();
        kx::nactijmena();
    }
};

// slovnikjmen is used from index 1 to 350, and index 351 must exist with an empty jmeno. Every
// stored origin code must resolve through puvodjmena to something other than bare digits.
TEST_F(Dictionary, HoldsThe350NamesWithTheirSexAndTellingRecords) {
    ASSERT_EQ(kx::pocetjmenveslovniku(), 350);
    QSet<QString> male, female;
    for (int i = 1; i <= 350; ++i) {
        const kx::ZaznamSlovniku &z = kx::recordsState().slovnikjmen[i];
        (z.pohlavi == QLatin1String("1") ? male : female).insert(z.jmeno);
        EXPECT_TRUE(z.pohlavi == QLatin1String("1") || z.pohlavi == QLatin1String("2")) << z.jmeno.toStdString();
        EXPECT_FALSE(kx::puvodjmena(z.puvod).contains(QRegularExpression(QStringLiteral("^\\d+$"))));
    }
    const QStringList m = names(kMale), f = names(kFemale);
    EXPECT_EQ(male, QSet<QString>(m.begin(), m.end()));
    EXPECT_EQ(female, QSet<QString>(f.begin(), f.end()));
    EXPECT_TRUE(kx::recordsState().slovnikjmen[351].jmeno.isEmpty());

    // Stored fields are raw. puvod is either a numeric code such as "1" or "10", or a word stored
    // as text, as for Bartoloměj and Dagmar. Empty fields stay empty, as for Augustýn.
    struct Case {
        const char *name, *sex, *pet, *origin, *meaning;
    } cases[] = {
        {"Adam", "1", "Adámek, Áda, Adoušek, Adek", "1", "člověk pozemšťan, z červené hlíny"},
        {"Adéla", "2", "Adélka, Adla, Adina, Adka", "2", "ušlechtilá bytost, vznešené způsoby (postava)"},
        {"Bartoloměj", "1", "Bart, Bárta, Bartoš, Bartík, Bartoň", "aramejský (biblické jméno)", "oráč, bojovný syn"},
        {"Gustav", "1", "Gustík, Gusta, Gustíček, Gustínek", "10", "opora Gótů (Gotlanďanů)"},
        {"Josef", "1", "Pepa, Pepek, Pepík, Pepča, Pepánek, Joska, Józa, Jozífek, Jožin, Jožo", "1",
         "on (Bůh) přidá, rozhojní"},
        {"Dagmar", "2", "Dáša, Daška, Dášička, Dášenka, Dagmarka", "severský", "slavný den; denice"},
        {"Šárka", "2", "Šárina, Šaruška, Šárečka", "11", "převzaté z názvu pražského údolí; horský hřbet, návrší"},
        {"Zlata", "2", "Zlatuška, Zlatunka, Zlatinka, Zlatka", "7", ""},
        {"Renata", "2", "", "3", "znovu zrozená"},
        {"Augustýn", "1", "", "", ""},
    };
    // najdiveslovniku returns a pointer into the dictionary or nullptr, so the ASSERT must come
    // before any field is read.
    for (const Case &c : cases) {
        const kx::ZaznamSlovniku *z = kx::najdiveslovniku(QString::fromUtf8(c.name));
        ASSERT_NE(z, nullptr) << c.name;
        EXPECT_EQ(z->pohlavi, QString::fromUtf8(c.sex)) << c.name;
        EXPECT_EQ(z->domacky, QString::fromUtf8(c.pet)) << c.name;
        EXPECT_EQ(z->puvod, QString::fromUtf8(c.origin)) << c.name;
        EXPECT_EQ(z->vyznam, QString::fromUtf8(c.meaning)) << c.name;
    }
}

// The lookup matches the whole string exactly. It has no case folding and no accent folding
// ("Sarka"), and it does not split a list such as "Petr, Pavel". Empty and unknown names give
// nullptr.
TEST_F(Dictionary, HeaderLookupWantsTheExactName) {
    EXPECT_NE(kx::najdiveslovniku(QStringLiteral("Šárka")), nullptr);
    EXPECT_NE(kx::najdiveslovniku(QStringLiteral("Zlata")), nullptr);
    EXPECT_EQ(kx::najdiveslovniku(QStringLiteral("Petr, Pavel")), nullptr);
    EXPECT_EQ(kx::najdiveslovniku(QStringLiteral("šárka")), nullptr);
    EXPECT_EQ(kx::najdiveslovniku(QStringLiteral("Sarka")), nullptr);
    EXPECT_EQ(kx::najdiveslovniku(QString()), nullptr);
    EXPECT_EQ(kx::najdiveslovniku(QStringLiteral("Ivica")), nullptr);
}

// Codes resolve to words, e.g. "4" to "řecký". "13" has no word and comes back unchanged. So does
// "01", which shows the match is on the text, not the numeric value. Words and the empty string
// pass through. druhjmena behaves the same way for "1", "2" and other values.
TEST_F(Dictionary, OriginCodesAndSexCodesReadAsWords) {
    const struct {
        const char *stored, *shown;
    } origins[] = {{"1", "hebrejský (biblické jméno)"},
                   {"4", "řecký"},
                   {"10", "švédský"},
                   {"12", "skandinávský"},
                   {"13", "13"},
                   {"01", "01"},
                   {"ruský", "ruský"},
                   {"", ""}};
    for (const auto &c : origins)
        EXPECT_EQ(kx::puvodjmena(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
    EXPECT_EQ(kx::druhjmena(QStringLiteral("1")), QStringLiteral("mužské"));
    EXPECT_EQ(kx::druhjmena(QStringLiteral("2")), QStringLiteral("ženské"));
    EXPECT_EQ(kx::druhjmena(QStringLiteral("3")), QStringLiteral("3"));
}

// Each case writes the "puvod" setting before the window is built. "1" and "2" show that sex's
// list and check RadioButton1 or RadioButton2. Any other value shows all 350 names and checks
// RadioButton3. Button2 then closes the window and writes the setting back.
TEST_F(Dictionary, WindowListsTheFilteredNamesInCzechOrder) {
    struct Case {
        const char *puvod;
        const char *list;
        const char *first;
        // A pointer to member lets one table row name the radio button it expects; it is used as
        // (w.*c.radio).
        QRadioButton *kx::NamesOriginWindow::*radio;
    } cases[] = {
        {"1", kMale, "Adam", &kx::NamesOriginWindow::RadioButton1},
        {"2", kFemale, "Adéla", &kx::NamesOriginWindow::RadioButton2},
        {"3", nullptr, "Adam", &kx::NamesOriginWindow::RadioButton3},
        {"", nullptr, "Adam", &kx::NamesOriginWindow::RadioButton3},
        {"x", nullptr, "Adam", &kx::NamesOriginWindow::RadioButton3},
    };
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("puvod"), QString::fromUtf8(c.puvod));
        kx::NamesOriginWindow w;
        w.show();
        const QStringList shown = listed(w);
        // The full list's order is not spelled out, so it is compared as a set. Two spot checks
        // cover the order: Adéla before Adriana, and Žofie last.
        if (c.list) {
            EXPECT_EQ(shown, names(c.list)) << c.puvod;
        } else {
            EXPECT_EQ(shown.size(), 350);
            QStringList both = names(kMale) + names(kFemale);
            EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(both.begin(), both.end()));
            EXPECT_LT(shown.indexOf(QStringLiteral("Adéla")), shown.indexOf(QStringLiteral("Adriana")));
            EXPECT_EQ(shown.last(), QStringLiteral("Žofie"));
        }
        // On opening, the first list item is current and its name is shown in Label1.
        EXPECT_EQ(selected(w), QString::fromUtf8(c.first)) << c.puvod;
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8(c.first));
        EXPECT_TRUE((w.*c.radio)->isChecked()) << c.puvod;
        w.Button2->click();
        // The setting is kept as "1" or "2" and otherwise written as "3". For "" the test reads
        // the terminating '\0', which also gives "3".
        EXPECT_EQ(kx::nastaveni(QStringLiteral("puvod")),
                  QString::fromUtf8(*c.puvod == '1' || *c.puvod == '2' ? c.puvod : "3"));
    }
    // Male names: Čeněk right after Cyril, Zikmund last.
    const QStringList male = kx::jmenaprofiltr(1);
    // In Czech order Č is a letter of its own after C, so the last C name, Cyril, is followed
    // directly by the first Č name.
    EXPECT_EQ(male.indexOf(QStringLiteral("Čeněk")), male.indexOf(QStringLiteral("Cyril")) + 1);
    EXPECT_EQ(male.last(), QStringLiteral("Zikmund"));
}

// Choosing an item fills Label1 to Label5: the name, the sex word from druhjmena, the origin word
// (code 7 shows as "slovanský", 11 as "český"), the pet forms and the meaning. The layout checks
// require Label10 to sit below the pet forms and the meaning below Label10, whatever the texts'
// lengths.
TEST_F(Dictionary, DetailsShowTheRecordAndTheMeaningSitsBelowThePetForms) {
    kx::zapisnastaveni(QStringLiteral("puvod"), QStringLiteral("3"));
    kx::NamesOriginWindow w;
    w.show();
    struct Case {
        const char *name, *sex, *origin, *pet, *meaning;
    } cases[] = {
        {"Augustýn", "mužské", "", "", ""},
        {"Bartoloměj", "mužské", "aramejský (biblické jméno)", "Bart, Bárta, Bartoš, Bartík, Bartoň",
         "oráč, bojovný syn"},
        {"Gustav", "mužské", "švédský", "Gustík, Gusta, Gustíček, Gustínek", "opora Gótů (Gotlanďanů)"},
        {"Zlata", "ženské", "slovanský", "Zlatuška, Zlatunka, Zlatinka, Zlatka", ""},
        {"Šárka", "ženské", "český", "Šárina, Šaruška, Šárečka",
         "převzaté z názvu pražského údolí; horský hřbet, návrší"},
    };
    for (const Case &c : cases) {
        const auto found = w.ListBox1->findItems(QString::fromUtf8(c.name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << c.name;
        w.ListBox1->setCurrentItem(found.first());
        EXPECT_EQ(w.Label1->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(w.Label2->text(), QString::fromUtf8(c.sex)) << c.name;
        EXPECT_EQ(w.Label3->text(), QString::fromUtf8(c.origin)) << c.name;
        EXPECT_EQ(w.Label4->text(), QString::fromUtf8(c.pet)) << c.name;
        EXPECT_EQ(w.Label5->text(), QString::fromUtf8(c.meaning)) << c.name;
        // The layout is applied on pending events, so geometry is read only after they are
        // processed.
        QApplication::processEvents();
        EXPECT_GE(w.Label10->geometry().top(), w.Label4->geometry().bottom()) << c.name;
        EXPECT_GE(w.Label5->geometry().top(), w.Label10->geometry().bottom()) << c.name;
    }
}

// Zlata is not in the male list, so switching to RadioButton1 selects the first item, Adam, among
// 179. The setting is written at the click, not only on closing. Zikmund is in the full list, so
// switching to RadioButton3 keeps him selected and in Label1.
TEST_F(Dictionary, ChangingTheFilterKeepsTheNameWhenTheNewListHasIt) {
    kx::zapisnastaveni(QStringLiteral("puvod"), QStringLiteral("3"));
    kx::NamesOriginWindow w;
    w.show();
    w.ListBox1->setCurrentItem(w.ListBox1->findItems(QStringLiteral("Zlata"), Qt::MatchExactly).first());
    w.RadioButton1->click();
    EXPECT_EQ(w.ListBox1->count(), 179);
    EXPECT_EQ(selected(w), QStringLiteral("Adam"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("puvod")), QStringLiteral("1"));
    w.ListBox1->setCurrentItem(w.ListBox1->findItems(QStringLiteral("Zikmund"), Qt::MatchExactly).first());
    w.RadioButton3->click();
    EXPECT_EQ(w.ListBox1->count(), 350);
    EXPECT_EQ(selected(w), QStringLiteral("Zikmund"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Zikmund"));
}

// Button1 picks a random name from the shown list, here the 171 female names. Every pick must be
// one of them and appear in Label1, and 60 picks must cover more than 10 names.
TEST_F(Dictionary, RandomNameIsAlwaysOneOfTheListedNames) {
    kx::zapisnastaveni(QStringLiteral("puvod"), QStringLiteral("2"));
    kx::NamesOriginWindow w;
    w.show();
    const QStringList female = names(kFemale);
    QSet<QString> seen;
    for (int i = 0; i < 60; ++i) {
        w.Button1->click();
        ASSERT_TRUE(female.contains(selected(w))) << selected(w).toStdString();
        EXPECT_EQ(w.Label1->text(), selected(w));
        seen.insert(selected(w));
    }
    EXPECT_GT(seen.size(), 10);
}

// otevriPuvodJmen runs the window modally and does not return until it closes. A repeating 5 ms
// timer therefore polls activeModalWidget, reads the window, and closes it with Button2. Zlata is
// female while the setting says "1", so the window opens on all 350 names with RadioButton3
// checked, and closing saves "3".
TEST_F(Dictionary, ANameOfTheHeaderOpensTheWindowOnBothSexesWithItSelected) {
    kx::zapisnastaveni(QStringLiteral("puvod"), QStringLiteral("1"));
    QString shownName;
    int count = 0;
    bool both = false;
    // The timer has no parent; it stops and deleteLater()s itself once the window is found. The
    // lambda takes the pointer by value and the results by reference.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        if (auto *w = qobject_cast<kx::NamesOriginWindow *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            shownName = selected(*w);
            count = w->ListBox1->count();
            both = w->RadioButton3->isChecked();
            w->Button2->click();
        }
    });
    timer->start();
    kx::otevriPuvodJmen(nullptr, QStringLiteral("Zlata"));
    EXPECT_EQ(shownName, QStringLiteral("Zlata"));
    EXPECT_EQ(count, 350);
    EXPECT_TRUE(both);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("puvod")), QStringLiteral("3"));
    // The name was for that opening alone: the next one starts at the list's top.
    kx::NamesOriginWindow again;
    again.show();
    // A later plain window starts at Adam, so the passed name applied only to that one opening.
    EXPECT_EQ(selected(again), QStringLiteral("Adam"));
}

} // namespace
