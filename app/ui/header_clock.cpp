#include "app/ui/header_clock.h"

#include "app/ui/analog_clock.h"
#include "app/ui/panel_look.h"
#include "platform/ui/paint_now.h"
#include "texts/state.h"

#include <QLabel>
#include <QTime>

namespace kx {

namespace {

using kx::panel::setTextIfChanged;

constexpr int kDigitsWidth = 110, kFaceSize = 54, kFaceWidth = 62;

} // namespace

HeaderClock::HeaderClock(QWidget *panel) : QWidget(panel) {
    setObjectName(QStringLiteral("HeaderClock"));
    setGeometry(panel->width() - kFaceWidth - kDigitsWidth, 0, kDigitsWidth + kFaceWidth, panel->height());
    using namespace kx::panel;
    const QFont clockFont = plainFont(22, true);
    Label22 = label(this, "Label22", 0, 12, clockFont);
    Label22->setText(QStringLiteral("0"));
    Label22->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label22->setFixedWidth(44);
    Label23 = label(this, "Label23", 46, 10, clockFont);
    Label23->setText(QStringLiteral(":"));
    Label23->adjustSize();
    // The minutes start where the colon ends: a colon drawn over their edge would
    // repaint them at every blink of an idle window.
    Label24 = label(this, "Label24", Label23->x() + Label23->width(), 12, clockFont);
    Label24->setText(QStringLiteral("00"));
    Label24->adjustSize();
    for (QLabel *l : {Label22, Label23, Label24}) {
        setInk(l, kNavy);
        // They repaint all day: each fills its own ground, so a repaint draws that
        // label alone, not the panel beneath it too.
        l->setAutoFillBackground(true);
    }
    RxClock1 = new AnalogClock(this);
    RxClock1->setObjectName(QStringLiteral("RxClock1"));
    RxClock1->setGeometry(kDigitsWidth, kFaceTop, kFaceSize, kFaceSize);
}

void HeaderClock::lowerFace(bool lower) {
    const int top = lower ? kFaceTopLowered : kFaceTop;
    if (RxClock1->y() != top)
        RxClock1->move(RxClock1->x(), top);
}

// Hour without a leading zero, minute with two digits. Only what changed is set,
// so an idle window redraws the colon and the analog clock's hands and nothing else.
void HeaderClock::showTime(int tick, const QTime &t) {
    const int minuteOfDay = t.hour() * 60 + t.minute();
    if (minuteOfDay != minuteOfDay_) {
        minuteOfDay_ = minuteOfDay;
        hours_ = QString::number(t.hour());
        minutes_ = QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
        hint_.clear();
    }
    setTextIfChanged(Label22, hours_);
    setTextIfChanged(Label24, minutes_);
    // The colon blinks by its text, not by hiding: a label shown again under the
    // pointer makes the toolkit ask the display where the pointer is, a round trip
    // and two more wakeups every two seconds of an idle window.
    setTextIfChanged(Label23, tick % 2 == 0 ? QStringLiteral(":") : QString());
    RxClock1->showTime(t);
    // The hint's caption follows the language: a new one makes the hint anew.
    const QString &caption = kx::uiText(472);
    if (hint_.isEmpty() || caption != caption_) {
        caption_ = caption;
        hint_ = caption + QStringLiteral(": ") + hours_ + QLatin1Char(':') + minutes_;
    }
    if (RxClock1->toolTip() != hint_)
        RxClock1->setToolTip(hint_);
    // The clock goes to the display now, on its own: the rows and sayings that
    // move on after it are sent apart, or one box would take in the panel between.
    kx::paintNow(this);
}

} // namespace kx
