/*
 * Lists the event and task rows that the reminder engine produces in list mode, filtered by the
 * kind boxes and the category ticks, and drawn coloured or plain as the radio buttons choose.
 * naplnit runs the engine, applies its writes to the data document, saves in the background and
 * keeps the returned rows, so every command acts on the row a line was built from.
 * aktualizujnabidku derives the menu captions and the enabled and visible state of the icon
 * buttons from the selected row. loading_ blocks re-runs while boxes or ticks are set from code.
 * closed_ and viewsState().otevrenyprehled track whether the window is shown, so FormClose saves
 * once per showing.
 */
#include "views/ui/date_sorted_list.h"
#include "views/ui/record_icons.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/dialling.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "records/ui/record_chooser.h"
#include "records/ui/task_editor.h"
#include "reminders/ui/current_reminders.h"
#include "reminders/ui/reminder_line_delegate.h"
#include "texts/edition.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/state.h"
#include "views/ui/address_book.h"
#include "views/ui/line_list_model.h"
#include "views/ui/list_output.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx {

// The pointer is a function-local static, so the Form13 alias and every caller share one slot. It
// starts null, and the destructor clears it only when it still points at the window being
// destroyed.
DateSortedList *&form13() {
    static DateSortedList *w = nullptr;
    return w;
}

namespace {

// The kind check boxes, the category list and the radio buttons re-run the list.
constexpr int kCategoryColumns = 7;

} // namespace

DateSortedList::DateSortedList(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form13"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(117));

    // Both delegates are children of the list view, so they live as long as it does; applyStyle
    // only swaps which one draws.
    model_ = new kx::LineListModel(this);
    ListBox1 = kx::lineListView(this, model_);
    ListBox1->setContextMenuPolicy(Qt::NoContextMenu);
    colourDelegate_ = new kx::ReminderLineDelegate(ListBox1);
    colourDelegate_->boldPieces = false;
    plainDelegate_ = new QStyledItemDelegate(ListBox1);

    Label1 = new QLabel(kx::uiText(116), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Every kind box starts ticked. It re-runs the list on clicked, which Qt emits for user clicks
    // but not for setChecked, so nastavfiltr and FormShow can set boxes without starting a run.
    auto box = [this](QCheckBox *&b, const char *name, int slot) {
        b = new QCheckBox(kx::uiText(slot), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(true);
        connect(b, &QCheckBox::clicked, this, &DateSortedList::filterClicked);
    };
    box(CheckBox1, "CheckBox1", 113);
    box(CheckBox2, "CheckBox2", 112);
    box(CheckBox3, "CheckBox3", 111);
    box(CheckBox4, "CheckBox4", 110);
    box(CheckBox5, "CheckBox5", 109);
    RadioButton1 = new QRadioButton(kx::uiText(115), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(kx::uiText(114), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    for (QRadioButton *r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::clicked, this, &DateSortedList::filterClicked);

    CheckListBox1 = kx::categoryTickList(this, ListBox1, 780, kCategoryColumns);
    // itemChanged also fires for each tick that fillCategories sets, so loading_ keeps a refill
    // from running the engine once per item.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!loading_)
            filterClicked();
    });
    // Clicking a category gives focus back to the lines, so the keyboard keeps moving through the
    // list.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { ListBox1->setFocus(); });

    // With autoDefault off, Enter does not press whichever of these buttons last had the focus.
    auto button = [this](QPushButton *&b, const char *name, int slot) {
        b = new QPushButton(kx::uiText(slot), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(button1, "button1", 67);
    button(Button4, "Button4", 28);
    button(Button2, "Button2", 29);
    button(BitBtn1, "BitBtn1", 64);
    button(BitBtn2, "BitBtn2", 428);
    button(Button3, "Button3", 60);
    BitBtn1->setIcon(kx::themeIcon(QStringLiteral("document-print")));
    BitBtn2->setIcon(kx::themeIcon(QStringLiteral("document-save")));

    auto image = [this](QToolButton *&b, const char *name, int slot, const char *icon) {
        b = recordIconButton(this, name, slot, icon);
    };
    image(Image1, "Image1", 561, "call-start");
    image(Image2, "Image2", 478, "mail-send");
    image(Image4, "Image4", 617, "image-x-generic");
    image(Image7, "Image7", 720, "x-office-address-book");

    // The actions start without captions; aktualizujnabidku copies them from the buttons on every
    // selection change. foto1 is the one action it never retitles, so its caption is set here.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](QAction *&a, const char *name, const char *icon) {
        a = PopupMenu1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        if (icon)
            a->setIcon(kx::themeIcon(QString::fromLatin1(icon)));
    };
    item(N11, "N11", "x-office-calendar");
    item(N21, "N21", "document-edit");
    item(N31, "N31", "edit-delete");
    item(foto1, "foto1", "image-x-generic");
    item(N61, "N61", "call-start");
    item(N71, "N71", "mail-send");
    item(N41, "N41", "document-print");
    item(N51, "N51", "document-save");
    PopupMenu1->setDefaultAction(N11);
    foto1->setText(kx::uiText(617));

    auto *kinds = new QHBoxLayout;
    kinds->addWidget(Label1);
    for (QWidget *w : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        kinds->addWidget(w);
    kinds->addSpacing(-6); // "úkoly (" and "cyklický jako jeden)" read as one phrase
    kinds->addWidget(CheckBox5);
    kinds->addStretch(1);
    auto *colours = new QHBoxLayout;
    colours->addWidget(RadioButton1);
    colours->addWidget(RadioButton2);
    colours->addStretch(1);
    auto *commands = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image4),
                       static_cast<QWidget *>(Image7)})
        commands->addWidget(w);
    commands->addStretch(1);
    for (QPushButton *b : {button1, Button4, Button2, BitBtn1, BitBtn2, Button3})
        commands->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(kinds);
    layout->addLayout(colours);
    layout->addWidget(CheckListBox1);
    layout->addLayout(commands);
    // The same 780 pixels were given to categoryTickList, so the tick grid spans the whole fixed
    // window.
    setFixedSize(780, 470);

    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { aktualizujnabidku(); });
    // A double-click opens the calendar only when button1 is enabled, which naplnit allows only
    // with rows and a missed-events calendar.
    connect(ListBox1, &QListView::doubleClicked, this, [this] {
        if (button1->isEnabled())
            Button1Click();
    });
    // Each command can be reached from a button and from the popup menu; both are wired to the
    // same slot.
    connect(button1, &QPushButton::clicked, this, &DateSortedList::Button1Click);
    connect(N11, &QAction::triggered, this, &DateSortedList::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &DateSortedList::Button4Click);
    connect(N21, &QAction::triggered, this, &DateSortedList::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &DateSortedList::Button2Click);
    connect(N31, &QAction::triggered, this, &DateSortedList::Button2Click);
    connect(Image1, &QToolButton::clicked, this, &DateSortedList::Image1Click);
    connect(N61, &QAction::triggered, this, &DateSortedList::Image1Click);
    connect(Image2, &QToolButton::clicked, this, &DateSortedList::Image2Click);
    connect(N71, &QAction::triggered, this, &DateSortedList::Image2Click);
    connect(Image4, &QToolButton::clicked, this, &DateSortedList::Image4Click);
    connect(Image7, &QToolButton::clicked, this, &DateSortedList::Image7Click);
    connect(foto1, &QAction::triggered, this, &DateSortedList::Image4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &DateSortedList::BitBtn1Click);
    connect(N41, &QAction::triggered, this, &DateSortedList::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &DateSortedList::BitBtn2Click);
    connect(N51, &QAction::triggered, this, &DateSortedList::BitBtn2Click);
    // reject goes through done, which runs FormClose.
    connect(Button3, &QPushButton::clicked, this, [this] { reject(); });

    // The category items of the data file, ticked until the loader says otherwise.
    if (kx::recordsState().dataini) {
        kx::CategoryTicks ticks;
        for (const QString &i : kx::categoryItems(*kx::recordsState().dataini))
            ticks.emplace_back(i, true);
        fillCategories(ticks);
    }
    // The plain delegate is only the starting one; each naplnit picks the delegate again from the
    // radio buttons.
    applyStyle(false);
    // With no rows yet, this turns off the context menu and hides all four icon buttons.
    aktualizujnabidku();
}

DateSortedList::~DateSortedList() {
    // closed_ is false only when the window was destroyed while shown, so FormClose never ran; the
    // shared open flag is cleared here instead.
    if (!closed_)
        kx::viewsState().otevrenyprehled = 0;
    // The slot is cleared only when it holds this window, so a newer window stored there is kept.
    if (Form13 == this)
        Form13 = nullptr;
}

void DateSortedList::fillCategories(const kx::CategoryTicks &ticks) {
    // Category ticks are always set through this method, which keeps loading_ raised for the whole
    // fill.
    loading_ = true;
    kx::fillCategoryTicks(CheckListBox1, ticks);
    loading_ = false;
}

// colours is true when RadioButton1 (coloured) is checked. The category ticks are read in list
// order.
kx::DateListSettings DateSortedList::filtr() const {
    kx::DateListSettings s;
    s.filter.nameDays = CheckBox1->isChecked();
    s.filter.birthdays = CheckBox2->isChecked();
    s.filter.anniversaries = CheckBox3->isChecked();
    s.filter.tasks = CheckBox4->isChecked();
    s.filter.recurringOnce = CheckBox5->isChecked();
    s.filter.categories = kx::categoryTicks(CheckListBox1);
    s.colours = RadioButton1->isChecked();
    return s;
}

// Nothing here re-runs the list; the caller runs naplnit when the rows must follow the new
// settings.
void DateSortedList::nastavfiltr(const kx::DateListSettings &s) {
    loading_ = true;
    CheckBox1->setChecked(s.filter.nameDays);
    CheckBox2->setChecked(s.filter.birthdays);
    CheckBox3->setChecked(s.filter.anniversaries);
    CheckBox4->setChecked(s.filter.tasks);
    CheckBox5->setChecked(s.filter.recurringOnce);
    (s.colours ? RadioButton1 : RadioButton2)->setChecked(true);
    loading_ = false;
    fillCategories(s.filter.categories);
}

// Opens the data file when no document is loaded yet, then shows the stored list settings on the
// boxes.
void DateSortedList::nactifiltr() {
    if (!kx::recordsState().dataini)
        otevridata(this);
    nastavfiltr(kx::loadDateListSettings(*kx::recordsState().dataini));
}

void DateSortedList::applyStyle(bool colours) {
    if (colours)
        ListBox1->setItemDelegate(colourDelegate_);
    else
        ListBox1->setItemDelegate(plainDelegate_);
}

// When the data file cannot be opened, the list keeps its previous rows.
void DateSortedList::naplnit() {
    if (!kx::recordsState().dataini)
        otevridata(this);
    if (!kx::recordsState().dataini)
        return;
    // The row number is -1 when no line is current.
    const int keep = ListBox1->currentIndex().row();
    // The program's event table stays what the timer and the panel read (the
    // silent rebuild of the last refresh); the list keeps rows of its own.
    kx::IniDocument &doc = *kx::recordsState().dataini;
    kx::EngineResult result = kx::runEngine(
        kx::dateListInput(doc, filtr().filter, kx::Clock::today(), kx::autostartPending(QStringLiteral("s"))));
    // The engine's writes reach the document and the file before the rows are kept, so a later
    // save cannot drop them.
    kx::applyWrites(doc, result.writes);
    ulozdata(this, kx::SaveKind::Background);
    // Line i of the model is built from rows_[i], so selectedRow can map the view's current row
    // straight to its EventRow.
    rows_ = std::move(result.rows);

    // The engine draws coloured lines unless the plain list is chosen.
    const bool plain = RadioButton2->isChecked();
    applyStyle(!plain);
    std::vector<kx::LineListModel::Line> lines;
    lines.reserve(rows_.size());
    for (const kx::EventRow &row : rows_)
        lines.push_back({kx::dateListLine(row, plain, kx::textsState().zobrazovatkategorie), row.kind, row.isTask()});
    model_->setLines(std::move(lines));

    const bool any = !rows_.empty();
    button1->setEnabled(any && kx::hasMissedEventsCalendar());
    Button4->setEnabled(any);
    Button2->setEnabled(any);
    // std::clamp needs a non-empty range, hence the guard. With 5 rows, a kept row of 12 selects
    // row 4, and a kept -1 selects row 0.
    if (any)
        selectRow(std::clamp(keep, 0, int(rows_.size()) - 1));
    ListBox1->setFocus();
    aktualizujnabidku();
}

// These are the texts as the list shows them; plainLines rebuilds the rows without the kind mark.
QStringList DateSortedList::lines() const { return model_->texts(); }

QStringList DateSortedList::plainLines() const {
    return kx::dateListLines(rows_, true, kx::textsState().zobrazovatkategorie);
}

// Null when no line is current or the current row lies past the kept rows.
const kx::EventRow *DateSortedList::selectedRow() const {
    const int i = ListBox1->currentIndex().row();
    return i >= 0 && i < int(rows_.size()) ? &rows_[size_t(i)] : nullptr;
}

void DateSortedList::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    ListBox1->setCurrentIndex(index);
    ListBox1->scrollTo(index);
}

// Called after every change of current line, fill or filter click, since the captions and buttons
// depend on the selected row.
void DateSortedList::aktualizujnabidku() {
    const kx::EventRow *row = selectedRow();
    const bool photo = kx::canOpenPhoto();
    // The menu captions are left as they were; with the context menu off, they cannot be seen.
    if (!row) {
        ListBox1->setContextMenuPolicy(Qt::NoContextMenu);
        for (QToolButton *b : {Image1, Image2, Image4, Image7})
            b->hide();
        return;
    }
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The calendar entry reads like the button caption, for example "Calendar (12.3.)", with the
    // selected row's short date.
    N11->setText(button1->text() + QStringLiteral(" (") + kx::shortDate(row->date) + QLatin1Char(')'));
    N11->setEnabled(button1->isEnabled());
    // Captions are always rebuilt from the buttons, so the quoted name added below for records
    // never piles up from one selection to the next.
    N21->setText(Button4->text());
    N31->setText(Button2->text());
    N61->setText(Image1->toolTip());
    N71->setText(Image2->toolTip());
    N41->setText(BitBtn1->text());
    N51->setText(BitBtn2->text());
    Image7->setVisible(!row->isTask());
    // Tasks have no phone, mail or photo, so those actions are disabled and their buttons hidden.
    // Their edit and delete captions get no name.
    if (row->isTask()) {
        for (QAction *a : {N61, N71, foto1})
            a->setEnabled(false);
        for (QToolButton *b : {Image1, Image2, Image4})
            b->hide();
        return;
    }
    const QString quoted = QStringLiteral(" \"") + row->name + QLatin1Char('"');
    N21->setText(N21->text() + quoted);
    N31->setText(N31->text() + quoted);
    foto1->setEnabled(photo);
    Image4->setVisible(photo);
    // Mail and dial are offered only when the record's mail or phone field is non-empty.
    const bool mail = !kx::recordField(kx::recordsState().dataini.get(), row->number, kx::kMailKey).isEmpty();
    N71->setEnabled(mail);
    Image2->setVisible(mail);
    const bool phone = !kx::recordField(kx::recordsState().dataini.get(), row->number, kx::kPhoneKey).isEmpty();
    N61->setEnabled(phone);
    Image1->setVisible(phone);
}

bool DateSortedList::eventFilter(QObject *watched, QEvent *event) {
    // The right-click handling gets a callback that refreshes the menu and a test for a selected
    // row; an event it handles goes no further.
    if (kx::rightClickMenu(
            ListBox1, watched, event, PopupMenu1, [this] { aktualizujnabidku(); },
            [this] { return selectedRow() != nullptr; }))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DateSortedList::filterClicked() {
    if (loading_)
        return;
    // The engine runs only while the window is visible; settings applied before it is shown only
    // refresh the menu.
    if (isVisible())
        naplnit();
    aktualizujnabidku();
}

void DateSortedList::Button1Click() {
    const kx::EventRow *row = selectedRow();
    if (!row || !kx::hasMissedEventsCalendar())
        return;
    const QDate date = row->date;
    if (!date.isValid())
        return;
    // The calendar opens on this day instead of its saved period.
    kx::showMissedEvents(date, date);
    ListBox1->setFocus();
}

void DateSortedList::afterChange() {
    // The refresh refills this list (MainWindow::refreshOpenLists).
    kx::refreshProgram();
    if (!kx::viewsState().otevrenyprehled)
        naplnit();
    ListBox1->setFocus();
}

void DateSortedList::Button4Click() {
    const kx::EventRow *selected = selectedRow();
    if (!selected || !kx::recordsState().dataini)
        return;
    // The row is copied because naplnit and the refresh replace rows_, which would leave the
    // pointer dangling.
    const kx::EventRow row = *selected;
    // A row that no longer matches the document is only refreshed away; nothing is edited.
    if (!kx::rowStillMatches(*kx::recordsState().dataini, row)) {
        naplnit();
        return;
    }
    if (row.isTask()) {
        bool changed = false;
        {
            // The editor is scoped so it is destroyed before the list is refreshed.
            TaskEditor editor(this, TaskEditor::Edit, row.number);
            editor.exec();
            changed = editor.outcome() != TaskEditor::Unchanged;
        }
        if (!changed) {
            ListBox1->setFocus();
            return;
        }
    } else {
        // The record number is passed minus one, so record 1 goes in as 0.
        if (kx::bla(row.number - 1, this) != kx::RecordOutcome::Saved) {
            ListBox1->setFocus();
            return;
        }
    }
    afterChange();
}

void DateSortedList::Button2Click() {
    const kx::EventRow *selected = selectedRow();
    if (!selected || !kx::recordsState().dataini)
        return;
    const kx::EventRow row = *selected;
    // A line whose record or task took another number since it was listed deletes nothing.
    if (!kx::rowStillMatches(*kx::recordsState().dataini, row)) {
        naplnit();
        return;
    }
    const int n = row.number;
    if (row.isTask()) {
        if (kx::MessageBoxes::yesNo(this, kx::uiText(489), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes) {
            ListBox1->setFocus();
            return;
        }
        // The task is removed by number, then the tasks are updated from the same number.
        vymazukol(n);
        aktualizujukoly(n);
    } else {
        // When confirmDeleteRecord returns false, only the focus returns to the list.
        if (!kx::confirmDeleteRecord(this, n, row.name)) {
            ListBox1->setFocus();
            return;
        }
    }
    afterChange();
    // Without records the opener shows no list either.
    if (kx::recordsState().dataini && kx::recordCount(*kx::recordsState().dataini) == 0)
        reject();
}

void DateSortedList::Image1Click() {
    const kx::EventRow *row = selectedRow();
    // Each icon command ignores tasks and an empty selection.
    if (!row || row->isTask())
        return;
    kx::dialRecordPhone(this, row->number);
}

void DateSortedList::Image2Click() {
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    kx::mailRecord(row->number);
}

void DateSortedList::Image7Click() {
    const kx::EventRow *row = selectedRow();
    if (row && !row->isTask())
        kx::openAddressBook(row->number, this);
    // The focus returns to the list even when no record was opened.
    ListBox1->setFocus();
}

void DateSortedList::Image4Click() {
    const kx::EventRow *row = selectedRow();
    if (!row || row->isTask())
        return;
    kx::openPhoto(row->number);
}

namespace {

// This window keeps the fixed Czech words in every language.
kx::ListOutput dateListOutput() {
    // Print and export share this output description, so both carry the same title, prefix,
    // program name and file name.
    return {kx::uiText(468) + QStringLiteral(" - ") + kx::uiText(37), kx::uiText(794) + QLatin1Char(' '),
            QStringLiteral("Program ") + kx::editionProductName(kx::textsState().cislojazyka),
            QStringLiteral("kalvorint3.txt")};
}

} // namespace

void DateSortedList::BitBtn1Click() {
    // Printing and export take plainLines, not the lines the list shows.
    kx::printList(this, dateListOutput(), plainLines());
    ListBox1->setFocus();
}

void DateSortedList::BitBtn2Click() {
    kx::exportList(this, dateListOutput(), windowTitle(), plainLines());
    ListBox1->setFocus();
}

void DateSortedList::showEvent(QShowEvent *event) {
    // The base class runs first; FormShow then marks the window open and may refill it.
    QDialog::showEvent(event);
    FormShow();
}

void DateSortedList::FormShow() {
    kx::viewsState().otevrenyprehled = 1;
    // Clearing closed_ lets the next close save the settings again.
    closed_ = false;
    // Each showing selects the first line, not the row kept by the last fill.
    if (model_->rowCount() > 0)
        selectRow(0);
    ListBox1->setFocus();
    // The box's last word: cyklak1 (ticked unless "0").
    const bool once = kx::dateListRecurringOnce();
    // setChecked emits no clicked, so the list is refilled here when the stored choice differs
    // from the box.
    if (CheckBox5->isChecked() != once) {
        CheckBox5->setChecked(once);
        naplnit();
    }
    aktualizujnabidku();
}

// Both done and closeEvent run FormClose; the closed_ check turns the second call into a no-op.
void DateSortedList::done(int r) {
    FormClose();
    QDialog::done(r);
}

void DateSortedList::closeEvent(QCloseEvent *event) {
    FormClose();
    QDialog::closeEvent(event);
}

// The settings are always written into the document, but the file is saved only when the document
// reports a change.
void DateSortedList::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    kx::viewsState().otevrenyprehled = 0;
    if (!kx::recordsState().dataini)
        return;
    // Saved when the ticks or something else in the document changed: the whole
    // file is written at a save.
    kx::saveDateListSettings(*kx::recordsState().dataini, filtr());
    if (kx::recordsState().dataini->isModified())
        ulozdata(this);
}

} // namespace kx
