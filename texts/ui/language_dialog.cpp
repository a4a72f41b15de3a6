/*
 * Lets the user pick the interface language and the name-day list with two groups of five radio
 * buttons. Each group is exclusive because its buttons share one group box. On the first show
 * FormShow checks the buttons that match the stored settings. Save runs Button1Click, which maps
 * the checked buttons back to the numbers 1 to 5, stores both settings and calls poUlozeni before
 * the dialog is accepted. Each group's two user entries carry a link that opens the matching file
 * from the program folder and also selects that entry.
 */
#include "texts/ui/language_dialog.h"
#include "platform/ui/named.h"

#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx {

namespace {

// A blue, underlined label with a hand cursor that acts on a click.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString &text, QWidget *parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        setPalette(p);
    }

protected:
    // A release of any mouse button over the label runs the action, with no matching press
    // required. An empty action makes the click do nothing.
    void mouseReleaseEvent(QMouseEvent *) override {
        if (onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

} // namespace

LanguageDialog::LanguageDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(kx::uiText(253));
    const QString user = kx::uiText(746);

    GroupBox2 = named(new QGroupBox(kx::uiText(253), this), "GroupBox2");
    RadioButton3 = named(new QRadioButton(kx::uiText(257), GroupBox2), "RadioButton3");
    RadioButton4 = named(new QRadioButton(kx::uiText(258), GroupBox2), "RadioButton4");
    RadioButton9 = named(new QRadioButton(kx::uiText(777), GroupBox2), "RadioButton9");
    RadioButton5 = named(new QRadioButton(user + QStringLiteral(" 1"), GroupBox2), "RadioButton5");
    RadioButton6 = named(new QRadioButton(user + QStringLiteral(" 2"), GroupBox2), "RadioButton6");
    // Each link edits the file of the user entry beside it: lng1.ini and lng2.ini for the
    // languages, lngn1.ini and lngn2.ini for the name lists. It passes its radio button so that
    // the click also selects that entry.
    Label2 = named(
        new LinkLabel(kx::uiText(381), GroupBox2, [this] { LinkClick(QStringLiteral("lng1.ini"), RadioButton5); }),
        "Label2");
    Label3 = named(
        new LinkLabel(kx::uiText(381), GroupBox2, [this] { LinkClick(QStringLiteral("lng2.ini"), RadioButton6); }),
        "Label3");

    GroupBox1 = named(new QGroupBox(kx::uiText(254), this), "GroupBox1");
    RadioButton1 = named(new QRadioButton(kx::uiText(255), GroupBox1), "RadioButton1");
    RadioButton2 = named(new QRadioButton(kx::uiText(256), GroupBox1), "RadioButton2");
    RadioButton10 = named(new QRadioButton(kx::uiText(778), GroupBox1), "RadioButton10");
    RadioButton7 = named(new QRadioButton(user + QStringLiteral(" 1"), GroupBox1), "RadioButton7");
    RadioButton8 = named(new QRadioButton(user + QStringLiteral(" 2"), GroupBox1), "RadioButton8");
    Label4 = named(
        new LinkLabel(kx::uiText(381), GroupBox1, [this] { LinkClick(QStringLiteral("lngn1.ini"), RadioButton7); }),
        "Label4");
    Label5 = named(
        new LinkLabel(kx::uiText(381), GroupBox1, [this] { LinkClick(QStringLiteral("lngn2.ini"), RadioButton8); }),
        "Label5");

    // Lays out a group's radio buttons in the given order. The fourth and fifth buttons (index 3
    // and 4, the user entries) share a row with their link, which a stretch keeps to the left. So
    // in the language box RadioButton5 sits beside Label2 and RadioButton6 beside Label3.
    const auto fill = [](QGroupBox *box, std::initializer_list<QRadioButton *> radios, QLabel *link1, QLabel *link2) {
        auto *l = new QVBoxLayout(box);
        int i = 0;
        for (QRadioButton *r : radios) {
            QLabel *link = i == 3 ? link1 : i == 4 ? link2 : nullptr;
            if (link) {
                auto *row = new QHBoxLayout;
                row->addWidget(r);
                row->addWidget(link);
                row->addStretch(1);
                l->addLayout(row);
            } else {
                l->addWidget(r);
            }
            ++i;
        }
    };
    // The on-screen order differs from the stored numbers: RadioButton9 and RadioButton10 appear
    // third in their boxes but store 5.
    fill(GroupBox2, {RadioButton3, RadioButton4, RadioButton9, RadioButton5, RadioButton6}, Label2, Label3);
    fill(GroupBox1, {RadioButton1, RadioButton2, RadioButton10, RadioButton7, RadioButton8}, Label4, Label5);

    Label1 = named(new QLabel(kx::uiText(745), this), "Label1");
    Label1->setWordWrap(true);
    Button1 = named(new QPushButton(kx::uiText(237), this), "Button1");
    Button2 = named(new QPushButton(kx::uiText(60), this), "Button2");
    Button1->setDefault(true);
    auto *groups = new QHBoxLayout;
    groups->addWidget(GroupBox2);
    groups->addWidget(GroupBox1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *all = new QVBoxLayout(this);
    all->addLayout(groups);
    all->addWidget(Label1);
    all->addLayout(buttons);

    // Storing comes before accept, so poUlozeni has already run by the time the caller's exec
    // returns.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// The stored settings reach the buttons only on the first show; a later show keeps whatever the
// buttons then hold.
void LanguageDialog::showEvent(QShowEvent *event) {
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void LanguageDialog::FormShow() {
    QRadioButton *const lists[5] = {RadioButton1, RadioButton2, RadioButton7, RadioButton8, RadioButton10};
    // The setting must be 1 to 5, as it indexes a five-entry array. For example, a stored name
    // list of 3 checks RadioButton7, the first user list.
    lists[kx::nameDayListSetting() - 1]->setChecked(true);
    QRadioButton *const languages[5] = {RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton9};
    languages[kx::languageSetting() - 1]->setChecked(true);
    // The Slovak list is offered only where it is installed.
    const bool slovak = !kx::findDataFile(QStringLiteral("meniny.ini")).isEmpty();
    // Without meniny.ini the Slovak list button is disabled and the first list is checked in place
    // of whatever was stored.
    RadioButton2->setEnabled(slovak);
    if (!slovak)
        RadioButton1->setChecked(true);
}

// The file is looked up in the program folder. If it is not a regular file, the error message
// names it in quotes between two texts. The radio button is checked either way.
void LanguageDialog::LinkClick(const QString &file, QRadioButton *radio) {
    const QString path = kx::programFile(file);
    if (QFileInfo(path).isFile())
        kx::openFile(path);
    else
        kx::MessageBoxes::error(this, kx::uiText(517) + QStringLiteral(" \"") + file + QStringLiteral("\" ") +
                                          kx::uiText(518));
    radio->setChecked(true);
}

// This is the reverse of FormShow's arrays. A group with nothing checked falls back to 1, so both
// values always lie in 1 to 5.
void LanguageDialog::Button1Click() {
    const int names = RadioButton2->isChecked()    ? 2
                      : RadioButton7->isChecked()  ? 3
                      : RadioButton8->isChecked()  ? 4
                      : RadioButton10->isChecked() ? 5
                                                   : 1;
    const int lang = RadioButton4->isChecked()   ? 2
                     : RadioButton5->isChecked() ? 3
                     : RadioButton6->isChecked() ? 4
                     : RadioButton9->isChecked() ? 5
                                                 : 1;
    kx::setNameDayListSetting(names);
    kx::setLanguageSetting(lang);
    // The hook is optional and runs only after both settings are written.
    if (poUlozeni)
        poUlozeni();
}

} // namespace kx
