/*
 * Steps through the greeting wizard's pages. renderWizardPage and wizardContinue work out each
 * page and each move from the shared toolsState().pruvodce. FormShow renders the current page into
 * the widgets. Continue gathers the widgets into a WizardInput and advances the state. It then
 * re-renders, reports a missing address, or on Finished hides the wizard and opens GreetingEditor.
 * sendGreeting and sendGreetingFromReminder set up the state first. A page can continue by itself
 * inside FormShow, so both check finished() before running exec.
 */
#include "tools/ui/greeting_wizard.h"
#include "platform/ui/named.h"

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/edition.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/state.h"
#include "tools/ui/greeting_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx {

namespace {
// With no data file loaded, a static empty document stands in, so rendering and continuing always
// get a reference.
const kx::IniDocument &dataFile() {
    static const kx::IniDocument empty;
    return kx::recordsState().dataini ? *kx::recordsState().dataini : empty;
}
} // namespace

// One record-editing hook for the whole process. While it is empty, Button4Click falls back to
// chooseRecordToEdit.
std::function<void(QWidget *parent)> &GreetingWizard::editRecords() {
    static std::function<void(QWidget *)> f;
    return f;
}

GreetingWizard::GreetingWizard(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form18"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(386));

    // The memo serves as read-only page text: no frame, no focus, a see-through background, and a
    // height of four lines plus 8 pixels.
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    Memo1->setFixedHeight(4 * Memo1->fontMetrics().lineSpacing() + 8);
    Label1 = named(new QLabel(this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Label1->setBuddy(Edit1);
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    // ComboBox2 is never shown. It carries the hidden item texts, with their record numbers as
    // item data, which Button2Click reads back.
    ComboBox2->hide();
    RadioButton1 = named(new QRadioButton(this), "RadioButton1");
    RadioButton2 = named(new QRadioButton(this), "RadioButton2");
    RadioButton3 = named(new QRadioButton(this), "RadioButton3");
    RadioButton4 = named(new QRadioButton(this), "RadioButton4");
    Button4 = named(new QPushButton(kx::uiText(381), this), "Button4");
    // Button5 has the same text as Button4 and runs the same slot; the page decides which of the
    // two is visible.
    Button5 = named(new QPushButton(kx::uiText(381), this), "Button5");
    Button3 = named(new QPushButton(kx::uiText(382), this), "Button3");
    Button2 = named(new QPushButton(kx::uiText(383), this), "Button2");
    Button1 = named(new QPushButton(kx::uiText(60), this), "Button1");
    Button2->setDefault(true);
    for (QPushButton *b : {Button1, Button3, Button4, Button5})
        b->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Label1);
    auto *choice = new QHBoxLayout;
    choice->addWidget(Edit1, 1);
    choice->addWidget(ComboBox1, 1);
    choice->addWidget(Button5);
    layout->addLayout(choice);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        layout->addWidget(r);
    auto *edit = new QHBoxLayout;
    edit->addWidget(Button4);
    edit->addStretch();
    layout->addLayout(edit);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    connect(Button2, &QPushButton::clicked, this, &GreetingWizard::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &GreetingWizard::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &GreetingWizard::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &GreetingWizard::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void GreetingWizard::FormShow() {
    const kx::WizardPage v =
        kx::renderWizardPage(kx::toolsState().pruvodce, dataFile(), kx::senderEmail(), kx::Clock::today());
    setWindowTitle(v.caption);
    Memo1->setPlainText(v.memo);
    Label1->setText(v.label1);
    Label1->setVisible(v.label1Visible);
    if (v.setEdit1)
        Edit1->setText(v.edit1);
    Edit1->setVisible(v.edit1Visible);
    ComboBox1->setVisible(v.comboVisible);
    // Only page 2 refills the combo boxes. On other pages they keep their earlier contents, which
    // Button2Click still passes on.
    if (v.page == 2) {
        ComboBox1->clear();
        ComboBox1->addItems(v.comboItems);
        ComboBox1->setCurrentIndex(v.comboItems.isEmpty() ? -1 : 0);
        ComboBox2->clear();
        for (qsizetype i = 0; i < v.hiddenItems.size(); ++i)
            ComboBox2->addItem(v.hiddenItems[i], v.hiddenRecords.value(i));
    }
    Button4->setVisible(v.button4Visible);
    Button4->setEnabled(v.button4Enabled);
    Button5->setVisible(v.button5Visible);
    Button2->setEnabled(v.continueEnabled);
    Button3->setEnabled(v.backEnabled);
    QRadioButton *radios[4] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int i = 0; i < 4; ++i) {
        radios[i]->setText(v.radioText[size_t(i)]);
        radios[i]->setVisible(v.radioVisible[size_t(i)]);
    }
    // A radioCheck below 0 leaves the checked states as they were.
    if (v.radioCheck >= 0)
        radios[v.radioCheck]->setChecked(true);
    switch (v.focus) {
    case kx::WizardPage::Focus::Edit1: Edit1->setFocus(); break;
    case kx::WizardPage::Focus::Combo: ComboBox1->setFocus(); break;
    case kx::WizardPage::Focus::Button4: Button4->setFocus(); break;
    case kx::WizardPage::Focus::None: Button2->setFocus(); break;
    }
    // Widgets shown or hidden above change the needed size, and the dialog has a fixed-size hint.
    adjustSize();
    // The next step runs straight away. A Rerender result calls FormShow again, so several pages
    // can pass in one call.
    if (v.autoContinue)
        Button2Click();
}

void GreetingWizard::Button2Click() {
    kx::WizardInput in;
    in.edit1 = Edit1->text();
    in.comboText = ComboBox1->currentText();
    for (int i = 0; i < ComboBox2->count(); ++i) {
        in.hiddenItems << ComboBox2->itemText(i);
        in.hiddenRecords << ComboBox2->itemData(i).toInt();
    }
    // A button hidden for this record counts as not chosen, whatever it showed before.
    const QRadioButton *radios[4] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int i = 0; i < 4; ++i)
        in.radioChecked[size_t(i)] = !radios[i]->isHidden() && radios[i]->isChecked();

    kx::GreetingWizardState &st = kx::toolsState().pruvodce;
    const kx::WizardStep step = kx::wizardContinue(st, dataFile(), kx::greetingWebAddress(), in);
    // A new sender address from the step is stored before the result is looked at, whatever that
    // result is.
    if (!step.newEmail.isEmpty())
        kx::setSenderEmail(step.newEmail);
    switch (step.result) {
    case kx::WizardStep::MissingEmail:
        // The page is rendered again with the state left as wizardContinue returned it.
        kx::MessageBoxes::error(this, kx::uiText(387) + QLatin1Char('.'));
        FormShow();
        return;
    case kx::WizardStep::Rerender: FormShow(); return;
    case kx::WizardStep::Finished: break;
    }
    // On Finished the wizard hides, and the editor opens under the wizard's parent. The block
    // destroys the editor before accept.
    hide();
    {
        GreetingEditor editor(parentWidget());
        editor.FormShow();
        editor.exec();
    }
    // The occasion is cleared so a later wizard does not continue page 3 by itself.
    kx::toolsState().pruvodce.prilezitost = 0;
    // finished_ tells the entry points that the wizard already closed, even when that happened
    // inside FormShow.
    finished_ = true;
    accept();
}

void GreetingWizard::Button3Click() {
    // The state steps back one page, and the page is rendered again.
    kx::wizardBack(kx::toolsState().pruvodce);
    FormShow();
}

void GreetingWizard::Button4Click() {
    if (editRecords())
        editRecords()(this);
    else
        kx::chooseRecordToEdit();
    // The page is rendered again, since the records shown may have changed.
    FormShow();
}

void sendGreeting(QWidget *parent) {
    // A plain start is on step 0 with no recipient address.
    toolsState().pruvodce.krokpruvodce = 0;
    toolsState().pruvodce.emailadresata.clear();
    // A preset occasion left by a cancelled greeting of the current reminders must
    // not make page 3 continue by itself.
    toolsState().pruvodce.prilezitost = 0;
    GreetingWizard wizard(parent);
    wizard.FormShow();
    if (!wizard.finished())
        wizard.exec();
}

void sendGreetingFromReminder(QWidget *parent, int record, int occasion) {
    // The recipient's record, the occasion and the recipient's address come from the reminder; the
    // sender's address comes from the settings.
    toolsState().pruvodce.zaznamadresata = record;
    toolsState().pruvodce.prilezitost = occasion;
    toolsState().pruvodce.emailadresata = kx::recordField(kx::recordsState().dataini.get(), record, kx::kMailKey);
    toolsState().pruvodce.emailodesilatele = senderEmail();
    GreetingWizard wizard(parent);
    // With a known sender address and a non-zero occasion, the wizard starts on page 3, and exec
    // is not called.
    if (!toolsState().pruvodce.emailodesilatele.isEmpty() && occasion != 0) {
        toolsState().pruvodce.krokpruvodce = 3;
        wizard.FormShow(); // page 3 goes on by itself and opens the editor
        return;
    }
    // Without a sender address it starts on step 1. With one but occasion 0 it starts on page 3,
    // which then waits for the user.
    toolsState().pruvodce.krokpruvodce = toolsState().pruvodce.emailodesilatele.isEmpty() ? 1 : 3;
    wizard.FormShow();
    if (!wizard.finished())
        wizard.exec();
}

} // namespace kx
