// The notes pad's file: Windows-1250, every line ended by CR LF, written whole.
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "tools/notes.h"

#include <QFile>

using namespace kx;

namespace {
class Notes : public test::Fixture {
protected:
    void SetUp() override { zjistijazyk(); }
};
} // namespace

// Without a file loadNotes gives no value. Saving the default text writes Windows-1250 with CR LF
// after every line, the last one too, and loading gives the same text back.
TEST_F(Notes, WithoutAFileThePadShowsTheDefaultLinesAndSavesThemInTheCodePage) {
    EXPECT_FALSE(loadNotes(notesFilePath()).has_value());
    ASSERT_TRUE(saveNotes(notesFilePath(), defaultNotesText()));
    EXPECT_EQ(home.readProgramFile(QStringLiteral("notes.txt")),
              cp1250::encode(QStringLiteral("Zde si můžete vpisovat různé poznámky.\r\n"
                                            "Pozici i velikost okna si můžete přizpůsobit podle Vašich potřeb.\r\n")));
    EXPECT_EQ(loadNotes(notesFilePath()), defaultNotesText());
}

// Each pad line gets a CR LF, so a trailing newline in the pad becomes an empty last line with its
// own CR LF. An empty pad gives an empty file. Loading drops the final CR LF again.
TEST_F(Notes, TheFileRoundTripsEveryLineAsThePadHoldsIt) {
    const struct {
        const char *pad;
        const char *file;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"a\n", "a\r\n\r\n"},
        {"žluťoučký kůň", "\x9elu\x9dou\xe8k\xfd k\xf9\xf2\r\n"},
    };
    for (const auto &c : cases) {
        const QString pad = QString::fromUtf8(c.pad);
        ASSERT_TRUE(saveNotes(notesFilePath(), pad));
        EXPECT_EQ(home.readProgramFile(QStringLiteral("notes.txt")), QByteArray(c.file)) << c.pad;
        EXPECT_EQ(loadNotes(notesFilePath()), pad) << c.pad;
    }
    // A file from elsewhere with LF or CR breaks reads the same.
    home.writeProgramFile(QStringLiteral("notes.txt"), QStringLiteral("x\ny\rz"));
    EXPECT_EQ(loadNotes(notesFilePath()), QStringLiteral("x\ny\nz"));
}

// Each frame value is optional and starts absent. The width is stored under the setting 44width,
// and removing 44top leaves top absent.
TEST_F(Notes, TheFrameIsStoredAndOnlyPresentValuesAreApplied) {
    NotesFrame f = readNotesFrame();
    EXPECT_FALSE(f.left || f.top || f.width || f.height);
    writeNotesFrame(QRect(10, 20, 400, 310));
    f = readNotesFrame();
    EXPECT_EQ(f.left, 10);
    EXPECT_EQ(f.height, 310);
    EXPECT_EQ(nastaveni(QStringLiteral("44width")), QStringLiteral("400"));
    smaznastaveni(QStringLiteral("44top"));
    EXPECT_FALSE(readNotesFrame().top.has_value());
}

TEST(NotesLayout, TheButtonsStandSideBySideBelowTheText) {
    // For a window 383 by 300 with the last two arguments 150 and 25: the memo is 371 by 244,
    // button 1 sits at y = 300 - 25 - 15 = 260, and button 2 sits 162 to its right.
    const NotesLayout l = notesLayout(383, 300, 150, 25);
    EXPECT_EQ(l.memo.size(), QSize(371, 244));
    EXPECT_EQ(l.button1.y(), 300 - 25 - 15);
    EXPECT_EQ(l.button2, QPoint(l.button1.x() + 162, l.button1.y()));
    EXPECT_LT(l.memo.bottom(), l.button1.y());
}
