/*
 * Shows the names of the people who have a mobile number and sends a text message to the number in
 * the edit line. FormCreate fills two lists from the phone book built out of the data file:
 * ListBox1 holds the sorted names for the user, while the hidden ListBox2 and mobilnicisla keep
 * the names and numbers in the same unsorted order. Choosing a name looks up its position in that
 * unsorted order and copies the matching number into Edit1. The user may also type or change the
 * number before sending.
 */
#include "tools/ui/phone_book.h"

#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

PhoneBookWindow::PhoneBookWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form41"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ListBox1 = new QListWidget(this);
    // The accessible name reuses the window title text.
    ListBox1->setAccessibleName(kx::uiText(589)); // a list is not named by the captions around it
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // ListBox2 is never shown; it only maps a name to its position in mobilnicisla.
    ListBox2->hide();
    Label2->setBuddy(ListBox1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont bold = Edit1->font();
    bold.setBold(true);
    Edit1->setFont(bold);
    Label1->setBuddy(Edit1);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // The send button is the default, so Enter in the number line sends at once.
    Button2->setDefault(true);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(ListBox1);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    ListBox1->setMinimumSize(260, 240);

    connect(ListBox1, &QListWidget::currentRowChanged, this, &PhoneBookWindow::ListBox1Click);
    connect(Button2, &QPushButton::clicked, this, &PhoneBookWindow::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void PhoneBookWindow::FormCreate() {
    setWindowTitle(kx::uiText(589));
    Label2->setText(kx::uiText(591));
    Label1->setText(kx::uiText(590));
    Button2->setText(kx::uiText(588));
    Button1->setText(kx::uiText(60));
    const kx::PhoneBook book =
        kx::recordsState().dataini ? kx::fillPhoneBook(*kx::recordsState().dataini) : kx::PhoneBook();
    mobilnicisla = book.mobilnicisla;
    ListBox1->clear();
    // sortedNames feeds the visible list; names and mobilnicisla must keep the same order and
    // length, because ListBox1Click pairs them by index.
    ListBox1->addItems(book.sortedNames);
    ListBox2->clear();
    ListBox2->addItems(book.names);
}

void PhoneBookWindow::ListBox1Click() {
    const QListWidgetItem *item = ListBox1->currentItem();
    // currentRowChanged also fires with row -1 when the list is cleared, which leaves no current
    // item.
    if (!item || ListBox1->count() == 0)
        return;
    // The first of equal names: the lower record number.
    for (int i = 0; i < ListBox2->count() && i < mobilnicisla.size(); ++i)
        if (ListBox2->item(i)->text() == item->text()) {
            Edit1->setText(mobilnicisla.at(i));
            return;
        }
}

void PhoneBookWindow::Button2Click() {
    // The number is checked only for being empty; any other text typed by the user is passed on
    // unchanged.
    if (Edit1->text().isEmpty()) {
        kx::MessageBoxes::error(this, kx::uiText(560));
        return;
    }
    kx::sendSms(Edit1->text());
}

} // namespace kx
