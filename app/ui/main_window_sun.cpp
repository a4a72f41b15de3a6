// The main window's sun and moon lines, the moon phase and the almanac openers and links.
#include "app/ui/main_window.h"

#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "texts/edition.h"
#include "texts/state.h"
#include "tools/almanac.h"
#include "tools/moon_phase.h"
#include "tools/sun_moon.h"
#include "tools/ui/almanac_window.h"
#include "tools/ui/sun_moon_window.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <functional>

namespace kx {

namespace {

// Left clicks on the header's sun and moon lines; the window's
// own filter still sees them (the pressed look of the panels).
class ClickOpener : public QObject {
public:
    // clicks: the command of each control, by its object name.
    ClickOpener(QObject *parent, QHash<QString, std::function<void()>> clicks)
        : QObject(parent), clicks_(std::move(clicks)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (me->button() != Qt::LeftButton || !widget || !widget->rect().contains(me->position().toPoint()))
            return false;
        if (const auto click = clicks_.constFind(watched->objectName()); click != clicks_.constEnd())
            (*click)();
        return false;
    }

private:
    QHash<QString, std::function<void()>> clicks_;
};

} // namespace

void MainWindow::bindSunMoonCommands() {
    setCommand(sluncemesic1, [this] { sluncemesic1Click(); });
    setCommand(kalendarium1, [this] { kalendarium1Click(); });
    setCommand(pranostiky1, [this] { pranostiky1Click(); });
    setCommand(stalose1, [this] { stalose1Click(); });
    auto *opener = new ClickOpener(this, {{QStringLiteral("Label52"), [this] { sluncemesic1Click(); }},
                                          {QStringLiteral("Label53"), [this] { sluncemesic1Click(); }}});
    for (QLabel *l : {Label52, Label53}) {
        l->installEventFilter(opener);
        l->setCursor(Qt::PointingHandCursor);
    }
}

void MainWindow::nastav_slunce_mesic(int mode, const QDateTime &date) {
    SunMoonWindow *window = SunMoonWindow::instance();
    if (mode == 1) {
        if (window)
            window->zobrazcasy(date.date());
        return;
    }
    // The lines stay empty when the sun neither rises nor sets at the place.
    const kx::SunMoonLines lines = kx::sunMoonLines(kx::astro::sunMoonTimes(date.date(), kx::chosenPlace()));
    Label52->setText(lines.sun);
    Label53->setText(lines.moon);
    Label52->adjustSize();
    Label53->adjustSize();
}

QByteArray MainWindow::URLEncode(const QString &text, bool spacesAsPlus) { return kx::URLEncode(text, spacesAsPlus); }

void MainWindow::sluncemesic1Click() {
    SunMoonWindow f(this);
    f.exec();
}

void MainWindow::otevrikalendarium(int mode) {
    AlmanacWindow f(this);
    f.nastavokno(mode);
    f.exec();
}

void MainWindow::kalendarium1Click() { otevrikalendarium(1); }
void MainWindow::GroupBox2Click() { kalendarium1->trigger(); }
void MainWindow::pranostiky1Click() { otevrikalendarium(2); }
void MainWindow::Label44Click() { otevrikalendarium(2); }
void MainWindow::Label45Click() { otevrikalendarium(kx::textsState().cislojazyka == 3 ? 3 : 2); }
void MainWindow::stalose1Click() { otevrikalendarium(3); }
void MainWindow::Label39Click() {
    if (kx::textsState().cislojazyka == 3)
        otevrikalendarium(3);
}

void MainWindow::ListBox1Click(const QString &line) {
    if (!URLEncode(line, true).isEmpty()) {
        const QString web = kx::editionWebAddress(kx::textsState().cislojazyka);
        if (web.isEmpty()) {
            kx::MessageBoxes::information(this, kx::webAddressMissingText(kx::textsState().cislojazyka));
        } else {
            // The exact bytes made here, never re-encoded or handed to a shell.
            const QUrl url =
                QUrl::fromEncoded(kx::almanacLink(web, line, kx::textsState().cislojazyka), QUrl::StrictMode);
            if (url.isValid())
                kx::openUrl(url);
        }
    }
    setFocus();
}

} // namespace kx
