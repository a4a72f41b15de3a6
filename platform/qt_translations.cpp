#include "platform/qt_translations.h"

#include "platform/editions.h"
#include "platform/message_boxes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kx {

namespace {

// Qt's catalogues lack some of its standard buttons (the Slovak one all of them:
// its file dialogs say "Cancel"). Installed beneath Qt's own translation, this one
// is asked only for what that lacks, and answers with the captions of the
// program's own boxes in the current language.
class MissingQtTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return QString();
        const MessageBoxes::ButtonTexts t = MessageBoxes::buttonTexts();
        const QLatin1StringView s(source);
        if (s == QLatin1String("Cancel"))
            return t.cancel;
        if (s == QLatin1String("OK"))
            return t.ok;
        if (s == QLatin1String("&Yes"))
            return t.yes;
        if (s == QLatin1String("&No"))
            return t.no;
        return QString();
    }
};

} // namespace

void useQtTranslations(int language) {
    static QTranslator *current = nullptr;
    // Dates, month and weekday names of Qt's own widgets (the date fields' calendar).
    QLocale::setDefault(language == 2   ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                        : language == 3 ? QLocale(QLocale::Polish, QLocale::Poland)
                                        : QLocale(QLocale::Czech, QLocale::Czechia));
    if (!QCoreApplication::instance())
        return;
    static MissingQtTexts *missing = nullptr;
    if (!missing) {
        // Installed first, so that every translation installed later is asked before it.
        missing = new MissingQtTexts;
        QCoreApplication::installTranslator(missing);
    }
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    const char *code = editionNames(language).desktopLocale;
    auto *t = new QTranslator;
    if (t->load(QStringLiteral("qtbase_") + QLatin1String(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        current = t;
    } else {
        delete t; // without the translations package the buttons stay in English
    }
}

} // namespace kx
