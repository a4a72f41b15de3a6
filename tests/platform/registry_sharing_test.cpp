// Two copies of the program on one settings file: each write changes its own value only.
#include "platform/registry.h"

#include "support/testenv.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kVrok = QStringLiteral("Software\\Vrok");

QString fileText(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs f in a second process (the other copy of the program) and waits for it.
template <class F> void inOtherCopy(F &&f) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        f();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

class RegistrySharing : public kx::test::Fixture {
protected:
    kx::RegistryStore &reg = kx::RegistryStore::instance();
};

TEST_F(RegistrySharing, AWriteOfOneCopyKeepsWhatTheOtherWrote) {
    reg.writeString(kVrok, QStringLiteral("Lang"), QStringLiteral("1"));
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("Lang")), QStringLiteral("1")); // A has read the file
    inOtherCopy([] { kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("B"), QStringLiteral("2")); });
    reg.writeString(kVrok, QStringLiteral("A"), QStringLiteral("1"));
    const QString text = fileText(reg.filePath());
    EXPECT_TRUE(text.contains(QStringLiteral("B=2\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A=1\r\n"))) << text.toStdString();
    // A read sees the other copy's change without a restart.
    inOtherCopy([] { kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("B"), QStringLiteral("3")); });
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("B")), QStringLiteral("3"));
    inOtherCopy([] { kx::RegistryStore::instance().deleteValue(kVrok, QStringLiteral("Lang")); });
    EXPECT_FALSE(reg.valueExists(kVrok, QStringLiteral("Lang")));
}

TEST_F(RegistrySharing, CopiesWritingAtTheSameTimeLoseNothing) {
    constexpr int kEach = 15;
    reg.writeString(kVrok, QStringLiteral("start"), QStringLiteral("1"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    auto writeMany = [](const char *who) {
        for (int i = 0; i < kEach; ++i)
            kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("%1%2").arg(QLatin1String(who)).arg(i),
                                                      QString::number(i));
    };
    if (child == 0) {
        writeMany("b");
        ::_exit(0);
    }
    writeMany("a");
    int status = 0;
    ::waitpid(child, &status, 0);
    reg.reload();
    for (const char *who : {"a", "b"})
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(reg.readString(kVrok, QStringLiteral("%1%2").arg(QLatin1String(who)).arg(i)), QString::number(i))
                << who << i;
}
