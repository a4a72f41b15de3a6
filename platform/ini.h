#pragma once
// An INI document held in memory: the data file and every other INI file the
// program reads. Sections and keys compare without regard to case, the first of
// duplicate keys wins, a written key keeps its place and new ones are appended.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace kx {

class IniDocument {
public:
    enum class Encoding { Cp1250, Utf8 };
    enum class LoadResult {
        Ok,         // read and parsed
        Missing,    // no file: an empty document
        Unreadable, // the file exists but could not be read
        Damaged,    // the file is not INI text (binary data); the document is empty
    };

    explicit IniDocument(Encoding encoding = Encoding::Cp1250) : encoding_(encoding) {}

    // Replaces the content with the file's. A damaged or unreadable file leaves
    // the document empty and marks it, so that save() refuses to overwrite it.
    LoadResult load(const QString &path);
    void parse(const QByteArray &bytes);
    QByteArray serialize() const; // CR LF lines, in the document's encoding
    // Writes the whole document atomically. Refuses (returns false) when the
    // document came from a file that could not be read.
    bool save(const QString &path, QString *error = nullptr) const;
    bool save(QString *error = nullptr) const { return save(fileName_, error); }

    const QString &fileName() const { return fileName_; }
    void setFileName(const QString &path) { fileName_ = path; }
    LoadResult loadResult() const { return loadResult_; }
    // True after a load that found an unreadable or damaged file.
    bool protectsDamagedFile() const {
        return loadResult_ == LoadResult::Unreadable || loadResult_ == LoadResult::Damaged;
    }
    // The user chose to start afresh: saves may replace the damaged file.
    void releaseDamagedFile() { loadResult_ = LoadResult::Ok; }
    // True when something was written or erased since the last load or save of
    // the document's own file: a change that an exit must not lose.
    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    // Decimal integer, optionally signed and surrounded by blanks; anything else gives def.
    int readInteger(const QString &section, const QString &key, int def) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Calls f(key, value) for each key of the section in file order, the keys
    // readString finds (a missing section calls nothing). For readers that take a
    // whole section at once.
    template <class F> void forEachValue(const QString &section, F &&f) const {
        if (const Section *s = find(section))
            for (const Entry &e : s->entries)
                if (!e.deleted && !e.raw)
                    f(e.key, e.value);
    }

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSection(const QString &section) const; // keys in file order
    QStringList sections() const;                          // in file order
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);
    void clear();

private:
    struct Entry {
        QString key;
        QString value;
        bool raw = false;     // a line without "=", kept as it was
        bool deleted = false; // removed; dropped when the section is compacted
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, int> index; // folded key -> entry
        int deletedCount = 0;
        void reindex();
        void compact();
    };
    // Lower-case ASCII names, nearly all of them, are their own folded form.
    static QString fold(const QString &s);
    const Section *find(const QString &section) const;
    Section &obtain(const QString &section);

    Encoding encoding_;
    QString fileName_;
    LoadResult loadResult_ = LoadResult::Missing;
    mutable bool modified_ = false;
    std::vector<Section> sections_;
    QHash<QString, int> sectionIndex_;
};

// Reads a value the way the system's profile functions do: blanks around it and
// one pair of enclosing quotes are removed.
QString readProfileString(const IniDocument &doc, const QString &section, const QString &key,
                          const QString &def = QString());

// Parses the integer forms accepted by readInteger; false when text is not one.
bool parseIniInteger(const QString &text, int &value);

} // namespace kx
