/*
 * Puts the loaded interface texts onto the controls of three windows. Each control is looked up by
 * its object name and given a caption, hint or visibility according to its widget type.
 * Name-to-slot tables drive most of the work, with setCaptions walking one table, while a few
 * captions are composed by hand from several slots. zmenjazyk first copies the weekday and month
 * names into their arrays and then fills each window. A name the window lacks, and a null window,
 * are skipped.
 */
#include "texts/ui/window_texts.h"

#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

// Pairs a control's object name with the uiText slot of its text.
struct NamedSlot {
    const char *name;
    int slot;
};

// The window an object belongs to: its own for a widget, its parent widget's for an
// action. A menu is a pop-up window of its own but belongs to the window holding it.
QWidget *ownerWindow(QObject *o) {
    // Walks up the parent chain, stepping over a QMenu so that the menu and its actions resolve to
    // the window the menu hangs in. For example, an action in a menu of the main window leads to
    // the menu, then to the main window. A chain with no widget gives nullptr.
    for (; o; o = o->parent())
        if (auto *w = qobject_cast<QWidget *>(o); w && !qobject_cast<QMenu *>(w))
            return w->window();
    return nullptr;
}

// The named control of root's own window; a window parented to it (a dialog with
// controls of the same names) is not searched.
QObject *control(QWidget *root, const char *name) {
    const QString n = QLatin1String(name);
    if (root->objectName() == n)
        return root;
    // findChildren searches all descendants, including the controls of child dialogs. The owner
    // check drops any found in another window, and the first remaining match wins.
    QWidget *window = root->window();
    for (QObject *o : root->findChildren<QObject *>(n))
        if (ownerWindow(o) == window)
            return o;
    return nullptr;
}

// Caption of a control of any kind the windows use.
void setCaption(QWidget *root, const char *name, const QString &text) {
    QObject *o = control(root, name);
    if (!o)
        return;
    // QMenu is tested before the last case because a menu is itself a window and would otherwise
    // get a window title instead of its menu title.
    if (auto *g = qobject_cast<QGroupBox *>(o))
        g->setTitle(text);
    else if (auto *m = qobject_cast<QMenu *>(o))
        m->setTitle(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(o))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(o))
        l->setText(text);
    else if (auto *a = qobject_cast<QAction *>(o))
        a->setText(text);
    else if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
        w->setWindowTitle(text);
}

void setHint(QWidget *root, const char *name, const QString &text) {
    QObject *o = control(root, name);
    // A null result from control() fails both casts, so a missing name sets nothing.
    if (auto *w = qobject_cast<QWidget *>(o))
        w->setToolTip(text);
    else if (auto *a = qobject_cast<QAction *>(o))
        a->setToolTip(text);
}

void hide(QWidget *root, const char *name) {
    QObject *o = control(root, name);
    // A menu is hidden through its menuAction, which removes its entry from the parent menu or
    // menu bar; hiding the popup widget would leave the entry in place.
    if (auto *a = qobject_cast<QAction *>(o))
        a->setVisible(false);
    else if (auto *m = qobject_cast<QMenu *>(o))
        m->menuAction()->setVisible(false);
    else if (auto *w = qobject_cast<QWidget *>(o))
        w->setVisible(false);
}

// The array reference keeps N, so each table is walked whole without a separate count.
template <size_t N> void setCaptions(QWidget *root, const NamedSlot (&list)[N]) {
    for (const NamedSlot &c : list)
        setCaption(root, c.name, kx::uiText(c.slot));
}

constexpr NamedSlot kMainButtons[] = {
    {"BitBtn1", 14}, {"BitBtn2", 15}, {"BitBtn3", 16}, {"BitBtn4", 17}, {"BitBtn5", 67}, {"BitBtn6", 146},
};

// Two names may share a slot and so get the same text: Spustit1 and BitBtn2 both take slot 15.
constexpr NamedSlot kMainMenu[] = {
    {"Zmnadat1", 18},
    {"kolnek1", 19},
    {"Zobrazen1", 20},
    {"Blahopn1", 21},
    {"Praktick1", 22},
    {"Nastaven1", 23},
    {"Rychlspoutnprogram1", 452},
    {"detvypis1", 662},
    {"Help1", 26},
    {"Pidatjmno1", 27},
    {"Editovatjmno1", 28},
    {"Vymazatjmno1", 29},
    {"Vyhledvn1", 30},
    {"Zobrazitvechnajmna1", 31},
    {"Exportdat1", 32},
    {"Importdat1", 33},
    {"Pidatjinupozornn1", 34},
    {"Vpisjinchupozornn1", 35},
    {"Spustit1", 15},
    {"Seazenpodledataoslavy1", 37},
    {"Zobrazitkalend1", 38},
    {"Nov1", 39},
    {"Poslatblahopn1", 40},
    {"Seznamblahopn1", 41},
    {"Hledat1", 42},
    {"Hledatpodlejmna1", 43},
    {"Hledatpodledatumu1", 44},
    {"Budk1", 45},
    {"Pvodjmen1", 534},
    {"kalendarium1", 751},
    {"pranostiky1", 752},
    {"sluncemesic1", 770},
    {"stalose1", 779},
    {"SMS1", 589},
    {"Obecnnastaven1", 46},
    {"Nastavenjazyku1", 47},
    {"Nastavenbarev1", 48},
    {"Spoutnprogramu1", 49},
    {"Downloadprogramu1", 50},
    {"vodnstrnka1", 51},
    {"adresa1", 720},
    {"N41", 217},
    {"Oprogramu1", 56},
    {"OKalvorixnaPC1", 57},
    {"casovanespoust1", 516},
    {"screensaver1", 535},
    {"poznmky1", 621},
    {"kal1", 67},
    {"Progr1", 599},
    {"exit1", 600},
    {"mini1", 601},
    {"archiv1", 602},
    {"heslo1", 615},
    {"ipy1", 594},
};

// These become tool tips, not captions. Several reuse caption slots; for example, ToolButton1
// takes slot 14, like BitBtn1.
constexpr NamedSlot kMainToolHints[] = {
    {"ToolButton19", 67},  {"ToolButton65", 662}, {"ToolButton59", 615}, {"ToolButton42", 770},
    {"ToolButton15", 473}, {"ToolButton2", 134},  {"ToolButton3", 29},   {"ToolButton64", 621},
    {"ToolButton7", 476},  {"ToolButton21", 238}, {"ToolButton1", 14},   {"ToolButton20", 16},
    {"ToolButton6", 30},   {"ToolButton5", 42},   {"ToolButton4", 45},   {"ToolButton12", 46},
    {"ToolButton8", 73},   {"ToolButton10", 50},  {"ToolButton9", 51},   {"ToolButton26", 32},
    {"ToolButton27", 33},  {"ToolButton18", 56},  {"ToolButton16", 57},  {"ToolButton30", 431},
    {"ToolButton29", 534}, {"ToolButton67", 752}, {"ToolButton68", 751},
};

constexpr NamedSlot kForm34[] = {
    {"GroupBox1", 447}, {"CheckBox1", 138}, {"CheckBox2", 139}, {"CheckBox3", 140},
    {"CheckBox4", 142}, {"CheckBox5", 144}, {"CheckBox6", 440}, {"CheckBox7", 441},
    {"CheckBox8", 442}, {"CheckBox9", 146}, {"Button1", 237},   {"Button2", 60},
};

constexpr NamedSlot kForm2[] = {
    {"Hledattlac", 68},
    {"Button2", 60},
    {"RadioButton1", 218},
    {"RadioButton3", 219},
};

} // namespace

void copyWeekdayAndMonthNames() {
    // The arrays are filled from index 1, so index 0 is left untouched. Day 1 reads slots 159 and
    // 166, and day 7 reads slots 165 and 172.
    for (int d = 1; d <= 7; ++d) {
        kx::textsState().dnytydne[d] = kx::uiText(158 + d);
        kx::textsState().dnytydne2pad[d] = kx::uiText(165 + d);
    }
    // Month m reads slot 172+m, so months 1 to 12 read slots 173 to 184.
    for (int m = 1; m <= 12; ++m)
        kx::textsState().mesice2pad[m] = kx::uiText(172 + m);
}

void applyMainWindowTexts(QWidget *form1) {
    if (!form1)
        return;
    const QString colon = QStringLiteral(":");
    const QString blank = QStringLiteral(" ");
    setCaption(form1, "GroupBox1", kx::uiText(0));
    setCaption(form1, "GroupBox2", kx::uiText(751) + blank + kx::uiText(753) + colon);
    // The Polish temperature records have no "for today" part.
    setCaption(form1, "GroupBox3",
               kx::textsState().cislojazyka == 3 ? kx::uiText(756) + colon : kx::uiText(756) + blank + kx::uiText(753) + colon);

    // These four captions are the lower-cased forms of their slot texts.
    setCaption(form1, "Label8", kx::uiText(1).toLower());
    setCaption(form1, "Label9", kx::uiText(2).toLower());
    setCaption(form1, "Label25", kx::uiText(3).toLower());
    setCaption(form1, "Label11", kx::uiText(4).toLower());
    setCaption(form1, "Label4", kx::uiText(12));
    setCaption(form1, "Label17", kx::uiText(13));
    setCaption(form1, "Label54", kx::uiText(780) + colon);

    setCaptions(form1, kMainButtons);
    // ipy1 receives its caption from this table and is hidden just after.
    setCaptions(form1, kMainMenu);
    // up1's caption is its slot text with an ellipsis appended.
    setCaption(form1, "up1", kx::uiText(59) + QStringLiteral("..."));
    hide(form1, "ipy1");

    for (const NamedSlot &h : kMainToolHints)
        setHint(form1, h.name, kx::uiText(h.slot));
}

void applySearchOptionsTexts(QWidget *form34) {
    if (!form34)
        return;
    // The window title is set directly because the window itself is not named in the table.
    form34->setWindowTitle(kx::uiText(446));
    setCaptions(form34, kForm34);
}

void applyNameDaySearchTexts(QWidget *form2) {
    if (!form2)
        return;
    setCaptions(form2, kForm2);
    form2->setWindowTitle(kx::uiText(220));
    // These two captions add a colon to their slot text, so they are set outside kForm2, which
    // holds plain slot texts only.
    setCaption(form2, "GroupBox1", kx::uiText(217) + QStringLiteral(":"));
    setCaption(form2, "Label1", kx::uiText(216) + QStringLiteral(":"));
}

void zmenjazyk(QWidget *form1, QWidget *form2, QWidget *form34) {
    // The arrays are filled even when all three windows are null.
    copyWeekdayAndMonthNames();
    applyMainWindowTexts(form1);
    applySearchOptionsTexts(form34);
    applyNameDaySearchTexts(form2);
}
