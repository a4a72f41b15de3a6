#include "app/ui/main_window.h"

#include "app/ui/analog_clock.h"
#include "app/ui/main_icons.h"
#include "app/ui/panel_frame.h"
#include "app/ui/when_shown.h"
#include "platform/ui/kept_text_label.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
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

MainWindow *Form1 = nullptr;

namespace {

// Fixed layout of the window; the labels of a row are laid out from their texts.
constexpr int kMinWindowWidth = 800;
constexpr int kPanel3Top = 74;
constexpr int kPanel3Height = 306;
constexpr int kButtonsTop = kPanel3Top + kPanel3Height + 6;
constexpr int kCentralHeight = kButtonsTop + 2 * 38 + 6;
constexpr int kRowsLeft = 214;
constexpr int kRowsTop = 180;
constexpr int kRowHeight = 19;

// The face of the title and name-day labels, with the faces that stand in for it.
QFont titleFont(int pointSize, bool bold = true) {
    QFont f;
    f.setFamilies({QStringLiteral("BernhardMod BT"), QStringLiteral("URW Bookman"), QStringLiteral("Bookman"),
                   QStringLiteral("DejaVu Serif")});
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

QFont plainFont(int pointSize, bool bold = false) {
    QFont f = QApplication::font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

void setColour(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// The clock, the rotating rows and the sayings repaint all day. They stand on the
// window's plain ground and fill it themselves, so a repaint of one of them draws
// that label alone, not the panels beneath it too.
void fillsOwnGround(QLabel *label) { label->setAutoFillBackground(true); }

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    tick_ = new kx::SecondTick(*this);

    buildMenus();
    buildToolBar();
    buildPanels();
    buildToolBar2();
    bindCommands();

    RxTrayIcon1 = new QSystemTrayIcon(programIcon(), this);
    RxTrayIcon1->setObjectName(QStringLiteral("RxTrayIcon1"));
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick)
            RxTrayIcon1Click();
    });
    alarmLine_ =
        std::make_unique<kx::AlarmLine>(this, Label21, RxClock1, RxTrayIcon1, [this] { return run_.ukoncuje; });

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            AppEvents1Deactivate();
    });

    // A fixed-size single window: minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    adjustSize();
    setFixedSize(sizeHint());
}

MainWindow::~MainWindow() {
    if (Form1 == this)
        Form1 = nullptr;
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    FormShow();
    if (!ikonaNastavena_) {
        ikonaNastavena_ = true;
        // The desktop takes the icon in five painted sizes: they are made after the
        // window's first frame, so that the window maps and draws without waiting.
        QWindow *window = windowHandle();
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
    Blahopn1->menuAction()->setVisible(false);

    Praktick1 = group("Praktick1");
    Hledat1 = new QMenu(this);
    Hledat1->setObjectName(QStringLiteral("Hledat1"));
    Hledat1->setTitle(QStringLiteral("Hledat1"));
    Praktick1->addMenu(Hledat1);
    Hledatpodlejmna1 = item(Hledat1, "Hledatpodlejmna1");
    Hledatpodledatumu1 = item(Hledat1, "Hledatpodledatumu1");
    SMS1 = item(Praktick1, "SMS1");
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
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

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
            connect(b.item, &QAction::changed, tb, [tb, item = b.item] { tb->setAccessibleName(item->text()); });
            QAction *place = ToolBar1->addWidget(tb);
            *b.button = tb;
            QAction *item = b.item;
            // The button does its menu item's command and follows its state.
            connect(tb, &QToolButton::clicked, item, [item] {
                if (item->isEnabled())
                    item->trigger();
            });
            tb->setEnabled(item->isEnabled());
            connect(item, &QAction::enabledChanged, tb, &QWidget::setEnabled);
            // Items hidden in some languages take their buttons with them.
            place->setVisible(item->isVisible());
            connect(item, &QAction::visibleChanged, place, [place, item] { place->setVisible(item->isVisible()); });
        }
    }
}

void MainWindow::buildPanels() {
    // As wide as the toolbar, so that no button is cut and no strip is left empty.
    const int kWindowWidth = qMax(kMinWindowWidth, ToolBar1->sizeHint().width() + 4);
    const int rightBoxLeft = kWindowWidth - 8 - 8 - 232;
    const int headerTextWidth = rightBoxLeft - 10 - 12;
    QWidget *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setFixedSize(kWindowWidth, kCentralHeight);
    central->setMouseTracking(true);
    central->installEventFilter(this);
    setCentralWidget(central);

    // A label not in the first frame (shown = false) is placed but not sized:
    // sizing loads its face.
    auto label = [this](QWidget *parent, const char *name, int x, int y, const QFont &font, bool shown = true) {
        // The labels keep their laid-out texts: the clock and the rows repaint them all day.
        QLabel *l = new kx::KeptTextLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setText(QString::fromLatin1(name));
        l->setFont(font);
        l->move(x, y);
        if (shown)
            l->adjustSize();
        else
            l->hide();
        l->installEventFilter(this);
        return l;
    };
    const QFont normal = plainFont(9);
    const QFont bold = plainFont(9, true);
    const QColor navy(0x00, 0x00, 0x80), maroon(0x80, 0x00, 0x00);

    // Header panel: product name, sun and moon, alarm line, clock.
    Panel1 = new PanelFrame(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(4, 4, kWindowWidth - 8, 66);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    Label12 = label(Panel1, "Label12", 15, 9, titleFont(24));
    setColour(Label12, QColor(0xb8, 0xb8, 0xc8));
    Label3 = label(Panel1, "Label3", 12, 6, titleFont(24));
    setColour(Label3, navy);
    Label52 = label(Panel1, "Label52", 330, 8, normal);
    Label53 = label(Panel1, "Label53", 330, 26, normal);
    Label52->clear();
    Label53->clear();
    Label21 = label(Panel1, "Label21", 330, 44, bold);
    setColour(Label21, QColor(0xc0, 0x00, 0x00));
    Label21->clear();
    Label21->hide();
    const QFont clockFont = plainFont(22, true);
    const int clockLeft = kWindowWidth - 8 - 62 - 110;
    Label22 = label(Panel1, "Label22", clockLeft, 12, clockFont);
    Label22->setText(QStringLiteral("0"));
    Label22->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label22->setFixedWidth(44);
    Label23 = label(Panel1, "Label23", clockLeft + 46, 10, clockFont);
    Label23->setText(QStringLiteral(":"));
    Label23->adjustSize();
    // The minutes start where the colon ends: a colon drawn over their edge would
    // repaint them at every blink of an idle window.
    Label24 = label(Panel1, "Label24", Label23->x() + Label23->width(), 12, clockFont);
    Label24->setText(QStringLiteral("00"));
    Label24->adjustSize();
    for (QLabel *l : {Label22, Label23, Label24}) {
        setColour(l, navy);
        fillsOwnGround(l);
    }
    RxClock1 = new AnalogClock(Panel1);
    RxClock1->setObjectName(QStringLiteral("RxClock1"));
    RxClock1->setGeometry(kWindowWidth - 8 - 62, 6, 54, 54);

    // Lower panel: today header above, statistics and nearest events below.
    Panel3 = new PanelFrame(central);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(2);
    Panel3->setGeometry(4, kPanel3Top, kWindowWidth - 8, kPanel3Height);
    Panel3->setMouseTracking(true);
    Panel3->installEventFilter(this);

    Label16 = label(Panel3, "Label16", 10, 6, plainFont(13, true));
    setColour(Label16, navy);
    Label16->setMouseTracking(true);
    Label40 = label(Panel3, "Label40", 330, 10, normal);
    Label40->hide();
    Label4 = label(Panel3, "Label4", 10, 38, plainFont(11));
    Label5 = label(Panel3, "Label5", 150, 32, titleFont(16));
    setColour(Label5, maroon);
    Label27 = label(Panel3, "Label27", 10, 34, titleFont(16));
    setColour(Label27, QColor(0xc0, 0x00, 0x00));
    Label27->hide();
    Label17 = label(Panel3, "Label17", 10, 70, normal);
    Label15 = label(Panel3, "Label15", 130, 66, titleFont(12));
    setColour(Label15, maroon);
    // Shown only on the eve of a holiday, when the header sizes it: its face is
    // not loaded for a first frame that does not show it.
    Label28 = label(Panel3, "Label28", 10, 64, titleFont(14), false);
    setColour(Label28, QColor(0xc0, 0x00, 0x00));
    Label39 = label(Panel3, "Label39", 10, 94, normal);
    Label39->setWordWrap(true);
    Label39->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label39->setFixedSize(headerTextWidth, 32);
    Label39->clear();
    Label44 = label(Panel3, "Label44", 10, 128, normal);
    Label45 = label(Panel3, "Label45", 10, 147, normal);
    for (QLabel *l : {Label44, Label45}) {
        l->setFixedSize(headerTextWidth, 17);
        l->clear();
        setColour(l, QColor(0x00, 0x50, 0x00));
        fillsOwnGround(l);
    }

    GroupBox3 = new QGroupBox(Panel3);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(rightBoxLeft, 4, 232, 80);
    GroupBox3->setTitle(QStringLiteral("GroupBox3"));
    Label46 = label(GroupBox3, "Label46", 10, 20, normal);
    Label46->setText(QStringLiteral("min: "));
    Label47 = label(GroupBox3, "Label47", 46, 20, bold);
    Label48 = label(GroupBox3, "Label48", 70, 20, normal);
    Label49 = label(GroupBox3, "Label49", 10, 38, normal);
    Label49->setText(QStringLiteral("max: "));
    Label50 = label(GroupBox3, "Label50", 46, 38, bold);
    Label51 = label(GroupBox3, "Label51", 70, 38, normal);
    Label54 = label(GroupBox3, "Label54", 10, 56, normal);
    Label55 = label(GroupBox3, "Label55", 46, 56, bold);
    for (QLabel *l : {Label46, Label49, Label54})
        l->adjustSize();
    for (QLabel *l : {Label47, Label50, Label55})
        l->clear();
    Label48->setText(QStringLiteral("°C ()"));
    Label51->setText(QStringLiteral("°C ()"));

    GroupBox2 = new QGroupBox(Panel3);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(rightBoxLeft, 86, 232, 80);
    GroupBox2->setTitle(QStringLiteral("GroupBox2"));
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(6, 18, 220, 56);
    ListBox1->setFont(normal);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    ListBox2 = new QListWidget(Panel3);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();

    QFrame *line = new QFrame(Panel3);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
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

    // The five nearest-event rows: row label, name (clickable, in the kind's colour), details.
    const std::array<std::array<const char *, 3>, kx::PanelRowCount> rowNames{{
        {"Label2", "Label29", "Label30"},
        {"Label1", "Label31", "Label32"},
        {"Label18", "Label33", "Label34"},
        {"Label20", "Label35", "Label36"},
        {"Label19", "Label37", "Label38"},
    }};
    std::array<QLabel **, 15> rowLabels{&Label2,  &Label29, &Label30, &Label1,  &Label31, &Label32, &Label18, &Label33,
                                        &Label34, &Label20, &Label35, &Label36, &Label19, &Label37, &Label38};
    for (int r = 0; r < kx::PanelRowCount; ++r) {
        const int y = kRowsTop + r * kRowHeight;
        *rowLabels[r * 3] = label(Panel3, rowNames[r][0], kRowsLeft, y, normal);
        *rowLabels[r * 3 + 1] = label(Panel3, rowNames[r][1], 300, y, bold);
        *rowLabels[r * 3 + 2] = label(Panel3, rowNames[r][2], 400, y, normal);
        for (int i = 0; i < 3; ++i)
            fillsOwnGround(*rowLabels[r * 3 + i]);
        (*rowLabels[r * 3 + 1])->setCursor(Qt::PointingHandCursor);
        (*rowLabels[r * 3 + 1])->clear();
        (*rowLabels[r * 3 + 2])->clear();
    }

    // The rows' place: from the first row's left to the end of the line above them,
    // clear of the panel's edge (at a fractional scale a pixel is shared with it).
    const QRect rowsArea(kRowsLeft, kRowsTop, line->geometry().right() + 1 - kRowsLeft, kx::PanelRowCount * kRowHeight);
    nearestEvents_ = std::make_unique<NearestEventsPanel>(NearestEventsPanel::RowLabels{{{Label2, Label29, Label30},
                                                                                         {Label1, Label31, Label32},
                                                                                         {Label18, Label33, Label34},
                                                                                         {Label20, Label35, Label36},
                                                                                         {Label19, Label37, Label38}}},
                                                          rowsArea, [this] { return run_.zamceno; });

    // Edition links.
    Label13 = label(Panel3, "Label13", 500, 280, normal);
    Label13->clear();
    Label13->setCursor(Qt::PointingHandCursor);
    Label13->setMouseTracking(true);
    Label10 = label(Panel3, "Label10", 300, 280, normal);
    Label10->clear();
    Label10->setCursor(Qt::PointingHandCursor);
    Label10->setMouseTracking(true);
    Label10->hide();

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
    const int bw = (kWindowWidth - 8 - 2 * 6) / 3;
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
    setFocus();

    kx::TodayHeader::Controls header;
    header.Panel3 = Panel3;
    header.GroupBox2 = GroupBox2;
    header.GroupBox3 = GroupBox3;
    header.Label4 = Label4;
    header.Label5 = Label5;
    header.Label15 = Label15;
    header.Label16 = Label16;
    header.Label17 = Label17;
    header.Label27 = Label27;
    header.Label28 = Label28;
    header.Label39 = Label39;
    header.Label40 = Label40;
    header.Label44 = Label44;
    header.Label45 = Label45;
    header.Label46 = Label46;
    header.Label47 = Label47;
    header.Label48 = Label48;
    header.Label49 = Label49;
    header.Label50 = Label50;
    header.Label51 = Label51;
    header.Label54 = Label54;
    header.Label55 = Label55;
    header.ListBox1 = ListBox1;
    header.stalose1 = stalose1;
    header.Pvodjmen1 = Pvodjmen1;
    header.OKalvorixnaPC1 = OKalvorixnaPC1;
    header_ = std::make_unique<kx::TodayHeader>(header);
}

// ---------------------------------------------------------------------------
// Hover, pressed look, missed-events offer, minimise and Esc.

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    QWidget *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return QMainWindow::eventFilter(watched, event);
    auto inPanel = [w](QFrame *panel) { return panel && (w == panel || panel->isAncestorOf(w)); };
    switch (event->type()) {
    case QEvent::MouseMove:
        // Over a link the move stops there, or the panel beneath would colour it back.
        if (w == Label13) {
            setColour(Label13, Qt::blue);
            setColour(Label10, Qt::black);
            return true;
        } else if (w == Label10) {
            setColour(Label10, Qt::blue);
            setColour(Label13, Qt::black);
            return true;
        } else if (w == Label16) {
            Label16MouseMove();
        } else if (w == centralWidget() || w == Panel1 || w == Panel3 || (Panel1 && Panel1->isAncestorOf(w))) {
            Panel1MouseMove();
        }
        break;
    case QEvent::MouseButtonPress:
        if (inPanel(Panel1))
            Panel1->setFrameShadow(QFrame::Sunken);
        else if (inPanel(Panel3) && !(GroupBox2 && GroupBox2->isAncestorOf(w)))
            Panel3->setFrameShadow(QFrame::Sunken);
        break;
    case QEvent::MouseButtonRelease: {
        if (inPanel(Panel1))
            Panel1->setFrameShadow(QFrame::Raised);
        if (inPanel(Panel3))
            Panel3->setFrameShadow(QFrame::Raised);
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
            break;
        if (w == Label29)
            Label29Click();
        else if (w == Label31)
            Label31Click();
        else if (w == Label33)
            Label33Click();
        else if (w == Label35)
            Label35Click();
        else if (w == Label37)
            Label37Click();
        else if (w == Label5)
            Label5Click();
        else if (w == Label15)
            Label15Click();
        else if (w == Label13)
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
            if (Vpisjinchupozornn1->isEnabled())
                Vpisjinchupozornn1->trigger();
        }
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        AppEvents1Minimize();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        if (minimisesOnEsc())
            mini1Click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace kx
