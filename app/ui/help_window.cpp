#include "app/ui/help_window.h"

#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString helpText() {
    // One line per command under its menu group; continued descriptions stay
    // aligned under their beginning, so the memo uses a fixed-width face.
    return QString::fromUtf8(u8R"(Program:
   Export dat, Import dat: přenesení záznamů, úkolů a kategorií do jiné
                           instalace programu a jejich načtení zpět
   Zámek: ochrana programu heslem, které se zadává při jeho spuštění

Záznamy:
   Přidat záznam: vložení nové osoby s jejími výročími, kontakty,
                  adresou, kategorií a poznámkou
   Upravit záznam: změna údajů vybrané osoby
   Vymazat záznam: odstranění vybrané osoby z programu
   Vyhledávání záznamů: hledání osob podle jména, příjmení, přezdívky
                        a dalších údajů
   Zobrazit všechny záznamy: seznam všech osob vložených do programu,
                             jejich tisk a uložení do textového souboru

Úkolníček:
   Přidat nový úkol: vložení úkolu s datem, časem, předstihem
                     upozornění a opakováním
   Výpis všech úkolů: seznam všech vložených úkolů, jejich úprava
                      a vymazání
   Poznámky: poznámkový blok pro vlastní poznámky

Zobrazit:
   Aktuální upozornění: výročí a úkoly, na které program právě
                        upozorňuje
   Seznam všech výročí a úkolů: všechna výročí a úkoly seřazené podle
                                data, s výběrem druhů a kategorií
   Kalendář výročí: měsíční kalendář s výročími a úkoly jednotlivých
                    dnů
   Detailní výpis: tabulka všech záznamů se všemi údaji, kterou lze
                   řadit podle sloupců, vytisknout a uložit
   Kalendář: týdenní plánovací kalendář s vlastními poznámkami
   Adresář: poštovní adresy osob, tisk adres, štítků a obálek

Praktické:
   Vyhledávání svátků: kdy má dané jméno svátek a kdo slaví svátek
                       ve vybraný den
   Pranostiky: pranostiky pro jednotlivé měsíce a dny v roce
   Východ a západ Slunce a Měsíce: časy východu a západu Slunce
                                   a Měsíce pro vybrané místo
   Kalendárium: události a výročí jednotlivých dnů v roce
   Původ jmen: původ a význam křestních jmen
   Časované spouštění programů: spuštění vybraného programu v určený
                                den a čas
   Budík: deset budíků s vlastním zvukem, názvem a zprávou

Nastavení:
   Obecná nastavení: předstih upozornění, zvuky, chování programu
                     a zobrazení údajů
   Jazyk: jazyk programu a databáze křestních jmen a svátků
   Barvy: barvy jednotlivých druhů výročí a úkolů
   Rychlé spouštění programů: tlačítka pro rychlé spuštění
                              oblíbených programů
   Nastavení vyhledávání: údaje, ve kterých se záznamy hledají
   Spouštění programu: spouštění programu při startu počítače
                       a zobrazení aktuálních upozornění

Nápověda:
   O programu: verze programu a kontaktní údaje
   Funkce programu: tento přehled funkcí programu
   Download nové verze programu: stažení nové verze programu
                                 z jeho internetových stránek
   Internetové stránky programu: otevření internetových stránek
                                 programu v prohlížeči)");
}

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(kx::uiText(57) + QLatin1Char(' ') + kx::uiText(468));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Label27 = new QLabel(kx::uiText(397), this);
    Label27->setObjectName(QStringLiteral("Label27"));
    Label31 = new QLabel(kx::uiText(398), this);
    Label31->setObjectName(QStringLiteral("Label31"));
    QFont bold = font();
    bold.setBold(true);
    Label27->setFont(bold);
    Label31->setFont(bold);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setPlainText(helpText());
    const QFontMetrics fm(Memo1->font());
    Memo1->setMinimumSize(fm.horizontalAdvance(QLatin1Char('x')) * 86 + 40, fm.lineSpacing() * 24);

    Button1 = new QPushButton(kx::uiText(60), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Label27);
    lay->addWidget(Label31);
    lay->addWidget(Memo1, 1);
    lay->addWidget(Button1, 0, Qt::AlignRight);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}
