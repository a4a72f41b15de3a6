// A large vCard file as address books export one: cards of 3.0 and 2.1 with
// names, numbers, e-mails, addresses, birthdays and notes, a few with a photo.
// Shared by the tests of large files and the benchmark of the reader.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

namespace kx::test {

// One card, number n.
inline QByteArray generatedCard(int n) {
    const QByteArray k = QByteArray::number(n);
    QByteArray c;
    if (n % 5 == 0) {
        c += "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Nov=C3=A1kov=C3=A1;Jaroslava" +
             k + ";;;\r\n";
        c += "TEL;CELL:+420 601 " + QByteArray::number(100000 + n % 900000) + "\r\n";
        c += "TEL;HOME;VOICE:+420 212 " + QByteArray::number(200000 + n % 700000) + "\r\n";
        if (n % 50 == 0)
            c += "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n/9j/4AAQSkZJRgABAQEASABIAAD/"
                 "2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoM\r\n"
                 "DAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsN\r\n\r\n";
    } else {
        c += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dvo\xC5\x99\xC3\xA1k;Anton\xC3\xADn" + k + ";;;\r\nFN:Anton\xC3\xADn" +
             k + " Dvo\xC5\x99\xC3\xA1k\r\n";
        c += "TEL:+420 311 " + QByteArray::number(300000 + n % 600000) + "\r\nTEL;TYPE=HOME:+420 222 000 111\r\n";
        c += "item1.TEL:+420 777 " + QByteArray::number(400000 + n % 500000) + "\r\nitem1.X-ABLabel:_$!<Mobile>!$_\r\n";
    }
    c += "EMAIL;TYPE=INTERNET:kontakt" + k + "@example.org\r\n";
    c += "ADR;TYPE=HOME:;;Na P\xC5\x99\xC3\xADkop\xC4\x9B " + QByteArray::number(n % 200) +
         ";\xC4\x8C"
         "esk\xC3\xA1 T\xC5\x99"
         "ebov\xC3\xA1;;56002;\r\n";
    c += "BDAY:" + QByteArray::number(1930 + n % 80) + "-0" + QByteArray::number(1 + n % 9) + "-1" +
         QByteArray::number(n % 10) + "\r\n";
    if (n % 3 == 0)
        c += "NOTE:Soused z\\, t\xC5\x99"
             "et\xC3\xADho patra\r\n";
    c += "END:VCARD\r\n";
    return c;
}

// Writes cards to path until the file holds at least bytes; the number of cards.
inline int writeGeneratedVcards(const QString &path, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    int n = 0;
    QByteArray run;
    for (qint64 written = 0; written < bytes;) {
        run += generatedCard(++n);
        if (run.size() >= 64 * 1024 || written + run.size() >= bytes) {
            f.write(run);
            written += run.size();
            run.clear();
        }
    }
    return n;
}

} // namespace kx::test
