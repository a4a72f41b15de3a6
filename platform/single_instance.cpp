#include "platform/single_instance.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace kx {

namespace {

// Plain local sockets: the network library and what it loads (Kerberos, proxy
// lookup) would be loaded by every start for this one socket.

// Each user's private folder is ".run-" and the user id; beside it, each user's
// running copy holds a lock on ".in-use-" and the user id, and a start of any user
// holds ".in-use" while it looks at the others' files and takes its own.
const char kPrivateFolder[] = ".run-";
const char kSocketName[] = "socket";
const char kLockName[] = "lock";
const char kInUse[] = ".in-use";

// A lock left held (a stopped copy, a stuck file system) delays a start this
// long at most; then the start goes on as one that found no socket.
constexpr int kLockWaitMilliseconds = 2000;
// A running copy too busy to take the connection at once.
constexpr int kHandoverSeconds = 2;

// Opens the private folder inside folder, making both when missing: -1 unless it
// is a folder of this user's own, entered through no link, that only they may use.
int openPrivateFolder(const QString &folder, unsigned user) {
    QDir().mkpath(folder);
    const QByteArray path =
        QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kPrivateFolder) + QString::number(user));
    ::mkdir(path.constData(), 0700);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Fills addr for the socket: its full path, or where that is too long for a local
// socket, the same file reached through the open private folder.
bool socketAddress(int folderFd, const QString &path, sockaddr_un &addr) {
    QByteArray name = QFile::encodeName(path);
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof addr.sun_path)
        name = "/proc/self/fd/" + QByteArray::number(folderFd) + '/' + kSocketName;
    if (name.isEmpty() || size_t(name.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    return true;
}

bool writeAll(int fd, const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Waits, a bounded time, for an exclusive lock on fd; false when it did not come.
bool lockWithin(int fd) {
    const QDeadlineTimer deadline(kLockWaitMilliseconds);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Opens a regular file of the folder without following a link; a pipe put in its
// place does not stop the start (O_NONBLOCK). -1 when that is not what is there.
int openRegular(int dirFd, const char *name, int flags, bool mineOnly) {
    const int fd = ::openat(dirFd, name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (mineOnly && st.st_uid != ::geteuid()))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Held while a start looks for the running copy and, finding none, takes its
// place, so two starts at once cannot both take it.
class ClaimLock {
public:
    explicit ClaimLock(int fd) : fd_(fd) {
        if (fd_ >= 0)
            lockWithin(fd_);
    }
    ~ClaimLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ClaimLock(const ClaimLock &) = delete;
    ClaimLock &operator=(const ClaimLock &) = delete;

private:
    int fd_ = -1;
};

// A file of the folder whose lock the starts of every user look at: made readable
// for all, whatever the umask (a lock needs only a file open for reading).
int openShared(int dirFd, const char *name) {
    int fd = openRegular(dirFd, name, O_RDWR | O_CREAT, false);
    if (fd < 0)
        fd = openRegular(dirFd, name, O_RDONLY, false); // another user's, not ours to write
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0044) != 0044)
        ::fchmod(fd, 0644);
    return fd;
}

// The user of another user's copy that runs on the folder (the owner of a lock
// on an ".in-use-" file other than user's own), or -1 when none runs.
long long otherUsersCopy(const QString &folder, int dirFd, unsigned user) {
    const QString prefix = QLatin1String(kInUse) + QLatin1Char('-');
    const QStringList names =
        QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        bool ok = false;
        const unsigned other = name.mid(prefix.size()).toUInt(&ok);
        if (!ok || other == user)
            continue;
        const int fd = openRegular(dirFd, QFile::encodeName(name).constData(), O_RDONLY, false);
        if (fd < 0)
            continue; // a file nobody may look at holds nothing the start can know of
        int rc;
        do
            rc = ::flock(fd, LOCK_SH | LOCK_NB);
        while (rc != 0 && errno == EINTR);
        const bool held = rc != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        if (held)
            return other;
    }
    return -1;
}

QString userName(unsigned user) {
    if (const passwd *pw = ::getpwuid(uid_t(user)); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(user);
}

// True when a running copy took the connection. The request is then its to read,
// even when it is too busy to read it at once: this start must not run beside it.
bool handTo(const sockaddr_un &addr, const QString &request) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A local connect is answered at once (refused when nobody listens) unless the
    // running copy's queue is full; then it waits this long.
    const timeval limit{kHandoverSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr);
    while (rc != 0 && errno == EINTR);
    // EAGAIN: somebody listens but took no connection in time.
    const bool taken = rc == 0 || errno == EAGAIN;
    if (rc == 0)
        writeAll(fd, request.toUtf8() + '\n');
    ::close(fd);
    return taken;
}

// The path of folder with its links resolved; of a folder not there yet, its
// nearest existing parent resolved and the rest as written.
QString canonicalFolder(const QString &folder) {
    QString existing = QDir::cleanPath(folder);
    QString rest;
    for (;;) {
        const QString real = QFileInfo(existing).canonicalFilePath();
        if (!real.isEmpty())
            return rest.isEmpty() ? real : QDir::cleanPath(real + QLatin1Char('/') + rest);
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QDir::cleanPath(folder);
        rest = rest.isEmpty() ? existing.mid(slash + 1) : existing.mid(slash + 1) + QLatin1Char('/') + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : SingleInstance(unsigned(::geteuid()), parent) {}

SingleInstance::SingleInstance(unsigned user, QObject *parent) : QObject(parent), user_(user) {}

SingleInstance::~SingleInstance() {
    for (Client &c : clients_)
        ::close(c.fd);
    if (listenFd_ >= 0)
        ::close(listenFd_);
    if (holdFd_ >= 0)
        ::close(holdFd_);
}

QString SingleInstance::canonicalProgramFolder() { return canonicalFolder(programFolderPath()); }

QString SingleInstance::socketPath() {
    return canonicalProgramFolder() + QLatin1Char('/') + QLatin1String(kPrivateFolder) + QString::number(::geteuid()) +
           QLatin1Char('/') + QLatin1String(kSocketName);
}

bool SingleInstance::holdFolder(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder);
    const int dirFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return true;
    struct DirCloser {
        int fd;
        ~DirCloser() { ::close(fd); }
    } closer{dirFd};
    // Starts of different users look and take their files one after the other.
    ClaimLock lock(openShared(dirFd, kInUse));
    if (const long long other = otherUsersCopy(folder, dirFd, user_); other >= 0) {
        heldBy_ = userName(unsigned(other));
        return false;
    }
    const QByteArray own = QByteArray(kInUse) + '-' + QByteArray::number(user_);
    holdFd_ = openShared(dirFd, own.constData());
    // Held by an earlier copy of this user that no longer answers: it still tells
    // other users that the folder is taken, and this copy runs as before.
    if (holdFd_ >= 0 && ::flock(holdFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(holdFd_);
        holdFd_ = -1;
    }
    return true;
}

bool SingleInstance::claim(const QString &request) {
    const QString folder = canonicalProgramFolder();
    // No private folder (someone else's, a file system without folders of ours):
    // nothing to meet on, and that does not stop the program.
    heldBy_.clear();
    const int folderFd = openPrivateFolder(folder, user_);
    if (folderFd < 0)
        return true;
    struct FolderCloser {
        int fd;
        ~FolderCloser() { ::close(fd); }
    } closer{folderFd};
    ClaimLock lock(openRegular(folderFd, kLockName, O_RDWR | O_CREAT, true));
    sockaddr_un addr;
    const QString socket = folder + QLatin1Char('/') + QLatin1String(kPrivateFolder) + QString::number(user_) +
                           QLatin1Char('/') + QLatin1String(kSocketName);
    if (!socketAddress(folderFd, socket, addr))
        return true;
    if (handTo(addr, request))
        return false;
    // Another user's copy would save its own records over this one's, and this
    // copy cannot hand it anything: this start ends, and says why.
    if (!holdFolder(folder))
        return false;
    // Nobody answers: whatever is in the socket's place belongs to a copy that was killed.
    ::unlinkat(folderFd, kSocketName, 0);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    // Only this user may connect: the socket is made without rights for others.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 64) != 0) {
        ::close(fd);
        return true;
    }
    listenFd_ = fd;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnection);
    expiry_ = new QTimer(this);
    expiry_->setSingleShot(true);
    connect(expiry_, &QTimer::timeout, this, &SingleInstance::dropExpired);
    return true;
}

void SingleInstance::acceptConnection() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: all taken
        }
        // The oldest client has had the longest to speak: it makes room.
        if (int(clients_.size()) >= kMaxClients)
            drop(clients_.begin());
        Client &c = clients_.emplace_back();
        c.fd = fd;
        c.deadline = QDeadlineTimer(kClientMilliseconds);
        c.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(c.notifier, &QSocketNotifier::activated, this, [this, fd] { readClient(fd); });
        if (!expiry_->isActive())
            expiry_->start(kClientMilliseconds);
        // A quick client may have written and gone before the notifier runs.
        readClient(fd);
    }
}

void SingleInstance::readClient(int fd) {
    auto client = clients_.begin();
    while (client != clients_.end() && client->fd != fd)
        ++client;
    if (client == clients_.end())
        return;
    QByteArray &pending = client->pending;
    char buffer[256];
    bool closed = false;
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            pending.append(buffer, n);
            if (pending.size() > 1024)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    QStringList requests;
    for (qsizetype eol; (eol = pending.indexOf('\n')) >= 0;) {
        const QString line = QString::fromUtf8(pending.left(eol)).trimmed();
        pending.remove(0, eol + 1);
        // Only the known requests; a stray client changes nothing.
        if (line == kShowRequest || line == kNoRequest)
            requests << line;
    }
    // A client that says more than a request is cut off.
    if (closed || pending.size() > 1024)
        drop(client);
    // Last: what a request starts may run the event loop and come back here.
    for (const QString &r : requests)
        emit requested(r);
}

void SingleInstance::drop(std::list<Client>::iterator client) {
    client->notifier->setEnabled(false);
    client->notifier->disconnect(this);
    client->notifier->deleteLater();
    ::close(client->fd);
    clients_.erase(client);
}

void SingleInstance::dropExpired() {
    while (!clients_.empty() && clients_.front().deadline.hasExpired())
        drop(clients_.begin());
    // Clients come in deadline order: the first one left is the next to expire.
    if (!clients_.empty())
        expiry_->start(int(qMax<qint64>(1, clients_.front().deadline.remainingTime())));
}

} // namespace kx
