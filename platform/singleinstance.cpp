#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kx {

namespace {

// Plain local sockets: the network library and what it loads (Kerberos, proxy
// lookup) would be loaded by every start for this one socket.

// Fills addr for path; false when the path is too long for a local socket.
bool socketAddress(const QString &path, sockaddr_un &addr) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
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

class ClaimLock {
public:
    explicit ClaimLock(const QString &path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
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

bool handTo(const QString &path, const QString &request) {
    sockaddr_un addr;
    if (!socketAddress(path, addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A local connect is answered at once: refused when nobody listens.
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr);
    while (rc != 0 && errno == EINTR);
    const bool ok = rc == 0 && writeAll(fd, request.toUtf8() + '\n');
    ::close(fd);
    return ok;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

QString SingleInstance::socketPath() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    // The program folder's name, without creating it: a second copy touches no file.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(data + QStringLiteral("/kalvorix")));
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    return runtime + QStringLiteral("/kalvorix-") + QString::fromLatin1(hash) + QStringLiteral(".socket");
}

bool SingleInstance::claim(const QString &request) {
    const QString path = socketPath();
    ClaimLock lock(path + QStringLiteral(".lock"));
    if (handTo(path, request))
        return false;
    // Nobody answers: whatever socket file is there belongs to a copy that was killed.
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    // A socket that cannot be made (no runtime folder) does not stop the program.
    sockaddr_un addr;
    if (!socketAddress(path, addr))
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    // Only this user may connect: the socket is made without rights for others.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 16) != 0) {
        ::close(fd);
        return true;
    }
    listenFd_ = fd;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection() {
    for (;;) {
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: all taken
        }
        auto *notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        auto pending = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, client, notifier, pending] { readClient(client, notifier, pending); });
        // A quick client may have written and gone before the notifier runs.
        readClient(client, notifier, pending);
    }
}

void SingleInstance::readClient(int fd, QSocketNotifier *notifier, const std::shared_ptr<QByteArray> &pending) {
    if (!notifier->isEnabled())
        return;
    char buffer[256];
    bool closed = false;
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            pending->append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    for (qsizetype eol; (eol = pending->indexOf('\n')) >= 0;) {
        const QString line = QString::fromUtf8(pending->left(eol)).trimmed();
        pending->remove(0, eol + 1);
        // Only the known requests; a stray client changes nothing.
        if (line == kShowRequest || line == kNoRequest)
            emit requested(line);
    }
    // A client that says more than a request is cut off.
    if (closed || pending->size() > 1024) {
        notifier->setEnabled(false);
        ::close(fd);
        notifier->deleteLater();
        pending->clear();
    }
}

} // namespace kx
