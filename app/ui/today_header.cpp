// The today header of the main window: date, names, holidays, coming days,
// temperature records, sayings and almanac lines.
#include "app/ui/today_header.h"

#include "app/ui/panel_look.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/ui/elided_label.h"
#include "platform/ui/paint_now.h"
#include "records/name_dictionary.h"
#include "records/namedays.h"
#include "records/state.h"
#include "reminders/header.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"
#include "tools/moon_phase.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <initializer_list>

namespace kx {

namespace {

QString entryOr(const QStringList &list, int pos, const QString &emptyForm) {
    if (pos >= 1 && pos <= list.size() && !list[pos - 1].isEmpty())
        return list[pos - 1];
    return emptyForm;
}

int nextPosition(const QStringList &list, int pos) {
    const int next = pos + 1;
    return next <= list.size() && !list[next - 1].isEmpty() ? next : 1;
}

// Places a label a few pixels right of the end of another.
void placeAfter(QLabel *label, const QLabel *before, int gap, int y) {
    label->adjustSize();
    label->move(before->x() + before->width() + gap, y);
}

// Long lists of names (Polish days have many) get a smaller face rather than run off the panel.
void fitWidth(QLabel *label, int pointSize, int available) {
    QFont f = label->font();
    f.setPointSize(pointSize);
    label->setFont(f);
    label->adjustSize();
    while (label->width() > available && f.pointSize() > 8) {
        f.setPointSize(f.pointSize() - 1);
        label->setFont(f);
        label->adjustSize();
    }
}

// A line that does not fit in its smallest face ends with "…" at the panel's edge.
void fitLine(kx::ElidedLabel *label, const QString &text, const QString &tip, int pointSize, int available) {
    label->setText(text);
    fitWidth(label, pointSize, available);
    if (label->width() > available)
        label->resize(available, label->height());
    label->setLine(text, tip);
}

void showDay(const kx::DayNamesView &v, QLabel *caption, kx::ElidedLabel *names, kx::ElidedLabel *holiday, int namesY,
             int namesPointSize, int right) {
    caption->adjustSize();
    names->setText(v.names);
    placeAfter(names, caption, 10, namesY);
    fitLine(names, v.names, v.hint, namesPointSize, right - names->x());
    names->setCursor(v.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    caption->setVisible(v.namesVisible);
    names->setVisible(v.namesVisible);
    if (v.holidayVisible)
        fitLine(holiday, v.holidayLine, QString(), v.holidayPointSize, right - holiday->x());
    holiday->setVisible(v.holidayVisible);
}

} // namespace

TodayHeader::TodayHeader(QWidget *panel) : QWidget(panel) {
    setObjectName(QStringLiteral("TodayHeader"));
    setGeometry(0, 0, panel->width(), kHeight);
    using namespace kx::panel;
    const int rightBoxLeft = width() - 8 - 232;
    const int textWidth = rightBoxLeft - 10 - 12;
    const QFont normal = plainFont(9);
    const QFont bold = plainFont(9, true);
    auto elided = [this](const char *name, int x, int y, const QFont &font, bool shown = true) {
        auto *l = new kx::ElidedLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->move(x, y);
        if (shown) {
            l->setText(QString::fromLatin1(name));
            l->adjustSize();
        } else {
            l->hide();
        }
        return l;
    };

    Label16 = label(this, "Label16", 10, 6, plainFont(13, true));
    setInk(Label16, kNavy);
    Label16->setMouseTracking(true);
    Label16->installEventFilter(this);
    Label40 = label(this, "Label40", 330, 10, normal);
    Label40->hide();
    Label4 = label(this, "Label4", 10, 38, plainFont(11));
    Label5 = elided("Label5", 150, 32, titleFont(16));
    setInk(Label5, kMaroon);
    Label27 = elided("Label27", 10, 34, titleFont(16));
    setInk(Label27, kRed);
    Label27->hide();
    Label17 = label(this, "Label17", 10, 70, normal);
    Label15 = elided("Label15", 130, 66, titleFont(12));
    setInk(Label15, kMaroon);
    // Shown only on the eve of a holiday, when the header sizes it: its face is
    // not loaded for a first frame that does not show it.
    Label28 = elided("Label28", 10, 64, titleFont(14), false);
    setInk(Label28, kRed);
    Label39 = label(this, "Label39", 10, 94, normal);
    Label39->setWordWrap(true);
    Label39->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label39->setFixedSize(textWidth, 32);
    Label39->clear();
    Label44 = elided("Label44", 10, kSayingsFirstTop, normal);
    Label45 = elided("Label45", 10, kSayingsSecondTop, normal);
    for (QLabel *l : {Label44, Label45}) {
        l->setFixedSize(textWidth, 17);
        l->clear();
        setInk(l, QColor(0x00, 0x50, 0x00));
        // The sayings repaint all day: they fill their own ground, so a repaint
        // draws the line alone, not the panel beneath it too.
        l->setAutoFillBackground(true);
    }
    Label44->setCursor(Qt::PointingHandCursor);
    for (QWidget *w : std::initializer_list<QWidget *>{Label5, Label15, Label39, Label44, Label45})
        w->installEventFilter(this);

    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(rightBoxLeft, 4, 232, 80);
    GroupBox3->setTitle(QStringLiteral("GroupBox3"));
    Label46 = label(GroupBox3, "Label46", 10, 20, normal);
    Label46->setText(QStringLiteral("min: "));
    Label47 = label(GroupBox3, "Label47", 46, 20, bold);
    Label48 = label(GroupBox3, "Label48", 70, 20, normal);
    Label49 = label(GroupBox3, "Label49", 10, 38, normal);
    Label49->setText(QStringLiteral("max: "));
    Label50 = label(GroupBox3, "Label50", 46, 38, bold);
    Label51 = label(GroupBox3, "Label51", 70, 38, normal);
    Label54 = label(GroupBox3, "Label54", 10, 56, normal);
    Label55 = label(GroupBox3, "Label55", 46, 56, bold);
    for (QLabel *l : {Label46, Label49, Label54})
        l->adjustSize();
    for (QLabel *l : {Label47, Label50, Label55})
        l->clear();
    Label48->setText(QStringLiteral("°C ()"));
    Label51->setText(QStringLiteral("°C ()"));

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(rightBoxLeft, 86, 232, 80);
    GroupBox2->setTitle(QStringLiteral("GroupBox2"));
    GroupBox2->installEventFilter(this);
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(6, 18, 220, 56);
    ListBox1->setFont(normal);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    ListBox1->setCursor(Qt::PointingHandCursor);
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString line = item ? item->text() : QString();
        ListBox1->clearSelection();
        ListBox1->setCurrentRow(-1);
        emit almanacLineClicked(line);
    });
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
}

void TodayHeader::applyTexts() {
    GroupBox2->setTitle(kx::almanacBoxCaption());
    // A screen reader's review meets the almanac lines as a list, not named by its box.
    ListBox1->setAccessibleName(kx::captionAsName(GroupBox2->title()));
    GroupBox3->setTitle(kx::temperatureBoxCaption());
    Label4->setText(kx::uiText(12));
    Label17->setText(kx::uiText(13));
    Label54->setText(kx::uiText(780) + QStringLiteral(":"));
}

bool TodayHeader::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove && watched == Label16)
        emit dateLineHovered();
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto *me = static_cast<QMouseEvent *>(event);
    auto *w = static_cast<QWidget *>(watched);
    if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
        return QWidget::eventFilter(watched, event);
    if (w == Label5 || w == Label15) {
        // Only names the dictionary knows carry the hand cursor.
        if (w->cursor().shape() == Qt::PointingHandCursor)
            emit nameClicked(static_cast<QLabel *>(w)->text());
    } else if (w == Label44) {
        emit sayingsClicked();
    } else if (w == Label45) {
        emit secondSayingsClicked();
    } else if (w == Label39) {
        emit comingDaysClicked();
    } else if (w == GroupBox2) {
        emit almanacClicked();
    }
    return QWidget::eventFilter(watched, event);
}

void TodayHeader::napisuvodnisvatky() {
    const QDate today = kx::Clock::today();

    kx::HeaderSources src;
    src.today = today;
    src.language = kx::textsState().cislojazyka;
    src.names = [](const QDate &d) { return jmenadne(d.day(), d.month()); };
    // Easter moves the March and April holidays: each date is read with its own year's.
    src.holiday = [](const QDate &d) {
        if (kx::recordsState().rokvelikonoc != d.year())
            zjistivelikonoce(d.year());
        return svatekdne(d.day(), d.month());
    };
    src.dictionary = [](const QString &names, QString &name, QString &meaning) {
        const ZaznamSlovniku *z = najdiveslovniku(names);
        if (!z)
            return false;
        name = z->jmeno;
        meaning = z->vyznam;
        return true;
    };
    const kx::HeaderLists lists = kx::readHeaderLists(today, kx::textsState().cislojazyka);
    const kx::HeaderView v = kx::todayHeader(src, lists);
    // The rest of the program reads this year's holidays.
    if (kx::recordsState().rokvelikonoc != today.year())
        zjistivelikonoce(today.year());

    // Moon phase (an empty text hides the line).
    const QString phase = kx::fazemesice(today.day(), today.month(), today.year());
    Label40->setText(kx::uiText(643) + QLatin1Char(' ') + phase);
    Label40->adjustSize();
    Label40->setVisible(!phase.isEmpty());

    Label16->setText(v.dateLine);
    Label16->adjustSize();

    // Temperature records of this day of the year.
    kx::IniDocument tpltex;
    const QString tpltexPath = kx::findDataFile(QStringLiteral("tpltex.ini"));
    if (!tpltexPath.isEmpty())
        tpltex.load(tpltexPath);
    // Without the file there are no records to show, only empty units.
    GroupBox3->setVisible(!tpltexPath.isEmpty());
    const kx::TemperatureTexts t = kx::temperatureTexts(kx::temperatureRecord(tpltex, today));
    Label47->setText(t.low);
    Label48->setText(t.lowNote);
    Label50->setText(t.high);
    Label51->setText(t.highNote);
    Label55->setText(t.average);
    for (QLabel *l : {Label47, Label50, Label55})
        l->adjustSize();
    placeAfter(Label47, Label46, 0, Label46->y());
    placeAfter(Label48, Label47, 2, Label46->y());
    placeAfter(Label50, Label49, 0, Label49->y());
    placeAfter(Label51, Label50, 2, Label49->y());
    placeAfter(Label55, Label54, 4, Label54->y());

    // The header fills its own lists afresh, so an earlier, longer fill leaves nothing behind.
    pranostikydne = v.pranostikydne;
    pranostikymesice = v.pranostikymesice;
    staloseradky = v.staloseradky;
    Label44->setLine(entryOr(pranostikydne, 1, kx::emptyTodaySayings()));
    Label45->setLine(entryOr(pranostikymesice, 1, kx::emptyMonthSayings()));

    ListBox1->clear();
    ListBox1->addItems(v.almanac);
    // The box is narrow: a line wider than it is read whole in its tooltip.
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setToolTip(ListBox1->item(i)->text());
    GroupBox2->setVisible(lists.haveAlmanac);

    // Language layout: the Polish interface shows the on-this-day line above the
    // sayings and has no origin-of-names and program-functions items.
    const bool polish = kx::textsState().cislojazyka == 3;
    if (polish)
        Label45->setLine(entryOr(staloseradky, 1, kx::emptyOnThisDay()));
    Label45->move(Label45->x(), polish ? kSayingsFirstTop : kSayingsSecondTop);
    Label44->move(Label44->x(), polish ? kSayingsSecondTop : kSayingsFirstTop);

    // The lines of a collection that is not installed stay away altogether.
    Label44->setVisible(lists.haveSayings);
    Label45->setVisible(polish ? lists.haveOnThisDay : lists.haveSayings);

    // The header's text runs up to the boxes on the right, or to the panel's edge without them.
    const int right = GroupBox2->isHidden() && GroupBox3->isHidden() ? width() - 12 : GroupBox3->x() - 12;
    Label39->setFixedWidth(right - Label39->x());
    Label39->setText(v.comingDays);
    Label39->setVisible(!v.comingDays.isEmpty());

    showDay(v.tomorrow, Label17, Label15, Label28, Label17->y() - 4, 12, right);
    showDay(v.today, Label4, Label5, Label27, Label4->y() - 6, 16, right);
    emit laidOutFor(kx::textsState().cislojazyka);
}

void TodayHeader::resetujrotaci() {
    poziceprandne = poziceprmesice = pozicestalose = 1;
    showSayings();
}

void TodayHeader::posunpranostiky() {
    poziceprandne = nextPosition(pranostikydne, poziceprandne);
    poziceprmesice = nextPosition(pranostikymesice, poziceprmesice);
    if (kx::textsState().cislojazyka == 3)
        pozicestalose = nextPosition(staloseradky, pozicestalose);
    showSayings();
}

void TodayHeader::showSayings() {
    // A line that stays as it was is not set again (a set text repaints it); each
    // line that changed goes to the display on its own.
    auto show = [](kx::ElidedLabel *line, const QString &text) {
        if (line->text() == text)
            return;
        line->setLine(text);
        kx::paintNow(line);
    };
    show(Label44, entryOr(pranostikydne, poziceprandne, kx::emptyTodaySayings()));
    // The Polish interface shows the on-this-day line in place of the month's sayings.
    if (kx::textsState().cislojazyka == 3)
        show(Label45, entryOr(staloseradky, pozicestalose, kx::emptyOnThisDay()));
    else
        show(Label45, entryOr(pranostikymesice, poziceprmesice, kx::emptyMonthSayings()));
}

} // namespace kx
