#include "platform/registry.h"

#include "platform/atomic_file.h"
#include "platform/editions.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

namespace {

// What identifies one state of the file on disk: a save by another copy renames a
// new file into place, so at least the inode or the time differs.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QString &path) {
    FileStamp s;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// An exclusive lock on a file beside the settings, held for one read-change-save.
// flock ends with the process, so a killed copy leaves no lock behind.
class WriteLock {
public:
    explicit WriteLock(const QString &settingsFile) {
        const QByteArray path = QFile::encodeName(settingsFile + QStringLiteral(".lock"));
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~WriteLock() {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    int fd_ = -1;
};

} // namespace

struct RegistryStore::Impl {
    IniDocument doc{IniDocument::Encoding::Utf8};
    QString path;    // the file the document was read from
    FileStamp stamp; // its state at that read
    bool loaded = false;
    int batchDepth = 0;
    std::vector<Change> held; // changes of the open batch, in their order
    bool mirrorHeld = false;  // the autostart file waits for the batch's save
};

RegistryStore &RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore() : d(new Impl) { reload(); }

QString RegistryStore::filePath() const { return configHome() + QLatin1String("/kalvorix/registry.ini"); }

void RegistryStore::readFile() const {
    d->path = filePath();
    d->stamp = stampOf(d->path);
    d->doc.load(d->path);
    d->loaded = true;
    if (d->doc.protectsDamagedFile()) {
        // A settings file that is not text is kept under another name and the
        // settings start afresh, so that they can be stored again.
        const QString kept = d->path + QStringLiteral(".damaged-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::rename(d->path, kept)) {
            damagedCopy_ = kept;
            d->doc.releaseDamagedFile();
            d->stamp = stampOf(d->path);
        }
    }
    for (const Change &c : d->held)
        apply(c);
}

void RegistryStore::refresh() const {
    if (!d->loaded || d->path != filePath() || !(stampOf(d->path) == d->stamp))
        readFile();
}

void RegistryStore::reload() {
    lastSaveOk_ = true;
    damagedCopy_.clear();
    d->batchDepth = 0;
    d->held.clear();
    d->mirrorHeld = false;
    readFile();
}

bool RegistryStore::apply(const Change &c) const {
    IniDocument &doc = d->doc;
    switch (c.kind) {
    case Change::Write:
        if (doc.valueExists(c.key, c.name) && doc.readString(c.key, c.name) == c.value)
            return false;
        doc.writeString(c.key, c.name, c.value);
        return true;
    case Change::DeleteValue:
        if (!doc.valueExists(c.key, c.name))
            return false;
        doc.deleteKey(c.key, c.name);
        return true;
    case Change::CreateKey:
        if (doc.sectionExists(c.key))
            return false;
        // An empty section is kept by writing and removing a value.
        doc.writeString(c.key, QStringLiteral("@"), QString());
        doc.deleteKey(c.key, QStringLiteral("@"));
        return true;
    case Change::DeleteKey: {
        const QString prefix = c.key.toCaseFolded() + QLatin1Char('\\');
        bool any = false;
        for (const QString &s : doc.sections())
            if (s.compare(c.key, Qt::CaseInsensitive) == 0 || s.toCaseFolded().startsWith(prefix)) {
                doc.eraseSection(s);
                any = true;
            }
        return any;
    }
    }
    return false;
}

bool RegistryStore::change(const Change &c) {
    if (d->batchDepth > 0) {
        refresh();
        if (!apply(c))
            return false;
        d->held.push_back(c);
        return true;
    }
    const QString path = filePath();
    makeFolders(QFileInfo(path).absolutePath());
    WriteLock lock(path);
    // What other copies saved since the last read is kept: only this change is ours.
    readFile();
    if (!apply(c))
        return false;
    lastSaveOk_ = d->doc.save(path);
    d->stamp = stampOf(path);
    return true;
}

void RegistryStore::beginBatch() { ++d->batchDepth; }

void RegistryStore::endBatch() {
    if (d->batchDepth == 0)
        return;
    if (d->batchDepth == 1)
        saveBatch();
    --d->batchDepth;
}

void RegistryStore::saveBatch() {
    if (!d->held.empty()) {
        const QString path = filePath();
        makeFolders(QFileInfo(path).absolutePath());
        WriteLock lock(path);
        // The held changes are made again on what the file holds now; when another
        // copy already stored the same values, nothing is written.
        const std::vector<Change> held = std::move(d->held);
        d->held.clear();
        readFile();
        bool changed = false;
        for (const Change &c : held)
            changed = apply(c) || changed;
        if (changed) {
            lastSaveOk_ = d->doc.save(path);
            d->stamp = stampOf(path);
        }
    }
    if (d->mirrorHeld) {
        d->mirrorHeld = false;
        mirrorAutostart();
    }
}

static QString normKey(const QString &key) {
    QString k = key;
    while (k.startsWith(QLatin1Char('\\')))
        k.remove(0, 1);
    while (k.endsWith(QLatin1Char('\\')))
        k.chop(1);
    return k;
}

bool RegistryStore::keyExists(const QString &key) const {
    refresh();
    const QString k = normKey(key);
    if (d->doc.sectionExists(k))
        return true;
    // A key with subkeys only exists too.
    // Compared in place, letters in either case: the timer asks this every minute.
    const QString prefix = k + QLatin1Char('\\');
    for (const QString &s : d->doc.sections())
        if (s.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

void RegistryStore::createKey(const QString &key) {
    const QString k = normKey(key);
    refresh();
    if (d->doc.sectionExists(k))
        return;
    change({Change::CreateKey, k, {}, {}});
}

void RegistryStore::deleteKey(const QString &key) {
    const QString k = normKey(key);
    // Most starts find nothing to delete: no lock and no read for them.
    if (!keyExists(k))
        return;
    if (change({Change::DeleteKey, k, {}, {}}))
        mirrorAutostart();
}

bool RegistryStore::valueExists(const QString &key, const QString &name) const {
    refresh();
    return d->doc.valueExists(normKey(key), name);
}

QString RegistryStore::readString(const QString &key, const QString &name) const {
    refresh();
    return d->doc.readString(normKey(key), name);
}

void RegistryStore::writeString(const QString &key, const QString &name, const QString &value) {
    const QString k = normKey(key);
    refresh();
    if (!d->doc.valueExists(k, name) || d->doc.readString(k, name) != value)
        change({Change::Write, k, name, value});
    // Also when unchanged: an autostart file the user removed by hand comes back
    // with the entry, as the entry itself would.
    if (k.compare(kRunKey, Qt::CaseInsensitive) == 0 && name.compare(kAutostartValue, Qt::CaseInsensitive) == 0)
        mirrorAutostart();
    // The entry names the program by the edition of the language chosen.
    else if (k.compare(kSettingsKey, Qt::CaseInsensitive) == 0 &&
             name.compare(kLanguageValue, Qt::CaseInsensitive) == 0 && d->doc.valueExists(kRunKey, kAutostartValue))
        mirrorAutostart();
}

void RegistryStore::deleteValue(const QString &key, const QString &name) {
    const QString k = normKey(key);
    refresh();
    if (!d->doc.valueExists(k, name))
        return;
    if (change({Change::DeleteValue, k, name, {}}) && k.compare(kRunKey, Qt::CaseInsensitive) == 0 &&
        name.compare(kAutostartValue, Qt::CaseInsensitive) == 0)
        mirrorAutostart();
}

QStringList RegistryStore::valueNames(const QString &key) const {
    refresh();
    return d->doc.readSection(normKey(key));
}

QStringList RegistryStore::subKeys(const QString &key) const {
    refresh();
    const QString k = normKey(key);
    const QString prefix = k.toCaseFolded() + QLatin1Char('\\');
    QStringList out;
    for (const QString &s : d->doc.sections()) {
        if (!s.toCaseFolded().startsWith(prefix))
            continue;
        const QString rest = s.mid(prefix.size());
        const QString child = rest.section(QLatin1Char('\\'), 0, 0);
        if (!child.isEmpty() && !out.contains(child, Qt::CaseInsensitive))
            out << child;
    }
    return out;
}

QString autostartDesktopFile() { return configHome() + QLatin1String("/autostart/kalvorix.desktop"); }

void splitAutostartCommand(const QString &command, QString &program, QString &switches) {
    QString c = command.trimmed();
    program.clear();
    switches.clear();
    if (c.startsWith(QLatin1Char('"'))) {
        const qsizetype end = c.indexOf(QLatin1Char('"'), 1);
        if (end > 0) {
            program = c.mid(1, end - 1);
            switches = c.mid(end + 1).trimmed();
            return;
        }
    }
    for (const QString &sw : {QStringLiteral(" s s"), QStringLiteral(" u"), QStringLiteral(" s")}) {
        if (c.endsWith(sw)) {
            program = c.left(c.size() - sw.size());
            switches = sw.trimmed();
            return;
        }
    }
    program = c;
}

QString quoteDesktopExecArgument(const QString &arg) {
    // First the quoting of the Exec key, then the escapes of every string value of
    // a desktop file (read back in the opposite order): a backslash in the path
    // ends up as four, a double quote as backslash, backslash, quote.
    QString quoted = QStringLiteral("\"");
    for (QChar ch : arg) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    QString out;
    out.reserve(quoted.size() + 8);
    for (QChar ch : quoted) {
        switch (ch.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '%': out += QLatin1String("%%"); break; // a literal percent sign is doubled
        default: out += ch;
        }
    }
    return out;
}

QString escapeDesktopString(const QString &value) {
    QString out;
    out.reserve(value.size() + 4);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        switch (ch.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        // A leading blank would be taken as the space after "=".
        case ' ': out += i == 0 ? QLatin1String("\\s") : QLatin1String(" "); break;
        default: out += ch;
        }
    }
    return out;
}

void RegistryStore::mirrorAutostart() {
    // The file follows the entry as it is on disk.
    if (d->batchDepth > 0 && !d->held.empty()) {
        d->mirrorHeld = true;
        return;
    }
    refresh();
    const QString file = autostartDesktopFile();
    if (!d->doc.valueExists(kRunKey, kAutostartValue)) {
        QFile::remove(file);
        return;
    }
    QString program, switches;
    splitAutostartCommand(d->doc.readString(kRunKey, kAutostartValue), program, switches);
    if (program.isEmpty()) {
        QFile::remove(file);
        return;
    }
    QString exec = quoteDesktopExecArgument(program);
    // The program's own switches are plain words; anything else is quoted so that
    // it stays one argument and never reaches a shell as syntax.
    static const QRegularExpression plainWord(QStringLiteral("^[A-Za-z0-9]+$"));
    for (const QString &word : switches.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        exec += QLatin1Char(' ') + (plainWord.match(word).hasMatch() ? word : quoteDesktopExecArgument(word));
    // TryExec: a session skips the entry once the program it starts is gone (an
    // uninstall leaves the user's autostart folder as it is).
    // The names: the edition of the language chosen, and each language's edition
    // for a desktop in that language, as the installed launcher has them.
    const EditionNames &own = editionNames(editionOfLanguageSetting(d->doc.readString(kSettingsKey, kLanguageValue)));
    QString names = QStringLiteral("Name=") + own.product + QLatin1Char('\n');
    for (int language : {1, 2, 3})
        names += QStringLiteral("Name[%1]=%2\n")
                     .arg(QLatin1String(editionNames(language).desktopLocale), editionNames(language).product);
    names += QStringLiteral("Comment=") + own.comment + QLatin1Char('\n');
    for (int language : {1, 2, 3})
        names += QStringLiteral("Comment[%1]=%2\n")
                     .arg(QLatin1String(editionNames(language).desktopLocale), editionNames(language).comment);
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\n") + names +
                         QStringLiteral("TryExec=%1\nExec=%2\nIcon=kalvorix\nTerminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(escapeDesktopString(program), exec);
    // Every start mirrors the entry: an unchanged file is left alone, so that a
    // start writes (and waits for the disk) only when something changed.
    const QByteArray bytes = text.toUtf8();
    QFile current(file);
    if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size() && current.readAll() == bytes)
        return;
    current.close();
    makeFolders(QFileInfo(file).absolutePath());
    writeFileAtomically(file, bytes);
}

bool Registry::openKey(const QString &key, bool canCreate) {
    auto &store = RegistryStore::instance();
    if (!store.keyExists(key)) {
        if (!canCreate)
            return false;
        store.createKey(key);
    }
    current_ = normKey(key);
    return true;
}

QString Registry::readString(const QString &name) const { return RegistryStore::instance().readString(current_, name); }
void Registry::writeString(const QString &name, const QString &value) {
    RegistryStore::instance().writeString(current_, name, value);
}
bool Registry::valueExists(const QString &name) const { return RegistryStore::instance().valueExists(current_, name); }
bool Registry::deleteValue(const QString &name) {
    if (!valueExists(name))
        return false;
    RegistryStore::instance().deleteValue(current_, name);
    return true;
}
bool Registry::keyExists(const QString &key) const { return RegistryStore::instance().keyExists(key); }
bool Registry::deleteKey(const QString &key) {
    if (!keyExists(key))
        return false;
    RegistryStore::instance().deleteKey(key);
    return true;
}
QStringList Registry::valueNames() const { return RegistryStore::instance().valueNames(current_); }

} // namespace kx
