/*
 * Builds the start-up settings dialog: three radio buttons, two of which carry an indented check
 * box, plus three push buttons. Each time the program itself shows it, FormShow loads the stored
 * choice for the current start mode into the controls, sets the check boxes' enabled state,
 * centres the dialog and focuses the group box. Button1 writes the controls back through volba and
 * ulozvolbuspousteni and accepts, Button2 rejects without saving, and Button3 shows an information
 * message.
 */
#include "app/ui/startup_settings.h"

#include "platform/message_boxes.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "platform/ui/named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx {

StartupSettingsDialog::StartupSettingsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(kx::uiText(73));
    using kx::named;
    GroupBox1 = named(new QGroupBox(kx::uiText(77), this), "GroupBox1");
    // StrongFocus lets the group box itself take the focus that FormShow and Button3Click give it.
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    RadioButton1 = named(new QRadioButton(kx::uiText(75), GroupBox1), "RadioButton1");
    CheckBox1 = named(new QCheckBox(kx::uiText(76), GroupBox1), "CheckBox1");
    RadioButton3 = named(new QRadioButton(kx::uiText(449), GroupBox1), "RadioButton3");
    CheckBox2 = named(new QCheckBox(kx::uiText(450), GroupBox1), "CheckBox2");
    RadioButton2 = named(new QRadioButton(kx::uiText(74), GroupBox1), "RadioButton2");
    Button1 = named(new QPushButton(kx::uiText(237), this), "Button1");
    Button2 = named(new QPushButton(kx::uiText(60), this), "Button2");
    Button3 = named(new QPushButton(kx::uiText(63), this), "Button3");

    auto *group = new QVBoxLayout(GroupBox1);
    // A 24-pixel spacing before each check box sets it under the radio button above it.
    auto indented = [group](QWidget *w) {
        auto *row = new QHBoxLayout;
        row->addSpacing(24);
        row->addWidget(w);
        group->addLayout(row);
    };
    group->addWidget(RadioButton1);
    indented(CheckBox1);
    group->addWidget(RadioButton3);
    indented(CheckBox2);
    group->addWidget(RadioButton2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *main = new QVBoxLayout(this);
    main->addWidget(GroupBox1);
    main->addLayout(buttons);

    // Both the button turning on and the one turning off emit toggled; only the one turning on
    // calls RadioButtonClick, so a switch updates the boxes once.
    for (QRadioButton *rb : {RadioButton1, RadioButton2, RadioButton3})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioButtonClick();
        });
    connect(Button1, &QPushButton::clicked, this, &StartupSettingsDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &StartupSettingsDialog::Button3Click);
}

VolbaSpousteni StartupSettingsDialog::volba() const {
    VolbaSpousteni v;
    v.RadioButton1 = RadioButton1->isChecked();
    v.CheckBox1 = CheckBox1->isChecked();
    v.RadioButton3 = RadioButton3->isChecked();
    v.CheckBox2 = CheckBox2->isChecked();
    v.RadioButton2 = RadioButton2->isChecked();
    return v;
}

void StartupSettingsDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimized; only
    // the program's own show reloads the stored choice, so unsaved edits survive.
    if (!event->spontaneous())
        FormShow();
}

void StartupSettingsDialog::FormShow() {
    Button1->setDefault(true);
    const VolbaSpousteni v = nactivolbuspousteni(kx::startMode());
    RadioButton1->setChecked(v.RadioButton1);
    RadioButton3->setChecked(v.RadioButton3);
    RadioButton2->setChecked(v.RadioButton2);
    CheckBox1->setChecked(v.CheckBox1);
    CheckBox2->setChecked(v.CheckBox2);
    // toggled fires only when a button actually changes state, so when the stored choice matches
    // the current one nothing would set the boxes' enabled state without this call.
    RadioButtonClick();
    // The whole frame, title bar included, is centred on the screen's available area.
    if (QScreen *screen = this->screen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    GroupBox1->setFocus();
}

void StartupSettingsDialog::RadioButtonClick() {
    // For example, with RadioButton3 checked, CheckBox2 is enabled and CheckBox1 is disabled.
    CheckBox1->setEnabled(RadioButton1->isChecked());
    CheckBox2->setEnabled(RadioButton3->isChecked());
}

void StartupSettingsDialog::Button3Click() {
    kx::MessageBoxes::information(this, kx::uiText(488));
    GroupBox1->setFocus();
}

void StartupSettingsDialog::Button1Click() {
    // volba reads all five controls, including the tick of a disabled check box, before accept
    // closes the dialog.
    ulozvolbuspousteni(volba());
    accept();
}

} // namespace kx
