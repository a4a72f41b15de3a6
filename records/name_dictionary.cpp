/*
 * Copies the compiled-in name records into the shared slovnikjmen table, numbered from 1, and
 * answers lookups over it. The lookups give the count of filled records, the record of an exact
 * name, the shown words for origin and sex codes, and the alphabetical name list for the window's
 * sex filter. nactijmena must run before the other functions see any record, because each of them
 * stops at the first empty name.
 */
#include "records/name_dictionary.h"

#include "records/collation.h"
#include "records/state.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

namespace kx {

namespace {

struct SlovnikZaznam {
    const char *jmeno, *pohlavi, *domacky, *puvod, *vyznam;
};
const SlovnikZaznam zaznamy[] = {
#include "name_dictionary_data.inc"
};
// Slots 1..kMistVeSlovniku hold the records, so the data may not bring more entries than that.
static_assert(sizeof(zaznamy) / sizeof(zaznamy[0]) <= kMistVeSlovniku);

const char *const kPuvody[] = {
    "hebrejský (biblické jméno)",
    "germánský",
    "latinský",
    "řecký",
    "keltský",
    "německý",
    "slovanský",
    "hebrejský",
    "italský",
    "švédský",
    "český",
    "skandinávský",
};

// Any value other than exactly "1" or "2", including an empty or missing one, gives 3, which shows
// both sexes.
int filtrzhodnoty(const QString &v) {
    if (v == QLatin1String("1"))
        return 1;
    if (v == QLatin1String("2"))
        return 2;
    return 3;
}

} // namespace

void nactijmena() {
    int n = 1;
    for (const SlovnikZaznam &z : zaznamy) {
        ZaznamSlovniku &r = kx::recordsState().slovnikjmen[n++];
        r.jmeno = QString::fromUtf8(z.jmeno);
        r.pohlavi = QString::fromUtf8(z.pohlavi);
        r.domacky = QString::fromUtf8(z.domacky);
        r.puvod = QString::fromUtf8(z.puvod);
        r.vyznam = QString::fromUtf8(z.vyznam);
    }
    // Empties every slot after the last record, so a shorter reload leaves no old record behind
    // and the count stops there.
    for (; n <= kMistVeSlovniku; ++n)
        kx::recordsState().slovnikjmen[n] = ZaznamSlovniku();
}

int pocetjmenveslovniku() {
    int n = 0;
    // Slot 0 is never used; the count is the number of filled slots before the first empty name.
    while (n < kMistVeSlovniku && !kx::recordsState().slovnikjmen[n + 1].jmeno.isEmpty())
        ++n;
    return n;
}

const ZaznamSlovniku *najdiveslovniku(const QString &jmeno) {
    const int n = pocetjmenveslovniku();
    for (int i = 1; i <= n; ++i)
        if (kx::recordsState().slovnikjmen[i].jmeno == jmeno)
            return &kx::recordsState().slovnikjmen[i];
    return nullptr;
}

QString puvodjmena(const QString &puvod) {
    bool ok = false;
    const int code = puvod.toInt(&ok);
    // The round trip through QString::number rejects forms such as "03", which toInt reads as 3;
    // such a text is returned unchanged.
    if (ok && code >= 1 && code <= 12 && puvod == QString::number(code))
        return QString::fromUtf8(kPuvody[code - 1]);
    return puvod;
}

QString druhjmena(const QString &pohlavi) {
    if (pohlavi == QLatin1String("1"))
        return kx::uiText(797);
    if (pohlavi == QLatin1String("2"))
        return kx::uiText(798);
    return pohlavi;
}

int nactifiltrjmen() { return filtrzhodnoty(nastaveni(kPuvodValue)); }

QStringList jmenaprofiltr(int filtr) {
    QStringList out;
    const int n = pocetjmenveslovniku();
    for (int i = 1; i <= n; ++i) {
        const QString &s = kx::recordsState().slovnikjmen[i].pohlavi;
        // Filter 1 keeps only sex "1", filter 2 only "2", and any other filter keeps both; records
        // with any other sex code never appear.
        if ((s == QLatin1String("1") && filtr != 2) || (s == QLatin1String("2") && filtr != 1))
            out << kx::recordsState().slovnikjmen[i].jmeno;
    }
    kx::alphabeticSort(out);
    return out;
}

} // namespace kx
