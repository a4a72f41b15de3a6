/*
 * Keeps the saved greeting texts in the greeting section of an IniDocument, steps the greeting
 * wizard through its pages, and builds the request for the edition's web site. Each saved greeting
 * is a numbered entry with a name key, a text key and a shared count key, and its text is stored
 * on one line with a marker for each break. The wizard functions all work on one
 * GreetingWizardState: renderWizardPage builds a page and may move the step past pages already
 * answered, wizardContinue takes the user's input and moves the step on, and wizardBack steps
 * down. When the wizard finishes, st.pozadavek holds the request without its text, and
 * prepareGreetingRequest appends the memo and clears it.
 */
#include "tools/greetings.h"

#include "platform/ini.h"
#include "records/collation.h"
#include "records/records.h"
#include "texts/edition.h"
#include "texts/plural.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/urlencode.h"

#include <QUrl>

namespace kx {
namespace {

QString nameKey(int i) { return QStringLiteral("n") + QString::number(i); }
QString textKey(int i) { return QString::number(i); }

// A year as the request sends it: a missing or unreadable year is "not entered".
int yearOf(const QString &text) {
    bool ok = false;
    const int y = text.trimmed().toInt(&ok);
    // An empty or unparsable year such as "19x5" gives kNoYear, which the callers test to leave
    // the age out.
    return ok ? y : kNoYear;
}

int numberOf(const QString &text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Unlike yearOf, an unreadable number gives 0, which monthName then treats as out of range.
    return ok ? n : 0;
}

QString monthName(const QString &month) {
    const int m = numberOf(month);
    // Months 1 to 12 pick one of twelve consecutive UI texts; any other value, including an empty
    // or unreadable month, picks a single fallback text.
    return m >= 1 && m <= 12 ? uiText(184 + m) : uiText(385);
}

QString yearsText(int day, int month, int year, const QDate &today) {
    // Birthday 10.5.1980 with today 1.3.2024: the day has not come yet, so years is 2024 - 1980 =
    // 44. pluralSlot chooses among the three texts starting at kGreetingYears by that number.
    const int years = spocitejroky(day, month, year, today);
    return QStringLiteral(" (") + QString::number(years) + QLatin1Char(' ') +
           pluralSlot(years, kGreetingYears, kGreetingYears + 1, kGreetingYears + 2) + QLatin1Char(')');
}

// The event kinds a greeting is for.
constexpr int kNameDay = 1, kBirthday = 2, kWedding = 3, kOther = 4;

// One event of a record as stored: its day, month and year as texts, and
// whether its reminder is on (a record without the flag counts as on).
struct EventTexts {
    QString day, month, year;
    bool on = false;
};
// The name day never reads a year, so its year text stays empty. The flag defaults to "1" when the
// key is absent, so only a stored value other than "1" turns the reminder off.
EventTexts eventTexts(const RecordFields &f, int kind) {
    return {f.text(eventKey(RecordKey::Day, kind)), f.text(eventKey(RecordKey::Month, kind)),
            kind == kNameDay ? QString() : f.text(eventKey(RecordKey::Year, kind)),
            f.text(eventKey(RecordKey::Flag, kind), QStringLiteral("1")) == QLatin1String("1")};
}

} // namespace

// ---- saved texts ----

QStringList greetingNames(const IniDocument &doc) {
    QStringList names;
    const std::vector<int> present = presentGreetings(doc);
    names.reserve(qsizetype(present.size()));
    for (const int i : present)
        names << doc.readString(kGreetingSection, nameKey(i));
    return names;
}

QString greetingText(const IniDocument &doc, int i) {
    return greetingFromStored(doc.readString(kGreetingSection, textKey(i)));
}

QString greetingToStored(const QString &memo) {
    QString out;
    out.reserve(memo.size() + 16);
    // A CR writes the marker and swallows a directly following LF. So "a\r\nb" and "a\rb" both
    // store as a, marker, b, while "a\nb" stores as "ab".
    for (qsizetype i = 0; i < memo.size(); ++i) {
        const QChar c = memo.at(i);
        if (c == QLatin1Char('\r')) {
            out += kLineMark;
            if (i + 1 < memo.size() && memo.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c != QLatin1Char('\n')) {
            out += c;
        }
    }
    return out;
}

QString greetingFromStored(const QString &stored) {
    QString out = stored;
    // Every marker becomes CR LF, so text stored from "a\r\nb" comes back unchanged, but a lone LF
    // dropped when storing does not come back.
    out.replace(kLineMark, QLatin1String("\r\n"));
    return out;
}

// Keeps the entries numbered without gaps by moving the last entry into the hole instead of
// shifting. With N = 4, deleting 2 copies entry 4 into 2 and removes keys 4 and n4, so the order
// of names changes. An i outside 1..N changes nothing.
void deleteGreeting(IniDocument &doc, int i) {
    const int n = greetingCount(doc);
    if (i < 1 || i > n)
        return;
    // When i is the last entry there is nothing to move, and the deletes below remove it directly.
    if (i != n) {
        doc.writeString(kGreetingSection, nameKey(i), doc.readString(kGreetingSection, nameKey(n)));
        doc.writeString(kGreetingSection, textKey(i), doc.readString(kGreetingSection, textKey(n)));
    }
    doc.deleteKey(kGreetingSection, textKey(n));
    doc.deleteKey(kGreetingSection, nameKey(n));
    doc.writeInteger(kGreetingSection, kGreetingCountKey, n - 1);
}

GreetingSave saveGreeting(IniDocument &doc, const QString &name, const QString &memo,
                          const std::function<bool(const QString &name)> &confirmReplace) {
    GreetingSave out;
    if (name.isEmpty()) {
        out.result = GreetingSave::EmptyName;
        return out;
    }
    // The count is read before the loop, so a new entry is numbered after the stored count.
    const int n = greetingCount(doc);
    int target = 0;
    // The loop does not stop at a confirmed match: each later entry with the same name is asked
    // about as well. A missing confirmReplace counts as No.
    for (const int i : presentGreetings(doc)) {
        if (doc.readString(kGreetingSection, nameKey(i)) != name)
            continue;
        if (!confirmReplace || !confirmReplace(name)) {
            out.result = GreetingSave::Declined;
            return out;
        }
        target = i;
    }
    // A target of 0 means no entry had the name; the count is raised before writing so that the
    // new entry is counted.
    if (target == 0) {
        target = n + 1;
        doc.writeInteger(kGreetingSection, kGreetingCountKey, target);
    }
    // A replaced entry keeps its number, and only its two keys are rewritten.
    doc.writeString(kGreetingSection, nameKey(target), name);
    doc.writeString(kGreetingSection, textKey(target), greetingToStored(memo));
    out.entry = target;
    return out;
}

// ---- the wizard ----

int spocitejroky(int day, int month, int year, const QDate &today) {
    // With today 20.6.2024, an event on 15.6.2000 is past (same month, earlier day), so it counts
    // 24 + 1 = 25. On the day itself day < today.day() is false, and it counts 24.
    const bool past = month < today.month() || (month == today.month() && day < today.day());
    return today.year() - year + (past ? 1 : 0);
}

// The three step blocks run in order, and each may raise st.krokpruvodce so the next block renders
// instead; that is how the pages are skipped.
WizardPage renderWizardPage(GreetingWizardState &st, const IniDocument &doc, const QString &storedEmail,
                            const QDate &today) {
    WizardPage v;
    // Cleared on every render and refilled only when the record's other anniversary is on, so an
    // earlier record's name does not reach the request.
    st.nazev.clear();
    v.memo = uiText(384);
    v.label1 = uiText(387) + QLatin1Char(':');
    const QString title = uiText(386);

    // Step 0 also lands here, and a non-empty registry address overwrites the state's sender.
    if (st.krokpruvodce <= 1) {
        if (!storedEmail.isEmpty())
            st.emailodesilatele = storedEmail;
        // On step 1 the address is moved into the edit and cleared from the state, so the step
        // stays 1 until Continue. On step 0 with a known sender the step moves to 2.
        if (st.krokpruvodce == 1) {
            // Shown for editing: the page stays until Continue.
            v.setEdit1 = true;
            v.edit1 = st.emailodesilatele;
            st.emailodesilatele.clear();
        }
        v.caption = title + QStringLiteral(" 1/4");
        v.edit1Visible = true;
        v.focus = WizardPage::Focus::Edit1;
        st.krokpruvodce = 1;
        if (!st.emailodesilatele.isEmpty())
            st.krokpruvodce = 2;
    }

    if (st.krokpruvodce == 2) {
        v.caption = title + QStringLiteral(" 2/4");
        v.edit1Visible = false;
        v.focus = WizardPage::Focus::None;
        if (!st.emailadresata.isEmpty()) {
            st.krokpruvodce = 3;
        } else {
            v.memo = uiText(388);
            v.label1 = uiText(389);
            v.comboVisible = true;
            // The records present, however far the stored count reaches.
            for (const NumberedPlace &at : presentRecords(doc)) {
                const RecordFields f = readRecordFields(doc, at);
                const QString em = f.text(RecordKey::Email);
                const QString item = f.text(RecordKey::Surname) + QLatin1Char(' ') + f.text(RecordKey::FirstName) +
                                     QStringLiteral(" (") + em + QLatin1Char(')');
                // hiddenItems and hiddenRecords stay parallel and cover every record, addressed or
                // not, so wizardContinue can turn the chosen text back into a record number. Only
                // records with an address reach the combo.
                v.hiddenItems << item;
                v.hiddenRecords << at.number;
                if (!em.isEmpty())
                    v.comboItems << item;
            }
            const int n = int(v.hiddenItems.size());
            // Only the combo is sorted; the hidden lists keep record order so their positions stay
            // paired.
            alphabeticSort(v.comboItems);
            if (!v.comboItems.isEmpty()) {
                v.button5Visible = true;
                v.focus = WizardPage::Focus::Combo;
            } else {
                v.comboVisible = false;
                v.label1Visible = false;
                v.continueEnabled = false;
                v.button4Visible = true;
                v.button4Enabled = n > 0;
                if (n > 0) {
                    v.memo = uiText(390) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + uiText(391);
                    v.focus = WizardPage::Focus::Button4;
                } else {
                    v.memo = uiText(392);
                }
            }
        }
    }

    // Any step above 3 is pulled back to 3 before rendering.
    if (st.krokpruvodce >= 3) {
        st.krokpruvodce = 3;
        v.caption = title + QStringLiteral(" 3/4");
        v.memo = uiText(393);
        v.label1Visible = false;
        v.edit1Visible = false;
        v.comboVisible = false;
        v.focus = WizardPage::Focus::None;
        const int r = st.zaznamadresata;
        // A recipient number outside 1..recordCount shows no radio buttons.
        if (r >= 1 && r <= recordCount(doc)) {
            const RecordFields f = readRecordFields(doc, r);
            const EventTexts birthday = eventTexts(f, kBirthday), nameDay = eventTexts(f, kNameDay),
                             wedding = eventTexts(f, kWedding), other = eventTexts(f, kOther);
            if (birthday.on) {
                v.radioVisible[0] = true;
                v.radioText[0] =
                    uiText(84) + QLatin1Char(' ') + birthday.day + QStringLiteral(". ") + monthName(birthday.month);
                const int y = yearOf(birthday.year);
                if (y != kNoYear)
                    v.radioText[0] += yearsText(numberOf(birthday.day), numberOf(birthday.month), y, today);
            }
            if (nameDay.on) {
                v.radioVisible[1] = true;
                v.radioText[1] = uiText(kGreetingNameDay) + QStringLiteral(" - ") + nameDay.day + QStringLiteral(". ") +
                                 monthName(nameDay.month);
            }
            if (wedding.on) {
                v.radioVisible[2] = true;
                v.radioText[2] = uiText(kGreetingWedding) + QStringLiteral(" - ") + wedding.day + QStringLiteral(". ") +
                                 monthName(wedding.month);
                const int y = yearOf(wedding.year);
                if (y != kNoYear)
                    v.radioText[2] += yearsText(numberOf(wedding.day), numberOf(wedding.month), y, today);
            }
            if (other.on) {
                v.radioVisible[3] = true;
                st.nazev = f.text(RecordKey::OwnName);
                v.radioText[3] =
                    st.nazev + QStringLiteral(" - ") + other.day + QStringLiteral(". ") + monthName(other.month);
            }
        }
        // Without a preset occasion, the first visible button is checked in the order birthday,
        // name day, wedding, other. With a preset, the buttons are left alone and Continue is
        // pressed at once.
        if (st.prilezitost == 0) {
            for (int i = 0; i < 4; ++i)
                if (v.radioVisible[size_t(i)]) {
                    v.radioCheck = i;
                    break;
                }
        }
        v.autoContinue = st.prilezitost != 0;
    }

    v.page = st.krokpruvodce;
    v.backEnabled = v.page > 1;
    return v;
}

// Raises the step by one and acts on the page just left. Leaving page 1 checks and stores the
// sender, leaving page 2 picks the recipient, and only reaching step 4 builds the request.
WizardStep wizardContinue(GreetingWizardState &st, const IniDocument &doc, const QString &webAddress,
                          const WizardInput &in) {
    WizardStep out;
    ++st.krokpruvodce;
    if (st.krokpruvodce == 2) {
        const QString address = in.edit1.trimmed();
        // A blank or whitespace-only address sets the step back to 1 and leaves the state's sender
        // as it was.
        if (address.isEmpty()) {
            st.krokpruvodce = 1;
            out.result = WizardStep::MissingEmail;
            return out;
        }
        out.newEmail = address;
        st.emailodesilatele = address;
    }
    if (st.krokpruvodce == 3) {
        // Equal entries map to the first record that has them.
        const qsizetype i = in.hiddenItems.indexOf(in.comboText);
        // Without hiddenRecords, position 0 counts as record 1. A text that is not found gives
        // record 0 and an empty recipient address.
        st.zaznamadresata = i < 0 ? 0 : i < in.hiddenRecords.size() ? in.hiddenRecords[i] : int(i) + 1;
        st.emailadresata =
            st.zaznamadresata > 0 ? readRecordFields(doc, st.zaznamadresata).text(RecordKey::Email) : QString();
    }
    if (st.krokpruvodce < 4) {
        out.result = WizardStep::Rerender;
        return out;
    }

    const RecordFields f = readRecordFields(doc, st.zaznamadresata);
    auto take = [&](int kind, bool withYear, int occasion) {
        const EventTexts e = eventTexts(f, kind);
        st.den = numberOf(e.day);
        st.mesic = numberOf(e.month);
        // The anniversary's own year, or "not entered".
        st.rok = withYear ? yearOf(e.year) : kNoYear;
        st.prilezitost = occasion;
    };
    // A checked button wins in the order birthday, name day, wedding, other, but a preset
    // st.prilezitost also selects its kind at its place in that chain. With nothing checked and no
    // preset, den, mesic, rok and prilezitost keep their earlier values.
    if (in.radioChecked[0] || st.prilezitost == 2)
        take(kBirthday, true, 2);
    else if (in.radioChecked[1] || st.prilezitost == 1)
        take(kNameDay, false, 1);
    else if (in.radioChecked[2] || st.prilezitost == 3)
        take(kWedding, true, 3);
    else if (in.radioChecked[3] || st.prilezitost == 4)
        take(kOther, true, 4);
    st.jmeno = f.text(RecordKey::FirstName);
    st.prijmeni = f.text(RecordKey::Surname);
    // The request ends in "&text=" so that prepareGreetingRequest can append the memo.
    st.pozadavek = fullGreetingRequest(webAddress, st);
    out.result = WizardStep::Finished;
    return out;
}

// Returning to page 2 clears the recipient so that render shows the list again instead of skipping
// it. Going below page 2 clears the sender.
void wizardBack(GreetingWizardState &st) {
    --st.krokpruvodce;
    if (st.krokpruvodce < 2)
        st.emailodesilatele.clear();
    if (st.krokpruvodce == 2)
        st.emailadresata.clear();
}

// ---- the request ----

QString greetingWebAddress() {
    const QString web = editionWebAddress(textsState().cislojazyka);
    if (web.isEmpty())
        return web;
    // fromUserInput adds a scheme when the setting has none. Trailing slashes are cut so the
    // "/sendblah.php" joined later follows exactly one slash.
    QString url = QUrl::fromUserInput(web).toString(QUrl::FullyEncoded);
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QByteArray greetingRequestText(const QString &memo) {
    QString text = memo;
    // Only LF is removed and CR stays, so each CR LF break of the memo is sent as one encoded CR.
    text.remove(QLatin1Char('\n'));
    return urlEncode1250(text);
}

QByteArray fullGreetingRequest(const QString &webAddress, const GreetingWizardState &st) {
    auto number = [](int n) { return urlEncode1250(QString::number(n)); };
    // The address goes in as UTF-8 and each parameter through urlEncode1250. A year that was not
    // entered is sent as kNoYear's number.
    QByteArray r = webAddress.toUtf8();
    r += "/sendblah.php?odesilatel=" + urlEncode1250(st.emailodesilatele);
    r += "&adresat=" + urlEncode1250(st.emailadresata);
    r += "&den=" + number(st.den);
    r += "&mesic=" + number(st.mesic);
    r += "&rok=" + number(st.rok);
    r += "&oslava=" + number(st.prilezitost);
    r += "&jmeno=" + urlEncode1250(st.jmeno);
    r += "&prijmeni=" + urlEncode1250(st.prijmeni);
    r += "&nazev=" + urlEncode1250(st.nazev);
    r += "&text=";
    return r;
}

QByteArray shortGreetingRequest(const QString &webAddress, const QString &memo, const QString &sender) {
    return webAddress.toUtf8() + "/sendblah.php?text=" + greetingRequestText(memo) +
           "&odesilatel=" + urlEncode1250(sender);
}

QByteArray prepareGreetingRequest(GreetingWizardState &st, const QString &webAddress, const QString &memo,
                                  const QString &storedEmail) {
    if (webAddress.isEmpty())
        return QByteArray();
    // A pending wizard request takes priority; otherwise the short form uses the registry address
    // as sender.
    QByteArray r = st.pozadavek.isEmpty() ? shortGreetingRequest(webAddress, memo, storedEmail)
                                          : st.pozadavek + greetingRequestText(memo);
    // Cleared so that a later send without the wizard uses the short form.
    st.pozadavek.clear();
    return r;
}

} // namespace kx
