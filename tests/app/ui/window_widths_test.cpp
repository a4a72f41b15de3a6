// Every window in Czech, Slovak and Polish, at its default and at its smallest
// size: no visible label, check box or button is narrower than its text, none
// reaches past the window's edge, no label's text is drawn over another's, and
// every list shows at least one row.
#include "app/ui/about_box.h"
#include "app/ui/data_export.h"
#include "app/ui/data_import.h"
#include "app/ui/general_settings.h"
#include "app/ui/main_window_fixture.h"
#include "app/ui/startup_settings.h"
#include "records/ui/category_name_dialog.h"
#include "records/ui/nameday_search.h"
#include "records/ui/names_origin.h"
#include "records/ui/record_chooser.h"
#include "records/ui/record_editor.h"
#include "records/ui/task_editor.h"
#include "reminders/ui/countdown_window.h"
#include "reminders/ui/current_reminders.h"
#include "texts/state.h"
#include "texts/ui/colour_dialog.h"
#include "texts/ui/language_dialog.h"
#include "texts/ui/lock_dialog.h"
#include "tools/ui/alarm_clock.h"
#include "tools/ui/almanac_window.h"
#include "tools/ui/greeting_archive.h"
#include "tools/ui/greeting_editor.h"
#include "tools/ui/greeting_wizard.h"
#include "tools/ui/notes_pad.h"
#include "tools/ui/phone_book.h"
#include "tools/ui/photo_window.h"
#include "tools/ui/quick_launch_editor.h"
#include "tools/ui/sun_moon_window.h"
#include "tools/ui/timed_launch_editor.h"
#include "views/ui/address_book.h"
#include "views/ui/all_records_list.h"
#include "views/ui/date_sorted_list.h"
#include "views/ui/detailed_table.h"
#include "views/ui/month_calendar.h"
#include "views/ui/task_list.h"
#include "views/ui/week_planner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// The text as drawn: "&" marks the shortcut letter, "&&" is one ampersand.
QString drawnText(QString t) {
    t.replace(QLatin1String("&&"), QString(QChar(0x1F)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1F), QLatin1Char('&'));
    return t;
}

int widestLine(const QFontMetrics &fm, const QString &text) {
    int w = 0;
    static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
    for (QString line : drawnText(text).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line.remove(trailingBlanks))); // blanks at the end show nothing
    return w;
}

// The width a control needs to show its whole text; 0 for one that is not checked.
int neededWidth(const QWidget *c) {
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
        if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText)
            return 0;
        const QMargins m = l->contentsMargins();
        return widestLine(l->fontMetrics(), l->text()) + m.left() + m.right() + 2 * l->margin();
    }
    const auto *b = qobject_cast<const QAbstractButton *>(c);
    if (!b || b->text().isEmpty())
        return 0;
    const int text = widestLine(b->fontMetrics(), b->text());
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b)) {
        const bool check = qobject_cast<const QCheckBox *>(b);
        QStyleOptionButton o;
        o.initFrom(b);
        const int indicator =
            b->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, &o, b);
        const int spacing = b->style()->pixelMetric(
            check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &o, b);
        return indicator + spacing + icon + text;
    }
    if (qobject_cast<const QToolButton *>(b) &&
        static_cast<const QToolButton *>(b)->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return 0;
    // A push button's frame and a little room on either side of the caption.
    return text + icon + 8;
}

// Where a label draws its text, in the window's coordinates: its one-line text
// aligned in its contents as QLabel aligns it, without the blanks at either end,
// which draw nothing. Empty for a label that is not checked.
QRect drawnText(const QLabel *l, const QWidget *window) {
    if (l->wordWrap() || l->text().trimmed().isEmpty() || l->text().contains(QLatin1Char('\n')) ||
        Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText)
        return {};
    const QFontMetrics fm = l->fontMetrics();
    const QString text = drawnText(l->text());
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead).isSpace())
        ++lead;
    const int whole = widestLine(fm, l->text()), blank = fm.horizontalAdvance(text.left(lead));
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0)
        indent = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (l->alignment() & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    else if (l->alignment() & Qt::AlignRight)
        room.setRight(room.right() - indent);
    QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), QSize(whole, fm.height()), room);
    r.setLeft(r.left() + blank);
    // From the top of the highest letter to the foot of the lowest one.
    const QRect ink = fm.tightBoundingRect(text);
    r.setBottom(r.top() + fm.ascent() + ink.bottom());
    r.setTop(r.top() + fm.ascent() + ink.top());
    return r.intersected(l->rect()).translated(l->mapTo(window, QPoint(0, 0)));
}

// Texts drawn over other texts: labels that stand on one another (the names on
// the planner's day bars) must leave each other's text clear. A title's shadow,
// its own text again a few pixels off, is meant to lie under it.
QStringList overlaps(QWidget *window, const char *when) {
    QStringList out;
    std::vector<std::pair<const QLabel *, QRect>> drawn;
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisibleTo(window) && l->window() == window)
            if (const QRect r = drawnText(l, window); !r.isEmpty())
                drawn.emplace_back(l, r);
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            if (drawn[i].second.intersects(drawn[j].second) && drawn[i].first->text() != drawn[j].first->text())
                out << window->objectName() + QLatin1Char('.') + drawn[i].first->objectName() + QStringLiteral(" \"") +
                           drawn[i].first->text().left(40) + QStringLiteral("\" and ") + drawn[j].first->objectName() +
                           QStringLiteral(" \"") + drawn[j].first->text().left(40) + QStringLiteral("\" ") +
                           QLatin1String(when) + QStringLiteral(": drawn over each other");
    return out;
}

// The height of one row of a list: its first item's, or a line of its font when it is empty.
int rowHeight(const QAbstractItemView *v) {
    const QAbstractItemModel *m = v->model();
    if (m && m->rowCount(v->rootIndex()) > 0) {
        const QRect r = v->visualRect(m->index(0, 0, v->rootIndex()));
        if (r.height() > 0)
            return r.height();
    }
    return v->fontMetrics().height();
}

QStringList faults(QWidget *window, const char *when) {
    QStringList out = overlaps(window, when);
    const QRect inside = window->rect();
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(window) || c->window() != window)
            continue;
        // A list shows at least one of its rows.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(c)) {
            if (view->viewport()->height() < rowHeight(view))
                out << window->objectName() + QLatin1Char('.') + view->objectName() + QStringLiteral(" ") +
                           QLatin1String(when) +
                           QStringLiteral(": %1 px high for a row of %2")
                               .arg(view->viewport()->height())
                               .arg(rowHeight(view));
        }
        // Check items laid out in a grid of cells: each cell holds its box and text.
        if (const auto *list = qobject_cast<const QListWidget *>(c); list && list->gridSize().isValid()) {
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem *it = list->item(i);
                if (!(it->flags() & Qt::ItemIsUserCheckable))
                    continue;
                const int need = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) +
                                 list->fontMetrics().horizontalAdvance(it->text());
                if (list->gridSize().width() < need)
                    out << window->objectName() + QLatin1Char('.') + list->objectName() + QStringLiteral(" \"") +
                               it->text() + QStringLiteral("\" ") + QLatin1String(when) +
                               QStringLiteral(": a cell of %1 px for %2").arg(list->gridSize().width()).arg(need);
            }
            continue;
        }
        const int need = neededWidth(c);
        if (need == 0)
            continue;
        const QString text =
            qobject_cast<QLabel *>(c) ? static_cast<QLabel *>(c)->text() : static_cast<QAbstractButton *>(c)->text();
        const QString what = window->objectName() + QLatin1Char('.') + c->objectName() + QStringLiteral(" \"") +
                             text.left(40) + QStringLiteral("\" ") + QLatin1String(when);
        if (c->width() < need)
            out << what + QStringLiteral(": %1 px for %2").arg(c->width()).arg(need);
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        if (!inside.contains(r))
            out << what + QStringLiteral(": outside the window");
    }
    return out;
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class WindowWidths : public mwtest::MainWindowTest {
protected:
    void TearDown() override {
        mwtest::MainWindowTest::TearDown();
        kx::resetTextsState();
    }
};

} // namespace

TEST_F(WindowWidths, NoControlOfAnyWindowIsNarrowerThanItsTextInAnyLanguage) {
    using Make = std::function<QWidget *(QWidget *)>;
    const std::vector<Make> windows = {
        [](QWidget *p) { return new kx::AboutBox(p); },
        [](QWidget *p) { return new kx::CountdownWindow(p); },
        [](QWidget *p) { return new kx::CurrentReminders(p); },
        [](QWidget *p) { return new kx::CategoryNameDialog(p); },
        [](QWidget *p) { return new kx::DataExportDialog(p); },
        [](QWidget *p) { return new kx::DataImportDialog(p); },
        [](QWidget *p) { return new kx::NameDaySearch(p); },
        [](QWidget *p) { return new kx::NamesOriginWindow(p); },
        [](QWidget *p) { return new kx::RecordChooser(p); },
        [](QWidget *p) { return new kx::RecordEditor(p); },
        [](QWidget *p) { return new kx::TaskEditor(p); },
        [](QWidget *p) { return new kx::ColourDialog(p); },
        [](QWidget *p) { return new kx::GeneralSettingsDialog(p); },
        [](QWidget *p) { return new kx::LanguageDialog(p); },
        [](QWidget *p) { return new kx::LockDialog(kx::LockHooks{}, p); },
        [](QWidget *p) { return new kx::StartupSettingsDialog(p); },
        [](QWidget *p) { return new kx::AlarmClock(p); },
        [](QWidget *p) { return new kx::AlmanacWindow(p); },
        [](QWidget *p) { return new kx::GreetingArchive(p); },
        [](QWidget *p) { return new kx::GreetingEditor(p); },
        [](QWidget *p) { return new kx::GreetingWizard(p); },
        [](QWidget *p) { return new kx::NotesPad(p); },
        [](QWidget *p) { return new kx::PhoneBookWindow(p); },
        [](QWidget *p) { return new kx::PhotoWindow(p); },
        [](QWidget *p) { return new kx::QuickLaunchEditor(p); },
        [](QWidget *p) { return new kx::SunMoonWindow(p); },
        [](QWidget *p) { return new kx::TimedLaunchEditor(p); },
        [](QWidget *p) { return new kx::AddressBook(p); },
        [](QWidget *p) { return new kx::AllRecordsList(p); },
        [](QWidget *p) { return new kx::DateSortedList(p); },
        [](QWidget *p) { return new kx::DetailedTable(p); },
        [](QWidget *p) { return new kx::MonthCalendar(p); },
        [](QWidget *p) { return new kx::TaskList(p); },
        [](QWidget *p) { return new kx::WeekPlanner(p); },
    };
    for (const char *lang : {"1", "2", "5"}) {
        // With the language's own name days, as its users have them: the planner
        // draws them beside its day captions.
        kx::zapisnastaveni(QStringLiteral("Langsv"), QString::fromLatin1(lang));
        loadLanguage(QString::fromLatin1(lang));
        writeData(mwtest::kFixture);
        kx::otevridata();
        kx::MainWindow &main = open();
        main.show();
        settle();
        QStringList found = faults(&main, "default");
        for (const Make &make : windows) {
            std::unique_ptr<QWidget> w(make(&main));
            w->show();
            settle();
            found += faults(w.get(), "default");
            w->showNormal();
            w->resize(w->minimumSize().isEmpty() ? w->minimumSizeHint() : w->minimumSize());
            settle();
            found += faults(w.get(), "smallest");
            w->hide();
        }
        EXPECT_TRUE(found.isEmpty()) << "language " << lang << ":\n" << found.join(QLatin1Char('\n')).toStdString();
    }
}
