/*
 * Shows every box and question of the program as a modal QMessageBox through ask, after logging
 * the request with its resolved title in a process-wide list. A test responder, when set, answers
 * instead and no box is built. Otherwise the kind chooses the icon and standard buttons, the
 * captions set by setButtonTexts replace Qt's where non-empty, and the clicked button becomes the
 * Answer.
 */
#include "platform/messageboxes.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include <utility>

namespace kx {
namespace {
MessageBoxes::Responder g_responder;
bool g_hasResponder = false;
QList<MessageBoxes::Shown> g_log;
QString g_questionTitle = QStringLiteral("Dotaz");
QString g_defaultTitle = QStringLiteral("Kalvorint");
QString g_yes, g_no, g_ok, g_cancel;

// Runs only after the standard buttons are set, because button() gives null for a button the box
// lacks. An Error box, having only Ok, takes just the Ok caption, and an empty caption keeps Qt's
// own.
void captionButtons(QMessageBox &box) {
    const std::pair<QMessageBox::StandardButton, const QString *> captions[] = {
        {QMessageBox::Yes, &g_yes}, {QMessageBox::No, &g_no}, {QMessageBox::Ok, &g_ok}, {QMessageBox::Cancel, &g_cancel}};
    for (const auto &[which, text] : captions)
        if (QAbstractButton *b = box.button(which); b && !text->isEmpty())
            b->setText(*text);
}

// Questions take the question title; Error, Information and Warning take the default title.
QString defaultTitle(MessageBoxes::Kind kind) {
    switch (kind) {
    case MessageBoxes::Kind::YesNo:
    case MessageBoxes::Kind::OkCancel:
    case MessageBoxes::Kind::YesNoCancel:
        return g_questionTitle;
    default:
        return g_defaultTitle;
    }
}
} // namespace

MessageBoxes::Answer MessageBoxes::ask(QWidget *parent, Kind kind, const QString &text, const QString &title,
                                       bool stayOnTop) {
    // An empty title falls back by kind, and the request is logged before any answer, including
    // one given by a responder.
    const Shown shown{kind, text, title.isEmpty() ? defaultTitle(kind) : title};
    g_log.append(shown);
    if (g_hasResponder)
        return g_responder(shown);
    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(shown.title);
    // The hint is added to the box's current flags, so the rest stay as they were.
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
    captionButtons(box);
    // exec blocks until the box closes and returns the standard button chosen; any result other
    // than Yes, No or Ok becomes Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

void MessageBoxes::error(QWidget *p, const QString &t, const QString &title) { ask(p, Kind::Error, t, title, false); }
void MessageBoxes::information(QWidget *p, const QString &t, const QString &title) {
    ask(p, Kind::Information, t, title, false);
}
void MessageBoxes::warning(QWidget *p, const QString &t, const QString &title) { ask(p, Kind::Warning, t, title, false); }
MessageBoxes::Answer MessageBoxes::yesNo(QWidget *p, const QString &t, const QString &title) {
    return ask(p, Kind::YesNo, t, title, false);
}
MessageBoxes::Answer MessageBoxes::okCancel(QWidget *p, const QString &t, const QString &title) {
    return ask(p, Kind::OkCancel, t, title, false);
}
MessageBoxes::Answer MessageBoxes::yesNoCancel(QWidget *p, const QString &t, const QString &title) {
    return ask(p, Kind::YesNoCancel, t, title, false);
}

void MessageBoxes::setResponder(Responder r) {
    g_responder = std::move(r);
    g_hasResponder = true;
}
void MessageBoxes::clearResponder() {
    g_responder = nullptr;
    g_hasResponder = false;
}
bool MessageBoxes::hasResponder() { return g_hasResponder; }
const QList<MessageBoxes::Shown> &MessageBoxes::log() { return g_log; }
void MessageBoxes::clearLog() { g_log.clear(); }
void MessageBoxes::setQuestionTitle(const QString &title) { g_questionTitle = title; }
void MessageBoxes::setDefaultTitle(const QString &title) { g_defaultTitle = title; }
// Empty strings keep Qt's caption for that button, because captionButtons skips them.
void MessageBoxes::setButtonTexts(const QString &yes, const QString &no, const QString &ok, const QString &cancel) {
    g_yes = yes;
    g_no = no;
    g_ok = ok;
    g_cancel = cancel;
}

} // namespace kx
