#pragma once
// Greetings: the texts kept in [blahoprani] of the data file, the pages of the
// greeting wizard and the request the edition's web site takes. Memo texts are
// handed in and out with CR LF line breaks, the way the stored form counts them.
#include "records/records.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace kx {

// ---- saved texts ----

// greetingCount (records.h) gives N: pocet of [blahoprani], bounded by the texts there.
// The names nI of the greetings I of presentGreetings (records.h), in its order:
// a count far beyond the greetings there lists only those.
QStringList greetingNames(const IniDocument &doc);
// Text i as the memo shows it (each backslash-n a CR LF).
QString greetingText(const IniDocument &doc, int i);
// The memo text on one line: CR LF and a lone CR each become backslash-n, a lone LF is dropped.
QString greetingToStored(const QString &memo);
// The stored line back into memo text.
QString greetingFromStored(const QString &stored);
// Deletes text i: text N moves into place i, keys N and nN go, pocet drops by one.
// Does not save.
void deleteGreeting(IniDocument &doc, int i);

// The save step. An empty name saves nothing (EmptyName). Every entry of the
// same name (exact, case-sensitive) is asked about in turn; a No saves nothing
// (Declined), each Yes makes that entry the target, so the last one wins.
// Without a target the text becomes entry N + 1. Does not save the file.
struct GreetingSave {
    enum Result { Saved, EmptyName, Declined } result = Saved;
    int entry = 0; // the entry written
};
GreetingSave saveGreeting(IniDocument &doc, const QString &name, const QString &memo,
                          const std::function<bool(const QString &name)> &confirmReplace);

// ---- the wizard ----

// Shared with the current-reminders window, kept between windows until changed.
struct GreetingWizardState {
    int krokpruvodce = 0; // 1 sender, 2 recipient, 3 occasion; 4 done
    QString emailodesilatele;
    QString emailadresata; // set: the recipient is chosen and page 2 is skipped
    int zaznamadresata = 0;
    int prilezitost = 0;  // 0 none, 1 name day, 2 birthday, 3 wedding, 4 other anniversary
    QByteArray pozadavek; // the request built by the wizard, waiting for the text
    // The occasion's date and the recipient of the last request of this run.
    int den = 0, mesic = 0, rok = 0;
    QString jmeno, prijmeni, nazev;
};

// Years of an anniversary at its next coming: this year minus the stored year,
// plus one when its day this year is already past.
int spocitejroky(int day, int month, int year, const QDate &today);

// What a wizard page shows. The radio buttons are birthday, name day, wedding,
// other anniversary (RadioButton1 .. RadioButton4).
struct WizardPage {
    int page = 1;
    QString caption;
    QString memo;
    QString label1;
    bool label1Visible = true;
    bool edit1Visible = false;
    bool setEdit1 = false; // Edit1 takes edit1 (page 1)
    QString edit1;
    bool comboVisible = false;
    QStringList comboItems;   // records with an address, sorted
    QStringList hiddenItems;  // every record present, in record order
    QList<int> hiddenRecords; // the record number of each
    bool button4Visible = false, button4Enabled = false, button5Visible = false;
    bool continueEnabled = true;
    bool backEnabled = false;
    std::array<bool, 4> radioVisible{};
    std::array<QString, 4> radioText;
    int radioCheck = -1;       // the button to check, -1 leaves the buttons as they are
    bool autoContinue = false; // a preset occasion: Continue is pressed at once
    enum class Focus { None, Edit1, Combo, Button4 } focus = Focus::None;
};

// Renders page st.krokpruvodce (0 counts as 1), following the skips: a stored
// sender skips page 1, a chosen recipient page 2. storedEmail is the registry's e-mail.
WizardPage renderWizardPage(GreetingWizardState &st, const IniDocument &doc, const QString &storedEmail,
                            const QDate &today);

// Continue pressed on the page shown.
struct WizardInput {
    QString edit1;
    QString comboText; // the chosen ComboBox1 entry
    QStringList hiddenItems;
    QList<int> hiddenRecords; // as the page gave them; empty: the records 1, 2, ...
    std::array<bool, 4> radioChecked{};
};
struct WizardStep {
    enum Result {
        Rerender,     // show the page st.krokpruvodce
        MissingEmail, // the sender address is empty: error, page 1 again
        Finished,     // st.pozadavek holds the request without its text: open the editor
    } result = Rerender;
    QString newEmail; // the sender address to store in the registry (empty: none)
};
WizardStep wizardContinue(GreetingWizardState &st, const IniDocument &doc, const QString &webAddress,
                          const WizardInput &in);
// Back: one page down; below page 2 the sender is cleared, at page 2 the recipient.
void wizardBack(GreetingWizardState &st);

// ---- the request ----

// The edition's web address the requests start with (a scheme added when the
// setting has none); empty when it is not set.
QString greetingWebAddress();

// The memo text as the request sends it: LF dropped, so a break goes as "%0D".
QByteArray greetingRequestText(const QString &memo);
// webAddress + "/sendblah.php?odesilatel=...&text=" without the text.
QByteArray fullGreetingRequest(const QString &webAddress, const GreetingWizardState &st);
// webAddress + "/sendblah.php?text=" + text + "&odesilatel=" + sender.
QByteArray shortGreetingRequest(const QString &webAddress, const QString &memo, const QString &sender);
// Prepare for sending: the pending request with the text, else the short form;
// the pending request is used up. Empty when there is no web address.
QByteArray prepareGreetingRequest(GreetingWizardState &st, const QString &webAddress, const QString &memo,
                                  const QString &storedEmail);

} // namespace kx
