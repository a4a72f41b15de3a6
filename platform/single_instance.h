#pragma once
// One running copy of the program per data folder. Two copies on one data.ini
// would each save their own memory over the other's records, so a second start of
// the same user finds the first through a local socket in the user's private folder
// of the program folder itself (so any path to the folder, a link or another
// spelling, meets the same socket, whatever the session's runtime folder), hands it
// its request and ends without touching a file. A start of another user on a
// shared folder (a family folder) cannot reach that socket: it finds the running
// copy by the lock that copy holds on its user's file in the folder, and ends too.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <list>

class QSocketNotifier;
class QTimer;

namespace kx {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What a second start asks of the running copy.
    static inline const QString kShowRequest = QStringLiteral("show"); // a normal start
    static inline const QString kNoRequest = QStringLiteral("none");   // "s s", "u": nothing

    // A client that has not said its request and gone within this time is
    // dropped, and no more than kMaxClients are held at once (the oldest goes
    // first), so idle connections cannot pile up.
    static constexpr int kClientMilliseconds = 3000;
    static constexpr int kMaxClients = 8;

    explicit SingleInstance(QObject *parent = nullptr);
    // A copy that runs for user (a user id): the locks and the private folder are
    // the user's. Tests stand in for another user with it.
    SingleInstance(unsigned user, QObject *parent);
    ~SingleInstance() override;

    // The program folder with its links resolved (where it does not exist yet, its
    // nearest existing parent resolved and the rest as written). Copies of other
    // sandboxes of the same user do not meet.
    static QString canonicalProgramFolder();
    // The socket of the current program folder, in its private folder (0700).
    static QString socketPath();

    // True when this copy is now the running one (listening; a socket left by a
    // killed copy is removed), or when there is nothing to meet on. False when
    // this copy should end: another copy of the user answered and got request, or
    // a copy of another user runs on the folder (heldByOtherUser then says whose).
    bool claim(const QString &request);
    // After a claim that found another user's copy on the folder: that user's
    // login name (their user id where the system has no name for it); else empty.
    QString heldByOtherUser() const { return heldBy_; }

    // Clients held now (tests).
    int clientCount() const { return int(clients_.size()); }

signals:
    // A second start asked something of this copy.
    void requested(const QString &request);

private:
    struct Client {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        QByteArray pending;
        QDeadlineTimer deadline;
    };
    void acceptConnection();
    void readClient(int fd);
    void drop(std::list<Client>::iterator client);
    void dropExpired();
    bool holdFolder(const QString &folder);
    unsigned user_;
    QString heldBy_;
    int holdFd_ = -1; // the lock on this user's file in the folder, held while the copy runs
    int listenFd_ = -1;
    QSocketNotifier *listening_ = nullptr;
    std::list<Client> clients_; // oldest first
    QTimer *expiry_ = nullptr;
};

} // namespace kx
