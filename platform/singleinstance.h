#pragma once
// One running copy of the program per user and data folder. Two copies on one
// data.ini would each save their own memory over the other's records, so a second
// start finds the first through a local socket in $XDG_RUNTIME_DIR, hands it its
// request and ends without touching a file.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace kx {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What a second start asks of the running copy.
    static inline const QString kShowRequest = QStringLiteral("show"); // a normal start
    static inline const QString kNoRequest = QStringLiteral("none");   // "s s", "u": nothing

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket of the current program folder (so copies of other sandboxes of
    // the same user do not meet).
    static QString socketPath();

    // True when this copy is now the running one (listening; a socket left by a
    // killed copy is removed). False when another copy answered: it got request
    // and this copy should end.
    bool claim(const QString &request);

signals:
    // A second start asked something of this copy.
    void requested(const QString &request);

private:
    void acceptConnection();
    void readClient(int fd, QSocketNotifier *notifier, const std::shared_ptr<QByteArray> &pending);
    int listenFd_ = -1;
    QSocketNotifier *listening_ = nullptr;
};

} // namespace kx
