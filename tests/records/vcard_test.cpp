// Contacts of vCard files as the records of outlook.ini.
#include "records/vcard.h"

#include "platform/cp1250.h"
#include "records/exchange.h"
#include "support/generated_vcards.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

// Checks the vCard reader and contactsToRecords against the exact records text expected of each
// card, and lets GoogleTest print a QString in its failure messages. Each file in kFiles is
// imported once whole through VcardContactSource, then again through BytesSource in small pieces,
// and both runs must give the same text and skipped count. readVcards is tested on its line and
// size bounds and on randomly mangled files, which must neither crash it nor let a control
// character into what is written. Further tests check that several files are read in the order
// given, that only the lack of any readable file fails, and that a 20 MB import's peak memory
// stays bounded.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Serves as the lookup passed to contactsToRecords. It fills day 2 and month 1 only for the first
// name Karina, in any letter case, and returns false for every other name, leaving day and month
// untouched. The expected records of each Karina card carry ds=2, ms=1 and ss=1, which come from
// here.
bool lookup(const QString &name, int &day, int &month) {
    if (name.compare(QLatin1String("karina"), Qt::CaseInsensitive) == 0) {
        day = 2;
        month = 1;
        return true;
    }
    return false;
}

// Renders a document as the text the tables compare. The serialized bytes are decoded by
// kx::cp1250::decode, and runs of blank lines are collapsed, so the expected records need no empty
// lines between sections.
QString text(const kx::IniDocument &d) {
    QString t = kx::cp1250::decode(d.serialize());
    // One replace pass is not enough. In CR LF CR LF CR LF, the first four characters become one
    // CR LF, which forms a new CR LF CR LF with the last pair, so the loop runs until none is
    // left.
    while (t.contains(QLatin1String("\r\n\r\n")))
        t.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    return t;
}

// Bytes of a literal, NULs included.
template <size_t N> QByteArray raw(const char (&s)[N]) { return QByteArray(s, qsizetype(N - 1)); }

// Decodes the UTF-8 source text and encodes it in the given UTF-16 byte order with a byte-order
// mark in front. The same cards can so be given in each encoding the reader has to recognise.
QByteArray utf16(const char *utf8, QStringConverter::Encoding e) {
    QStringEncoder encoder(e, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

// One table case: a label for failure messages, the file's bytes, the records text expected once
// text() has collapsed blank lines, and the count of cards the reader must report as skipped.
struct FileCase {
    const char *what;
    QByteArray file;
    const char *records; // outlook.ini as the writer makes it (UTF-8 here)
    // Compared both after the whole-file read and after each piece-size read, so the count must
    // not depend on how the bytes arrive.
    int skipped;
};

// One card in three encodings: a file is read whole whatever its byte-order mark says.
const char kMarkedCard[] = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Šťastná;Žofie;;;\r\nTEL;TYPE=CELL:+420 602 000 111\r\n"
                           "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Ryba;Lev;;;\r\nEND:VCARD\r\n";
// Shared expectation of the three byte-order-mark cases: whichever encoding the file is in, its
// two cards must give exactly these records.
const char kMarkedRecords[] = "[1]\r\njm=Žofie\r\npr=Šťastná\r\nmo=+420 602 000 111\r\n[2]\r\njm=Lev\r\npr=Ryba\r\n"
                              "[pocet]\r\npocet=2\r\n";

// Each case is one whole file and the exact records the import must write for it. The expected
// text follows the writer's key order, not the order of the card's lines: in the first case
// TEL;CELL comes before TEL;HOME, yet tl is written before mo. Only two cases expect a nonzero
// skipped count: one with an unfinished card, and one with a card holding no property at all.
const FileCase kFiles[] = {
    {"2.1 with quoted-printable UTF-8, a soft line break and 2.1's bare types",
     "BEGIN:VCARD\r\nVERSION:2.1\r\n"
     "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Nov=C3=A1kov=C3=A1;Karina;;;\r\n"
     "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Karina Nov=C3=A1kov=C3=A1\r\n"
     "TEL;CELL:+420 601 111 222\r\nTEL;HOME;VOICE:+420 212 345 678\r\n"
     "BDAY:1980-03-05\r\n"
     "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Sousedka z=0D=0A=\r\nt=C5=99et=C3=ADho patra\r\n"
     "END:VCARD\r\n",
     "[1]\r\njm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Nováková\r\ntl=+420 212 345 678\r\nmo=+420 601 111 222\r\n"
     "dn=5\r\nmn=3\r\nrn=1980\r\nnn=1\r\npz=Sousedka z\\ntřetího patra\\n\r\n[pocet]\r\npocet=1\r\n",
     0},
    {"2.1 in Windows-1250 says so by its charset",
     "BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=WINDOWS-1250;ENCODING=QUOTED-PRINTABLE:Dvo=F8=E1k;Anton=EDn\n"
     "ADR;HOME;CHARSET=windows-1250:;;Dlouh\xe1 5;Plze\xf2;;30100;\nEND:VCARD\n",
     "[1]\r\njm=Antonín\r\npr=Dvořák\r\nau=Dlouhá 5\r\nam=Plzeň\r\nap=30100\r\n[pocet]\r\npocet=1\r\n", 0},
    {"3.0 folded, the preferred e-mail first, the home address, company and note",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dvořák;Antonín;;Ing.;\r\nFN:Ing. Antonín Dvořák\r\n"
     "ORG:Hudební škola;Oddělení smyčců\r\n"
     "EMAIL;TYPE=INTERNET:antonin@example.org\r\nEMAIL;TYPE=INTERNET,PREF:a.dvorak@example.org\r\n"
     "TEL;TYPE=WORK,VOICE:+420 311 112 222\r\nTEL;TYPE=HOME,FAX:+420 333 334 444\r\n"
     "ADR;TYPE=WORK:;;Pracovní 1;Brno;;60200;Česko\r\nADR;TYPE=HOME:;;Dlouhá 5;Praha;;11000;Česko\r\n"
     "NOTE:Poznámka\\, která je v souboru za\r\n lomená na dva řádky.\\nA druhý řádek.\r\n"
     "BDAY:1841-09-08\r\nEND:VCARD\r\n",
     "[1]\r\njm=Antonín\r\npr=Dvořák\r\nti=Ing.\r\nem=a.dvorak@example.org\r\ne2=antonin@example.org\r\n"
     "t2=+420 311 112 222\r\nfa=+420 333 334 444\r\nau=Dlouhá 5\r\nam=Praha\r\nap=11000\r\n"
     "dn=8\r\nmn=9\r\nrn=1841\r\nnn=1\r\n"
     "pz=Hudební škola, Oddělení smyčců\\nPoznámka, která je v souboru zalomená na dva řádky.\\nA druhý řádek.\\n\r\n"
     "[pocet]\r\npocet=1\r\n",
     0},
    {"4.0 with a birthday without its year and a telephone as a URI",
     "BEGIN:VCARD\nVERSION:4.0\nFN:Karina Malá\nN:Malá;Karina;;;\n"
     "TEL;VALUE=uri;TYPE=\"cell,voice\":tel:+48-601-222-333\nEMAIL;PREF=1:karina@example.org\n"
     "BDAY:--0612\nANNIVERSARY:20090620\nEND:VCARD\n",
     "[1]\r\njm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Malá\r\nem=karina@example.org\r\nmo=+48-601-222-333\r\n"
     "dn=12\r\nmn=6\r\nrn=999\r\nnn=1\r\ndp=20\r\nmp=6\r\nrp=2009\r\npp=1\r\n[pocet]\r\npocet=1\r\n",
     0},
    {"two cards in one file; a card with only FN is split into first and last name",
     "\xEF\xBB\xBF"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Novák\r\nBDAY:2100-01-01\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Svobodová;Eva;;;\r\nitem1.EMAIL:eva@example.org\r\nEND:VCARD\r\n",
     "[1]\r\njm=Jan\r\npr=Novák\r\n[2]\r\njm=Eva\r\npr=Svobodová\r\nem=eva@example.org\r\n[pocet]\r\npocet=2\r\n", 0},
    {"a line that is no property is skipped and its card kept, the next one read, a nameless one kept, an unfinished "
     "one skipped",
     "BEGIN:VCARD\nVERSION:3.0\nN:Rozbitý;Petr;;;\nthis line has no colon\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nN:Celá;Karina;;;\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nNOTE:nameless\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nN:Bez konce;Ota;;;\n",
     "[1]\r\njm=Petr\r\npr=Rozbitý\r\n[2]\r\njm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Celá\r\n[3]\r\npz=nameless\\n\r\n"
     "[pocet]\r\npocet=3\r\n",
     1},
    {"a card of nothing but lines that are no property (and an empty one) is not read, and counted",
     "BEGIN:VCARD\nVERSION:3.0\nthis line has no colon\n=C3=A1 nor this one\nFN\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nN:Další;Jan;;;\nEND:VCARD\n",
     "[1]\r\njm=Jan\r\npr=Další\r\n[pocet]\r\npocet=1\r\n", 1},
    {"an empty name written without its colon is an empty property, not a broken line",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Prázdná;Jana;;;\r\nFN\r\nTEL;TYPE=CELL:+420 605 000 111\r\nEND:VCARD\r\n",
     "[1]\r\njm=Jana\r\npr=Prázdná\r\nmo=+420 605 000 111\r\n[pocet]\r\npocet=1\r\n", 0},
    {"lines ending in CR CR LF, with a folded photo and a folded note",
     "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nN:Fotková;Ivana;;;\r\r\n"
     "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD\r\r\n AAgAAgAAgAAgAAgAAgAAgAAg\r\r\n AAgAAg==\r\r\n"
     "NOTE:Na chatu\r\r\n  jezdí v létě\r\r\nTEL;TYPE=HOME:+420 212 000 222\r\r\nEND:VCARD\r\r\n",
     "[1]\r\njm=Ivana\r\npr=Fotková\r\ntl=+420 212 000 222\r\npz=Na chatu jezdí v létě\\n\r\n[pocet]\r\npocet=1\r\n",
     0},
    {"a blank line within a folded photo does not end it",
     "BEGIN:VCARD\nVERSION:3.0\nN:Mezerová;Lada;;;\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\n\n N\n\n AAgA+/gA\n"
     "EMAIL:lada@example.org\nEND:VCARD\n",
     "[1]\r\njm=Lada\r\npr=Mezerová\r\nem=lada@example.org\r\n[pocet]\r\npocet=1\r\n", 0},
    // A contact without a name still counts.
    {"a company alone is the shown name (as the last name) and the first line of the note",
     "BEGIN:VCARD\nVERSION:3.0\nORG:Bike Shop\nTEL;TYPE=WORK:+420 222 333 444\nEND:VCARD\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Ximian\\, Inc.\r\nEND:VCARD\r\n",
     "[1]\r\npr=Bike Shop\r\nt2=+420 222 333 444\r\npz=Bike Shop\\n\r\n[2]\r\npr=Ximian, Inc.\r\npz=Ximian, Inc.\\n\r\n"
     "[pocet]\r\npocet=2\r\n",
     0},
    {"an iPhone's company card (its FN the company, shown as a company) is not cut into a first and last name",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:Instalatér Novotný\r\nORG:Instalatér Novotný;\r\n"
     "X-ABShowAs:COMPANY\r\nitem1.TEL;type=pref:+420 777 123 456\r\nitem1.X-ABLabel:_$!<Mobile>!$_\r\nEND:VCARD\r\n",
     "[1]\r\npr=Instalatér Novotný\r\nmo=+420 777 123 456\r\npz=Instalatér Novotný\\n\r\n[pocet]\r\npocet=1\r\n", 0},
    {"an e-mail alone, and a card with a photo alone: records without a name (the empty one with its section)",
     "BEGIN:VCARD\nVERSION:3.0\nEMAIL;TYPE=INTERNET:info@example.org\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQEASABIAAD\n END:VCARD\nEND:VCARD\n",
     "[1]\r\nem=info@example.org\r\n[2]\r\nka=0\r\n[pocet]\r\npocet=2\r\n", 0},
    // vCard 2.1 as Outlook and phones write it.
    {"2.1: a base64 photo whose lines are not indented ends at a blank line; the rest of the card is kept",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Horák;Petr\r\nTEL;HOME;VOICE:+420 212 000 111\r\n"
     "PHOTO;TYPE=JPEG;ENCODING=BASE64:\r\n"
     "/9j/4AAQSkZJRgABAQEASABIAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoM\r\n"
     "DAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsN\r\n"
     "FBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBT/wAAR\r\n"
     "\r\n"
     "EMAIL;PREF;INTERNET:petr@example.org\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Malá;Eva\r\nPHOTO;ENCODING=BASE64;TYPE=GIF:R0lGODlhAQABAIAAAAAAAP\r\n"
     "///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7\r\n\r\nEND:VCARD\r\n",
     "[1]\r\njm=Petr\r\npr=Horák\r\nem=petr@example.org\r\ntl=+420 212 000 111\r\n"
     "[2]\r\njm=Eva\r\npr=Malá\r\n[pocet]\r\npocet=2\r\n",
     0},
    // Encodings: the same two cards with each byte-order mark.
    {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF") + kMarkedCard, kMarkedRecords, 0},
    {"UTF-16 LE with a byte-order mark", utf16(kMarkedCard, QStringConverter::Utf16LE), kMarkedRecords, 0},
    {"UTF-16 BE with a byte-order mark", utf16(kMarkedCard, QStringConverter::Utf16BE), kMarkedRecords, 0},
    // Numbers in their places.
    {"an untyped number before a home and a cell number: each typed one to its key, the untyped to the second "
     "telephone",
     "BEGIN:VCARD\nVERSION:3.0\nN:Dostál;Jiří;;;\nTEL:+420 111 111 111\nTEL;TYPE=HOME:+420 222 222 222\n"
     "TEL;TYPE=CELL:+420 333 333 333\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nN:Pokorná;Věra;;;\nTEL;TYPE=VOICE:+420 444 444 444\nTEL;TYPE=WORK:+420 555 555 555\n"
     "TEL;TYPE=OTHER:+420 666 666 666\nTEL;TYPE=HOME:+420 777 777 777\nEND:VCARD\n",
     "[1]\r\njm=Jiří\r\npr=Dostál\r\ntl=+420 222 222 222\r\nt2=+420 111 111 111\r\nmo=+420 333 333 333\r\n"
     "[2]\r\njm=Věra\r\npr=Pokorná\r\ntl=+420 777 777 777\r\nt2=+420 555 555 555\r\n[pocet]\r\npocet=2\r\n",
     0},
    {"grouped numbers take the kind their label gives; a label of the user's own is an untyped number",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kratochvíl;Adam;;;\r\n"
     "item1.TEL:+420 601 000 001\r\nitem1.X-ABLabel:_$!<Mobile>!$_\r\n"
     "item2.TEL;type=pref:+420 602 000 002\r\nitem2.X-ABLabel:Chata\r\n"
     "item3.TEL:+420 603 000 003\r\nitem3.X-ABLabel:_$!<HomeFAX>!$_\r\n"
     "TEL;type=HOME:+420 604 000 004\r\nEND:VCARD\r\n",
     "[1]\r\njm=Adam\r\npr=Kratochvíl\r\ntl=+420 604 000 004\r\nt2=+420 602 000 002\r\nmo=+420 601 000 001\r\n"
     "fa=+420 603 000 003\r\n[pocet]\r\npocet=1\r\n",
     0},
    {"a type list without TYPE= gives each of its types",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Seznamová;Olga;;;\r\nTEL;TYPE=VOICE;MSG,WORK:+420 541 000 111\r\n"
     "TEL;FAX,WORK:+420 541 000 222\r\nEND:VCARD\r\n",
     "[1]\r\njm=Olga\r\npr=Seznamová\r\nt2=+420 541 000 111\r\nfa=+420 541 000 222\r\n[pocet]\r\npocet=1\r\n", 0},
    {"a fax of no place leaves the fax key to a home fax written after it",
     "BEGIN:VCARD\nVERSION:3.0\nN:Faxová;Alena;;;\nTEL;TYPE=FAX:+420 111 000 111\nTEL;TYPE=HOME,FAX:+420 222 000 222\n"
     "END:VCARD\n"
     "BEGIN:VCARD\nVERSION:2.1\nN:Faxový;Bohdan\nTEL;FAX:+420 333 000 333\nEND:VCARD\n",
     "[1]\r\njm=Alena\r\npr=Faxová\r\nfa=+420 222 000 222\r\n[2]\r\njm=Bohdan\r\npr=Faxový\r\nfa=+420 333 000 333\r\n"
     "[pocet]\r\npocet=2\r\n",
     0},
    // Nothing of a card replaces another part of it.
    {"two companies and two notes all go into the notes, the companies first, each in its order",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dvořák;Antonín;;;\r\nORG:Hudební škola\r\nNOTE:První poznámka\r\n"
     "ORG:Sbor Vltava;Tenory\r\nNOTE:Druhá poznámka\r\nEND:VCARD\r\n",
     "[1]\r\njm=Antonín\r\npr=Dvořák\r\n"
     "pz=Hudební škola\\nSbor Vltava, Tenory\\nPrvní poznámka\\nDruhá poznámka\\n\r\n[pocet]\r\npocet=1\r\n",
     0},
    {"an escaped quote in a value is a quote",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Novák;Josef;;;\r\nNICKNAME:\\\"Pepa\\\"\r\n"
     "NOTE:Říká se mu \\\"Pepa\\\"\r\nEND:VCARD\r\n",
     "[1]\r\njm=Josef\r\npr=Novák\r\nni=\"Pepa\"\r\npz=Říká se mu \"Pepa\"\\n\r\n[pocet]\r\npocet=1\r\n", 0},
    // Anniversaries in each form that address books write.
    {"grouped dates labelled as an anniversary, by the address book or in the user's words",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Alena;;;\r\nitem1.X-ABDATE:1975-05-17\r\n"
     "item1.X-ABLabel:_$!<Anniversary>!$_\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Berta;;;\r\nitem2.X-ABLabel:Hochzeitstag\r\n"
     "item2.X-ABDATE;type=pref:1981-06-20\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Cyril;;;\r\nitem1.X-ABDATE:19920912\r\nitem1.X-ABLabel:Výročí svatby\r\n"
     "END:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Danuta;;;\r\nitem3.X-ABDATE:2001-07-07\r\nitem3.X-ABLabel:ROCZNICA ŚLUBU\r\n"
     "END:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Emil;;;\r\nitem1.X-ABDATE:1999-01-02\r\nitem1.X-ABLabel:anniversary\r\n"
     "END:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Filip;;;\r\nitem1.X-ABDATE:2010-10-10\r\nitem1.X-ABLabel:Wedding\r\n"
     "END:VCARD\r\n",
     "[1]\r\njm=Alena\r\ndp=17\r\nmp=5\r\nrp=1975\r\npp=1\r\n[2]\r\njm=Berta\r\ndp=20\r\nmp=6\r\nrp=1981\r\npp=1\r\n"
     "[3]\r\njm=Cyril\r\ndp=12\r\nmp=9\r\nrp=1992\r\npp=1\r\n[4]\r\njm=Danuta\r\ndp=7\r\nmp=7\r\nrp=2001\r\npp=1\r\n"
     "[5]\r\njm=Emil\r\ndp=2\r\nmp=1\r\nrp=1999\r\npp=1\r\n[6]\r\njm=Filip\r\ndp=10\r\nmp=10\r\nrp=2010\r\npp=1\r\n"
     "[pocet]\r\npocet=6\r\n",
     0},
    {"a grouped date of another label or of a death, or one without a group, is no anniversary; the labelled one "
     "among them is",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Gita;;;\r\nitem1.X-ABDATE:1960-02-03\r\nitem1.X-ABLabel:_$!<Other>!$_\r\n"
     "item2.X-ABDATE:1970-04-05\r\nitem2.X-ABLabel:Výročí úmrtí\r\nX-ABDATE:1990-01-01\r\n"
     "item3.X-ABDATE:1985-08-09\r\nitem3.X-ABLabel:_$!<Anniversary>!$_\r\nEND:VCARD\r\n",
     "[1]\r\njm=Gita\r\ndp=9\r\nmp=8\r\nrp=1985\r\npp=1\r\n[pocet]\r\npocet=1\r\n", 0},
    {"the KDE address book's and the Windows address book's anniversaries",
     "BEGIN:VCARD\nVERSION:3.0\nN:;Hana;;;\nX-KADDRESSBOOK-X-Anniversary:1988-09-03\nEND:VCARD\n"
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;Igor\r\nX-WAB-WEDDING_ANNIVERSARY:19990612\r\nEND:VCARD\r\n",
     "[1]\r\njm=Hana\r\ndp=3\r\nmp=9\r\nrp=1988\r\npp=1\r\n[2]\r\njm=Igor\r\ndp=12\r\nmp=6\r\nrp=1999\r\npp=1\r\n"
     "[pocet]\r\npocet=2\r\n",
     0},
    // Bytes that are no text.
    {"a NUL and a U+0001 inside an address are left out of what is written",
     raw("BEGIN:VCARD\nVERSION:3.0\nN:Nulová;Olga;;;\nADR;TYPE=HOME:;;Dlouhá\0 5;Pra\x01ha;;110\x01"
         "00;\n"
         "NOTE:a\x02"
         "b\x7f"
         "c\nEND:VCARD\n"),
     "[1]\r\njm=Olga\r\npr=Nulová\r\nau=Dlouhá 5\r\nam=Praha\r\nap=11000\r\npz=abc\\n\r\n[pocet]\r\npocet=1\r\n", 0},
};

// A source over bytes read a piece of the given size at a time.
class BytesSource : public kx::ContactSource {
public:
    // Keeps its own copy of the bytes; nothing is read until open() is called.
    BytesSource(const QByteArray &bytes, qint64 piece) : bytes_(bytes), piece_(piece) {}
    // Must run before next() or skipped(), which use reader_ without a check. The buffer is opened
    // over the stored bytes, and the reader is built on it with the piece size the class reads by.
    bool open() override {
        device_.setData(bytes_);
        device_.open(QIODevice::ReadOnly);
        reader_ = std::make_unique<kx::VcardReader>(device_, piece_);
        return true;
    }
    // Reads into a local contact and moves it into the optional only on success, so a false return
    // leaves the caller's optional as it was.
    bool next(std::optional<kx::Contact> &contact) override {
        kx::Contact c;
        if (!reader_->next(c))
            return false;
        contact = std::move(c);
        return true;
    }
    int skipped() const override { return reader_->skipped(); }

private:
    QByteArray bytes_;
    qint64 piece_;
    // Declared before reader_; members are destroyed in reverse order, so the reader goes before
    // the buffer it was built on.
    QBuffer device_;
    std::unique_ptr<kx::VcardReader> reader_;
};

TEST(Vcard, EachFileGivesExactlyTheRecordsOfTheWritersRules) {
    QTemporaryDir dir;
    for (const FileCase &c : kFiles) {
        const QString path = dir.filePath(QStringLiteral("contacts.vcf"));
        QFile f(path);
        // Every case reuses the same path. Truncate ensures a shorter file keeps nothing of the
        // previous case's bytes.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        kx::VcardContactSource source({path});
        kx::IniDocument out;
        // ASSERT ends the test, since a failed import leaves no records worth comparing.
        ASSERT_TRUE(kx::contactsToRecords(source, &lookup, out)) << c.what;
        EXPECT_EQ(text(out), QString::fromUtf8(c.records)) << c.what;
        EXPECT_EQ(source.skipped(), c.skipped) << c.what;
        // Read a few bytes at a time, cut inside lines, line ends and characters: the same.
        for (const qint64 piece : {16, 17, 61}) {
            // Odd sizes such as 17 and 61 cut CR LF pairs and two-byte UTF-16 units in half, at
            // other places than 16 does. Any state the reader carries from one piece to the next
            // is so exercised.
            BytesSource small(c.file, piece);
            kx::IniDocument again;
            ASSERT_TRUE(kx::contactsToRecords(small, &lookup, again)) << c.what;
            EXPECT_EQ(text(again), QString::fromUtf8(c.records)) << c.what << ", pieces of " << piece;
            // The skipped count must also come out the same however the file was cut.
            EXPECT_EQ(small.skipped(), c.skipped) << c.what << ", pieces of " << piece;
        }
    }
}

// A card is bounded: past 10,000 lines or 1 MB of text it is skipped and counted,
// while a photo of any size is dropped as it is read and costs the card nothing.
TEST(Vcard, ACardPastItsBoundsIsSkippedAndCountedAndTheNextOneRead) {
    // BEGIN and END do not count toward the line bound. The VERSION and N lines plus 9998
    // telephone lines make exactly the 10,000 lines a card may have.
    const auto card = [](const QByteArray &body) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + body + "END:VCARD\r\n"; };
    // Builds n telephone lines with distinct numbers, 100000000 + i, so no line repeats another.
    const auto tels = [](int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += "TEL:+420 " + QByteArray::number(100000000 + i) + "\r\n";
        return b;
    };
    // Follows every oversized card. The last contact read must be this one, showing that reading
    // goes on after a skip.
    const QByteArray next = card("N:Další;Jan;;;\r\n");
    // Two lines of 600 KB each. Neither passes 1 MB alone, but unfolded they make 1,228,800 bytes
    // in one card, over the 1,048,576 of 1 MB, so the card must be skipped.
    const QByteArray longNote = "NOTE:" + QByteArray(600 * 1024, 'x') + "\r\n " + QByteArray(600 * 1024, 'y') + "\r\n";
    // A single unfolded line of 3 MB, far past the text bound. The card is expected to be kept,
    // because the photo is dropped as it is read.
    const QByteArray bigPhoto = "PHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(3 * 1024 * 1024, 'A') + "\r\n";
    // A photo folded over 20,001 physical lines, twice the line bound and about 1.5 MB. The card
    // must still be read, so folded photo lines count toward neither bound.
    QByteArray foldedPhoto = "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\n";
    for (int i = 0; i < 20000; ++i)
        foldedPhoto += " QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFB\r\n";
    const struct {
        const char *what;
        QByteArray file;
        int read, skipped;
    } cases[] = {
        // VERSION and N are two of the lines.
        {"10,000 lines", card("N:Mez;Ivan;;;\r\n" + tels(9998)) + next, 2, 0},
        {"10,001 lines", card("N:Mez;Ivan;;;\r\n" + tels(9999)) + next, 1, 1},
        {"seven times as many", card("N:Mez;Ivan;;;\r\n" + tels(70000)) + next, 1, 1},
        {"a note of 1.2 MB", card("N:Mez;Ivan;;;\r\n" + longNote) + next, 1, 1},
        {"a line of 3 MB, unfolded", card("N:Mez;Ivan;;;\r\n" + bigPhoto) + next, 2, 0},
        {"a photo of 20,000 folded lines", card("N:Mez;Ivan;;;\r\n" + foldedPhoto) + next, 2, 0},
        {"a line of 3 MB that is no property",
         card("N:Mez;Ivan;;;\r\n" + QByteArray(3 * 1024 * 1024, 'z') + "\r\n") + next, 1, 1},
    };
    // readVcards takes the whole file as bytes and returns the contacts and the skipped count
    // together.
    for (const auto &c : cases) {
        const kx::VcardBatch batch = kx::readVcards(c.file);
        EXPECT_EQ(int(batch.contacts.size()), c.read) << c.what;
        EXPECT_EQ(batch.skipped, c.skipped) << c.what;
        // Guards back() below, which on an empty vector would be undefined behaviour.
        ASSERT_FALSE(batch.contacts.empty()) << c.what;
        EXPECT_EQ(batch.contacts.back().lastName, QString::fromUtf8("Další")) << c.what;
    }
}

TEST(Vcard, SeveralFilesAreReadInTheirOrderAndOnlyNoReadableFileAtAllFails) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.vcf")), b = dir.filePath(QStringLiteral("b.vcf"));
    for (const auto &[path, name] : {std::pair{a, "N:A;Prvni;;;"}, std::pair{b, "N:B;Druhy;;;"}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("BEGIN:VCARD\nVERSION:3.0\n") + name + "\nEND:VCARD\n");
    }
    const QString missing = dir.filePath(QStringLiteral("missing.vcf"));
    // The missing file sits between the two readable ones and is passed over. The order given, b
    // before a, is the order in which the contacts come out.
    kx::VcardContactSource both({b, missing, a});
    ASSERT_TRUE(both.open());
    std::optional<kx::Contact> c;
    ASSERT_TRUE(both.next(c) && c);
    EXPECT_EQ(c->firstName, QStringLiteral("Druhy"));
    ASSERT_TRUE(both.next(c) && c);
    EXPECT_EQ(c->firstName, QStringLiteral("Prvni"));
    // After the last card of the last file, next() returns false.
    EXPECT_FALSE(both.next(c));

    // With no readable file at all, the import must return false.
    kx::VcardContactSource none({missing});
    kx::IniDocument out;
    // A value written before the failed import must survive it, so a failure leaves the document
    // as it was.
    out.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("kept"));
    EXPECT_FALSE(kx::contactsToRecords(none, &lookup, out));
    EXPECT_EQ(out.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("kept"));
}

// Mangles a copy of one of the files above: bytes flipped, cut, doubled, dropped,
// the syntax's own characters and control bytes thrown in.
QByteArray mangled(std::mt19937 &random) {
    // raw keeps the NUL inside the literal. A QByteArray built from a plain char pointer would
    // stop at the NUL and lose it and the three bytes after it.
    static const QByteArray syntax = raw(":;=,\\\"\r\n \tQP\0\x01\x1f\x7f");
    // Starts from a random table case, so most mangled inputs stay close to real cards.
    QByteArray bytes = kFiles[random() % std::size(kFiles)].file;
    // Between 1 and 12 edits per file.
    const int edits = 1 + int(random() % 12);
    // Stops once the bytes are empty, since the position below is taken modulo the size, and a
    // size of zero would divide by zero.
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const qsizetype at = qsizetype(random() % size_t(bytes.size()));
        switch (random() % 6) {
        case 0: bytes[at] = char(random() % 256); break;
        case 1: bytes[at] = syntax[qsizetype(random() % size_t(syntax.size()))]; break;
        // Cuts the file at the position, leaving an unfinished line or card.
        case 2: bytes.truncate(at); break;
        // Inserts a copy of up to 39 bytes from the position in front of them, doubling that
        // stretch; a length of 0 inserts nothing.
        case 3: bytes.insert(at, bytes.mid(at, qsizetype(random() % 40))); break;
        // Inserts one control byte, from 0 to 31.
        case 4: bytes.insert(at, char(random() % 32)); break;
        // Removes up to 7 bytes; a count of 0 removes nothing.
        default: bytes.remove(at, qsizetype(random() % 8)); break;
        }
    }
    return bytes;
}

// Mangled files never crash the reader, and every card it returns or skips
// began with a property line of its own (each such line holds a colon).
TEST(Vcard, MangledFilesNeverCrashTheReader) {
    // A fixed seed makes every run try the same 4000 files, so a failure can be reproduced.
    std::mt19937 random(20261215);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        const QByteArray bytes = mangled(random);
        const kx::VcardBatch batch = kx::readVcards(bytes);
        EXPECT_GE(batch.skipped, 0);
        // Every card read or skipped must have begun with a property line, and each such line
        // holds a colon, so cards can never outnumber colons. A reader that took stray lines for
        // cards would break this. The bytes are printed so a failing file can be recovered from
        // the output.
        EXPECT_LE(qsizetype(batch.contacts.size()) + batch.skipped, bytes.count(':')) << bytes.toStdString();
        read += int(batch.contacts.size());
    }
    EXPECT_GT(read, 0); // the mangling leaves many cards readable, so the reader was exercised
}

// Whatever a mangled file holds, what the import writes is text: no value holds a
// control character (a tab aside), so outlook.ini, and the data file made of it,
// always read back.
TEST(Vcard, NoWrittenValueOfAMangledFileHoldsAControlCharacter) {
    std::mt19937 random(40401);
    int records = 0, rounds = 0;
    for (; rounds < 3000; ++rounds) {
        // Piece sizes from 1 to 200 bytes, so cuts fall everywhere, down to one byte at a time.
        BytesSource source(mangled(random), 1 + qint64(random() % 200));
        kx::IniDocument out;
        ASSERT_TRUE(kx::contactsToRecords(source, &lookup, out));
        const QByteArray written = out.serialize();
        // Checks the serialized bytes themselves, not decoded text: bytes from 0x80 up pass, and
        // only control bytes are caught.
        for (qsizetype i = 0; i < written.size(); ++i) {
            const uchar b = uchar(written[i]);
            // CR and LF pass only as the two halves of a CR LF pair; a lone CR or a lone LF fails
            // the check.
            const bool lineEnd = (b == '\r' && i + 1 < written.size() && written[i + 1] == '\n') ||
                                 (b == '\n' && i > 0 && written[i - 1] == '\r');
            // && binds tighter than ||, so this reads: at least 0x20 and not 0x7f, or a tab, or
            // half of a CR LF pair.
            ASSERT_TRUE(b >= 0x20 && b != 0x7f || b == '\t' || lineEnd)
                << "byte " << int(b) << " at " << i << " of " << written.toStdString();
        }
        kx::IniDocument back;
        // Parsing the written bytes must give back the same count. The defaults -1 and -2 differ,
        // so a count missing from both documents still fails.
        back.parse(written);
        ASSERT_EQ(back.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), -1),
                  out.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), -2));
        // Adds this file's record count to the total checked after the loop.
        records += out.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 0);
    }
    // An ASSERT failing in the loop returns from the test, so reaching here with 3000 shows every
    // round ran.
    EXPECT_EQ(rounds, 3000);
    EXPECT_GT(records, 1000); // most mangled files keep cards, so the writer was exercised
}

// The process's memory as /proc tells it (in bytes): VmRSS now, VmHWM the most
// it held since the mark that resetPeak sets. A mark of what was taken, not of
// when: the same on a loaded machine.
qint64 processMemory(const char *field) {
    // Returns -1 when the status file cannot be opened, so callers can skip rather than compare a
    // bogus figure.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

bool resetPeak() {
    // Writing "5" to clear_refs resets the kernel's VmHWM figure to the current resident size.
    // False means the file could not be opened or the one byte was not written, and the test then
    // skips.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// A file of 20 MB is read a piece at a time: the import's peak memory stays within
// three times what the records kept take, plus the file's size.
TEST(Vcard, ALargeFileTakesMemoryNearWhatItsRecordsKeep) {
#if defined(__SANITIZE_ADDRESS__)
    // GTEST_SKIP returns from the test, so nothing below runs under the sanitizer.
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books: no heap figure to bound";
#endif
    QTemporaryDir dir;
    const QString vcf = dir.filePath(QStringLiteral("large.vcf")), ini = dir.filePath(QStringLiteral("outlook.ini"));
    // Returns the number of cards written. Both the import's record count and the written section
    // count must equal it.
    const int cards = kx::test::writeGeneratedVcards(vcf, 20 * 1024 * 1024);
    const qint64 fileSize = QFileInfo(vcf).size();
    ASSERT_GE(fileSize, 20 * 1024 * 1024);
    // The peak is reset just before the import, so VmHWM reflects the import and not the file
    // generation above.
    if (!resetPeak() || processMemory("VmHWM:") < 0)
        GTEST_SKIP() << "/proc/self/clear_refs cannot be written here";
    // Baseline subtracted from the peak, so only memory the import took is counted.
    const qint64 before = processMemory("VmRSS:");
    kx::VcardContactSource source({vcf});
    const kx::ContactImport imported = kx::importContacts(source, ini);
    // Example of the bound below: with records taking 10 MB and a 21 MB file, the peak may rise up
    // to 3 × 10 + 21 = 51 MB over the baseline.
    const qint64 peak = processMemory("VmHWM:") - before;
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported.records, cards);
    EXPECT_EQ(imported.skipped, 0);
    kx::IniDocument kept;
    // Loads the written file back, so memoryUsed gives the size the records take once kept.
    ASSERT_EQ(kept.load(ini), kx::IniDocument::LoadResult::Ok);
    EXPECT_EQ(kept.readInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 0), cards);
    const qint64 records = qint64(kept.memoryUsed());
    EXPECT_LE(peak, 3 * records + fileSize) << "peak " << peak << ", records " << records << ", file " << fileSize;
    // Stores both figures as test properties, so the margin under the bound can be seen on passing
    // runs too.
    RecordProperty("peak_bytes", QString::number(peak).toStdString());
    RecordProperty("records_bytes", QString::number(records).toStdString());
}

} // namespace
