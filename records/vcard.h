#pragma once
// Contacts from vCard files (.vcf), as address books and web mail export them:
// versions 2.1, 3.0 and 4.0, folded lines, quoted-printable values, 2.1's base64
// values that run to a blank line, charset parameters, UTF-8 and UTF-16 files.
// The files are read as a stream, one card at a time, so memory follows what is
// kept rather than the file. A card that cannot be read is skipped and counted;
// nothing in a file makes the reader fail.
#include "records/contact_source.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFile;
class QIODevice;

namespace kx {

// A card that holds more text than this is no address book's card (photos and
// other binary values do not count: they are dropped as they are read).
inline constexpr int kMaxCardLines = 10000;
inline constexpr qsizetype kMaxCardBytes = 1024 * 1024;

// The cards of one device, in their order. Text without a charset is read as
// UTF-8, and as Windows-1250 where it is not valid UTF-8; a file that starts with
// a UTF-16 byte-order mark is read as UTF-16.
class VcardReader {
public:
    // piece: the bytes read from the device at a time.
    explicit VcardReader(QIODevice &device, qint64 piece = 256 * 1024);
    ~VcardReader();
    VcardReader(const VcardReader &) = delete;
    VcardReader &operator=(const VcardReader &) = delete;

    // The next card that could be read; false at the end of the device, or once
    // onPiece said stop.
    bool next(Contact &contact);
    // Cards that could not be read so far: no END, nothing but lines that are no
    // property, or more than kMaxCardLines lines or kMaxCardBytes bytes of text.
    int skipped() const;
    // The bytes taken from the device so far.
    qint64 consumed() const;
    // Called after each piece read with consumed(); false stops the reading.
    void setOnPiece(std::function<bool(qint64 consumed)> onPiece);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

struct VcardBatch {
    std::vector<Contact> contacts;
    int skipped = 0;
};

// Every card of one file's bytes.
VcardBatch readVcards(const QByteArray &bytes);

// The contacts of the files the user chose, in the order chosen, read one card at
// a time. open() is false only when no file could be read at all. The progress
// counts the bytes of all the files.
class VcardContactSource : public ContactSource {
public:
    explicit VcardContactSource(QStringList files);
    ~VcardContactSource() override;
    bool open() override;
    bool next(std::optional<Contact> &contact) override;
    int skipped() const override { return skipped_; }

private:
    bool openNextFile();

    QStringList files_;
    int file_ = -1;
    std::unique_ptr<QFile> current_;
    std::unique_ptr<VcardReader> reader_;
    qint64 total_ = 0, doneBefore_ = 0;
    int skipped_ = 0;
};

} // namespace kx
