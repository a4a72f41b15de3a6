/*
 * Typed accessors over the program's registry key. Each getter reads one named value afresh
 * through nastaveni, and most map missing or malformed text to that value's default. Each setter
 * writes canonical text back through zapisnastaveni. The six standard notices are parsed from
 * Default by standardNoticesFrom and standardNoticesOf, and text() turns them back into digits.
 * zapisvychozinastaveni runs at start-up: it fills in absent values, replaces vanished sound
 * files, loads or stores the sun and moon place through prectimisto, and copies a few flags into
 * the shared textsState. Tool tips are suppressed by an event filter that reads textsState at each
 * event.
 */
#include "texts/settings.h"

#include "platform/folders.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include <algorithm>

namespace kx {

// All three helpers address the same key, kSettingsKey, on the single RegistryStore instance.
QString nastaveni(const QString &name) { return kx::RegistryStore::instance().readString(kSettingsKey, name); }

void zapisnastaveni(const QString &name, const QString &value) {
    kx::RegistryStore::instance().writeString(kSettingsKey, name, value);
}

void smaznastaveni(const QString &name) { kx::RegistryStore::instance().deleteValue(kSettingsKey, name); }

namespace {

// Swallows tool tips while hints are off; Qt has no application-wide switch.
class HintSwitch : public QObject {
public:
    using QObject::QObject;
    // Returning true drops the event, so only tool-tip events are swallowed, and only while
    // zobrazovatnapovedu is false; the flag is read at each event, so switching hints never needs
    // the filter reinstalled.
    bool eventFilter(QObject *, QEvent *event) override {
        return event->type() == QEvent::ToolTip && !kx::textsState().zobrazovatnapovedu;
    }
};

// Parses each trimmed string as base 10 into out and stops at the first failure; out must hold at
// least values.size() entries, an empty string fails, and an empty list returns true.
bool allIntegers(const QStringList &values, int out[]) {
    for (int i = 0; i < values.size(); ++i) {
        bool ok = false;
        out[i] = values[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// The flag is set first. The filter is created once, parented to the application, and only when an
// application object exists, so a call made before QCoreApplication is constructed only sets the
// flag and a later call installs the filter.
void nastavnapovedu(bool on) {
    kx::textsState().zobrazovatnapovedu = on;
    static HintSwitch *filter = nullptr;
    if (QCoreApplication *app = QCoreApplication::instance(); !filter && app) {
        filter = new HintSwitch(app);
        app->installEventFilter(filter);
    }
}

// digit is clamped to 0 .. 5, so a digit below 0 gives the name day and one above 5 gives the
// tasks rather than reading outside the array.
const StandardNotice &StandardNotices::at(int digit) const {
    const StandardNotice *all[6] = {&nameDay, &birthday, &wedding, &other, &death, &tasks};
    return *all[std::clamp(digit, 0, 5)];
}

// Kinds 1 .. 5 map to digits 0 .. 4, and kind 6 shares the other anniversary's notice; through
// at's clamp, kind 0 or less gives the name day and kind 7 or more the tasks.
const StandardNotice &StandardNotices::ofEventKind(int eventKind) const {
    return eventKind == 6 ? other : at(eventKind - 1);
}

// Writes each notice's list index as one character in digit order, so values from
// standardNoticesOf round-trip: indices 6,7,6,6,3,3 give "676633".
QString StandardNotices::text() const {
    QString out;
    for (int k = 0; k < 6; ++k)
        out += QChar(u'0' + at(k).index);
    return out;
}

// Each index is clamped to 0 .. 9, and its days come from the task table for k == 5 and the record
// table otherwise: index 6 gives kRecordNoticeDays[6] = 7 days for a record event, and index 3
// gives 3 days for the tasks.
StandardNotices standardNoticesOf(const int (&index)[6]) {
    StandardNotices n;
    StandardNotice *all[6] = {&n.nameDay, &n.birthday, &n.wedding, &n.other, &n.death, &n.tasks};
    for (int k = 0; k < 6; ++k) {
        const int i = std::clamp(index[k], 0, 9);
        *all[k] = {i, k == 5 ? kTaskNoticeDays[i] : kRecordNoticeDays[i]};
    }
    return n;
}

// Example: "67663" becomes "676633"; "6x6633" keeps its five digits and takes the built-in '7' for
// the second place; "1234" is replaced whole by "676633".
StandardNotices standardNoticesFrom(const QString &stored) {
    QString text = stored;
    if (text.size() == 5)
        text += QLatin1Char('3');
    if (text.size() != 6)
        text = kDefaultLeads;
    int index[6];
    for (int k = 0; k < 6; ++k) {
        const char16_t c = text.at(k).unicode();
        index[k] = c >= u'0' && c <= u'9' ? c - u'0' : kDefaultLeads.at(k).unicode() - u'0';
    }
    return standardNoticesOf(index);
}

// Reads Default without writing anything back, whatever state it is in.
StandardNotices standardNotices() { return standardNoticesFrom(nastaveni(QStringLiteral("Default"))); }

// Only lengths other than five and six are written back, so a five-character value stays stored as
// it is; the result is parsed from the stored text, which at a rewritten length reads as the
// built-in value anyway.
StandardNotices repairStandardNotices() {
    const QString stored = nastaveni(QStringLiteral("Default"));
    if (stored.size() != 5 && stored.size() != 6)
        zapisnastaveni(QStringLiteral("Default"), kDefaultLeads);
    return standardNoticesFrom(stored);
}

void setStandardNotices(const StandardNotices &notices) { zapisnastaveni(QStringLiteral("Default"), notices.text()); }

namespace {

// isOne treats only an exact "1" as on, so a missing value is off; notZero treats everything but
// "0" as on, so a missing value is on.
bool isOne(const QString &name) { return nastaveni(name) == QLatin1String("1"); }
bool notZero(const QString &name) { return nastaveni(name) != QLatin1String("0"); }
void setFlag(const QString &name, bool on) { zapisnastaveni(name, on ? QStringLiteral("1") : QStringLiteral("0")); }
// Empty or non-numeric text gives 0.
int numberOr0(const QString &name) {
    bool ok = false;
    const int n = nastaveni(name).toInt(&ok);
    return ok ? n : 0;
}

// Only a single character 1 .. 5 counts: "3" gives 3, while "12", "0" or an empty value give 1.
int oneToFive(const QString &name) {
    const QString v = nastaveni(name);
    return v.size() == 1 && v.at(0) >= QLatin1Char('1') && v.at(0) <= QLatin1Char('5') ? v.at(0).unicode() - u'0' : 1;
}

} // namespace

int languageSetting() { return oneToFive(QStringLiteral("Lang")); }
// Out-of-range values are clamped before storing, so 9 stores "5"; the reader's fallback to 1
// covers only text this setter did not write.
void setLanguageSetting(int language) {
    zapisnastaveni(QStringLiteral("Lang"), QString::number(std::clamp(language, 1, 5)));
}
int nameDayListSetting() { return oneToFive(QStringLiteral("Langsv")); }
void setNameDayListSetting(int list) {
    zapisnastaveni(QStringLiteral("Langsv"), QString::number(std::clamp(list, 1, 5)));
}

// Only an exact "1" or "2" is recognised, so a missing value reads as Other.
ReminderMode reminderMode() {
    const QString upz = nastaveni(QStringLiteral("Upz"));
    return upz == QLatin1String("1")   ? ReminderMode::Daily
           : upz == QLatin1String("2") ? ReminderMode::Once
                                       : ReminderMode::Other;
}

// Every mode except Once, Other included, is stored as "1".
void setReminderMode(ReminderMode mode) {
    zapisnastaveni(QStringLiteral("Upz"), mode == ReminderMode::Once ? QStringLiteral("2") : QStringLiteral("1"));
}

// Example: "90" gives 60, "0" gives 1, " 5 " gives 5 after trimming, and an empty or non-numeric
// value gives 7.
int countdownSeconds() {
    bool ok = false;
    const int seconds = nastaveni(QStringLiteral("Timeout")).trimmed().toInt(&ok);
    return ok ? std::clamp(seconds, 1, 60) : 7;
}

void setCountdownSeconds(int seconds) {
    zapisnastaveni(QStringLiteral("Timeout"), QString::number(std::clamp(seconds, 1, 60)));
}

bool showRemindersAfterStart() { return isOne(QStringLiteral("Runakt")); }
void setShowRemindersAfterStart(bool on) { setFlag(QStringLiteral("Runakt"), on); }
bool reminderSoundOn() { return isOne(QStringLiteral("Soundaktuse")); }
QString reminderSoundFile() { return nastaveni(QStringLiteral("Soundakt")); }
void setReminderSoundOn(bool on) { setFlag(QStringLiteral("Soundaktuse"), on); }
void setReminderSoundFile(const QString &file) { zapisnastaveni(QStringLiteral("Soundakt"), file); }
bool taskSoundOn() { return isOne(QStringLiteral("Soundukluse")); }
QString taskSoundFile() { return nastaveni(QStringLiteral("Soundukl")); }
void setTaskSoundOn(bool on) { setFlag(QStringLiteral("Soundukluse"), on); }
void setTaskSoundFile(const QString &file) { zapisnastaveni(QStringLiteral("Soundukl"), file); }
// These read the same values as reminderSoundOn and taskSoundOn but take a missing value the
// opposite way: isOne reports it off, notZero reports it on.
bool reminderSoundShownOn() { return notZero(QStringLiteral("Soundaktuse")); }
bool taskSoundShownOn() { return notZero(QStringLiteral("Soundukluse")); }
bool showCategorySetting() { return isOne(QStringLiteral("ZobrazKategorie")); }
void setShowCategorySetting(bool on) { setFlag(QStringLiteral("ZobrazKategorie"), on); }
bool trayMinimiseSetting() { return isOne(QStringLiteral("Mini")); }
void setTrayMinimiseSetting(bool on) { setFlag(QStringLiteral("Mini"), on); }
bool noExitQuestion() { return isOne(QStringLiteral("Confirm")); }
void setNoExitQuestion(bool on) { setFlag(QStringLiteral("Confirm"), on); }
bool hintsSetting() { return isOne(QStringLiteral("Napoveda")); }
void setHintsSetting(bool on) { setFlag(QStringLiteral("Napoveda"), on); }
bool escMinimisesSetting() { return notZero(QStringLiteral("Minipoesc")); }
void setEscMinimisesSetting(bool on) { setFlag(QStringLiteral("Minipoesc"), on); }

// Any non-empty text counts as done, and the setters always write "1".
bool formerEditionRemoved() { return !nastaveni(QStringLiteral("verze29")).isEmpty(); }
void setFormerEditionRemoved() { zapisnastaveni(QStringLiteral("verze29"), QStringLiteral("1")); }
bool contactImportOffered() { return !nastaveni(QStringLiteral("Outlookimport")).isEmpty(); }
void setContactImportOffered() { zapisnastaveni(QStringLiteral("Outlookimport"), QStringLiteral("1")); }

QString lastRunText() { return nastaveni(QStringLiteral("lastrun")); }
// Comparing first skips the registry write when the day is unchanged.
void setLastRun(const QString &day) {
    if (lastRunText() != day)
        zapisnastaveni(QStringLiteral("lastrun"), day);
}

QString exportFolder() { return nastaveni(QStringLiteral("Exportpath")); }
// A trailing '/' is added only when missing, so "a/b" and "a/b/" store the same text.
void setExportFolder(const QString &folder) {
    zapisnastaveni(QStringLiteral("Exportpath"),
                   folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

QString senderEmail() { return nastaveni(QStringLiteral("e-mail")); }
void setSenderEmail(const QString &address) { zapisnastaveni(QStringLiteral("e-mail"), address); }

bool autoLockSetting() { return isOne(QStringLiteral("autolock")); }

// Only an exact "2" is ascending, so a missing value reads as descending.
bool yearsAscendingSetting() { return nastaveni(QStringLiteral("Startyearset")) == QLatin1String("2"); }
void setYearsAscendingSetting(bool ascending) {
    zapisnastaveni(QStringLiteral("Startyearset"), ascending ? QStringLiteral("2") : QStringLiteral("1"));
}
QString startYearText() { return nastaveni(QStringLiteral("Startyear")); }
void setStartYear(int year) { zapisnastaveni(QStringLiteral("Startyear"), QString::number(year)); }

// This reverses recordSortSetting for 1 .. 3. A missing or empty value reads as Surname, and "2"
// or any unknown text as FirstName.
RecordSort recordSortFromSetting(const QString &value) {
    if (value.isEmpty() || value == QLatin1String("1"))
        return RecordSort::Surname;
    if (value == QLatin1String("3"))
        return RecordSort::Nickname;
    return RecordSort::FirstName;
}
// Stores the enum's own number, so RecordSort must keep its values 1 .. 3 for stored settings to
// read back the same.
QString recordSortSetting(RecordSort sort) { return QString::number(int(sort)); }
bool descendingFromSetting(const QString &value) { return !(value.isEmpty() || value == QLatin1String("1")); }
RecordSort recordListSort() { return recordSortFromSetting(nastaveni(QStringLiteral("vyp_ord"))); }
bool recordListDescending() { return descendingFromSetting(nastaveni(QStringLiteral("vyp_vzses"))); }
void setRecordListOrder(RecordSort sort, bool descending) {
    zapisnastaveni(QStringLiteral("vyp_ord"), recordSortSetting(sort));
    zapisnastaveni(QStringLiteral("vyp_vzses"), descending ? QStringLiteral("2") : QStringLiteral("1"));
}

namespace {
// Spoustet's stored texts, by StartMode (Unset and Other have none).
const char *const kStartModeTexts[] = {"", "0", "1", "2", "3", "4"};
} // namespace

// Tries modes Never .. ProgramMinimised against their texts, so kStartModeTexts must follow the
// enum's order; starting at Never skips Unset's empty entry at index 0.
StartMode startMode() {
    const QString v = nastaveni(QStringLiteral("Spoustet"));
    if (v.isEmpty())
        return StartMode::Unset;
    for (int m = int(StartMode::Never); m <= int(StartMode::ProgramMinimised); ++m)
        if (v == QLatin1String(kStartModeTexts[m]))
            return StartMode(m);
    return StartMode::Other;
}

// Unset and Other have no stored text, and Other lies past the table's end, so both are mapped to
// Reminders before indexing kStartModeTexts.
void setStartMode(StartMode mode) {
    if (mode == StartMode::Unset || mode == StartMode::Other)
        mode = StartMode::Reminders;
    zapisnastaveni(QStringLiteral("Spoustet"), QLatin1String(kStartModeTexts[int(mode)]));
}

// With count 3, "2" gives 2, while "4", "0" or non-numeric text give 1; a count below 1 always
// gives 1.
int chosenAlarmSetting(int count) {
    bool ok = false;
    const int n = nastaveni(QStringLiteral("Budikakt")).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= count ? n : 1;
}
void setChosenAlarmSetting(int alarm) { zapisnastaveni(QStringLiteral("Budikakt"), QString::number(alarm)); }
QString lastSoundFolder() { return nastaveni(QStringLiteral("Lastwavpath")); }
void setLastSoundFolder(const QString &folder) { zapisnastaveni(QStringLiteral("Lastwavpath"), folder); }

// Everything but "0", a missing value included, is on.
bool dateListRecurringOnce() { return nastaveni(QStringLiteral("cyklak1")) != QLatin1String("0"); }

WindowSize detailedTableSize() {
    return {numberOr0(QStringLiteral("45width")), numberOr0(QStringLiteral("45height")),
            isOne(QStringLiteral("45maxi"))};
}

// Maximised stores only 45maxi and leaves the last width and height as they were, so the size read
// later is the one from before maximising. A normal size writes both numbers and deletes 45maxi,
// which isOne then reads as not maximised.
void setDetailedTableSize(const WindowSize &size) {
    if (size.maximised) {
        zapisnastaveni(QStringLiteral("45maxi"), QStringLiteral("1"));
        return;
    }
    zapisnastaveni(QStringLiteral("45width"), QString::number(size.width));
    zapisnastaveni(QStringLiteral("45height"), QString::number(size.height));
    smaznastaveni(QStringLiteral("45maxi"));
}

QString calendarDaysText() { return nastaveni(QStringLiteral("kal_pocetdnu")); }
bool calendarLeavesOutPast() { return isOne(QStringLiteral("kal_check")); }
bool calendarListsByKind() { return isOne(QStringLiteral("kal_radio")); }
// kal_check goes through setFlag as "1" or "0", while kal_radio stores "1" or "2"; both readers
// test only for "1".
void setCalendarListing(int days, bool leaveOutPast, bool byKind) {
    zapisnastaveni(QStringLiteral("kal_pocetdnu"), QString::number(days));
    setFlag(QStringLiteral("kal_check"), leaveOutPast);
    zapisnastaveni(QStringLiteral("kal_radio"), byKind ? QStringLiteral("1") : QStringLiteral("2"));
}

// A non-empty result of findDataFile wins; otherwise the path programFile builds for sound.wav is
// returned.
QString vychozizvuk() {
    const QString found = kx::findDataFile(QStringLiteral("sound.wav"));
    return found.isEmpty() ? kx::programFile(QStringLiteral("sound.wav")) : found;
}

// Only absent values get defaults, except Default, which is replaced at any length but six, five
// included, where repairStandardNotices would leave it alone.
void zapisvychozinastaveni() {
    if (nastaveni(QStringLiteral("Napoveda")).isEmpty())
        setHintsSetting(true);
    // Runs whether or not Napoveda was just written, so zobrazovatnapovedu and the tool-tip filter
    // follow the stored flag from the start.
    nastavnapovedu(hintsSetting());

    if (nastaveni(QStringLiteral("Timeout")).isEmpty())
        zapisnastaveni(QStringLiteral("Timeout"), QStringLiteral("7"));
    if (nastaveni(QStringLiteral("Default")).size() != 6)
        zapisnastaveni(QStringLiteral("Default"), kDefaultLeads);

    for (const DefaultColour &c : kDefaultColours)
        if (nastaveni(QString::fromLatin1(c.name)).isEmpty())
            zapisnastaveni(QString::fromLatin1(c.name), QString::fromLatin1(c.colour));

    // An empty Soundukluse is taken as an unset store, so both flags and both files are written
    // together; once Soundukluse exists none of the four is touched here, even if the other three
    // are missing.
    if (nastaveni(QStringLiteral("Soundukluse")).isEmpty()) {
        zapisnastaveni(QStringLiteral("Soundukluse"), QStringLiteral("1"));
        zapisnastaveni(QStringLiteral("Soundaktuse"), QStringLiteral("1"));
        zapisnastaveni(QStringLiteral("Soundukl"), vychozizvuk());
        zapisnastaveni(QStringLiteral("Soundakt"), vychozizvuk());
    }
    // A chosen sound that was deleted falls back to the program's own, even when
    // the sound is switched off.
    for (const QString &name : {QStringLiteral("Soundukl"), QStringLiteral("Soundakt")}) {
        const QString file = nastaveni(name);
        // An empty file name stays empty; only a named file that is no longer a regular file is
        // replaced.
        if (!file.isEmpty() && !QFileInfo(file).isFile())
            zapisnastaveni(name, vychozizvuk());
    }

    if (nastaveni(QStringLiteral("Upz")).isEmpty())
        zapisnastaveni(QStringLiteral("Upz"), QStringLiteral("1"));

    // The folder keeps its case: on this system another case is another folder.
    const QString folder = kx::programFolder() + QLatin1Char('/');
    // Written only when it differs, so each start compares the stored folder with the running
    // program's folder, case included.
    if (nastaveni(QStringLiteral("Path")) != folder)
        zapisnastaveni(QStringLiteral("Path"), folder);

    // Copies Minipoesc into memory; through notZero a missing value counts as on.
    kx::textsState().minimalizovatpoesc = escMinimisesSetting();

    // The place: the stored one when all five values are there and are numbers,
    // otherwise the language's place (set by the language load) is stored.
    if (!prectimisto()) {
        // Reached when prectimisto found the place incomplete or non-numeric and left the state
        // alone. The values written are then those already in textsState, either the language
        // load's place or TextsState's built-in one, in kPlaceValues order.
        const int values[5] = {kx::textsState().vybranemisto, kx::textsState().sirkastupne,
                               kx::textsState().sirkaminuty, kx::textsState().delkastupne,
                               kx::textsState().delkaminuty};
        for (int i = 0; i < 5; ++i)
            zapisnastaveni(kPlaceValues[i], QString::number(values[i]));
    }

    // A missing ZobrazKategorie leaves the category hidden, since isOne needs an exact "1".
    kx::textsState().zobrazovatkategorie = showCategorySetting();
}

// Values are parsed into a local array first, so the five place fields of textsState change
// together or not at all. An empty value fails before parsing, and a value padded with spaces
// still parses because allIntegers trims it.
bool prectimisto() {
    QStringList stored;
    for (const QString &n : kPlaceValues)
        stored << nastaveni(n);
    int place[5] = {};
    const bool complete = std::none_of(stored.cbegin(), stored.cend(), [](const QString &v) { return v.isEmpty(); });
    if (!complete || !allIntegers(stored, place))
        return false;
    kx::textsState().vybranemisto = place[0];
    kx::textsState().sirkastupne = place[1];
    kx::textsState().sirkaminuty = place[2];
    kx::textsState().delkastupne = place[3];
    kx::textsState().delkaminuty = place[4];
    return true;
}

} // namespace kx
