/*
 * Holds the name-day calendar and the public holidays as two parallel tables of 372 slots in the
 * shared records state. The tables are filled either from the built-in Czech arrays or from a list
 * file chosen by a setting, and then the movable Easter holidays of one year are laid over March
 * and April. Every reader goes through slotdne, so a slot means the same day in both tables.
 * Searches split a slot's text into single names and compare them case-folded. g_naplneno lets the
 * silent lookups fill the tables once on first use, and setPolishNamedayList must follow
 * fillNamedays because every fill resets that flag.
 */
#include "records/namedays.h"

#include "platform/clock.h"
#include "platform/edited_text.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "records/state.h"
#include "texts/settings.h"

#include <QFileInfo>

namespace kx {

namespace {

// The built-in Czech calendar, 31 slots a month; slots of days that do not
// exist are empty.
const char *const kCeskyKalendar[kSlotuKalendare] = {
    // 1
    "",
    "Karina",
    "Radmila",
    "Diana",
    "Dalimil",
    "",
    "Vilma",
    "Čestmír",
    "Vladan",
    "Břetislav",
    "Bohdana",
    "Pravoslav",
    "Edita",
    "Radovan",
    "Alice",
    "Ctirad",
    "Drahoslav",
    "Vladislav",
    "Doubravka",
    "Ilona",
    "Běla",
    "Slavomír",
    "Zdeněk",
    "Milena",
    "Miloš",
    "Zora",
    "Ingrid",
    "Otýlie",
    "Zdislava",
    "Robin",
    "Marika",
    // 2
    "Hynek",
    "Nela",
    "Blažej",
    "Jarmila",
    "Dobromila",
    "Vanda",
    "Veronika",
    "Milada",
    "Apolena",
    "Mojmír",
    "Božena",
    "Slavěna",
    "Věnceslav",
    "Valentýn",
    "Jiřina",
    "Ljuba",
    "Miloslava",
    "Gizela",
    "Patrik",
    "Oldřich",
    "Lenka",
    "Petr",
    "Svatopluk",
    "Matěj",
    "Liliana",
    "Dorota",
    "Alexandr",
    "Lumír",
    "Horymír",
    "",
    "",
    // 3
    "Bedřich",
    "Anežka",
    "Kamil",
    "Stela",
    "Kazimír",
    "Miroslav",
    "Tomáš",
    "Gabriela",
    "Františka",
    "Viktorie",
    "Anděla",
    "Řehoř",
    "Růžena",
    "Rút, Matylda",
    "Ida",
    "Elena, Herbert",
    "Vlastimil",
    "Eduard",
    "Josef",
    "Světlana",
    "Radek",
    "Leona",
    "Ivona",
    "Gabriel",
    "Marián",
    "Emanuel",
    "Dita",
    "Soňa",
    "Taťána",
    "Arnošt",
    "Kvido",
    // 4
    "Hugo",
    "Erika",
    "Richard",
    "Ivana",
    "Miroslava",
    "Vendula",
    "Heřman, Hermína",
    "Ema",
    "Dušan",
    "Darja",
    "Izabela",
    "Julius",
    "Aleš",
    "Vincenc",
    "Anastázie",
    "Irena",
    "Rudolf",
    "Valérie",
    "Rostislav",
    "Marcela",
    "Alexandra",
    "Evženie",
    "Vojtěch",
    "Jiří",
    "Marek",
    "Oto",
    "Jaroslav",
    "Vlastislav",
    "Robert",
    "Blahoslav",
    "",
    // 5
    "",
    "Zikmund",
    "Alexej",
    "Květoslav",
    "Klaudie",
    "Radoslav",
    "Stanislav",
    "",
    "Ctibor",
    "Blažena",
    "Svatava",
    "Pankrác",
    "Servác",
    "Bonifác",
    "Žofie",
    "Přemysl",
    "Aneta",
    "Nataša",
    "Ivo",
    "Zbyšek",
    "Monika",
    "Emil",
    "Vladimír",
    "Jana",
    "Viola",
    "Filip",
    "Valdemar",
    "Vilém",
    "Maxim, Maxmilián",
    "Ferdinand",
    "Kamila",
    // 6
    "Laura",
    "Jarmil",
    "Tamara",
    "Dalibor",
    "Dobroslav",
    "Norbert",
    "Iveta, Slavoj",
    "Medard",
    "Stanislava",
    "Gita",
    "Bruno",
    "Antonie",
    "Antonín",
    "Roland",
    "Vít",
    "Zbyněk",
    "Adolf",
    "Milan",
    "Leoš",
    "Květa",
    "Alois",
    "Pavla",
    "Zdeňka",
    "Jan",
    "Ivan",
    "Adriana",
    "Ladislav",
    "Lubomír",
    "Petr, Pavel",
    "Šárka",
    "",
    // 7
    "Jaroslava",
    "Patricie",
    "Radomír",
    "Prokop",
    "Cyril, Metoděj",
    "",
    "Bohuslava",
    "Nora",
    "Drahoslava",
    "Libuše, Amálie",
    "Olga, Amálie",
    "Bořek",
    "Markéta",
    "Karolína",
    "Jindřich",
    "Luboš",
    "Martina",
    "Drahomíra",
    "Čeněk",
    "Ilja",
    "Vítězslav",
    "Magdaléna",
    "Libor",
    "Kristýna",
    "Jakub",
    "Anna",
    "Věroslav",
    "Viktor",
    "Marta",
    "Bořivoj",
    "Ignác",
    // 8
    "Oskar",
    "Gustav",
    "Miluše",
    "Dominik",
    "Kristián",
    "Oldřiška",
    "Lada",
    "Soběslav",
    "Roman",
    "Vavřinec",
    "Zuzana",
    "Klára",
    "Alena",
    "Alan",
    "Hana",
    "Jáchym",
    "Petra",
    "Helena",
    "Ludvík",
    "Bernard",
    "Johana",
    "Bohuslav",
    "Sandra",
    "Bartoloměj",
    "Radim",
    "Luděk",
    "Otakar",
    "Augustýn",
    "Evelína",
    "Vladěna",
    "Pavlína",
    // 9
    "Linda, Samuel",
    "Adéla",
    "Bronislav",
    "Jindřiška",
    "Boris",
    "Boleslav",
    "Regína",
    "Mariana",
    "Daniela",
    "Irma",
    "Denisa",
    "Marie",
    "Lubor",
    "Radka",
    "Jolana",
    "Ludmila",
    "Naděžda",
    "Kryštof",
    "Zita",
    "Oleg",
    "Matouš",
    "Darina",
    "Berta",
    "Jaromír",
    "Zlata",
    "Andrea",
    "Jonáš",
    "Václav",
    "Michal",
    "Jeroným",
    "",
    // 10
    "Igor",
    "Olívie, Oliver",
    "Bohumil",
    "František",
    "Eliška",
    "Hanuš",
    "Justýna",
    "Věra",
    "Štefan, Sára",
    "Marina",
    "Andrej",
    "Marcel",
    "Renata",
    "Agáta",
    "Tereza",
    "Havel",
    "Hedvika",
    "Lukáš",
    "Michaela",
    "Vendelín",
    "Brigita",
    "Sabina",
    "Teodor",
    "Nina",
    "Beáta",
    "Erik",
    "Šarlota, Zoe",
    "",
    "Silvie",
    "Tadeáš",
    "Štěpánka",
    // 11
    "Felix",
    "",
    "Hubert",
    "Karel",
    "Miriam",
    "Liběna",
    "Saskie",
    "Bohumír",
    "Bohdan",
    "Evžen",
    "Martin",
    "Benedikt",
    "Tibor",
    "Sáva",
    "Leopold",
    "Otmar",
    "Mahulena",
    "Romana",
    "Alžběta",
    "Nikola",
    "Albert",
    "Cecílie",
    "Klement",
    "Emílie",
    "Kateřina",
    "Artur",
    "Xenie",
    "René",
    "Zina",
    "Ondřej",
    "",
    // 12
    "Iva",
    "Blanka",
    "Svatoslav",
    "Barbora",
    "Jitka",
    "Mikuláš",
    "Ambrož, Benjamín",
    "Květoslava",
    "Vratislav",
    "Julie",
    "Dana",
    "Simona",
    "Lucie",
    "Lýdie",
    "Radana",
    "Albína",
    "Daniel",
    "Miloslav",
    "Ester",
    "Dagmar",
    "Natálie",
    "Šimon",
    "Vlasta",
    "Adam, Eva",
    "",
    "Štěpán",
    "Žaneta",
    "Bohumila",
    "Judita",
    "David",
    "Silvestr",
};

// A fixed-date holiday of the built-in list; its day and month go through slotdne, so every entry
// must name a real date.
struct PevnySvatek {
    int day, month;
    const char *name;
};
const PevnySvatek kCeskeSvatky[] = {
    {1, 1, "Nový rok"},
    {1, 5, "Svátek práce"},
    {8, 5, "Den osvobození od fašismu (1945)"},
    {5, 7, "Den slovanských věrozvěstů Cyrila a Metoděje"},
    {6, 7, "mistr Jan Hus"},
    {28, 9, "Den české státnosti"},
    {28, 10, "Den vzniku samostatného Československého státu"},
    {17, 11, "Den boje za svobodu a demokracii"},
    {24, 12, "Štědrý den"},
    {25, 12, "1. svátek vánoční"},
    {26, 12, "2. svátek vánoční"},
};

// Good Friday is a Czech public holiday from this year on.
constexpr int kPrvniCeskyVelkyPatek = 2016;

// Lets fillTablesOnce skip filling when zjistisvatky or an earlier fill has already run; nothing
// sets it back to false.
bool g_naplneno = false;     // the tables have been filled at least once
// Read only by namedayListKind, and only when 2 January does not hold "Karina".
bool g_polskySeznam = false; // filled from the Polish list file

// Clears every slot of both tables, so no name or holiday of a previously loaded list survives a
// refill.
void vyprazdni() {
    for (int i = 0; i < kSlotuKalendare; ++i) {
        kx::recordsState().kalendarjmen[i].clear();
        kx::recordsState().statnisvatky[i].clear();
    }
}

// A day that exists in some year (29 February included).
bool existujiciden(int day, int month) { return QDate::isValid(2000, month, day); }

} // namespace

// Example: 14 March gives (3 - 1) * 31 + 13 = 75, and 31 December gives 11 * 31 + 30 = 371, the
// last of the 372 slots. Only the ranges are checked, so 30 February still gets a slot.
int slotdne(int day, int month) {
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return -1;
    return (month - 1) * 31 + (day - 1);
}

QString jmenadne(int day, int month) {
    const int i = slotdne(day, month);
    return i < 0 ? QString() : kx::recordsState().kalendarjmen[i];
}

QString svatekdne(int day, int month) {
    const int i = slotdne(day, month);
    return i < 0 ? QString() : kx::recordsState().statnisvatky[i];
}

// Only these four exact strings select a file; any other text gives an empty path, which
// zjistisvatky takes as the sign to use the built-in list.
QString namedayListFile(const QString &langsv) {
    static const struct {
        const char *value, *file;
    } kSeznamy[] = {{"2", "meniny.ini"}, {"3", "lngn1.ini"}, {"4", "lngn2.ini"}, {"5", "lngn3.ini"}};
    for (const auto &s : kSeznamy)
        if (langsv == QLatin1String(s.value))
            return findDataFile(QLatin1String(s.file));
    return QString();
}

void fillBuiltinNamedays() {
    vyprazdni();
    // The built-in array already has 31 entries per month in slot order, so it is copied slot for
    // slot.
    for (int i = 0; i < kSlotuKalendare; ++i)
        recordsState().kalendarjmen[i] = QString::fromUtf8(kCeskyKalendar[i]);
    for (const PevnySvatek &s : kCeskeSvatky)
        recordsState().statnisvatky[slotdne(s.day, s.month)] = QString::fromUtf8(s.name);
    // Clearing the Polish flag here means a caller must set it after the fill, as zjistisvatky
    // does.
    g_polskySeznam = false;
    g_naplneno = true;
}

void fillNamedays(const IniDocument &doc) {
    vyprazdni();
    for (int m = 1; m <= 12; ++m) {
        const QString section = QString::number(m);
        // Names of month m come from section m and its holidays from section "svatek" + m, both
        // keyed by the day number; for example, the names of 14 March are under section 3, key 14.
        const QString holidays = QStringLiteral("svatek") + section;
        for (int d = 1; d <= 31; ++d) {
            // A name on 30 February could never be celebrated nor reminded of.
            if (!existujiciden(d, m))
                continue;
            const QString key = QString::number(d);
            const int i = slotdne(d, m);
            // Rejoining the split names with ", " gives every slot the same separator whatever the
            // file used, so splitNames and the exact check in namedayListKind see a uniform text.
            recordsState().kalendarjmen[i] =
                splitNames(readProfileString(doc, section, key)).join(QStringLiteral(", "));
            recordsState().statnisvatky[i] = readProfileString(doc, holidays, key);
        }
    }
    g_polskySeznam = false;
    g_naplneno = true;
}

void setPolishNamedayList(bool polish) { g_polskySeznam = polish; }

NamedayList namedayListKind() {
    // The built-in list, and any file that also holds exactly "Karina" on 2 January, counts as
    // Czech; the Polish flag decides only among the other lists.
    if (recordsState().kalendarjmen[slotdne(2, 1)] == QLatin1String("Karina"))
        return NamedayList::Czech;
    return g_polskySeznam ? NamedayList::Polish : NamedayList::Slovak;
}

QDate easterSunday(int year) {
    // Outside this range the computus is not applied and the caller gets an invalid date.
    if (year < 1583 || year > 9999)
        return QDate();
    // The anonymous Gregorian computus.
    const int a = year % 19;
    const int b = year / 100, c = year % 100;
    const int d = b / 4, e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6, h = 4, i = 6, k = 0, l = 5 and
    // m = 0. So 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31, that is 31 March.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QString foldName(const QString &name) { return name.toCaseFolded(); }

QStringList splitNames(const QString &text) {
    QStringList out;
    // An empty text gives one empty part, which is dropped, so a day without names yields an empty
    // list.
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

bool nameMatches(const QString &name, const QString &searched, NameMatch mode) {
    // The searched text is trimmed and folded once per call; the name is only folded, since
    // splitNames has already trimmed it.
    const QString s = foldName(searched.trimmed());
    if (s.isEmpty())
        return false;
    const QString n = foldName(name);
    switch (mode) {
    case NameMatch::Whole: return n == s;
    case NameMatch::Prefix: return n.startsWith(s);
    case NameMatch::Contains: return n.contains(s);
    }
    // Reached only for a mode value outside the three enumerators.
    return false;
}

std::vector<NamedayHit> findNamedays(const QString &searched, NameMatch mode) {
    std::vector<NamedayHit> hits;
    // Walks all 31 slots of every month in calendar order, so hits come sorted by date; the empty
    // slots of non-existent days add nothing. Each day's text is split again on every call.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (const QString &name : splitNames(recordsState().kalendarjmen[slotdne(d, m)]))
                if (nameMatches(name, searched, mode))
                    hits.push_back({name, d, m});
    return hits;
}

void zjistivelikonoce(int year) {
    // Easter Sunday falls between 22 March and 25 April, so Good Friday and Easter Monday always
    // lie in March or April. Clearing those two rows removes the labels of the previously computed
    // year before the new ones are set.
    for (int d = 1; d <= 31; ++d) {
        kx::recordsState().statnisvatky[slotdne(d, 3)].clear();
        kx::recordsState().statnisvatky[slotdne(d, 4)].clear();
    }
    // The year is stored even when it lies outside the computus range and no holiday is set.
    kx::recordsState().rokvelikonoc = year;
    const QDate easter = kx::easterSunday(year);
    if (!easter.isValid())
        return;
    QString pondeli, patek;
    // The labels depend on the filled list: Czech gets Good Friday only from kPrvniCeskyVelkyPatek
    // on, Slovak gets both days, and Polish gets only the Monday.
    switch (kx::namedayListKind()) {
    case kx::NamedayList::Czech:
        pondeli = QStringLiteral("Pondělí velikonoční");
        if (year >= kPrvniCeskyVelkyPatek)
            patek = QStringLiteral("Velký pátek");
        break;
    case kx::NamedayList::Slovak:
        pondeli = QStringLiteral("Veľkonočný pondelok");
        patek = QStringLiteral("Veľký piatok");
        break;
    case kx::NamedayList::Polish: pondeli = QStringLiteral("drugi dzień Wielkiej Nocy"); break;
    }
    // For 2024 the Monday is 1 April and the Friday is 29 March.
    const QDate monday = easter.addDays(1);
    kx::recordsState().statnisvatky[slotdne(monday.day(), monday.month())] = pondeli;
    if (!patek.isEmpty()) {
        const QDate friday = easter.addDays(-2);
        kx::recordsState().statnisvatky[slotdne(friday.day(), friday.month())] = patek;
    }
}

void zjistisvatky() {
    const int list = kx::nameDayListSetting();
    // The setting's number is turned back into the string form namedayListFile expects; a missing
    // file, or a load result other than Ok, falls back to the built-in list.
    const QString file = kx::namedayListFile(QString::number(list));
    kx::IniDocument doc;
    if (!file.isEmpty() && kx::loadEditedIni(doc, file) == kx::IniDocument::LoadResult::Ok) {
        kx::fillNamedays(doc);
        // Must come after fillNamedays, which clears the flag; list 5 is the one treated as
        // Polish.
        kx::setPolishNamedayList(list == 5);
    } else {
        kx::fillBuiltinNamedays();
    }
    // Easter is laid on after every fill, because either fill rewrote the whole holiday table.
    zjistivelikonoce(kx::Clock::today().year());
}

namespace {
// Fills the built-in list and the current year's Easter only when nothing has filled the tables
// yet; an earlier zjistisvatky result is kept as it is.
void fillTablesOnce() {
    if (!g_naplneno) {
        kx::fillBuiltinNamedays();
        zjistivelikonoce(kx::Clock::today().year());
    }
}
} // namespace

kx::NamedayFinder::NamedayFinder() {
    fillTablesOnce();
    // Keys are folded names, so one hash lookup answers a case-insensitive whole-name query;
    // walking in calendar order makes the last day of the year the one that is kept.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (const QString &name : splitNames(recordsState().kalendarjmen[slotdne(d, m)]))
                days_.insert(foldName(name), {d, m}); // a later day replaces an earlier one
}

bool NamedayFinder::find(const QString &name, int &day, int &month) const {
    const QString folded = foldName(name.trimmed());
    // A blank name is answered as no hit without a lookup.
    const auto hit = folded.isEmpty() ? days_.constEnd() : days_.constFind(folded);
    if (hit == days_.constEnd())
        return false;
    day = hit->first;
    month = hit->second;
    return true;
}

std::optional<kx::DayAndMonth> findNameDay(const QString &name) {
    fillTablesOnce();
    // Whole-name matching in calendar order, so the last hit is the latest day of the year, the
    // same day NamedayFinder::find keeps.
    const std::vector<kx::NamedayHit> hits = kx::findNamedays(name, kx::NameMatch::Whole);
    if (hits.empty())
        return std::nullopt;
    return kx::DayAndMonth{hits.back().day, hits.back().month};
}

} // namespace kx
