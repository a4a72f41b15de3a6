/*
 * Routes every box and question through ask. It adds the request, with its resolved title, to a
 * process-wide log. It then answers it by the test responder when one is set, else by the
 * installed presenter, else with a fixed answer per kind and nothing shown. Titles and button
 * captions are shared state changed by the setters, and buttonTexts hands the captions to whatever
 * layer draws the boxes.
 */
#include "platform/message_boxes.h"

#include <utility>

namespace kx {
namespace {
MessageBoxes::Responder g_responder;
// Set and cleared together with g_responder, so a responder counts as present only between
// setResponder and clearResponder.
bool g_hasResponder = false;
// Grows by one entry for every ask until clearLog empties it.
QList<MessageBoxes::Shown> g_log;
QString g_questionTitle = QStringLiteral("Dotaz");
QString g_defaultTitle = QStringLiteral("Kalvorint");
QString g_yes, g_no, g_ok, g_cancel;
MessageBoxes::Presenter g_presenter;

// The three kinds that offer a choice take the question title; Error, Information and Warning take
// the default title.
QString defaultTitle(MessageBoxes::Kind kind) {
    switch (kind) {
    case MessageBoxes::Kind::YesNo:
    case MessageBoxes::Kind::OkCancel:
    case MessageBoxes::Kind::YesNoCancel: return g_questionTitle;
    default: return g_defaultTitle;
    }
}
} // namespace

MessageBoxes::Answer MessageBoxes::ask(QWidget *parent, Kind kind, const QString &text, const QString &title,
                                       bool stayOnTop) {
    // An empty title falls back by kind: yesNo with no title is logged as "Dotaz" until
    // setQuestionTitle changes it. The entry is logged before any answer, so answers from the
    // responder and the presenter are recorded alike.
    const Shown shown{kind, text, title.isEmpty() ? defaultTitle(kind) : title};
    g_log.append(shown);
    // The responder is asked first, so tests answer boxes even when the program has installed a
    // presenter.
    if (g_hasResponder)
        return g_responder(shown);
    if (g_presenter)
        return g_presenter(parent, shown, stayOnTop);
    // No window layer (logic tests, tools): the safe answer.
    switch (kind) {
    case Kind::YesNo: return Answer::No;
    case Kind::OkCancel:
    case Kind::YesNoCancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

void MessageBoxes::error(QWidget *p, const QString &t, const QString &title) { ask(p, Kind::Error, t, title, false); }
void MessageBoxes::information(QWidget *p, const QString &t, const QString &title) {
    ask(p, Kind::Information, t, title, false);
}
void MessageBoxes::warning(QWidget *p, const QString &t, const QString &title) {
    ask(p, Kind::Warning, t, title, false);
}
MessageBoxes::Answer MessageBoxes::yesNo(QWidget *p, const QString &t, const QString &title) {
    return ask(p, Kind::YesNo, t, title, false);
}
MessageBoxes::Answer MessageBoxes::okCancel(QWidget *p, const QString &t, const QString &title) {
    return ask(p, Kind::OkCancel, t, title, false);
}
MessageBoxes::Answer MessageBoxes::yesNoCancel(QWidget *p, const QString &t, const QString &title) {
    return ask(p, Kind::YesNoCancel, t, title, false);
}

void MessageBoxes::setPresenter(Presenter p) { g_presenter = std::move(p); }
MessageBoxes::ButtonTexts MessageBoxes::buttonTexts() { return {g_yes, g_no, g_ok, g_cancel}; }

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
void MessageBoxes::setButtonTexts(const QString &yes, const QString &no, const QString &ok, const QString &cancel) {
    g_yes = yes;
    g_no = no;
    g_ok = ok;
    g_cancel = cancel;
}

} // namespace kx
