/*
 * Manages the run-wide search options window and the nine flags it edits in
 * viewsState().volbyhledani. Form34 refers to a function-local static pointer; vytvorForm34 makes
 * the window once, and the destructor clears the pointer. Each box writes its flag the moment it
 * toggles, so the live options change before any save. Button1 copies every box, stores them with
 * writeSearchOptions and accepts. prectihledani reloads the flags and refreshes the boxes when the
 * window exists.
 */
#include "views/ui/search_options.h"

#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/all_records_list.h"
#include "views/state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

// Returned by reference so Form34 can alias it and be assigned through it.
SearchOptionsDialog *&form34() {
    static SearchOptionsDialog *w = nullptr;
    return w;
}

SearchOptionsDialog *vytvorForm34(QWidget *parent) {
    // The parent counts only on the first call; later calls return the existing window whatever
    // parent is passed.
    if (!Form34)
        Form34 = new SearchOptionsDialog(parent);
    return Form34;
}

void prectihledani() {
    kx::viewsState().volbyhledani = kx::readSearchOptions();
    // Null until the window is first made, and then only its boxes need refreshing.
    if (Form34)
        Form34->ukazvolby();
}

SearchOptionsDialog::SearchOptionsDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form34"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QCheckBox **members[9] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                              &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    auto *grid = new QGridLayout(GroupBox1);
    for (int i = 0; i < 9; ++i) {
        auto *b = new QCheckBox(GroupBox1);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        *members[i] = b;
        // Example: i = 0..4 fill rows 0..4 of the first column, and i = 5..8 fill rows 0..3 of the
        // second.
        grid->addWidget(b, i % 5, i / 5);
        // A box counts for the searches at once, saved or not.
        connect(b, &QCheckBox::toggled, this, [i](bool on) { kx::viewsState().volbyhledani.on[size_t(i)] = on; });
    }
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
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
    // Captions first so the fixed size fits them, then the boxes from the current options; their
    // toggles write back the same values.
    zmenjazyk();
    ukazvolby();
}

void SearchOptionsDialog::zmenjazyk() {
    setWindowTitle(kx::uiText(446));
    GroupBox1->setTitle(kx::uiText(447));
    // Box i+1 takes slot textSlots[i], so this order must match boxes().
    constexpr int textSlots[9] = {138, 139, 140, 142, 144, 440, 441, 442, 146};
    const auto b = boxes();
    for (size_t i = 0; i < b.size(); ++i)
        b[i]->setText(kx::uiText(textSlots[i]));
    Button1->setText(kx::uiText(237));
    Button2->setText(kx::uiText(60));
    // Fixed to the size of this language's texts.
    layout()->invalidate();
    // Width never below 300 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

SearchOptionsDialog::~SearchOptionsDialog() {
    // Cleared only while it still points here, so a different window held by Form34 is kept.
    if (Form34 == this)
        Form34 = nullptr;
}

std::array<QCheckBox *, 9> SearchOptionsDialog::boxes() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9};
}

void SearchOptionsDialog::ukazvolby() {
    // Copied first, because each setChecked fires toggled, which writes into volbyhledani while
    // this loop is reading it.
    const kx::SearchOptions o = kx::viewsState().volbyhledani;
    const auto b = boxes();
    for (size_t i = 0; i < b.size(); ++i)
        b[i]->setChecked(o.on[i]);
}

void SearchOptionsDialog::Button1Click() {
    // Filled from every box, so the stored options are exactly what is shown.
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
    // The texts of the language in use; the language change gives them too.
    zmenjazyk();
}

} // namespace kx
