#include "records/datafile.h"

#include "platform/folders.h"
#include "platform/messageboxes.h"

kx::IniDocument *dataini = nullptr;

namespace {
bool g_damageReported = false;
}

QString dataFilePath() { return kx::programFile(QStringLiteral("data.ini")); }

void otevridata(QWidget *parent) {
    if (!dataini)
        dataini = new kx::IniDocument();
    const auto result = dataini->load(dataFilePath());
    if (dataini->protectsDamagedFile() && !g_damageReported) {
        g_damageReported = true;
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
