// One running copy: a second start reaches the first, a killed copy's socket does not block.
#include "platform/folders.h"
#include "platform/single_instance.h"

#include "support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Waits (running the event loop) until pred holds; the bound is one only a hang reaches.
template <class P> bool waitFor(P pred, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

// A client of the running copy that connects and says nothing; -1 when the
// connection could not be made.
int idleClient() {
    const QByteArray path = QFile::encodeName(kx::SingleInstance::socketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    // The copy's queue may be full until its event loop runs.
    for (int i = 0; i < 100; ++i) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0)
            return fd;
        if (errno != EAGAIN)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ::close(fd);
    return -1;
}

// True once the other end has closed the connection.
bool closedByPeer(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, 0) == 1 && ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

} // namespace

class SingleCopy : public kx::test::Fixture {};

TEST_F(SingleCopy, ASecondStartHandsItsRequestToTheFirstAndEnds) {
    kx::SingleInstance first;
    QStringList got;
    QObject::connect(&first, &kx::SingleInstance::requested, [&](const QString &r) { got << r; });
    ASSERT_TRUE(first.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(QFileInfo::exists(kx::SingleInstance::socketPath()));

    kx::SingleInstance second;
    EXPECT_FALSE(second.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(second.heldByOtherUser().isEmpty());
    kx::SingleInstance third;
    EXPECT_FALSE(third.claim(kx::SingleInstance::kNoRequest));
    ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (QStringList{kx::SingleInstance::kShowRequest, kx::SingleInstance::kNoRequest}));
}

TEST_F(SingleCopy, TheSocketOfAKilledCopyDoesNotBlockTheStart) {
    // A socket file nobody listens on, as a killed copy leaves it.
    const QByteArray path = QFile::encodeName(kx::SingleInstance::socketPath());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kx::SingleInstance::socketPath()).absolutePath()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(path)));

    kx::SingleInstance copy;
    bool asked = false;
    QObject::connect(&copy, &kx::SingleInstance::requested, [&] { asked = true; });
    EXPECT_TRUE(copy.claim(kx::SingleInstance::kShowRequest));
    kx::SingleInstance later;
    EXPECT_FALSE(later.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(waitFor([&] { return asked; }));
}

TEST_F(SingleCopy, CopiesOfOtherDataFoldersDoNotMeet) {
    const QString mine = kx::SingleInstance::socketPath();
    kx::test::TempHome other;
    EXPECT_NE(kx::SingleInstance::socketPath(), mine);
}

TEST_F(SingleCopy, OnlyThisUserReachesTheSocketAndAStrayClientChangesNothing) {
    kx::SingleInstance copy;
    QStringList got;
    QObject::connect(&copy, &kx::SingleInstance::requested, [&](const QString &r) { got << r; });
    ASSERT_TRUE(copy.claim(kx::SingleInstance::kShowRequest));
    const QByteArray path = QFile::encodeName(kx::SingleInstance::socketPath());
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);

    // A client that sends something else, or far too much, is read and dropped.
    const auto send = [&](const QByteArray &bytes) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
        (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
        ::close(fd);
    };
    send("rm -rf /\n");
    send(QByteArray(5000, 'x'));
    send("show"); // a request without its line end is no request
    kx::SingleInstance later;
    EXPECT_FALSE(later.claim(kx::SingleInstance::kNoRequest));
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }));
    EXPECT_EQ(got, QStringList{kx::SingleInstance::kNoRequest});
}

TEST_F(SingleCopy, AnyPathToTheDataFolderMeetsTheSameCopy) {
    const QString real = home.dataHome();
    QTemporaryDir links;
    const QString link = links.filePath(QStringLiteral("link"));
    ASSERT_EQ(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(link).constData()), 0);
    // Before the program folder exists: the parent resolved, the rest as written.
    const QString before = kx::SingleInstance::socketPath();
    qputenv("XDG_DATA_HOME", QFile::encodeName(link));
    EXPECT_EQ(kx::SingleInstance::socketPath(), before);
    qputenv("XDG_DATA_HOME", QFile::encodeName(real));

    kx::SingleInstance first;
    QStringList got;
    QObject::connect(&first, &kx::SingleInstance::requested, [&](const QString &r) { got << r; });
    ASSERT_TRUE(first.claim(kx::SingleInstance::kShowRequest));
    EXPECT_EQ(kx::SingleInstance::socketPath(), before);
    const QString spellings[] = {link,
                                 link + QStringLiteral("/"),
                                 real + QStringLiteral("//"),
                                 real + QStringLiteral("/./"),
                                 real + QStringLiteral("/../") + QFileInfo(real).fileName(),
                                 link + QStringLiteral("/kalvorix/..")};
    for (const QString &spelling : spellings) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(spelling));
        kx::SingleInstance second;
        EXPECT_FALSE(second.claim(kx::SingleInstance::kNoRequest)) << spelling.toStdString();
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(real));
    EXPECT_TRUE(waitFor([&] { return got.size() == int(std::size(spellings)); }));
}

TEST_F(SingleCopy, ALongFolderPathStillMeetsTheCopy) {
    // Longer than a local socket's address can hold.
    const QString deep =
        home.dataHome() + QStringLiteral("/") + QString(60, 'a') + QStringLiteral("/") + QString(60, 'b');
    qputenv("XDG_DATA_HOME", QFile::encodeName(deep));
    ASSERT_GT(QFile::encodeName(kx::SingleInstance::socketPath()).size(), 108);
    kx::SingleInstance first;
    bool asked = false;
    QObject::connect(&first, &kx::SingleInstance::requested, [&] { asked = true; });
    ASSERT_TRUE(first.claim(kx::SingleInstance::kShowRequest));
    kx::SingleInstance second;
    EXPECT_FALSE(second.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(waitFor([&] { return asked; }));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.dataHome()));
}

TEST_F(SingleCopy, AHeldOrPlantedLockDelaysAStartABoundedTimeAndIsNeverFollowed) {
    const QString folder = QFileInfo(kx::SingleInstance::socketPath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString lock = folder + QStringLiteral("/lock");
    {
        // Held by something that never lets go: the start runs after a wait of its
        // own bound (a start that waited for the lock would hang here).
        const int held = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0600);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        kx::SingleInstance copy;
        EXPECT_TRUE(copy.claim(kx::SingleInstance::kShowRequest));
        // and a later start still finds it.
        kx::SingleInstance later;
        EXPECT_FALSE(later.claim(kx::SingleInstance::kShowRequest));
        ::close(held);
    }
    // A link in the lock's place is not followed: its target is neither made nor locked.
    ASSERT_TRUE(QFile::remove(lock));
    QTemporaryDir other;
    const QString target = other.filePath(QStringLiteral("victim"));
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(lock).constData()), 0);
    kx::SingleInstance copy;
    EXPECT_TRUE(copy.claim(kx::SingleInstance::kShowRequest));
    EXPECT_FALSE(QFileInfo::exists(target));
    kx::SingleInstance later;
    EXPECT_FALSE(later.claim(kx::SingleInstance::kShowRequest));
}

TEST_F(SingleCopy, IdleClientsAreDroppedAndNeverCrowdOutASecondStart) {
    kx::SingleInstance copy;
    QStringList got;
    QObject::connect(&copy, &kx::SingleInstance::requested, [&](const QString &r) { got << r; });
    ASSERT_TRUE(copy.claim(kx::SingleInstance::kShowRequest));

    const int silent = idleClient();
    const int unfinished = idleClient();
    ASSERT_GE(silent, 0);
    ASSERT_GE(unfinished, 0);
    ASSERT_EQ(::write(unfinished, "sho", 3), 3);
    ASSERT_TRUE(waitFor([&] { return copy.clientCount() == 2; }));
    EXPECT_TRUE(waitFor([&] { return closedByPeer(silent) && closedByPeer(unfinished); }));
    EXPECT_EQ(copy.clientCount(), 0);
    ::close(silent);
    ::close(unfinished);

    std::vector<int> crowd;
    for (int i = 0; i < 100; ++i) {
        const int fd = idleClient();
        ASSERT_GE(fd, 0) << i;
        crowd.push_back(fd);
    }
    QCoreApplication::processEvents();
    EXPECT_LE(copy.clientCount(), kx::SingleInstance::kMaxClients);
    kx::SingleInstance second;
    EXPECT_FALSE(second.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(waitFor([&] { return got == QStringList{kx::SingleInstance::kShowRequest}; }));
    EXPECT_LE(copy.clientCount(), kx::SingleInstance::kMaxClients);
    for (int fd : crowd)
        ::close(fd);
}

TEST_F(SingleCopy, AStartOfAnotherUserOnASharedFolderEndsAndSaysWhoseCopyHoldsIt) {
    // A family folder: two users' programs on one data folder. The locks key on the
    // user id, so another user is a copy that runs for another id.
    const mode_t mask = ::umask(077);
    const unsigned me = unsigned(::geteuid());
    unsigned other = 4000000;
    while (::getpwuid(uid_t(other)))
        ++other;
    const passwd *pw = ::getpwuid(uid_t(me));
    const QString myName = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(me);

    auto mine = std::make_unique<kx::SingleInstance>();
    QStringList mineGot;
    QObject::connect(mine.get(), &kx::SingleInstance::requested, [&](const QString &r) { mineGot << r; });
    ASSERT_TRUE(mine->claim(kx::SingleInstance::kShowRequest));
    // Every user may look at the lock of the running copy, whatever the umask.
    struct stat st {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(kx::programFolder() + QStringLiteral("/.in-use-") + QString::number(me)).constData(),
               &st),
        0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    for (const QString &request : {kx::SingleInstance::kShowRequest, kx::SingleInstance::kNoRequest}) {
        kx::SingleInstance theirs(other, nullptr);
        EXPECT_FALSE(theirs.claim(request));
        EXPECT_EQ(theirs.heldByOtherUser(), myName);
    }
    // My own second start still hands its request to my copy.
    kx::SingleInstance mySecond;
    EXPECT_FALSE(mySecond.claim(kx::SingleInstance::kNoRequest));
    EXPECT_TRUE(mySecond.heldByOtherUser().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !mineGot.isEmpty(); }));
    EXPECT_EQ(mineGot, QStringList{kx::SingleInstance::kNoRequest});

    // Once my copy has ended the other user's runs, and mine is refused in turn.
    mine.reset();
    auto theirs = std::make_unique<kx::SingleInstance>(other, nullptr);
    ASSERT_TRUE(theirs->claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(theirs->heldByOtherUser().isEmpty());
    kx::SingleInstance myLater;
    EXPECT_FALSE(myLater.claim(kx::SingleInstance::kShowRequest));
    EXPECT_EQ(myLater.heldByOtherUser(), QString::number(other)); // a user the system has no name for
    theirs.reset();
    kx::SingleInstance myLast;
    EXPECT_TRUE(myLast.claim(kx::SingleInstance::kShowRequest));
    ::umask(mask);
}
