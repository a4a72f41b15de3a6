// One running copy: a second start reaches the first, a killed copy's socket does not block.
#include "platform/singleinstance.h"

#include "support/testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Waits (running the event loop) until pred holds or a second has passed.
template <class P> bool waitFor(P pred) {
    QElapsedTimer t;
    t.start();
    // Running the event loop lets the first copy accept and read its clients.
    while (!pred() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Returns pred's final value, so a timed-out wait gives false.
    return pred();
}

} // namespace

class SingleCopy : public kx::test::Fixture {};

TEST_F(SingleCopy, ASecondStartHandsItsRequestToTheFirstAndEnds) {
    kx::SingleInstance first;
    QStringList got;
    QObject::connect(&first, &kx::SingleInstance::requested, [&](const QString &r) { got << r; });
    ASSERT_TRUE(first.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(QFileInfo::exists(kx::SingleInstance::socketPath()));

    QElapsedTimer t;
    t.start();
    kx::SingleInstance second;
    EXPECT_FALSE(second.claim(kx::SingleInstance::kShowRequest));
    // The refused start must return at once and not wait for the first copy.
    EXPECT_LT(t.elapsed(), 1000);
    kx::SingleInstance third;
    // kNoRequest is still delivered to the first copy as a request.
    EXPECT_FALSE(third.claim(kx::SingleInstance::kNoRequest));
    ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (QStringList{kx::SingleInstance::kShowRequest, kx::SingleInstance::kNoRequest}));
}

TEST_F(SingleCopy, TheSocketOfAKilledCopyDoesNotBlockTheStart) {
    // A socket file nobody listens on, as a killed copy leaves it.
    const QByteArray path = QFile::encodeName(kx::SingleInstance::socketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must fit with room for the ending NUL, which the zeroed addr supplies.
    ASSERT_LT(size_t(path.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    // bind creates the socket file; closing right after leaves it with no listener.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(path)));

    kx::SingleInstance copy;
    bool asked = false;
    QObject::connect(&copy, &kx::SingleInstance::requested, [&] { asked = true; });
    // A leftover socket file does not stop the claim.
    EXPECT_TRUE(copy.claim(kx::SingleInstance::kShowRequest));
    kx::SingleInstance later;
    // The later start reaches this copy, so the old socket was replaced.
    EXPECT_FALSE(later.claim(kx::SingleInstance::kShowRequest));
    EXPECT_TRUE(waitFor([&] { return asked; }));
}

TEST_F(SingleCopy, CopiesOfOtherDataFoldersDoNotMeet) {
    const QString mine = kx::SingleInstance::socketPath();
    kx::test::TempHome other;
    // With another TempHome in place, the socket path differs.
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
    // Group and others get no permission bits on the socket.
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
    // None of these three clients sends a request.
    send("show"); // a request without its line end is no request
    kx::SingleInstance later;
    EXPECT_FALSE(later.claim(kx::SingleInstance::kNoRequest));
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }));
    // Only the later start's request arrives; the stray clients leave no entries.
    EXPECT_EQ(got, QStringList{kx::SingleInstance::kNoRequest});
}
