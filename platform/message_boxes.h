#pragma once
// Every message box and question of the program goes through here, so that tests
// can answer them and see what was asked.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kx {

class MessageBoxes {
public:
    enum class Kind { Error, Information, Warning, YesNo, OkCancel, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Shown {
        Kind kind;
        QString text;
        QString title;
    };

    static void error(QWidget *parent, const QString &text, const QString &title = QString());
    static void information(QWidget *parent, const QString &text, const QString &title = QString());
    static void warning(QWidget *parent, const QString &text, const QString &title = QString());
    // Questions; the title defaults to the program's "Dotaz" text.
    static Answer yesNo(QWidget *parent, const QString &text, const QString &title = QString());
    static Answer okCancel(QWidget *parent, const QString &text, const QString &title = QString());
    static Answer yesNoCancel(QWidget *parent, const QString &text, const QString &title = QString());
    // A box that stays on top of other windows (the alarm mode of the task editor).
    static Answer ask(QWidget *parent, Kind kind, const QString &text, const QString &title, bool stayOnTop);

    // Tests: answer every box with the responder instead of showing it. Without a
    // responder in a test, boxes answer Ok / No / Cancel.
    using Responder = std::function<Answer(const Shown &)>;
    static void setResponder(Responder r);
    static void clearResponder();
    static bool hasResponder();
    static const QList<Shown> &log();
    static void clearLog();
    // Default title of the questions ("Dotaz"); set once the UI texts are loaded.
    static void setQuestionTitle(const QString &title);
    // Title of errors and notices: the product name.
    static void setDefaultTitle(const QString &title);
    // Captions of the standard buttons in the program's language (Qt's own
    // translations lack some languages); empty keeps Qt's caption.
    static void setButtonTexts(const QString &yes, const QString &no, const QString &ok, const QString &cancel);
    struct ButtonTexts {
        QString yes, no, ok, cancel;
    };
    static ButtonTexts buttonTexts();

    // The window layer that shows a box and returns the answer (installed by the
    // program at start; platform/ui/message_box_presenter.h). Without one, and
    // without a responder, every box takes its safe answer: Ok, No or Cancel.
    using Presenter = std::function<Answer(QWidget *parent, const Shown &shown, bool stayOnTop)>;
    static void setPresenter(Presenter p);
};

} // namespace kx
