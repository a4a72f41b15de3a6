/*
 * A dialog for editing the seven display colours. Each ColourComboBox offers the 16 standard
 * colours as swatches and also holds a value outside that list, which shows as the box's own
 * background. When the dialog is shown, every box is loaded from displayColor. A box's
 * colorChanged recolours its label, and each row's "..." button runs a colour picker. OK writes
 * all seven values to the settings store and then calls prectibarvy; Cancel discards the edits.
 */
#include "texts/ui/colour_dialog.h"

#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

namespace {
// Shared by every ColourDialog; once set through setColorPicker it replaces QColorDialog in
// chooseColor.
std::function<QColor(const QColor &)> g_picker;

// A 24 x 14 pixmap filled with the colour, with a gray outline whose rectangle 0,0,23,13 reaches
// the last pixel column and row.
QIcon swatch(const QColor &c) {
    QPixmap p(24, 14);
    p.fill(c);
    QPainter painter(&p);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 23, 13);
    return QIcon(p);
}
} // namespace

// Entries 0 .. 15 follow kStandardColors by index, which lets the activated handler turn a chosen
// entry back into a colour value.
ColourComboBox::ColourComboBox(QWidget *parent) : QComboBox(parent) {
    for (int i = 0; i < 16; ++i)
        addItem(swatch(kx::toQColor(kx::kStandardColors[i].value)), kx::standardColorName(i));
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < 16)
            setColorValue(kx::kStandardColors[i].value);
    });
}

// Signals are blocked only around setCurrentIndex, so the programmatic index change emits none of
// QComboBox's signals. colorChanged is then emitted on every call, even when the value is
// unchanged.
void ColourComboBox::setColorValue(kx::ColorValue c) {
    value_ = c;
    const int i = kx::standardColorIndex(c);
    blockSignals(true);
    setCurrentIndex(i); // -1: a colour without an entry
    blockSignals(false);
    updateBackground();
    emit colorChanged(c);
}

// The face the combo box has without a colour of its own: its window's. A combo
// box made apart would take the application's and could stand dark in a light window.
QPalette ColourComboBox::normalPalette() const {
    return parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
}

// A listed colour keeps the window's normal button and base colours. An unlisted one paints both
// with the colour itself and turns on auto-fill so the face shows it.
void ColourComboBox::updateBackground() {
    QPalette pal = palette();
    const QPalette normal = normalPalette();
    const QColor bg = isListedColor() ? normal.color(QPalette::Button) : kx::toQColor(value_);
    pal.setColor(QPalette::Button, bg);
    pal.setColor(QPalette::Base, isListedColor() ? normal.color(QPalette::Base) : bg);
    setPalette(pal);
    setAutoFillBackground(!isListedColor());
}

void ColourComboBox::showPopup() {
    // The list itself shows on the normal window colour.
    setPalette(normalPalette());
    QComboBox::showPopup();
}

ColourDialog::ColourDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(kx::uiText(431));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    GroupBox5 = new QGroupBox(kx::uiText(431), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    GroupBox5->setFocusPolicy(Qt::StrongFocus);
    auto *grid = new QGridLayout(GroupBox5);

    // Rows in the window's order: birthday, name day, wedding, death, other, task, recurring task.
    struct Row {
        int n;
        QLabel **label;
        const char *labelName;
        int word;
        QPushButton **button;
        const char *buttonName;
    };
    // Each row's n is its colour number 1 .. 7, the one that combo(), label(), displayColor and
    // colorValueName use, whatever the row's place in the window; word is the text slot of the
    // kind's name in the label.
    const Row rows[] = {
        {2, &Label14, "Label14", 433, &Button3, "Button3"}, {1, &Label15, "Label15", 434, &Button4, "Button4"},
        {3, &Label1, "Label1", 435, &Button5, "Button5"},   {7, &Label5, "Label5", 436, &Button6, "Button6"},
        {5, &Label3, "Label3", 437, &Button7, "Button7"},   {4, &Label2, "Label2", 438, &Button8, "Button8"},
        {6, &Label4, "Label4", 439, &Button9, "Button9"},
    };
    ColourComboBox **combos[7] = {&ColorComboBox1, &ColorComboBox2, &ColorComboBox3, &ColorComboBox4,
                                  &ColorComboBox5, &ColorComboBox6, &ColorComboBox7};
    int line = 0;
    for (const Row &r : rows) {
        *r.label = new QLabel(kx::uiText(432) + QLatin1Char(' ') + kx::uiText(r.word) + QLatin1Char(':'), GroupBox5);
        (*r.label)->setObjectName(QString::fromLatin1(r.labelName));
        // Stored through combos[r.n - 1], so ColorComboBox1 holds colour 1 whichever row it stands
        // in.
        ColourComboBox *c = new ColourComboBox(GroupBox5);
        c->setObjectName(QStringLiteral("ColourComboBox%1").arg(r.n));
        *combos[r.n - 1] = c;
        (*r.label)->setBuddy(c);
        *r.button = new QPushButton(QStringLiteral("..."), GroupBox5);
        (*r.button)->setObjectName(QString::fromLatin1(r.buttonName));
        (*r.button)->setAccessibleName((*r.label)->text());
        (*r.button)->setAutoDefault(false);
        grid->addWidget(*r.label, line, 0);
        grid->addWidget(c, line, 1);
        grid->addWidget(*r.button, line, 2);
        // n is copied so that each lambda keeps its own colour number.
        const int n = r.n;
        connect(c, &ColourComboBox::colorChanged, this, [this, n] { comboChanged(n); });
        connect(*r.button, &QPushButton::clicked, this, [this, n] { chooseColor(n); });
        ++line;
    }
    Button1 = new QPushButton(kx::uiText(237), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(kx::uiText(60), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox5);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, &ColourDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns nullptr outside 1 .. 7; the callers in this file pass only 1 .. 7.
ColourComboBox *ColourDialog::combo(int n) const {
    ColourComboBox *const all[7] = {ColorComboBox1, ColorComboBox2, ColorComboBox3, ColorComboBox4,
                                    ColorComboBox5, ColorComboBox6, ColorComboBox7};
    return n >= 1 && n <= 7 ? all[n - 1] : nullptr;
}

QLabel *ColourDialog::label(int n) const {
    // Ordered by colour number, not by row: Label15 is colour 1 and Label14 colour 2, matching the
    // row table.
    QLabel *const all[7] = {Label15, Label14, Label1, Label2, Label3, Label4, Label5};
    return n >= 1 && n <= 7 ? all[n - 1] : nullptr;
}

void ColourDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

// Reloads every box on each show, so edits dropped by Cancel are gone when the dialog reopens.
void ColourDialog::FormShow() {
    for (int n = 1; n <= 7; ++n)
        combo(n)->setColorValue(kx::displayColor(n));
}

// Sets the label's text colour to the box's current value; through setColorValue's signal this
// also runs for every box in FormShow.
void ColourDialog::comboChanged(int n) {
    QLabel *l = label(n);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kx::toQColor(combo(n)->colorValue()));
    l->setPalette(pal);
}

void ColourDialog::setColorPicker(std::function<QColor(const QColor &)> picker) { g_picker = std::move(picker); }

void ColourDialog::chooseColor(int n) {
    const QColor initial = kx::toQColor(combo(n)->colorValue());
    // An invalid colour, as a cancelled QColorDialog returns, leaves the box unchanged; focus goes
    // back to the group box either way.
    const QColor chosen = g_picker ? g_picker(initial) : QColorDialog::getColor(initial, this, kx::uiText(431));
    if (chosen.isValid())
        combo(n)->setColorValue(kx::fromQColor(chosen));
    GroupBox5->setFocus();
}

// All seven values are written before prectibarvy is called. Button2 closes through reject without
// writing anything.
void ColourDialog::Button1Click() {
    for (int n = 1; n <= 7; ++n)
        zapisnastaveni(kx::colorValueName(n), kx::colorToString(combo(n)->colorValue()));
    prectibarvy();
    accept();
}

} // namespace kx
