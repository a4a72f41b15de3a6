/*
 * Shows every record as one line of a fixed-size dialog that is created once and kept for the
 * whole run through the Form14 slot. The constructor builds the controls and connects each button,
 * icon and popup action to a handler; edit, delete, dial, mail, photo, print and export each act
 * on the record of the selected line. The sort radios and the category ticks are read by
 * kx::showAllRecords through rebuild, and the resulting lines come back through zobraz. While
 * loading_ or nacitaniporadi is set, filling the ticks or setting the radios triggers no rebuild.
 * Closing clears the search and writes the ticks to the data file only when they changed.
 */
#include "views/ui/all_records_list.h"
#include "views/ui/record_icons.h"

#include "platform/desktop.h"
#include "platform/ini.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/ui/focus_ahead.h"
#include "platform/ui/program_commands.h"
#include "records/contact_links.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/dialling.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/record_chooser.h"
#include "reminders/ui/current_reminders.h"
#include "texts/edition.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/state.h"
#include "views/ui/address_book.h"
#include "views/ui/line_list_model.h"
#include "views/ui/list_output.h"
#include "views/ui/search_options.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx {

// The function-local static is the one slot behind the Form14 reference, so assigning Form14
// anywhere changes what every caller sees.
AllRecordsList *&form14() {
    static AllRecordsList *w = nullptr;
    return w;
}

// The window is created only while the slot is empty; later calls return the existing window and
// ignore parent.
AllRecordsList *vytvorForm14(QWidget *parent) {
    if (!Form14)
        Form14 = new AllRecordsList(parent);
    return Form14;
}

namespace {

// QLabel draws its text with the WindowText role, so changing that role recolours the link-like
// labels without touching their font.
void linkColour(QLabel *l, const QColor &c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// The number of columns passed to kx::categoryTickList for the category ticks.
constexpr int kCategoryColumns = 6;
const QColor kMaroon(0x80, 0, 0);

} // namespace

AllRecordsList::AllRecordsList(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form14"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(128));

    model_ = new kx::LineListModel(this);
    ListBox1 = kx::lineListView(this, model_);

    // Every sort radio, whether it sets the field or the direction, goes to the single handler
    // sortClicked, which reads all five buttons again.
    auto radio = [this](QRadioButton *&r, const char *name, int slot, QWidget *parent) {
        r = new QRadioButton(kx::uiText(slot), parent);
        r->setObjectName(QString::fromLatin1(name));
        connect(r, &QRadioButton::clicked, this, &AllRecordsList::sortClicked);
    };
    GroupBox3 = new QGroupBox(kx::uiText(118), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    radio(RadioButton1, "RadioButton1", 123, GroupBox3);
    radio(RadioButton2, "RadioButton2", 124, GroupBox3);
    radio(RadioButton3, "RadioButton3", 125, GroupBox3);
    auto *g3 = new QVBoxLayout(GroupBox3);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3})
        g3->addWidget(r);
    GroupBox2 = new QGroupBox(kx::uiText(119), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    radio(RadioButton5, "RadioButton5", 120, GroupBox2);
    radio(RadioButton4, "RadioButton4", 121, GroupBox2);
    auto *g2 = new QVBoxLayout(GroupBox2);
    g2->addWidget(RadioButton5);
    g2->addWidget(RadioButton4);
    g2->addStretch(1);

    GroupBox4 = new QGroupBox(kx::uiText(122), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    Label1 = new QLabel(kx::uiText(127), GroupBox4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(GroupBox4);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = new QPushButton(kx::uiText(68), GroupBox4);
    Button1->setObjectName(QStringLiteral("Button1"));
    Label2 = new QLabel(kx::uiText(126), GroupBox4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(kx::uiText(23), GroupBox4);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Label2 and Label3 behave as links: underlined, with a hand cursor and keyboard focus, and
    // eventFilter handles their hover, click and key presses.
    for (QLabel *l : {Label2, Label3}) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->setCursor(Qt::PointingHandCursor);
        l->setFocusPolicy(Qt::StrongFocus);
        linkColour(l, kMaroon);
        l->installEventFilter(this);
    }
    // Label2 (the whole list again) stays hidden until a search text is set; Button1Click and
    // FormShow show it when hledanytext is not empty.
    Label2->hide();
    auto *g4 = new QGridLayout(GroupBox4);
    g4->addWidget(Label1, 0, 0, 1, 3);
    g4->addWidget(Edit1, 1, 0, 1, 2);
    g4->addWidget(Button1, 1, 2);
    g4->addWidget(Label2, 2, 0);
    g4->addWidget(Label3, 2, 2, Qt::AlignRight);

    Label4 = new QLabel(kx::uiText(558), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    CheckListBox1 = kx::categoryTickList(this, ListBox1, 800, kCategoryColumns);
    // itemChanged also fires when the list is filled from code; loading_ and nacitaniporadi skip
    // those fills, and a tick by the user rebuilds while keeping the current search.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!loading_ && !kx::viewsState().nacitaniporadi)
            rebuild(true);
    });
    // After a tick is clicked, focus goes back to the record list so the keyboard keeps working
    // there.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { ListBox1->setFocus(); });

    auto button = [this](QPushButton *&b, const char *name, int slot) {
        b = new QPushButton(kx::uiText(slot), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(Button4, "Button4", 28);
    button(Button2, "Button2", 29);
    button(BitBtn1, "BitBtn1", 64);
    button(BitBtn2, "BitBtn2", 428);
    button(Button3, "Button3", 60);
    BitBtn1->setIcon(kx::themeIcon(QStringLiteral("document-print")));
    BitBtn2->setIcon(kx::themeIcon(QStringLiteral("document-save")));
    Button1->setAutoDefault(false);
    // Enter closes the window by default; typing in Edit1 moves the default to the search button.
    Button3->setDefault(true);

    auto image = [this](QToolButton *&b, const char *name, int slot, const char *icon) {
        b = recordIconButton(this, name, slot, icon);
    };
    image(Image1, "Image1", 561, "call-start");
    image(Image2, "Image2", 478, "mail-send");
    image(Image4, "Image4", 617, "image-x-generic");
    image(Image7, "Image7", 720, "x-office-address-book");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](QAction *&a, const char *name, const char *icon) {
        a = PopupMenu1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setIcon(kx::themeIcon(QString::fromLatin1(icon)));
    };
    item(N11, "N11", "document-edit");
    item(N21, "N21", "edit-delete");
    item(photo1, "photo1", "image-x-generic");
    item(N51, "N51", "call-start");
    item(N61, "N61", "mail-send");
    item(N31, "N31", "document-print");
    item(N41, "N41", "document-save");
    // The default action is shown emphasised in the menu and names the edit command, which is also
    // what a double click does.
    PopupMenu1->setDefaultAction(N11);

    auto *side = new QVBoxLayout;
    side->addWidget(GroupBox3);
    side->addWidget(GroupBox2);
    side->addWidget(GroupBox4);
    side->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(ListBox1, 1);
    top->addLayout(side);
    auto *commands = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image4),
                       static_cast<QWidget *>(Image7)})
        commands->addWidget(w);
    commands->addStretch(1);
    for (QPushButton *b : {Button4, Button2, BitBtn1, BitBtn2, Button3})
        commands->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Label4);
    layout->addWidget(CheckListBox1);
    layout->addLayout(commands);
    setFixedSize(800, 520);

    // A change of the current row refreshes the popup texts and which record icons are visible.
    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { aktualizujmenu(); });
    connect(ListBox1, &QListView::doubleClicked, this, &AllRecordsList::Button4Click);
    connect(Edit1, &QLineEdit::textEdited, this, [this] {
        // Enter searches while the search text is being typed.
        Button1->setDefault(true);
        Button3->setDefault(false);
    });
    connect(Edit1, &QLineEdit::returnPressed, this, &AllRecordsList::Button1Click);
    connect(Button1, &QPushButton::clicked, this, &AllRecordsList::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &AllRecordsList::Button4Click);
    connect(N11, &QAction::triggered, this, &AllRecordsList::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &AllRecordsList::Button2Click);
    connect(N21, &QAction::triggered, this, &AllRecordsList::Button2Click);
    connect(Image1, &QToolButton::clicked, this, &AllRecordsList::Image1Click);
    connect(N51, &QAction::triggered, this, &AllRecordsList::Image1Click);
    connect(Image2, &QToolButton::clicked, this, &AllRecordsList::Image2Click);
    connect(N61, &QAction::triggered, this, &AllRecordsList::Image2Click);
    connect(Image4, &QToolButton::clicked, this, &AllRecordsList::Image4Click);
    connect(Image7, &QToolButton::clicked, this, &AllRecordsList::Image7Click);
    connect(photo1, &QAction::triggered, this, &AllRecordsList::Image4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &AllRecordsList::BitBtn1Click);
    connect(N31, &QAction::triggered, this, &AllRecordsList::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &AllRecordsList::BitBtn2Click);
    connect(N41, &QAction::triggered, this, &AllRecordsList::BitBtn2Click);
    // Closing by this button goes through done, which runs FormClose before the dialog closes.
    connect(Button3, &QPushButton::clicked, this, [this] { reject(); });
    // Starting state is surname, ascending; nactiporadi sets the stored order later.
    RadioButton1->setChecked(true);
    RadioButton5->setChecked(true);
    povoltlacitka();
    kx::drawFocusAhead(ListBox1);
    kx::drawFocusAhead(CheckListBox1);
}

// Clearing the slot makes the next vytvorForm14 create a new window instead of returning a deleted
// one.
AllRecordsList::~AllRecordsList() {
    if (Form14 == this)
        Form14 = nullptr;
}

// Without a data file the tick list is left unchanged. loading_ makes the itemChanged handler skip
// a rebuild for each item filled.
void AllRecordsList::nactikategorie() {
    if (!kx::recordsState().dataini)
        return;
    const QStringList items = kx::categoryItems(*kx::recordsState().dataini);
    const kx::CategoryTicks ticks = kx::readCategoryTicks(*kx::recordsState().dataini, items);
    loading_ = true;
    kx::fillCategoryTicks(CheckListBox1, ticks);
    loading_ = false;
}

kx::CategoryTicks AllRecordsList::kategorie() const { return kx::categoryTicks(CheckListBox1); }

// While nacitaniporadi is set, sortClicked and the tick handler return at once. Surname maps to
// RadioButton1, Nickname to RadioButton3, and any other sort to RadioButton2.
void AllRecordsList::nactiporadi() {
    kx::viewsState().nacitaniporadi = true;
    const kx::RecordSort sort = kx::recordListSort();
    (sort == kx::RecordSort::Surname    ? RadioButton1
     : sort == kx::RecordSort::Nickname ? RadioButton3
                                        : RadioButton2)
        ->setChecked(true);
    (kx::recordListDescending() ? RadioButton4 : RadioButton5)->setChecked(true);
    kx::viewsState().nacitaniporadi = false;
}

// The reverse of the mapping in nactiporadi: RadioButton3 means nickname, RadioButton2 means first
// name, and anything else means surname.
kx::RecordSort AllRecordsList::trideni() const {
    if (RadioButton3->isChecked())
        return kx::RecordSort::Nickname;
    if (RadioButton2->isChecked())
        return kx::RecordSort::FirstName;
    return kx::RecordSort::Surname;
}

bool AllRecordsList::sestupne() const { return RadioButton4->isChecked(); }

// The current row is kept by its position, not by its record, and clamped to the new length. For
// example, row 7 with 5 new lines selects row 4, and no selection (-1) selects row 0. An empty
// list gets no selection.
void AllRecordsList::zobraz(const kx::RecordList &list, bool search) {
    const int keep = ListBox1->currentIndex().row();
    lines_ = list.lines;
    std::vector<kx::LineListModel::Line> lines;
    lines.reserve(lines_.size());
    for (const kx::RecordListLine &l : lines_)
        lines.push_back({l.text, {}, false});
    model_->setLines(std::move(lines));
    setWindowTitle(kx::recordListCaption(int(lines_.size()), search));
    if (!lines_.empty())
        selectRow(std::clamp(keep, 0, int(lines_.size()) - 1));
    povoltlacitka();
    aktualizujmenu();
}

QStringList AllRecordsList::lines() const { return model_->texts(); }

// The bounds check also covers no current index (-1). The returned pointer points into lines_ and
// is invalidated when zobraz replaces lines_.
const kx::RecordListLine *AllRecordsList::selectedLine() const {
    const int i = ListBox1->currentIndex().row();
    return i >= 0 && i < int(lines_.size()) ? &lines_[size_t(i)] : nullptr;
}

// Returns 0 for no selection; the handlers below act only on a non-zero result.
int AllRecordsList::selectedRecord() const {
    const kx::RecordListLine *l = selectedLine();
    return l ? l->record : 0;
}

void AllRecordsList::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    ListBox1->setCurrentIndex(index);
    ListBox1->scrollTo(index);
}

// When kx::canShowAllRecords says no, nothing is rebuilt and the shown lines stay as they are.
void AllRecordsList::rebuild(bool keepFilter) {
    if (!kx::canShowAllRecords())
        return;
    kx::showAllRecords(keepFilter);
}

// Edit, delete and print need at least one line; export (BitBtn2) stays enabled even when the list
// is empty.
void AllRecordsList::povoltlacitka() {
    const bool any = !lines_.empty();
    Button4->setEnabled(any);
    Button2->setEnabled(any);
    BitBtn1->setEnabled(any);
}

// With no selection, the popup menu is switched off and all four icons are hidden. Otherwise the
// menu texts copy the button texts, and edit and delete get the quoted name: for example the
// Button4 text followed by a space and the record's name in quotes.
void AllRecordsList::aktualizujmenu() {
    const kx::RecordListLine *line = selectedLine();
    if (!line) {
        ListBox1->setContextMenuPolicy(Qt::NoContextMenu);
        for (QToolButton *b : {Image1, Image2, Image4, Image7})
            b->hide();
        return;
    }
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    const QString quoted = QStringLiteral(" \"") + napisjmeno(line->record, 1) + QLatin1Char('"');
    N11->setText(Button4->text() + quoted);
    N21->setText(Button2->text() + quoted);
    photo1->setText(Image4->toolTip());
    N51->setText(Image1->toolTip());
    N61->setText(Image2->toolTip());
    N31->setText(BitBtn1->text());
    N41->setText(BitBtn2->text());
    // The photo, dial and mail entries are offered only when a photo can be opened or the record
    // has a phone or mail field.
    const bool photo = kx::canOpenPhoto();
    photo1->setEnabled(photo);
    Image4->setVisible(photo);
    const bool phone = !kx::recordField(kx::recordsState().dataini.get(), line->record, kx::kPhoneKey).isEmpty();
    N51->setEnabled(phone);
    Image1->setVisible(phone);
    const bool mail = !kx::recordField(kx::recordsState().dataini.get(), line->record, kx::kMailKey).isEmpty();
    N61->setEnabled(mail);
    Image2->setVisible(mail);
    Image7->show();
}

void AllRecordsList::Image7Click() {
    if (const kx::RecordListLine *line = selectedLine())
        kx::openAddressBook(line->record, this);
    ListBox1->setFocus();
}

// The right-click menu is handled first. On the two labels, entering one turns it red and the
// other maroon, and a press or Space/Enter runs its click and consumes the event.
bool AllRecordsList::eventFilter(QObject *watched, QEvent *event) {
    if (kx::rightClickMenu(
            ListBox1, watched, event, PopupMenu1, [this] { aktualizujmenu(); },
            [this] { return selectedLine() != nullptr; }))
        return true;
    if (watched == Label2 || watched == Label3) {
        auto *label = static_cast<QLabel *>(watched);
        if (event->type() == QEvent::Enter) {
            linkColour(label, Qt::red);
            linkColour(label == Label2 ? Label3 : Label2, kMaroon);
        } else if (event->type() == QEvent::Leave) {
            linkColour(label, kMaroon);
        } else if (event->type() == QEvent::MouseButtonPress) {
            if (label == Label2)
                Label2Click();
            else
                Label3Click();
            return true;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                label == Label2 ? Label2Click() : Label3Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An empty search shows an error and keeps Enter on the search button. A search stores the text
// and rebuilds without keeping the previous filter.
void AllRecordsList::Button1Click() {
    if (Edit1->text().isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(333));
        Edit1->setFocus();
        Button1->setDefault(true);
        Button3->setDefault(false);
        return;
    }
    kx::viewsState().hledanytext = Edit1->text();
    rebuild(false);
    povoltlacitka();
    // From the search dialog the list was shown (and closed again) by the builder: no box then.
    if (lines_.empty() && isVisible())
        kx::MessageBoxes::error(this, kx::uiText(334));
    // The clear-search link is shown only while a search text is stored.
    Label2->setVisible(!kx::viewsState().hledanytext.isEmpty());
}

// Clears the stored search and rebuilds the full list, keeping the category ticks.
void AllRecordsList::Label2Click() {
    kx::viewsState().hledanytext.clear();
    rebuild(true);
    povoltlacitka();
    Label2->hide();
}

// Opens the search options modally over the main window when there is one, otherwise over this
// list.
void AllRecordsList::Label3Click() { vytvorForm34(parentWidget() ? parentWidget() : this)->exec(); }

// Stores the order from the radios before rebuilding, so the rebuilt list uses the new order.
void AllRecordsList::sortClicked() {
    if (kx::viewsState().nacitaniporadi)
        return;
    kx::setRecordListOrder(trideni(), sestupne());
    rebuild(true);
}

// kx::bla takes the record as a zero-based index, hence record - 1. The program and the list are
// refreshed only when the edit was saved.
void AllRecordsList::Button4Click() {
    const kx::RecordListLine *line = selectedLine();
    if (!line)
        return;
    if (kx::bla(line->record - 1, this) == kx::RecordOutcome::Saved) {
        kx::refreshProgram();
        rebuild(true);
    }
    ListBox1->setFocus();
}

// The selected line is copied so it stays valid when the calls below change lines_.
void AllRecordsList::Button2Click() {
    const kx::RecordListLine *selected = selectedLine();
    if (!selected || !kx::recordsState().dataini)
        return;
    const kx::RecordListLine line = *selected;
    // A line built before the records were renumbered deletes nothing: the list is built afresh.
    if (kx::recordListLine(*kx::recordsState().dataini, line.record, trideni()) != line.text) {
        rebuild(true);
        return;
    }
    if (kx::confirmDeleteRecord(this, line.record, napisjmeno(line.record, 1))) {
        kx::refreshProgram();
        // The ticks of this window stay as the user set them.
        rebuild(true);
        povoltlacitka();
        // Deleting the last record closes the window.
        if (kx::recordsState().dataini && kx::recordCount(*kx::recordsState().dataini) == 0)
            reject();
    }
    ListBox1->setFocus();
}

void AllRecordsList::Image1Click() {
    if (const int n = selectedRecord())
        kx::dialRecordPhone(this, n);
}

void AllRecordsList::Image2Click() {
    if (const int n = selectedRecord())
        kx::mailRecord(n);
}

// Only a positive record number opens a photo; 0 (no selection) does nothing.
void AllRecordsList::Image4Click() {
    const int n = selectedRecord();
    if (n > 0)
        kx::openPhoto(n);
}

namespace {

// One output description shared by printing and text export, so both use the same titles and the
// file name kalvorint2.txt.
kx::ListOutput recordListOutput() {
    return {kx::uiText(468) + QStringLiteral(" - ") + kx::uiText(801), kx::uiText(794) + QLatin1Char(' '),
            kx::uiText(795) + QLatin1Char(' ') + kx::editionProductName(kx::textsState().cislojazyka),
            QStringLiteral("kalvorint2.txt")};
}

} // namespace

void AllRecordsList::BitBtn1Click() {
    kx::printList(this, recordListOutput(), lines());
    ListBox1->setFocus();
}

void AllRecordsList::BitBtn2Click() {
    kx::exportList(this, recordListOutput(), windowTitle(), lines());
    ListBox1->setFocus();
}

// FormShow runs on every showing, not only the first, because the window is kept between openings.
void AllRecordsList::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

// Resetting closed_ lets FormClose run once for this showing. The first row is selected whenever
// there are lines.
void AllRecordsList::FormShow() {
    closed_ = false;
    ListBox1->setFocus();
    if (model_->rowCount() > 0)
        selectRow(0);
    Label2->setVisible(!kx::viewsState().hledanytext.isEmpty());
    povoltlacitka();
    aktualizujmenu();
}

// FormClose runs before QDialog::done for every way of closing: accept, reject or the close
// button.
void AllRecordsList::done(int r) {
    FormClose();
    QDialog::done(r);
}

// closed_ makes a second close in the same showing do nothing. Clearing the search means the next
// opening starts without a filter.
void AllRecordsList::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    Edit1->clear();
    Button1->setDefault(false);
    Button3->setDefault(true);
    kx::viewsState().hledanytext.clear();
    if (!kx::recordsState().dataini)
        return;
    kx::IniDocument &doc = *kx::recordsState().dataini;
    const kx::CategoryTicks ticks = kategorie();
    // The file is saved only when the ticks differ from the stored ones or the document already
    // has unsaved changes.
    if (kx::categoryTicksStored(doc, ticks) && !doc.isModified())
        return; // nothing to write: a save would only write the same file again
    kx::writeCategoryTicks(doc, ticks);
    ulozdata(this);
}

} // namespace kx
