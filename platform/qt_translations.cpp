#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kx {

void useQtTranslations(int language) {
    static QTranslator *current = nullptr;
    if (!QCoreApplication::instance())
        return;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    const char *code = language == 2 ? "sk" : language == 3 ? "pl" : "cs";
    auto *t = new QTranslator;
    if (t->load(QStringLiteral("qtbase_") + QLatin1String(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        current = t;
    } else {
        delete t; // without the translations package the buttons stay in English
    }
}

} // namespace kx
