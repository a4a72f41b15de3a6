// Contacts of vCard files as the records of outlook.ini.
#include "records/vcard.h"

#include "platform/cp1250.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

bool lookup(const QString &name, int &day, int &month) {
    if (name.compare(QLatin1String("karina"), Qt::CaseInsensitive) == 0) {
        day = 2;
        month = 1;
        return true;
    }
    return false;
}

QString text(const kx::IniDocument &d) {
    QString t = kx::cp1250::decode(d.serialize());
    while (t.contains(QLatin1String("\r\n\r\n")))
        t.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    return t;
}

struct FileCase {
    const char *what;
    QByteArray file;
    const char *records; // outlook.ini as the writer makes it (UTF-8 here)
    int skipped;
};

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
     "\xEF\xBB\xBF" "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jan Novák\r\nBDAY:2100-01-01\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Svobodová;Eva;;;\r\nitem1.EMAIL:eva@example.org\r\nEND:VCARD\r\n",
     "[1]\r\njm=Jan\r\npr=Novák\r\n[2]\r\njm=Eva\r\npr=Svobodová\r\nem=eva@example.org\r\n[pocet]\r\npocet=2\r\n", 0},
    {"a broken card (a line that is no property) is skipped, the next one read, an unfinished one skipped",
     "BEGIN:VCARD\nVERSION:3.0\nN:Rozbitý;Petr;;;\nthis line has no colon\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nN:Celá;Karina;;;\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nNOTE:nameless\nEND:VCARD\n"
     "BEGIN:VCARD\nVERSION:3.0\nN:Bez konce;Ota;;;\n",
     "[1]\r\njm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Celá\r\n[pocet]\r\npocet=1\r\n", 3},
};

TEST(Vcard, EachFileGivesExactlyTheRecordsOfTheWritersRules) {
    QTemporaryDir dir;
    for (const FileCase &c : kFiles) {
        const QString path = dir.filePath(QStringLiteral("contacts.vcf"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        kx::VcardContactSource source({path});
        kx::IniDocument out;
        ASSERT_TRUE(kx::contactsToRecords(source, &lookup, out)) << c.what;
        EXPECT_EQ(text(out), QString::fromUtf8(c.records)) << c.what;
        EXPECT_EQ(source.skipped(), c.skipped) << c.what;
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
    kx::VcardContactSource both({b, missing, a});
    ASSERT_TRUE(both.open());
    ASSERT_EQ(both.count(), 2);
    EXPECT_EQ(both.item(1)->firstName, QStringLiteral("Druhy"));
    EXPECT_EQ(both.item(2)->firstName, QStringLiteral("Prvni"));
    EXPECT_FALSE(both.item(3));

    kx::VcardContactSource none({missing});
    kx::IniDocument out;
    out.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("kept"));
    EXPECT_FALSE(kx::contactsToRecords(none, &lookup, out));
    EXPECT_EQ(out.readString(QStringLiteral("1"), QStringLiteral("jm")), QStringLiteral("kept"));
}

// Mangled copies of the files above (bytes flipped, cut, doubled, the syntax's own
// characters thrown in) never crash the reader, and whatever it returns is a
// contact with a name.
TEST(Vcard, MangledFilesNeverCrashTheReader) {
    std::mt19937 random(20261215);
    const QByteArray syntax = ":;=,\\\"\r\n \tQP";
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = kFiles[random() % std::size(kFiles)].file;
        const int edits = 1 + int(random() % 12);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const qsizetype at = qsizetype(random() % size_t(bytes.size()));
            switch (random() % 5) {
            case 0: bytes[at] = char(random() % 256); break;
            case 1: bytes[at] = syntax[qsizetype(random() % size_t(syntax.size()))]; break;
            case 2: bytes.truncate(at); break;
            case 3: bytes.insert(at, bytes.mid(at, qsizetype(random() % 40))); break;
            default: bytes.remove(at, qsizetype(random() % 8)); break;
            }
        }
        const kx::VcardBatch batch = kx::readVcards(bytes);
        for (const kx::Contact &c : batch.contacts)
            ASSERT_FALSE(c.firstName.isEmpty() && c.lastName.isEmpty()) << bytes.toStdString();
        EXPECT_GE(batch.skipped, 0);
        read += int(batch.contacts.size());
    }
    EXPECT_GT(read, 0); // the mangling leaves many cards readable, so the reader was exercised
}

} // namespace
