/*
 * Builds the about box, a raised panel of labels at fixed positions whose product name, web
 * address and e-mail come from the edition for the current language. The panel grows to fit its
 * visible labels, and the dialog takes the size of the panel and its OK button. The dialog filters
 * mouse events on the panel and on each label. Hovering turns a link blue, a press on the web line
 * opens it, a release on the e-mail line writes to it, and a press anywhere else closes the box.
 */
#include "app/ui/about_box.h"

#include "texts/edition.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

namespace {

// Changes only the text colour role of the palette; the widget's other palette roles stay as they
// were.
void setColour(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(kx::uiText(56) + QLatin1Char(' ') + kx::uiText(468));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    const QString product = kx::editionProductName(kx::textsState().cislojazyka);
    const QString web = kx::editionWebAddress(kx::textsState().cislojazyka);
    const QString mail = kx::editionEmail(kx::textsState().cislojazyka);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    Panel1->setFixedSize(420, 290);

    // Each label is a panel child at an absolute position, sized to its text, with mouse tracking
    // on, so the dialog's filter sees moves over it without a held button.
    auto label = [this](const char *name, const QString &text, int x, int y, int pointSize, bool bold) {
        QLabel *l = new QLabel(text, Panel1);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = font();
        f.setPointSize(pointSize);
        f.setBold(bold);
        l->setFont(f);
        l->move(x, y);
        l->adjustSize();
        l->setMouseTracking(true);
        l->installEventFilter(this);
        return l;
    };
    QFont title;
    title.setFamilies({QStringLiteral("BernhardMod BT"), QStringLiteral("URW Bookman"), QStringLiteral("Bookman"),
                       QStringLiteral("DejaVu Serif")});
    title.setPointSize(26);
    title.setBold(true);

    // Label5 is created first and sits 3 pixels right of and below the navy Label3, so it shows
    // through as a grey shadow. The later setFont replaces the helper's font with the title font.
    Label5 = label("Label5", product, 23, 15, 26, true);
    Label5->setFont(title);
    Label5->adjustSize();
    setColour(Label5, QColor(0xb8, 0xb8, 0xc8));
    Label3 = label("Label3", product, 20, 12, 26, true);
    Label3->setFont(title);
    Label3->adjustSize();
    setColour(Label3, QColor(0x00, 0x00, 0x80));
    Label16 = label("Label16", kx::uiText(kVersionWord) + QLatin1Char(' ') + kx::kProgramVersion, 24, 64, 9, true);

    Label8 = label("Label8", kx::uiText(462), 24, 100, 9, false);
    Label9 = label("Label9", kx::uiText(463), 24, 118, 9, false);
    Label11 = label("Label11", kx::uiText(464), 24, 136, 9, false);

    Label4 = label("Label4", kx::uiText(465), 24, 176, 9, false);
    Label7 = label("Label7", kx::uiText(466), 24, 194, 9, false);
    Label6 = label("Label6", web, 24, 212, 9, true);
    Label17 = label("Label17", kx::uiText(467), 24, 236, 9, false);
    Label2 = label("Label2", mail, 24, 254, 9, true);
    Label6->setCursor(Qt::PointingHandCursor);
    Label2->setCursor(Qt::PointingHandCursor);
    // Without an address the contact lines would end in nothing.
    const bool haveWeb = !web.isEmpty(), haveMail = !mail.isEmpty();
    Label4->setVisible(haveWeb || haveMail);
    Label7->setVisible(haveWeb);
    Label6->setVisible(haveWeb);
    Label17->setVisible(haveMail);
    Label2->setVisible(haveMail);
    // Without a web address, the e-mail lines move up to 194 and 212, the places of the hidden web
    // lines, so no gap is left.
    if (!haveWeb && haveMail) {
        Label17->move(24, 194);
        Label2->move(24, 212);
    }
    // The panel ends below its last line.
    int bottom = 0;
    // Only shown lines count. For example, a last line at y 254 that is 15 pixels high makes the
    // panel 254 + 15 + 24 = 293 pixels high.
    for (QLabel *l : {Label16, Label8, Label9, Label11, Label4, Label7, Label6, Label17, Label2})
        if (!l->isHidden())
            bottom = qMax(bottom, l->y() + l->height());
    int widest = 0;
    for (QLabel *l : Panel1->findChildren<QLabel *>())
        if (!l->isHidden())
            widest = qMax(widest, l->x() + l->width());
    // The width never drops below 420 and otherwise fits the widest shown label plus a 24-pixel
    // margin.
    Panel1->setFixedSize(qMax(420, widest + 24), bottom + 24);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Panel1);
    lay->addWidget(Button1, 0, Qt::AlignHCenter);
    // The dialog takes its layout's size hint as a fixed size, so the user cannot resize it.
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event) {
    QWidget *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return QDialog::eventFilter(watched, event);
    // Moving onto the panel or any other label turns both links back to black, so a link stays
    // blue only until the pointer moves on.
    if (event->type() == QEvent::MouseMove) {
        if (w == Label6) {
            setColour(Label6, Qt::blue);
        } else if (w == Label2) {
            setColour(Label2, Qt::blue);
        } else {
            setColour(Label6, Qt::black);
            setColour(Label2, Qt::black);
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (w == Label6) {
            kx::openEditionWeb(this);
            return true;
        }
        if (w == Label2)
            return true; // the release writes the e-mail
        // Anywhere else on the panel the box closes.
        accept();
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease && w == Label2) {
        kx::writeEditionEmail(this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kx
