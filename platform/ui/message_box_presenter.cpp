/*
 * Shows each message of MessageBoxes as a modal QMessageBox. installMessageBoxPresenter hands
 * present to MessageBoxes. Each call then builds a box whose icon and standard buttons follow the
 * message's kind, captions those buttons with the program's own texts, runs the box, and turns the
 * pressed button into an Answer.
 */
#include "platform/ui/message_box_presenter.h"

#include "platform/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace kx {
namespace {
using Kind = MessageBoxes::Kind;
using Answer = MessageBoxes::Answer;

// Gives each standard button the box has the program's caption for it. A button the box lacks
// (button() returns null) keeps nothing, and an empty text keeps the toolkit's caption, so this
// must run after setStandardButtons has made the buttons.
void captionButtons(QMessageBox &box) {
    const MessageBoxes::ButtonTexts t = MessageBoxes::buttonTexts();
    // The pointers point into t, which lives until the loop ends.
    const std::pair<QMessageBox::StandardButton, const QString *> captions[] = {{QMessageBox::Yes, &t.yes},
                                                                                {QMessageBox::No, &t.no},
                                                                                {QMessageBox::Ok, &t.ok},
                                                                                {QMessageBox::Cancel, &t.cancel}};
    for (const auto &[which, text] : captions)
        if (QAbstractButton *b = box.button(which); b && !text->isEmpty())
            b->setText(*text);
}

// Runs the box modally and returns the answer; the message's kind decides which answers are
// possible.
Answer present(QWidget *parent, const MessageBoxes::Shown &shown, bool stayOnTop) {
    const Kind kind = shown.kind;
    const QString &text = shown.text;
    // Over a window not on the screen yet (a start's messages before the main
    // window shows) the box would stand at that window's corner: it stands in
    // the middle of the desktop instead, as a box without an owner does.
    QMessageBox box(parent && parent->window()->isVisible() ? parent : nullptr);
    box.setText(text);
    box.setWindowTitle(shown.title);
    // Added to the flags already set; setWindowFlags replaces them all.
    if (stayOnTop)
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    switch (kind) {
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::YesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Kind::OkCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Kind::YesNoCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Called only after the switch, once every kind has its buttons.
    captionButtons(box);
    // Any result other than Yes, No or Ok, a pressed Cancel button among them, comes back as
    // Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

} // namespace

// present is an ordinary function, so a plain pointer to it is passed; it lives in an unnamed
// namespace and is reachable only this way.
void installMessageBoxPresenter() { MessageBoxes::setPresenter(&present); }

} // namespace kx
