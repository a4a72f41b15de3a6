// Person photos: only bare names inside photos/ count, two records never share a
// file, and the shrink steps keep to their own key.
#include "platform/folders.h"
#include "platform/ini.h"
#include "records/photos.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace kx;

namespace {

// Record 5 names "../data.ini", a path outside photos/. A real data.ini is written in the program
// folder so tests can check that no photo step touches it. The count says 5, but only sections 1,
// 2 and 5 exist.
class Photos : public test::Fixture {
protected:
    void SetUp() override {
        QDir().mkpath(photosFolder());
        doc.parse("[pocet]\r\npocet=5\r\n[1]\r\njm=A\r\nzv=7\r\n[2]\r\njm=B\r\n[5]\r\njm=E\r\nft=../data.ini\r\n");
        home.writeProgramFile(QStringLiteral("data.ini"), QStringLiteral("[pocet]\npocet=5\n"));
    }
    // A picture file outside the program folder.
    QString picture(const QString &folder, const QString &name, QColor colour) {
        QDir().mkpath(outside.path() + QLatin1Char('/') + folder);
        const QString path = outside.path() + QLatin1Char('/') + folder + QLatin1Char('/') + name;
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(colour);
        // EXPECT rather than ASSERT, because an ASSERT cannot stop a helper that returns a value.
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    // Reads record r's photo name from the kPhotoKey key.
    QString ft(int r) const { return doc.readString(QString::number(r), kPhotoKey); }
    IniDocument doc;
    QTemporaryDir outside;
};

} // namespace

// Only a plain file name counts. Empty, ".", "..", and anything with '/', '\\' or a drive is
// rejected. Spaces, brackets and a leading dot are allowed.
TEST(PhotoNames, OnlyABareFileNameCounts) {
    const struct {
        const char *ft;
        bool bare;
    } cases[] = {{"a.jpg", true},    {"a (2).jpg", true},     {".hidden", true},         {"", false},
                 {".", false},       {"..", false},           {"../data.ini", false},    {"/etc/passwd", false},
                 {"x/a.jpg", false}, {"..\\data.ini", false}, {"C:\\foto\\a.jpg", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isBarePhotoName(QString::fromUtf8(c.ft)), c.bare) << c.ft;
}

// A name outside photos/ yields no photo file. Loading copies the picture into photos/ under its
// own name and replaces the bad name. Removing a record that names "../data.ini" leaves that file
// in place.
TEST_F(Photos, AFileNameOutsidePhotosIsNoPhotoAndLoadingLeavesThatFileAlone) {
    EXPECT_TRUE(photoFile(doc, 5).isEmpty());
    ASSERT_TRUE(loadPhoto(doc, 5, picture(QStringLiteral("x"), QStringLiteral("b.jpg"), Qt::red)));
    EXPECT_EQ(ft(5), QStringLiteral("b.jpg"));
    EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("data.ini"))));
    EXPECT_TRUE(QFile::exists(photosFolder() + QStringLiteral("/b.jpg")));
    removePhoto(doc, 5);
    doc.writeString(QStringLiteral("5"), kPhotoKey, QStringLiteral("../data.ini"));
    removePhoto(doc, 5);
    EXPECT_TRUE(QFile::exists(programFile(QStringLiteral("data.ini"))));
}

// A second file with the same name gets " (2)" before its extension, so record 2 gets "a (2).jpg".
TEST_F(Photos, TwoRecordsNeverShareAFile) {
    ASSERT_TRUE(loadPhoto(doc, 1, picture(QStringLiteral("one"), QStringLiteral("a.jpg"), Qt::red)));
    ASSERT_TRUE(loadPhoto(doc, 2, picture(QStringLiteral("two"), QStringLiteral("a.jpg"), Qt::blue)));
    EXPECT_EQ(ft(1), QStringLiteral("a.jpg"));
    EXPECT_EQ(ft(2), QStringLiteral("a (2).jpg"));
    EXPECT_EQ(QDir(photosFolder()).entryList(QDir::Files), (QStringList{"a (2).jpg", "a.jpg"}));
    removePhoto(doc, 1);
    EXPECT_EQ(QDir(photosFolder()).entryList(QDir::Files), QStringList{"a (2).jpg"});
    // The pixel check proves record 2's blue picture was not overwritten by record 1's red one.
    // Loose thresholds allow for JPEG loss.
    const QColor kept = QImage(photosFolder() + QStringLiteral("/a (2).jpg")).pixelColor(5, 5);
    EXPECT_GT(kept.blue(), 200); // record 2's own picture
    EXPECT_LT(kept.red(), 60);

    // A file another record still names is never deleted, neither by a new load.
    doc.writeString(QStringLiteral("1"), kPhotoKey, QStringLiteral("a (2).jpg"));
    // Record 1 now also names "a (2).jpg". Loading a new photo for it keeps that file, because
    // record 2 still names it.
    ASSERT_TRUE(loadPhoto(doc, 1, picture(QStringLiteral("three"), QStringLiteral("c.jpg"), Qt::green)));
    EXPECT_TRUE(QFile::exists(photosFolder() + QStringLiteral("/a (2).jpg")));
    // Choosing another record's file from photos/ makes a copy of its own.
    ASSERT_TRUE(loadPhoto(doc, 5, photosFolder() + QStringLiteral("/c.jpg")));
    EXPECT_EQ(ft(5), QStringLiteral("c (2).jpg"));
}

// The shrink steps live under kPhotoStepsKey and read 0 when missing. Loading a photo resets them
// to 0, and removing a photo clears only the photo name, leaving zv as it was.
TEST_F(Photos, TheShrinkStepsHaveTheirOwnKeyAndTheZodiacStays) {
    doc.writeString(QStringLiteral("1"), kPhotoStepsKey, QStringLiteral("3"));
    EXPECT_EQ(photoSteps(doc, 1), 3);
    EXPECT_EQ(photoSteps(doc, 2), 0); // missing
    ASSERT_TRUE(loadPhoto(doc, 1, picture(QStringLiteral("one"), QStringLiteral("a.jpg"), Qt::red)));
    EXPECT_EQ(photoSteps(doc, 1), 0);
    removePhoto(doc, 1);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("zv")), QStringLiteral("7"));
    EXPECT_TRUE(ft(1).isEmpty());
}

// Each step divides by 1.2 and rounds halves to even. 15x9 after one step is 12.5x7.5, giving
// 12x8; 300x240 after two steps is 208.3x166.7, giving 208x167. A side never reaches zero: 1x1
// stays 1x1, and 100000 steps of 4000x3000 end at 2x2.
TEST(PhotoSizes, EachStepDividesBy1Point2RoundingHalvesToEven) {
    const struct {
        QSize natural;
        int steps;
        QSize shown;
    } cases[] = {
        {{300, 240}, 2, {208, 167}}, {{15, 9}, 1, {12, 8}}, {{300, 240}, 0, {300, 240}},
        {{6, 3}, 1, {5, 2}},         {{1, 1}, 50, {1, 1}},  {{4000, 3000}, 100000, {2, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shrinkSize(c.natural, c.steps), c.shown) << c.natural.width() << "x" << c.natural.height();
}

TEST(PhotoLayout, FrameButtonsAndWindowFollowThePicture) {
    // With no picture, the frame is 150x200. Buttons start 10 px right of the frame. The window is
    // buttonsLeft + 120 wide and 245 high, with buttons 60 and 90 px above its bottom.
    PhotoLayout l = photoLayout(QSize(), 100, 1920);
    EXPECT_EQ(l.frame.size(), QSize(150, 200));
    EXPECT_EQ(l.buttonsLeft, l.frame.right() + 1 + 10);
    EXPECT_EQ(l.window, QSize(l.buttonsLeft + 120, 245));
    EXPECT_EQ(l.button1Top, 245 - 60);
    EXPECT_EQ(l.button3Top, 245 - 90);

    // The picture is capped at 600 px wide. The frame is 8 px larger each way, and the window is
    // at least 240 high.
    l = photoLayout(QSize(800, 100), 100, 1920); // never larger than 600 x 500
    EXPECT_EQ(l.picture.size(), QSize(600, 100));
    EXPECT_EQ(l.frame.size(), QSize(608, 108));
    EXPECT_EQ(l.window.height(), 240); // at least 240

    // The window width is cut to the screen width of 500, and the buttons still fit inside it.
    l = photoLayout(QSize(600, 500), 100, 500); // wider than the screen
    EXPECT_EQ(l.window.width(), 500);
    EXPECT_LT(l.buttonsLeft + 100, 500);
}
