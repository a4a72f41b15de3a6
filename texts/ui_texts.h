#pragma once
// The UI text table and the language it was filled for.
#include <QString>

inline constexpr int kUiTextSlots = 965;
// Slots 0 to 832 are filled at every load; of 833 to 964 only the later slots below.
inline constexpr int kFilledUiTexts = 833;
// Pieces that a language joins in a form of its own where the first 833 texts share one.
inline constexpr int kTaskTimeWord = 839;       // "v" before a task's time: "(DNES v 10:30)"
inline constexpr int kBirthLabel = 838;         // "nar." before a birth date in a record's dates
inline constexpr int kWeddingLabel = 837;       // "svatba" before a wedding date in a record's dates
inline constexpr int kNameDayVerbMany = 836;    // "má svátek" before the names of coming days
inline constexpr int kFollowingDaysFew = 835;   // "Zobrazit následující" before 2 to 4 days
// The data layer's messages: the data file unreadable or unsaved with the reason,
// the reasons themselves, a cut data file and a settings file put aside.
inline constexpr int kTextDataUnreadable = 840;    // %1 file, %2 reason
inline constexpr int kTextDataNotSaved = 841;      // %1 file, %2 reason
inline constexpr int kTextReasonNotFound = 842;
inline constexpr int kTextReasonNoPermission = 843;
inline constexpr int kTextReasonDiskFull = 844;
inline constexpr int kTextReasonOther = 845;
inline constexpr int kTextReasonDamaged = 846;
inline constexpr int kTextReasonKeptUnread = 847; // a save refused because the file was not read at start
inline constexpr int kTextDataCut = 848;          // %1 file
inline constexpr int kTextSettingsPutAside = 849; // %1 the kept copy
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
// The contact import: cards of the chosen files that could not be read (%1 the
// count, in its plural form), the progress of a large file, and the line of a
// contact with neither a name nor an e-mail or a number.
inline constexpr int kTextContactsUnreadOne = 960;
inline constexpr int kTextContactsUnreadFew = 961;
inline constexpr int kTextContactsUnreadMany = 962;
inline constexpr int kTextReadingContacts = 963;
inline constexpr int kTextContactWithoutName = 964;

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
