// The start's clean-up: what an update left, and the temporaries of the program's
// own saves that a crash or a kill cut off, never another program's files.
#include "app/startup.h"

#include "platform/folders.h"
#include "platform/registry.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

class Leftovers : public kx::test::Fixture {};

TEST_F(Leftovers, TheStartTakesOnlyTheTemporariesOfTheFilesTheProgramWrites) {
    const QString own = kx::programFolder();
    const QString settings = QFileInfo(kx::RegistryStore::instance().filePath()).absolutePath();
    const struct {
        QString path;
        bool kept;
    } files[] = {
        {own + "/.data.ini.tmp-Ab3dE9", false},
        {own + "/.kalendar.klv.tmp-x1Y2z3", false},
        {own + "/.notes.txt.tmp-q1W2e3", false},
        {own + "/.kalvorint3.txt.tmp-a1b2c3", false},
        {own + "/.adresar.xml.tmp-a1b2c3", false},
        {own + "/.mynotes.txt.tmp-1", true},      // another program's save in a shared folder
        {own + "/.mynotes.txt.tmp-Ab3dE9", true}, // even in our own pattern
        {own + "/.data.ini.bak", true},
        {own + "/update.bat", false}, // an update's leftover
        {own + "/backup/.backupnew1.ini.tmp-Ab3dE9", false},
        {own + "/backup/.backupnew2.ini.tmp-Ab3dE9", false},
        {own + "/photos/.jana.jpg.tmp-Ab3dE9", false}, // the photos folder is the program's alone
        {settings + "/.registry.ini.tmp-Ab3dE9", false},
        {settings + "/.other.ini.tmp-Ab3dE9", true},
    };
    for (const auto &f : files) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(f.path).absolutePath()));
        QFile file(f.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    kx::startup::smazpozustatkyaktualizace();
    for (const auto &f : files)
        EXPECT_EQ(QFileInfo::exists(f.path), f.kept) << f.path.toStdString();
}
