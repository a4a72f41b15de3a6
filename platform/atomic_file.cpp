#include "platform/atomic_file.h"

#include "platform/file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

QString saveTarget(const QString &path) {
    QString current = QFileInfo(path).absoluteFilePath();
    // Bounded like the system's own resolution, so a loop of links ends.
    for (int hop = 0; hop < 40; ++hop) {
        const QByteArray encoded = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(encoded.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        QByteArray buf(PATH_MAX, '\0');
        const ssize_t n = ::readlink(encoded.constData(), buf.data(), size_t(buf.size()));
        if (n <= 0)
            return current;
        buf.truncate(n);
        const QString link = QFile::decodeName(buf);
        current = QDir::cleanPath(
            QDir::isAbsolutePath(link) ? link : QFileInfo(current).absolutePath() + QLatin1Char('/') + link);
    }
    return current;
}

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

bool writeImpl(const QString &path, const std::function<bool(const WritePiece &)> &fill,
               const std::function<bool(const QByteArray &)> *verify, QString *error, FileError *kind,
               FileIdentity *written = nullptr) {
    const QFileInfo info(saveTarget(path));
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray tmpl = dir + "/." + QFile::encodeName(info.fileName()) + ".tmp-XXXXXX";
    if (kind)
        *kind = FileError::None;
    auto fail = [&](const char *what, int code) {
        if (error)
            *error = QStringLiteral("%1: %2 (%3)")
                         .arg(info.absoluteFilePath(), QString::fromLatin1(what),
                              QString::fromLocal8Bit(std::strerror(code)));
        if (kind)
            *kind = fileErrorFromErrno(code);
        return false;
    };
    struct stat st {};
    const bool replacing = ::stat(target.constData(), &st) == 0;
    if (replacing && !S_ISREG(st.st_mode)) {
        if (error)
            *error = QStringLiteral("%1: not a regular file, not replaced").arg(info.absoluteFilePath());
        if (kind)
            *kind = FileError::NotRegular;
        return false;
    }
    if (replacing && isWriteProtected(info.absoluteFilePath()))
        return fail("the file is write-protected", EACCES);
    // The temporary file is locked while the save runs: the start-up cleanup
    // removes only unlocked ones, which no running save holds.
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        QByteArray name = tmpl;
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return fail("cannot create a temporary file", errno);
        struct stat made {};
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // A cleanup may have taken the file between its making and the lock.
        if (::fstat(fd, &made) != 0 || made.st_nlink == 0) {
            ::close(fd);
            fd = -1;
            continue;
        }
        tmpl = name;
    }
    if (fd < 0)
        return fail("cannot create a temporary file", EAGAIN);
    // A second handle keeps the lock from the close, which reports late write
    // errors, to the rename.
    const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    struct LockHolder {
        int fd;
        ~LockHolder() {
            if (fd >= 0)
                ::close(fd);
        }
    } holder{lockFd};
    // mkstemp made it 0600, right for a new file; a replaced file keeps its mode
    // and, where we may, its owner.
    if (replacing) {
        ::fchmod(fd, st.st_mode & 07777);
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Not ours to give away: the copy stays the saver's, as any new file would.
        }
    }
    auto abandon = [&](const char *what) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmpl.constData());
        return fail(what, saved);
    };
    qint64 total = 0;
    int writeError = 0;
    const WritePiece write = [&](const char *p, size_t left) {
        if (writeError)
            return false; // nothing goes in after a failed write, whatever fill does
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                writeError = errno;
                return false;
            }
            p += n;
            left -= size_t(n);
            total += n;
        }
        return true;
    };
    // A fill that throws leaves no temporary file behind.
    bool filled = false;
    try {
        filled = fill(write);
    } catch (...) {
        ::close(fd);
        ::unlink(tmpl.constData());
        throw;
    }
    if (!filled || writeError) {
        errno = writeError ? writeError : EIO;
        return abandon("cannot write");
    }
    if (::fsync(fd) != 0)
        return abandon("cannot flush");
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
        if (written.size() != total || !(*verify)(written)) {
            ::unlink(tmpl.constData());
            return fail("the written copy does not read back whole", EIO);
        }
    }
    if (::rename(tmpl.constData(), target.constData()) != 0) {
        const int saved = errno;
        ::unlink(tmpl.constData());
        return fail("cannot replace the file", saved);
    }
    // The identity is taken through the written file's own handle, after the
    // rename (which sets its change time): a file put in its place since never
    // passes for it.
    FileIdentity stamp;
    if (struct stat done{}; ::fstat(lockFd, &done) == 0)
        stamp = identityOf(done);
    // Make the rename itself durable.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (written)
        *written = stamp;
    return true;
}

std::function<bool(const WritePiece &)> wholeData(const QByteArray &data) {
    return [&data](const WritePiece &write) { return write(data.constData(), size_t(data.size())); };
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error, FileError *kind) {
    return writeImpl(path, wholeData(data), nullptr, error, kind);
}

bool writeFileAtomicallyInPieces(const QString &path, const std::function<bool(const WritePiece &)> &fill,
                                 QString *error, FileError *kind, FileIdentity *written) {
    return writeImpl(path, fill, nullptr, error, kind, written);
}

bool writeFileAtomicallyVerified(const QString &path, const QByteArray &data,
                                 const std::function<bool(const QByteArray &)> &verify, QString *error,
                                 FileError *kind) {
    return writeImpl(path, wholeData(data), &verify, error, kind);
}

bool copyFileAtomically(const QString &src, const QString &dst, QString *error, FileError *kind) {
    QByteArray bytes;
    FileError why = FileError::None;
    if (!readRegularFile(src, bytes, &why)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read%2")
                         .arg(src, why == FileError::NotRegular ? QStringLiteral(" (not a regular file)") : QString());
        if (kind)
            *kind = why;
        return false;
    }
    return writeFileAtomically(dst, bytes, error, kind);
}

bool makeFolders(const QString &path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makeFolders(parent))
        return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    // The new folder's entry is durable once its parent is synced.
    const int dfd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

namespace {

// True when name is a temporary file of a save: "." + the file's name + ".tmp-"
// + what mkstemp put in place of XXXXXX; with of given, of a save of that file only.
bool isTemporaryName(const QString &name, const QString &of = QString()) {
    const qsizetype mark = name.lastIndexOf(QLatin1String(".tmp-"));
    if (!name.startsWith(QLatin1Char('.')) || mark < 2 || mark + 5 >= name.size())
        return false;
    for (QChar c : QStringView(name).mid(mark + 5))
        if (!(c.isDigit() || (c.unicode() < 128 && c.isLetter())))
            return false;
    return of.isEmpty() || QStringView(name).mid(1, mark - 1) == of;
}

// Removes path when it is a regular file no running save holds locked.
void removeUnlockedTemporary(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {
    }, there{};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.constData(), &there) == 0 && there.st_dev == opened.st_dev && there.st_ino == opened.st_ino)
        ::unlink(name.constData());
    ::close(fd);
}

} // namespace

void removeInterruptedSavesOf(const QString &path) {
    const QFileInfo target(saveTarget(path));
    const QString folder = target.absolutePath();
    const QStringList there = QDir(folder).entryList({QLatin1Char('.') + target.fileName() + QLatin1String(".tmp-*")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : there)
        if (isTemporaryName(name, target.fileName()))
            removeUnlockedTemporary(folder + QLatin1Char('/') + name);
}

void removeInterruptedSaves(const QString &folder) {
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : entries) {
        // A linked file is saved beside its target, in a folder that need not be
        // ours: there only the temporary files of the target's own name go.
        if (f.isSymLink())
            removeInterruptedSavesOf(f.absoluteFilePath());
        else if (isTemporaryName(f.fileName()))
            removeUnlockedTemporary(f.absoluteFilePath());
    }
}

} // namespace kx
