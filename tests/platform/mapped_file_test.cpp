// A data file of some size is mapped rather than read: the document must read
// and save as one read from the same bytes, and a file another program cuts or
// rewrites in place while it is mapped must neither crash the program nor be
// overwritten with a mix of the old and the new text.
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/mapped_file.h"

#include "support/testenv.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

using kx::IniDocument;

namespace {

// Records enough to pass the mapping's lower bound, padded to exactly `size`
// bytes with a last key when size is given.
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

class MappedDataFile : public kx::test::Fixture {
protected:
    QString path = kx::programFile(QStringLiteral("data.ini"));

    // Written an hour ago: a file just written is read, not mapped.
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
    // Whether the process maps the data file now.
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

TEST_F(MappedDataFile, ReadsWritesAndSavesAsTheDocumentOfItsBytes) {
    // A size of whole pages has no byte after it in the file's own mapping.
    for (const qsizetype size : {qsizetype(0), qsizetype(40 * 4096)}) {
        const QByteArray bytes = records(1500, size);
        ASSERT_GE(size_t(bytes.size()), kx::kMapFrom);
        writeOld(bytes);
        IniDocument fromBytes;
        fromBytes.parse(bytes);
        auto loaded = std::make_unique<IniDocument>();
        ASSERT_EQ(loaded->load(path), IniDocument::LoadResult::Ok) << size;
        EXPECT_TRUE(mapped()) << size;
        EXPECT_EQ(loaded->serialize(), fromBytes.serialize()) << size;
        EXPECT_EQ(loaded->readString(QStringLiteral("1234"), QStringLiteral("pr")), QString::fromUtf8("Nováková 1234"));

        // A copy keeps the text after its original is gone; its saves replace the
        // file while the old text stays mapped, and a second save still writes it.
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
    EXPECT_FALSE(mapped()); // the last document is gone with its mapping
}

TEST_F(MappedDataFile, AFileCutOrRewrittenInPlaceIsNeitherACrashNorOverwritten) {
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
        ASSERT_TRUE(mapped()) << c.what;
        doc.readString(QStringLiteral("1"), QStringLiteral("jm")); // some sections taken apart before
        inPlace(c.to);
        readAll(doc, 2000);
        doc.serialize();
        doc.writeString(QStringLiteral("1"), QStringLiteral("x1"), QStringLiteral("-1"));
        QString error;
        EXPECT_FALSE(doc.save(path, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(onDisk(), c.to) << c.what;
        // The next load reads what the other program left.
        const IniDocument::LoadResult again = doc.load(path);
        if (c.to.isEmpty())
            EXPECT_EQ(again, IniDocument::LoadResult::Ok) << c.what;
        if (c.to.size() > 9) {
            ASSERT_EQ(again, IniDocument::LoadResult::Ok) << c.what;
            EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("jm")),
                      QString::fromLatin1(c.to.contains("Hana") ? "Hana" : "Jana"))
                << c.what;
        }
    }
}

// The guard takes only reads of a mapped text; a file just written is read.
TEST_F(MappedDataFile, ASmallOrJustWrittenFileIsRead) {
    const QByteArray bytes = records(2000);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    IniDocument fresh;
    ASSERT_EQ(fresh.load(path), IniDocument::LoadResult::Ok);
    EXPECT_FALSE(mapped());
    writeOld(records(5));
    IniDocument small;
    ASSERT_EQ(small.load(path), IniDocument::LoadResult::Ok);
    EXPECT_FALSE(mapped());
    // Beyond the mappings the guard covers, files are read as before.
    writeOld(bytes);
    std::vector<IniDocument> many(kx::MappedFile::kMaxMapped + 2);
    for (IniDocument &doc : many) {
        ASSERT_EQ(doc.load(path), IniDocument::LoadResult::Ok);
        EXPECT_EQ(doc.readString(QStringLiteral("2000"), QStringLiteral("jm")), QStringLiteral("Jana"));
    }
}

} // namespace
