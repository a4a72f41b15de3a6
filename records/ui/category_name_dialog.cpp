#include "records/ui/category_name_dialog.h"

#include "records/categories.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

CategoryNameDialog *Form39 = nullptr;

CategoryNameDialog::CategoryNameDialog(QWidget *parent, const QString &oldName) : QDialog(parent), oldName_(oldName) {
    Form39 = this;
    setObjectName(QStringLiteral("Form39"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const bool rename = !oldName_.isEmpty();
    setWindowTitle(rename ? kx::uiText(554) : kx::uiText(546));

    Label1 = new QLabel(rename ? kx::uiText(555) : kx::uiText(547), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(oldName_);
    Label1->setBuddy(Edit1);
    Button1 = new QPushButton(kx::uiText(62), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(kx::uiText(60), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    // Wide enough for the whole caption beside the frame's buttons, in every language; the
    // layout fixes the window's size, so the width goes to the edit field it stretches.
    QFont caption = font();
    caption.setBold(true);
    Edit1->setMinimumWidth(qMax(300, QFontMetrics(caption).horizontalAdvance(windowTitle()) + 120));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &CategoryNameDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CategoryNameDialog::Button2Click);
    Edit1->setFocus();
}

CategoryNameDialog::~CategoryNameDialog() {
    if (Form39 == this)
        Form39 = nullptr;
}

void CategoryNameDialog::Button1Click() {
    // A name of blanks only is no name: the dialog stays open, as for an empty one.
    if (kx::categoryStoredName(Edit1->text()).isEmpty() || !kx::recordsState().dataini)
        return;
    bool written = false;
    if (oldName_.isEmpty())
        written = kx::addCategory(*kx::recordsState().dataini, Edit1->text()) > 0;
    else
        written = kx::renameCategory(*kx::recordsState().dataini, oldName_, Edit1->text());
    if (written) { // else the category to rename is gone: nothing was confirmed
        ulozdata(this);
        outcome_ = kx::categoryStoredName(Edit1->text());
    }
    accept();
}

void CategoryNameDialog::Button2Click() {
    outcome_.clear();
    QDialog::reject();
}

void CategoryNameDialog::reject() { Button2Click(); }

} // namespace kx
