// The main window's texts in the language loaded: its captions, menus and hints,
// then those of the two windows that live as long as it does.
#include "app/ui/main_window.h"

#include "records/ui/nameday_search.h"
#include "texts/state.h"
#include "texts/window_texts.h"
#include "views/ui/search_options.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace kx {

// Re-applies the loaded language's texts to the whole window, each read from its numbered slot
// through kx::uiText: first the weekday and month names, then group and label captions, the
// header, buttons, menu items and tool-button hints, and last the two long-lived windows.
void MainWindow::zmenjazyk() {
    copyWeekdayAndMonthNames();

    GroupBox1->setTitle(kx::uiText(0));

    // These four captions are shown in lower case, whatever case their slots hold.
    Label8->setText(kx::uiText(1).toLower());
    Label9->setText(kx::uiText(2).toLower());
    Label25->setText(kx::uiText(3).toLower());
    Label11->setText(kx::uiText(4).toLower());
    header_->applyTexts();

    // Each table pairs a control with its slot number, and one slot can serve several controls:
    // slot 15 labels both BitBtn2 and the Spustit1 menu item, and slot 67 labels BitBtn5, the kal1
    // item and ToolButton19's hint.
    const struct {
        QPushButton *button;
        int slot;
    } buttons[] = {
        {BitBtn1, 14}, {BitBtn2, 15}, {BitBtn3, 16}, {BitBtn4, 17}, {BitBtn5, 67}, {BitBtn6, 146},
    };
    for (const auto &b : buttons)
        b.button->setText(kx::uiText(b.slot));

    // A menu's title is the text of its action in the menu bar or its parent menu.
    const struct {
        // For a menu this is its menuAction, so setting its text retitles the menu itself.
        QAction *item;
        int slot;
    } items[] = {
        {Zmnadat1->menuAction(), 18},
        {kolnek1->menuAction(), 19},
        {Zobrazen1->menuAction(), 20},
        {Blahopn1->menuAction(), 21},
        {Praktick1->menuAction(), 22},
        {Nastaven1->menuAction(), 23},
        {Rychlspoutnprogram1, 452},
        {detvypis1, 662},
        {Help1->menuAction(), 26},
        {Pidatjmno1, 27},
        {Editovatjmno1, 28},
        {Vymazatjmno1, 29},
        {Vyhledvn1, 30},
        {Zobrazitvechnajmna1, 31},
        {Exportdat1, 32},
        {Importdat1, 33},
        {Pidatjinupozornn1, 34},
        {Vpisjinchupozornn1, 35},
        {Spustit1, 15},
        {Seazenpodledataoslavy1, 37},
        {Zobrazitkalend1, 38},
        {Nov1, 39},
        {Poslatblahopn1, 40},
        {Seznamblahopn1, 41},
        {Hledat1->menuAction(), 42},
        {Hledatpodlejmna1, 43},
        {Hledatpodledatumu1, 44},
        {Budk1, 45},
        {Pvodjmen1, 534},
        {kalendarium1, 751},
        {pranostiky1, 752},
        {sluncemesic1, 770},
        {stalose1, 779},
        {SMS1, 589},
        {Obecnnastaven1, 46},
        {Nastavenjazyku1, 47},
        {Nastavenbarev1, 48},
        {Spoutnprogramu1, 49},
        {Downloadprogramu1, 50},
        {vodnstrnka1, 51},
        {adresa1, 720},
        {N41, 217},
        {Oprogramu1, 56},
        {OKalvorixnaPC1, 57},
        {casovanespoust1, 516},
        {screensaver1, 535},
        {poznmky1, 621},
        {kal1, 67},
        {Progr1->menuAction(), 599},
        {exit1, 600},
        {mini1, 601},
        {archiv1, 602},
        {heslo1, 615},
        {ipy1, 594},
    };
    for (const auto &i : items)
        i.item->setText(kx::uiText(i.slot));
    // The up1 button takes slot 59 with an ellipsis appended, so a slot text "X" shows as "X...".
    ToolBar2->up1()->setText(kx::uiText(59) + QStringLiteral("..."));
    // ipy1 still gets its slot 594 text above, but it is hidden again on every language change.
    ipy1->setVisible(false);

    // Tool buttons take their slot as a tooltip, not as visible text.
    const struct {
        QToolButton *button;
        int slot;
    } hints[] = {
        {ToolButton19, 67},  {ToolButton65, 662}, {ToolButton59, 615}, {ToolButton42, 770}, {ToolButton15, 473},
        {ToolButton2, 134},  {ToolButton3, 29},   {ToolButton64, 621}, {ToolButton7, 476},  {ToolButton21, 238},
        {ToolButton1, 14},   {ToolButton20, 16},  {ToolButton6, 30},   {ToolButton5, 42},   {ToolButton4, 45},
        {ToolButton12, 46},  {ToolButton8, 73},   {ToolButton10, 50},  {ToolButton9, 51},   {ToolButton26, 32},
        {ToolButton27, 33},  {ToolButton18, 56},  {ToolButton16, 57},  {ToolButton30, 431}, {ToolButton29, 534},
        {ToolButton67, 752}, {ToolButton68, 751},
    };
    for (const auto &h : hints)
        h.button->setToolTip(kx::uiText(h.slot));

    // The two long-lived windows set their own texts, as a window opened later does.
    if (Form34)
        Form34->zmenjazyk();
    if (Form2)
        Form2->zmenjazyk();
}

} // namespace kx
