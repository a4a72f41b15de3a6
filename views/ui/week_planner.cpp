/*
 * Runs a modal week planner: seven day lists, Monday first, in two columns beside a month grid,
 * with buttons and a popup menu to insert, edit and delete notes, week and month navigation,
 * statistics labels and view options. Notes live in seznamzaznamu; the constructor reads them from
 * the note file, and FormClose writes them back only when kalendarzmenen is set. Anniversaries and
 * tasks from the data file are held in seznamexternich and cached per week in shownWeeks. Each
 * list item stores its note's address in EntryRole and whether it is external in ExternalRole,
 * which selectEntry, the drag filters and pustenipolozky read back. KalendarSelChange is the hub:
 * it asks kx::KalendarSelChange what changed and then refreshes the captions, lists, statistics
 * and day highlight to match.
 */
#include "views/ui/week_planner.h"
#include "platform/ui/named.h"

#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/namedays.h"
#include "records/state.h"
#include "records/ui/record_chooser.h"
#include "records/ui/task_editor.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/ui/month_grid.h"
#include "views/ui/note_dialog.h"
#include "views/ui/printing.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <map>

namespace kx {

namespace {

// Background of the selected day's bar in KalendarSelChange; every other bar gets the dialog's
// button colour.
const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
// Height in pixels of each day's caption bar; zmenpolohuobjektu stacks the day's list directly
// under it, and fitNames gives the names label the same height.
constexpr int kBar = 17;

// The list shows CR LF as a line break and the spacing break as an empty line.
QString shownText(const QString &item) {
    QString s = item;
    // The order matters: LF CR becomes a break plus a space first, so the spacing line keeps a
    // character; only then does CR LF become LF, and any lone CR is dropped. Example:
    // "a\r\nb\n\rc" gives "a\nb\n c".
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n "));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.remove(QLatin1Char('\r'));
    return s;
}

// EntryRole holds the note's address as an integer, 0 for an item without a note; ExternalRole is
// true for anniversaries and tasks taken from the data file.
enum Role { EntryRole = Qt::UserRole, ExternalRole };

} // namespace

// ---------------------------------------------------------------------------

PlannerDayList::PlannerDayList(int weekday, QWidget *parent) : QListWidget(parent), weekday(weekday) {
    setWordWrap(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Drags propose a move, but dropEvent cancels the view's own move, so items change only when
    // the planner refills the lists.
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The custom policy makes the list emit customContextMenuRequested, which the planner connects
    // to its shared PopupMenu1.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A week of a large file holds hundreds of wrapped entries a day; see chooseLayout.
    setLayoutMode(QListView::Batched);
    // In batched mode the view lays out 20 items per pass; chooseLayout switches to a single pass
    // when the sizes are known without laying out the texts.
    setBatchSize(20);
    // The selected item in the normal colours.
    QPalette p = palette();
    // The highlight is only slightly darker than the base, and the selected text keeps the normal
    // text colour.
    p.setColor(QPalette::Highlight, p.color(QPalette::Base).darker(108));
    p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    setPalette(p);
}

void PlannerDayList::dragEnterEvent(QDragEnterEvent *e) {
    auto *source = qobject_cast<PlannerDayList *>(e->source());
    // Only drags that start in a PlannerDayList are considered; acceptsFrom, when set, may still
    // refuse the source, and without it every planner list is accepted.
    if (source && (!acceptsFrom || acceptsFrom(source)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void PlannerDayList::dragMoveEvent(QDragMoveEvent *e) {
    // Same test as dragEnterEvent, repeated for each move, so the cursor shows refusal while over
    // the list.
    auto *source = qobject_cast<PlannerDayList *>(e->source());
    if (source && (!acceptsFrom || acceptsFrom(source)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void PlannerDayList::dropEvent(QDropEvent *e) {
    auto *source = qobject_cast<PlannerDayList *>(e->source());
    // IgnoreAction stops QListWidget from removing the dragged item from its source; the note is
    // changed and the lists refilled by the planner.
    e->setDropAction(Qt::IgnoreAction); // the planner moves the note itself
    e->accept();
    // The drop point is passed on as given by the view's drop event, for itemAt in pustenipolozky.
    if (source && dropped)
        dropped(source, e->position().toPoint());
}

// ---------------------------------------------------------------------------

WeekPlanner::WeekPlanner(QWidget *parent) : QDialog(parent) {
    // FormCreate.
    setObjectName(QStringLiteral("frmPlankal"));
    // The maximise button lets the maximised state that FormClose stores be restored at the next
    // opening.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(67));
    // A first floor for the size; once every widget exists, the width is raised to smallestWidth.
    setMinimumSize(575, 468);
    // Wide enough for the captions and the options in the program's font.
    resize(820, 580);
    // The selected day starts as today; the week itself is filled later by showTodaysWeek through
    // KalendarSelChange.
    view.vybranydatum = kx::Clock::today();

    // Object names per weekday index, 0 for Monday through 6 for Sunday, matching the order of
    // panels, svatky and lists.
    static const char *const panelNames[7] = {"PanelPondeli", "PanelUtery",  "PanelStreda", "PanelCtvrtek",
                                              "PanelPatek",   "PanelSobota", "PanelNedele"};
    static const char *const nameNames[7] = {"lblSvatekPo", "lblSvatekUt", "LblSvatekSt", "lblSvatekCt",
                                             "lblSvatekPa", "lblSvatekSo", "lblSvatekNe"};
    static const char *const listNames[7] = {"lbPondeli", "LbUtery",  "LbStreda", "LbCtvrtek",
                                             "LbPatek",   "LbSobota", "LbNedele"};
    // One popup menu serves all seven lists; its actions work on whatever selectEntry last chose.
    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    mitVloz = PopupMenu1->addAction(kx::uiText(27));
    mitVloz->setObjectName(QStringLiteral("mitVloz"));
    mitEdituj = PopupMenu1->addAction(kx::uiText(28));
    mitEdituj->setObjectName(QStringLiteral("mitEdituj"));
    mitVymaz = PopupMenu1->addAction(kx::uiText(29));
    mitVymaz->setObjectName(QStringLiteral("mitVymaz"));
    for (int i = 0; i < 7; ++i) {
        // The caption bar is a raised label that fills its own background, so KalendarSelChange
        // can colour it through the palette's Window role.
        QLabel *bar = named(new QLabel(this), QLatin1String(panelNames[i]));
        bar->setAutoFillBackground(true);
        bar->setFrameShape(QFrame::Panel);
        bar->setFrameShadow(QFrame::Raised);
        bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = bar->font();
        f.setBold(true);
        bar->setFont(f);
        // The filter turns a mouse press on the bar into selecting that day of the shown week.
        bar->installEventFilter(this);
        panels[size_t(i)] = bar;
        // The names label is a child of the bar, so fitNames positions it in the bar's
        // coordinates, to the right of the caption.
        QLabel *names = named(new QLabel(bar), QLatin1String(nameNames[i]));
        names->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont nf = names->font();
        nf.setBold(false);
        names->setFont(nf);
        svatky[size_t(i)] = names;
        // Each list keeps weekday 1 to 7, Monday being 1, which pustenipolozky uses to date a
        // dropped note.
        auto *list = named(new PlannerDayList(i + 1, this), QLatin1String(listNames[i]));
        // Index 0 to 5 takes texts 160 to 165, and Sunday, index 6, takes text 159.
        list->setAccessibleName(zvets(kx::uiText(i < 6 ? 160 + i : 159))); // Monday first
        lists[size_t(i)] = list;
        // Both the viewport and the list are filtered: mouse events arrive at the viewport, key
        // presses at the list itself.
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
        const int wd = i + 1;
        connect(list, &QListWidget::itemClicked, this, [this, wd] { selectEntry(wd); });
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint &p) { PopupMenu1->popup(list->viewport()->mapToGlobal(p)); });
        // A drag is accepted only when the source's current item is an own note, meaning a
        // non-zero address that is not external.
        list->acceptsFrom = [](PlannerDayList *source) {
            QListWidgetItem *it = source->currentItem();
            return it && it->data(EntryRole).toULongLong() != 0 && !it->data(ExternalRole).toBool();
        };
        // Drops go to pustenipolozky together with the source list and the target list.
        list->dropped = [this, list](PlannerDayList *source, const QPoint &at) { pustenipolozky(source, list, at); };
    }

    Kalendar = named(new MonthGrid(this), QStringLiteral("Kalendar"));
    Kalendar->setAccessibleName(kx::uiText(67));
    Kalendar->setWeekNumbers(true);
    // One day at a time: the planner's views all follow a single selected date.
    Kalendar->setMaxSelectionDays(1);
    Kalendar->setMinimumDate(QDate(1900, 1, 1));
    Kalendar->setMaximumDate(QDate(9999, 12, 31));
    // The grid asks with a year and month; the answer is the set of day numbers with a note or
    // external entry between the month's first and last day.
    Kalendar->boldDays = [this](int y, int m) {
        QSet<int> out;
        const QDate first(y, m, 1);
        for (const QDate &d :
             kx::daysWithEntries(seznamzaznamu, seznamexternich, first, QDate(y, m, first.daysInMonth())))
            out.insert(d.day());
        return out;
    };
    // A click changes the day without forcing a refresh; a double click inserts a new note on the
    // selected day.
    connect(Kalendar, &MonthGrid::clicked, this, [this] { KalendarSelChange(Kalendar->selectionStart(), false); });
    connect(Kalendar, &MonthGrid::doubleClicked, this, [this] { vlozzaznam(QString()); });

    btnVloz = named(new QPushButton(kx::uiText(27), this), QStringLiteral("btnVloz"));
    btnEdituj = named(new QPushButton(kx::uiText(28), this), QStringLiteral("btnEdituj"));
    btnvymaz = named(new QPushButton(kx::uiText(61), this), QStringLiteral("btnvymaz"));
    JvImgBtn1 = named(new QPushButton(kx::uiText(713), this), QStringLiteral("JvImgBtn1"));
    btnprevm = named(new QPushButton(QStringLiteral("<<"), this), QStringLiteral("btnprevm"));
    btnprevw = named(new QPushButton(QStringLiteral("<"), this), QStringLiteral("btnprevw"));
    Button3 = named(new QPushButton(QStringLiteral("o"), this), QStringLiteral("Button3"));
    btnnextw = named(new QPushButton(QStringLiteral(">"), this), QStringLiteral("btnnextw"));
    Button5 = named(new QPushButton(QStringLiteral(">>"), this), QStringLiteral("Button5"));
    // The arrows say where they go, not "less than".
    btnprevm->setAccessibleName(kx::uiText(kx::kPreviousMonthName));
    btnprevw->setAccessibleName(kx::uiText(kx::kPreviousWeekName));
    Button3->setAccessibleName(kx::uiText(285));
    btnnextw->setAccessibleName(kx::uiText(287));
    Button5->setAccessibleName(kx::uiText(289));
    // In a QDialog, auto-default buttons become the default and answer Return; with this turned
    // off, no button takes a Return meant for a day list.
    for (QPushButton *b : {btnVloz, btnEdituj, btnvymaz, JvImgBtn1, btnprevm, btnprevw, Button3, btnnextw, Button5})
        b->setAutoDefault(false);
    Label1 = named(new QLabel(kx::uiText(23) + QStringLiteral(":"), this), QStringLiteral("Label1"));
    // CheckBox2 holds options.jedenradek, CheckBox1 holds options.mezery, CheckBox3 shows the
    // statistics, and CheckBox4 and CheckBox5 load anniversaries and tasks.
    CheckBox2 = named(new QCheckBox(kx::uiText(694), this), QStringLiteral("CheckBox2"));
    CheckBox1 = named(new QCheckBox(kx::uiText(695), this), QStringLiteral("CheckBox1"));
    CheckBox3 = named(new QCheckBox(kx::uiText(696), this), QStringLiteral("CheckBox3"));
    CheckBox4 = named(new QCheckBox(kx::uiText(747), this), QStringLiteral("CheckBox4"));
    CheckBox5 = named(new QCheckBox(kx::uiText(748), this), QStringLiteral("CheckBox5"));
    // Holds the statistics labels and is visible only while CheckBox3 is ticked.
    Panel1 = named(new QFrame(this), QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    JvLabel1 = named(new QLabel(Panel1), QStringLiteral("JvLabel1"));
    QFont bold = JvLabel1->font();
    bold.setBold(true);
    JvLabel1->setFont(bold);
    JvLabel2 = named(new QLabel(Panel1), QStringLiteral("JvLabel2"));
    JvLabel3 = named(new QLabel(Panel1), QStringLiteral("JvLabel3"));
    JvLabel4 = named(new QLabel(Panel1), QStringLiteral("JvLabel4"));
    JvLabel6 = named(new QLabel(Panel1), QStringLiteral("JvLabel6"));
    JvLabel5 = named(new QLabel(Panel1), QStringLiteral("JvLabel5"));
    JvLabel7 = named(new QLabel(Panel1), QStringLiteral("JvLabel7"));
    // The count columns are right-aligned so the numbers line up under one another.
    for (QLabel *l : {JvLabel4, JvLabel7})
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // The button and the menu item share each command, so both act on the same selection.
    connect(btnVloz, &QPushButton::clicked, this, [this] { vlozzaznam(QString()); });
    connect(mitVloz, &QAction::triggered, this, [this] { vlozzaznam(QString()); });
    connect(btnEdituj, &QPushButton::clicked, this, &WeekPlanner::btnEditujClick);
    connect(mitEdituj, &QAction::triggered, this, &WeekPlanner::btnEditujClick);
    connect(btnvymaz, &QPushButton::clicked, this, &WeekPlanner::btnVymazClick);
    connect(mitVymaz, &QAction::triggered, this, &WeekPlanner::btnVymazClick);
    connect(JvImgBtn1, &QPushButton::clicked, this, &WeekPlanner::Button1Click);
    // QDate::addMonths keeps the day within the target month, so a 31st moves to that month's last
    // day; the week buttons move exactly seven days.
    connect(btnprevm, &QPushButton::clicked, this, [this] { navigate(view.vybranydatum.addMonths(-1)); });
    connect(btnprevw, &QPushButton::clicked, this, [this] { navigate(view.vybranydatum.addDays(-7)); });
    connect(Button3, &QPushButton::clicked, this, [this] { navigate(kx::Clock::today()); });
    connect(btnnextw, &QPushButton::clicked, this, [this] { navigate(view.vybranydatum.addDays(7)); });
    connect(Button5, &QPushButton::clicked, this, [this] { navigate(view.vybranydatum.addMonths(1)); });
    // The options are copied first, then the list look is set, the bold days and the week are
    // refreshed for the grid's Monday, and finally the day is reselected with a refresh.
    auto option = [this] {
        options.jedenradek = CheckBox2->isChecked();
        options.mezery = CheckBox1->isChecked();
        nastavvzhledseznamu();
        Kalendar->refreshBoldDays();
        naplntyden(0, kx::mondayOf(Kalendar->selectionStart()));
        KalendarSelChange(Kalendar->selectionStart(), true);
    };
    // clicked fires only on the user's clicks, so the setChecked calls in the constructor do not
    // run the option handler.
    connect(CheckBox1, &QCheckBox::clicked, this, option);
    connect(CheckBox2, &QCheckBox::clicked, this, option);
    // toggled also fires on setChecked, so the constructor's setChecked on CheckBox3 lays the
    // window out again.
    connect(CheckBox3, &QCheckBox::toggled, this, [this] {
        Panel1->setVisible(CheckBox3->isChecked());
        // With statistics shown, the grid shows one month and zmenpolohuobjektu gives it 136
        // pixels of height; without them it shows two months in 305 pixels.
        Kalendar->setMonthsShown(CheckBox3->isChecked() ? 1 : 2);
        zmenpolohuobjektu();
    });
    // Both boxes rebuild the external entries; during the constructor they are blocked so that
    // CheckBox4Click runs only once.
    connect(CheckBox4, &QCheckBox::toggled, this, &WeekPlanner::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::toggled, this, &WeekPlanner::CheckBox4Click);

    // Narrow enough for a small screen, wide enough for every day's caption and the options.
    setMinimumSize(std::max(minimumWidth(), smallestWidth()), minimumHeight());

    // The notes of earlier runs.
    noteFile = kx::nactikalendarzesouboru(seznamzaznamu, kx::noteFilePath());

    // [kalendar]: without the section every view opens ticked.
    const kx::PlannerSettings s =
        kx::recordsState().dataini ? kx::readPlannerSettings(*kx::recordsState().dataini) : kx::PlannerSettings();
    options.jedenradek = s.jedenradek;
    options.mezery = s.mezery;
    CheckBox3->setChecked(s.statistics);
    {
        // Blocked so that ticking both boxes does not load the external entries twice.
        const QSignalBlocker b4(CheckBox4), b5(CheckBox5);
        CheckBox4->setChecked(s.anniversaries);
        CheckBox5->setChecked(s.tasks);
    }
    // Loads the external entries once for both boxes; the week is filled only if view.pondelityden
    // is already valid.
    CheckBox4Click();
    if (s.hasGeometry) {
        // Kept on the screen whatever the stored numbers say.
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                              : QRect(0, 0, 1024, 768);
        // std::clamp needs low ≤ high, hence the std::max guards when the minimum exceeds the
        // screen. Example: a stored width of 3000 on a 1920-wide screen gives 1920.
        const int w = std::clamp(s.width, minimumWidth(), std::max(minimumWidth(), screen.width()));
        const int h = std::clamp(s.height, minimumHeight(), std::max(minimumHeight(), screen.height()));
        // QRect::right() is left plus width minus 1, so right() - w keeps the whole window inside;
        // a stored left of -500 becomes screen.left().
        const int x = std::clamp(s.left, screen.left(), std::max(screen.left(), screen.right() - w));
        const int y = std::clamp(s.top, screen.top(), std::max(screen.top(), screen.bottom() - h));
        setGeometry(x, y, w, h);
        // Maximised after the normal geometry is set, so leaving the maximised state returns to
        // the stored rectangle.
        if (s.maximized)
            setWindowState(Qt::WindowMaximized);
    }
    CheckBox1->setChecked(options.mezery);
    CheckBox2->setChecked(options.jedenradek);
    // Repeated because toggled fires only when the state changes: if the stored value matches the
    // box's initial state, the handler never ran.
    Panel1->setVisible(CheckBox3->isChecked());
    Kalendar->setMonthsShown(CheckBox3->isChecked() ? 1 : 2);
    nastavvzhledseznamu();
    Kalendar->setSelection(view.vybranydatum, view.vybranydatum);
    zmenpolohuobjektu();
    // Nothing is selected yet, so edit and delete start disabled.
    povolupravy();
}

WeekPlanner::~WeekPlanner() = default;

void WeekPlanner::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Only the first show runs this; later openings go through FormShow.
    if (!shown_) {
        shown_ = true;
        // Today's week is in the window's first frame; the window stands before
        // a message asks anything of the user.
        showTodaysWeek();
        // A zero-time single shot runs once control is back in the event loop, after the show
        // event has finished.
        QTimer::singleShot(0, this, &WeekPlanner::tellOnOpening);
    }
}

void WeekPlanner::FormShow() {
    // For a reopened window, the messages come first and then today's week is selected.
    tellOnOpening();
    showTodaysWeek();
}

void WeekPlanner::tellOnOpening() {
    // The information text is shown whenever there is no data file or its settings do not mark it
    // as shown.
    if (!kx::recordsState().dataini || !kx::readPlannerSettings(*kx::recordsState().dataini).infoShown)
        kx::MessageBoxes::information(this, kx::uiText(734));
    if (noteFile == kx::NoteFileRead::Damaged) {
        kx::MessageBoxes::warning(this, kx::uiText(kTextPlannerNotesDamaged).arg(kx::noteFilePath()));
        // Once the damage has been reported, FormClose may write over the damaged file instead of
        // refusing.
        damageTold_ = true;
    }
}

void WeekPlanner::showTodaysWeek() {
    const QDate today = kx::Clock::today();
    Kalendar->setSelection(today, today);
    // The selection change fills the week, once.
    view.pondelityden = QDate();
    KalendarSelChange(today, false);
}

void WeekPlanner::done(int r) {
    // closed_ makes FormClose run once even when done is reached again; its result does not stop
    // the dialog from closing.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(r);
}

bool WeekPlanner::FormClose() {
    bool saved = true;
    if (kalendarzmenen) {
        QString reason;
        // Refused when the file failed to read, or when it is damaged and the user was never told.
        if (noteFile == kx::NoteFileRead::Failed || (noteFile == kx::NoteFileRead::Damaged && !damageTold_)) {
            // The old file could not be read: writing the part we have would lose the rest.
            reason = kx::uiText(kTextReasonKeptUnread);
            saved = false;
        } else {
            kx::FileError failure = kx::FileError::Other;
            // failure keeps the value Other unless the save reports a specific cause; its text
            // goes into the error message.
            saved = kx::ulozkalendardosouboru(seznamzaznamu, kx::noteFilePath(), nullptr, &failure);
            reason = kx::fileErrorText(failure);
        }
        // The message joins a text, the note file path and the reason in parentheses.
        if (!saved)
            kx::MessageBoxes::error(this, kx::uiText(kPlannerNotesNotSaved) + QLatin1Char('\n') + kx::noteFilePath() +
                                              QStringLiteral(" (") + reason + QLatin1Char(')'));
        else
            kalendarzmenen = false;
    }
    if (kx::recordsState().dataini) {
        kx::PlannerSettings s;
        s.jedenradek = options.jedenradek;
        s.mezery = options.mezery;
        s.statistics = CheckBox3->isChecked();
        s.anniversaries = CheckBox4->isChecked();
        s.tasks = CheckBox5->isChecked();
        s.maximized = isMaximized();
        const QRect g = geometry();
        s.left = g.x();
        s.top = g.y();
        s.width = g.width();
        s.height = g.height();
        // The whole file is written only when the window's settings or something
        // else in the document changed: at 32,000 people a save is 16 MB.
        kx::IniDocument &doc = *kx::recordsState().dataini;
        kx::writePlannerSettings(doc, s, true);
        if (doc.isModified())
            ulozdata(this);
    }
    // True when the notes were saved or had not changed.
    return saved;
}

// ---- the week ----

void WeekPlanner::zmennapisypanelu(const QDate &monday) {
    const QDate today = kx::Clock::today();
    for (int i = 0; i < 7; ++i) {
        const QDate d = monday.addDays(i);
        // Captions are made relative to today; the whole names are kept in dayNames_ so fitNames
        // can cut them again after a resize.
        panels[size_t(i)]->setText(kx::dayCaption(d, today));
        dayNames_[size_t(i)] = kx::napissvatek(d);
        fitNames(i);
    }
}

void WeekPlanner::fitNames(int i) {
    // The names stand right of the caption and give way to it: what does not fit
    // between the caption and the bar's end is cut with "…", whole in the tooltip.
    QLabel *bar = panels[size_t(i)];
    QLabel *names = svatky[size_t(i)];
    const QString &whole = dayNames_[size_t(i)];
    int indent = bar->indent();
    // This is QLabel's rule for a negative indent: with a frame, half the width of 'x'; without
    // one, 0.
    if (indent < 0)
        indent = bar->frameWidth() > 0 ? bar->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int captionEnd =
        bar->contentsRect().left() + bar->margin() + indent + bar->fontMetrics().horizontalAdvance(bar->text());
    // A 4-pixel gap after the caption and 6 pixels from the bar's end. Example: width 200 with the
    // caption ending at 90 gives the names 94 to 194, or 100 pixels.
    const int left = captionEnd + 4, right = bar->width() - 6;
    const QString shown =
        right > left ? names->fontMetrics().elidedText(whole, Qt::ElideRight, right - left) : QString();
    names->setGeometry(left, 0, std::max(0, right - left), kBar);
    names->setText(shown);
    // The tooltip appears only when the names were cut; the accessible name always holds the whole
    // text.
    names->setToolTip(shown == whole ? QString() : whole);
    names->setAccessibleName(whole);
}

void WeekPlanner::naplntyden(int filter, const QDate &monday) {
    // filter 0 refreshes all seven days, and 1 to 7 refreshes only that weekday; the week's
    // external entries come from the weekEntries cache.
    const kx::WeekLists week = kx::naplntyden(seznamzaznamu, weekEntries(monday), monday, filter, options);
    for (int i = 0; i < 7; ++i) {
        if (filter != 0 && filter != i + 1)
            continue;
        QListWidget *l = lists[size_t(i)];
        l->clear();
        for (const kx::DayItem &d : week[size_t(i)]) {
            auto *it =
                new QListWidgetItem(options.jedenradek ? QString(d.text).remove(QLatin1Char('\r')) : shownText(d.text));
            // A missing note is stored as 0, which the drag tests and selectEntry read as "no own
            // note".
            it->setData(EntryRole, qulonglong(quintptr(d.entry)));
            it->setData(ExternalRole, d.external);
            if (!d.entry)
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            l->addItem(it);
        }
        // Every refill picks the layout anew, since the item count and texts have changed.
        lists[size_t(i)]->chooseLayout();
    }
}

void PlannerDayList::chooseLayout() {
    // Precomputed sizes are tried only with word wrap on; without wrap every item is the same
    // height, so uniform sizes apply.
    const bool sized = wordWrap() && sizeEntries();
    setUniformItemSizes(!wordWrap());
    // A single pass when the sizes are known or nothing wraps; otherwise batched, so a long day
    // shows its first batch quickly.
    setLayoutMode(sized || !wordWrap() ? QListView::SinglePass : QListView::Batched);
    // Stored so that resizeEvent can lay out again when the width changes.
    laidOutWidth_ = width();
    // Laid out now, before the frame that shows it: whole where the entries'
    // sizes are known without laying out their texts, else its first batch.
    doItemsLayout();
}

bool PlannerDayList::sizeEntries() {
    // The room a line of text has: the entry's width less the text's margins,
    // with the scroll bar standing (a long day shows it) and a pixel to spare.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The room leaves out the frame, a scroll bar's width, the spacing, the margins and 2 pixels
    // more. A line wider than this would wrap.
    const qreal room = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) -
                       2 * spacing() - 2 * margin - 2;
    const QFontMetricsF fm(font());
    // The letters' advances summed bound a line's shaped width from above (the
    // fonts kern letters only closer), with no shaping of every line.
    std::array<qreal, 0x180> advances;
    // -1 marks a character not yet measured; characters at or above the array's size are measured
    // every time.
    advances.fill(-1);
    auto advance = [&](QChar c) {
        if (c.unicode() >= advances.size())
            return fm.horizontalAdvance(c);
        qreal &a = advances[c.unicode()];
        if (a < 0)
            a = fm.horizontalAdvance(c);
        return a;
    };
    std::vector<int> lines(static_cast<size_t>(count()));
    bool fits = true;
    // Counts each entry's lines, stopping at the first line too wide to fit, since a wrapped
    // entry's height needs real text layout.
    for (int i = 0; i < count() && fits; ++i) {
        int n = 1;
        qreal w = 0;
        for (const QChar c : item(i)->text()) {
            if (c == QLatin1Char('\n')) {
                ++n;
                w = 0;
            } else if ((w += advance(c)) > room) {
                fits = false;
                break;
            }
        }
        lines[size_t(i)] = n;
    }
    // Each setData would emit dataChanged and make the view lay out item by item; chooseLayout's
    // doItemsLayout takes all the sizes at once.
    const QSignalBlocker quiet(model()); // the sizes are taken by the layout that follows
    if (!fits) {
        // With the stored hints cleared, the delegate measures each item normally during the
        // batched layout.
        for (int i = 0; i < count(); ++i)
            item(i)->setData(Qt::SizeHintRole, QVariant());
        return false;
    }
    // No line wraps: an entry is as tall as the first of as many lines, laid out once.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The delegate is asked once per distinct line count. Example: 300 entries of one or two lines
    // cost two sizeHint calls.
    std::map<int, QSize> sizeOfLines;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *it = item(i);
        // Cleared first because QStyledItemDelegate::sizeHint returns a stored SizeHintRole value
        // instead of measuring.
        it->setData(Qt::SizeHintRole, QVariant());
        auto [at, added] = sizeOfLines.try_emplace(lines[size_t(i)]);
        if (added)
            at->second = itemDelegate()->sizeHint(option, indexFromItem(it));
        it->setSizeHint(at->second);
    }
    return true;
}

void PlannerDayList::resizeEvent(QResizeEvent *e) {
    QListWidget::resizeEvent(e);
    // Only after chooseLayout has recorded a width, and only when the width changes, because
    // wrapped heights depend on it.
    if (laidOutWidth_ >= 0 && width() != laidOutWidth_)
        chooseLayout();
}

void WeekPlanner::nastavvzhledseznamu() {
    for (PlannerDayList *l : lists) {
        // One-line mode turns wrapping off and fixes each item's height through the style sheet:
        // 20 pixels with the spacing option, 14 without it.
        l->setWordWrap(!options.jedenradek);
        l->setSpacing(0);
        l->setStyleSheet(options.jedenradek
                             ? QStringLiteral("QListWidget::item { height: %1px; }").arg(options.mezery ? 20 : 14)
                             : QString());
    }
}

// The month figures come from spocitejdnymesice and the year figures from yearDays, both for the
// selected date; the label sizes change, so the layout is redone.
void WeekPlanner::statistics(bool month, bool year) {
    const QDate x = view.vybranydatum;
    if (month) {
        JvLabel2->setText(kx::uiText(688) + QLatin1Char(' ') + kx::uiText(689) + QStringLiteral(": "));
        JvLabel3->setText(kx::statisticsCaptions());
        JvLabel4->setText(kx::statisticsNumbers(kx::spocitejdnymesice(x.year(), x.month())));
    }
    if (year) {
        JvLabel6->setText(kx::uiText(688) + QLatin1Char(' ') + kx::uiText(687) + QStringLiteral(": "));
        JvLabel5->setText(kx::statisticsCaptions());
        JvLabel7->setText(kx::statisticsNumbers(kx::yearDays(x.year())));
    }
    zmenpolohuobjektu();
}

void WeekPlanner::KalendarSelChange(const QDate &x, bool refresh) {
    // A year of 0 marks the first selection, when CheckBox4Click has already loaded the external
    // entries.
    const int oldYear = view.year;
    const kx::PlannerChanges c = kx::KalendarSelChange(view, x, refresh);
    if (c.year) {
        // External entries depend on the year, so a new year reloads them while anniversaries are
        // shown.
        if (oldYear != 0 && CheckBox4->isChecked())
            CheckBox4Click(); // the anniversaries of the new year (fills the week)
    }
    // A new week or year gets new captions and refilled lists for view.pondelityden.
    if (c.week || c.year) {
        zmennapisypanelu(view.pondelityden);
        naplntyden(0, view.pondelityden);
    }
    if (c.month || c.year)
        statistics(c.month, c.year);
    // On a day change, every bar returns to the button colour before the selected day's bar turns
    // sky blue.
    if (c.day) {
        const QPalette face = palette();
        for (QLabel *bar : panels) {
            QPalette p = bar->palette();
            p.setColor(QPalette::Window, face.color(QPalette::Button));
            bar->setPalette(p);
        }
        JvLabel1->setText(kx::weekLabel(x));
        // The week label's size feeds calW in zmenpolohuobjektu, so the layout follows it.
        JvLabel1->adjustSize();
        zmenpolohuobjektu();
        // dayOfWeek counts 1 to 7 from Monday, so Monday is index 0.
        const int i = x.dayOfWeek() - 1;
        QLabel *bar = panels[size_t(i)];
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, kSkyBlue);
        bar->setPalette(p);
        PlannerDayList *list = lists[size_t(i)];
        // Focus moves to the day's list, so typing and Return reach dayListKey through the filter.
        list->setFocus();
        // An empty day clears both selections; otherwise the first row becomes current if none is,
        // and selectEntry reads it.
        if (list->count() == 0) {
            vybranyzaznam = nullptr;
            vybranyexterni = nullptr;
        } else {
            if (!list->currentItem())
                list->setCurrentRow(0);
            selectEntry(x.dayOfWeek());
        }
        povolupravy();
    }
    // The grid is synced last, and only when it differs from x.
    if (Kalendar->selectionStart() != x)
        Kalendar->setSelection(x, x);
}

void WeekPlanner::selectEntry(int weekday) {
    // The date comes from the shown Monday. Example: weekday 3 is Monday plus two days.
    const QDate day = view.pondelityden.addDays(weekday - 1);
    if (day != view.vybranydatum) {
        KalendarSelChange(day, false);
    }
    vybranyzaznam = nullptr;
    vybranyexterni = nullptr;
    QListWidgetItem *it = lists[size_t(weekday - 1)]->currentItem();
    if (it) {
        // The stored integer turns back into the note's address; external items are cast to the
        // derived type and kept in vybranyexterni.
        auto *entry = reinterpret_cast<kx::cZaznamvkalendari *>(quintptr(it->data(EntryRole).toULongLong()));
        if (entry && it->data(ExternalRole).toBool())
            vybranyexterni = static_cast<kx::cExterniZaznamvkalendari *>(entry);
        else
            vybranyzaznam = entry;
    }
    povolupravy();
}

void WeekPlanner::povolupravy() {
    // Editing works on any selected entry, but only own notes can be deleted.
    const bool any = vybranyzaznam || vybranyexterni;
    btnEdituj->setEnabled(any);
    mitEdituj->setEnabled(any);
    btnvymaz->setEnabled(vybranyzaznam != nullptr);
    mitVymaz->setEnabled(vybranyzaznam != nullptr);
}

void WeekPlanner::navigate(const QDate &day) {
    // The target week is filled first, then the day is selected. Example: the > button on a
    // Wednesday lands on the next Wednesday.
    naplntyden(0, kx::mondayOf(day));
    KalendarSelChange(day, false);
}

// ---- notes ----

void WeekPlanner::noteDialog(kx::cZaznamvkalendari *note, const QString &text) {
    PlannerNoteDialog dialog(seznamzaznamu, note, view.vybranydatum, text, this);
    // outcome gives the saved note's date only on acceptance; only then are the changed flag,
    // selection, bold days and lists updated.
    if (dialog.exec() == QDialog::Accepted && dialog.outcome()) {
        kalendarzmenen = true;
        const QDate d = *dialog.outcome();
        Kalendar->setSelection(d, d);
        Kalendar->refreshBoldDays();
        naplntyden(0, kx::mondayOf(d));
        view.pondelityden = QDate(); // the lists were refilled: captions anew
    }
    // Runs even after a cancel, so the lists' selection matches the grid again.
    KalendarSelChange(Kalendar->selectionStart(), true);
}

void WeekPlanner::vlozzaznam(const QString &text) {
    // Cleared so that noteDialog opens an empty note rather than the selected one.
    vybranyzaznam = nullptr;
    noteDialog(nullptr, text);
}

void WeekPlanner::btnEditujClick() {
    // Own notes open in the note dialog; external entries open in their own editors through
    // otevriexterni.
    if (vybranyzaznam)
        noteDialog(vybranyzaznam, QString());
    else if (vybranyexterni)
        otevriexterni(vybranyexterni);
}

void WeekPlanner::btnVymazClick() {
    if (!vybranyzaznam)
        return;
    // The note is found in seznamzaznamu by its address; vybranyzaznam is cleared right after it
    // is erased.
    const auto it = std::find_if(seznamzaznamu.begin(), seznamzaznamu.end(),
                                 [this](const auto &n) { return n.get() == vybranyzaznam; });
    if (it != seznamzaznamu.end())
        seznamzaznamu.erase(it);
    vybranyzaznam = nullptr;
    povolupravy();
    // The change is marked, then the bold days and week are refreshed and the selection redone
    // from the grid's day.
    kalendarzmenen = true;
    Kalendar->refreshBoldDays();
    naplntyden(0, kx::mondayOf(Kalendar->selectionStart()));
    KalendarSelChange(Kalendar->selectionStart(), true);
}

void WeekPlanner::dayListDoubleClick(int weekday) {
    // Reads the item under the double click, which eventFilter has just made current.
    selectEntry(weekday);
    if (vybranyzaznam)
        btnEditujClick();
    else if (vybranyexterni)
        otevriexterni(vybranyexterni);
    else
        vlozzaznam(QString());
}

void WeekPlanner::dayListKey(int weekday, const QString &typed, int key) {
    // Return edits only own notes: with an external entry or nothing selected, it inserts a new
    // note.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        selectEntry(weekday);
        if (vybranyzaznam)
            btnEditujClick();
        else
            vlozzaznam(QString());
        return;
    }
    if (key == Qt::Key_Escape) {
        // Rejecting passes through done, which runs FormClose.
        reject();
        return;
    }
    // A typed character begins a new note; control characters open nothing.
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return;
    // The typed character seeds the new note's text.
    vybranyzaznam = nullptr;
    vlozzaznam(typed);
}

void WeekPlanner::pustenipolozky(PlannerDayList *source, PlannerDayList *target, const QPoint &at) {
    QListWidgetItem *dragged = source->currentItem();
    // External entries are never moved by dragging.
    if (!dragged || dragged->data(ExternalRole).toBool())
        return;
    auto *note = reinterpret_cast<kx::cZaznamvkalendari *>(quintptr(dragged->data(EntryRole).toULongLong()));
    if (!note)
        return;
    // Moved to another day of the shown week: the date changes and the list is sorted again by
    // date.
    if (source != target) {
        // Another day: the time of day kept, an untimed note at 23:59 still untimed.
        const QDate day = view.pondelityden.addDays(target->weekday - 1);
        // Example: a note timed at 570 minutes keeps 9:30 on the new day.
        const int minutes = note->jecasurcen() ? note->casdne() : 23 * 60 + 59;
        note->nastavdatum(kx::dateTimeValue(day, minutes / 60, minutes % 60));
        // Sorted again because the note's date changed; the lists then show it in its new place.
        kx::setridseznam(seznamzaznamu);
        kalendarzmenen = true;
        Kalendar->setSelection(day, day);
        Kalendar->refreshBoldDays();
        // Both days lie in the shown week, so refilling from view.pondelityden covers source and
        // target.
        naplntyden(0, view.pondelityden);
        KalendarSelChange(day, true);
        return;
    }
    // On the same day only untimed notes can be reordered; timed ones keep their place by time.
    if (note->jecasurcen())
        return; // timed notes stand by their time
    // The untimed note under the point, or the day's last note.
    kx::cZaznamvkalendari *targetNote = nullptr;
    // The blank item has address 0, so dropping on it falls back to the day's last note.
    if (QListWidgetItem *it = target->itemAt(at); it && !it->data(ExternalRole).toBool())
        targetNote = reinterpret_cast<kx::cZaznamvkalendari *>(quintptr(it->data(EntryRole).toULongLong()));
    if (!targetNote) {
        // Searched from the bottom for the last item that is not external.
        for (int r = target->count() - 1; r >= 0 && !targetNote; --r)
            if (!target->item(r)->data(ExternalRole).toBool())
                targetNote =
                    reinterpret_cast<kx::cZaznamvkalendari *>(quintptr(target->item(r)->data(EntryRole).toULongLong()));
    }
    if (!targetNote || targetNote == note)
        return;
    auto find = [this](const kx::cZaznamvkalendari *n) {
        return std::find_if(seznamzaznamu.begin(), seznamzaznamu.end(), [n](const auto &p) { return p.get() == n; });
    };
    auto from = find(note);
    auto to = find(targetNote);
    // Both must still be in seznamzaznamu; otherwise nothing moves.
    if (from == seznamzaznamu.end() || to == seznamzaznamu.end())
        return;
    // Before the target it goes after it, after the target before it.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    naplntyden(0, view.pondelityden);
    kalendarzmenen = true;
}

// ---- anniversaries and tasks ----

const kx::cSeznamExternich &WeekPlanner::weekEntries(const QDate &monday) {
    // Each Monday's external entries are computed once and reused until CheckBox4Click clears the
    // cache.
    auto it = shownWeeks.find(monday);
    if (it == shownWeeks.end())
        it = shownWeeks.emplace(monday, seznamexternich.between(monday, monday.addDays(6))).first;
    return it->second;
}

void WeekPlanner::CheckBox4Click() {
    // The list is rebuilt from scratch; the cache and the selected external entry belonged to the
    // old list, so both are dropped.
    seznamexternich = kx::ExternalEntries();
    shownWeeks.clear();
    vybranyexterni = nullptr;
    // Loaded only with a data file and at least one box ticked, for the years anniversaryYears
    // gives around the selected date.
    if (kx::recordsState().dataini && (CheckBox4->isChecked() || CheckBox5->isChecked()))
        seznamexternich = kx::ExternalEntries(*kx::recordsState().dataini, kx::anniversaryYears(view.vybranydatum),
                                              CheckBox4->isChecked(), CheckBox5->isChecked());
    Kalendar->refreshBoldDays();
    // The week is refilled only once a Monday has been set.
    if (view.pondelityden.isValid())
        naplntyden(0, view.pondelityden);
}

void WeekPlanner::otevriexterni(kx::cExterniZaznamvkalendari *entry) {
    if (!entry)
        return;
    const int n = entry->cislozdroje;
    // druh 1 goes to bla with cislozdroje less one; anything else opens the task editor for
    // cislozdroje.
    if (entry->druh == 1) {
        // Only a saved record refreshes the program and reloads the external entries.
        if (kx::bla(n - 1, this) == kx::RecordOutcome::Saved) {
            kx::refreshProgram();
            CheckBox4Click();
        }
    } else {
        TaskEditor editor(this, TaskEditor::Edit, n);
        editor.exec();
        if (editor.outcome() != TaskEditor::Unchanged) {
            kx::refreshProgram();
            CheckBox4Click();
        }
    }
    // The reselect with refresh always runs, so the lists match the grid after either editor.
    KalendarSelChange(view.vybranydatum, true);
}

// ---- the month printout ----

void WeekPlanner::Button1Click() {
    const QDate x = view.vybranydatum;
    // The rows cover the selected date's month.
    const QList<kx::PrintRow> rows = kx::printRows(seznamzaznamu, x.year(), x.month());
    QString error;
    // The file is written atomically; a failure shows its error, but the preview still opens.
    if (!kx::writeFileAtomically(kx::programFile(QStringLiteral("kalendar.xml")), kx::kalendarXml(rows), &error))
        kx::MessageBoxes::error(this, error);
    kx::previewPlannerMonth(this, kx::printLines(rows), kx::uiText(67));
    Kalendar->setFocus();
}

// ---- layout and events ----

int WeekPlanner::smallestWidth() const {
    // The longest caption a day bar can get: every weekday of every month, a two-digit
    // day, in another year than the current one.
    // The texts are the same at most openings; measuring them is what costs, so
    // the widths are kept per fonts and texts.
    QStringList captions, weeks;
    // Days 22 to 28 cover every weekday in each month, with two-digit day numbers; a reference in
    // another year makes the caption differ from the current year's form.
    for (int m = 1; m <= 12; ++m)
        for (int day = 22; day <= 28; ++day) {
            const QDate x(2027, m, day);
            captions.append(kx::dayCaption(x, QDate(2026, 1, 1)));
            weeks.append(kx::weekLabel(x).split(QLatin1Char('\n')));
        }
    struct Widths {
        int caption = 0, week = 0;
    };
    // Static, so the measured widths stay valid for later openings with the same fonts and texts.
    static QHash<QString, Widths> measured;
    const QString key = panels[0]->font().key() + QLatin1Char('|') + JvLabel1->font().key() + QLatin1Char('|') +
                        captions.join(QLatin1Char('|')) + QLatin1Char('|') + weeks.join(QLatin1Char('|'));
    auto found = measured.find(key);
    if (found == measured.end()) {
        const QFontMetrics bar = panels[0]->fontMetrics(), label = JvLabel1->fontMetrics();
        Widths w;
        for (const QString &c : captions)
            w.caption = std::max(w.caption, bar.horizontalAdvance(c));
        for (const QString &line : weeks)
            w.week = std::max(w.week, label.horizontalAdvance(line));
        found = measured.insert(key, w);
    }
    const int caption = found->caption, week = found->week;
    // 8 pixels of padding beyond the caption.
    int B = caption + 8;
    const auto hint = [](const QAbstractButton *b) {
        const QStyle *st = b->style();
        return st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
               st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) +
               b->fontMetrics().horizontalAdvance(b->text()) + 6;
    };
    // Two options beside the label, three in the row under them, within the two columns.
    B = std::max(B, (Label1->sizeHint().width() + 12 + 2 * std::max(hint(CheckBox1), hint(CheckBox2)) - 17 + 1) / 2);
    // Three equal thirds must hold the widest of CheckBox3 to CheckBox5. Example: widest 110 gives
    // B = 157.
    B = std::max(B, (3 * std::max({hint(CheckBox3), hint(CheckBox4), hint(CheckBox5)}) - 17 + 1) / 2);
    const int calW = std::max({Kalendar->sizeHint().width(), 250, week + 14});
    // This is the window width zmenpolohuobjektu needs: 8 + B + 17 + B + 8 + calW + 8.
    return 2 * B + 41 + calW;
}

void WeekPlanner::zmenpolohuobjektu() {
    const int w = width(), h = height();
    const QSize cal = Kalendar->sizeHint();
    // At least 250 pixels, and wide enough for the week label plus 14.
    const int calW = std::max({cal.width(), 250, JvLabel1->sizeHint().width() + 14});
    const int calX = w - calW - 8;
    // The grid stands 8 pixels from the right edge, and its height follows CheckBox3 as set at
    // 308.
    Kalendar->setGeometry(calX, 8, calW, CheckBox3->isChecked() ? 136 : 305);
    const int bw = (calW - 10) / 2;
    const int by = Kalendar->geometry().bottom() + 9;
    btnVloz->setGeometry(calX, by, bw, 25);
    btnEdituj->setGeometry(calX + bw + 10, by, bw, 25);
    btnvymaz->setGeometry(calX + bw + 10, by + 33, bw, 25);
    JvImgBtn1->setGeometry(calX, by + 33, bw, 25);
    // The statistics panel takes the rest of the height under the buttons, but never less than 150
    // pixels.
    Panel1->setGeometry(calX, by + 66, calW, std::max(150, h - by - 74));
    // The statistics: the day and its week, then the month's and the year's counts.
    JvLabel1->move(6, 6);
    const int statTop = 12 + std::max(JvLabel1->sizeHint().height(), 30);
    JvLabel2->adjustSize();
    JvLabel3->adjustSize();
    JvLabel4->adjustSize();
    JvLabel2->move(6, statTop);
    JvLabel3->move(6 + JvLabel2->width() + 2, statTop);
    JvLabel4->move(JvLabel3->x() + JvLabel3->width() + 2, statTop);
    // The year block starts under the month block, which is given at least 60 pixels.
    const int yearTop = statTop + std::max(JvLabel3->height(), 60) + 8;
    JvLabel6->adjustSize();
    JvLabel5->adjustSize();
    JvLabel7->adjustSize();
    JvLabel6->move(6, yearTop);
    JvLabel5->move(6 + JvLabel6->width() + 2, yearTop);
    JvLabel7->move(JvLabel5->x() + JvLabel5->width() + 2, yearTop);

    // The seven days in two columns left of the calendar.
    const int rowH = std::max(CheckBox1->sizeHint().height(), 20);
    // The navigation row, a gap and two option rows plus a margin; the days get what is left.
    const int optionsH = 25 + 6 + 2 * rowH + 8;
    // Each of the two day columns takes half of the space left of the grid, with a 17-pixel gap
    // between them.
    const int B = std::max(60, (calX - 8 - 17 - 8) / 2);
    // Example: height 580 with 20-pixel rows gives optionsH 79, so L = (580 - 8 - 79 - 51 - 4) / 3
    // = 146.
    const int L = std::max(30, (h - 8 - optionsH - 3 * kBar - 4) / 3);
    const int x0 = 8, x1 = x0 + B + 17;
    int y = 8;
    for (int i = 0; i < 3; ++i) {
        panels[size_t(i)]->setGeometry(x0, y, B, kBar);
        lists[size_t(i)]->setGeometry(x0, y + kBar, B, L);
        y += kBar + L;
    }
    const int bottom = y;
    y = 8;
    for (int i = 3; i < 5; ++i) {
        panels[size_t(i)]->setGeometry(x1, y, B, kBar);
        lists[size_t(i)]->setGeometry(x1, y + kBar, B, L);
        y += kBar + L;
    }
    // Saturday and Sunday share one day's slot. Example: L 146 gives Saturday 64 pixels and Sunday
    // 65, two bars included.
    const int sat = int(std::nearbyint((L - kBar) / 2.0)); // halves to the even number
    panels[5]->setGeometry(x1, y, B, kBar);
    lists[5]->setGeometry(x1, y + kBar, B, sat);
    y += kBar + sat;
    panels[6]->setGeometry(x1, y, B, kBar);
    lists[6]->setGeometry(x1, y + kBar, B, L - sat - kBar);
    for (int i = 0; i < 7; ++i)
        fitNames(i);
    // Navigation under the days, then the options.
    const int navW = (2 * B + 17 - 4 * 8) / 5;
    int nx = x0;
    for (QPushButton *b : {btnprevm, btnprevw, Button3, btnnextw, Button5}) {
        b->setGeometry(nx, bottom + 5, navW, 25);
        nx += navW + 8;
    }
    const int oy = bottom + 5 + 25 + 6;
    Label1->adjustSize();
    Label1->move(x0, oy + 2);
    // The two options split what is left of the row after Label1 and 8 pixels.
    const int colW = (2 * B + 17 - Label1->width() - 8) / 2;
    CheckBox2->setGeometry(x0 + Label1->width() + 8, oy, colW, rowH);
    CheckBox1->setGeometry(CheckBox2->geometry().right() + 4, oy, colW, rowH);
    const int third = (2 * B + 17) / 3;
    CheckBox3->setGeometry(x0, oy + rowH, third, rowH);
    CheckBox4->setGeometry(x0 + third, oy + rowH, third, rowH);
    CheckBox5->setGeometry(x0 + 2 * third, oy + rowH, third, rowH);
}

void WeekPlanner::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    // Every size change redoes the whole layout, which also refits the names.
    zmenpolohuobjektu();
}

bool WeekPlanner::eventFilter(QObject *watched, QEvent *e) {
    for (int i = 0; i < 7; ++i) {
        PlannerDayList *list = lists[size_t(i)];
        if (!list)
            break; // still being built
        const int wd = i + 1;
        // A press on a bar selects that day of the shown week; the event still goes on to the bar.
        if (watched == panels[size_t(i)] && e->type() == QEvent::MouseButtonPress) {
            if (view.vybranydatum.dayOfWeek() != wd)
                KalendarSelChange(view.pondelityden.addDays(i), false);
            return false;
        }
        if (watched == list && e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            const int key = k->key();
            // Return, Enter, Escape and printable characters without Ctrl are consumed; other
            // keys, such as arrows, still move through the list.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
                (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier))) {
                dayListKey(wd, k->text(), key);
                return true;
            }
            return false;
        }
        if (watched == list->viewport() && e->type() == QEvent::MouseButtonPress) {
            // vyberpolozkupodmysi: the popup menu acts on the item under the mouse.
            auto *m = static_cast<QMouseEvent *>(e);
            // A right click, or any click in one-line mode, selects the item under the mouse, or
            // the first item if the click lands on empty space; the press still goes on.
            if (m->button() == Qt::RightButton || options.jedenradek) {
                QListWidgetItem *it = list->itemAt(m->position().toPoint());
                if (!it && list->count() > 0)
                    it = list->item(0);
                if (it) {
                    list->setCurrentItem(it);
                    selectEntry(wd);
                }
            }
            return false;
        }
        if (watched == list->viewport() && e->type() == QEvent::MouseButtonDblClick) {
            // Anywhere in the list: the entry under the mouse, or a new note.
            auto *m = static_cast<QMouseEvent *>(e);
            QListWidgetItem *it = list->itemAt(m->position().toPoint());
            // Clicking empty space leaves no current item, which makes dayListDoubleClick insert a
            // new note.
            list->setCurrentItem(it);
            dayListDoubleClick(wd);
            return true;
        }
        if (watched == list->viewport() && e->type() == QEvent::MouseMove) {
            // Only own notes are dragged.
            auto *m = static_cast<QMouseEvent *>(e);
            // Swallowing the move keeps QAbstractItemView from starting a drag of an item that is
            // not an own note.
            if (!(m->buttons() & Qt::LeftButton))
                return false;
            QListWidgetItem *it = list->currentItem();
            if (!it || it->data(ExternalRole).toBool() || it->data(EntryRole).toULongLong() == 0)
                return true; // entries of the data file and the blank item stay
            return false;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void kal1Click(QWidget *parent) {
    // Runs the planner modally; closing it goes through done, which saves the notes and the
    // settings.
    WeekPlanner f(parent);
    f.exec();
}

} // namespace kx
