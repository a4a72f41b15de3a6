#include "views/ui/address_book.h"

#include "platform/messageboxes.h"
#include "records/datafile.h"
#include "texts/uitexty.h"
#include "views/state.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AddressBook::AddressBook(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form49"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(uitexty[720]);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    GroupBox3 = new QGroupBox(uitexty[443], this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *grid = new QGridLayout(GroupBox3);
    QLabel **labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    QLineEdit **fields[] = {&edtOsloveni, &edtTitulPred, &edtKrestni, &edtPrijmeni, &edtTitulZa,
                            &edtUlice,    &edtMesto,     &edtPsc,     &edtStat};
    const char *editNames[] = {"edtOsloveni", "edtTitulPred", "edtKrestni", "edtPrijmeni", "edtTitulZa",
                               "edtUlice",    "edtMesto",     "edtPsc",     "edtStat"};
    const int textSlots[] = {703, 704, 138, 139, 705, 440, 441, 442, 706};
    for (int i = 0; i < kx::cAdresa::FieldCount; ++i) {
        *labels[i] = new QLabel(uitexty[textSlots[i]], GroupBox3);
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        *fields[i] = new QLineEdit(GroupBox3);
        (*fields[i])->setObjectName(QString::fromLatin1(editNames[i]));
        (*labels[i])->setBuddy(*fields[i]);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*fields[i], i, 1);
        connect(*fields[i], &QLineEdit::editingFinished, this, &AddressBook::editExit);
    }

    Button1 = new QPushButton(uitexty[701], this);
    Button1->setObjectName(QStringLiteral("Button1"));
    JvImgBtn2 = new QPushButton(QIcon::fromTheme(QStringLiteral("help-contents")), uitexty[26], this);
    JvImgBtn2->setObjectName(QStringLiteral("JvImgBtn2"));
    Button2 = new QPushButton(uitexty[282], this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *b : {Button1, JvImgBtn2, Button2})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &AddressBook::Button1Click);
    connect(JvImgBtn2, &QPushButton::clicked, this, &AddressBook::JvImgBtn2Click);
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(ListBox1, 1);
    left->addWidget(Button1);
    top->addLayout(left, 1);
    top->addWidget(GroupBox3, 1, Qt::AlignTop);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(JvImgBtn2);
    bottom->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    setFixedSize(560, 504);

    if (!dataini)
        otevridata(this);
    zmenyadres = false;
    if (dataini)
        entries_ = kx::readAddresses(*dataini, predvolenyzaznam == 0);
    else if (predvolenyzaznam == 0)
        entries_.emplace_back();
    int selected = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto *it = new QListWidgetItem(kx::addressCaption(entries_[i]), ListBox1);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool preset = predvolenyzaznam > 0 && entries_[i].cislo() == predvolenyzaznam;
        it->setCheckState(preset ? Qt::Checked : Qt::Unchecked);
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

std::array<QLineEdit *, kx::cAdresa::FieldCount> AddressBook::edits() const {
    return {edtOsloveni, edtTitulPred, edtKrestni, edtPrijmeni, edtTitulZa, edtUlice, edtMesto, edtPsc, edtStat};
}

void AddressBook::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    ListBox1->setFocus();
}

void AddressBook::ListBox1Click() {
    current_ = ListBox1->currentRow();
    const auto e = edits();
    for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
        e[size_t(f)]->setText(current_ >= 0 && current_ < int(entries_.size())
                                  ? entries_[size_t(current_)].field(kx::cAdresa::Field(f))
                                  : QString());
}

void AddressBook::editExit() {
    if (current_ < 0 || current_ >= int(entries_.size()))
        return;
    kx::cAdresa &a = entries_[size_t(current_)];
    const auto e = edits();
    for (int f = 0; f < kx::cAdresa::FieldCount; ++f)
        if (a.setField(kx::cAdresa::Field(f), e[size_t(f)]->text()) && a.cislo() != 0)
            zmenyadres = true;
}

void AddressBook::Button1Click() {
    const bool tick = Button1->text() == uitexty[701];
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    Button1->setText(tick ? uitexty[702] : uitexty[701]);
    ListBox1->setFocus();
}

void AddressBook::JvImgBtn2Click() { kx::MessageBoxes::information(this, uitexty[728]); }

std::vector<kx::cAdresa> AddressBook::ticked() const {
    std::vector<kx::cAdresa> list;
    for (int i = 0; i < ListBox1->count() && i < int(entries_.size()); ++i)
        if (ListBox1->item(i)->checkState() == Qt::Checked)
            list.push_back(entries_[size_t(i)]);
    return list;
}

bool AddressBook::FormCloseQuery() {
    editExit();
    if (!zmenyadres || !dataini)
        return false;
    if (kx::MessageBoxes::yesNo(this, uitexty[719], uitexty[485]) != kx::MessageBoxes::Answer::Yes)
        return false;
    if (!kx::ulozmenyvadrese(*dataini, entries_))
        return false;
    ulozdata(this);
    return true;
}

void AddressBook::done(int r) {
    if (!asked_) {
        asked_ = true;
        FormCloseQuery();
    }
    QDialog::done(r);
}
