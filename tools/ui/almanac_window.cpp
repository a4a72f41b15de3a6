/*
 * Shows one month of almanac lines, with twelve clickable month labels beside the list and
 * previous, this-month and next buttons below it. The mode in toolsState().rezimkalendaria,
 * recorded by nastavokno, picks the title and the loader that fills the list. The shown month is
 * kept in toolsState().zobrazenymesic, so the arrow buttons step from it. zobrazkal is the single
 * redraw path: it restyles the month labels and reloads the list. Only in mode 1 does clicking an
 * entry open a web link built from the edition's address.
 */
#include "tools/ui/almanac_window.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "texts/edition.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/almanac.h"
#include "tools/state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kx {

AlmanacWindow::AlmanacWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKalendarium"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Label13 = new QLabel(this);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setFont(bold);
    Label14 = new QLabel(this);
    Label14->setObjectName(QStringLiteral("Label14"));
    // Label14 stays hidden; only its font's bold flag is used, as the template for the month
    // links.
    Label14->hide();

    auto *months = new QVBoxLayout;
    for (int m = 1; m <= 12; ++m) {
        QLabel *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label%1").arg(m));
        // Makes each month label clickable through eventFilter below.
        l->installEventFilter(this);
        Labels[m] = l;
        months->addWidget(l);
    }
    months->addStretch();

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFrameShape(QFrame::NoFrame);
    QPalette pal = ListBox1->palette();
    // The list takes the button background instead of the usual input-field base.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    ListBox1->setPalette(pal);
    ListBox1->setMinimumSize(520, 380);
    ListBox1->setWordWrap(true);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, an arrow button that has the focus would become the default and catch
        // Enter. Button4 stays the default, so Enter closes the window.
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("Button1", QStringLiteral("<<"));
    Button3 = button("Button3", QStringLiteral("o"));
    Button2 = button("Button2", QStringLiteral(">>"));
    Button4 = button("Button4", QString());
    Button4->setDefault(true);
    for (QPushButton *b : {Button1, Button3, Button2})
        b->setFixedWidth(40);
    // After a month button the window itself keeps the focus, so that no button
    // shows it; Tab goes on from there.
    setFocusPolicy(Qt::ClickFocus);

    auto *middle = new QHBoxLayout;
    middle->addLayout(months);
    middle->addSpacing(10);
    middle->addWidget(ListBox1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label13);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
}

// Only records the mode; it takes effect at the next FormShow, that is, at the first show or when
// Button3 is pressed.
void AlmanacWindow::nastavokno(int mode) { kx::toolsState().rezimkalendaria = mode; }

void AlmanacWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Runs FormShow at the first show only.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void AlmanacWindow::FormShow() {
    for (int m = 1; m <= 12; ++m)
        Labels[m]->setText(kx::uiText(184 + m));
    Button4->setText(kx::uiText(282));
    // The arrows say nothing to a screen reader.
    Button1->setAccessibleName(kx::uiText(kPreviousMonthName));
    Button3->setAccessibleName(kx::uiText(kThisMonthName));
    Button2->setAccessibleName(kx::uiText(kNextMonthName));
    // Modes 2 and 3 have their own titles; any other mode, including 1, uses the default title.
    const QString title = kx::toolsState().rezimkalendaria == 2   ? kx::uiText(752)
                          : kx::toolsState().rezimkalendaria == 3 ? kx::uiText(779)
                                                                  : kx::uiText(751);
    setWindowTitle(title);
    Label13->setText(title);
    ListBox1->setAccessibleName(title); // a list is not named by the label above it
    // Mode 2 gets the plain arrow cursor over the list; every other mode gets the pointing hand.
    ListBox1->setCursor(kx::toolsState().rezimkalendaria == 2 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Opens at today's month, which is also where Button3 returns.
    zobrazkal(kx::Clock::today().month());
}

void AlmanacWindow::nastavodkazymesicu() {
    // Turns all twelve labels into links; zvyraznimesic then undoes this for the shown month, so
    // the two must run in that order.
    for (int m = 1; m <= 12; ++m) {
        QFont f = Labels[m]->font();
        f.setBold(Label14->font().bold());
        f.setUnderline(true);
        Labels[m]->setFont(f);
        QPalette p = Labels[m]->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::blue));
        Labels[m]->setPalette(p);
        Labels[m]->setCursor(Qt::PointingHandCursor);
    }
}

void AlmanacWindow::zvyraznimesic(int month) {
    QLabel *l = Labels[month];
    QFont f = l->font();
    f.setBold(Label13->font().bold());
    f.setUnderline(false);
    l->setFont(f);
    // Takes the dialog's own palette, which undoes the blue link colour.
    l->setPalette(palette());
    l->setCursor(Qt::ArrowCursor);
}

void AlmanacWindow::zobrazkal(int month) {
    // A month outside 1..12 leaves the current display as it is.
    if (month < 1 || month > 12)
        return;
    nastavodkazymesicu();
    zvyraznimesic(month);
    // Recorded first, so the arrow buttons step from the month just shown.
    kx::toolsState().zobrazenymesic = month;
    QStringList lines;
    switch (kx::toolsState().rezimkalendaria) {
    case 2: lines = kx::nactipranostiky(0, month, 1); break;
    case 3: lines = kx::nactistalose(0, month); break;
    default: lines = kx::nactikalendarium(0, month); break;
    }
    ListBox1->clear();
    ListBox1->addItems(lines);
}

void AlmanacWindow::Button1Click() {
    // Wraps around, so January steps back to December.
    zobrazkal(kx::toolsState().zobrazenymesic == 1 ? 12 : kx::toolsState().zobrazenymesic - 1);
    setFocus();
}

void AlmanacWindow::Button2Click() {
    // Wraps around, so December steps on to January.
    zobrazkal(kx::toolsState().zobrazenymesic == 12 ? 1 : kx::toolsState().zobrazenymesic + 1);
    setFocus();
}

void AlmanacWindow::Button3Click() {
    // Reruns FormShow, which resets the texts and title and jumps to the current month.
    FormShow();
    setFocus();
}

void AlmanacWindow::ListBox1Click() {
    if (kx::toolsState().rezimkalendaria != 1)
        return;
    const QListWidgetItem *item = ListBox1->currentItem();
    // With no current item the line is empty, so nothing opens, but the selection is still
    // cleared.
    const QString line = item ? item->text() : QString();
    // Entries begin with blanks; a day header opens nothing.
    if (line.startsWith(QLatin1Char(' '))) {
        const QString web = kx::editionWebAddress(kx::textsState().cislojazyka);
        if (web.isEmpty()) {
            kx::MessageBoxes::information(this, kx::webAddressMissingText(kx::textsState().cislojazyka));
        } else {
            const QByteArray link = kx::almanacLink(web, line, 0);
            const QUrl url = QUrl::fromEncoded(link, QUrl::StrictMode);
            // The link is opened only when it is non-empty and parses as a valid URL in strict
            // mode.
            if (!link.isEmpty() && url.isValid())
                kx::openUrl(url);
        }
    }
    // Leaves no entry marked and moves the focus to Button4, so Enter then closes the window.
    ListBox1->clearSelection();
    ListBox1->setCurrentRow(-1);
    Button4->setFocus();
}

bool AlmanacWindow::eventFilter(QObject *watched, QEvent *event) {
    // A left-button release on a month label shows that month, and returning true consumes the
    // event. All other events pass on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int m = 1; m <= 12; ++m)
            if (watched == Labels[m]) {
                zobrazkal(m);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kx
