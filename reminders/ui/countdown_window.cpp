/*
 * A countdown dialog that ticks once a second from a given number of seconds, keeping the count in
 * remindersState().zbyvajicisekundy. At zero, or on cancel, Esc or close, it runs cancelAction. At
 * a pending autostart with "s", cancelAction stores today's run date and ends the program. The
 * open button instead stores the date and opens the program. The finished_ flag lets only the
 * first of these endings act.
 */
#include "reminders/ui/countdown_window.h"

#include "platform/ui/program_commands.h"
#include "reminders/state.h"
#include "reminders/ui/current_reminders.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kx {

// The one shown countdown window; the destructor clears it only if it still points at this object.
CountdownWindow *Form8 = nullptr;

CountdownWindow::CountdownWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(kx::uiText(468) + QStringLiteral(" - ") + kx::uiText(129));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label1 = new QLabel(kx::uiText(155), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(kx::uiText(156), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    QFont f = Label3->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    Label3->setFont(f);
    Button1 = new QPushButton(kx::uiText(154) + QLatin1Char(' ') + kx::uiText(468), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    // The product name differs by edition: the caption keeps the room of a word on each side.
    Button1->setMinimumWidth(Button1->fontMetrics().horizontalAdvance(Button1->text()) +
                             4 * Button1->fontMetrics().averageCharWidth());
    Button2 = new QPushButton(kx::uiText(60), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(Label2, 0, Qt::AlignHCenter);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    // The size is fixed at the layout's natural size, but never smaller than 380 by 150.
    setFixedSize(sizeHint().expandedTo(QSize(380, 150)));

    connect(Timer1, &QTimer::timeout, this, &CountdownWindow::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &CountdownWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CountdownWindow::Button2Click);
}

CountdownWindow::~CountdownWindow() {
    if (Form8 == this)
        Form8 = nullptr;
}

// The count comes from the trimmed text, falling back to 7 when it is no integer. The label shows
// the text as given, or "7" when it is blank.
void CountdownWindow::start(const QString &timeoutText) {
    bool ok = false;
    const int seconds = timeoutText.trimmed().toInt(&ok);
    kx::remindersState().zbyvajicisekundy = ok ? seconds : 7;
    Label3->setText(timeoutText.trimmed().isEmpty() ? QStringLiteral("7") : timeoutText);
    Timer1->start();
}

// Each tick decrements and then shows the count. From 7 the seventh tick reaches 0 and cancels; a
// start at 0 or below cancels on the first tick.
void CountdownWindow::Timer1Timer() {
    --kx::remindersState().zbyvajicisekundy;
    Label3->setText(QString::number(kx::remindersState().zbyvajicisekundy));
    if (kx::remindersState().zbyvajicisekundy < 1)
        cancelAction();
}

// Timer, cancel button, Esc and window close all reach here; finished_ makes only the first call
// act.
void CountdownWindow::cancelAction() {
    if (finished_)
        return;
    finished_ = true;
    Timer1->stop();
    // Only an autostart started with "s" that the user has not opened ends the program; otherwise
    // the window just closes.
    if (kx::autostartPending(QStringLiteral("s"))) {
        kx::storeRunToday();
        kx::endProgram(); // ends once the engine has saved
    }
    kx::releaseOnTop();
    hide();
    done(QDialog::Rejected);
}

void CountdownWindow::Button2Click() { cancelAction(); }

// Setting finished_ first keeps the closeEvent that done() may raise from also running
// cancelAction.
void CountdownWindow::Button1Click() {
    if (finished_)
        return;
    finished_ = true;
    hide();
    kx::storeRunToday();
    kx::openProgram();
    kx::releaseOnTop();
    Timer1->stop();
    done(QDialog::Accepted);
}

// Esc cancels like the cancel button.
void CountdownWindow::reject() { cancelAction(); }

// A close from the window manager is a cancel too; after an earlier ending the guard makes it a
// no-op.
void CountdownWindow::closeEvent(QCloseEvent *event) {
    cancelAction();
    QDialog::closeEvent(event);
}

} // namespace kx
