/*
 * Builds the program's main window and wires its parts together. It has a menu bar, a toolbar
 * whose buttons mirror menu actions, a header panel with the clock and alarm line, a lower panel
 * with today's header, statistics and nearest-event rows, six large buttons and a tray icon. The
 * constructor's build steps depend on one another: the toolbar needs the menu actions, and the
 * window width comes from the toolbar's size hint. connectParts needs every part to exist. One
 * event filter watches the central widget, the panels and their labels, and gives hover colours, a
 * pressed frame look and click dispatch.
 */
#include "app/ui/main_window.h"

#include "app/ui/main_icons.h"
#include "app/ui/panel_frame.h"
#include "app/ui/panel_look.h"
#include "app/ui/when_shown.h"
#include "records/ui/names_origin.h"
#include "records/ui/record_chooser.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace kx {

// A global pointer to the main window. The destructor clears it only while it still points at the
// window being destroyed.
MainWindow *Form1 = nullptr;

namespace {

// Fixed layout of the window; the labels of a row are laid out from their texts.
constexpr int kMinWindowWidth = 800;
constexpr int kPanel3Top = 74;
constexpr int kPanel3Height = 306;
// Worked numbers: 74 + 306 + 6 puts the large buttons' top at 386.
constexpr int kButtonsTop = kPanel3Top + kPanel3Height + 6;
// There are two button rows of 38 pixels each (34 high, 4 apart) and a 6-pixel margin, so 386 + 76
// + 6 = 468.
constexpr int kCentralHeight = kButtonsTop + 2 * 38 + 6;
constexpr int kRowsLeft = 214;
constexpr int kRowsTop = 180;

using kx::panel::plainFont;
using kx::panel::setInk;
using kx::panel::titleFont;

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    tick_ = new kx::SecondTick(this);
    // The task checker gets a predicate that is true while run_.zamceno or run_.ukoncuje is set.
    // It reads these flags each time it is called, not once here.
    dueTasks_ = new kx::DueTasks(this, [this] { return run_.zamceno || run_.ukoncuje; });

    // The order matters. buildToolBar binds buttons to actions that buildMenus creates.
    // buildPanels sizes the window from the finished toolbar. buildButtons, called from
    // buildPanels, needs the same width.
    buildMenus();
    buildToolBar();
    buildPanels();
    buildToolBar2();
    bindCommands();

    // The tray icon must exist before connectParts. That function connects the alarm line's
    // trayIcon and trayHint signals to it, and a connection to a null receiver would not be made.
    RxTrayIcon1 = new QSystemTrayIcon(programIcon(), this);
    RxTrayIcon1->setObjectName(QStringLiteral("RxTrayIcon1"));
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        // Only a single click or a double click opens the window. Context and middle clicks are
        // ignored here.
        if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick)
            RxTrayIcon1Click();
    });
    connectParts();

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only the switch to inactive is handled. Becoming active again, or any other state, calls
        // nothing.
        if (state == Qt::ApplicationInactive)
            AppEvents1Deactivate();
    });

    // A fixed-size single window: minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // adjustSize lays out the menu bar, the toolbar and the fixed-size central widget.
    // setFixedSize then freezes that size, so nothing can resize the window later.
    adjustSize();
    setFixedSize(sizeHint());
}

MainWindow::~MainWindow() {
    if (Form1 == this)
        Form1 = nullptr;
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // FormShow runs on every show event, including when the window is shown again from the tray.
    // The icon below is set only once.
    FormShow();
    if (!ikonaNastavena_) {
        ikonaNastavena_ = true;
        // The desktop takes the icon in five painted sizes: they are made after the
        // window's first frame, so that the window maps and draws without waiting.
        QWindow *window = windowHandle();
        // A window that is not yet exposed and not minimised waits for its first frame. A window
        // that is already exposed, or minimised (which may not draw a frame soon), gets its icon
        // on the next pass of the event loop instead.
        if (window && !window->isExposed() && !(windowState() & Qt::WindowMinimized))
            new kx::AfterFirstFrame(window, this, [this] { setWindowIcon(programIcon()); });
        else
            QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
    }
}

void MainWindow::closeEvent(QCloseEvent *event) { QMainWindow::closeEvent(event); }

void MainWindow::buildMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    // Each group and action starts with its object name as its caption. Actions are parented to
    // the window, not to the menu, so they last as long as the window does.
    auto group = [this](const char *name) {
        QMenu *m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        m->setTitle(QString::fromLatin1(name));
        MainMenu1->addMenu(m);
        return m;
    };
    auto item = [this](QMenu *menu, const char *name) {
        QAction *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(name));
        menu->addAction(a);
        return a;
    };

    Progr1 = group("Progr1");
    Exportdat1 = item(Progr1, "Exportdat1");
    Importdat1 = item(Progr1, "Importdat1");
    archiv1 = item(Progr1, "archiv1");
    heslo1 = item(Progr1, "heslo1");
    Progr1->addSeparator();
    mini1 = item(Progr1, "mini1");
    exit1 = item(Progr1, "exit1");

    Zmnadat1 = group("Zmnadat1");
    Pidatjmno1 = item(Zmnadat1, "Pidatjmno1");
    Editovatjmno1 = item(Zmnadat1, "Editovatjmno1");
    Vymazatjmno1 = item(Zmnadat1, "Vymazatjmno1");
    Zmnadat1->addSeparator();
    Vyhledvn1 = item(Zmnadat1, "Vyhledvn1");
    Zobrazitvechnajmna1 = item(Zmnadat1, "Zobrazitvechnajmna1");

    kolnek1 = group("kolnek1");
    Pidatjinupozornn1 = item(kolnek1, "Pidatjinupozornn1");
    Vpisjinchupozornn1 = item(kolnek1, "Vpisjinchupozornn1");
    kolnek1->addSeparator();
    poznmky1 = item(kolnek1, "poznmky1");

    Zobrazen1 = group("Zobrazen1");
    Spustit1 = item(Zobrazen1, "Spustit1");
    // Ctrl+A runs Spustit1. The toolbar's first button triggers the same action.
    Spustit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    Seazenpodledataoslavy1 = item(Zobrazen1, "Seazenpodledataoslavy1");
    Zobrazitkalend1 = item(Zobrazen1, "Zobrazitkalend1");
    detvypis1 = item(Zobrazen1, "detvypis1");
    Zobrazen1->addSeparator();
    kal1 = item(Zobrazen1, "kal1");
    adresa1 = item(Zobrazen1, "adresa1");

    // The greetings menu is hidden in this edition's design.
    Blahopn1 = group("Blahopn1");
    Nov1 = item(Blahopn1, "Nov1");
    Poslatblahopn1 = item(Blahopn1, "Poslatblahopn1");
    Poslatblahopn1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Seznamblahopn1 = item(Blahopn1, "Seznamblahopn1");
    // Hiding the group's menu action removes the whole greetings menu from the bar. Its actions
    // still exist, and other code uses them: a click on Label25 or Label26 triggers Seznamblahopn1
    // when it is enabled.
    Blahopn1->menuAction()->setVisible(false);

    Praktick1 = group("Praktick1");
    // The search submenu is built by hand because the group lambda always adds its menu to the
    // bar, not to another menu.
    Hledat1 = new QMenu(this);
    Hledat1->setObjectName(QStringLiteral("Hledat1"));
    Hledat1->setTitle(QStringLiteral("Hledat1"));
    Praktick1->addMenu(Hledat1);
    Hledatpodlejmna1 = item(Hledat1, "Hledatpodlejmna1");
    Hledatpodledatumu1 = item(Hledat1, "Hledatpodledatumu1");
    SMS1 = item(Praktick1, "SMS1");
    // SMS1 stays in the menu but hidden. screensaver1 below is handled the same way.
    SMS1->setVisible(false);
    Praktick1->addSeparator();
    pranostiky1 = item(Praktick1, "pranostiky1");
    kalendarium1 = item(Praktick1, "kalendarium1");
    stalose1 = item(Praktick1, "stalose1");
    sluncemesic1 = item(Praktick1, "sluncemesic1");
    Pvodjmen1 = item(Praktick1, "Pvodjmen1");
    Praktick1->addSeparator();
    casovanespoust1 = item(Praktick1, "casovanespoust1");
    Budk1 = item(Praktick1, "Budk1");
    screensaver1 = item(Praktick1, "screensaver1");
    screensaver1->setVisible(false);

    Nastaven1 = group("Nastaven1");
    Obecnnastaven1 = item(Nastaven1, "Obecnnastaven1");
    Nastavenjazyku1 = item(Nastaven1, "Nastavenjazyku1");
    N41 = item(Nastaven1, "N41");
    Nastavenbarev1 = item(Nastaven1, "Nastavenbarev1");
    Rychlspoutnprogram1 = item(Nastaven1, "Rychlspoutnprogram1");
    Spoutnprogramu1 = item(Nastaven1, "Spoutnprogramu1");

    Help1 = group("Help1");
    Oprogramu1 = item(Help1, "Oprogramu1");
    ipy1 = item(Help1, "ipy1");
    OKalvorixnaPC1 = item(Help1, "OKalvorixnaPC1");
    Help1->addSeparator();
    vodnstrnka1 = item(Help1, "vodnstrnka1");
    Downloadprogramu1 = item(Help1, "Downloadprogramu1");

    // Items without a window of their own in the design.
    archiv1->setVisible(false);
    ipy1->setVisible(false);
}

void MainWindow::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The toolbar cannot be moved, floated or hidden from a context menu. This keeps the fixed
    // window layout, whose width depends on the toolbar, intact.
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    // One row per toolbar button. It holds the member to fill, the object name, the menu action
    // the button mirrors, and the theme name, symbol and colour passed to commandIcon.
    struct Button {
        QToolButton **button;
        const char *name;
        QAction *item;
        const char *theme;
        const char *symbol;
        QColor colour;
    };
    const QColor blue(0x30, 0x60, 0xb0), green(0x30, 0x90, 0x40), red(0xb0, 0x30, 0x30), brown(0x90, 0x60, 0x20),
        grey(0x60, 0x60, 0x60);
    // Groups left to right; a separator stands between them.
    const std::vector<std::vector<Button>> groups = {
        {{&ToolButton15, "ToolButton15", Spustit1, "appointment-soon", "!", red},
         {&ToolButton2, "ToolButton2", Pidatjmno1, "contact-new", "+", green},
         {&ToolButton3, "ToolButton3", Vymazatjmno1, "edit-delete", "\u2212", red},
         {&ToolButton7, "ToolButton7", Zobrazitvechnajmna1, "x-office-address-book", "\u2630", blue},
         {&ToolButton21, "ToolButton21", Pidatjinupozornn1, "appointment-new", "\u2713", green},
         {&ToolButton64, "ToolButton64", poznmky1, "accessories-text-editor", "\u270e", brown}},
        {{&ToolButton1, "ToolButton1", Zobrazitkalend1, "x-office-calendar", "31", blue},
         {&ToolButton19, "ToolButton19", kal1, "x-office-document", "7", blue},
         {&ToolButton20, "ToolButton20", Seazenpodledataoslavy1, "view-sort-ascending", "\u2261", blue},
         {&ToolButton65, "ToolButton65", detvypis1, "x-office-spreadsheet", "\u25a6", green},
         {&ToolButton66, "ToolButton66", adresa1, "address-book-new", "@", brown},
         {&ToolButton6, "ToolButton6", Vyhledvn1, "edit-find", "?", blue}},
        {{&ToolButton5, "ToolButton5", Hledatpodlejmna1, "system-search", "\u2665", red},
         {&ToolButton67, "ToolButton67", pranostiky1, "weather-few-clouds-symbolic", "\u2601", blue},
         {&ToolButton42, "ToolButton42", sluncemesic1, "weather-clear-symbolic", "\u2600", brown},
         {&ToolButton68, "ToolButton68", kalendarium1, "accessories-dictionary", "\u2709", brown},
         {&ToolButton29, "ToolButton29", Pvodjmen1, "help-faq", "\u2139", green},
         {&ToolButton4, "ToolButton4", Budk1, "alarm-symbolic", "\u25f7", red}},
        {{&ToolButton12, "ToolButton12", Obecnnastaven1, "preferences-system", "\u2699", grey},
         {&ToolButton30, "ToolButton30", Nastavenbarev1, "preferences-desktop-theme", "\u25d1", brown},
         {&ToolButton8, "ToolButton8", Spoutnprogramu1, "system-run", "\u25b6", green}},
        {{&ToolButton10, "ToolButton10", Downloadprogramu1, "software-update-available", "\u2193", green},
         {&ToolButton9, "ToolButton9", vodnstrnka1, "emblem-web", "\u2302", blue}},
        {{&ToolButton26, "ToolButton26", Exportdat1, "document-save-as", "\u21e5", blue},
         {&ToolButton27, "ToolButton27", Importdat1, "document-open", "\u21e4", blue},
         {&ToolButton59, "ToolButton59", heslo1, "changes-prevent", "\u26bf", grey}},
        {{&ToolButton18, "ToolButton18", Oprogramu1, "help-about", "i", blue},
         {&ToolButton16, "ToolButton16", OKalvorixnaPC1, "help-contents", "?", green}},
    };
    // A separator goes before every group except the first, so the seven groups get six
    // separators.
    bool first = true;
    for (const auto &g : groups) {
        if (!first)
            ToolBar1->addSeparator();
        first = false;
        for (const Button &b : g) {
            QToolButton *tb = new QToolButton(ToolBar1);
            tb->setObjectName(QString::fromLatin1(b.name));
            tb->setAutoRaise(true);
            tb->setFocusPolicy(Qt::NoFocus);
            tb->setIcon(commandIcon(QString::fromLatin1(b.theme), QString::fromUtf8(b.symbol), b.colour));
            // A screen reader names the button by its command, in the language the menu shows.
            tb->setAccessibleName(b.item->text());
            // The accessible name is refreshed whenever the action changes, for example when its
            // text is set for a new language.
            connect(b.item, &QAction::changed, tb, [tb, item = b.item] { tb->setAccessibleName(item->text()); });
            // addWidget returns the action that controls the button's visibility inside the
            // toolbar. Visibility is therefore switched through place, not through tb.
            QAction *place = ToolBar1->addWidget(tb);
            *b.button = tb;
            QAction *item = b.item;
            // The button does its menu item's command and follows its state.
            connect(tb, &QToolButton::clicked, item, [item] {
                // A click runs the action only while the action is enabled. This guards against a
                // click that arrives before the button's enabled state has caught up.
                if (item->isEnabled())
                    item->trigger();
            });
            // The button copies the current enabled state first, then follows each change.
            tb->setEnabled(item->isEnabled());
            connect(item, &QAction::enabledChanged, tb, &QWidget::setEnabled);
            // Items hidden in some languages take their buttons with them.
            place->setVisible(item->isVisible());
            // Hiding an action, such as Pvodjmen1 when the language is 3, hides its toolbar button
            // as well.
            connect(item, &QAction::visibleChanged, place, [place, item] { place->setVisible(item->isVisible()); });
        }
    }
}

void MainWindow::buildPanels() {
    // As wide as the toolbar, so that no button is cut and no strip is left empty.
    const int kWindowWidth = qMax(kMinWindowWidth, ToolBar1->sizeHint().width() + 4);
    QWidget *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setFixedSize(kWindowWidth, kCentralHeight);
    central->setMouseTracking(true);
    // The central widget tracks the mouse and is filtered, so moves over empty ground reach
    // eventFilter as well.
    central->installEventFilter(this);
    setCentralWidget(central);
    // The window's own labels: its hover, pressed look and clicks see them.
    auto label = [this](QWidget *parent, const char *name, int x, int y, const QFont &font) {
        QLabel *l = kx::panel::label(parent, name, x, y, font);
        l->installEventFilter(this);
        return l;
    };
    auto panel = [this, central](const char *name, const QRect &place) {
        // The panels start raised. eventFilter sinks one while it is pressed and raises it again
        // on release.
        QFrame *p = new PanelFrame(central);
        p->setObjectName(QString::fromLatin1(name));
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setLineWidth(2);
        p->setGeometry(place);
        p->setMouseTracking(true);
        p->installEventFilter(this);
        return p;
    };
    const QFont normal = plainFont(9);
    const QFont bold = plainFont(9, true);

    // Header panel: product name, sun and moon, alarm line, clock.
    Panel1 = panel("Panel1", QRect(4, 4, kWindowWidth - 8, 66));
    // Label12 is light grey, 3 pixels right of and below Label3. Label3 is created later, so it
    // stacks above Label12 and the grey copy shows as a shadow.
    Label12 = label(Panel1, "Label12", 15, 9, titleFont(24));
    setInk(Label12, QColor(0xb8, 0xb8, 0xc8));
    Label3 = label(Panel1, "Label3", 12, 6, titleFont(24));
    setInk(Label3, kx::panel::kNavy);
    Label52 = label(Panel1, "Label52", 330, 8, normal);
    Label53 = label(Panel1, "Label53", 330, 26, normal);
    Label52->clear();
    Label53->clear();
    // The alarm line gets a predicate that reads run_.ukoncuje each time it is called.
    alarmLine_ = new kx::AlarmLine(Panel1, [this] { return run_.ukoncuje; });
    clock_ = new kx::HeaderClock(Panel1);

    // Lower panel: today header above, statistics and nearest events below.
    Panel3 = panel("Panel3", QRect(4, kPanel3Top, kWindowWidth - 8, kPanel3Height));
    header_ = new kx::TodayHeader(Panel3);
    QFrame *line = new QFrame(Panel3);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The line spans from x = 6 to the window width minus 15. The nearest-event rows below take
    // their right edge from it.
    line->setGeometry(6, 170, kWindowWidth - 8 - 12, 4);

    // Statistics.
    GroupBox1 = new QGroupBox(Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 176, 196, 92);
    Label8 = label(GroupBox1, "Label8", 10, 22, normal);
    Label7 = label(GroupBox1, "Label7", 140, 22, bold);
    Label9 = label(GroupBox1, "Label9", 10, 42, normal);
    Label6 = label(GroupBox1, "Label6", 140, 42, bold);
    // Label25/Label26 and Label11/Label14 share the row at y = 62. The first pair is hidden here,
    // so the second pair shows there. Their clicks lead to different commands.
    Label25 = label(GroupBox1, "Label25", 10, 62, normal);
    Label26 = label(GroupBox1, "Label26", 140, 62, bold);
    Label25->hide();
    Label26->hide();
    Label11 = label(GroupBox1, "Label11", 10, 62, normal);
    Label14 = label(GroupBox1, "Label14", 140, 62, bold);
    for (QLabel *l : {Label8, Label7, Label9, Label6, Label11, Label14, Label25, Label26})
        l->setCursor(Qt::PointingHandCursor);
    // The captions get their texts with the language, after this: room for the longest.
    for (QLabel *l : {Label8, Label9, Label25, Label11})
        l->setFixedWidth(126);

    // The five nearest-event rows, from the first row's left to the end of the line
    // above them, clear of the panel's edge (at a fractional scale a pixel is shared with it).
    nearestEvents_ = new NearestEventsView(Panel3);
    // Worked numbers: in an 800-pixel window the line's right() is 785, so the rows are 785 + 1 −
    // 214 = 572 pixels wide, and five rows high.
    nearestEvents_->setGeometry(kRowsLeft, kRowsTop, line->geometry().right() + 1 - kRowsLeft,
                                kx::PanelRowCount * NearestEventsView::kRowHeight);

    // Edition links.
    Label13 = label(Panel3, "Label13", 500, 280, normal);
    Label10 = label(Panel3, "Label10", 300, 280, normal);
    for (QLabel *l : {Label13, Label10}) {
        l->clear();
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
    }
    // Label10 is created, blanked and given a hand cursor, but starts hidden. Its hover and click
    // handling in eventFilter only matter once it is shown.
    Label10->hide();

    buildButtons(central, kWindowWidth);
}

void MainWindow::buildButtons(QWidget *central, int windowWidth) {
    // The six large buttons, in two rows of three.
    struct Big {
        QPushButton **button;
        const char *name;
        const char *caption;
        const char *theme;
        const char *symbol;
        QColor colour;
    };
    const Big bigs[] = {
        {&BitBtn1, "BitBtn1", "1", "x-office-calendar", "31", QColor(0x30, 0x60, 0xb0)},
        {&BitBtn2, "BitBtn2", "2", "appointment-soon", "!", QColor(0xb0, 0x30, 0x30)},
        {&BitBtn3, "BitBtn3", "3", "view-sort-ascending", "\u2261", QColor(0x30, 0x60, 0xb0)},
        {&BitBtn4, "BitBtn4", "4", "x-office-address-book", "\u2630", QColor(0x30, 0x90, 0x40)},
        {&BitBtn5, "BitBtn5", "5", "x-office-document", "7", QColor(0x30, 0x60, 0xb0)},
        {&BitBtn6, "BitBtn6", "6", "accessories-text-editor", "\u270e", QColor(0x90, 0x60, 0x20)},
    };
    // Worked numbers: at width 800, bw = (800 − 8 − 12) / 3 = 260. The columns start at 4, 270 and
    // 536, and the last ends at 796, 4 pixels from the edge. The rows start at 386 and 424.
    const int bw = (windowWidth - 8 - 2 * 6) / 3;
    for (int i = 0; i < 6; ++i) {
        QPushButton *b = new QPushButton(central);
        b->setObjectName(QString::fromLatin1(bigs[i].name));
        b->setText(QString::fromLatin1(bigs[i].caption));
        b->setIcon(commandIcon(QString::fromLatin1(bigs[i].theme), QString::fromUtf8(bigs[i].symbol), bigs[i].colour));
        b->setIconSize(QSize(22, 22));
        b->setFont(plainFont(9, true));
        b->setFocusPolicy(Qt::TabFocus);
        b->setGeometry(4 + (i % 3) * (bw + 6), kButtonsTop + (i / 3) * 38, bw, 34);
        *bigs[i].button = b;
    }

    // The window itself holds the focus, and with it the Esc key (keyPressEvent),
    // so that no button shows the focus until the user moves it there.
    setFocusPolicy(Qt::ClickFocus);
    // Focus goes to the window, so the first Esc reaches keyPressEvent rather than a button.
    setFocus();
}

void MainWindow::connectParts() {
    connect(tick_, &SecondTick::started, this, [this](const QDateTime &now) {
        // The first time is shown with tick 1, an odd tick, so the colon starts blank. The flag
        // kontrolaspousteniprobehla is set before spustprogramy runs.
        clock_->showTime(1, now.time());
        kontrolaspousteniprobehla = true;
        spustprogramy();
    });
    connect(tick_, &SecondTick::dayChanged, this, &MainWindow::pulnocniobnova);
    connect(tick_, &SecondTick::rotationReset, this, &MainWindow::resetujrotaci);
    connect(tick_, &SecondTick::sayingsTurn, header_, &TodayHeader::posunpranostiky);
    connect(tick_, &SecondTick::rowsTurn, nearestEvents_, &NearestEventsView::posunradky);
    // In the order of the second: the clock, the alarm line, then the window's steps.
    connect(tick_, &SecondTick::secondPassed, clock_,
            [this](int tick, const QDateTime &now) { clock_->showTime(tick, now.time()); });
    // Qt calls slots connected to one signal in the order they were connected. Reordering these
    // three connects would change the order of the steps within a second.
    connect(tick_, &SecondTick::secondPassed, alarmLine_,
            [this](int, const QDateTime &now) { alarmLine_->odpocetbudiku(now.time()); });
    connect(tick_, &SecondTick::secondPassed, this, [this](int, const QDateTime &now) { poSekunde(now); });
    connect(dueTasks_, &DueTasks::taskChanged, this, &MainWindow::poZmeneUkolu);

    connect(alarmLine_, &AlarmLine::countingDown, clock_, &HeaderClock::lowerFace);
    connect(alarmLine_, &AlarmLine::trayHint, this, [this](const QString &hint) {
        if (RxTrayIcon1->toolTip() != hint)
            RxTrayIcon1->setToolTip(hint);
    });
    connect(alarmLine_, &AlarmLine::trayIcon, RxTrayIcon1, &QSystemTrayIcon::setIcon);

    // The view numbers records from 1 and bla is passed one less, so record 1 reaches bla as 0.
    connect(nearestEvents_, &NearestEventsView::recordClicked, this, [this](int record) { kx::bla(record - 1, this); });
    connect(nearestEvents_, &NearestEventsView::taskClicked, this, [this](int task) { openTaskEditor(task); });

    connect(header_, &TodayHeader::laidOutFor, this, [this](int language) {
        // The Polish interface has an on-this-day line and no origin-of-names and
        // program-functions items.
        const bool polish = language == 3;
        // Each layout sets all three items both ways, so leaving language 3 brings the two items
        // back. Their toolbar buttons follow through visibleChanged.
        stalose1->setVisible(polish);
        Pvodjmen1->setVisible(!polish);
        OKalvorixnaPC1->setVisible(!polish);
    });
    connect(header_, &TodayHeader::nameClicked, this, [this](const QString &name) { otevriPuvodJmen(this, name); });
    connect(header_, &TodayHeader::dateLineHovered, this, &MainWindow::Label16MouseMove);
    connect(header_, &TodayHeader::sayingsClicked, this, &MainWindow::Label44Click);
    connect(header_, &TodayHeader::secondSayingsClicked, this, &MainWindow::Label45Click);
    connect(header_, &TodayHeader::comingDaysClicked, this, &MainWindow::Label39Click);
    connect(header_, &TodayHeader::almanacClicked, this, &MainWindow::GroupBox2Click);
    connect(header_, &TodayHeader::almanacLineClicked, this, &MainWindow::ListBox1Click);
}

// ---------------------------------------------------------------------------
// Hover, pressed look, missed-events offer, minimise and Esc.

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    // Only widgets are handled. Any other watched object goes straight to the base filter.
    QWidget *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return QMainWindow::eventFilter(watched, event);
    // True when the watched widget is the panel itself or anything inside it. A null panel never
    // matches.
    auto inPanel = [w](QFrame *panel) { return panel && (w == panel || panel->isAncestorOf(w)); };
    switch (event->type()) {
    case QEvent::MouseMove:
        // Over a link the move stops there, or the panel beneath would colour it back.
        if (w == Label13) {
            setInk(Label13, Qt::blue);
            setInk(Label10, Qt::black);
            return true;
        } else if (w == Label10) {
            setInk(Label10, Qt::blue);
            setInk(Label13, Qt::black);
            return true;
        } else if (w == centralWidget() || w == Panel1 || w == Panel3 || (Panel1 && Panel1->isAncestorOf(w))) {
            Panel1MouseMove();
        }
        break;
    case QEvent::MouseButtonPress:
        // A press sinks only one panel, checking Panel1 first. The release below checks both
        // panels on their own and raises each one it matches.
        if (inPanel(Panel1))
            Panel1->setFrameShadow(QFrame::Sunken);
        else if (inPanel(Panel3))
            Panel3->setFrameShadow(QFrame::Sunken);
        break;
    case QEvent::MouseButtonRelease: {
        if (inPanel(Panel1))
            Panel1->setFrameShadow(QFrame::Raised);
        if (inPanel(Panel3))
            Panel3->setFrameShadow(QFrame::Raised);
        auto *me = static_cast<QMouseEvent *>(event);
        // The watched widget receives the release of the press it took. A left release that ends
        // outside that widget's rect cancels the click, as a button would.
        if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
            break;
        if (w == Label13)
            vodnstrnka1Click();
        else if (w == Label10)
            Label10Click();
        else if (w == Label8 || w == Label7)
            BitBtn4->click();
        else if (w == Label9 || w == Label6)
            BitBtn3->click();
        else if (w == Label25 || w == Label26) {
            if (Seznamblahopn1->isEnabled())
                Seznamblahopn1->trigger();
        } else if (w == Label11 || w == Label14) {
            // The tasks row triggers the list action only while it is enabled, in the same way the
            // toolbar buttons do.
            if (Vpisjinchupozornn1->isEnabled())
                Vpisjinchupozornn1->trigger();
        }
        break;
    }
    default: break;
    }
    // Events not consumed above, including the handled presses and releases, still go on to the
    // base filter and the widget.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // AppEvents1Minimize runs after the base handler, once the window is in its minimised state.
    // Restoring the window calls nothing here.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        AppEvents1Minimize();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    // Esc is always accepted, so it never reaches the parent, even when minimisesOnEsc() is false
    // and nothing happens.
    if (event->key() == Qt::Key_Escape) {
        if (minimisesOnEsc())
            mini1Click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace kx
