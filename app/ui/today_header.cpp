// The today header of the main window: date, names, holidays, coming days,
// temperature records, sayings and almanac lines.
#include "app/ui/today_header.h"

#include "tools/moon_phase.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/ui/paint_now.h"
#include "records/name_dictionary.h"
#include "records/namedays.h"
#include "records/state.h"
#include "reminders/header.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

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

void showDay(const kx::DayNamesView &v, QLabel *caption, QLabel *names, QLabel *holiday, int namesY, int namesPointSize,
             int right) {
    caption->adjustSize();
    names->setText(v.names);
    placeAfter(names, caption, 10, namesY);
    fitWidth(names, namesPointSize, right - names->x());
    names->setToolTip(v.hint);
    names->setCursor(v.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    caption->setVisible(v.namesVisible);
    names->setVisible(v.namesVisible);
    if (v.holidayVisible) {
        holiday->setText(v.holidayLine);
        fitWidth(holiday, v.holidayPointSize, right - holiday->x());
    }
    holiday->setVisible(v.holidayVisible);
}

} // namespace

TodayHeader::TodayHeader(const Controls &c)
    : Panel3(c.Panel3), GroupBox2(c.GroupBox2), GroupBox3(c.GroupBox3), Label4(c.Label4), Label5(c.Label5),
      Label15(c.Label15), Label16(c.Label16), Label17(c.Label17), Label27(c.Label27), Label28(c.Label28),
      Label39(c.Label39), Label40(c.Label40), Label44(c.Label44), Label45(c.Label45), Label46(c.Label46),
      Label47(c.Label47), Label48(c.Label48), Label49(c.Label49), Label50(c.Label50), Label51(c.Label51),
      Label54(c.Label54), Label55(c.Label55), ListBox1(c.ListBox1), stalose1(c.stalose1), Pvodjmen1(c.Pvodjmen1),
      OKalvorixnaPC1(c.OKalvorixnaPC1) {}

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
    Label44->setText(entryOr(pranostikydne, 1, kx::emptyTodaySayings()));
    Label45->setText(entryOr(pranostikymesice, 1, kx::emptyMonthSayings()));

    ListBox1->clear();
    ListBox1->addItems(v.almanac);
    // The box is narrow: a line wider than it is read whole in its tooltip.
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setToolTip(ListBox1->item(i)->text());
    GroupBox2->setVisible(lists.haveAlmanac);

    // Language layout: the Polish interface shows the on-this-day line above the
    // sayings and has no origin-of-names and program-functions items.
    const bool polish = kx::textsState().cislojazyka == 3;
    stalose1->setVisible(polish);
    Pvodjmen1->setVisible(!polish);
    OKalvorixnaPC1->setVisible(!polish);
    if (polish)
        Label45->setText(entryOr(staloseradky, 1, kx::emptyOnThisDay()));
    Label45->move(Label45->x(), polish ? kSayingsFirstTop : kSayingsSecondTop);
    Label44->move(Label44->x(), polish ? kSayingsSecondTop : kSayingsFirstTop);

    // The lines of a collection that is not installed stay away altogether.
    Label44->setVisible(lists.haveSayings);
    Label45->setVisible(polish ? lists.haveOnThisDay : lists.haveSayings);

    // The header's text runs up to the boxes on the right, or to the panel's edge without them.
    const int right = GroupBox2->isHidden() && GroupBox3->isHidden() ? Panel3->width() - 12 : GroupBox3->x() - 12;
    Label39->setFixedWidth(right - Label39->x());
    Label39->setText(v.comingDays);
    Label39->setVisible(!v.comingDays.isEmpty());

    showDay(v.tomorrow, Label17, Label15, Label28, Label17->y() - 4, 12, right);
    showDay(v.today, Label4, Label5, Label27, Label4->y() - 6, 16, right);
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
    auto show = [](QLabel *line, const QString &text) {
        if (line->text() == text)
            return;
        line->setText(text);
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
