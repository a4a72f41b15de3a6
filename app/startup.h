#pragma once
// The start-up's own steps that need no window: the update hand-over and its
// leftovers, the once-a-day rule, the start dates, the rotating backup of the data
// file and the roll-over schedule of recurring tasks.
#include <QString>
#include <QStringList>

namespace kx {

namespace startup {

// An update's autostart command (2update) becomes the autostart entry only when
// it is exactly this program's command line; any other text is dropped and the
// entry is left alone. The value is deleted either way.
void prevezmiaktualizaci();
// The files the program writes in the program folder itself (the data file, the
// planner's notes and printouts, the address packet, the notes pad, the lists' text
// exports): the start's clean-up takes the temporaries of these names only.
QStringList ownProgramFolderFiles();
// Deletes what an update left in the program folder (update.bat, kalvorint.bak,
// aktual.ini) and the temporaries of interrupted saves of the program's own files.
void smazpozustatkyaktualizace();
// The once-a-day rule: Run is today, Spoustet is "2", and the autostart entry
// started the program (second argument "s").
bool uzdnesspusteno(const QString &argument2);
// The very first start (Spoustet empty): the entry " s s", Run today, Spoustet "1".
void prvnispusteni();
// Run := today when it differs; lastrun := today when it is no date.
void zapisdatumspusteni();
// Counts the start in backup and copies data.ini to backup/backupnew1.ini at 40
// and to backup/backupnew2.ini at 80 (the counter then starts again at 0).
// Returns the copy written, 0 for none. A data file that is cut or cannot be read
// skips the whole rotation; a copy replaces the old one only once it reads back whole.
int zalohujdata();
// Lastukup repaired when it is no date (30 days back); true when 20 or more days
// have passed, in which case Lastukup := today and the caller rolls tasks over.
bool jecasnaprevodukolu();
// The first start's contacts (outlook.ini) become the data file. The data file
// before them is kept as databackup.ini, or, when an older backup holds that
// name, under the first free name of databackup2.ini, databackup3.ini ...: no
// backup is ever replaced. keptAs: the name it was kept under (empty without a
// data file). False when a file could not be moved; the data file is then where
// it was.
bool takeImportedContacts(QString *keptAs = nullptr);
// The folders backup/ and photos/ of the program folder.
QString slozkazaloh();
QString slozkafotek();

} // namespace startup

} // namespace kx
