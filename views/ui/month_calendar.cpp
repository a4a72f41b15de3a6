/*
 * Builds the calendar dialog: a month grid whose bold days mark event days, buttons that move or
 * widen the selected span, and a read-only listing of the chosen days that can be printed or
 * exported. Every selection change ends in MonthCalendar2Click, which passes the selection, the
 * past filter and the order radio to kx::MonthCalendar2Click and shows the header, the lines and
 * the button states it returns. One reading of the data file, cached in dates_ against the current
 * file object, feeds both the listing and the bold-day table. That table lives in the shared views
 * state and is rebuilt at its next use whenever its ready flag is false. The listing settings are
 * read on first show and written back on close.
 */
#include "views/ui/month_calendar.h"
#include "platform/ui/named.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/flow_report.h"
#include "platform/text_export.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/state.h"
#include "records/ui/task_editor.h"
#include "texts/edition.h"
#include "texts/plural.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/state.h"
#include "views/ui/month_grid.h"
#include "views/ui/printing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>

namespace kx {

namespace {
// A plain text edit lays a line out when it first paints it, and the first line
// laid out after a new text sets the scroll bar again, which paints it a second
// time after the window's first frame: the lines the edit shows are laid out now.
void layOutShownLines(QPlainTextEdit *edit) {
    // Only the plain text document layout offers ensureBlockLayout; with any other layout nothing
    // is done.
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(edit->document()->documentLayout());
    if (!layout)
        return;
    qreal room = edit->viewport()->height();
    // Blocks are laid out from the top until their heights fill the viewport. For example, a
    // 120-pixel viewport with 18-pixel lines lays out seven blocks (after six there are still 12
    // pixels of room), then stops.
    for (QTextBlock b = edit->document()->firstBlock(); b.isValid() && room > 0; b = b.next()) {
        layout->ensureBlockLayout(b);
        room -= layout->blockBoundingRect(b).height();
    }
}
} // namespace

MonthCalendar::MonthCalendar(QWidget *parent) : QDialog(parent) {
    // FormCreate: the controls and their captions.
    setObjectName(QStringLiteral("kalendar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(14));
    // A provisional size; it is widened further down once the button captions are measured.
    setFixedSize(542, 407);

    MonthCalendar2 = named(new MonthGrid(this), "MonthCalendar2");
    MonthCalendar2->setGeometry(8, 8, 224, 160);
    MonthCalendar2->setMaxSelectionDays(kx::kMaxSelectionDays);
    MonthCalendar2->setMinimumDate(kx::earliestCalendarDay());
    MonthCalendar2->setToolTip(kx::uiText(475));
    // The grid asks for the bold days of each month it shows through this callback; it goes
    // through markedDays, so the first call may read the data file.
    MonthCalendar2->boldDays = [this](int y, int m) { return MonthCalendar2GetMonthInfo(y, m); };
    MonthCalendar2->setContextMenuPolicy(Qt::CustomContextMenu);
    MonthCalendar2->setAccessibleName(kx::uiText(67));

    auto button = [this](const char *name, int slot, int x, int y, int w) {
        auto *b = named(new QPushButton(kx::uiText(slot), this), name);
        b->setGeometry(x, y, w, 25);
        // No auto-default, so Enter does not press whichever button has focus; Button3 is made the
        // single default below.
        b->setAutoDefault(false);
        return b;
    };
    Button4 = button("Button4", 283, 244, 8, 140);
    Button3 = button("Button3", 284, 392, 8, 142);
    Button6 = button("Button6", 286, 244, 38, 140);
    Button7 = button("Button7", 287, 392, 38, 142);
    Button8 = button("Button8", 288, 244, 68, 140);
    Button9 = button("Button9", 289, 392, 68, 142);
    Button2 = button("Button2", 285, 244, 98, 140);
    Button3->setDefault(true);
    // Two columns of buttons as wide as their longest captions; the window widens with them.
    int left = 140, right = 142;
    for (QPushButton *b : {Button4, Button6, Button8, Button2})
        left = std::max(left, b->sizeHint().width());
    for (QPushButton *b : {Button3, Button7, Button9})
        right = std::max(right, b->sizeHint().width());
    for (QPushButton *b : {Button4, Button6, Button8, Button2})
        b->resize(left, 25);
    for (QPushButton *b : {Button3, Button7, Button9})
        b->setGeometry(244 + left + 8, b->y(), right, 25);
    setFixedSize(std::max(542, 244 + left + 8 + right + 8), 407);

    Label1 = named(new QLabel(kx::uiText(293), this), "Label1");
    Label1->setGeometry(244, 132, 150, 20);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEdit1 = named(new QSpinBox(this), "SpinEdit1");
    // The 14 lasts only until the first show, which loads the saved count.
    SpinEdit1->setRange(1, 60);
    SpinEdit1->setValue(14);
    SpinEdit1->setGeometry(398, 130, 50, 24);
    // The captions on both sides of it make one phrase: "Zobrazit následujících 14 dnů".
    SpinEdit1->setAccessibleName(kx::uiText(293) + QLatin1Char(' ') + kx::uiText(252));
    Label2 = named(new QLabel(kx::uiText(252), this), "Label2");
    Label2->setGeometry(452, 132, 34, 20);
    Button5 = button("Button5", 62, 488, 130, 46);
    SpinEdit1->installEventFilter(this);
    // Keys and double clicks reach the spin box's inner line edit, so the box and its editor are
    // both watched; eventFilter accepts either.
    SpinEdit1->findChild<QLineEdit *>()->installEventFilter(this);

    CheckBox1 = named(new QCheckBox(kx::uiText(290), this), "CheckBox1");
    CheckBox1->setGeometry(244, 162, 290, 20);
    RadioButton2 = named(new QRadioButton(kx::uiText(291), this), "RadioButton2");
    RadioButton2->setGeometry(244, 184, 290, 20);
    RadioButton1 = named(new QRadioButton(kx::uiText(292), this), "RadioButton1");
    RadioButton1->setGeometry(244, 204, 290, 20);
    RadioButton1->setChecked(true);

    Label10 = named(new QLabel(this), "Label10");
    Label10->setGeometry(8, 228, 526, 18);
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setGeometry(8, 248, 526, 120);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette face = Memo1->palette();
    // The base colour is the window colour, so the listing reads as part of the dialog rather than
    // an input field.
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo1->setPalette(face);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    Label10->setBuddy(Memo1); // the listing is named by its heading, whatever days it tells

    BitBtn1 = button("BitBtn1", 64, 8, 374, 100);
    BitBtn2 = button("BitBtn2", 428, 114, 374, 120);
    Button1 = button("Button1", 60, 434, 374, 100);

    // The calendar's menu carries the captions of the buttons it stands for.
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    for (QPushButton *b : {Button3, Button4, Button2, Button6, Button7, Button8, Button9})
        connect(PopupMenu1->addAction(b->text()), &QAction::triggered, b, &QPushButton::click);
    RxPopupMenu1 = named(new QMenu(this), "RxPopupMenu1");
    QAction *print = RxPopupMenu1->addAction(kx::uiText(64));
    // The default action is shown in bold, and here it is printing.
    RxPopupMenu1->setDefaultAction(print);
    connect(print, &QAction::triggered, this, &MonthCalendar::BitBtn1Click);
    connect(RxPopupMenu1->addAction(kx::uiText(428)), &QAction::triggered, this, &MonthCalendar::BitBtn2Click);
    connect(MonthCalendar2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(MonthCalendar2->mapToGlobal(p)); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { RxPopupMenu1->popup(Memo1->mapToGlobal(p)); });

    connect(MonthCalendar2, &MonthGrid::clicked, this, &MonthCalendar::MonthCalendar2Click);
    connect(MonthCalendar2, &MonthGrid::doubleClicked, this, &MonthCalendar::MonthCalendar2DblClick);
    // The past filter and both order radios only change how the same span is listed, so each of
    // them simply relists.
    connect(CheckBox1, &QCheckBox::clicked, this, &MonthCalendar::MonthCalendar2Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &MonthCalendar::MonthCalendar2Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &MonthCalendar::MonthCalendar2Click);
    // reject goes through done, so closing with this button still runs FormClose.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &MonthCalendar::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &MonthCalendar::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &MonthCalendar::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &MonthCalendar::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &MonthCalendar::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &MonthCalendar::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &MonthCalendar::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &MonthCalendar::Button9Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &MonthCalendar::SpinEdit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &MonthCalendar::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &MonthCalendar::BitBtn2Click);
    // Sets the captions around the spin box for its starting value before the dialog is shown.
    SpinEdit1Change();
}

bool MonthCalendar::eventFilter(QObject *watched, QEvent *e) {
    // SpinEdit1KeyDown and SpinEdit1DblClick: Enter and a double click show the next N days.
    if (watched == SpinEdit1 || watched->parent() == SpinEdit1) {
        // Enter or a double click in the spin box returns true after Button5Click, so the box
        // never acts on the event itself.
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Button5Click();
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            Button5Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Opens on a given span; preset_ stops FormShow from replacing that span with today.
MonthCalendar::MonthCalendar(QWidget *parent, const QDate &from, const QDate &to) : MonthCalendar(parent) {
    presetSelection(from, to);
    preset_ = true;
}

void MonthCalendar::presetSelection(const QDate &from, const QDate &to) {
    // Any span while presetting, then the usual limit again.
    const QDate today = kx::Clock::today();
    // The maximum date is raised to reach the end of the span before selecting it. The wider
    // selection limit applies to this one setSelection only.
    MonthCalendar2->setMaximumDate(kx::latestCalendarDay(today, to));
    MonthCalendar2->setMaxSelectionDays(kx::kPresetSelectionDays);
    MonthCalendar2->setSelection(from, to);
    MonthCalendar2->setMaxSelectionDays(kx::kMaxSelectionDays);
}

void MonthCalendar::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // FormShow runs on the first show only; each function below builds a fresh dialog per opening.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void MonthCalendar::FormShow() {
    SpinEdit1->setValue(kx::nextDaysFromSetting(kx::calendarDaysText()));
    if (kx::calendarListsByKind())
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
    // The bold-day table and the cached reading are dropped, so this showing reads the data file
    // as it is now.
    kx::viewsState().kalendarnidny.tabulkapripravena = false;
    dates_.reset();
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox1, RadioButton1, RadioButton2})
        w->setEnabled(true);
    const QDate today = kx::Clock::today();
    // Without a preset, today alone is selected and the past filter comes from the setting. A
    // preset keeps its span and the checkbox state it already has.
    if (!preset_) {
        CheckBox1->setChecked(kx::calendarLeavesOutPast());
        MonthCalendar2->setMaximumDate(kx::latestCalendarDay(today, today));
        MonthCalendar2->setSelection(today, today);
    }
    // Recomputed from the selection end, so a preset span that reaches past today stays
    // selectable.
    MonthCalendar2->setMaximumDate(kx::latestCalendarDay(today, MonthCalendar2->selectionEnd()));
    MonthCalendar2->refreshBoldDays();
    MonthCalendar2Click();
}

void MonthCalendar::done(int r) {
    // Every way of closing passes through done, so the selection reset and the saving of the
    // listing settings happen on each close.
    FormClose();
    QDialog::done(r);
}

void MonthCalendar::FormClose() {
    const QDate today = kx::Clock::today();
    MonthCalendar2->setSelection(today, today);
    kx::viewsState().kalendarnidny.tabulkapripravena = false;
    preset_ = false;
    kx::setCalendarListing(SpinEdit1->value(), CheckBox1->isChecked(), RadioButton2->isChecked());
}

const kx::DayListingData &MonthCalendar::listingData() {
    // The reading is redone when there is none yet or when the records state now holds a different
    // data file object.
    if (!dates_ || datesOf_ != kx::recordsState().dataini.get()) {
        dates_ = kx::readDayListingData(*kx::recordsState().dataini);
        datesOf_ = kx::recordsState().dataini.get();
    }
    return *dates_;
}

kx::MarkedDayTable &MonthCalendar::markedDays() {
    // Built at the first need after each showing and task save, from the same
    // reading of the file as the listing.
    kx::MarkedDayTable &t = kx::viewsState().kalendarnidny;
    // With no data file, the table is returned unbuilt and the grid shows no bold days.
    if (!t.tabulkapripravena && kx::recordsState().dataini)
        t.build(kx::eventDaysOf(listingData()));
    return t;
}

QSet<int> MonthCalendar::MonthCalendar2GetMonthInfo(int year, int month) {
    const kx::MarkedDayTable &t = markedDays();
    QSet<int> out;
    for (int d : t.boldDays(year, month))
        out.insert(d);
    return out;
}

kx::SelectionBounds MonthCalendar::bounds() const {
    return {MonthCalendar2->minimumDate(), MonthCalendar2->maximumDate(), kx::Clock::today()};
}

void MonthCalendar::MonthCalendar2Click() {
    // With no data file, the listing and the controls stay as they are.
    if (!kx::recordsState().dataini)
        return;
    kx::DayListingRequest r;
    r.start = MonthCalendar2->selectionStart();
    r.end = MonthCalendar2->selectionEnd();
    r.latest = MonthCalendar2->maximumDate();
    r.today = kx::Clock::today();
    r.pastFilter = CheckBox1->isChecked();
    r.byKind = RadioButton1->isChecked();
    // Only a span of more than one day with RadioButton1 checked gets the red notice and the wait
    // cursor first.
    const bool working = r.start != r.end && r.byKind;
    if (working) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QPalette red = Memo1->palette();
        red.setColor(QPalette::Text, Qt::red);
        Memo1->setPalette(red);
        Memo1->setPlainText(kx::workingNotice().join(QLatin1Char('\n')));
        // Repaints the notice before the listing is built, leaving out user input so no click can
        // start another listing meanwhile; this is skipped while the dialog is hidden.
        if (isVisible())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    const kx::DayListing l = kx::MonthCalendar2Click(listingData(), r);
    // Puts back the black text and pops the cursor pushed above, keeping the override cursor stack
    // balanced.
    if (working) {
        QPalette black = Memo1->palette();
        black.setColor(QPalette::Text, Qt::black);
        Memo1->setPalette(black);
        QApplication::restoreOverrideCursor();
    }
    // The result decides which moves and filters still make sense for this span.
    Button7->setEnabled(l.states.nextWeek);
    Button9->setEnabled(l.states.nextMonth);
    CheckBox1->setEnabled(l.states.pastFilter);
    RadioButton1->setEnabled(l.states.order);
    RadioButton2->setEnabled(l.states.order);
    Label10->setText(l.header);
    // The scroll bar first: it decides the width the lines wrap to.
    Memo1->setVerticalScrollBarPolicy(l.needsScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(l.lines.join(QLatin1Char('\n')));
    // Lays out the visible lines now, so the scroll bar is settled before the first paint.
    kx::layOutShownLines(Memo1);
    // Focus returns to the grid, so the arrow keys keep moving the days.
    MonthCalendar2->setFocus();
}

void MonthCalendar::select(const QDate &start, const QDate &end) {
    MonthCalendar2->setSelection(start, end);
    MonthCalendar2Click();
}

void MonthCalendar::Button2Click() {
    const kx::Selection s = kx::moveSelection(kx::SelectionCommand::Today, {}, bounds());
    select(s.start, s.end);
}

void MonthCalendar::Button3Click() {
    const kx::Selection old{MonthCalendar2->selectionStart(), MonthCalendar2->selectionEnd()};
    // Moves to the next marked day within the bounds; the grid is set only if the span changed,
    // but the listing is rebuilt either way.
    const kx::Selection s = kx::nextMarkedDay(markedDays(), old, bounds());
    if (!(s == old))
        MonthCalendar2->setSelection(s.start, s.end);
    MonthCalendar2Click();
}

void MonthCalendar::Button4Click() {
    const kx::Selection old{MonthCalendar2->selectionStart(), MonthCalendar2->selectionEnd()};
    // Moves to the previous marked day, the same way as Button3Click.
    const kx::Selection s = kx::previousMarkedDay(markedDays(), old, bounds());
    if (!(s == old))
        MonthCalendar2->setSelection(s.start, s.end);
    MonthCalendar2Click();
}

namespace {
kx::Selection current(const MonthGrid *g) { return {g->selectionStart(), g->selectionEnd()}; }
} // namespace

void MonthCalendar::Button5Click() {
    // NextDays takes the spin box count, for example 14 days from the current selection within the
    // bounds.
    const kx::Selection s =
        kx::moveSelection(kx::SelectionCommand::NextDays, current(MonthCalendar2), bounds(), SpinEdit1->value());
    select(s.start, s.end);
}

void MonthCalendar::Button6Click() {
    const kx::Selection s = kx::moveSelection(kx::SelectionCommand::WholeWeek, current(MonthCalendar2), bounds());
    select(s.start, s.end);
}

void MonthCalendar::Button7Click() {
    const kx::Selection s = kx::moveSelection(kx::SelectionCommand::NextWeek, current(MonthCalendar2), bounds());
    select(s.start, s.end);
}

void MonthCalendar::Button8Click() {
    const kx::Selection s = kx::moveSelection(kx::SelectionCommand::WholeMonth, current(MonthCalendar2), bounds());
    select(s.start, s.end);
}

void MonthCalendar::Button9Click() {
    const kx::Selection s = kx::moveSelection(kx::SelectionCommand::NextMonth, current(MonthCalendar2), bounds());
    select(s.start, s.end);
}

void MonthCalendar::SpinEdit1Change() {
    const int n = SpinEdit1->value();
    if (n < 1)
        return;
    // The caption words on either side of the spin box follow the count.
    const kx::CountCaptions c = kx::followingDaysCaptions(n);
    Label1->setText(c.before);
    Label2->setText(c.after);
}

void MonthCalendar::MonthCalendar2DblClick() {
    bool saved = false;
    {
        TaskEditor editor(this, TaskEditor::New, 0, MonthCalendar2->selectionStart());
        editor.exec();
        saved = editor.outcome() == TaskEditor::Saved;
    }
    if (saved) {
        // After a save, the table and the reading are dropped and rebuilt at once, the selection
        // shrinks to its first day, the bold days and the listing are refreshed, and then the rest
        // of the program.
        kx::viewsState().kalendarnidny.tabulkapripravena = false;
        dates_.reset();
        markedDays();
        const QDate start = MonthCalendar2->selectionStart();
        MonthCalendar2->setSelection(start, start);
        MonthCalendar2->refreshBoldDays();
        MonthCalendar2Click();
        kx::refreshProgram();
    }
}

kx::FlowReport MonthCalendar::printout() const {
    kx::FlowReport r;
    r.title = kx::uiText(468) + QStringLiteral(" - ") +
              kx::listingPrintTitle(MonthCalendar2->selectionStart(), MonthCalendar2->selectionEnd());
    // The printout takes the listing exactly as shown, one printed line for each text line.
    r.lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    // The footer word gets its trailing space here, as reportFooter expects.
    r.footer = kx::reportFooter(kx::uiText(794) + QLatin1Char(' '), kx::Clock::now());
    return r;
}

void MonthCalendar::BitBtn1Click() {
    kx::printFlowReport(this, printout(),
                        kx::uiText(795) + QLatin1Char(' ') + kx::editionProductName(kx::textsState().cislojazyka));
}

void MonthCalendar::BitBtn2Click() {
    // The export starts with the listing's heading, which the printout puts in its title instead.
    QStringList lines{Label10->text()};
    lines += Memo1->toPlainText().split(QLatin1Char('\n'));
    kx::exportTextFile(this, QStringLiteral("kalvorint.txt"), lines);
    MonthCalendar2->setFocus();
}

void Zobrazitkalend1Click(QWidget *parent) {
    // Each entry point runs a modal dialog on the stack; it is destroyed when exec returns.
    MonthCalendar f(parent);
    f.exec();
}

void showMonthCalendarOnDay(QWidget *parent, const QDate &day) {
    MonthCalendar f(parent, day, day);
    f.exec();
}

void showMissedEventsCalendar(QWidget *parent, const QDate &from, const QDate &to) {
    // The missed events open with their whole span preselected, relying on the preset
    // constructor's wider limit.
    MonthCalendar f(parent, from, to);
    f.exec();
}

} // namespace kx
