/*
 * Opens the edition's web pages and its contact e-mail, taking the addresses from the settings
 * under names chosen by the interface's language number. Each entry point shows a message box in
 * that language instead of opening anything when an address is empty or unusable, and then returns
 * false. Otherwise it passes a URL to openUrl and returns openUrl's result. openEditionWeb sends
 * the base address plus a path through openAddress, so the same checks apply again.
 */
#include "texts/edition.h"

#include "platform/desktop.h"
#include "platform/editions.h"
#include "platform/message_boxes.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

QString editionProductName(int language) { return editionNames(language).product; }

// Language 3 has setting names of its own; every other language shares the plain names.
QString webAddressSetting(int language) { return language == 3 ? QStringLiteral("WebPl") : QStringLiteral("Web"); }
QString emailSetting(int language) { return language == 3 ? QStringLiteral("EmailPl") : QStringLiteral("Email"); }

QString editionWebAddress(int language) {
    QString web = nastaveni(webAddressSetting(language)).trimmed();
    // Every trailing slash is removed, so a stored value ending in "//" loses both before a path
    // is appended.
    while (web.endsWith(QLatin1Char('/')))
        web.chop(1);
    return web;
}

QString editionEmail(int language) { return nastaveni(emailSetting(language)).trimmed(); }

QString webAddressMissingText(int language) {
    // Number 2 gets the Slovak text, 3 the Polish text, and any other number the Czech text.
    switch (language) {
    case 2: return QStringLiteral("Adresa internetových stránok programu nie je nastavená.");
    case 3: return QStringLiteral("Adres strony internetowej programu nie został ustawiony.");
    default: return QStringLiteral("Adresa internetových stránek programu není nastavena.");
    }
}

QString emailMissingText(int language) {
    switch (language) {
    case 2: return QStringLiteral("Kontaktná e-mailová adresa programu nie je nastavená.");
    case 3: return QStringLiteral("Kontaktowy adres e-mail programu nie został ustawiony.");
    default: return QStringLiteral("Kontaktní e-mailová adresa programu není nastavena.");
    }
}

QUrl mailtoUrl(const QString &address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // In DecodedMode the address is taken literally, and QUrl encodes any characters that need it.
    url.setPath(address.trimmed(), QUrl::DecodedMode);
    return url;
}

bool openAddress(QWidget *parent, const QString &address) {
    const QString a = address.trimmed();
    static const QString mailto = QStringLiteral("mailto:");
    // The "mailto:" prefix is recognised regardless of case. An empty address after it gets the
    // e-mail message rather than the web one.
    if (a.startsWith(mailto, Qt::CaseInsensitive)) {
        const QString to = a.mid(mailto.size()).trimmed();
        if (to.isEmpty()) {
            MessageBoxes::information(parent, emailMissingText(textsState().cislojazyka));
            return false;
        }
        return openUrl(mailtoUrl(to));
    }
    if (a.isEmpty()) {
        MessageBoxes::information(parent, webAddressMissingText(textsState().cislojazyka));
        return false;
    }
    // fromUserInput adds a scheme to a bare host name. A result that is still invalid gets the
    // web-address message.
    QUrl url = QUrl::fromUserInput(a);
    if (!url.isValid()) {
        MessageBoxes::information(parent, webAddressMissingText(textsState().cislojazyka));
        return false;
    }
    return openUrl(url);
}

bool openEditionWeb(QWidget *parent, const QString &path) {
    const QString web = editionWebAddress(textsState().cislojazyka);
    if (web.isEmpty()) {
        MessageBoxes::information(parent, webAddressMissingText(textsState().cislojazyka));
        return false;
    }
    return openAddress(parent, web + path);
}

bool writeEditionEmail(QWidget *parent) {
    const QString mail = editionEmail(textsState().cislojazyka);
    if (mail.isEmpty()) {
        MessageBoxes::information(parent, emailMissingText(textsState().cislojazyka));
        return false;
    }
    return openUrl(mailtoUrl(mail));
}

} // namespace kx
