#pragma once
// The UI text table and the language it was filled for.
#include <QString>

namespace kx {

inline constexpr int kUiTextSlots = 1000;
// Slots 0 to 832 are filled at every load; of the later ones only the slots below.
inline constexpr int kFilledUiTexts = 833;
// Pieces that a language joins in a form of its own where the first 833 texts share one.
inline constexpr int kTaskTimeWord = 839;     // "v" before a task's time: "(DNES v 10:30)"
inline constexpr int kBirthLabel = 838;       // "nar." before a birth date in a record's dates
inline constexpr int kWeddingLabel = 837;     // "svatba" before a wedding date in a record's dates
inline constexpr int kNameDayVerbMany = 836;  // "má svátek" before the names of coming days
inline constexpr int kFollowingDaysFew = 835; // "Zobrazit následující" before 2 to 4 days
// The data layer's messages: the data file unreadable or unsaved with the reason,
// the reasons themselves, a cut data file and a settings file put aside.
inline constexpr int kTextDataUnreadable = 840; // %1 file, %2 reason
inline constexpr int kTextDataNotSaved = 841;   // %1 file, %2 reason
inline constexpr int kTextReasonNotFound = 842;
inline constexpr int kTextReasonNoPermission = 843;
inline constexpr int kTextReasonDiskFull = 844;
inline constexpr int kTextReasonOther = 845;
inline constexpr int kTextReasonDamaged = 846;
inline constexpr int kTextReasonKeptUnread = 847; // a save refused because the file was not read at start
inline constexpr int kTextDataCut = 848;          // %1 file
inline constexpr int kTextSettingsPutAside = 849; // %1 the kept copy
// Another program changed the data file since it was read: the question (its lead,
// then a line per answer, joined by the code), the reason of a file that is no
// regular file, and a copy of the other version that could not be made.
inline constexpr int kTextDataChangedElsewhere = 921; // %1 file
inline constexpr int kTextTakeOtherVersion = 922;     // the answer Yes
inline constexpr int kTextSaveOverOtherVersion = 923; // the answer No; %1 the copy in backup/
inline constexpr int kTextSaveNothingYet = 924;       // the answer Cancel
inline constexpr int kTextReasonNotRegular = 925;
inline constexpr int kTextOtherVersionNotKept = 926; // %1 the copy, %2 reason
// Texts of the later windows that each language words in its own way.
inline constexpr int kColourNames = 850;          // 850 to 865: the sixteen standard colours in list order
inline constexpr int kAlarmNotSet = 866;          // "nenastaven" after an alarm's name
inline constexpr int kAlarmSetLater = 867;        // "nastaven na později": set, but not for today
inline constexpr int kAlarmSetAt = 868;           // "nastaven na" before the time
inline constexpr int kNoteHourPrompt = 869;       // "Hodina" in the hour box before a choice
inline constexpr int kNoteMinutePrompt = 870;     // "Minuta"
inline constexpr int kNoteNoTime = 871;           // "Neurčeno": the note has no time
inline constexpr int kNotesSaveAndClose = 872;    // the notes pad's "Uložit změny a zavřít"
inline constexpr int kMillisecondsUnit = 873;     // "msec." after the pause between rings
inline constexpr int kDeathAnniversaryVerb = 874; // between a deceased's name and the death anniversary
// The week planner's note file with records that cannot be read.
inline constexpr int kTextPlannerNotesDamaged = 875; // %1 file
// A start that ends because another user's copy runs on the shared data folder.
inline constexpr int kTextFolderHeldByOtherUser = 970; // %1 folder, %2 the other user
// A date field left with a text that is no whole date yet ("12.6.75"); 497 says a date that does not exist.
inline constexpr int kTextUnfinishedDate = 965;
// Texts of the windows that once were fixed Czech texts of the code.
inline constexpr int kPlannerNotesNotSaved = 877; // the week planner's note file could not be written
inline constexpr int kNameDayOnDateVerb = 878;    // "slaví svátek" between a date and its names
inline constexpr int kFilterTextFile = 879;       // file-type names of the save dialogs, before "(*.txt)"
inline constexpr int kFilterWebPage = 880;
inline constexpr int kFilterCsv = 881;
inline constexpr int kFilterSounds = 882;        // the general settings' sound files
inline constexpr int kFilterSoundFiles = 883;    // the alarm's sound files
inline constexpr int kPrintNotStarted = 884;     // the printer refused to start a page
inline constexpr int kExportListHint = 885;      // tooltip of the export's list of data
inline constexpr int kGreetingHints = 886;       // 886 to 890: the greeting editor's five tooltips
inline constexpr int kGreetingNameDay = 891;     // "Svátek" before " - " and a name day's date
inline constexpr int kGreetingWedding = 892;     // "Výročí svatby" before " - " and a wedding's date
inline constexpr int kGreetingYears = 893;       // 893 to 895: the years after a count, one, 2 to 4, many
inline constexpr int kGreetingSaved = 896;       // "Text zprávy byl uložen."
inline constexpr int kNewAddress = 897;          // the address book's one-off entry "* nová"
inline constexpr int kNamesOrigin = 898;         // 898 to 907: the origin-of-names window's captions
inline constexpr int kHelpMemo = 908;            // the help window's list of commands, lines joined by "\n"
inline constexpr int kDetailWeddingColumn = 909; // the detailed table's wedding, death and second
inline constexpr int kDetailDeathColumn = 910;   // other anniversary columns
inline constexpr int kDetailOther2Column = 911;
inline constexpr int kVersionWord = 912; // "ver." before the program's version
// How a language writes a date in words; %1, %2 are filled in by the code.
inline constexpr int kDayAndMonth = 913;        // "%1. %2": day, month in the genitive
inline constexpr int kWeekdayAndDate = 914;     // "%1 %2": weekday, the date in words
inline constexpr int kDayMonthNumeric = 915;    // "%1. %2.": day and month in figures
inline constexpr int kLabelledDate = 916;       // "%1: %2": a date's label, the date in words
inline constexpr int kDaysAgo = 917;            // "před %1 dny": three days and more ago
inline constexpr int kBirthdayOfDeceased = 918; // a deceased person's birthday ("90. narozeniny")
inline constexpr int kMonthListItem = 919;      // "%1 - %2": a month's number and name in a list
inline constexpr int kLongDateFormat = 920;     // the note dialog's date field, a Qt date format
// The contact import: cards of the chosen files that could not be read (%1 the
// count, in its plural form), the progress of a large file, and the line of a
// contact with neither a name nor an e-mail or a number.
inline constexpr int kTextContactsUnreadOne = 960;
inline constexpr int kTextContactsUnreadFew = 961;
inline constexpr int kTextContactsUnreadMany = 962;
inline constexpr int kTextReadingContacts = 963;
inline constexpr int kTextContactWithoutName = 964;
// The names a screen reader gives controls that show no text of their own or
// share it with others: the record editor's row controls ("%1 – %2": the event,
// then the part, "Narozeniny – den"), the second other anniversary, each row's
// reminder box (987 to 992 in the order of kx::EditorRow), the almanac's
// month buttons, the button that opens a file chooser, the record editor's
// panel of dated rows and the week planner's previous week.
inline constexpr int kNamedPart = 985;
inline constexpr int kSecondOtherEvent = 986;
inline constexpr int kRemindOfEvent = 987;
inline constexpr int kPreviousMonthName = 993;
inline constexpr int kThisMonthName = 994;
inline constexpr int kNextMonthName = 995;
inline constexpr int kChooseFileName = 996;         // a file name box's "..." button
inline constexpr int kEventsAndRemindersName = 997; // the record editor's panel of dated rows
inline constexpr int kPreviousWeekName = 998;       // the week planner's "<" button
// What the alarm clock says after a click: an alarm set or switched off (%1 the
// word "Budík", %2 its name), and a sound file that is not there (%1 its path).
inline constexpr int kTextAlarmSet = 940;
inline constexpr int kTextAlarmSwitchedOff = 941;
inline constexpr int kTextSoundFileMissing = 942;
// The data export whose copy into the chosen folder failed.
inline constexpr int kTextExportNotCopied = 943;
// A date in figures with its year: "%1. %2. %3" (Polish "%1.%2.%3").
inline constexpr int kDayMonthYearNumeric = 944;
// The month grids' weekday heads, Monday first, seven words split by blanks.
inline constexpr int kWeekdayHeads = 945;

// Fills every slot with its built-in Czech text (the slots built from other slots
// included) and empties the rest, so nothing of an earlier language remains.
void assignCzechTexts();
// Lays the built-in Slovak texts over the Czech ones; 448 keeps its Czech text.
void assignSlovakTexts();
// True for a slot that carries a text of its own in the Czech table; the others hold
// their slot number (or stay empty past 832), since no window reads them.
bool hasBuiltInText(int slot);
// A language file's text of slot 776 names the program folder where it holds "%1".
void insertProgramFolder();

// Dates in words as the UI language writes them: "15. prosince" (Polish "15 grudnia"),
// "úterý 15. prosince 2026" (Polish "wtorek, 15 grudnia 2026"), "4. 12." (Polish "4.12.").
QString dayAndMonth(int day, const QString &monthGenitive);
QString weekdayAndDate(const QString &weekday, const QString &date);
QString dayMonthNumeric(int day, int month);
// "14. 12. 2026" (Polish "14.12.2026").
QString dayMonthYearNumeric(int day, int month, int year);
// "nar.: 16. prosince 1936" (Polish "ur. 16 grudnia 1936").
QString labelledDate(const QString &label, const QString &date);
// "12 - prosinec": a month's entry in the month lists.
QString monthListItem(int month);

} // namespace kx
