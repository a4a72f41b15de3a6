#pragma once
// Person photos: the files in photos/ of the program folder, the record keys
// that name them (ft) and keep the shrink steps (fz), and the sizes and layout of
// the photo window.
#include <QRect>
#include <QSize>
#include <QString>

namespace kx {
class IniDocument;

inline const QString kPhotoKey = QStringLiteral("ft");
inline const QString kPhotoStepsKey = QStringLiteral("fz");

// The photos folder (program folder + "/photos").
QString photosFolder();
// True when ft is a bare file name inside photos/: not empty, no "/" or "\", not
// "." or "..". Any other value (an import may bring anything) is no photo.
bool isBarePhotoName(const QString &ft);
// The photo file of record n: photos/ + ft, or empty when ft is no bare name.
QString photoFile(const IniDocument &doc, int record);
// Shrink steps of record n: fz, missing or unreadable 0, never below 0.
int photoSteps(const IniDocument &doc, int record);
// True when a record other than `except` names the file ft.
bool photoNamedByOtherRecord(const IniDocument &doc, const QString &ft, int except);
// A name under which a new file can go into folder: fileName itself when free,
// else "name (2).ext", "name (3).ext" ...
QString uniqueFileName(const QString &folder, const QString &fileName);

// The photo name an imported record stores, for mergeImport: the kept record's own
// name when it is the same; else the imported photo (importFolder/photos/ft or
// importFolder/ft) copied into photos/ under a free name, so it never takes the
// file of another record; "" when that file did not come with the import.
QString adoptImportedPhoto(const QString &ft, const QString &keptFt, const QString &importFolder);

// Loads the picture at source for record n: deletes the record's former photo
// (unless another record names it or it is the chosen file), copies source into
// photos/ under a free name, sets ft to that name and fz to 0. Does not save the
// data file. False when the copy failed (ft then stays as it was).
bool loadPhoto(IniDocument &doc, int record, const QString &source);
// Removes the photo of record n: deletes its file (only inside photos/ and only
// when no other record names it), ft := empty, fz := 0. Does not save.
void removePhoto(IniDocument &doc, int record);

// The picture's size after a number of shrink steps: each step divides width and
// height by 1.2 and rounds to the nearest pixel, halves to the even neighbour.
QSize shrinkSize(QSize natural, int steps);

inline constexpr int kPhotoMaxWidth = 600, kPhotoMaxHeight = 500;
// The empty frame without a photo.
inline constexpr QSize kEmptyPhotoFrame{150, 200};
// Where the picture and its frame start in the window.
inline constexpr int kPhotoFrameLeft = 4, kPhotoFrameTop = 10;

// The photo window's layout: frame, the column of buttons and the window size.
struct PhotoLayout {
    QRect frame;
    QRect picture;   // the box the picture is drawn in (at most 600 x 500)
    int buttonsLeft; // left of the button column
    QSize window;
    int button1Top, button3Top; // enlarge and shrink, from the window's top
};
// shown: the size the picture is shown at, or an invalid size without a photo.
PhotoLayout photoLayout(QSize shown, int buttonWidth, int screenWidth);

} // namespace kx
