#pragma once
// The week planner's own notes, the entries it shows beside them from the data
// file, their lists and order, and the note file kalendar.klv that keeps the notes
// from one run to the next.
#include "platform/atomic_file.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace kx {

// A moment as the stored files keep it: days since 30.12.1899, the fraction being
// the time of day.
using DateTimeValue = double;

// The fraction of a note without a time: after every timed note of its day.
inline constexpr double kNoTimeFraction = 0.99999;
// The file's record size.
inline constexpr int kNoteRecordSize = 272;
// The longest text a record holds, in bytes.
inline constexpr int kNoteTextBytes = 255;

DateTimeValue dateTimeValue(const QDate &date, int hour = 0, int minute = 0);
QDate dateOfValue(DateTimeValue v);
// Minutes since midnight, seconds dropped (0.99999 is 23:59).
int minuteOfDay(DateTimeValue v);

// A planner note.
class cZaznamvkalendari {
public:
    cZaznamvkalendari(const QString &text, DateTimeValue datumcas, bool casurcen)
        : datumcas_(datumcas), obsah_(text), casurcen_(casurcen) {}

    int den() const { return dateOfValue(datumcas_).day(); }
    int mesic() const { return dateOfValue(datumcas_).month(); }
    int rok() const { return dateOfValue(datumcas_).year(); }
    DateTimeValue datum() const { return datumcas_; }
    QDate day() const { return dateOfValue(datumcas_); }
    // Hour and minute, as minutes since midnight.
    int casdne() const { return minuteOfDay(datumcas_); }
    // 1 = Monday .. 7 = Sunday.
    int denvtydnu() const { return day().dayOfWeek(); }
    int hodina() const { return casdne() / 60; }
    // A one-digit hour gets two leading blanks.
    QString hodinatext() const;
    // Two digits ("05").
    QString minutatext() const;
    // The text as stored (line breaks CR LF), or with every CR and LF removed.
    QString dejobsah(bool multiLine) const;
    bool jecasurcen() const { return casurcen_; }
    void nastavcasurcen(bool on) { casurcen_ = on; }
    void nastavobsah(const QString &text) { obsah_ = text; }
    void nastavdatum(DateTimeValue v) { datumcas_ = v; }

private:
    DateTimeValue datumcas_;
    QString obsah_;
    bool casurcen_;
};

// An entry the planner shows for a record's anniversary (druh 1, record N) or a
// task's date (druh 2, task N). Never stored in the note file.
class cExterniZaznamvkalendari : public cZaznamvkalendari {
public:
    cExterniZaznamvkalendari(const QString &text, DateTimeValue datumcas, bool casurcen, int druh, int cislozdroje)
        : cZaznamvkalendari(text, datumcas, casurcen), druh(druh), cislozdroje(cislozdroje) {}
    int druh;
    int cislozdroje;
};

// The planner's lists own their entries; day lists point at them.
using cSeznamZaznamu = std::vector<std::unique_ptr<cZaznamvkalendari>>;
using cSeznamExternich = std::vector<std::unique_ptr<cExterniZaznamvkalendari>>;

// Stable sorts by datumcas: equal moments keep the order the user gave them.
void setridseznam(cSeznamZaznamu &list);
void setridextseznam(cSeznamExternich &list);

// Inserts a new note after every note of an equal or earlier moment; returns it.
cZaznamvkalendari *vlozdoseznamu(cSeznamZaznamu &list, std::unique_ptr<cZaznamvkalendari> note);

// ---- the note file ----

enum class NoteFileRead {
    Ok,      // read to its end
    Missing, // no file: no notes
    Failed,  // the file is there but could not be read: it must not be replaced
    Damaged, // read, but records were passed over: the user is told before a save drops them
};

// The records of a file's bytes, in file order. A record whose moment is not a
// finite number between 1.1.1900 and 31.12.9999 is skipped, and so is an
// incomplete last record. skipped counts the records passed over.
cSeznamZaznamu parseNoteRecords(const QByteArray &bytes, int *skipped = nullptr);
// One record per note, in list order.
QByteArray serializeNoteRecords(const cSeznamZaznamu &list);

// kalendar.klv in the program folder.
QString noteFilePath();
// Appends the file's notes to list and sorts it (a file of an earlier run keeps its
// order; a hand-joined one is put in order).
NoteFileRead nactikalendarzesouboru(cSeznamZaznamu &list, const QString &path);
// Writes the whole file atomically: on failure the old file stays, error says why
// (for logs) and kind what kind of failure it was (for the user).
bool ulozkalendardosouboru(const cSeznamZaznamu &list, const QString &path, QString *error = nullptr,
                           FileError *kind = nullptr);

} // namespace kx
