#include "platform/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error) {
    const QFileInfo info(path);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray tmpl = dir + "/." + QFile::encodeName(info.fileName()) + ".tmp-XXXXXX";
    auto fail = [&](const char *what) {
        if (error)
            *error = QStringLiteral("%1: %2 (%3)").arg(info.absoluteFilePath(), QString::fromLatin1(what),
                                                       QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fail("cannot create a temporary file");
    // Keep the permissions the old file had, or the usual ones for a new file.
    struct stat st {};
    if (::stat(target.constData(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    else
        ::fchmod(fd, 0644);
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int saved = errno;
            ::close(fd);
            ::unlink(tmpl.constData());
            errno = saved;
            return fail("cannot write");
        }
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(tmpl.constData());
        errno = saved;
        return fail("cannot flush");
    }
    ::close(fd);
    if (::rename(tmpl.constData(), target.constData()) != 0) {
        const int saved = errno;
        ::unlink(tmpl.constData());
        errno = saved;
        return fail("cannot replace the file");
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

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
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-60);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral(".*.tmp-??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : files)
        if (f.lastModified() < limit)
            QFile::remove(f.absoluteFilePath());
}

} // namespace kx
