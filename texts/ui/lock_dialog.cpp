#include "texts/ui/lock_dialog.h"
#include "platform/ui/named.h"

#include "platform/message_boxes.h"
#include "texts/password_lock.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx {

namespace {

// Stands in the edits for a remembered password: only its hash is stored, so the
// password itself cannot be shown.
const QString kPlaceholder = QStringLiteral("********");

} // namespace

LockDialog::LockDialog(LockHooks hooks, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Form42"));
    Label1 = named(new QLabel(kx::uiText(612), this), "Label1");
    Label2 = named(new QLabel(kx::uiText(613), this), "Label2");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Label1->setBuddy(Edit1); // the fields are named by their captions
    Label2->setBuddy(Edit2);
    for (QLineEdit *e : {Edit1, Edit2})
        e->setEchoMode(QLineEdit::Password);
    CheckBox1 = named(new QCheckBox(kx::uiText(611), this), "CheckBox1");
    CheckBox2 = named(new QCheckBox(kx::uiText(614), this), "CheckBox2");
    Button1 = named(new QPushButton(this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    Button1->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addWidget(CheckBox1);
    all->addWidget(CheckBox2);
    all->addLayout(buttons);

    for (QLineEdit *e : {Edit1, Edit2})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // A typed password replaces the remembered one: drop the placeholder from both.
            if (!prefilled_)
                return;
            prefilled_ = false;
            for (QLineEdit *other : {Edit1, Edit2})
                if (other != sender())
                    other->clear();
        });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    FormCreate();
}

void LockDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the desktop: at a locked start the main window it belongs to is not shown.
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect desk = s->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(desk.x() + (desk.width() - outer.width()) / 2, desk.y() + (desk.height() - outer.height()) / 2);
    }
}

void LockDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // The caption bar's minimise button takes the whole program to the task bar.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != this && !w->isMinimized())
                w->showMinimized();
}

bool LockDialog::unlockMode() const { return hooks_.isLocked && hooks_.isLocked(); }

void LockDialog::FormCreate() {
    const bool mainVisible = hooks_.mainWindowVisible && hooks_.mainWindowVisible();
    setWindowTitle(mainVisible ? kx::uiText(615) : kx::uiText(468) + QStringLiteral(" - ") + kx::uiText(615));
    prefilled_ = false;
    if (unlockMode()) {
        Button2->setText(kx::uiText(609));
        Button1->setText(kx::uiText(610));
        Edit2->hide();
        CheckBox1->hide();
        Label2->hide();
        CheckBox2->show();
        CheckBox2->setChecked(kx::autoLockSetting());
    } else {
        CheckBox2->hide();
        Button2->setText(kx::uiText(60));
        Button1->setText(kx::uiText(606));
        if (kx::passwordRemembered()) {
            Edit1->setText(kPlaceholder);
            Edit2->setText(kPlaceholder);
            CheckBox1->setChecked(true);
            prefilled_ = true;
        }
    }
    Edit1->setFocus();
}

void LockDialog::Button1Click() {
    if (!unlockMode()) {
        const kx::LockCheck r = kx::lockProgram(Edit1->text(), Edit2->text(), CheckBox1->isChecked(), prefilled_);
        if (r != kx::LockCheck::Ok) {
            kx::MessageBoxes::error(this, kx::uiText(r == kx::LockCheck::Empty ? 607 : 608));
            Edit1->setFocus();
            return;
        }
        Edit1->clear();
        Edit2->clear();
        if (hooks_.setLocked)
            hooks_.setLocked(true);
        // The same modal dialog now stands in its unlock mode.
        FormCreate();
        return;
    }
    const kx::LockCheck r = kx::unlockProgram(Edit1->text(), CheckBox2->isChecked());
    if (r != kx::LockCheck::Ok) {
        kx::MessageBoxes::error(this, kx::uiText(r == kx::LockCheck::Empty ? 607 : 608));
        Edit1->setFocus();
        return;
    }
    Edit1->clear();
    if (hooks_.setLocked)
        hooks_.setLocked(false);
    accept();
}

void LockDialog::Button2Click() {
    if (unlockMode()) {
        // Ending from the unlock dialog keeps the program locked for the next start.
        done(QDialog::Rejected);
        if (hooks_.endProgram)
            hooks_.endProgram();
        return;
    }
    QDialog::reject();
}

void LockDialog::reject() {
    // Esc: ends the program while locked, closes the lock mode.
    Button2Click();
}

void LockDialog::closeEvent(QCloseEvent *event) {
    // The window's close button never unlocks.
    if (unlockMode()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace kx
