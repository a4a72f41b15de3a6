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

const char kPrivateFolder[] = ".run";
const char kSocketName[] = "socket";
const char kLockName[] = "lock";

// A lock left held (a stopped copy, a stuck file system) delays a start this
// long at most; then the start goes on as one that found no socket.
constexpr int kLockWaitMilliseconds = 2000;
// A running copy too busy to take the connection at once.
constexpr int kHandoverSeconds = 2;

// Opens the private folder inside folder, making both when missing: -1 unless it
// is a folder of this user's own, entered through no link, that only they may use.
int openPrivateFolder(const QString &folder) {
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kPrivateFolder));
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

// Held while a start looks for the running copy and, finding none, takes its
// place, so two starts at once cannot both take it.
class ClaimLock {
public:
    explicit ClaimLock(int folderFd) {
        // O_NONBLOCK: a pipe put in its place does not stop the start.
        fd_ = ::openat(folderFd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ < 0)
            return;
        const QDeadlineTimer deadline(kLockWaitMilliseconds);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                return;
            QThread::msleep(5);
        }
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

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    for (Client &c : clients_)
        ::close(c.fd);
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

QString SingleInstance::canonicalProgramFolder() { return canonicalFolder(programFolderPath()); }

QString SingleInstance::socketPath() {
    return canonicalProgramFolder() + QLatin1Char('/') + QLatin1String(kPrivateFolder) + QLatin1Char('/') +
           QLatin1String(kSocketName);
}

bool SingleInstance::claim(const QString &request) {
    const QString folder = canonicalProgramFolder();
    // No private folder (someone else's, a file system without folders of ours):
    // nothing to meet on, and that does not stop the program.
    const int folderFd = openPrivateFolder(folder);
    if (folderFd < 0)
        return true;
    struct FolderCloser {
        int fd;
        ~FolderCloser() { ::close(fd); }
    } closer{folderFd};
    ClaimLock lock(folderFd);
    sockaddr_un addr;
    if (!socketAddress(folderFd, socketPath(), addr))
        return true;
    if (handTo(addr, request))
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
