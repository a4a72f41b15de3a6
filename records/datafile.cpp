#include "records/datafile.h"

#include "platform/folders.h"
#include "platform/messageboxes.h"

#include <QDateTime>
#include <QFileInfo>


namespace {
// The damaged file last reported, so that every refresh does not repeat the message.
QString g_reportedDamage;

QString damageMark(const QString &path) {
    const QFileInfo info(path);
    return info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|') +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}
} // namespace

QString dataFilePath() { return kx::programFile(QStringLiteral("data.ini")); }

void otevridata(QWidget *parent) {
    if (!dataini)
        dataini = new kx::IniDocument();
    const auto result = dataini->load(dataFilePath());
    if (dataini->protectsDamagedFile() && g_reportedDamage != damageMark(dataFilePath())) {
        g_reportedDamage = damageMark(dataFilePath());
        kx::MessageBoxes::error(parent, QStringLiteral("Soubor s daty %1 nelze přečíst. Soubor zůstane beze změny, "
                                                       "změny v této relaci se do něj neuloží.")
                                            .arg(dataFilePath()));
    }
    (void)result;
}

bool ulozdata(QWidget *parent) {
    if (!dataini)
        return false;
    QString error;
    if (dataini->save(dataFilePath(), &error))
        return true;
    if (!dataini->protectsDamagedFile())
        kx::MessageBoxes::error(parent, QStringLiteral("Data se nepodařilo uložit: %1").arg(error));
    return false;
}
