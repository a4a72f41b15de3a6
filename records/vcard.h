#pragma once
// Contacts from vCard files (.vcf), as address books and web mail export them:
// versions 2.1, 3.0 and 4.0, folded lines, quoted-printable values and charset
// parameters. A card that cannot be read is skipped and counted; nothing in a
// file makes the reader fail.
#include "records/exchange.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace kx {

struct VcardBatch {
    std::vector<Contact> contacts;
    int skipped = 0; // cards without an END, a name or a readable line
};

// Every card of one file's bytes, in their order. Text without a charset is read
// as UTF-8, and as Windows-1250 where it is not valid UTF-8.
VcardBatch readVcards(const QByteArray &bytes);

// The contacts of the files the user chose, in the order chosen. open() is false
// only when no file could be read at all.
class VcardContactSource : public ContactSource {
public:
    explicit VcardContactSource(QStringList files);
    bool open() override;
    int count() override { return int(batch_.contacts.size()); }
    std::optional<Contact> item(int position) override;
    int skipped() const { return batch_.skipped; }

private:
    QStringList files_;
    VcardBatch batch_;
};

} // namespace kx
