#include "views/ui/record_search.h"

#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/ui/window_texts.h"
#include "views/all_records_list.h"
#include "views/state.h"
#include "views/ui/all_records_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SearchOptionsDialog *&form34() {
    static SearchOptionsDialog *w = nullptr;
    return w;
}

SearchOptionsDialog *vytvorForm34(QWidget *parent) {
    if (!Form34)
        Form34 = new SearchOptionsDialog(parent);
    return Form34;
}

void prectihledani() {
    kx::viewsState().volbyhledani = kx::readSearchOptions();
    if (Form34)
        Form34->ukazvolby();
}

SearchOptionsDialog::SearchOptionsDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form34"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(446));
    GroupBox1 = new QGroupBox(kx::uiText(447), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    constexpr int textSlots[9] = {138, 139, 140, 142, 144, 440, 441, 442, 146};
    QCheckBox **members[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                              &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    auto *grid = new QGridLayout(GroupBox1);
    for (int i = 0; i < 9; ++i) {
        auto *b = new QCheckBox(kx::uiText(textSlots[i]), GroupBox1);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        *members[i] = b;
        grid->addWidget(b, i % 5, i / 5);
        // A box counts for the searches at once, saved or not.
        connect(b, &QCheckBox::toggled, this, [i](bool on) { kx::viewsState().volbyhledani.on[size_t(i)] = on; });
    }
    Button1 = new QPushButton(kx::uiText(237), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(kx::uiText(60), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &SearchOptionsDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    ukazvolby();
}

SearchOptionsDialog::~SearchOptionsDialog() {
    if (Form34 == this)
        Form34 = nullptr;
}

std::array<QCheckBox *, 9> SearchOptionsDialog::boxes() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9};
}

void SearchOptionsDialog::ukazvolby() {
    const kx::SearchOptions o = kx::viewsState().volbyhledani;
    const auto b = boxes();
    for (size_t i = 0; i < b.size(); ++i)
        b[i]->setChecked(o.on[i]);
}

void SearchOptionsDialog::Button1Click() {
    kx::SearchOptions o;
    const auto b = boxes();
    for (size_t i = 0; i < b.size(); ++i)
        o.on[i] = b[i]->isChecked();
    kx::viewsState().volbyhledani = o;
    kx::writeSearchOptions(o);
    accept();
}

void SearchOptionsDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The texts of the language in use (the main window applies them at its show too).
    applySearchOptionsTexts(this);
    setWindowTitle(kx::uiText(446));
}

RecordSearchDialog::RecordSearchDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form24"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(122));
    Label1 = new QLabel(kx::uiText(127), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto button = [this](QPushButton *&b, const char *name, int slot) {
        b = new QPushButton(kx::uiText(slot), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
    };
    button(Button1, "Button1", 68);
    button(Button2, "Button2", 60);
    button(Button3, "Button3", 26);
    button(Button4, "Button4", 23);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &RecordSearchDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &RecordSearchDialog::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &RecordSearchDialog::Button4Click);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void RecordSearchDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    Edit1->clear();
    Edit1->setFocus();
}

void RecordSearchDialog::Button1Click() {
    if (Edit1->text().isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(333));
        Edit1->setFocus();
        return;
    }
    AllRecordsList *list = Form14 ? Form14 : vytvorForm14(parentWidget());
    hide();
    list->Edit1->setText(Edit1->text());
    // Shows the result list modally; this dialog closes after it.
    list->Button1Click();
    accept();
}

void RecordSearchDialog::Button3Click() {
    kx::MessageBoxes::information(this, kx::uiText(501));
    Edit1->setFocus();
}

void RecordSearchDialog::Button4Click() {
    vytvorForm34(parentWidget() ? parentWidget() : this)->exec();
    Edit1->setFocus();
}

void Vyhledvn1Click(QWidget *parent) {
    RecordSearchDialog f(parent);
    f.exec();
}
