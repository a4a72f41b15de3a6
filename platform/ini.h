#pragma once
// An INI document held in memory: the data file and every other INI file the
// program reads. Sections and keys compare without regard to case, the first of
// duplicate keys wins, a written key keeps its place and new ones are appended.
//
// The file's own bytes are kept in one buffer with the sections and keys as
// offsets into it (the section index, platform/ini_index.h), found by the byte
// scanner (platform/ini_scan.h) and written back by the writer
// (platform/ini_write.cpp): a large data file costs a few allocations to load,
// not one per key, and a section only read through stays its text.
#include "platform/atomic_file.h"
#include "platform/file_check.h"
#include "platform/ini_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace kx {

class IniDocument;
namespace ini {
class IniIndex;
// The raw line walk inlined into its reader (platform/ini_lines.h).
template <class F> void eachRawLine(const IniDocument &doc, int place, F &&f);
} // namespace ini

class IniDocument {
public:
    using Encoding = IniEncoding;
    enum class LoadResult {
        Ok,         // read and parsed
        Missing,    // no file: an empty document
        Unreadable, // the file exists but could not be read
        Damaged,    // the file is not INI text (binary data); the document is empty
    };

    explicit IniDocument(Encoding encoding = Encoding::Cp1250);
    ~IniDocument();
    Encoding encoding() const { return encoding_; }
    IniDocument(IniDocument &&) noexcept;
    IniDocument &operator=(IniDocument &&) noexcept;
    IniDocument(const IniDocument &);
    IniDocument &operator=(const IniDocument &);

    // Replaces the content with the file's, read into the document's own memory:
    // nothing another program writes afterwards changes what it holds. A damaged or
    // unreadable file (a FIFO, a device or a folder too, refused without waiting)
    // leaves the document empty and marks it, so that save() refuses to overwrite
    // it. Loading the document's own file again while it holds no unsaved change
    // reads nothing when the file is still the one this document last read or
    // wrote (fileOnDisk).
    LoadResult load(const QString &path);
    void parse(const QByteArray &bytes);
    QByteArray serialize() const; // CR LF lines, in the document's encoding
    // Writes the whole document atomically. Refuses (returns false) when the
    // document came from a file that could not be read. It does not ask whether
    // another program changed the file since (fileOnDisk tells). After a save of
    // its own file the document holds no unsaved change, and loading that file
    // again reads nothing while it is the file this save left, as long as every
    // text written since the load reads back from the file as it stands in memory
    // (a line break or a letter the encoding lacks does not: the file is read).
    bool save(const QString &path, QString *error = nullptr, FileError *kind = nullptr) const;
    // What save writes, written atomically to path as serialize's bytes would be,
    // but straight from the document's text: no copy of the file is made in
    // memory. Neither refuses nor changes the marks of the document (unsaved
    // change, the file last read or written); written gets the identity of the file
    // as written.
    bool writeAtomically(const QString &path, QString *error = nullptr, FileError *kind = nullptr,
                         FileIdentity *written = nullptr) const;
    bool save(QString *error = nullptr) const { return save(fileName_, error); }

    // Whether the document's own file on disk is still the one it last read or
    // wrote: the same bytes (a touch is no change), whatever the file's times
    // say; they are compared only where the times cannot tell. A document that
    // neither read nor wrote a file answers Same.
    OnDisk fileOnDisk(FileError *why = nullptr) const;
    // A number that changes whenever the document's content is replaced by a
    // reading (a load that read, parse, clear): what was taken from one reading
    // is not put back into another.
    quint64 readingNumber() const { return reading_; }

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

    // A value by its section and key: its text, or def where either is missing.
    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    // The same value as a decimal integer, optionally signed and surrounded by
    // blanks, as RawValue::toInt reads it; anything else gives def.
    int readInteger(const QString &section, const QString &key, int def) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // A value as forEachRawLine hands it over: the stored bytes in the document's
    // encoding, or the text written since the load. Decoding is left to the
    // reader, for the few values it keeps. Valid while the document is unchanged.
    class RawValue {
    public:
        bool isWritten() const { return written_; }
        QByteArrayView bytes() const { return {p_, qsizetype(n_)}; } // stored bytes; empty when written
        QStringView text() const { return text_; }                   // written text
        bool isEmpty() const { return written_ ? text_.isEmpty() : n_ == 0; }
        QString toString() const;
        // Appends the value's text to out: a line built of several values decodes
        // each straight into its place.
        void appendTo(QString &out) const;
        // The integer forms readInteger accepts; false (value untouched) otherwise.
        bool parseInt(int &value) const;
        int toInt(int def) const;
        // The number when the stored value is one to nine digits and nothing else,
        // else -1: the form nearly every number of the file has, read in one look.
        int storedDigits() const;
        bool operator==(QLatin1StringView ascii) const;

        // A value as the file stores it (its bytes in the encoding), or a text written since the load.
        static RawValue stored(const char *p, uint32_t n, Encoding encoding) {
            RawValue v;
            v.p_ = p;
            v.n_ = n;
            v.encoding_ = encoding;
            return v;
        }
        static RawValue written(QStringView text, Encoding encoding) {
            RawValue v;
            v.written_ = true;
            v.text_ = text;
            v.encoding_ = encoding;
            return v;
        }

    private:
        const char *p_ = nullptr;
        uint32_t n_ = 0;
        bool written_ = false;
        Encoding encoding_ = Encoding::Cp1250;
        QStringView text_;
    };

    // Calls f(key, value) for each key line of the section in file order (a
    // missing section calls nothing), with the key as bytes in the document's
    // encoding (a QByteArrayView for the call only) and the value as a RawValue;
    // keys written since follow. A key that stands twice in a section read
    // straight from its text is handed over each time: the reader keeps the
    // first, the one readString finds.
    template <class F> void forEachRawLine(const QString &section, F &&f) const { forEachRawLine(placeOf(section), f); }
    // The same for the section at a place numberedSections gave (-1: none).
    template <class F> void forEachRawLine(int place, F &&f) const {
        using Fn = std::remove_reference_t<F>;
        rawLines(
            place, [](void *ctx, QByteArrayView k, const RawValue &v) { (*static_cast<Fn *>(ctx))(k, v); },
            const_cast<void *>(static_cast<const void *>(&f)));
    }
    // Stored bytes as text in the document's encoding: a key forEachRawLine handed over.
    QString decoded(QByteArrayView stored) const;

    // The places of the sections named 1..count, at [n] (-1 where there is none;
    // [0] is -1), found in one walk through the sections instead of by name one by
    // one: the numbered sections of records. A numbered section whose name stands
    // again is taken apart here, so that reading the places afterwards with
    // forEachRawLine changes nothing in the document: several threads may read
    // them at once while no one writes.
    // With a prefix the sections named prefix + 1 .. prefix + count (the tasks' "j1" ...).
    std::vector<int> numberedSections(int count, QLatin1StringView prefix = {}) const;

    // A value looked for by mayHold: an ASCII key and the bytes its value would be
    // stored as, in the document's encoding.
    struct ValueProbe {
        QLatin1StringView key;
        QByteArrayView value;
    };
    // For each place numberedSections gave, false when the section cannot read one
    // of the probes' keys as its value: the value's bytes stand nowhere in the
    // section's text, and no text written since the load stands under a key that
    // could be that one (compared as readers do, letters in either case). True for
    // any other section, which the caller then reads. A probe with an empty value
    // rules nothing out. One search through the file's text for the longest value
    // stands in for a walk through every section's lines.
    std::vector<char> mayHold(const std::vector<int> &places, std::initializer_list<ValueProbe> probes) const;

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSection(const QString &section) const; // keys in file order
    QStringList sections() const;                          // in file order
    qsizetype sectionCount() const;                        // sections().size(), nothing copied
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);
    void clear();

    // Heap bytes the document holds (the text, its index and the written values).
    size_t memoryUsed() const;

    // The size above which a parsed text's section lines are searched on up to
    // four threads (1 MB; tests make it small to cut small texts).
    static void splitTextsAbove(size_t bytes);

private:
    template <class F> friend void ini::eachRawLine(const IniDocument &, int, F &&);
    using LineFn = void (*)(void *, QByteArrayView, const RawValue &);
    int placeOf(const QString &section) const;
    void rawLines(int place, LineFn fn, void *ctx) const;
    // The lines of a section that is still only the file's text, and the first of
    // the keys written into it since; false where the section is taken apart.
    bool storedText(int place, const char *&begin, const char *&end, uint32_t &added) const;
    void visitTakenApart(int place, LineFn fn, void *ctx) const;
    // Hands the keys written beside a section's text, in the order written.
    void visitAdded(uint32_t first, LineFn fn, void *ctx) const;

    // A new reading: a new number, nothing known of a file.
    void newReading();
    // What writeAtomically does, the written bytes' digest taken on the way.
    bool writeLines(const QString &path, QString *error, FileError *kind, FileIdentity *written,
                    StreamDigest *digest) const;

    Encoding encoding_;
    QString fileName_;
    LoadResult loadResult_ = LoadResult::Missing;
    mutable bool modified_ = false;
    // The file as last read or written, to tell another program's change.
    mutable KnownFile stamp_;
    // A save wrote texts that read back otherwise: the next load reads the file.
    mutable bool readAgain_ = false;
    quint64 reading_ = 0;
    std::unique_ptr<ini::IniIndex> d_;
};

// Reads a value the way the system's profile functions do: blanks around it and
// one pair of enclosing quotes are removed.
QString readProfileString(const IniDocument &doc, const QString &section, const QString &key,
                          const QString &def = QString());

// Parses the integer forms accepted by readInteger; false when text is not one.
bool parseIniInteger(QStringView text, int &value);
inline bool parseIniInteger(const QString &text, int &value) { return parseIniInteger(QStringView(text), value); }

} // namespace kx
