/*
 * Saves whole files by writing a hidden temporary file beside the real target, flushing it to disk
 * and renaming it over the target, so the name holds either the old or the new contents.
 * saveTarget first follows symbolic links, so the rename lands on the link's final target instead
 * of replacing the link. writeImpl carries every save: the plain and verified writers differ only
 * in whether a read-back check runs before the rename, and the copy reads its source whole first.
 * A failure removes the temporary file, keeps the old one and reports the errno as a message and a
 * FileError kind.
 */
#include "platform/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

// Folds errno values into the few kinds callers act on; 0 means no failure, and any code not
// listed (EIO among them) becomes Other.
FileError fileErrorFromErrno(int error) {
    switch (error) {
    case 0:
        return FileError::None;
    case ENOENT:
    case ENOTDIR:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    default:
        return FileError::Other;
    }
}

// Follows one link per pass. A path that does not exist or is not a link ends the walk, so a
// dangling link yields its missing target. A relative target is resolved against the folder
// holding the link: /home/u/a.txt pointing to data/a.txt gives /home/u/data/a.txt.
QString saveTarget(const QString &path) {
    QString current = QFileInfo(path).absoluteFilePath();
    // Bounded like the system's own resolution, so a loop of links ends.
    for (int hop = 0; hop < 40; ++hop) {
        const QByteArray encoded = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(encoded.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // readlink adds no terminator, so the buffer is later cut to the n bytes it reports.
        QByteArray buf(PATH_MAX, '\0');
        const ssize_t n = ::readlink(encoded.constData(), buf.data(), size_t(buf.size()));
        // An unreadable link ends the walk at the link itself.
        if (n <= 0)
            return current;
        buf.truncate(n);
        const QString link = QFile::decodeName(buf);
        current = QDir::cleanPath(QDir::isAbsolutePath(link) ? link
                                                             : QFileInfo(current).absolutePath() + QLatin1Char('/') + link);
    }
    // After 40 hops the last path reached is returned, whether or not it is still a link.
    return current;
}

// Checks the save target, so a link to a read-only file counts as protected; a missing target is
// not protected, which lets a new file be created.
bool isWriteProtected(const QString &path) {
    const QByteArray target = QFile::encodeName(saveTarget(path));
    struct stat st {};
    if (::stat(target.constData(), &st) != 0)
        return false;
    // The owner's write bit decides for the owner (root too, who could write
    // anyway); for anyone else the system's own check.
    if (st.st_uid == ::geteuid())
        return (st.st_mode & S_IWUSR) == 0;
    return ::access(target.constData(), W_OK) != 0;
}

namespace {

bool writeImpl(const QString &path, const QByteArray &data,
               const std::function<bool(const QByteArray &)> *verify, QString *error, FileError *kind) {
    const QFileInfo info(saveTarget(path));
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The temporary name is hidden and built from the target's, e.g. report.kx gives
    // .report.kx.tmp-XXXXXX with the six X filled by mkstemp. removeInterruptedSaves matches this
    // shape, so the two must change together.
    QByteArray tmpl = dir + "/." + QFile::encodeName(info.fileName()) + ".tmp-XXXXXX";
    // Reset first, so that a success reports None.
    if (kind)
        *kind = FileError::None;
    // Reports the target path, the failed step and the strerror text, and returns false so that
    // each failure path can end with return fail(...).
    auto fail = [&](const char *what, int code) {
        if (error)
            *error = QStringLiteral("%1: %2 (%3)").arg(info.absoluteFilePath(), QString::fromLatin1(what),
                                                       QString::fromLocal8Bit(std::strerror(code)));
        if (kind)
            *kind = fileErrorFromErrno(code);
        return false;
    };
    struct stat st {};
    // The same stat supplies the mode and the owner that the new copy takes over.
    const bool replacing = ::stat(target.constData(), &st) == 0;
    if (replacing && isWriteProtected(info.absoluteFilePath()))
        return fail("the file is write-protected", EACCES);
    // The temporary file sits in the target's own folder, so the rename stays on one file system.
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fail("cannot create a temporary file", errno);
    // mkstemp made it 0600, right for a new file; a replaced file keeps its mode
    // and, where we may, its owner.
    if (replacing) {
        ::fchmod(fd, st.st_mode & 07777);
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Not ours to give away: the copy stays the saver's, as any new file would.
        }
    }
    // errno is saved before close and unlink can overwrite it.
    auto abandon = [&](const char *what) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmpl.constData());
        return fail(what, saved);
    };
    const char *p = data.constData();
    qsizetype left = data.size();
    // write may take fewer bytes than asked, so the loop advances by what went in; EINTR retries
    // the same piece.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon("cannot write");
        }
        p += n;
        left -= n;
    }
    // Without this flush, a power loss after the rename could leave the name on an empty or
    // partial file.
    if (::fsync(fd) != 0)
        return abandon("cannot flush");
    // close can report a deferred write error; the descriptor is released either way, so it is not
    // closed again.
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(tmpl.constData());
        return fail("cannot write", saved);
    }
    if (verify) {
        // Read back what reached the disk, not what was in memory.
        QFile back(QFile::decodeName(tmpl));
        QByteArray written;
        if (back.open(QIODevice::ReadOnly))
            written = back.readAll();
        // A failed open leaves written empty, which fails the size check unless data is empty too.
        if (written.size() != data.size() || !(*verify)(written)) {
            ::unlink(tmpl.constData());
            return fail("the written copy does not read back whole", EIO);
        }
    }
    if (::rename(tmpl.constData(), target.constData()) != 0) {
        const int saved = errno;
        ::unlink(tmpl.constData());
        return fail("cannot replace the file", saved);
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened or synced does not fail the save, since the new contents are
    // already in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error, FileError *kind) {
    return writeImpl(path, data, nullptr, error, kind);
}

bool writeFileAtomicallyVerified(const QString &path, const QByteArray &data,
                                 const std::function<bool(const QByteArray &)> &verify, QString *error,
                                 FileError *kind) {
    return writeImpl(path, data, &verify, error, kind);
}

// The whole source is read into memory; a source that cannot be opened is reported with Qt's error
// text and leaves dst untouched.
bool copyFileAtomically(const QString &src, const QString &dst, QString *error) {
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(src, in.errorString());
        return false;
    }
    return writeFileAtomically(dst, in.readAll(), error);
}

void removeInterruptedSaves(const QString &folder) {
    // Only files last modified more than 60 seconds ago are removed, so a save still writing keeps
    // its file.
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-60);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral(".*.tmp-??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : files)
        if (f.lastModified() < limit)
            QFile::remove(f.absoluteFilePath());
}

} // namespace kx
