/*
 * Converts between dates with times and the stored day-number moments, orders planner notes by
 * moment, and reads and writes the note file as fixed 272-byte records. Each record holds the
 * moment as an 8-byte double at offset 0, the text length in byte 8, up to 255 Windows-1250 text
 * bytes from offset 9, and the timed flag in byte 264. parseNoteRecords and serializeNoteRecords
 * keep this layout. nactikalendarzesouboru reads a file through parseNoteRecords and then sorts,
 * and ulozkalendardosouboru writes serializeNoteRecords' bytes in one atomic write.
 */
#include "views/planner_notes.h"

#include "platform/atomic_file.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "records/dates.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kx {

namespace {
// 1.1.1900 and the day after 31.12.9999 as day numbers.
constexpr double kFirstDay = 2.0;
constexpr double kEndDay = 2958466.0;
} // namespace

DateTimeValue dateTimeValue(const QDate &date, int hour, int minute) {
    // Example: 14:30 adds 870/1440, about 0.6042, to the day number.
    return double(dayNumber(date)) + (hour * 60 + minute) / 1440.0;
}

QDate dateOfValue(DateTimeValue v) { return dateFromDayNumber(int(std::floor(v))); }

int minuteOfDay(DateTimeValue v) {
    // The platform decodes a moment to the millisecond first, so 14:30 stays 14:30
    // and never becomes 14:29:59.999.
    const double frac = v - std::floor(v);
    const long long ms = std::llround(frac * 86400000.0);
    // The cap keeps a fraction that rounds up to a whole day at 23:59. For 0.99999 the code gets
    // 86399136 ms, which is 1439 minutes.
    return int(std::min<long long>(ms / 60000, 1439));
}

QString cZaznamvkalendari::hodinatext() const {
    const int h = hodina();
    return h < 10 ? QStringLiteral("  ") + QString::number(h) : QString::number(h);
}

QString cZaznamvkalendari::minutatext() const {
    return QStringLiteral("%1").arg(casdne() % 60, 2, 10, QLatin1Char('0'));
}

QString cZaznamvkalendari::dejobsah(bool multiLine) const {
    if (multiLine)
        return obsah_;
    QString s = obsah_;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

void setridseznam(cSeznamZaznamu &list) {
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a->datum() < b->datum(); });
}

void setridextseznam(cSeznamExternich &list) {
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a->datum() < b->datum(); });
}

cZaznamvkalendari *vlozdoseznamu(cSeznamZaznamu &list, std::unique_ptr<cZaznamvkalendari> note) {
    const DateTimeValue v = note->datum();
    // The insertion point is the first note with a strictly later moment, so notes with equal
    // moments keep the order in which they were inserted. The returned pointer belongs to the
    // list.
    auto at = std::find_if(list.begin(), list.end(), [v](const auto &n) { return n->datum() > v; });
    return list.insert(at, std::move(note))->get();
}

cSeznamZaznamu parseNoteRecords(const QByteArray &bytes, int *skipped) {
    cSeznamZaznamu out;
    int bad = 0;
    // Example: 600 bytes give two records, plus one skipped record for the 56 bytes left over.
    const qsizetype count = bytes.size() / kNoteRecordSize;
    if (bytes.size() % kNoteRecordSize)
        ++bad;
    out.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char *rec = bytes.constData() + i * kNoteRecordSize;
        double v;
        std::memcpy(&v, rec, sizeof v); // little-endian, as the platforms we run on
        // The finite check also turns away NaN and infinities, so dateOfValue only ever sees
        // moments within the two bounds.
        if (!std::isfinite(v) || v < kFirstDay || v >= kEndDay) {
            ++bad;
            continue;
        }
        // The length byte reaches at most 255, so the text ends at offset 263, before the flag
        // byte.
        const int n = quint8(rec[8]);
        const QString text = cp1250::decode(QByteArray(rec + 9, n));
        // Only the byte value 1 marks a timed note; any other value reads as untimed.
        out.push_back(std::make_unique<cZaznamvkalendari>(text, v, rec[264] == 1));
    }
    if (skipped)
        *skipped = bad;
    return out;
}

QByteArray serializeNoteRecords(const cSeznamZaznamu &list) {
    // The buffer starts zeroed, so text bytes past the length and bytes 265 to 271 are written as
    // zeros.
    QByteArray out(qsizetype(list.size()) * kNoteRecordSize, '\0');
    char *rec = out.data();
    for (const auto &note : list) {
        const double v = note->datum();
        std::memcpy(rec, &v, sizeof v);
        QByteArray text = cp1250::encode(note->dejobsah(true));
        // Cutting the text at 255 bytes also keeps its length within the single length byte.
        if (text.size() > kNoteTextBytes)
            text.truncate(kNoteTextBytes);
        rec[8] = char(text.size());
        std::memcpy(rec + 9, text.constData(), size_t(text.size()));
        rec[264] = note->jecasurcen() ? 1 : 0;
        rec += kNoteRecordSize;
    }
    return out;
}

QString noteFilePath() { return programFile(QStringLiteral("kalendar.klv")); }

NoteFileRead nactikalendarzesouboru(cSeznamZaznamu &list, const QString &path) {
    QFile f(path);
    if (!f.exists())
        return NoteFileRead::Missing;
    // A path that is a directory counts as Failed, not Missing.
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        return NoteFileRead::Failed;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return NoteFileRead::Failed;
    int skipped = 0;
    cSeznamZaznamu read = parseNoteRecords(bytes, &skipped);
    // The notes read are added after what the list already holds, and the whole list is then
    // sorted stably by moment.
    for (auto &n : read)
        list.push_back(std::move(n));
    setridseznam(list);
    return skipped > 0 ? NoteFileRead::Damaged : NoteFileRead::Ok;
}

bool ulozkalendardosouboru(const cSeznamZaznamu &list, const QString &path, QString *error, FileError *kind) {
    return writeFileAtomically(path, serializeNoteRecords(list), error, kind);
}

} // namespace kx
