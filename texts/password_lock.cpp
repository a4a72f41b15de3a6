/*
 * Keeps the program's lock password in the settings as a libsodium Argon2 hash string, and drives
 * the lock through the closed, pswrem, autolock and pswmaster values. lockProgram writes psw and
 * closed, and unlockProgram checks the typed text against psw, then against the master hash.
 * startsLocked decides at start whether to ask for the password. Values stored in clear are still
 * accepted; they are replaced by their hash when lockProgram keeps them or unlockProgram matches
 * them.
 */
#include "texts/password_lock.h"

#include "texts/settings.h"

#include <sodium.h>

namespace kx {
namespace {

const QString kPsw = QStringLiteral("psw");
const QString kPswrem = QStringLiteral("pswrem");
const QString kClosed = QStringLiteral("closed");
const QString kAutolock = QStringLiteral("autolock");
const QString kMaster = QStringLiteral("pswmaster");

bool sodiumReady() {
    // sodium_init runs once per process through this static. It returns 1 when libsodium is
    // already initialised, which also counts as ready; a failure makes every later hash and verify
    // fail.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool verifyHash(const QString &hash, const QString &typed) {
    if (!sodiumReady())
        return false;
    // A hash string is ASCII, so Latin-1 keeps it byte for byte. The typed text is checked as
    // UTF-8, the same bytes hashPassword hashes.
    const QByteArray h = hash.toLatin1();
    const QByteArray p = typed.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
}

} // namespace

QString hashPassword(const QString &password) {
    if (!sodiumReady())
        return QString();
    const QByteArray p = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool passwordMatches(const QString &stored, const QString &typed) {
    // An empty psw matches nothing, not even an empty typed text.
    if (stored.isEmpty())
        return false;
    return isPasswordHash(stored) ? verifyHash(stored, typed) : stored == typed;
}

LockCheck lockProgram(const QString &password, const QString &repeat, bool remember, bool keepStored) {
    const QString stored = nastaveni(kPsw);
    // Keeping means nothing when psw is empty: the typed pair is checked instead.
    keepStored = keepStored && !stored.isEmpty();
    if (keepStored && !isPasswordHash(stored)) {
        // A remembered password kept in clear is stored as its hash from now on.
        const QString hash = hashPassword(stored);
        if (hash.isEmpty())
            return LockCheck::Mismatch;
        zapisnastaveni(kPsw, hash);
    } else if (!keepStored) {
        if (password.isEmpty())
            return LockCheck::Empty;
        if (password != repeat)
            return LockCheck::Mismatch;
        const QString hash = hashPassword(password);
        // Without a hash there is nothing to unlock with: do not lock.
        if (hash.isEmpty())
            return LockCheck::Mismatch;
        zapisnastaveni(kPsw, hash);
    }
    zapisnastaveni(kClosed, QStringLiteral("1"));
    if (remember)
        zapisnastaveni(kPswrem, QStringLiteral("1"));
    else
        smaznastaveni(kPswrem);
    return LockCheck::Ok;
}

LockCheck unlockProgram(const QString &typed, bool lockAgain) {
    if (typed.isEmpty())
        return LockCheck::Empty;
    const QString stored = nastaveni(kPsw);
    bool byMaster = false;
    if (!passwordMatches(stored, typed)) {
        const QString master = nastaveni(kMaster);
        // A master code stored in clear is never accepted, because only a hash is verified here.
        if (!isPasswordHash(master) || !verifyHash(master, typed))
            return LockCheck::Mismatch;
        byMaster = true;
    } else if (!isPasswordHash(stored)) {
        // A password kept in clear is replaced by its hash the first time it unlocks.
        const QString hash = hashPassword(typed);
        // If hashing fails, the clear value stays and still unlocks next time.
        if (!hash.isEmpty())
            zapisnastaveni(kPsw, hash);
    }
    if (lockAgain) {
        zapisnastaveni(kAutolock, QStringLiteral("1"));
        return LockCheck::Ok;
    }
    smaznastaveni(kAutolock);
    smaznastaveni(kClosed);
    if (nastaveni(kPswrem) != QLatin1String("1") || byMaster) {
        smaznastaveni(kPsw);
        smaznastaveni(kPswrem);
    }
    return LockCheck::Ok;
}

bool startsLocked() {
    if (nastaveni(kClosed) != QLatin1String("1"))
        return false;
    // With no psw and no hashed master, unlockProgram could match nothing, so the lock is dropped
    // rather than shutting the user out.
    if (nastaveni(kPsw).isEmpty() && !isPasswordHash(nastaveni(kMaster))) {
        smaznastaveni(kClosed);
        return false;
    }
    return true;
}

bool passwordRemembered() { return nastaveni(kPswrem) == QLatin1String("1") && !nastaveni(kPsw).isEmpty(); }

} // namespace kx
