// Saves keep what the user set up around a file: its link, its mode, its write protection.
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/registry.h"

#include "support/testenv.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the permission bits only. A failed stat gives 0, so a missing file never matches an
// expected mode.
unsigned modeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

// The chmod result is ignored, and later mode checks show whether it took effect.
void setMode(const QString &path, unsigned mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

// Sets the process umask for one test.
class Umask {
public:
    // umask returns the previous mask, which the destructor puts back, so the mask holds only for
    // this object's lifetime.
    explicit Umask(mode_t m) : old_(::umask(m)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

class FileKeeping : public kx::test::Fixture {};

TEST_F(FileKeeping, NewFilesAreTheUsersAloneAndReplacedFilesKeepTheirMode) {
    // With the mask 022, a file created with the usual 0666 would end up as 0644. Expecting 0600
    // under both masks shows that new files do not follow the umask.
    for (const mode_t mask : {mode_t(077), mode_t(022)}) {
        Umask umask(mask);
        const QString fresh = kx::programFile(QStringLiteral("fresh-%1.ini").arg(mask));
        ASSERT_TRUE(kx::writeFileAtomically(fresh, "new"));
        EXPECT_EQ(modeOf(fresh), 0600u) << "umask " << mask;

        const QString shared = kx::programFile(QStringLiteral("shared-%1.ini").arg(mask));
        ASSERT_TRUE(kx::writeFileAtomically(shared, "old"));
        setMode(shared, 0640);
        ASSERT_TRUE(kx::writeFileAtomically(shared, "new"));
        // An existing file keeps the mode it was given, here 0640, under either mask.
        EXPECT_EQ(modeOf(shared), 0640u) << "umask " << mask;

        // The settings and the autostart file go the same way.
        kx::RegistryStore &reg = kx::RegistryStore::instance();
        // Removing both files and reloading makes the next write create them fresh, so their mode
        // is that of new files.
        QFile::remove(reg.filePath());
        QFile::remove(kx::autostartDesktopFile());
        reg.reload();
        // Writing the autostart value must also produce the autostart desktop file, which the
        // check below expects.
        reg.writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("/usr/bin/kalvorix s s"));
        EXPECT_EQ(modeOf(reg.filePath()), 0600u) << "umask " << mask;
        EXPECT_EQ(modeOf(kx::autostartDesktopFile()), 0600u) << "umask " << mask;
    }
}

TEST_F(FileKeeping, ASymbolicLinkStaysALinkAndItsTargetGetsTheChange) {
    const QString link = kx::programFile(QStringLiteral("data.ini"));
    const QString real = home.dataHome() + QStringLiteral("/synced/real.ini");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(real).absolutePath()));
    ASSERT_TRUE(kx::writeFileAtomically(real, "old"));
    setMode(real, 0644);
    ASSERT_EQ(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(link).constData()), 0);

    // saveTarget resolves the link to its target, and the save writes there.
    EXPECT_EQ(kx::saveTarget(link), real);
    ASSERT_TRUE(kx::writeFileAtomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), QByteArray("new"));
    // The target keeps 0644, the mode of an existing file, not the 0600 that new files get.
    EXPECT_EQ(modeOf(real), 0644u);
    // No temporary file stays beside the link or the target.
    EXPECT_EQ(QDir(QFileInfo(real).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"real.ini"});

    // A relative link whose target does not exist yet: the target is made.
    const QString dangling = kx::programFile(QStringLiteral("notes.ini"));
    // The relative target resolves against the link's folder and does not exist yet.
    ASSERT_EQ(::symlink("../synced/later.ini", QFile::encodeName(dangling).constData()), 0);
    ASSERT_TRUE(kx::writeFileAtomically(dangling, "made"));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(readFile(home.dataHome() + QStringLiteral("/synced/later.ini")), QByteArray("made"));

    // A loop of links ends with a refusal, not a hang.
    const QString a = kx::programFile(QStringLiteral("a.ini")), b = kx::programFile(QStringLiteral("b.ini"));
    ASSERT_EQ(::symlink(QFile::encodeName(b).constData(), QFile::encodeName(a).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    // The result is ignored, and the test passes as long as the call returns on the loop of links.
    kx::saveTarget(a);
}

TEST_F(FileKeeping, AWriteProtectedFileIsNotReplaced) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    ASSERT_TRUE(kx::writeFileAtomically(path, "kept"));
    // Mode 0444 leaves nobody with write permission. The save must refuse it rather than replace
    // the file through the folder.
    setMode(path, 0444);
    QString error;
    kx::FileError kind = kx::FileError::None;
    EXPECT_TRUE(kx::isWriteProtected(path));
    EXPECT_FALSE(kx::writeFileAtomically(path, "lost", &error, &kind));
    EXPECT_EQ(kind, kx::FileError::NoPermission);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("kept"));
    // The refusal leaves both the content and the mode as they were.
    EXPECT_EQ(modeOf(path), 0444u);
}

TEST_F(FileKeeping, AVerifiedCopyThatDoesNotReadBackKeepsTheOldOne) {
    const QString path = kx::programFile(QStringLiteral("backupnew1.ini"));
    ASSERT_TRUE(kx::writeFileAtomically(path, "last whole copy"));
    // The verifier gets the bytes read back after the write. Returning false keeps the old file.
    EXPECT_FALSE(kx::writeFileAtomicallyVerified(path, "new copy", [](const QByteArray &) { return false; }));
    EXPECT_EQ(readFile(path), QByteArray("last whole copy"));
    QByteArray seen;
    EXPECT_TRUE(kx::writeFileAtomicallyVerified(path, "new copy", [&](const QByteArray &back) {
        seen = back;
        return true;
    }));
    // The verifier saw exactly the bytes that were written.
    EXPECT_EQ(seen, QByteArray("new copy"));
    EXPECT_EQ(readFile(path), QByteArray("new copy"));
}

// Each errno value maps to one of four kinds. ENOTDIR counts as not found, read-only file systems
// count as no permission, quota errors count as a full disk, and 0 maps to None.
TEST(FileErrors, TheSystemsReasonsFallIntoTheFourTheUserIsTold) {
    const struct {
        int code;
        kx::FileError kind;
    } cases[] = {
        {ENOENT, kx::FileError::NotFound},
        {ENOTDIR, kx::FileError::NotFound},
        {EACCES, kx::FileError::NoPermission},
        {EROFS, kx::FileError::NoPermission},
        {EPERM, kx::FileError::NoPermission},
        {ENOSPC, kx::FileError::DiskFull},
        {EDQUOT, kx::FileError::DiskFull},
        {EIO, kx::FileError::Other},
        {0, kx::FileError::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::fileErrorFromErrno(c.code), c.kind) << c.code;
}
