#include "records/records.h"

#include "records/datafile.h"

#include <QList>
#include <QPair>

namespace kx {

int recordCount(const IniDocument &doc) { return doc.readInteger(kCountSection, kCountSection, 0); }
int taskCount(const IniDocument &doc) { return doc.readInteger(kTaskCountSection, kTaskCountSection, 0); }

void deleteRecord(IniDocument &doc, int n) {
    const int count = recordCount(doc);
    if (n < 1 || n > count)
        return;
    doc.eraseSection(recordSection(n));
    if (n != count) {
        QList<QPair<QString, QString>> lines;
        const QString last = recordSection(count);
        for (const QString &key : doc.readSection(last))
            lines.append({key, doc.readString(last, key)});
        for (const auto &kv : lines)
            doc.writeString(recordSection(n), kv.first, kv.second);
    }
    doc.eraseSection(recordSection(count));
    doc.writeString(kCountSection, kCountSection, QString::number(count - 1));
}

} // namespace kx

void posun(int n) {
    if (!dataini)
        return;
    kx::deleteRecord(*dataini, n);
    ulozdata();
}
