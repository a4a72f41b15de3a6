#include "platform/ini.h"

#include "platform/atomicfile.h"
#include "platform/cp1250.h"

#include <QFile>
#include <QFileInfo>

namespace kx {

namespace {
// Day, month, flag and lead values are small numbers; one shared string each.
QString smallNumberOr(QStringView v) {
    static const std::vector<QString> numbers = [] {
        std::vector<QString> t;
        t.reserve(1000);
        for (int i = 0; i < 1000; ++i)
            t.push_back(QString::number(i));
        return t;
    }();
    if (v.isEmpty())
        return QString();
    if (v.size() <= 3 && (v.size() == 1 || v.front() != QLatin1Char('0'))) {
        int n = 0;
        for (QChar ch : v) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return v.toString();
            n = n * 10 + (ch.unicode() - '0');
        }
        return numbers[size_t(n)];
    }
    return v.toString();
}
} // namespace

QString IniDocument::fold(const QString &s) {
    for (QChar ch : s)
        if (ch.unicode() >= 0x80 || (ch.unicode() >= 'A' && ch.unicode() <= 'Z'))
            return s.toCaseFolded();
    return s;
}

void IniDocument::Section::reindex() {
    index.clear();
    index.reserve(qsizetype(entries.size()));
    // First duplicate wins: walk backwards so the first occurrence is inserted last.
    for (int i = int(entries.size()) - 1; i >= 0; --i)
        if (!entries[size_t(i)].raw && !entries[size_t(i)].deleted)
            index.insert(fold(entries[size_t(i)].key), i);
}

void IniDocument::Section::compact() {
    std::erase_if(entries, [](const Entry &e) { return e.deleted; });
    deletedCount = 0;
    reindex();
}

IniDocument::LoadResult IniDocument::load(const QString &path) {
    clear();
    modified_ = false;
    fileName_ = path;
    QFile f(path);
    if (!f.exists()) {
        loadResult_ = LoadResult::Missing;
        return loadResult_;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        loadResult_ = LoadResult::Unreadable;
        return loadResult_;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        loadResult_ = LoadResult::Unreadable;
        return loadResult_;
    }
    // Text files never hold NUL bytes; such a file is not ours to overwrite.
    if (bytes.contains('\0')) {
        loadResult_ = LoadResult::Damaged;
        return loadResult_;
    }
    parse(bytes);
    if (sections_.empty() && !bytes.trimmed().isEmpty()) {
        loadResult_ = LoadResult::Damaged;
        return loadResult_;
    }
    loadResult_ = LoadResult::Ok;
    return loadResult_;
}

void IniDocument::parse(const QByteArray &bytes) {
    sections_.clear();
    sectionIndex_.clear();
    const QString text = encoding_ == Encoding::Cp1250 ? cp1250::decode(bytes) : QString::fromUtf8(bytes);
    Section *current = nullptr;
    const Section *previous = nullptr;
    qsizetype previousIndex = -1;
    const QStringView all(text);
    qsizetype pos = 0;
    const qsizetype n = all.size();
    while (pos <= n) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            end = n;
        const QStringView line = all.mid(pos, end - pos).trimmed();
        pos = end + 1;
        if (line.isEmpty() || line.front() == QLatin1Char(';'))
            continue;
        if (line.front() == QLatin1Char('[') && line.back() == QLatin1Char(']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed().toString();
            if (current && !current->entries.empty())
                previousIndex = qsizetype(current - sections_.data());
            current = &obtain(name); // a repeated section continues the first one
            previous = previousIndex >= 0 && previousIndex < qsizetype(sections_.size()) &&
                               &sections_[size_t(previousIndex)] != current
                           ? &sections_[size_t(previousIndex)]
                           : nullptr;
            // Sized like the section before, so growing it costs no reallocations.
            if (previous && current->entries.empty()) {
                current->entries.reserve(previous->entries.size());
                current->index.reserve(qsizetype(previous->entries.size()));
            }
            continue;
        }
        if (!current)
            continue; // lines before the first section belong to no section
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        Entry e;
        if (eq < 0) {
            e.key = line.toString();
            e.raw = true;
            current->entries.push_back(std::move(e));
            continue;
        }
        const QStringView key = line.left(eq).trimmed();
        // Record sections repeat the keys of the one before in the same order:
        // sharing those strings saves most of the allocations of a load.
        const size_t at = current->entries.size();
        if (previous && at < previous->entries.size() && previous->entries[at].key == key)
            e.key = previous->entries[at].key;
        else
            e.key = key.toString();
        e.value = smallNumberOr(line.mid(eq + 1).trimmed());
        const QString k = fold(e.key);
        if (current->index.contains(k))
            continue; // first duplicate wins; the later one is dropped
        current->index.insert(k, int(current->entries.size()));
        current->entries.push_back(std::move(e));
    }
}

QByteArray IniDocument::serialize() const {
    qsizetype size = 0;
    for (const Section &s : sections_) {
        size += s.name.size() + 6;
        for (const Entry &e : s.entries)
            size += e.key.size() + e.value.size() + 3;
    }
    QByteArray out;
    out.reserve(size);
    auto append = [this, &out](QStringView text) {
        if (encoding_ == Encoding::Cp1250)
            cp1250::appendEncoded(out, text);
        else
            out += text.toUtf8();
    };
    auto appendOneLine = [&](const QString &v) {
        // A line break inside a value would split the entry on the next load.
        if (!v.contains(QLatin1Char('\r')) && !v.contains(QLatin1Char('\n'))) {
            append(v);
            return;
        }
        QString w = v;
        w.replace(QLatin1Char('\r'), QLatin1Char(' '));
        w.replace(QLatin1Char('\n'), QLatin1Char(' '));
        append(w);
    };
    for (const Section &s : sections_) {
        out += '[';
        append(s.name);
        out += "]\r\n";
        for (const Entry &e : s.entries) {
            if (e.deleted)
                continue;
            appendOneLine(e.key);
            if (!e.raw) {
                out += '=';
                appendOneLine(e.value);
            }
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

bool IniDocument::save(const QString &path, QString *error) const {
    if (protectsDamagedFile() && QFileInfo(path).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath()) {
        if (error)
            *error = QStringLiteral("%1: the file could not be read and is kept as it is").arg(path);
        return false;
    }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no file name");
        return false;
    }
    if (!writeFileAtomically(path, serialize(), error))
        return false;
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(fileName_).absoluteFilePath())
        modified_ = false;
    return true;
}

const IniDocument::Section *IniDocument::find(const QString &section) const {
    auto it = sectionIndex_.constFind(fold(section));
    return it == sectionIndex_.constEnd() ? nullptr : &sections_[size_t(it.value())];
}

IniDocument::Section &IniDocument::obtain(const QString &section) {
    const QString k = fold(section);
    auto it = sectionIndex_.constFind(k);
    if (it != sectionIndex_.constEnd())
        return sections_[size_t(it.value())];
    sectionIndex_.insert(k, int(sections_.size()));
    sections_.push_back(Section{section, {}, {}, 0});
    return sections_.back();
}

QString IniDocument::readString(const QString &section, const QString &key, const QString &def) const {
    const Section *s = find(section);
    if (!s)
        return def;
    auto it = s->index.constFind(fold(key));
    return it == s->index.constEnd() ? def : s->entries[size_t(it.value())].value;
}

bool parseIniInteger(const QString &text, int &value) {
    bool ok = false;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return false;
    value = v;
    return true;
}

int IniDocument::readInteger(const QString &section, const QString &key, int def) const {
    int v = def;
    return parseIniInteger(readString(section, key), v) ? v : def;
}

void IniDocument::writeString(const QString &section, const QString &key, const QString &value) {
    Section &s = obtain(section);
    const QString k = fold(key);
    modified_ = true;
    auto it = s.index.constFind(k);
    if (it != s.index.constEnd()) {
        s.entries[size_t(it.value())].value = value;
        return;
    }
    s.index.insert(k, int(s.entries.size()));
    s.entries.push_back(Entry{key, value, false, false});
}

void IniDocument::writeInteger(const QString &section, const QString &key, int value) {
    writeString(section, key, QString::number(value));
}

bool IniDocument::sectionExists(const QString &section) const { return find(section) != nullptr; }

bool IniDocument::valueExists(const QString &section, const QString &key) const {
    const Section *s = find(section);
    return s && s->index.contains(fold(key));
}

QStringList IniDocument::readSection(const QString &section) const {
    QStringList keys;
    if (const Section *s = find(section)) {
        keys.reserve(qsizetype(s->entries.size()));
        for (const Entry &e : s->entries)
            if (!e.raw && !e.deleted)
                keys << e.key;
    }
    return keys;
}

QStringList IniDocument::sections() const {
    QStringList names;
    for (const Section &s : sections_)
        names << s.name;
    return names;
}

void IniDocument::eraseSection(const QString &section) {
    auto it = sectionIndex_.constFind(fold(section));
    if (it == sectionIndex_.constEnd())
        return;
    sections_.erase(sections_.begin() + it.value());
    modified_ = true;
    sectionIndex_.clear();
    for (int i = 0; i < int(sections_.size()); ++i)
        sectionIndex_.insert(fold(sections_[size_t(i)].name), i);
}

void IniDocument::deleteKey(const QString &section, const QString &key) {
    auto sit = sectionIndex_.constFind(fold(section));
    if (sit == sectionIndex_.constEnd())
        return;
    Section &s = sections_[size_t(sit.value())];
    auto it = s.index.constFind(fold(key));
    if (it == s.index.constEnd())
        return;
    // Marked, not erased: deleting keys one by one from a long section stays linear.
    s.entries[size_t(it.value())].deleted = true;
    s.index.erase(it);
    modified_ = true;
    if (++s.deletedCount > 64 && s.deletedCount * 2 > int(s.entries.size()))
        s.compact();
}

void IniDocument::clear() {
    modified_ = modified_ || !sections_.empty();
    sections_.clear();
    sectionIndex_.clear();
    loadResult_ = LoadResult::Missing;
}

QString readProfileString(const IniDocument &doc, const QString &section, const QString &key, const QString &def) {
    if (!doc.valueExists(section, key))
        return def;
    QString v = doc.readString(section, key).trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace kx
