// The texts of the sun and moon times, the place table and the moon phase.
#include "texts/state.h"
#include "tools/moon_phase.h"
#include "tools/places.h"
#include "tools/sun_moon.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kx;

namespace {

// Resets the text state before assigning Czech texts and again after each test, so the Czech
// labels expected here never leak into other suites.
class SunMoonTexts : public ::testing::Test {
protected:
    void SetUp() override {
        resetTextsState();
        assignCzechTexts();
    }
    void TearDown() override { resetTextsState(); }
};

// Longitudes here are negative for east, so placeDegrees(-14, 25) = -(14 + 25/60) ≈ -14.417 stands
// for 14°25' east; latitude 50°05' gives 50.083.
const astro::Place kPraha{placeDegrees(50, 5), placeDegrees(-14, 25)};

} // namespace

// Seconds are cut, not rounded: 6:05:59 gives "6:05" and 23:59:59.999 gives "23:59". Hours carry
// no leading zero, minutes always two digits, and a date-time uses only its time.
TEST(SunMoon, HoursAndMinutesDropTheSeconds) {
    EXPECT_EQ(hodinyminuty(QTime(6, 5, 59)), QStringLiteral("6:05"));
    EXPECT_EQ(hodinyminuty(QTime(17, 45)), QStringLiteral("17:45"));
    EXPECT_EQ(hodinyminuty(QTime(0, 0, 30)), QStringLiteral("0:00"));
    EXPECT_EQ(hodinyminuty(QTime(23, 59, 59, 999)), QStringLiteral("23:59"));
    EXPECT_EQ(hodinyminuty(QDateTime(QDate(2026, 1, 1), QTime(7, 8, 9))), QStringLiteral("7:08"));
}

// Minutes take the sign of the degrees, and with zero degrees they count as negative: (0, 30)
// gives -0.5, which is south or east under the table's sign rule.
TEST(SunMoon, ZeroDegreesCountAsSouthOrEast) {
    EXPECT_NEAR(placeDegrees(50, 5), 50 + 5 / 60.0, 1e-12);
    EXPECT_NEAR(placeDegrees(-14, 25), -(14 + 25 / 60.0), 1e-12);
    EXPECT_NEAR(placeDegrees(0, 30), -0.5, 1e-12);
    EXPECT_NEAR(placeDegrees(0, 0), 0, 1e-12);
}

TEST_F(SunMoonTexts, MainWindowLinesAndWindowLabels) {
    // The exact minutes come from astro::sunMoonTimes for Prague, so any change to that
    // computation or to the place shows up in these strings.
    const SunMoonLines winter = sunMoonLines(astro::sunMoonTimes(QDate(2026, 12, 21), kPraha));
    EXPECT_EQ(winter.sun, QStringLiteral("Slunce: východ 7:58, západ 16:02"));
    EXPECT_EQ(winter.moon, QStringLiteral("Měsíc: východ 13:16, západ 4:58"));

    // A day without a moonset loses that value alone.
    const astro::SunMoonTimes jan = astro::sunMoonTimes(QDate(2026, 1, 25), kPraha);
    // Only the moonset gives way to "---"; the moonrise and the line itself stay.
    EXPECT_EQ(sunMoonLines(jan).moon, QStringLiteral("Měsíc: východ 10:06, západ ---"));
    const SunMoonLabels janLabels = sunMoonLabels(jan);
    // computed stays true when a single event is missing, unlike the polar case below.
    EXPECT_TRUE(janLabels.computed);
    EXPECT_EQ(janLabels.moonset, QStringLiteral("---"));
    EXPECT_EQ(janLabels.moonrise, QStringLiteral("10:06"));
    EXPECT_EQ(janLabels.sunTransit, QStringLiteral("12:14"));

    const SunMoonLabels june = sunMoonLabels(astro::sunMoonTimes(QDate(2026, 6, 21), kPraha));
    // The distance must be exactly six digits followed by " km " with a trailing space; the
    // streamed text prints the actual value on failure.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6} km $")).match(june.distance).hasMatch())
        << june.distance.toStdString();
    // left(6) takes the digits the pattern just proved present; the ±50 km margin lets small
    // numeric changes pass while a wrong unit or formula still fails.
    EXPECT_NEAR(june.distance.left(6).toInt(), 382604, 50);
}

TEST_F(SunMoonTexts, PolarDayComputesNothing) {
    // At latitude 78 north on this day the sun stays up; with nothing computed every label is
    // "---", the distance stays empty and the main-window lines are empty rather than showing
    // dashes.
    const astro::SunMoonTimes t = astro::sunMoonTimes(QDate(2026, 6, 21), astro::Place{78, placeDegrees(-15, 0)});
    const SunMoonLabels l = sunMoonLabels(t);
    EXPECT_FALSE(l.computed);
    for (const QString &s : {l.sunrise, l.sunTransit, l.sunset, l.moonrise, l.moonTransit, l.moonset})
        EXPECT_EQ(s, QStringLiteral("---"));
    EXPECT_TRUE(l.distance.isEmpty());
    const SunMoonLines lines = sunMoonLines(t);
    EXPECT_TRUE(lines.sun.isEmpty());
    EXPECT_TRUE(lines.moon.isEmpty());
}

// The place table is 1-based, with the name in column 0 and latitude degrees, latitude minutes,
// longitude degrees and longitude minutes in columns 1 to 4, all as text.
TEST(PlaceTable, NamesInOrderGivenRowsAndCountryBoxes) {
    const QStringList names =
        QString::fromUtf8(
            u8"Benešov;Beroun;Blansko;Brno;Bruntál;Břeclav;Česká Lípa;České Budějovice;Český Krumlov;"
            u8"Děčín;Domažlice;Frýdek-Místek;Havlíčkův Brod;Hodonín;Hradec Králové;Cheb;Chomutov;"
            u8"Chrudim;Jablonec nad Nisou;Jeseník;Jičín;Jihlava;Jindřichův Hradec;Karlovy Vary;Karviná;"
            u8"Kladno;Klatovy;Kolín;Kroměříž;Kutná Hora;Liberec;Litoměřice;Louny;Mělník;Mladá Boleslav;"
            u8"Most;Náchod;Nový Jičín;Nymburk;Olomouc;Opava;Ostrava;Pardubice;Pelhřimov;Písek;Plzeň;Praha;"
            u8"Prachatice;Prostějov;Přerov;Příbram;Rakovník;Rokycany;Rychnov nad Kněžnou;Semily;Sokolov;"
            u8"Strakonice;Svitavy;Šumperk;Tábor;Tachov;Teplice;Trutnov;Třebíč;Uherské Hradiště;"
            u8"Ústí nad Labem;Ústí nad Orlicí;Vsetín;Vyškov;Zlín;Znojmo;Žďár nad Sázavou;"
            u8"Banská Bystrica;Banská Štiavnica;Bardejov;Bratislava;Brezno;Čadca;Dolný Kubín;"
            u8"Dunajská Streda;Gelnica;Hlohovec;Ilava;Kežmarok;Komárno;Košice;Krupina;Kysucké Nové Mesto;"
            u8"Levoča;Liptovský Mikuláš;Martin;Michalovce;Nitra;Nové Zámky;Partizánske;Pezinok;Piešťany;"
            u8"Poprad;Považská Bystrica;Prešov;Prievidza;Púchov;Rožňava;Ružomberok;Sabinov;Senec;Senica;"
            u8"Spišská Nová Ves;Stará Ľubovňa;Topoľčany;Trenčín;Trnava;Turčianske Teplice;Tvrdošín;"
            u8"Vranov nad Topľou;Zvolen;Žiar nad Hronom;Žilina;Aleksandrów Łódzki;Andrychów;Augustów;"
            u8"Bartoszyce;Będzin;Bełchatów;Biała Podlaska;Białogard;Białystok;Bielawa;Bielsk Podlaski;"
            u8"Bielsko-Biała;Biłgoraj;Boguszów-Gorce;Bochnia;Bolesławiec;Brodnica;Brzeg;Bydgoszcz;Bytom;"
            u8"Ciechanów;Cieszyn;Czechowice-Dziedzice;Czeladź;Czerwionka-Leszczyny;Częstochowa;"
            u8"Dąbrowa Górnicza;Dębica;Działdowo;Dzierżoniów;Elbląg;Ełk;Gdańsk;Gdynia;Giżycko;Gliwice;"
            u8"Głogów;Gniezno;Goleniów;Gorlice;Gorzów Wielkopolski;Gostyń;Grajewo;Grodzisk Mazowiecki;"
            u8"Grudziądz;Gryfino;Hajnówka;Chełm;Chełmno;Chojnice;Chorzów;Chrzanów;Iława;Inowrocław;Jarocin;"
            u8"Jarosław;Jasło;Jastrzębie-Zdrój;Jawor;Jaworzno;Jelenia Góra;Kalisz;Kamienna Góra;Katowice;"
            u8"Kędzierzyn-Koźle;Kętrzyn;Kielce;Kłodzko;Kluczbork;Knurów;Koło;Kołobrzeg;Konin;Końskie;"
            u8"Kościan;Kościerzyna;Koszalin;Kraków;Kraśnik;Krosno;Krotoszyn;Kutno;Kwidzyn;Łaziska Górne;"
            u8"Lębork;Łęczna;Legionowo;Legnica;Leszno;Łódź;Łomża;Łowicz;Lubań;Lubartów;Lubin;Lublin;"
            u8"Lubliniec;Luboń;Łuków;Malbork;Marki;Mielec;Mikołów;Mińsk Mazowiecki;Mława;Mrągowo;"
            u8"Mysłowice;Myszków;Nakło nad Notecią;Nowa Ruda;Nowa Sól;Nowy Dwór Mazowiecki;Nowy Sącz;"
            u8"Nowy Targ;Nysa;Oława;Oleśnica;Olkusz;Olsztyn;Opoczno;Opole;Ostróda;Ostrołęka;"
            u8"Ostrów Mazowiecka;Ostrów Wielkopolski;Ostrowiec Świętokrzyski;Oświęcim;Otwock;Ozorków;"
            u8"Pabianice;Piaseczno;Piastów;Piekary Śląskie;Piła;Pionki;Piotrków Trybunalski;Płock;Płońsk;"
            u8"Police;Polkowice;Poznań;Prudnik;Pruszcz Gdański;Pruszków;Przemyśl;Pszczyna;Puławy;Puławy;"
            u8"Racibórz;Radom;Radomsko;Rawicz;Ruda Śląska;Rumia;Rybnik;Rydułtowy;Rzeszów;Sandomierz;Sanok;"
            u8"Siedlce;Siemianowice Śląskie;Sieradz;Skarżysko-Kamienna;Skawina;Skierniewice;Słupsk;Sochaczew;"
            u8"Sopot;Sosnowiec;Śrem;Środa Wielkopolska;Stalowa Wola;Starachowice;Stargard Szczeciński;"
            u8"Starogard Gdański;Strzelce Opolskie;Suwałki;Swarzędz;Świdnica;Świdnik;Świebodzice;Świebodzin;"
            u8"Świecie;Świętochłowice;Świnoujście;Szczecin;Szczecinek;Szczytno;Tarnobrzeg;Tarnów;"
            u8"Tarnowskie Góry;Tczew;Tomaszów Lubelski;Tomaszów Mazowiecki;Toruń;Turek;Tychy;Wągrowiec;"
            u8"Wałbrzych;Wałcz;Warszawa;Wejherowo;Wieluń;Włocławek;Wodzisław Śląski;Wołomin;Wrocław;"
            u8"Września;Wyszków;Ząbki;Zabrze;Żagań;Zakopane;Zambrów;Zamość;Żary;Zawiercie;Zduńska Wola;"
            u8"Zgierz;Zgorzelec;Zielona Góra;Żory;Żyrardów;Żywiec;")
            .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops the empty piece after the final ';', so 342 counts names only; a name
    // given twice stays twice.
    ASSERT_EQ(names.size(), 342);
    const auto &t = tabulkamist();
    // Row r holds names[r - 1] because the list is 0-based and the table 1-based.
    for (int r = 1; r <= 342; ++r)
        EXPECT_EQ(t[r][0], names[r - 1]) << r;
    // Every cell of the rows after the named ones, up to kPlaceRows, must be empty.
    for (int r = 343; r <= kPlaceRows; ++r)
        for (const QString &c : t[r])
            EXPECT_TRUE(c.isEmpty()) << r;

    // The rows the program has always had, exactly.
    const struct {
        // Fixed coordinates for chosen rows, east longitudes negative; Prague is row 47 with
        // 50°05' and -14°25'.
        int row;
        int latD, latM, lonD, lonM;
    } given[] = {{1, 49, 46, -14, 41},   {47, 50, 5, -14, 25},   {72, 49, 33, -15, 56},  {73, 48, 43, -19, 8},
                 {76, 48, 8, -17, 6},    {118, 49, 13, -18, 44}, {119, 51, 49, -19, 18}, {265, 51, 25, -21, 58},
                 {266, 51, 25, -21, 58}, {319, 52, 13, -21, 0},  {342, 49, 41, -19, 12}};
    for (const auto &g : given) {
        EXPECT_EQ(t[g.row][1].toInt(), g.latD) << g.row;
        EXPECT_EQ(t[g.row][2].toInt(), g.latM) << g.row;
        EXPECT_EQ(t[g.row][3].toInt(), g.lonD) << g.row;
        EXPECT_EQ(t[g.row][4].toInt(), g.lonM) << g.row;
    }
    // toInt above would accept "0" as well, so this pins the stored text of row 319's longitude
    // minutes to two digits.
    EXPECT_EQ(t[319][4], QStringLiteral("00"));

    // Bounding box in decimal degrees with east positive, used as a plausibility check for every
    // row.
    struct Box {
        double south, north, west, east;
    };
    const Box cz{48.5, 51.1, 12.0, 18.9}, sk{47.7, 49.7, 16.8, 22.6}, pl{49.0, 54.9, 14.1, 24.2};
    for (int r = 1; r <= 342; ++r) {
        // Rows 1–72 are Czech, 73–118 Slovak, the rest Polish; row 47, for example, gives 50.083 N
        // and 14.417 E, inside the Czech box 48.5–51.1 by 12.0–18.9.
        const Box &b = r <= 72 ? cz : r <= 118 ? sk : pl;
        bool ok = true;
        const int latD = t[r][1].toInt(&ok), latM = t[r][2].toInt(&ok), lonD = t[r][3].toInt(&ok),
                  lonM = t[r][4].toInt(&ok);
        ASSERT_TRUE(ok) << r;
        // Minutes stay in 0–59, so a degree and minute field swapped into a plausible box is still
        // caught.
        EXPECT_TRUE(latM >= 0 && latM <= 59 && lonM >= 0 && lonM <= 59) << r;
        // Negating the longitude turns the table's east-negative value into the east-positive
        // value the boxes use.
        const double lat = placeDegrees(latD, latM), east = -placeDegrees(lonD, lonM);
        EXPECT_TRUE(lat >= b.south && lat <= b.north && east >= b.west && east <= b.east)
            << r << " " << t[r][0].toStdString() << " " << lat << " " << east;
    }
}

TEST_F(SunMoonTexts, MoonPhaseTexts) {
    // Each case pairs a date with the exact Czech text fazemesice must give: new and full moon,
    // waxing with days until full, waning with days until new, and the one-day "zítra" wording.
    const struct {
        QDate date;
        const char *text;
    } cases[] = {
        {QDate(2005, 1, 10), "Novoluní"},
        {QDate(2005, 1, 11), "Dorůstá (úplněk za 14 dnů)"},
        {QDate(2005, 2, 5), "Couvá (novoluní za 3 dny)"},
        {QDate(2007, 3, 3), "Úplněk"},
        {QDate(2026, 6, 27), "Dorůstá (úplněk za 3 dny)"},
        {QDate(2026, 6, 30), "Úplněk"},
        {QDate(2026, 12, 15), "Dorůstá (úplněk za 9 dnů)"},
        {QDate(2019, 12, 11), "Dorůstá (úplněk zítra)"},
        {QDate(2019, 12, 12), "Úplněk"},
        {QDate(2019, 10, 13), "Úplněk"},
        {QDate(2026, 12, 31), "Couvá (novoluní za 7 dnů)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fazemesice(c.date.day(), c.date.month(), c.date.year()), QString::fromUtf8(c.text))
            << c.date.toString(Qt::ISODate).toStdString();
    // dnytext gives the Czech day wording: a word of its own for 2, "dny" for 4, "dnů" for 5, and
    // an empty string for 151.
    EXPECT_EQ(dnytext(2), QStringLiteral("pozítří"));
    EXPECT_EQ(dnytext(4), QStringLiteral("za 4 dny"));
    EXPECT_EQ(dnytext(5), QStringLiteral("za 5 dnů"));
    EXPECT_EQ(dnytext(151), QString());
}

// Joins the yearly full-moon and new-moon tables over the covered years and checks the whole run
// against fixed counts, ends and chosen dates.
TEST(MoonPhase, TheOldYearsKeepTheirTables) {
    QList<QDate> full, fresh;
    for (int y = 2005; y <= 2019; ++y) {
        full += tabulkauplnku(y);
        fresh += tabulkanovoluni(y);
    }
    // From the first new moon of 2005 on, up to the last full moon of 2019.
    while (full.first() < QDate(2005, 1, 10))
        full.removeFirst();
    while (fresh.first() < QDate(2005, 1, 10))
        fresh.removeFirst();
    // New moons after the final one of the span are dropped, leaving 186 new moons that enclose
    // the 185 full moons one by one.
    while (fresh.last() > QDate(2019, 12, 26))
        fresh.removeLast();
    EXPECT_EQ(full.size(), 185);
    EXPECT_EQ(fresh.size(), 186);
    EXPECT_EQ(full.first(), QDate(2005, 1, 25));
    EXPECT_EQ(full.last(), QDate(2019, 12, 12));
    EXPECT_EQ(fresh.first(), QDate(2005, 1, 10));
    EXPECT_EQ(fresh.last(), QDate(2019, 12, 26));
    // The UTC-dated rows, those within minutes of local midnight and a few others.
    for (const QDate &d : {QDate(2007, 3, 3), QDate(2016, 7, 19), QDate(2015, 2, 4), QDate(2005, 2, 24),
                           QDate(2005, 3, 25), QDate(2005, 4, 24), QDate(2019, 10, 13), QDate(2019, 11, 12)})
        EXPECT_TRUE(full.contains(d)) << d.toString(Qt::ISODate).toStdString();
    for (const QDate &d :
         {QDate(2007, 8, 12), QDate(2007, 11, 9), QDate(2008, 10, 28), QDate(2014, 7, 26), QDate(2019, 5, 4),
          QDate(2005, 6, 6), QDate(2013, 8, 6), QDate(2014, 10, 23), QDate(2005, 2, 8), QDate(2005, 3, 10),
          QDate(2005, 4, 8), QDate(2019, 9, 28), QDate(2019, 10, 28), QDate(2019, 11, 26)})
        EXPECT_TRUE(fresh.contains(d)) << d.toString(Qt::ISODate).toStdString();
    // Strictly increasing also catches a phase listed twice where one year's table meets the next.
    for (int i = 1; i < full.size(); ++i)
        EXPECT_LT(full[i - 1], full[i]);
}
