// The rotating backup of the data file: whole copies only, private to the user.
#include "app/startup.h"

#include "platform/folders.h"
#include "texts/settings.h"

#include "support/testenv.h"

#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Returns only the permission bits, e.g. 0600 for owner read and write; a failed stat gives 0, so
// a missing file never matches.
unsigned modeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

} // namespace

class Backup : public kx::test::Fixture {};

TEST_F(Backup, AWholeDataFileIsCopiedForTheUserAloneAndACutOneIsNot) {
    // Under mask 022 a plainly created file would get 0644, so reading 0600 shows the copy sets
    // its own mode; the old mask is put back at the end.
    const mode_t old = ::umask(022);
    const QString copy1 = kx::programFile(QStringLiteral("backup/backupnew1.ini"));
    const struct {
        const char *data;
        int copy;         // the copy written, 0 for none
        const char *next; // the counter afterwards
    } cases[] = {
        {"[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\n\r\n", 1, "40"},
        {"[pocet]\r\npocet=2\r\n\r\n[1]\r\njm=Jana\r\n\r\n", 0, "39"}, // a record short
        {"[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Ja", 0, "39"},           // cut in its last line
    };
    for (const auto &c : cases) {
        // Removing the copy before each case stops an earlier case's file from passing the exists
        // check.
        QFile::remove(copy1);
        home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(c.data));
        // Each case starts the counter at 39: a written copy moves it to 40, and a refused file
        // leaves it at 39.
        kx::zapisnastaveni(QStringLiteral("backup"), QStringLiteral("39"));
        EXPECT_EQ(kx::startup::zalohujdata(), c.copy) << c.data;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("backup")), QString::fromLatin1(c.next)) << c.data;
        EXPECT_EQ(QFile::exists(copy1), c.copy == 1) << c.data;
        if (c.copy == 1) {
            EXPECT_EQ(home.readProgramFile(QStringLiteral("backup/backupnew1.ini")), QByteArray(c.data));
            EXPECT_EQ(modeOf(copy1), 0600u);
        }
    }
    ::umask(old);
}
