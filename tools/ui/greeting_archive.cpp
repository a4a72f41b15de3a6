/*
 * Lists the saved greeting names from the loaded data file and hands the real work to
 * GreetingEditor. Edit and new hide this window, run the editor under the archive's parent and
 * then close the archive. Delete runs the editor's delete step on an editor that is never shown,
 * then refills the list. FormShow runs once in the constructor and again after each delete.
 */
#include "tools/ui/greeting_archive.h"

#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/greetings.h"
#include "tools/ui/greeting_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

GreetingArchive::GreetingArchive(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(41));
    Label1 = new QLabel(kx::uiText(395), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(kx::uiText(396), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label2->setBuddy(ComboBox1);
    // No button is auto-default, so Enter in the combo box presses none of them.
    auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button(kx::uiText(59), "Button1");
    Button2 = button(kx::uiText(61), "Button2");
    Button3 = button(kx::uiText(349), "Button3");
    Button4 = button(kx::uiText(60), "Button4");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(ComboBox1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &GreetingArchive::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &GreetingArchive::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &GreetingArchive::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

void GreetingArchive::FormShow() {
    // With no data file loaded the list is empty, and edit and delete stay disabled.
    const QStringList names =
        kx::recordsState().dataini ? kx::greetingNames(*kx::recordsState().dataini) : QStringList();
    ComboBox1->clear();
    ComboBox1->addItems(names);
    const bool any = !names.isEmpty();
    Button1->setEnabled(any);
    Button2->setEnabled(any);
    ComboBox1->setCurrentIndex(any ? 0 : -1);
    ComboBox1->setFocus();
}

void GreetingArchive::Button1Click() {
    const int i = ComboBox1->currentIndex();
    if (i < 0)
        return;
    // The editor takes the archive's parent because the archive is hidden and then accepted. Both
    // lists come from greetingNames in the same order, so index i picks the same entry in both.
    GreetingEditor editor(parentWidget());
    editor.FormShow();
    editor.ComboBox1->setCurrentIndex(i);
    editor.odstra(); // the memo is empty: no question
    kx::refreshProgram();
    // The archive is hidden first so only the editor shows. Accept after exec closes the archive
    // whatever the editor ended with.
    hide();
    editor.exec();
    accept();
}

void GreetingArchive::Button2Click() {
    const int i = ComboBox1->currentIndex();
    if (i < 0)
        return;
    {
        GreetingEditor editor(this);
        editor.FormShow();
        editor.ComboBox1->setCurrentIndex(i);
        editor.Button5Click(); // question, deletion, message and the main window's refresh
    }
    // The refill drops the deleted name and disables edit and delete once the last entry is gone.
    FormShow();
}

void GreetingArchive::Button3Click() {
    // A new text starts from the editor's empty memo with no entry loaded.
    GreetingEditor editor(parentWidget());
    editor.FormShow();
    hide();
    editor.exec();
    accept();
}

} // namespace kx
