/*
 * Shows dictionary names in a list filtered by one of three radio choices, and the origin details
 * of the selected name. The filter is kept in the settings: zapisnast writes the choice, and
 * naplnseznamjmen takes its filter from nactifiltrjmen rather than from the buttons, so a handler
 * must write before it refills. The list is rebuilt only when the filter changes; selectName_
 * carries a name to select into the next refill, which then clears it. On each showing, FormShow
 * restores the saved filter unless a name was requested; closing writes the filter back.
 */
#include "records/ui/names_origin.h"

#include "records/collation.h"
#include "records/dates.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include "platform/ui/named.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx {

NamesOriginWindow::NamesOriginWindow(QWidget *parent, const QString &name) : QDialog(parent) {
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(kx::uiText(534));
    resize(600, 430);

    using kx::named;
    ListBox1 = named(new QListWidget(this), "ListBox1");
    GroupBox1 = named(new QGroupBox(kx::uiText(kNamesOrigin), this), "GroupBox1");
    RadioButton1 = named(new QRadioButton(kx::uiText(kNamesOrigin + 1), GroupBox1), "RadioButton1");
    RadioButton2 = named(new QRadioButton(kx::uiText(kNamesOrigin + 2), GroupBox1), "RadioButton2");
    RadioButton3 = named(new QRadioButton(kx::uiText(kNamesOrigin + 3), GroupBox1), "RadioButton3");
    // Checked before the toggled handlers are connected, so this runs no refill.
    RadioButton3->setChecked(true);
    auto *groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(RadioButton1);
    groupLayout->addWidget(RadioButton2);
    groupLayout->addWidget(RadioButton3);

    Label7 = named(new QLabel(kx::uiText(kNamesOrigin + 4), this), "Label7");
    Label8 = named(new QLabel(kx::uiText(kNamesOrigin + 5), this), "Label8");
    Label6 = named(new QLabel(kx::uiText(kNamesOrigin + 6), this), "Label6");
    Label9 = named(new QLabel(kx::uiText(kNamesOrigin + 7), this), "Label9");
    Label10 = named(new QLabel(kx::uiText(kNamesOrigin + 8), this), "Label10");
    Label1 = named(new QLabel(this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    Label3 = named(new QLabel(this), "Label3");
    Label4 = named(new QLabel(this), "Label4");
    Label5 = named(new QLabel(this), "Label5");
    QFont bold = Label1->font();
    bold.setBold(true);
    for (QLabel *l : {Label7, Label8, Label6, Label9, Label10})
        l->setFont(bold);
    // Origin, pet forms and meaning may be long: they wrap within the window.
    for (QLabel *l : {Label3, Label4, Label5}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Button1 = named(new QPushButton(kx::uiText(kNamesOrigin + 9), this), "Button1");
    Button2 = named(new QPushButton(kx::uiText(282), this), "Button2");
    Button2->setDefault(true);

    auto *details = new QVBoxLayout;
    details->addWidget(Label7);
    details->addWidget(Label1);
    details->addSpacing(6);
    details->addWidget(Label8);
    details->addWidget(Label2);
    details->addSpacing(6);
    details->addWidget(Label6);
    details->addWidget(Label3);
    details->addSpacing(6);
    details->addWidget(Label9);
    details->addWidget(Label4);
    details->addSpacing(8);
    details->addWidget(Label10);
    details->addWidget(Label5);
    details->addStretch(1);
    details->addWidget(GroupBox1);

    auto *left = new QVBoxLayout;
    left->addWidget(ListBox1, 1);
    left->addWidget(Button1);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(details, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button2);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(buttons);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    for (QRadioButton *b : {RadioButton1, RadioButton2, RadioButton3})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioButton1Click();
        });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Both Enter and Escape close the window.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // RadioButton3 is already checked, so no toggle fires and the handler is called directly,
    // which writes "3" and fills the list. selectName_ is set afterward so that call does not
    // clear it, and FormShow then selects the name without restoring the saved filter.
    if (!name.isEmpty()) {
        RadioButton3->setChecked(true);
        RadioButton1Click();
        selectName_ = name;
    }
}

void NamesOriginWindow::naplnseznamjmen() {
    const int filtr = nactifiltrjmen();
    if (filtr != naplnenoPro_) {
        // Blocked so that clearing and refilling do not update the details once per row;
        // ListBox1Click runs once at the end.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(jmenaprofiltr(filtr));
        naplnenoPro_ = filtr;
        // A list is not named by the captions beside it: it says which names it holds.
        ListBox1->setAccessibleName(zvets(kx::uiText(kNamesOrigin + filtr)));
    }
    // Without a requested name, or when the filter's list lacks it (only an exact, case-sensitive
    // match counts), the first row is selected.
    int row = 0;
    if (!selectName_.isEmpty()) {
        const QList<QListWidgetItem *> found =
            ListBox1->findItems(selectName_, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty())
            row = ListBox1->row(found.first());
    }
    {
        const QSignalBlocker quiet(ListBox1);
        // An empty list gets no current row, and ListBox1Click then blanks all details.
        ListBox1->setCurrentRow(ListBox1->count() ? row : -1);
    }
    if (ListBox1->currentItem())
        ListBox1->scrollToItem(ListBox1->currentItem());
    ListBox1Click();
    selectName_.clear();
}

void NamesOriginWindow::ListBox1Click() {
    const QListWidgetItem *item = ListBox1->currentItem();
    // With no selection, or a name not in the dictionary, all five details are empty.
    const ZaznamSlovniku *z = item ? najdiveslovniku(item->text()) : nullptr;
    // A screen reader reads each detail with the caption above it, and an empty one
    // (a name of unknown origin) by its caption alone, not as a nameless line.
    const auto show = [](QLabel *value, const QLabel *caption, const QString &text) {
        value->setText(text);
        const QString name = kx::captionAsName(caption->text());
        // An empty value is named by its caption alone; otherwise kNamedPart joins caption and
        // value.
        value->setAccessibleName(text.isEmpty() ? name : kx::uiText(kx::kNamedPart).arg(name, text));
    };
    show(Label1, Label7, z ? z->jmeno : QString());
    show(Label2, Label8, z ? druhjmena(z->pohlavi) : QString());
    show(Label3, Label6, z ? puvodjmena(z->puvod) : QString());
    show(Label4, Label9, z ? z->domacky : QString());
    show(Label5, Label10, z ? z->vyznam : QString());
}

void NamesOriginWindow::RadioButton1Click() {
    // Remembered so that the same name stays selected if the new filter still lists it.
    if (ListBox1->currentItem())
        selectName_ = ListBox1->currentItem()->text();
    zapisnast();
    naplnseznamjmen();
}

void NamesOriginWindow::zapisnast() {
    // If no button is checked, "3" is stored.
    const QString v = RadioButton1->isChecked()   ? QStringLiteral("1")
                      : RadioButton2->isChecked() ? QStringLiteral("2")
                                                  : QStringLiteral("3");
    zapisnastaveni(kPuvodValue, v);
}

void NamesOriginWindow::Button1Click() {
    const int n = ListBox1->count();
    // An empty list has no row to pick; bounded(n) gives 0..n-1.
    if (n == 0)
        return;
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(int(QRandomGenerator::global()->bounded(n)));
    }
    ListBox1Click();
}

void NamesOriginWindow::FormShow() {
    // A requested name keeps the filter the constructor chose; otherwise the saved filter is
    // restored.
    if (selectName_.isEmpty()) {
        const int filtr = nactifiltrjmen();
        QRadioButton *b = filtr == 1 ? RadioButton1 : filtr == 2 ? RadioButton2 : RadioButton3;
        b->setChecked(true); // a change runs the filter handler
    }
    // Also covers the case where the button was already checked, so no toggle fired and no refill
    // ran.
    naplnseznamjmen();
}

void NamesOriginWindow::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Spontaneous shows, such as a restore from minimized, keep the current list and selection.
    if (!e->spontaneous())
        FormShow();
}

void NamesOriginWindow::done(int r) {
    selectName_.clear();
    // Saved on every close, so the next opening starts with this filter.
    zapisnast();
    QDialog::done(r);
}

void otevriPuvodJmen(QWidget *parent, const QString &jmeno) {
    // The dictionary is loaded only when it holds no names, before the window fills its list.
    if (pocetjmenveslovniku() == 0)
        nactijmena();
    NamesOriginWindow okno(parent, jmeno);
    okno.exec();
}

} // namespace kx
