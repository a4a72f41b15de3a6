#pragma once
// The address book's entries: nine postal fields per person record (salutation,
// titles, names, street, city, postcode, country), the one-off entry "* nová",
// and the write-back of the entries the user changed.
//
//   std::vector<kx::cAdresa> list = kx::readAddresses(*dataini, predvolenyzaznam == 0);
//   ... list[i].setField(kx::cAdresa::Stat, "Česko") ...
//   if (kx::ulozmenyvadrese(*dataini, list)) ulozdata();
#include <QString>

#include <array>
#include <vector>

namespace kx {
class IniDocument;

class cAdresa {
public:
    enum Field { Osloveni, TitulPred, Jmeno, Prijmeni, TitulZa, Ulice, Mesto, Psc, Stat, FieldCount };
    cAdresa() = default;
    cAdresa(int cislo, std::array<QString, FieldCount> fields) : cislo_(cislo), fields_(std::move(fields)) {}

    const QString &field(Field f) const { return fields_[size_t(f)]; }
    // Stores a changed text and marks the entry changed; an equal text changes nothing.
    // True when it changed.
    bool setField(Field f, const QString &text);
    int cislo() const { return cislo_; }
    bool zmeneno() const { return zmeneno_; }
    void setZmeneno(bool changed) { zmeneno_ = changed; }

    const QString &osloveni() const { return field(Osloveni); }
    const QString &titulpred() const { return field(TitulPred); }
    const QString &jmeno() const { return field(Jmeno); }
    const QString &prijmeni() const { return field(Prijmeni); }
    const QString &titulza() const { return field(TitulZa); }
    const QString &ulice() const { return field(Ulice); }
    const QString &mesto() const { return field(Mesto); }
    const QString &psc() const { return field(Psc); }
    const QString &stat() const { return field(Stat); }

private:
    int cislo_ = 0;
    std::array<QString, FieldCount> fields_;
    bool zmeneno_ = false;
};

// The record key of each field: aosl, ti, jm, pr, ti2, au, am, ap, as.
const QString &addressKey(cAdresa::Field f);
// The caption of the one-off entry.
QString newAddressCaption();
// The list's caption of an entry: surname, a blank, first name; "* nová" for the one-off entry.
QString addressCaption(const cAdresa &a);

// Every record's entry in record order, the one-off entry first when asked for.
std::vector<cAdresa> readAddresses(const IniDocument &doc, bool withNew);
// Writes the nine keys of every changed entry of a record (empty fields as empty
// values). True when anything was written (the caller saves once).
bool ulozmenyvadrese(IniDocument &doc, const std::vector<cAdresa> &entries);

} // namespace kx
