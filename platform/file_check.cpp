#include "platform/file_check.h"

#include <QFile>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

FileError fileErrorFromErrno(int error) {
    switch (error) {
    case 0: return FileError::None;
    case ENOENT:
    case ENOTDIR: return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError::DiskFull;
    default: return FileError::Other;
    }
}

namespace {

qint64 g_tickForTests = 0;

constexpr size_t kDigestBlock = size_t(64) << 10;
constexpr size_t kReadChunk = size_t(1) << 20;

qint64 nanoseconds(const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

qint64 truncated(qint64 ns) { return g_tickForTests > 0 ? ns - ns % g_tickForTests : ns; }

} // namespace

qint64 readFromFile(int fd, char *p, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, p + got, n - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        got += size_t(r);
    }
    return qint64(got);
}

int openRegularFile(const QString &path, struct stat &st, FileError *why) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all: what stands there says why.
        const int error = errno;
        struct stat there {};
        if (why)
            *why = ::stat(name.constData(), &there) == 0 && !S_ISREG(there.st_mode) ? FileError::NotRegular
                                                                                    : fileErrorFromErrno(error);
        errno = error;
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        if (why)
            *why = fileErrorFromErrno(error);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (why)
            *why = FileError::NotRegular;
        errno = EINVAL;
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag goes for clarity.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FileIdentity identityOf(const struct stat &st) {
    FileIdentity id;
    id.size = st.st_size;
    id.mtimeNs = truncated(nanoseconds(st.st_mtim));
    id.ctimeNs = truncated(nanoseconds(st.st_ctim));
    id.inode = st.st_ino;
    id.device = st.st_dev;
    id.valid = true;
    return id;
}

void setFileTimeTickForTests(qint64 ns) { g_tickForTests = ns; }

bool identitySettled(const FileIdentity &id) {
    if (!id.valid)
        return false;
    // A time of whole seconds comes from a file system that may keep no finer
    // ones: two seconds (vfat) then; else a few clock ticks of the kernel, which
    // stamps files with a clock of its own that runs up to a tick behind.
    const qint64 tick = g_tickForTests > 0             ? g_tickForTests
                        : id.ctimeNs % 1000000000 == 0 ? qint64(2000000000)
                                                       : qint64(30000000);
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now) - id.ctimeNs > tick + 20000000;
}

StreamDigest::StreamDigest() : pending_(new char[kDigestBlock]) {}
StreamDigest::~StreamDigest() = default;

void StreamDigest::mix(const char *p, size_t n) {
    // Each block's hash seeds the next one's: the order of the blocks counts.
    const size_t seed = size_t(hash_ ^ 0x9E3779B97F4A7C15ull) | 1;
    hash_ = quint64(qHashBits(p, n, seed)) * 0xFF51AFD7ED558CCDull + hash_;
}

void StreamDigest::add(const char *p, size_t n) {
    size_ += qint64(n);
    if (filled_) {
        const size_t take = std::min(n, kDigestBlock - filled_);
        std::memcpy(pending_.get() + filled_, p, take);
        filled_ += take;
        p += take;
        n -= take;
        if (filled_ < kDigestBlock)
            return;
        mix(pending_.get(), kDigestBlock);
        filled_ = 0;
    }
    for (; n >= kDigestBlock; p += kDigestBlock, n -= kDigestBlock)
        mix(p, kDigestBlock);
    if (n) {
        std::memcpy(pending_.get(), p, n);
        filled_ = n;
    }
}

quint64 StreamDigest::value() const {
    StreamDigest copy;
    copy.hash_ = hash_;
    if (filled_)
        copy.mix(pending_.get(), filled_);
    return copy.hash_ ^ quint64(size_);
}

OnDisk compareWithDisk(const QString &path, KnownFile &stamp, QByteArrayView text, FileError *why) {
    if (stamp.kind == KnownFile::Kind::Unknown)
        return OnDisk::Same;
    struct stat st {};
    FileError error = FileError::None;
    const int fd = openRegularFile(path, st, &error);
    if (why)
        *why = error;
    if (fd < 0) {
        if (error == FileError::NotFound)
            return stamp.kind == KnownFile::Kind::Absent ? OnDisk::Same : OnDisk::Missing;
        return error == FileError::NotRegular ? OnDisk::NotRegular : OnDisk::Unreadable;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (stamp.kind == KnownFile::Kind::Absent)
        return OnDisk::Changed;
    const FileIdentity now = identityOf(st);
    if (stamp.settled && now == stamp.identity)
        return OnDisk::Same;
    const qint64 size = stamp.kind == KnownFile::Kind::Text ? qint64(text.size()) : stamp.size;
    if (st.st_size != size)
        return OnDisk::Changed;
    // The file's bytes against the text or the digest, a chunk at a time, into one
    // buffer kept for the thread: a fresh one would take its pages anew each time.
    static thread_local std::unique_ptr<char[]> chunk(new char[kReadChunk]);
    StreamDigest digest;
    qint64 at = 0;
    for (;;) {
        const qint64 got = readFromFile(fd, chunk.get(), kReadChunk);
        if (got < 0) {
            if (why)
                *why = fileErrorFromErrno(errno);
            return OnDisk::Unreadable;
        }
        if (got == 0)
            break;
        if (at + got > size)
            return OnDisk::Changed; // it grew meanwhile
        if (stamp.kind == KnownFile::Kind::Text) {
            if (std::memcmp(chunk.get(), text.data() + at, size_t(got)) != 0)
                return OnDisk::Changed;
        } else {
            digest.add(chunk.get(), size_t(got));
        }
        at += got;
    }
    if (at != size || (stamp.kind == KnownFile::Kind::Digest && digest.value() != stamp.digest))
        return OnDisk::Changed;
    // A file written while it was read is no file to trust.
    struct stat after {};
    if (::fstat(fd, &after) != 0 || !(identityOf(after) == now))
        return OnDisk::Changed;
    stamp.identity = now;
    stamp.settled = identitySettled(now);
    return OnDisk::Same;
}

bool readRegularFile(const QString &path, QByteArray &bytes, FileError *why) {
    struct stat st {};
    const int fd = openRegularFile(path, st, why);
    if (fd < 0)
        return false;
    bytes.clear();
    bytes.resize(qsizetype(st.st_size));
    qint64 at = 0;
    bool ok = true;
    for (;;) {
        if (at == bytes.size())
            bytes.resize(at + qsizetype(kReadChunk));
        const qint64 got = readFromFile(fd, bytes.data() + at, size_t(bytes.size() - at));
        if (got < 0) {
            if (why)
                *why = fileErrorFromErrno(errno);
            ok = false;
            break;
        }
        at += got;
        if (at < bytes.size())
            break;
    }
    ::close(fd);
    bytes.truncate(at);
    return ok;
}

} // namespace kx
