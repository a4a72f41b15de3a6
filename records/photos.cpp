/*
 * Manages person photos as files in the program's photos folder; each record's ft key names its
 * file and its fz key holds how many shrink steps apply. Loading, importing and removing delete a
 * file only when no other record names it, and never write a new file over an existing one, using
 * uniqueFileName and copyFileAtomically. The functions change only the IniDocument and leave
 * saving it to the caller. shrinkSize and photoLayout turn the picture's size and step count into
 * the window's geometry.
 */
#include "records/photos.h"

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "records/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx {
namespace {

// canonicalFilePath is empty for a file that does not exist, so the absolute path is used then;
// comparing these lets two spellings of one existing file count as equal.
QString canonical(const QString &path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

// value / 1.2 = value * 5 / 6, rounded to the nearest integer, halves to the even one.
int shrinkStep(int value) {
    // Worked in long long so that 5 * value cannot overflow int. Example: 9 gives 45 / 6 = 7
    // remainder 3, an exact half with 7 odd, so 8. 3 gives 15 / 6 = 2 remainder 3, a half with 2
    // even, so 2.
    const long long n = 5LL * value;
    long long q = n / 6;
    const long long twice = 2 * (n % 6);
    if (twice > 6 || (twice == 6 && (q % 2) != 0))
        ++q;
    return int(q);
}

} // namespace

QString photosFolder() { return programFile(QStringLiteral("photos")); }

// Rejecting separators and dot names keeps every path built as photosFolder() + "/" + ft inside
// that folder.
bool isBarePhotoName(const QString &ft) {
    return !ft.isEmpty() && ft != QLatin1String(".") && ft != QLatin1String("..") && !ft.contains(QLatin1Char('/')) &&
           !ft.contains(QLatin1Char('\\')) && !ft.contains(QChar(0));
}

QString photoFile(const IniDocument &doc, int record) {
    const QString ft = doc.readString(recordSection(record), kPhotoKey);
    return isBarePhotoName(ft) ? photosFolder() + QLatin1Char('/') + ft : QString();
}

int photoSteps(const IniDocument &doc, int record) {
    return qMax(0, doc.readInteger(recordSection(record), kPhotoStepsKey, 0));
}

bool photoNamedByOtherRecord(const IniDocument &doc, const QString &ft, int except) {
    for (const NumberedPlace &record : presentRecords(doc))
        if (record.number != except && doc.readString(recordSection(record.number), kPhotoKey) == ft)
            return true;
    return false;
}

QString uniqueFileName(const QString &folder, const QString &fileName) {
    const QDir dir(folder);
    if (!dir.exists(fileName))
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot only at position 0, as in ".jpg", stays part of the stem and no extension is split
    // off. "a.jpg" becomes "a (2).jpg", then "a (3).jpg", until a name is free.
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString ext = dot > 0 ? fileName.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + ext;
        if (!dir.exists(candidate))
            return candidate;
    }
}

bool loadPhoto(IniDocument &doc, int record, const QString &source) {
    const QString sec = recordSection(record);
    const QString folder = photosFolder();
    makeFolders(folder);
    const QString old = doc.readString(sec, kPhotoKey);
    const QString oldPath = isBarePhotoName(old) ? folder + QLatin1Char('/') + old : QString();

    // The record's own photo chosen again: nothing to copy.
    if (!oldPath.isEmpty() && QFileInfo::exists(oldPath) && canonical(oldPath) == canonical(source)) {
        doc.writeString(sec, kPhotoStepsKey, QStringLiteral("0"));
        return true;
    }
    // Copy first, so that a failed copy keeps the photo the record had.
    const QString name = uniqueFileName(folder, QFileInfo(source).fileName());
    // An unusable source file name or a failed copy returns false before the record or the old
    // file is touched.
    if (!isBarePhotoName(name) || !copyFileAtomically(source, folder + QLatin1Char('/') + name))
        return false;
    // The old file is kept when another record still names it; the new copy has a different free
    // name, so this removal never hits it.
    if (!oldPath.isEmpty() && !photoNamedByOtherRecord(doc, old, record))
        QFile::remove(oldPath);
    doc.writeString(sec, kPhotoKey, name);
    doc.writeString(sec, kPhotoStepsKey, QStringLiteral("0"));
    return true;
}

QString adoptImportedPhoto(const QString &ft, const QString &keptFt, const QString &importFolder) {
    if (!isBarePhotoName(ft))
        return QString();
    if (ft == keptFt)
        return ft; // the same person's own photo, imported back
    const QString folder = photosFolder();
    const QDir from(importFolder);
    // Looks first in the import's photos subfolder, then beside the import. The first existing
    // file decides, and a failed copy returns empty rather than trying the next place.
    for (const QString &source : {from.filePath(QStringLiteral("photos/") + ft), from.filePath(ft)}) {
        // The photos folder itself read as the import's is no photo that came with it.
        if (!QFileInfo(source).isFile() || canonical(QFileInfo(source).absolutePath()) == canonical(folder))
            continue;
        makeFolders(folder);
        const QString name = uniqueFileName(folder, ft);
        return copyFileAtomically(source, folder + QLatin1Char('/') + name) ? name : QString();
    }
    return QString();
}

void removePhoto(IniDocument &doc, int record) {
    const QString sec = recordSection(record);
    const QString ft = doc.readString(sec, kPhotoKey);
    // The keys are cleared even when the file is kept for another record or the name was not bare.
    if (isBarePhotoName(ft) && !photoNamedByOtherRecord(doc, ft, record))
        QFile::remove(photosFolder() + QLatin1Char('/') + ft); // a file that stays is left without a message
    doc.writeString(sec, kPhotoStepsKey, QStringLiteral("0"));
    doc.writeString(sec, kPhotoKey, QString());
}

QSize shrinkSize(QSize natural, int steps) {
    // Negative sizes, such as those of an invalid QSize, start at 0 and stay 0.
    int w = qMax(0, natural.width()), h = qMax(0, natural.height());
    // From 2 pixels on a step changes nothing more, so a huge count ends early.
    for (int i = 0; i < steps; ++i) {
        const int nw = shrinkStep(w), nh = shrinkStep(h);
        if (nw == w && nh == h)
            break;
        w = nw;
        h = nh;
    }
    return QSize(w, h);
}

PhotoLayout photoLayout(QSize shown, int buttonWidth, int screenWidth) {
    PhotoLayout l;
    if (shown.isValid()) {
        // Example: a picture shown at 800 x 300 is boxed to 600 x 300 and drawn at (8, 14), inside
        // a 608 x 308 frame at (4, 10), with 4 pixels of border on each side.
        const QSize box(qMin(shown.width(), kPhotoMaxWidth), qMin(shown.height(), kPhotoMaxHeight));
        l.picture = QRect(QPoint(kPhotoFrameLeft + 4, kPhotoFrameTop + 4), box);
        l.frame = QRect(kPhotoFrameLeft, kPhotoFrameTop, box.width() + 8, box.height() + 8);
    } else {
        l.frame = QRect(QPoint(kPhotoFrameLeft, kPhotoFrameTop), kEmptyPhotoFrame);
    }
    // The button column starts 10 pixels right of the frame; for the example frame that is 4 + 608
    // + 10 = 622.
    const int x = l.frame.x() + l.frame.width() + 10;
    int width;
    if (x < screenWidth) {
        l.buttonsLeft = x;
        width = x + buttonWidth + 20;
    } else {
        // As wide as the screen; the buttons keep to its right edge so they stay usable.
        width = screenWidth;
        l.buttonsLeft = qMax(0, screenWidth - buttonWidth - 10);
    }
    // The window is at least 240 high; the example gives 10 + 308 + 35 = 353, so button1Top is 293
    // and button3Top is 263.
    const int height = qMax(l.frame.y() + l.frame.height() + 35, 240);
    l.window = QSize(width, height);
    l.button1Top = height - 60;
    l.button3Top = height - 90;
    return l;
}

} // namespace kx
