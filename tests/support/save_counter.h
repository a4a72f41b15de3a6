#pragma once
// Counts the saves of one file as the disk sees them: a file renamed into place
// under its name, or one written there in place and closed.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::test {

class SaveCounter {
public:
    explicit SaveCounter(const QString &file) : name_(QFileInfo(file).fileName().toUtf8()) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                                IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~SaveCounter() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    int saves() {
        alignas(inotify_event) char buf[16384];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                break;
            for (char *p = buf; p < buf + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                // A save closes its temporary file after the rename: that close is
                // the same save.
                if (e->len > 0 && name_ == e->name) {
                    if ((e->mask & IN_MOVED_TO) || !lastWasRename_)
                        ++count_;
                    lastWasRename_ = (e->mask & IN_MOVED_TO) != 0;
                }
                p += sizeof(inotify_event) + e->len;
            }
        }
        return count_;
    }

private:
    QByteArray name_;
    int fd_ = -1;
    int count_ = 0;
    bool lastWasRename_ = false;
};

// A file as it stands on the disk: its bytes and its inode. A save renames a new
// file into place, so an unchanged inode means no save at all, not one that
// wrote the same bytes again.
struct StoredFile {
    QByteArray bytes;
    ino_t inode = 0;
    bool operator==(const StoredFile &) const = default;
    static StoredFile of(const QString &path) {
        StoredFile f;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            f.bytes = file.readAll();
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            f.inode = st.st_ino;
        return f;
    }
};

} // namespace kx::test
