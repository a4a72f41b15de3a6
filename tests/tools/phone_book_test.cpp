// The SMS phone book and the dialling routine.
#include "platform/cp1250.h"
#include "platform/desktop.h"
#include "platform/ini.h"
#include "records/dialling.h"
#include "support/testenv.h"
#include "tools/phone_book.h"

#include <QDir>
#include <QFile>

using namespace kx;

// Only records with a non-empty mo are listed, as "Surname Name". names follows record order and
// sortedNames is sorted, with Č before N here; both keep duplicates. A duplicated name looks up
// the first record's number, and a name not listed gives an empty string.
TEST(PhoneBook, ListsTheRecordsWithAMobileNumberAndTheFirstOfEqualNamesWins) {
    IniDocument doc;
    doc.parse(cp1250::encode(QStringLiteral("[pocet]\r\npocet=4\r\n[1]\r\njm=Jan\r\npr=Novák\r\nmo=777111222\r\n"
                                            "[2]\r\njm=Eva\r\npr=Adamová\r\nmo=\r\n"
                                            "[3]\r\njm=Jan\r\npr=Novák\r\nmo=603000000\r\n"
                                            "[4]\r\njm=Ota\r\npr=Čapek\r\nmo=605\r\n")));
    const PhoneBook book = fillPhoneBook(doc);
    EXPECT_EQ(book.sortedNames, (QStringList{"Čapek Ota", "Novák Jan", "Novák Jan"}));
    EXPECT_EQ(book.names, (QStringList{"Novák Jan", "Novák Jan", "Čapek Ota"}));
    EXPECT_EQ(phoneBookNumber(book, QStringLiteral("Novák Jan")), QStringLiteral("777111222"));
    EXPECT_EQ(phoneBookNumber(book, QStringLiteral("Čapek Ota")), QStringLiteral("605"));
    EXPECT_TRUE(phoneBookNumber(book, QStringLiteral("Adamová Eva")).isEmpty());
}

// All 3005 records have a number, and the book stops at kPhoneBookLimit. Its last number comes
// from record 3000, so records are taken in file order.
TEST(PhoneBook, EndsAtTheLimit) {
    QByteArray text = "[pocet]\r\npocet=3005\r\n";
    for (int i = 1; i <= 3005; ++i)
        text += "[" + QByteArray::number(i) + "]\r\njm=J\r\nmo=" + QByteArray::number(i) + "\r\n";
    IniDocument doc;
    doc.parse(text);
    const PhoneBook book = fillPhoneBook(doc);
    EXPECT_EQ(book.mobilnicisla.size(), kPhoneBookLimit);
    EXPECT_EQ(book.mobilnicisla.last(), QStringLiteral("3000"));
}

class Dialling : public test::Fixture {
protected:
    // The process-output hook is cleared after each test so later tests run without it.
    void TearDown() override { setProcessOutput({}); }
};

TEST_F(Dialling, TheNumberGoesToTheDesktopAsOneTelephoneUrlAndNoShellStarts) {
    QStringList started;
    setProcessOutput([&](const QString &program, const QStringList &args) {
        started << program + QLatin1Char('|') + args.join(QLatin1Char('|'));
        return std::optional<QString>(QStringLiteral("org.example.Dialer.desktop\n"));
    });
    QList<QUrl> opened;
    setUrlOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    const QString cwd = QDir::currentPath();
    // With the working folder in the data home, the x a shell would create must land where the
    // test looks for it.
    QDir::setCurrent(home.dataHome());
    EXPECT_TRUE(dialNumber(QStringLiteral("1; touch x")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
    QDir::setCurrent(cwd);
    ASSERT_EQ(opened.size(), 1);
    // The whole text goes into a single tel: URL, percent-encoded.
    EXPECT_EQ(opened.first().toEncoded(), QByteArray("tel:1%3B%20touch%20x"));
    // The only program run is the query for the tel handler.
    EXPECT_EQ(started, QStringList{"xdg-mime|query|default|x-scheme-handler/tel"});
}

TEST_F(Dialling, WithoutAHandlerOrWhenTheOpenFailsNothingIsDialled) {
    QList<QUrl> opened;
    setUrlOpener([&](const QUrl &u) {
        opened << u;
        return false;
    });
    // An empty handler answer means no dialling and no open at all.
    setProcessOutput([](const QString &, const QStringList &) { return std::optional<QString>(QString()); });
    EXPECT_FALSE(dialNumber(QStringLiteral("603000000")));
    EXPECT_TRUE(opened.isEmpty());
    // A handler is named but the open fails, so the result is false after one open.
    setProcessOutput(
        [](const QString &, const QStringList &) { return std::optional<QString>(QStringLiteral("x.desktop")); });
    EXPECT_FALSE(dialNumber(QStringLiteral("603000000")));
    EXPECT_EQ(opened.size(), 1);
    // Without xdg-mime the desktop cannot be asked: the open decides.
    setProcessOutput([](const QString &, const QStringList &) { return std::optional<QString>(); });
    EXPECT_FALSE(dialNumber(QStringLiteral("603000000")));
    EXPECT_EQ(opened.size(), 2);
    // A number of only spaces is not dialled.
    EXPECT_FALSE(dialNumber(QStringLiteral("  ")));
}
