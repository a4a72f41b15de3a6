/*
 * Edits one message text and ties it to the saved texts in the data file and to the sending web
 * site. FormShow fills the combo box with each saved name, carrying its greeting number as item
 * data. Load, overwrite and delete work from that number or name; the ones that change the data
 * file save it and then call FormShow again. The memo keeps LF breaks, and memoText and
 * setMemoText convert to and from CR LF at each hand-over.
 */
#include "tools/ui/greeting_editor.h"
#include "platform/ui/named.h"

#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/edition.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/greetings.h"
#include "tools/state.h"
#include "tools/ui/greeting_save_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kx {

namespace {} // namespace

GreetingEditor::GreetingEditor(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form19"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(368));

    Label2 = named(new QLabel(kx::uiText(368) + QLatin1Char(':'), this), "Label2");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next widget instead of typing a tab into the message.
    Memo1->setTabChangesFocus(true);
    Label2->setBuddy(Memo1);
    Label1 = named(new QLabel(kx::uiText(369), this), "Label1");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    Label1->setBuddy(ComboBox1);
    Button1 = named(new QPushButton(kx::uiText(370), this), "Button1");
    Button6 = named(new QPushButton(kx::uiText(371), this), "Button6");
    Button5 = named(new QPushButton(kx::uiText(372), this), "Button5");
    BitBtn1 = named(new QPushButton(kx::uiText(373), this), "BitBtn1");
    BitBtn2 = named(new QPushButton(kx::uiText(374), this), "BitBtn2");
    Button2 = named(new QPushButton(kx::uiText(60), this), "Button2");
    // No auto-default button, so Enter in the combo box presses nothing; Enter in the memo still
    // starts a new line.
    for (QPushButton *b : {Button1, Button6, Button5, BitBtn1, BitBtn2, Button2})
        b->setAutoDefault(false);
    // These hints stay Czech in every language.
    Button1->setToolTip(kx::uiText(kGreetingHints));
    Button5->setToolTip(kx::uiText(kGreetingHints + 1));
    Button6->setToolTip(kx::uiText(kGreetingHints + 2));
    BitBtn1->setToolTip(kx::uiText(kGreetingHints + 3));
    BitBtn2->setToolTip(kx::uiText(kGreetingHints + 4));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Memo1, 1);
    auto *saved = new QHBoxLayout;
    saved->addWidget(Label1);
    saved->addWidget(ComboBox1, 1);
    saved->addWidget(Button1);
    saved->addWidget(Button6);
    saved->addWidget(Button5);
    layout->addLayout(saved);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    resize(560, 380);

    // The slot names differ from the buttons: Button1 loads through odstra, and BitBtn2 sends
    // through Button3Click.
    connect(Button1, &QPushButton::clicked, this, &GreetingEditor::odstra);
    connect(Button6, &QPushButton::clicked, this, &GreetingEditor::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &GreetingEditor::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &GreetingEditor::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &GreetingEditor::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Memo1->setFocus();
}

QString GreetingEditor::memoText() const {
    QString t = Memo1->toPlainText();
    // "a\nb" becomes "a\r\nb".
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void GreetingEditor::setMemoText(const QString &crlfText) {
    QString t = crlfText;
    // CR LF is replaced first so each pair becomes one LF, not two. Lone CRs follow: "a\r\nb\rc"
    // becomes "a\nb\nc".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Memo1->setPlainText(t);
}

void GreetingEditor::FormShow() {
    const QStringList names =
        kx::recordsState().dataini ? kx::greetingNames(*kx::recordsState().dataini) : QStringList();
    const std::vector<int> numbers =
        kx::recordsState().dataini ? kx::presentGreetings(*kx::recordsState().dataini) : std::vector<int>();
    ComboBox1->clear();
    // Each item keeps its greeting's number: the numbers present need not run 1 .. N.
    for (qsizetype i = 0; i < names.size() && size_t(i) < numbers.size(); ++i)
        ComboBox1->addItem(names[i], numbers[size_t(i)]);
    const bool any = !names.isEmpty();
    for (QPushButton *b : {Button1, Button5, Button6})
        b->setEnabled(any);
    // Index -1 leaves no current item; odstra and Button5Click then use 0 and stop.
    ComboBox1->setCurrentIndex(any ? 0 : -1);
}

void GreetingEditor::odstra() {
    // No selection gives 0, and a stored number below 1 is treated the same way: the check below
    // returns without loading.
    const int i = ComboBox1->currentIndex() < 0 ? 0 : ComboBox1->currentData().toInt();
    if (i < 1 || !kx::recordsState().dataini)
        return;
    // Only a non-empty memo asks before being replaced; any answer other than Yes keeps the
    // current text.
    if (!Memo1->toPlainText().isEmpty() &&
        kx::MessageBoxes::yesNo(this, kx::uiText(375), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
        return;
    setMemoText(kx::greetingText(*kx::recordsState().dataini, i));
}

void GreetingEditor::Button6Click() {
    if (ComboBox1->currentIndex() < 0)
        return;
    // The list is refilled only after a successful save, so a failed or declined save leaves the
    // selection as it was.
    if (GreetingSaveDialog::saveStep(this, ComboBox1->currentText(), memoText()))
        FormShow();
}

void GreetingEditor::Button5Click() {
    const int i = ComboBox1->currentIndex() < 0 ? 0 : ComboBox1->currentData().toInt();
    if (i < 1 || !kx::recordsState().dataini)
        return;
    const QString name = ComboBox1->currentText();
    // The question puts the chosen name between two texts; anything but Yes deletes nothing.
    if (kx::MessageBoxes::yesNo(this, kx::uiText(376) + name + kx::uiText(377), kx::uiText(485)) !=
        kx::MessageBoxes::Answer::Yes)
        return;
    // The entry is removed by its stored number, not by its position in the list. The data file is
    // saved right after.
    kx::deleteGreeting(*kx::recordsState().dataini, i);
    ulozdata(this);
    kx::MessageBoxes::information(this, kx::uiText(378) + name + kx::uiText(379));
    // The main window is refreshed, then the list, which drops the deleted name.
    kx::refreshProgram();
    FormShow();
}

void GreetingEditor::BitBtn1Click() {
    GreetingSaveDialog dialog(memoText(), this);
    dialog.exec();
    // The list is refilled only when the dialog saved, so a new name appears.
    if (dialog.saved())
        FormShow();
}

void GreetingEditor::Button3Click() {
    const QString web = kx::greetingWebAddress();
    // With no site address the user is told in the current language, and nothing is sent.
    if (web.isEmpty()) {
        kx::MessageBoxes::information(this, kx::webAddressMissingText(kx::textsState().cislojazyka));
        return;
    }
    const QByteArray request =
        kx::prepareGreetingRequest(kx::toolsState().pruvodce, web, memoText(), kx::senderEmail());
    // The bytes go as they are: the site reads the Windows-1250 encoding.
    kx::openUrl(QUrl::fromEncoded(request));
    // Focus moves to the close button once the browser has the request.
    Button2->setFocus();
}

} // namespace kx
