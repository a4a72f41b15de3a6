/*
 * Asks for the name under which a message text is kept and runs the shared save step.
 * GreetingEditor also calls that step directly to overwrite an entry. The editable combo box is
 * preloaded with the existing names, so the user can type a new name or pick one to replace.
 * saveStep hands saveGreeting a yes/no callback, then saves the data file, tells the user and
 * refreshes the main window. saved() tells the caller whether anything was written.
 */
#include "tools/ui/greeting_save_dialog.h"

#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/greetings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

GreetingSaveDialog::GreetingSaveDialog(const QString &text, QWidget *parent) : QDialog(parent), text_(text) {
    setObjectName(QStringLiteral("Form20"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(414));
    Label1 = new QLabel(kx::uiText(415), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(kx::uiText(416), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // NoInsert keeps a typed name out of the list; the name is read from currentText when saving.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    if (kx::recordsState().dataini)
        ComboBox1->addItems(kx::greetingNames(*kx::recordsState().dataini));
    // No name is preselected, so the field starts blank even when saved names exist.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    Label2->setBuddy(ComboBox1);
    Button2 = new QPushButton(kx::uiText(237), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter saves, since the save button is the default.
    Button2->setDefault(true);
    Button1 = new QPushButton(kx::uiText(60), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(ComboBox1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    ComboBox1->setMinimumWidth(320);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button2, &QPushButton::clicked, this, &GreetingSaveDialog::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    ComboBox1->setFocus();
}

bool GreetingSaveDialog::saveStep(QWidget *parent, const QString &name, const QString &text) {
    // With no data file loaded nothing is saved and no message appears.
    if (!kx::recordsState().dataini)
        return false;
    const kx::GreetingSave result =
        kx::saveGreeting(*kx::recordsState().dataini, name, text, [parent](const QString &n) {
            return kx::MessageBoxes::yesNo(parent, kx::uiText(503) + n + kx::uiText(504), kx::uiText(485)) ==
                   kx::MessageBoxes::Answer::Yes;
        });
    switch (result.result) {
    // An empty name is reported and returns false, so Button2Click keeps the dialog open for
    // another try.
    case kx::GreetingSave::EmptyName: kx::MessageBoxes::information(parent, kx::uiText(502)); return false;
    case kx::GreetingSave::Declined: return false;
    case kx::GreetingSave::Saved: break;
    }
    // If writing the data file fails, the success message and the refresh are skipped and false
    // comes back.
    if (!ulozdata(parent))
        return false;
    kx::MessageBoxes::information(parent, kx::uiText(kGreetingSaved));
    kx::refreshProgram();
    return true;
}

void GreetingSaveDialog::Button2Click() {
    // A failed or declined save leaves the dialog open with the name still editable.
    if (!saveStep(this, ComboBox1->currentText(), text_))
        return;
    saved_ = true;
    accept();
}

} // namespace kx
