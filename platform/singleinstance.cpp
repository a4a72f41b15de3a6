#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kx {

namespace {

constexpr int kConnectMs = 1000;

// Serialises the look-for-a-copy-then-listen step of two copies started at once,
// so that neither removes the other's fresh socket as stale.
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
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(request.toUtf8() + '\n');
    socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectMs);
    return true;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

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
    QLocalServer::removeServer(path);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    // A socket that cannot be made (no runtime folder) does not stop the program.
    server_->listen(path);
    return true;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        auto drain = [this, socket] {
            while (socket->canReadLine()) {
                const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                // Only the known requests; a stray client changes nothing.
                if (line == kShowRequest || line == kNoRequest)
                    emit requested(line);
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, drain);
        // A quick client may be gone before its line was read.
        connect(socket, &QLocalSocket::disconnected, this, [socket, drain] {
            drain();
            socket->deleteLater();
        });
        drain();
    }
}

} // namespace kx
