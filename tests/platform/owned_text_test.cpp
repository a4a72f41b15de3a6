// The document holds the file's text in its own memory: it reads and saves as one
// parsed from the same bytes, and a file another program cuts or rewrites in
// place afterwards changes nothing it holds or writes; it is told as changed.
#include "platform/file_check.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include "support/testenv.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

using kx::IniDocument;

namespace {

// Records of a file of some size (about 100 KB), padded to exactly `size` bytes
// with a last key when size is given.
QByteArray records(int count, qsizetype size = 0) {
    QByteArray bytes("[pocet]\r\npocet=" + QByteArray::number(count) + "\r\n");
    for (int n = 1; n <= count; ++n)
        bytes += "[" + QByteArray::number(n) + "]\r\njm=Jana\r\npr=Nov\xE1kov\xE1 " + QByteArray::number(n) +
                 "\r\ndn=" + QByteArray::number(n % 28 + 1) + "\r\nmn=5\r\n";
    if (size) {
        bytes += "[pad]\r\nx=";
        bytes += QByteArray(size - bytes.size() - 2, 'x');
        bytes += "\r\n";
    }
    return bytes;
}

class OwnedDataText : public kx::test::Fixture {
protected:
    QString path = kx::programFile(QStringLiteral("data.ini"));

    // Written an hour ago, as a user's file stands at a start.
    void writeOld(const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = time(nullptr) - 3600;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // Another program changes the file in place (same inode).
    void inPlace(const QByteArray &bytes) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
        ASSERT_EQ(::ftruncate(fd, bytes.size()), 0);
        ::close(fd);
    }
    QByteArray onDisk() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Whether the process maps the data file now (it never should: another
    // program's write would show through a mapping).
    bool mapped() const {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
    }
    // Every record's keys read, as the engine reads them.
    void readAll(const IniDocument &doc, int count) {
        for (int n = 1; n <= count; ++n) {
            const QString s = QString::number(n);
            doc.readString(s, QStringLiteral("pr"));
            doc.readInteger(s, QStringLiteral("dn"), 0);
            doc.forEachRawLine(s, [](QByteArrayView, const IniDocument::RawValue &v) { v.toString(); });
        }
    }
};

TEST_F(OwnedDataText, ReadsWritesAndSavesAsTheDocumentOfItsBytes) {
    // A size of whole pages has no byte after it in the file's own mapping.
    for (const qsizetype size : {qsizetype(0), qsizetype(40 * 4096)}) {
        const QByteArray bytes = records(1500, size);
        writeOld(bytes);
        IniDocument fromBytes;
        fromBytes.parse(bytes);
        auto loaded = std::make_unique<IniDocument>();
        ASSERT_EQ(loaded->load(path), IniDocument::LoadResult::Ok) << size;
        EXPECT_FALSE(mapped()) << size;
        EXPECT_EQ(loaded->serialize(), fromBytes.serialize()) << size;
        EXPECT_EQ(loaded->readString(QStringLiteral("1234"), QStringLiteral("pr")), QString::fromUtf8("Nováková 1234"));

        // A copy keeps the text after its original is gone; its saves replace the
        // file, and a second save still writes from the text read.
        IniDocument copy(*loaded);
        loaded.reset();
        for (IniDocument *doc : {&copy, &fromBytes}) {
            doc->writeString(QStringLiteral("77"), QStringLiteral("x2"), QStringLiteral("-1"));
            doc->eraseSection(QStringLiteral("1500"));
        }
        ASSERT_TRUE(copy.save(path)) << size;
        EXPECT_EQ(onDisk(), fromBytes.serialize()) << size;
        for (IniDocument *doc : {&copy, &fromBytes})
            doc->writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("1499"));
        ASSERT_TRUE(copy.save(path)) << size;
        EXPECT_EQ(onDisk(), fromBytes.serialize()) << size;
    }
    EXPECT_FALSE(mapped());
}

TEST_F(OwnedDataText, AFileCutOrRewrittenInPlaceChangesNothingTheDocumentHoldsOrSaves) {
    const QByteArray bytes = records(2000);
    struct Change {
        const char *what;
        QByteArray to;
    } changes[] = {
        {"cut to its first line", bytes.left(9)},
        {"cut to nothing", QByteArray()},
        {"cut in the middle of a record", bytes.left(bytes.size() / 2 + 3)},
        {"rewritten, same size", QByteArray(bytes).replace("Jana", "Hana")},
        {"rewritten longer", bytes + "[2001]\r\njm=Eva\r\n"},
    };
    for (const Change &c : changes) {
        writeOld(bytes);
        IniDocument doc;
        ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok) << c.what;
        doc.readString(QStringLiteral("1"), QStringLiteral("jm")); // some sections taken apart before
        EXPECT_EQ(doc.fileOnDisk(), kx::OnDisk::Same) << c.what;
        inPlace(c.to);
        readAll(doc, 2000);
        EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Jana")) << c.what;
        EXPECT_EQ(doc.fileOnDisk(), kx::OnDisk::Changed) << c.what;
        doc.writeString(QStringLiteral("1"), QStringLiteral("x1"), QStringLiteral("-1"));
        IniDocument expected;
        expected.parse(bytes);
        expected.writeString(QStringLiteral("1"), QStringLiteral("x1"), QStringLiteral("-1"));
        // The document's own save (the data layer asks first) writes it whole.
        ASSERT_TRUE(doc.save(path)) << c.what;
        EXPECT_EQ(onDisk(), expected.serialize()) << c.what;
        EXPECT_EQ(doc.fileOnDisk(), kx::OnDisk::Same) << c.what;
        // What the other program leaves next is read by the next load.
        inPlace(c.to);
        const IniDocument::LoadResult again = doc.load(path);
        if (c.to.size() > 9) {
            ASSERT_EQ(again, IniDocument::LoadResult::Ok) << c.what;
            EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("jm")),
                      QString::fromLatin1(c.to.contains("Hana") ? "Hana" : "Jana"))
                << c.what;
            EXPECT_FALSE(doc.valueExists(QStringLiteral("1"), QStringLiteral("x1"))) << c.what;
        }
    }
}

// Many documents of one large file each hold a text of their own.
TEST_F(OwnedDataText, ManyDocumentsOfOneFileEachReadItWhole) {
    const QByteArray bytes = records(2000);
    writeOld(bytes);
    std::vector<IniDocument> many(18);
    for (IniDocument &doc : many) {
        ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
        EXPECT_EQ(doc.readString(QStringLiteral("2000"), QStringLiteral("jm")), QStringLiteral("Jana"));
    }
    inPlace(records(5));
    for (IniDocument &doc : many)
        EXPECT_EQ(doc.readString(QStringLiteral("2000"), QStringLiteral("jm")), QStringLiteral("Jana"));
    EXPECT_FALSE(mapped());
}

// A digest of a stream is the same however it is cut, and tells a changed byte.
TEST(StreamDigest, IsTheSameForAnyCutAndTellsOneChangedByte) {
    QByteArray bytes(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) >> 3);
    auto digestIn = [&bytes](size_t piece) {
        kx::StreamDigest d;
        for (qsizetype at = 0; at < bytes.size(); at += qsizetype(piece))
            d.add(bytes.constData() + at, std::min<size_t>(piece, size_t(bytes.size() - at)));
        return d.value();
    };
    const quint64 whole = digestIn(size_t(bytes.size()));
    for (const size_t piece : {size_t(1), size_t(1000), size_t(65536), size_t(131072), size_t(99999)})
        EXPECT_EQ(digestIn(piece), whole) << piece;
    for (const qsizetype at : {qsizetype(0), qsizetype(65535), qsizetype(65536), bytes.size() - 1}) {
        bytes[at] = char(bytes[at] ^ 1);
        EXPECT_NE(digestIn(4096), whole) << at;
        bytes[at] = char(bytes[at] ^ 1);
    }
    EXPECT_NE(digestIn(4096), [&] {
        kx::StreamDigest d;
        d.add(bytes.constData(), size_t(bytes.size() - 1));
        return d.value();
    }());
}

} // namespace
