#include "records/records.h"

#include "records/datafile.h"
#include "records/state.h"
#include "platform/message_boxes.h"
#include "texts/state.h"

#include <QList>
#include <algorithm>
#include <QPair>

namespace kx {

int storedRecordCount(const IniDocument &doc) { return doc.readInteger(kCountSection, kCountSection, 0); }
int storedTaskCount(const IniDocument &doc) { return doc.readInteger(kTaskCountSection, kTaskCountSection, 0); }

namespace {

// The number of a section named prefix + n (n written without leading zeros), or 0.
int sectionNumber(const QString &name, const QString &prefix) {
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 10 ||
        !name.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.front() == QLatin1Char('0'))
        return 0;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

// The highest number up to stored whose section is present.
int boundedCount(const IniDocument &doc, int stored, const QString &prefix) {
    if (stored <= 0)
        return 0;
    // The usual file: the last section is there, nothing to search.
    if (doc.sectionExists(prefix + QString::number(stored)))
        return stored;
    int best = 0;
    for (const QString &name : doc.sections()) {
        const int n = sectionNumber(name, prefix);
        if (n > best && n <= stored)
            best = n;
    }
    return best;
}

} // namespace

int greetingCount(const IniDocument &doc) {
    const int stored = doc.readInteger(kGreetingSection, kCountSection, 0);
    if (stored <= 0)
        return 0;
    const QString last = QString::number(stored);
    if (doc.valueExists(kGreetingSection, last) || doc.valueExists(kGreetingSection, QStringLiteral("n") + last))
        return stored;
    int best = 0;
    doc.forEachValue(kGreetingSection, [&](QStringView key, QStringView) {
        const QString name = key.toString();
        const int n = std::max(sectionNumber(name, QString()), sectionNumber(name, QStringLiteral("n")));
        if (n > best && n <= stored)
            best = n;
    });
    return best;
}

QString recordField(const IniDocument *doc, int n, const QString &key) {
    return doc ? doc->readString(recordSection(n), key) : QString();
}

QString surnameThenName(const IniDocument &doc, int n) {
    return doc.readString(recordSection(n), kSurnameKey) + QLatin1Char(' ') + doc.readString(recordSection(n), kFirstNameKey);
}

int recordCount(const IniDocument &doc) { return boundedCount(doc, storedRecordCount(doc), QString()); }
int taskCount(const IniDocument &doc) { return boundedCount(doc, storedTaskCount(doc), QStringLiteral("j")); }

bool countsExceedSections(const IniDocument &doc) {
    return recordCount(doc) < storedRecordCount(doc) || taskCount(doc) < storedTaskCount(doc);
}

void deleteRecord(IniDocument &doc, int n) {
    // Callers erase section n before the call; a last record so erased still counts.
    const int count = n >= 1 && n <= storedRecordCount(doc) ? std::max(recordCount(doc), n) : 0;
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
    if (!kx::recordsState().dataini)
        return;
    kx::deleteRecord(*kx::recordsState().dataini, n);
    ulozdata();
}

namespace kx {

bool confirmDeleteRecord(QWidget *parent, int n, const QString &shown) {
    const QString question = uiText(486) + QLatin1Char(' ') + shown + QLatin1Char(' ') + uiText(487);
    if (MessageBoxes::yesNo(parent, question, uiText(485)) != MessageBoxes::Answer::Yes)
        return false;
    if (recordsState().dataini)
        recordsState().dataini->eraseSection(recordSection(n));
    posun(n);
    return true;
}

} // namespace kx
