/*
 * A modal address-book dialog: the data file's addresses, each with a tick box, edit fields for
 * the current entry, and print options for a list, labels or envelopes. Field edits go back into
 * `entries_` when a field loses focus and when the current row changes. `zmenyadres` marks edits
 * to numbered entries. On the first show the stored print settings are loaded and `loaded_` is
 * set. Closing, through `done`, first offers to save changed addresses, then writes the print
 * settings. Preview, save and print all build their report through `pripravsestavu`.
 * `openAddressBook` sets the preset record around one modal run.
 */
#include "views/ui/address_book.h"

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/ui/print_dialog.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/state.h"
#include "texts/edition.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/state.h"
#include "views/ui/report_save_dialog.h"

#include "platform/ui/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kx {

AddressBook::AddressBook(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form49"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(720));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(kx::uiText(720)); // a list is not named by the captions around it
    GroupBox3 = new QGroupBox(kx::uiText(443), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(GroupBox3);
    // These arrays and `edits()` list the fields in one order, indexed by `cAdresa::Field(i)`, so
    // field i's label, edit and caption slot belong together.
    QLabel **labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    QLineEdit **fields[] = {&edtOsloveni, &edtTitulPred, &edtKrestni, &edtPrijmeni, &edtTitulZa,
                            &edtUlice,    &edtMesto,     &edtPsc,     &edtStat};
    const char *editNames[] = {"edtOsloveni", "edtTitulPred", "edtKrestni", "edtPrijmeni", "edtTitulZa",
                               "edtUlice",    "edtMesto",     "edtPsc",     "edtStat"};
    const int textSlots[] = {703, 704, 138, 139, 705, 440, 441, 442, 706};
    for (int i = 0; i < kx::cAdresa::FieldCount; ++i) {
        *labels[i] = new QLabel(kx::uiText(textSlots[i]), GroupBox3);
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        *fields[i] = new QLineEdit(GroupBox3);
        (*fields[i])->setObjectName(QString::fromLatin1(editNames[i]));
        (*labels[i])->setBuddy(*fields[i]);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*fields[i], i, 1);
        // Leaving any field writes every field of the current entry back through `editExit`.
        connect(*fields[i], &QLineEdit::editingFinished, this, &AddressBook::editExit);
    }

    Button1 = new QPushButton(kx::uiText(701), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    JvImgBtn2 = new QPushButton(kx::themeIcon(QStringLiteral("help-contents")), kx::uiText(26), this);
    JvImgBtn2->setObjectName(QStringLiteral("JvImgBtn2"));
    Button2 = new QPushButton(kx::uiText(282), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // With auto-default off, none of these becomes the dialog's default button on focus, so Enter
    // in a field presses nothing.
    for (QPushButton *b : {Button1, JvImgBtn2, Button2})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &AddressBook::Button1Click);
    connect(JvImgBtn2, &QPushButton::clicked, this, &AddressBook::JvImgBtn2Click);
    // Rejecting still goes through `done`, so the close steps run.
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });

    // Printing.
    GroupBox1 = new QGroupBox(kx::uiText(708), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    using kx::named;
    rbtnSeznam = named(new QRadioButton(kx::uiText(710), GroupBox1), "rbtnSeznam");
    rbtnStitky = named(new QRadioButton(kx::uiText(709), GroupBox1), "rbtnStitky");
    rbtnObalky = named(new QRadioButton(kx::uiText(721), GroupBox1), "rbtnObalky");
    rbtnSeznam->setChecked(true);
    chbPosloupcich = named(new QCheckBox(kx::uiText(716), GroupBox1), "chbPosloupcich");
    chbPosloupcich->setChecked(true);
    Label10 = named(new QLabel(kx::uiText(712), GroupBox1), "Label10");
    SpinEdit1 = named(new QSpinBox(GroupBox1), "SpinEdit1");
    SpinEdit1->setRange(1, 10);
    chbPevnaVyska = named(new QCheckBox(kx::uiText(717), GroupBox1), "chbPevnaVyska");
    SpinEdit2 = named(new QSpinBox(GroupBox1), "SpinEdit2");
    SpinEdit2->setRange(10, 99);
    // The 45 mm default holds only until `FormShow` loads stored settings.
    SpinEdit2->setValue(45);
    Label13 = named(new QLabel(QStringLiteral("mm"), GroupBox1), "Label13");
    cbTypObalky = named(new QComboBox(GroupBox1), "cbTypObalky");
    cbTypObalky->addItems({kx::uiText(722) + QStringLiteral(" 225x98 mm"),
                           kx::uiText(722) + QStringLiteral(" 192x114 mm"), kx::uiText(723)});
    Label11 = named(new QLabel(kx::uiText(724), GroupBox1), "Label11");
    SpinOdsazLeva = named(new QSpinBox(GroupBox1), "SpinOdsazLeva");
    Label12 = named(new QLabel(kx::uiText(725), GroupBox1), "Label12");
    SpinOdsazHorni = named(new QSpinBox(GroupBox1), "SpinOdsazHorni");
    for (QSpinBox *sp : {SpinOdsazLeva, SpinOdsazHorni})
        sp->setRange(1, 999);
    JvImgBtn1 =
        named(new QPushButton(kx::themeIcon(QStringLiteral("help-contents")), QString(), GroupBox1), "JvImgBtn1");
    if (JvImgBtn1->icon().isNull()) // no icon theme: the button still says what it is
        JvImgBtn1->setText(QStringLiteral("?"));
    // The spin boxes by the captions beside them, the height by its box; the
    // envelope's help told from the window's (an icon alone is no name).
    Label10->setBuddy(SpinEdit1);
    Label11->setBuddy(SpinOdsazLeva);
    Label12->setBuddy(SpinOdsazHorni);
    // The height box has no caption of its own, so its name joins the fixed-height box's caption
    // with the unit label.
    SpinEdit2->setAccessibleName(kx::uiText(kx::kNamedPart).arg(kx::zvets(chbPevnaVyska->text()), Label13->text()));
    JvImgBtn1->setAccessibleName(kx::uiText(kx::kNamedPart).arg(kx::uiText(26), kx::uiText(722).toLower()));
    auto *g1 = new QGridLayout(GroupBox1);
    g1->addWidget(rbtnSeznam, 0, 0, 1, 3);
    g1->addWidget(chbPosloupcich, 1, 1, 1, 2);
    g1->addWidget(rbtnStitky, 2, 0, 1, 3);
    g1->addWidget(Label10, 3, 1);
    g1->addWidget(SpinEdit1, 3, 2);
    g1->addWidget(chbPevnaVyska, 4, 1);
    auto *height = new QHBoxLayout;
    height->addWidget(SpinEdit2);
    height->addWidget(Label13);
    g1->addLayout(height, 4, 2);
    g1->addWidget(rbtnObalky, 5, 0, 1, 3);
    g1->addWidget(cbTypObalky, 6, 1, 1, 2);
    g1->addWidget(Label11, 7, 1);
    g1->addWidget(SpinOdsazLeva, 7, 2);
    g1->addWidget(Label12, 8, 1);
    g1->addWidget(SpinOdsazHorni, 8, 2);
    g1->addWidget(JvImgBtn1, 8, 3);
    // Column 0 is a narrow indent, so each style's options sit under its radio button.
    g1->setColumnMinimumWidth(0, 12);

    GroupBox2 = new QGroupBox(kx::uiText(707), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    chbZobrazOsl = named(new QCheckBox(kx::uiText(703), GroupBox2), "chbZobrazOsl");
    CheckBox2 = named(new QCheckBox(kx::uiText(704), GroupBox2), "CheckBox2");
    CheckBox3 = named(new QCheckBox(kx::uiText(705), GroupBox2), "CheckBox3");
    chbVolneRadky = named(new QCheckBox(kx::uiText(726), GroupBox2), "chbVolneRadky");
    chbPscnanovy = named(new QCheckBox(kx::uiText(711), GroupBox2), "chbPscnanovy");
    // The boxes that print a field are told from the field of the same caption.
    for (QCheckBox *c : {chbZobrazOsl, CheckBox2, CheckBox3}) {
        const QString field = c->text();
        c->setAccessibleName(
            kx::uiText(kx::kNamedPart).arg(GroupBox2->title(), field.left(1).toLower() + field.mid(1)));
    }
    auto *g2 = new QVBoxLayout(GroupBox2);
    for (QCheckBox *c : {chbZobrazOsl, CheckBox2, CheckBox3, chbVolneRadky, chbPscnanovy})
        g2->addWidget(c);
    JvBitBtn1 = named(new QPushButton(kx::themeIcon(QStringLiteral("document-print-preview")), kx::uiText(713), this),
                      "JvBitBtn1");
    JvBitBtn2 = named(new QPushButton(kx::uiText(714) + QStringLiteral("..."), this), "JvBitBtn2");
    JvBitBtn3 = named(new QPushButton(kx::uiText(715), this), "JvBitBtn3");
    JvImgBtn3 =
        named(new QPushButton(kx::themeIcon(QStringLiteral("document-save-as")), kx::uiText(373), this), "JvImgBtn3");
    JvBitBtn4 =
        named(new QPushButton(kx::themeIcon(QStringLiteral("document-print")), kx::uiText(64), this), "JvBitBtn4");
    for (QPushButton *b : {JvImgBtn1, JvBitBtn1, JvBitBtn2, JvBitBtn3, JvBitBtn4, JvImgBtn3})
        b->setAutoDefault(false);
    connect(JvBitBtn1, &QPushButton::clicked, this, [this] {
        JvBitBtn1Click();
        ListBox1->setFocus();
    });
    connect(JvBitBtn3, &QPushButton::clicked, this, [this] {
        // The printer object outlives this dialog run, so the choices made here reach printing.
        QPrintDialog setup(&tiskarna(), this);
        setup.setWindowTitle(kx::uiText(715));
        setup.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
        // Accepting sets `tiskarnaNastavena_`. `JvBitBtn4Click` passes its negation to
        // `printPagesOn`.
        if (setup.exec() == QDialog::Accepted) // the choice stays in the window's printer for "Tisk"
            tiskarnaNastavena_ = true;
        ListBox1->setFocus();
    });
    connect(JvImgBtn3, &QPushButton::clicked, this, [this] {
        JvImgBtn3Click();
        ListBox1->setFocus();
    });
    connect(JvBitBtn2, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The font is replaced only on OK. `pripravsestavu` passes `pismo` to the report.
        const QFont f = QFontDialog::getFont(&ok, pismo, this);
        if (ok)
            pismo = f;
    });
    for (QRadioButton *r : {rbtnSeznam, rbtnStitky, rbtnObalky})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbtnSeznamClick();
        });
    connect(cbTypObalky, &QComboBox::currentIndexChanged, this, &AddressBook::cbTypObalkyChange);
    // Only the custom type (index 2) keeps the box values as custom offsets. For other types, the
    // offsets `cbTypObalkyChange` shows do not overwrite the stored custom ones.
    connect(SpinOdsazLeva, &QSpinBox::valueChanged, this, [this](int v) {
        if (cbTypObalky->currentIndex() == 2)
            vlastniodsazenizleva = v;
    });
    connect(SpinOdsazHorni, &QSpinBox::valueChanged, this, [this](int v) {
        if (cbTypObalky->currentIndex() == 2)
            vlastniodsazenishora = v;
    });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] {
        // `loaded_` is false while the constructor and `FormShow` fill the boxes. Only a user
        // change after loading ticks the fixed-height box.
        if (loaded_)
            chbPevnaVyska->setChecked(true);
    });
    connect(JvImgBtn1, &QPushButton::clicked, this, [this] { kx::MessageBoxes::information(this, kx::uiText(727)); });
    connect(JvBitBtn4, &QPushButton::clicked, this, [this] {
        JvBitBtn4Click();
        ListBox1->setFocus();
    });
    // Sets the enabled states and offsets for the default list style before any settings are
    // loaded.
    rbtnSeznamClick();
    cbTypObalkyChange();

    auto *printing = new QVBoxLayout;
    printing->addWidget(GroupBox1);
    printing->addWidget(GroupBox2);
    printing->addWidget(JvBitBtn1);
    printing->addWidget(JvBitBtn2);
    printing->addWidget(JvBitBtn3);
    printing->addWidget(JvBitBtn4);
    printing->addWidget(JvImgBtn3);
    printing->addStretch(1);

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(ListBox1, 1);
    left->addWidget(Button1);
    top->addLayout(left, 1);
    top->addWidget(GroupBox3, 1, Qt::AlignTop);
    top->addLayout(printing);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(JvImgBtn2);
    bottom->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    // At least 860 by 504, larger if the layout needs it.
    setFixedSize(std::max(860, sizeHint().width()), std::max(504, sizeHint().height()));

    // The data file may still be absent after this, so each use below checks again.
    if (!kx::recordsState().dataini)
        otevridata(this);
    // Cleared before loading, so only edits made in this window count.
    zmenyadres = false;
    if (kx::recordsState().dataini)
        entries_ = kx::readAddresses(*kx::recordsState().dataini, kx::viewsState().predvolenyzaznam == 0);
    else if (kx::viewsState().predvolenyzaznam == 0)
        entries_.emplace_back();
    int selected = 0;
    // Every entry is one line: the list lays them out without measuring each. An
    // item is complete before it joins the list, so the list hears of it once.
    ListBox1->setUniformItemSizes(true);
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto *it = new QListWidgetItem(kx::addressCaption(entries_[i]));
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Only a preset record above zero ticks and selects its entry. Otherwise row 0 is current
        // and nothing is ticked.
        const bool preset =
            kx::viewsState().predvolenyzaznam > 0 && entries_[i].cislo() == kx::viewsState().predvolenyzaznam;
        it->setCheckState(preset ? Qt::Checked : Qt::Unchecked);
        ListBox1->addItem(it);
        if (preset)
            selected = int(i);
    }
    if (!entries_.empty())
        ListBox1->setCurrentRow(selected);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        editExit(); // the field being edited belongs to the entry left
        ListBox1Click();
    });
    ListBox1Click();
}

AddressBook::~AddressBook() = default;

QPrinter &AddressBook::tiskarna() {
    // Created on first use and kept for the window's life, so the setup dialog and printing share
    // one printer.
    if (!tiskarna_)
        tiskarna_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *tiskarna_;
}

std::array<QLineEdit *, kx::cAdresa::FieldCount> AddressBook::edits() const {
    return {edtOsloveni, edtTitulPred, edtKrestni, edtPrijmeni, edtTitulZa, edtUlice, edtMesto, edtPsc, edtStat};
}

void AddressBook::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Settings are loaded on the first show only. Focus returns to the list on every show.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    ListBox1->setFocus();
}

void AddressBook::ListBox1Click() {
    // With no current row (-1) every field is cleared.
    current_ = ListBox1->currentRow();
    const auto e = edits();
    for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
        e[size_t(f)]->setText(current_ >= 0 && current_ < int(entries_.size())
                                  ? entries_[size_t(current_)].field(kx::cAdresa::Field(f))
                                  : QString());
}

void AddressBook::editExit() {
    // No current entry means there is nothing to write back.
    if (current_ < 0 || current_ >= int(entries_.size()))
        return;
    kx::cAdresa &a = entries_[size_t(current_)];
    const auto e = edits();
    for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
        if (a.setField(kx::cAdresa::Field(f), e[size_t(f)]->text()) && a.cislo() != 0)
            zmenyadres = true;
}

void AddressBook::Button1Click() {
    // The button's caption decides the action. Showing slot 701 it ticks every row and switches to
    // 702, otherwise it unticks them and switches back.
    const bool tick = Button1->text() == kx::uiText(701);
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    Button1->setText(tick ? kx::uiText(702) : kx::uiText(701));
    ListBox1->setFocus();
}

void AddressBook::JvImgBtn2Click() { kx::MessageBoxes::information(this, kx::uiText(728)); }

std::vector<kx::cAdresa> AddressBook::ticked() const {
    std::vector<kx::cAdresa> list;
    // Both counts bound the loop, so a row without an entry is never read.
    for (int i = 0; i < ListBox1->count() && i < int(entries_.size()); ++i)
        if (ListBox1->item(i)->checkState() == Qt::Checked)
            list.push_back(entries_[size_t(i)]);
    return list;
}

bool AddressBook::FormCloseQuery() {
    // The field still being edited is written back first, so its text counts as a change.
    editExit();
    // Returns true only when the user agreed and both the address write and `ulozdata` ran. `done`
    // ignores the result.
    if (!zmenyadres || !kx::recordsState().dataini)
        return false;
    if (kx::MessageBoxes::yesNo(this, kx::uiText(719), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
        return false;
    if (!kx::ulozmenyvadrese(*kx::recordsState().dataini, entries_))
        return false;
    ulozdata(this);
    return true;
}

void AddressBook::done(int r) {
    // `asked_` makes the close steps run once, even if `done` is reached again. Accept, reject and
    // the window's close button all end here.
    if (!asked_) {
        asked_ = true;
        // Addresses are saved before the print settings are written.
        FormCloseQuery();
        FormClose();
    }
    QDialog::done(r);
}

// ---- printing ----

kx::AddressPrintSettings AddressBook::printSettings() const {
    kx::AddressPrintSettings s;
    s.pscnanovy = chbPscnanovy->isChecked();
    s.volneradky = chbVolneRadky->isChecked();
    s.zobosl = chbZobrazOsl->isChecked();
    s.zoboti = CheckBox2->isChecked();
    s.zoboti2 = CheckBox3->isChecked();
    s.splitList = chbPosloupcich->isChecked();
    s.style = rbtnStitky->isChecked()   ? kx::AddressStyle::Labels
              : rbtnObalky->isChecked() ? kx::AddressStyle::Envelopes
                                        : kx::AddressStyle::List;
    s.colnum = SpinEdit1->value();
    s.pevsir = chbPevnaVyska->isChecked();
    s.pevsirnum = SpinEdit2->value();
    s.obtyp = cbTypObalky->currentIndex();
    s.usrspin1 = vlastniodsazenizleva;
    s.usrspin2 = vlastniodsazenishora;
    // `zobr` follows `loaded_`, so settings written after a first show carry the mark `FormShow`
    // checks.
    s.zobr = loaded_;
    return s;
}

void AddressBook::showPrintSettings(const kx::AddressPrintSettings &s) {
    chbPscnanovy->setChecked(s.pscnanovy);
    chbVolneRadky->setChecked(s.volneradky);
    chbZobrazOsl->setChecked(s.zobosl);
    CheckBox2->setChecked(s.zoboti);
    CheckBox3->setChecked(s.zoboti2);
    chbPosloupcich->setChecked(s.splitList);
    (s.style == kx::AddressStyle::Labels      ? rbtnStitky
     : s.style == kx::AddressStyle::Envelopes ? rbtnObalky
                                              : rbtnSeznam)
        ->setChecked(true);
    // The height is set before its box is ticked, and `loaded_` is still false during `FormShow`,
    // so the stored tick state wins.
    SpinEdit2->setValue(s.pevsirnum);
    chbPevnaVyska->setChecked(s.pevsir);
    SpinEdit1->setValue(s.colnum);
    // The custom offsets are set before the type, because changing the type runs
    // `cbTypObalkyChange`, which reads them.
    vlastniodsazenizleva = s.usrspin1;
    vlastniodsazenishora = s.usrspin2;
    cbTypObalky->setCurrentIndex(s.obtyp);
    // Explicit calls refresh the enabled states even when neither the radio nor the type index
    // changed, which would send no signal.
    rbtnSeznamClick();
    cbTypObalkyChange();
}

void AddressBook::rbtnSeznamClick() {
    // Everything style-dependent is disabled first, then only the chosen style's options are
    // enabled.
    for (QWidget *w : std::initializer_list<QWidget *>{chbPscnanovy, Label10, SpinEdit1, chbPosloupcich, cbTypObalky,
                                                       SpinOdsazLeva, SpinOdsazHorni, Label11, Label12, chbVolneRadky})
        w->setEnabled(false);
    if (rbtnSeznam->isChecked())
        chbPosloupcich->setEnabled(true);
    else if (rbtnStitky->isChecked())
        for (QWidget *w : std::initializer_list<QWidget *>{chbPscnanovy, Label10, SpinEdit1, chbVolneRadky})
            w->setEnabled(true);
    else
        for (QWidget *w : std::initializer_list<QWidget *>{cbTypObalky, Label11, Label12, chbPscnanovy, chbVolneRadky})
            w->setEnabled(true);
    // The custom offsets stay editable only for the custom type.
    if (rbtnObalky->isChecked())
        cbTypObalkyChange();
    ListBox1->setFocus();
}

void AddressBook::cbTypObalkyChange() {
    const int type = cbTypObalky->currentIndex();
    kx::AddressPrintSettings s;
    s.obtyp = type;
    s.usrspin1 = vlastniodsazenizleva;
    s.usrspin2 = vlastniodsazenishora;
    // `envelopeOffsets` picks the offsets from the type and the custom values. The spin boxes show
    // the result whichever type is chosen.
    const QPoint at = kx::envelopeOffsets(s);
    SpinOdsazLeva->setValue(at.x());
    SpinOdsazHorni->setValue(at.y());
    // Editable only for the custom type, and only while envelopes are the chosen style.
    const bool custom = type == 2 && rbtnObalky->isChecked();
    SpinOdsazLeva->setEnabled(custom);
    SpinOdsazHorni->setEnabled(custom);
}

void AddressBook::FormShow() {
    // Without a data file no settings are read and `loaded_` stays false, so `FormClose` writes
    // nothing.
    if (!kx::recordsState().dataini)
        return;
    const kx::AddressPrintSettings s = kx::readAddressPrintSettings(*kx::recordsState().dataini);
    showPrintSettings(s);
    loaded_ = true;
    // On the first showing ever, help is shown once and the shown mark is stored and saved.
    if (!s.zobr) {
        kx::MessageBoxes::information(this, kx::uiText(728));
        kx::recordsState().dataini->writeString(kx::kAddressPrintSection, kx::kAddressShownKey, QStringLiteral("1"));
        ulozdata(this);
    }
}

void AddressBook::FormClose() {
    if (!kx::recordsState().dataini)
        return;
    // A window closed unseen has read no settings: it keeps the stored ones.
    if (!loaded_)
        return;
    // Saved when the settings' section reads otherwise than before (the one
    // section compared, not the whole file written out twice).
    if (kx::writeAddressPrintSettings(*kx::recordsState().dataini, printSettings()))
        ulozdata(this);
}

std::optional<kx::BoxReport> AddressBook::pripravsestavu() {
    // Writes the field being edited back first, so the report has the latest text.
    editExit();
    std::vector<kx::cAdresa> list = ticked();
    // The one-off entry never filled in prints nothing: it does not count as ticked.
    std::erase_if(list, [](const kx::cAdresa &a) { return a.cislo() == 0 && !a.zmeneno(); });
    if (list.empty()) {
        kx::MessageBoxes::information(this, kx::uiText(718));
        return std::nullopt;
    }
    const kx::AddressPrintSettings s = printSettings();
    // The file is for whoever reads it beside the program; a failed write is
    // told and nothing printed, so the paper never shows an older file's addresses.
    QString error;
    // The packet file is written before the report is built.
    if (!kx::writeFileAtomically(kx::programFile(kx::kAddressPacketFile), kx::addressDataPacket(list, s), &error)) {
        kx::MessageBoxes::error(this, error);
        return std::nullopt;
    }
    // The captions passed are those of the given-name, street, city and postcode fields.
    return kx::addressReport(list, s, pismo, {kx::uiText(138), kx::uiText(440), kx::uiText(441), kx::uiText(442)});
}

bool AddressBook::JvBitBtn1Click() {
    const std::optional<kx::BoxReport> report = pripravsestavu();
    // With no report, the reason has already been shown to the user.
    if (!report)
        return false;
    // The report is captured by reference and outlives the preview call.
    return kx::previewPages(
        this, [&report](QPagedPaintDevice &device) { return kx::paintBoxReport(*report, device); },
        kx::editionProductName(kx::textsState().cislojazyka) + QStringLiteral(" - ") + kx::uiText(720));
}

void AddressBook::JvImgBtn3Click() {
    const std::optional<kx::BoxReport> report = pripravsestavu();
    if (!report)
        return;
    // The save dialog gets the prepared report.
    ReportSaveDialog dialog(*report, this);
    dialog.exec();
}

bool AddressBook::JvBitBtn4Click() {
    const std::optional<kx::BoxReport> prepared = pripravsestavu();
    if (!prepared)
        return false;
    const kx::BoxReport &report = *prepared;
    return kx::printPagesOn(
        tiskarna(), !tiskarnaNastavena_, this,
        [&report](QPagedPaintDevice &device) { return kx::paintBoxReport(report, device); },
        kx::editionProductName(kx::textsState().cislojazyka) + QStringLiteral(" - ") + kx::uiText(720));
}

void openAddressBook(int record, QWidget *parent) {
    // The data file is opened before the dialog's constructor reads addresses.
    if (!recordsState().dataini)
        otevridata(parent);
    // The preset record is read by the constructor. The inner scope destroys the dialog before the
    // reset, so a later menu opening starts from 0.
    kx::viewsState().predvolenyzaznam = record;
    {
        AddressBook book(parent);
        book.exec();
    }
    kx::viewsState().predvolenyzaznam = 0;
}

} // namespace kx
