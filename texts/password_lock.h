#pragma once
// The password lock: the password is kept only as a salted Argon2id hash in psw,
// never in clear, and the lock's state lives in closed, pswrem and autolock of
// Software\Vrok. The dialog reads its edits and boxes and calls these.
#include <QString>

namespace kx {

// A salted Argon2id hash of the text ("$argon2id$..."); empty when hashing failed.
QString hashPassword(const QString &password);
bool isPasswordHash(const QString &stored);
// The typed text against a stored value: a hash is verified; a value that is no
// hash (written by hand or by an older program) is compared exactly.
bool passwordMatches(const QString &stored, const QString &typed);

enum class LockCheck { Ok, Empty, Mismatch };

// Locking: the password twice (keepStored: the edits still show the stored
// password, untouched, so the hash in psw stays). On Ok: psw, closed "1",
// pswrem "1" or deleted.
LockCheck lockProgram(const QString &password, const QString &repeat, bool remember, bool keepStored);
// Unlocking with the password or the master code (pswmaster, a hash of the same
// form; none when empty). lockAgain: closed stays "1" and autolock "1", so the
// next start asks again; otherwise closed and autolock go, and psw and pswrem too
// unless the password was to be remembered and was not replaced by the master code.
LockCheck unlockProgram(const QString &typed, bool lockAgain);
// closed "1" asks for the password at start, unless there is no password at all:
// then nothing could ever unlock it, and closed is deleted.
bool startsLocked();
// The lock dialog's prefill: a password is remembered.
bool passwordRemembered();

} // namespace kx
