/*
 * Edits one record, or writes a new one, in the records document dataini; the global Form7 points
 * at the open editor. The constructor builds the controls, lays them out, wires them and runs
 * FormCreate, which fills the lists and captions. In Edit mode nactizaznam then loads the record,
 * and FormShow brings the date fields in line with the lists on each show. Each of the six event
 * rows in rows_ ties its day, month and year lists to a date field, with the flags nastavujidatum
 * and nacitani keeping the two directions from echoing. Button1Click collects the form through
 * formular, checks it, writes it and takes the write back if saving fails.
 */
#include "records/ui/record_editor.h"
#include "platform/ui/named.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/ui/accessible_combo_box.h"
#include "platform/ui/program_commands.h"
#include "records/categories.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/dialling.h"
#include "records/namedays.h"
#include "records/photos.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/category_combo.h"
#include "records/ui/category_name_dialog.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace kx {

// Set by each constructor and cleared by the destructor only while it still points at that editor,
// so an older editor's destruction does not clear a newer one.
RecordEditor *Form7 = nullptr;

namespace {

// The first item of ComboBox16, meaning no sign; chosen() reads its index 0 as none.
const QString kNoSign = QStringLiteral("---------------------------------");

void setBold(QLabel *label, bool bold) {
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

// Both -1 (nothing chosen) and 0 (the heading item) read as 0. Every list here starts with a
// heading, so on day "5" the index is 5 and the result is the day itself.
int chosen(const QComboBox *list) { return list->currentIndex() > 0 ? list->currentIndex() : 0; }

// "Narozeniny – den": what a control is, said by the thing it belongs to and its part.
QString partName(const QString &whole, const QString &part) {
    // Only the first letter of the part is lowered, so "Den" becomes "den"; the whole is
    // capitalised by zvets.
    const QString lower = part.isEmpty() ? part : part.left(1).toLower() + part.mid(1);
    return kx::uiText(kNamedPart).arg(zvets(kx::captionAsName(whole)), kx::captionAsName(lower));
}

// Each row's event as a screen reader names its controls, in the order of kx::EditorRow.
QString eventName(int row) {
    // Indexed by row number, so the entries must follow the order of the rows in rows_.
    static constexpr int kSlots[kEditorRows] = {434, 433, 435, 437, 436, kSecondOtherEvent};
    return kx::uiText(kSlots[row]);
}

} // namespace

RecordEditor::RecordEditor(QWidget *parent, Mode mode, int record)
    : QDialog(parent), mode_(mode), record_(mode == Edit ? record : 0) {
    Form7 = this;
    setObjectName(QStringLiteral("Form7"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    kx::readComboBoxesByTheirNames(); // before the lists are made: the rows name theirs
    buildControls();
    layoutControls();
    // The signals are connected before FormCreate and nactizaznam, so the boxes those two tick
    // already run boxKlik; FormShow then clears the rucnezmeny flags this leaves set.
    connectControls();
    FormCreate();
    if (mode_ == Edit)
        nactizaznam(record_);
}

RecordEditor::~RecordEditor() {
    if (Form7 == this)
        Form7 = nullptr;
}

// ---------------------------------------------------------------- controls

void RecordEditor::buildControls() {
// Each control is a child of the dialog and gets its member name as object name through named.
#define KX_NEW(type, name) name = named(new type(this), #name)
    KX_NEW(QLineEdit, Edit1);
    KX_NEW(QLineEdit, Edit2);
    KX_NEW(QLineEdit, Edit3);
    KX_NEW(QLineEdit, Edit4);
    KX_NEW(QLineEdit, Edit5);
    KX_NEW(QLineEdit, Edit6);
    KX_NEW(QLineEdit, Edit7);
    KX_NEW(QLineEdit, Edit8);
    KX_NEW(QLineEdit, Edit9);
    KX_NEW(QLineEdit, Edit10);
    KX_NEW(QLineEdit, Edit11);
    KX_NEW(QLineEdit, Edit15);
    KX_NEW(QLabel, Label1);
    KX_NEW(QLabel, Label2);
    KX_NEW(QLabel, Label3);
    KX_NEW(QLabel, Label4);
    KX_NEW(QLabel, Label5);
    KX_NEW(QLabel, Label6);
    KX_NEW(QLabel, Label7);
    KX_NEW(QLabel, Label8);
    KX_NEW(QLabel, Label9);
    KX_NEW(QLabel, Label10);
    KX_NEW(QLabel, Label11);
    KX_NEW(QLabel, Label12);
    KX_NEW(QLabel, Label13);
    KX_NEW(QLabel, Label14);
    KX_NEW(QLabel, Label15);
    KX_NEW(QLabel, Label16);
    KX_NEW(QLabel, Label17);
    KX_NEW(QLabel, Label18);
    KX_NEW(QLabel, Label19);
    KX_NEW(QLabel, Label20);
    KX_NEW(QLabel, Label21);
    KX_NEW(QLabel, Label22);
    KX_NEW(QLabel, Label23);
    KX_NEW(QLabel, Label27);
    KX_NEW(QLabel, Label28);
    KX_NEW(QLabel, Label29);
    KX_NEW(QLabel, Label30);
    KX_NEW(QCheckBox, CheckBox1);
    KX_NEW(QCheckBox, CheckBox2);
    KX_NEW(QCheckBox, CheckBox3);
    KX_NEW(QCheckBox, CheckBox4);
    KX_NEW(QCheckBox, CheckBox5);
    KX_NEW(QCheckBox, CheckBox6);
    KX_NEW(QCheckBox, CheckBox7);
    KX_NEW(QComboBox, ComboBox1);
    KX_NEW(QComboBox, ComboBox2);
    KX_NEW(QComboBox, ComboBox3);
    KX_NEW(QComboBox, ComboBox4);
    KX_NEW(QComboBox, ComboBox5);
    KX_NEW(QComboBox, ComboBox6);
    KX_NEW(QComboBox, ComboBox7);
    KX_NEW(QComboBox, ComboBox8);
    KX_NEW(QComboBox, ComboBox9);
    KX_NEW(QComboBox, ComboBox10);
    KX_NEW(QComboBox, ComboBox11);
    KX_NEW(QComboBox, ComboBox12);
    KX_NEW(QComboBox, ComboBox13);
    KX_NEW(QComboBox, ComboBox14);
    KX_NEW(QComboBox, ComboBox15);
    KX_NEW(QComboBox, ComboBox16);
    KX_NEW(QComboBox, ComboBox17);
    KX_NEW(QComboBox, ComboBox18);
    KX_NEW(QComboBox, ComboBox19);
    KX_NEW(QComboBox, ComboBox20);
    KX_NEW(QComboBox, ComboBox21);
    KX_NEW(QComboBox, ComboBox22);
    KX_NEW(QComboBox, ComboBox23);
    KX_NEW(QComboBox, ComboBox24);
    KX_NEW(QComboBox, ComboBox25);
    KX_NEW(QComboBox, ComboBox26);
    KX_NEW(kx::DateField, DateEdit1);
    KX_NEW(kx::DateField, DateEdit2);
    KX_NEW(kx::DateField, DateEdit3);
    KX_NEW(kx::DateField, DateEdit4);
    KX_NEW(kx::DateField, DateEdit5);
    KX_NEW(kx::DateField, DateEdit6);
    KX_NEW(QPlainTextEdit, Memo1);
    KX_NEW(QGroupBox, GroupBox1);
    KX_NEW(QGroupBox, GroupBox2);
    KX_NEW(QPushButton, Button1);
    KX_NEW(QPushButton, Button2);
    KX_NEW(QPushButton, Button3);
    KX_NEW(QPushButton, Button4);
    KX_NEW(QPushButton, Button5);
    KX_NEW(QPushButton, Button6);
    KX_NEW(QPushButton, Button7);
    KX_NEW(QPushButton, Button8);
    KX_NEW(QPushButton, Button9);
    KX_NEW(QToolButton, Image1);
    KX_NEW(QToolButton, Image2);
    KX_NEW(QToolButton, Image3);
    KX_NEW(QToolButton, Image4);
    KX_NEW(QToolButton, Image5);
    KX_NEW(QFrame, Panel1);
#undef KX_NEW
    // The address lives in its group box.
    Edit12 = named(new QLineEdit(GroupBox1), "Edit12");
    Edit13 = named(new QLineEdit(GroupBox1), "Edit13");
    Edit14 = named(new QLineEdit(GroupBox1), "Edit14");
    Label24 = named(new QLabel(GroupBox1), "Label24");
    Label25 = named(new QLabel(GroupBox1), "Label25");
    Label26 = named(new QLabel(GroupBox1), "Label26");
    Image7 = named(new QToolButton(GroupBox1), "Image7");

    // The braces give, in order, the day, month and year lists, the lead list, the date field, the
    // box, the row's label, its "before" caption and the name field, which only the two
    // other-event rows have.
    rows_[kx::RowNameDay] = {ComboBox4, ComboBox5, ComboBox21, ComboBox6, DateEdit5,
                             CheckBox2, Label9,    Label8,     nullptr};
    rows_[kx::RowBirthday] = {ComboBox1, ComboBox2, ComboBox3, ComboBox12, DateEdit1,
                              CheckBox1, Label10,   Label13,   nullptr};
    rows_[kx::RowWedding] = {ComboBox7, ComboBox8, ComboBox9, ComboBox13, DateEdit2,
                             CheckBox4, Label11,   Label14,   nullptr};
    rows_[kx::RowOther] = {ComboBox10, ComboBox11, ComboBox15, ComboBox14, DateEdit4,
                           CheckBox3,  Label12,    Label15,    Edit3};
    rows_[kx::RowDeath] = {ComboBox17, ComboBox18, ComboBox19, ComboBox20, DateEdit3,
                           CheckBox6,  Label17,    Label18,    nullptr};
    rows_[kx::RowOther2] = {ComboBox23, ComboBox24, ComboBox25, ComboBox26, DateEdit6,
                            CheckBox7,  Label27,    Label28,    Edit15};

    for (const RowControls &r : rows_) {
        r.date->setDisplayFormat(QStringLiteral("d.M.yyyy"));
        r.date->setCalendarPopup(true);
        // Dates from year 100 to 9999 are accepted; the lists rely on the fields holding a real
        // date in that range.
        r.date->setMinimumDate(QDate(100, 1, 1));
        r.date->setMaximumDate(QDate(9999, 12, 31));
        // A refused date is mended in its row's lists as well as in the field.
        r.date->setCompanions({r.day, r.month, r.year});
        r.box->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        // The lead list stays disabled until boxKlik enables it for a ticked row.
        r.lead->setEnabled(false);
    }
    ComboBox21->hide(); // the name day has no year
    Edit3->setMinimumWidth(140);
    Edit15->setMinimumWidth(140);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Panel1->setFocusPolicy(Qt::ClickFocus);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    // Label1 captions the first name and Label30 shows the Chinese sign.
    Label30->setFont(bold);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);

    connect(Image7, &QToolButton::clicked, this, &RecordEditor::Image7Click);

    const QIcon mail = kx::themeIcon(QStringLiteral("mail-send"));
    const QIcon phone = kx::themeIcon(QStringLiteral("call-start"));
    // A theme without the icon gets a text glyph instead, so the buttons never go blank.
    for (QToolButton *b : {Image1, Image2})
        mail.isNull() ? b->setText(QStringLiteral("@")) : b->setIcon(mail);
    for (QToolButton *b : {Image3, Image4, Image5})
        phone.isNull() ? b->setText(QStringLiteral("☎")) : b->setIcon(phone);
    const QIcon book = kx::themeIcon(QStringLiteral("x-office-address-book"));
    book.isNull() ? Image7->setText(QStringLiteral("…")) : Image7->setIcon(book);
    for (QToolButton *b : {Image1, Image2, Image3, Image4, Image5, Image7})
        b->setAutoRaise(true);

    // eventFilter watches these two fields for the focus leaving them, to run Edit1Exit and
    // Edit2Exit.
    for (QLineEdit *e : {Edit1, Edit2})
        e->installEventFilter(this);

    // A field is named by the caption beside it, for a screen reader too.
    const std::pair<QLabel *, QWidget *> captions[] = {
        {Label1, Edit1},   {Label2, Edit2},   {Label7, Edit6},   {Label6, Edit9},       {Label3, Edit4},
        {Label19, Edit7},  {Label4, Edit5},   {Label20, Edit8},  {Label22, Edit10},     {Label23, Edit11},
        {Label24, Edit12}, {Label25, Edit13}, {Label26, Edit14}, {Label21, ComboBox22}, {Label16, ComboBox16},
    };
    for (const auto &[label, field] : captions)
        label->setBuddy(field);
}

void RecordEditor::layoutControls() {
    auto *people = new QGridLayout;
    int r = 0;
    // Puts a caption, its field and an optional button on grid row r, then moves to the next row.
    auto line = [&](QLabel *label, QWidget *field, QWidget *extra = nullptr) {
        people->addWidget(label, r, 0);
        people->addWidget(field, r, 1);
        if (extra)
            people->addWidget(extra, r, 2);
        label->setBuddy(field);
        ++r;
    };
    line(Label1, Edit1, Button8);
    line(Label2, Edit2);
    line(Label7, Edit6);
    // The check box takes no caption of its own and spans the field and button columns.
    people->addWidget(CheckBox5, r++, 1, 1, 2);
    line(Label6, Edit9);
    line(Label3, Edit4, Image1);
    line(Label19, Edit7, Image2);
    line(Label4, Edit5, Image3);
    line(Label20, Edit8, Image5);
    line(Label22, Edit10, Image4);
    line(Label23, Edit11);
    // The stretch row below the last field keeps the fields packed at the top.
    people->setRowStretch(r, 1);

    auto *address = new QGridLayout(GroupBox1);
    address->addWidget(Label24, 0, 0);
    address->addWidget(Edit12, 0, 1, 1, 2);
    address->addWidget(Label25, 1, 0);
    address->addWidget(Edit13, 1, 1, 1, 2);
    address->addWidget(Label26, 2, 0);
    address->addWidget(Edit14, 2, 1);
    address->addWidget(Image7, 2, 2);
    Label24->setBuddy(Edit12);
    Label25->setBuddy(Edit13);
    Label26->setBuddy(Edit14);

    auto *category = new QGridLayout;
    category->addWidget(Label21, 0, 0);
    category->addWidget(ComboBox22, 0, 1, 1, 3);
    category->addWidget(Button5, 1, 1);
    category->addWidget(Button6, 1, 2);
    category->addWidget(Button7, 1, 3);
    Label21->setBuddy(ComboBox22);

    auto *notes = new QVBoxLayout(GroupBox2);
    notes->addWidget(Memo1);

    auto *signs = new QGridLayout;
    signs->addWidget(Label16, 0, 0);
    signs->addWidget(ComboBox16, 0, 1);
    signs->addWidget(Button4, 0, 2);
    signs->addWidget(Label29, 1, 0);
    signs->addWidget(Label30, 1, 1);
    signs->addWidget(Button9, 1, 2);
    Label16->setBuddy(ComboBox16);

    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox1);
    right->addLayout(category);
    right->addWidget(GroupBox2, 1);
    right->addLayout(signs);

    auto *top = new QHBoxLayout;
    top->addLayout(people, 1);
    top->addLayout(right, 1);

    auto *dates = new QGridLayout(Panel1);
    dates->setContentsMargins(0, 0, 0, 0);
    dates->addWidget(Label5, 0, 6, 1, 3);
    // The screen order differs from rows_: the second other event is shown before death, while
    // rows_ stays in event-kind order.
    static const int shown[] = {kx::RowNameDay, kx::RowBirthday, kx::RowWedding,
                                kx::RowOther,   kx::RowOther2,   kx::RowDeath};
    int line2 = 1;
    for (int i : shown) {
        const RowControls &c = rows_[size_t(i)];
        dates->addWidget(c.label, line2, 0);
        dates->addWidget(c.day, line2, 1);
        dates->addWidget(c.month, line2, 2);
        // The name day row has no year column, so column 3 stays empty on that line.
        if (i != kx::RowNameDay)
            dates->addWidget(c.year, line2, 3);
        dates->addWidget(c.date, line2, 4);
        if (c.name)
            dates->addWidget(c.name, line2, 5);
        dates->addWidget(c.box, line2, 6);
        dates->addWidget(c.lead, line2, 7);
        dates->addWidget(c.before, line2, 8);
        // A row's caption leads to its day list.
        c.label->setBuddy(c.day);
        ++line2;
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Panel1);
    all->addLayout(buttons);
}

void RecordEditor::connectControls() {
    for (int i = 0; i < kx::kEditorRows; ++i) {
        const RowControls &c = rows_[size_t(i)];
        // activated is emitted only for the user's choices, so the program's own setCurrentIndex
        // calls never run seznamZmenen.
        connect(c.day, &QComboBox::activated, this, [this, i] { seznamZmenen(i, kx::RowList::Day); });
        connect(c.month, &QComboBox::activated, this, [this, i] { seznamZmenen(i, kx::RowList::Month); });
        if (i != kx::RowNameDay)
            connect(c.year, &QComboBox::activated, this, [this, i] { seznamZmenen(i, kx::RowList::Year); });
        // dateChanged also fires for changes the program makes; datumZmenen tells the two apart by
        // nastavujidatum.
        connect(c.date, &QDateEdit::dateChanged, this, [this, i] { datumZmenen(i); });
        connect(c.date, &kx::DateField::typedDate, this, [this, i] { datumNapsan(i); });
        connect(c.date, &kx::DateField::refused, this, [this](kx::DateField::Refusal why) {
            kx::MessageBoxes::error(this,
                                    kx::uiText(why == kx::DateField::Refusal::NoSuchDate ? 497 : kTextUnfinishedDate));
        });
        connect(c.date, &QDateEdit::editingFinished, this, [this, i] {
            // A date deferred as half typed is taken when editing ends, even if it never changed
            // again.
            if (halfTyped_[size_t(i)])
                datumNapsan(i);
        });
        // Ticking a box from the program runs its click rule too, as a click does.
        connect(c.box, &QCheckBox::toggled, this, [this, i](bool on) { boxKlik(i, on); });
    }
    // Once the user picks a sign, seznamZmenen stops proposing one from the birthday.
    connect(ComboBox16, &QComboBox::activated, this, [this] { rucnezmeny[6] = true; });
    connect(ComboBox22, &QComboBox::activated, this, &RecordEditor::ComboBox22Change);
    connect(Button1, &QPushButton::clicked, this, &RecordEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &RecordEditor::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &RecordEditor::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &RecordEditor::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &RecordEditor::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &RecordEditor::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &RecordEditor::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &RecordEditor::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &RecordEditor::Button9Click);
    connect(Image1, &QToolButton::clicked, this, [this] { posliemail(Edit4); });
    connect(Image2, &QToolButton::clicked, this, [this] { posliemail(Edit7); });
    connect(Image3, &QToolButton::clicked, this, [this] { vytoc(Edit5); });
    connect(Image4, &QToolButton::clicked, this, [this] { vytoc(Edit10); });
    connect(Image5, &QToolButton::clicked, this, [this] { vytoc(Edit8); });
}

bool RecordEditor::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field for another control; a window losing the focus or a
        // popup opening is no leaving.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == Edit1)
                Edit1Exit();
            else if (watched == Edit2)
                Edit2Exit();
        }
    }
    // The event always goes on to the dialog, so the fields still see their own focus loss.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- set-up, show, load

void RecordEditor::FormCreate() {
    nacitani = 0;
    const QDate today = kx::Clock::today();

    // Each year list gets a heading at index 0 and then the years; the name day's ComboBox21 gets
    // only the heading.
    const QStringList years = kx::yearItems(kx::startYearText(), kx::yearsAscendingSetting(), today);
    const QString yearHead = zvets(kx::uiText(312));
    // Heading first, then 1 .. 31, so a day's index equals its number; the month list is built the
    // same way. nactizaznam and nastavcombazdata rely on this.
    QStringList dayItems{kx::uiText(65)};
    for (int d = 1; d <= 31; ++d)
        dayItems.append(QString::number(d));
    QStringList monthItems{kx::uiText(66)};
    for (int m = 1; m <= 12; ++m)
        monthItems.append(monthListItem(m));
    QStringList leadItems;
    // Ten lead items; FormShow treats any index outside 0 .. 9 as unset.
    for (int i = 98; i <= 107; ++i)
        leadItems.append(kx::uiText(i));

    for (const RowControls &c : rows_) {
        c.day->clear();
        c.day->addItems(dayItems);
        c.month->clear();
        c.month->addItems(monthItems);
        c.year->clear();
        c.year->addItem(yearHead);
        if (c.year != ComboBox21)
            c.year->addItems(years);
        c.lead->clear();
        c.lead->addItems(leadItems);
    }
    ComboBox16->clear();
    ComboBox16->addItem(kNoSign);
    for (int i = 202; i <= 213; ++i)
        ComboBox16->addItem(kx::uiText(i));

    // Captions.
    setWindowTitle(mode_ == Edit ? kx::uiText(135) : kx::uiText(134));
    Label1->setText(kx::uiText(138) + QLatin1Char(':'));
    Label2->setText(kx::uiText(139) + QLatin1Char(':'));
    Label7->setText(kx::uiText(140) + QLatin1Char(':'));
    CheckBox5->setText(kx::uiText(141));
    Label6->setText(kx::uiText(548));
    Label3->setText(kx::uiText(142) + QLatin1Char(':'));
    Label19->setText(kx::uiText(143) + QLatin1Char(':'));
    Label4->setText(kx::uiText(144) + QLatin1Char(':'));
    Label20->setText(kx::uiText(145) + QLatin1Char(':'));
    Label22->setText(kx::uiText(556));
    Label23->setText(kx::uiText(557));
    for (QToolButton *b : {Image1, Image2})
        b->setToolTip(kx::uiText(478));
    for (QToolButton *b : {Image3, Image4, Image5})
        b->setToolTip(kx::uiText(561));
    GroupBox1->setTitle(kx::uiText(443) + QLatin1Char(':'));
    Label24->setText(kx::uiText(440) + QLatin1Char(':'));
    Label25->setText(kx::uiText(441) + QLatin1Char(':'));
    Label26->setText(kx::uiText(442) + QLatin1Char(':'));
    Image7->setToolTip(kx::uiText(720));
    Label21->setText(kx::uiText(549));
    Button5->setText(kx::uiText(550));
    Button6->setText(kx::uiText(551));
    Button7->setText(kx::uiText(61) + QStringLiteral("..."));
    GroupBox2->setTitle(kx::uiText(146) + QLatin1Char(':'));
    Label16->setText(kx::uiText(214) + QLatin1Char(':'));
    Button4->setText(kx::uiText(215));
    Button4->setToolTip(kx::uiText(479));
    Button8->setText(kx::uiText(215));
    Button8->setToolTip(kx::uiText(605));
    Label29->setText(kx::uiText(624));
    Label30->setText(QStringLiteral("---"));
    Button9->setText(kx::uiText(617));
    Button1->setText(mode_ == Edit ? kx::uiText(137) : kx::uiText(136));
    Button2->setText(kx::uiText(60));
    Button3->setText(kx::uiText(26));
    Label5->setText(kx::uiText(151));
    for (const RowControls &c : rows_)
        c.before->setText(kx::uiText(82));
    Label9->setText(kx::uiText(147));
    Label10->setText(kx::uiText(148));
    Label11->setText(kx::uiText(149));
    Label12->setText(kx::uiText(150));
    Label27->setText(kx::uiText(150));
    Label17->setText(kx::uiText(424));
    // A ticked row shows its label bold: room for the bold form keeps the window from widening then.
    for (const RowControls &c : rows_) {
        QFont f = c.label->font();
        f.setBold(true);
        c.label->setMinimumWidth(QFontMetrics(f).horizontalAdvance(c.label->text()) + 2);
    }
    Edit3->setText(kx::namePlaceholder());
    Edit15->setText(kx::namePlaceholder());
    nameControls();

    // The rows go in the order of the event kinds 1 .. 6.
    const kx::StandardNotices leads = kx::repairStandardNotices();
    for (int i = 0; i < kx::kEditorRows; ++i)
        rows_[size_t(i)].lead->setCurrentIndex(leads.ofEventKind(i + 1).index);

    // A section half written by an abandoned new record (a photo chosen before
    // the save) must not reach the next new record.
    if (kx::recordsState().dataini) {
        // The section a new record would be saved as: with 12 records, the one for record 13.
        const QString next = kx::recordSection(kx::recordCount(*kx::recordsState().dataini) + 1);
        if (kx::recordsState().dataini->sectionExists(next)) {
            kx::recordsState().dataini->eraseSection(next);
            ulozdata(this);
        }
    }

    for (const RowControls &c : rows_) {
        // Without the blocker datumZmenen would copy today into the lists; the fields starting at
        // today is what nastavcombazdata tests against.
        const QSignalBlocker quiet(c.date);
        c.date->setDate(today);
    }
    nastavujidatum = 0;

    // The category list is reloaded on every FormCreate, so dalsizaznam also sees categories added
    // meanwhile.
    nacticomba(ComboBox22);
    if (mode_ == Edit) {
        Image7->show();
    } else {
        Image7->hide();
        // A new record starts with no category, all lists on their headings and the boxes
        // unticked.
        ComboBox22->setCurrentIndex(0);
        ComboBox22Change();
        for (const RowControls &c : rows_) {
            c.day->setCurrentIndex(0);
            c.month->setCurrentIndex(0);
            c.year->setCurrentIndex(0);
        }
        ComboBox16->setCurrentIndex(0);
        for (QCheckBox *b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
            b->setChecked(false);
        Edit1->setFocus();
    }
}

void RecordEditor::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only shows made by the program run FormShow, not a window restored by the system.
    if (!event->spontaneous())
        FormShow();
}

void RecordEditor::nameControls() {
    // The rows read alike ("Den", "Měsíc", "Rok", a box without a caption):
    // each control says the event it belongs to.
    for (int r = 0; r < kEditorRows; ++r) {
        const RowControls &c = rows_[size_t(r)];
        const QString event = eventName(r);
        c.day->setAccessibleName(partName(event, kx::uiText(65)));
        c.month->setAccessibleName(partName(event, kx::uiText(66)));
        c.year->setAccessibleName(partName(event, kx::uiText(312)));
        c.date->setAccessibleName(partName(event, kx::uiText(239)));
        c.lead->setAccessibleName(partName(event, kx::uiText(82)));
        c.box->setAccessibleName(kx::uiText(kRemindOfEvent + r));
        if (c.name)
            c.name->setAccessibleName(partName(event, kx::uiText(197)));
    }
    // Buttons that show an icon, or the same word as another, say what they act on.
    Image1->setAccessibleName(partName(kx::uiText(142), kx::uiText(478)));
    Image2->setAccessibleName(partName(kx::uiText(143), kx::uiText(478)));
    Image3->setAccessibleName(partName(kx::uiText(144), kx::uiText(561)));
    Image5->setAccessibleName(partName(kx::uiText(145), kx::uiText(561)));
    Image4->setAccessibleName(partName(kx::uiText(556), kx::uiText(561)));
    Image7->setAccessibleName(kx::uiText(720));
    Button4->setAccessibleName(partName(kx::uiText(214), kx::uiText(215)));
    Button8->setAccessibleName(partName(kx::uiText(147), kx::uiText(215)));
    Button5->setAccessibleName(partName(kx::uiText(549), Button5->text()));
    Button6->setAccessibleName(partName(kx::uiText(549), Button6->text()));
    Button7->setAccessibleName(partName(kx::uiText(549), Button7->text()));
    Memo1->setAccessibleName(kx::uiText(146));
    // The rows' panel, where the focus rests after "Zjistit".
    Panel1->setAccessibleName(kx::uiText(kEventsAndRemindersName));
}

void RecordEditor::FormShow() {
    saved_ = false;
    // Flags left set by nactizaznam ticking boxes are cleared, so only the user's later clicks
    // count as manual.
    rucnezmeny.fill(false);
    // While a loaded record's fields are brought in line, datumZmenen must not tick boxes by its
    // own rules.
    nacitani = mode_ == Edit ? 1 : 0;
    for (int i = 0; i < kx::kEditorRows; ++i)
        nastavdatumzcomb(i);
    nacitani = 0;
    const kx::StandardNotices leads = kx::standardNotices();
    for (int i = 0; i < kx::kEditorRows; ++i) {
        QComboBox *lead = rows_[size_t(i)].lead;
        // -1 comes from nactizaznam for a stored lead the list does not offer.
        if (lead->currentIndex() < 0 || lead->currentIndex() >= 10)
            lead->setCurrentIndex(leads.ofEventKind(i + 1).index);
    }
}

void RecordEditor::vyberrok(int r, const QString &year) {
    QComboBox *list = rows_[size_t(r)].year;
    // An empty year and the name day row both go to the heading.
    if (year.isEmpty() || list == ComboBox21) {
        list->setCurrentIndex(0);
        return;
    }
    int i = list->findText(year, Qt::MatchExactly);
    // i below 1 means not found (-1), or only the heading itself matched.
    if (i < 1) {
        // A year the list does not offer (before Startyear, say) is kept in this
        // row's list rather than lost on the next save.
        QStringList years;
        for (int k = 1; k < list->count(); ++k)
            years.append(list->itemText(k));
        const bool ascending = kx::yearsAscendingSetting();
        // The position is counted among the years alone, so one is added to step past the heading.
        i = kx::yearInsertPosition(years, year.toInt(), ascending) + 1;
        list->insertItem(i, year);
    }
    list->setCurrentIndex(i);
}

void RecordEditor::nactizaznam(int n) {
    if (!kx::recordsState().dataini)
        return;
    const kx::RecordForm f = kx::readRecordForm(*kx::recordsState().dataini, n);
    Edit10->setText(f.mo);
    Edit11->setText(f.fa);
    Edit1->setText(f.jm);
    Edit2->setText(f.pr);
    Edit6->setText(f.ni);
    Edit4->setText(f.em);
    Edit7->setText(f.e2);
    Edit5->setText(f.tl);
    Edit8->setText(f.t2);
    Edit9->setText(f.ti);
    Edit12->setText(f.au);
    Edit13->setText(f.am);
    Edit14->setText(f.ap);

    const QString category =
        f.ka > 0 ? kx::recordsState().dataini->readString(kx::kCategorySection, QString::number(f.ka)) : QString();
    const int ci = category.isEmpty() ? -1 : ComboBox22->findText(category, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Index 0, the heading, stands for no category.
    ComboBox22->setCurrentIndex(ci > 0 ? ci : 0);
    // Remembered apart from the list so that Button6Click and Button7Click can tell whether it was
    // the record's own category they renamed or deleted.
    kategoriezaznamu_ = ci > 0 ? category : QString();
    ComboBox22Change();

    Memo1->setPlainText(f.notes);
    if (f.jn)
        CheckBox5->setChecked(true);
    for (int i = 0; i < kx::kEditorRows; ++i) {
        const kx::DateRow &r = f.rows[size_t(i)];
        // The stored day and month are list indices directly, thanks to the heading items. Setting
        // them does not emit activated, and the date fields follow only in FormShow.
        rows_[size_t(i)].day->setCurrentIndex(r.day);
        rows_[size_t(i)].month->setCurrentIndex(r.month);
    }
    ComboBox16->setCurrentIndex(f.zv);
    for (int i = 0; i < kx::kEditorRows; ++i)
        if (i != kx::RowNameDay)
            vyberrok(i, f.rows[size_t(i)].year);
    // An empty name shows the placeholder text.
    Edit3->setText(f.rows[kx::RowOther].name.isEmpty() ? kx::namePlaceholder() : f.rows[kx::RowOther].name);
    Edit15->setText(f.rows[kx::RowOther2].name.isEmpty() ? kx::namePlaceholder() : f.rows[kx::RowOther2].name);
    for (int i = 0; i < kx::kEditorRows; ++i) {
        const int lead = f.rows[size_t(i)].lead;
        if (lead >= 0) // 60 days has no item: the show handler then picks the standard
            rows_[size_t(i)].lead->setCurrentIndex(lead < rows_[size_t(i)].lead->count() ? lead : -1);
    }
    for (int i = 0; i < kx::kEditorRows; ++i)
        if (f.rows[size_t(i)].ticked)
            rows_[size_t(i)].box->setChecked(true);
    Label30->setText(kx::chineseSignText(rowState(kx::RowBirthday)));
    // Edit-mode captions, set again because FormCreate chose them from mode_.
    Button1->setText(kx::uiText(137));
    setWindowTitle(kx::uiText(135));
}

// ---------------------------------------------------------------- rows

kx::DateRow RecordEditor::rowState(int r) const {
    const RowControls &c = rows_[size_t(r)];
    kx::DateRow d;
    d.day = chosen(c.day);
    d.month = chosen(c.month);
    // The year is taken only when a real year is chosen, and never for the name day row.
    if (c.year != ComboBox21 && c.year->currentIndex() > 0)
        d.year = c.year->currentText();
    d.ticked = c.box->isChecked();
    d.lead = c.lead->currentIndex();
    // Only the two other-event rows carry a name.
    if (c.name)
        d.name = c.name->text();
    return d;
}

kx::RecordForm RecordEditor::formular() const {
    kx::RecordForm f;
    f.jm = Edit1->text();
    f.pr = Edit2->text();
    f.ni = Edit6->text();
    f.ti = Edit9->text();
    f.em = Edit4->text();
    f.e2 = Edit7->text();
    f.tl = Edit5->text();
    f.t2 = Edit8->text();
    f.mo = Edit10->text();
    f.fa = Edit11->text();
    f.au = Edit12->text();
    f.am = Edit13->text();
    f.ap = Edit14->text();
    f.zv = chosen(ComboBox16);
    // The heading gives category 0; any other name is turned into its number by zjistikat.
    f.ka = ComboBox22->currentIndex() < 1 ? 0 : zjistikat(ComboBox22->currentText());
    f.notes = Memo1->toPlainText();
    f.jn = CheckBox5->isChecked();
    for (int i = 0; i < kx::kEditorRows; ++i)
        f.rows[size_t(i)] = rowState(i);
    return f;
}

void RecordEditor::boxKlik(int r, bool ticked) {
    // Marks the row as set by hand, so zaskrtni no longer ticks it. This also happens when the
    // program ticks it, until FormShow clears the flags.
    rucnezmeny[size_t(r)] = true;
    rows_[size_t(r)].lead->setEnabled(ticked);
    setBold(rows_[size_t(r)].label, ticked);
}

void RecordEditor::zaskrtni(int r) {
    // Automatic ticking applies only to rows the user has not set since the window was shown.
    if (!rucnezmeny[size_t(r)])
        rows_[size_t(r)].box->setChecked(true);
}

void RecordEditor::seznamZmenen(int r, kx::RowList changed) {
    const kx::DateRow state = rowState(r);
    // ticksOnListChange decides from the row and the list that changed whether the row gets
    // ticked.
    if (kx::ticksOnListChange(r, changed, state))
        zaskrtni(r);
    if (r == kx::RowBirthday) {
        // A change of day or month proposes a zodiac sign, unless the user picked one; a year
        // change only updates the Chinese sign.
        if (changed != kx::RowList::Year && !rucnezmeny[6] && state.hasDate())
            ComboBox16->setCurrentIndex(kx::proposedZodiac(state));
        Label30->setText(kx::chineseSignText(state));
    }
    nastavdatumzcomb(r);
}

void RecordEditor::nastavdatumzcomb(int r) {
    const QDate d = kx::dateFromLists(rowState(r), kx::Clock::today());
    kx::DateField *field = rows_[size_t(r)].date;
    // Makes the dateChanged that takeDate may emit skip writing back into the lists.
    nastavujidatum = 1;
    // A date chosen in the lists replaces a text typed into the field, the same date too.
    if (field->isTyping() || field->date() != d)
        field->takeDate(d);
    nastavujidatum = 0;
}

void RecordEditor::datumZmenen(int r) {
    const kx::DateField *field = rows_[size_t(r)].date;
    // Only the user's own edits are examined. While they are typing, or the focused field holds no
    // complete date, the lists wait.
    if (nastavujidatum == 0 &&
        (field->isTyping() || (field->hasFocus() && !kx::completeTypedDate(field->text()).isValid()))) {
        // Half typed (a year 197 on the way to 1975): the lists wait for the whole date.
        halfTyped_[size_t(r)] = true;
        return;
    }
    // Lists follow the field only for the user's changes; program changes came from the lists
    // already.
    if (nastavujidatum == 0)
        nastavcombazdata(r);
    // No automatic ticking while FormShow loads a record.
    if (nacitani == 0 && kx::ticksOnDateChange(r, rowState(r)))
        zaskrtni(r);
}

void RecordEditor::datumNapsan(int r) {
    halfTyped_[size_t(r)] = false;
    // An incomplete typed date is left for the field itself to refuse.
    if (!kx::completeTypedDate(rows_[size_t(r)].date->text()).isValid())
        return;
    nastavcombazdata(r, true);
    if (nacitani == 0 && kx::ticksOnDateChange(r, rowState(r)))
        zaskrtni(r);
}

void RecordEditor::nastavcombazdata(int r, bool typed) {
    const QDate d = rows_[size_t(r)].date->date();
    // The fields start at today, so today from the arrows or the calendar leaves the
    // lists alone; a date the user typed is taken whatever it is.
    if (!typed && d == kx::Clock::today())
        return;
    // The heading items make the index equal the day and month numbers.
    rows_[size_t(r)].day->setCurrentIndex(d.day());
    rows_[size_t(r)].month->setCurrentIndex(d.month());
    if (r != kx::RowNameDay)
        vyberrok(r, QString::number(d.year()));
}

// ---------------------------------------------------------------- names, signs, links

void RecordEditor::Edit1Exit() {
    // The text is trimmed, then zvets is applied, and it is rewritten only when it differs, so an
    // unchanged field is not touched.
    const QString name = zvets(Edit1->text().trimmed());
    if (name != Edit1->text())
        Edit1->setText(name);
    // Only a new record whose name day lacks a day or a month gets a lookup when the name field is
    // left.
    if (!name.isEmpty() && mode_ == New && (chosen(ComboBox4) == 0 || chosen(ComboBox5) == 0))
        hledejsvatek();
}

void RecordEditor::Edit2Exit() {
    const QString name = zvets(Edit2->text().trimmed());
    if (name != Edit2->text())
        Edit2->setText(name);
}

void RecordEditor::hledejsvatek() {
    const std::optional<kx::DayAndMonth> found = kx::findNameDay(Edit1->text().trimmed());
    if (!found)
        return;
    ComboBox4->setCurrentIndex(found->day);
    ComboBox5->setCurrentIndex(found->month);
    // Ticking runs boxKlik, so the row also counts as set by hand.
    CheckBox2->setChecked(true);
    // The field beside the lists shows the day found this year, or no date (29
    // February in a common year), never a second date.
    const QDate day(kx::Clock::today().year(), found->month, found->day);
    nastavujidatum = 1;
    if (day.isValid())
        DateEdit5->takeDate(day);
    else
        DateEdit5->showNoDate();
    nastavujidatum = 0;
}

void RecordEditor::Button8Click() {
    if (Edit1->text().trimmed().isEmpty())
        kx::MessageBoxes::error(this, kx::uiText(604));
    else
        hledejsvatek();
    // The focus goes to the rows' panel, where the found name day is.
    Panel1->setFocus();
}

void RecordEditor::Button4Click() {
    // The sign is made automatic again. Passing Month as the changed list makes seznamZmenen
    // propose it, which Year would not.
    rucnezmeny[6] = false;
    if (rowState(kx::RowBirthday).hasDate())
        seznamZmenen(kx::RowBirthday, kx::RowList::Month);
    else
        kx::MessageBoxes::error(this, kx::uiText(343));
    Panel1->setFocus();
}

void RecordEditor::posliemail(QLineEdit *address) {
    const QString a = address->text().trimmed();
    if (a.isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(499));
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(a);
    kx::openUrl(url);
}

void RecordEditor::vytoc(QLineEdit *number) {
    const QString n = number->text().trimmed();
    if (n.isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(560));
        return;
    }
    kx::dialRecord(this, n);
}

void RecordEditor::Button9Click() {
    if (!kx::recordsState().dataini)
        return;
    // A new record's photo goes into the section it will be saved as.
    if (mode_ == Edit)
        kx::openPhoto(record_);
    else
        kx::openPhoto(kx::recordCount(*kx::recordsState().dataini) + 1,
                      Edit1->text() + QLatin1Char(' ') + Edit2->text());
}

void RecordEditor::Button3Click() {
    kx::MessageBoxes::information(this, kx::uiText(500));
    // The focus goes back to the first name field after the message.
    Edit1->setFocus();
}

// ---------------------------------------------------------------- categories

void RecordEditor::ComboBox22Change() {
    // Only a real category, not the heading at index 0, can be renamed or deleted.
    const bool real = ComboBox22->currentIndex() > 0;
    Button6->setEnabled(real);
    Button7->setEnabled(real);
}

void RecordEditor::vyberkategorii(const QString &name, Qt::CaseSensitivity cs) {
    // The list is reloaded first, so a category just added or renamed can be found.
    nacticomba(ComboBox22);
    int found = 0;
    // Item 0, the heading, is skipped; an empty or unknown name selects the heading.
    for (int i = 1; i < ComboBox22->count() && !name.isEmpty(); ++i)
        if (ComboBox22->itemText(i).compare(name, cs) == 0) {
            found = i;
            break;
        }
    ComboBox22->setCurrentIndex(found);
    ComboBox22Change();
}

void RecordEditor::Button5Click() {
    {
        // The dialog is closed and destroyed at the end of this block, before the focus goes back.
        CategoryNameDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted && !dialog.outcome().isEmpty())
            vyberkategorii(dialog.outcome(), Qt::CaseInsensitive);
    }
    ComboBox22->setFocus();
}

void RecordEditor::Button6Click() {
    if (ComboBox22->currentIndex() < 1)
        return;
    const QString old = ComboBox22->currentText();
    {
        CategoryNameDialog dialog(this, old);
        const QString name = dialog.exec() == QDialog::Accepted ? dialog.outcome() : QString();
        if (!name.isEmpty()) {
            vyberkategorii(name, Qt::CaseInsensitive);
            // When the renamed category was the record's own, the record follows it to the new
            // name.
            if (kategoriezaznamu_ == old)
                kategoriezaznamu_ = name;
        }
    }
    ComboBox22->setFocus();
}

void RecordEditor::Button7Click() {
    if (ComboBox22->currentIndex() < 1 || !kx::recordsState().dataini)
        return;
    const QString name = ComboBox22->currentText();
    if (kx::MessageBoxes::yesNo(this, kx::uiText(552) + name + kx::uiText(553), kx::uiText(485)) !=
        kx::MessageBoxes::Answer::Yes) {
        ComboBox22->setFocus();
        return;
    }
    // A name zjistikat cannot number deletes nothing, but the list is still reloaded.
    const int d = zjistikat(name);
    if (d > 0) {
        kx::deleteCategory(*kx::recordsState().dataini, d);
        ulozdata(this);
    }
    // The open record keeps its own category unless that was the one deleted.
    if (kategoriezaznamu_ == name)
        kategoriezaznamu_.clear();
    // Case-sensitive, as the stored name of the record's own category is matched exactly.
    vyberkategorii(kategoriezaznamu_, Qt::CaseSensitive);
    ComboBox22->setFocus();
}

// ---------------------------------------------------------------- save and cancel

void RecordEditor::Button1Click() {
    // A date typed into a field and not taken would be lost without a word.
    if (kx::DateField::refuseUnfinishedIn(this))
        return;
    // A second e-mail alone moves into the first field.
    if (Edit4->text().isEmpty() && !Edit7->text().isEmpty()) {
        Edit4->setText(Edit7->text());
        Edit7->clear();
    }
    if (!kx::recordsState().dataini)
        return;
    const kx::RecordForm f = formular();
    // checkRecord returns the number of an error text, or 0 when the form is acceptable.
    if (const int text = kx::checkRecord(f)) {
        kx::MessageBoxes::error(this, kx::uiText(text));
        return;
    }
    // Only a new record is checked for duplicates; choosing Ok saves it anyway.
    if (mode_ != Edit && kx::findDuplicate(*kx::recordsState().dataini, f) > 0 &&
        kx::MessageBoxes::okCancel(this, kx::uiText(341)) != kx::MessageBoxes::Answer::Ok)
        return;
    // A save that fails leaves the document as it was and the window open with the
    // typed record, so nothing looks saved that is not, and Save can be tried again.
    // What the save writes is kept and taken back, not a copy of the whole document.
    const int n = mode_ == Edit ? record_ : kx::recordCount(*kx::recordsState().dataini) + 1;
    // The undo is taken before the write, so it holds what the write replaces.
    const kx::RecordSaveUndo undo(*kx::recordsState().dataini, n);
    kx::writeRecordForm(*kx::recordsState().dataini, n, f);
    if (mode_ != Edit)
        kx::recordsState().dataini->writeString(kx::kCountSection, kx::kCountSection, QString::number(n));
    if (!ulozdata(this)) {
        undo.restore(*kx::recordsState().dataini);
        return;
    }
    saved_ = true;
    cancelled_ = false;
    if (mode_ == Edit) {
        kx::refreshProgram();
        accept();
        return;
    }
    kx::refreshProgram();
    if (kx::MessageBoxes::yesNo(this, kx::uiText(423), kx::uiText(485)) == kx::MessageBoxes::Answer::Yes)
        dalsizaznam();
    else
        accept();
}

void RecordEditor::dalsizaznam() {
    // Edit3 and Edit15 are not cleared here; FormCreate resets them to the placeholder.
    for (QLineEdit *e :
         {Edit1, Edit2, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14})
        e->clear();
    Memo1->clear();
    CheckBox5->setChecked(false);
    CheckBox7->setChecked(false);
    kategoriezaznamu_.clear();
    // The saved record now lies within the count, so the section FormCreate erases is the one
    // after it. FormShow is run by hand since no new show event comes.
    FormCreate();
    FormShow();
    Edit1->setFocus();
}

void RecordEditor::smazrozepsany() {
    // Only a new record can leave a half-written section behind; an edited record's section is its
    // own.
    if (mode_ == Edit || !kx::recordsState().dataini)
        return;
    const QString next = kx::recordSection(kx::recordCount(*kx::recordsState().dataini) + 1);
    if (kx::recordsState().dataini->sectionExists(next)) {
        // The photo goes first, while the section it belongs to still exists.
        kx::removePhoto(*kx::recordsState().dataini, kx::recordCount(*kx::recordsState().dataini) + 1);
        kx::recordsState().dataini->eraseSection(next);
        ulozdata(this);
    }
}

void RecordEditor::Button2Click() {
    cancelled_ = true;
    saved_ = false;
    // Nothing of an abandoned new record (a photo already chosen, say) stays behind.
    smazrozepsany();
    QDialog::reject();
}

// The close button and Escape both reach reject, so they too clean up as Cancel does.
void RecordEditor::reject() { Button2Click(); }

void RecordEditor::Image7Click() {
    // A new record has no section yet, so the address book has nothing to open.
    if (!kx::recordsState().dataini || record_ <= 0)
        return;
    // The fields the address book changed in the file come over; what the user
    // typed in the others stays.
    struct Taken {
        const QString &key;
        QLineEdit *edit;
    };
    const Taken taken[] = {{kx::kFirstNameKey, Edit1}, {kx::kSurnameKey, Edit2}, {kx::kTitleKey, Edit9},
                           {kx::kStreetKey, Edit12},   {kx::kTownKey, Edit13},   {kx::kPostcodeKey, Edit14}};
    const QString s = kx::recordSection(record_);
    QStringList before;
    for (const Taken &t : taken)
        before << kx::recordsState().dataini->readString(s, t.key);
    // The address book may write into this record's section; only the keys whose values changed
    // there are copied into the fields.
    kx::openAddressBookOf(record_, this);
    for (int i = 0; i < int(std::size(taken)); ++i) {
        const QString now = kx::recordsState().dataini->readString(s, taken[i].key);
        if (now != before[i])
            taken[i].edit->setText(now);
    }
}

} // namespace kx
