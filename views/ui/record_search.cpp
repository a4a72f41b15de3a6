/*
 * Provides the record search dialog, which takes a search text and passes it to the all-records
 * list to run, and the command that opens it modally. Searching rejects an empty text, reuses
 * Form14 or creates it, copies the text into the list's own field and runs the list's search, then
 * accepts. Help shows an information box and options opens the shared Form34 window; both give
 * focus back to the field.
 */
#include "views/ui/record_search.h"

#include "platform/message_boxes.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/ui/all_records_list.h"
#include "views/ui/search_options.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

RecordSearchDialog::RecordSearchDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form24"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(122));
    Label1 = new QLabel(kx::uiText(127), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1); // the field is named by the line above it
    // Every button has auto-default off, so Enter answers only Button1, which is made the default
    // below.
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
    // Width is at least 420 pixels, and the height is the layout's own; the fixed size stops
    // resizing.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void RecordSearchDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Cleared on every showing, so a reopened dialog starts without the previous search text.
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
    // Hidden before the list runs modally, so the two dialogs are not on screen together.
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
    // The parent matters only when Form34 is first made; without a parent of its own, this dialog
    // is used.
    vytvorForm34(parentWidget() ? parentWidget() : this)->exec();
    Edit1->setFocus();
}

void Vyhledvn1Click(QWidget *parent) {
    // A fresh dialog for each command, destroyed when exec returns.
    RecordSearchDialog f(parent);
    f.exec();
}

} // namespace kx
