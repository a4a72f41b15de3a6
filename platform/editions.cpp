/*
 * Maps a language number to that edition's fixed names, and maps the stored "Lang" setting to that
 * number.
 */
#include "platform/editions.h"

namespace kx {

const EditionNames &editionNames(int language) {
    // Function-local statics are built once, on the first call, so the returned reference stays
    // valid for the rest of the run.
    static const EditionNames czech{QStringLiteral("Kalvorint"),
                                    QStringLiteral("Připomíná jmeniny, narozeniny, výročí a úkoly"),
                                    QStringLiteral("Kalvorint - aktuální upozornění"), "cs"};
    static const EditionNames slovak{QStringLiteral("Kalvorant"),
                                     QStringLiteral("Pripomína meniny, narodeniny, výročia a úlohy"),
                                     QStringLiteral("Kalvorant - aktuálne upozornenie"), "sk"};
    static const EditionNames polish{QStringLiteral("Tesmorildan"),
                                     QStringLiteral("Przypomina o imieninach, urodzinach, rocznicach i zadaniach"),
                                     QStringLiteral("Tesmorildan - Aktualne ostrzeżenia"), "pl"};
    return language == 2 ? slovak : language == 3 ? polish : czech;
}

int editionOfLanguageSetting(const QString &lang) {
    // Only "2" and "5" are recognised: "5" maps to edition 3, so a stored "3" falls back to 1, the
    // Czech edition.
    return lang == QLatin1String("2") ? 2 : lang == QLatin1String("5") ? 3 : 1;
}

} // namespace kx
