#pragma once
// Reading a file on disk, what identifies it, and whether it is still the one
// the program read or last wrote.
//
// Size, modification time and inode do not tell it: another program may write in
// place at the same size and put the time back, and a file system of 1- or
// 2-second times keeps the time of a change within that second. The change time
// (ctime) can be set by no program; once the clock has left it behind by more
// than the file system's tick, every later change gives another one. Until then
// only the bytes tell, and the program has them, or their digest.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>

struct stat;

namespace kx {

// Why a file could not be read or written, in the words the user is told.
// NotRegular: a FIFO, a device, a socket or a folder where a file should be.
enum class FileError { None, NotFound, NoPermission, DiskFull, NotRegular, Other };
FileError fileErrorFromErrno(int error);

// What identifies a file on disk without reading it: its size, modification and
// change times and inode. A file replaced by a rename has another inode, one
// written in place another change time (identitySettled says when that tells).
struct FileIdentity {
    bool valid = false;
    qint64 size = 0, mtimeNs = 0, ctimeNs = 0;
    quint64 inode = 0, device = 0;
    bool operator==(const FileIdentity &) const = default;
};

// Opens path for reading when it is a regular file (a link to one included), and
// fills st from the opened file. A FIFO, a device, a socket or a folder is refused
// at once, never waited on (FileError::NotRegular). -1 with why set on failure.
int openRegularFile(const QString &path, struct stat &st, FileError *why = nullptr);

// Reads up to n bytes from fd, fewer only at the file's end; -1 on an error.
qint64 readFromFile(int fd, char *p, size_t n);

// The identity of an opened or written file, its times as the file system's tick
// keeps them.
FileIdentity identityOf(const struct stat &st);

// Tests: file times as a file system of that tick keeps them (1 s of ext4 with
// small inodes, 2 s of vfat); 0 keeps them as they are.
void setFileTimeTickForTests(qint64 ns);

// A digest of a byte stream, the same however the stream is cut into pieces.
class StreamDigest {
public:
    StreamDigest();
    ~StreamDigest();
    void add(const char *p, size_t n);
    quint64 value() const; // of everything added so far
    qint64 size() const { return size_; }

private:
    void mix(const char *p, size_t n);
    std::unique_ptr<char[]> pending_;
    size_t filled_ = 0;
    qint64 size_ = 0;
    quint64 hash_ = 0;
};

// What a document knows of its file as it last read or wrote it.
struct KnownFile {
    enum class Kind {
        Unknown, // nothing read or written: nothing to compare with
        Absent,  // there was no file
        Text,    // the file held the document's text, byte for byte
        Digest,  // the file held what a save wrote: its size and digest
    };
    Kind kind = Kind::Unknown;
    FileIdentity identity;
    bool settled = false; // the identity alone tells any later change
    qint64 size = 0;
    quint64 digest = 0;
};

// True when the clock has passed the identity's change time by more than a tick
// of the file system: a later change cannot keep it.
bool identitySettled(const FileIdentity &id);

enum class OnDisk {
    Same,       // the bytes of the stamp (or still no file where there was none)
    Changed,    // other bytes, a file where there was none, or one being written
    Missing,    // gone since
    NotRegular, // a FIFO, a device, a socket or a folder in its place
    Unreadable, // there, but it cannot be read (the reason in why)
};
// Compares the file at path with the stamp; text is the document's text for a
// stamp of Kind::Text. The bytes are read only where the identity cannot tell.
// A file found the same gets its present identity in the stamp (after a touch the
// next look reads nothing). A stamp of Kind::Unknown is always the same.
OnDisk compareWithDisk(const QString &path, KnownFile &stamp, QByteArrayView text, FileError *why = nullptr);

// The whole file at path when it is a regular one; false with why set otherwise.
bool readRegularFile(const QString &path, QByteArray &bytes, FileError *why = nullptr);

} // namespace kx
