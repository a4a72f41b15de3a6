/*
 * Shows the rise, transit and set of sun and moon and the moon's distance for a date picked on a
 * calendar and for a place given by a town list or by degrees and minutes with a hemisphere radio
 * per axis. The first show loads the place from the texts state. After that, every change of date,
 * town, coordinate or hemisphere goes through aktualizuj_nastaveni_poholy, which hands the place
 * to setChosenPlace and asks showSunAndMoon to compute; when that returns false, the labels are
 * filled here by zobrazcasy. The flags nemenmisto and nepocitej mute the handlers while the window
 * sets its own controls, and closing stores the place once.
 */
#include "tools/ui/sun_moon_window.h"
#include "platform/ui/named.h"

#include "platform/clock.h"
#include "platform/ui/program_commands.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "tools/places.h"
#include "tools/sun_moon.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace kx {

namespace {

// The window that instance() returns. Each constructor sets it, and the destructor clears it only
// while it still points to that window, so an older window going away does not clear a newer one.
SunMoonWindow *current = nullptr;

} // namespace

SunMoonWindow *SunMoonWindow::instance() { return current; }

SunMoonWindow::SunMoonWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmsluncemesic"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    current = this;

    QFont bold = font();
    bold.setBold(true);
    Label5 = named(new QLabel(this), "Label5");
    Label5->setFont(bold);
    MonthCalendar1 = named(new QCalendarWidget(this), "MonthCalendar1");
    MonthCalendar1->setGridVisible(false);
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    // The weekend in a red dark enough to read on the calendar's faces and its
    // heads' (the plain red of the calendar reads at 4 : 1 on white).
    QTextCharFormat weekend = MonthCalendar1->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(QColor(0xb0, 0x00, 0x00));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        MonthCalendar1->setWeekdayTextFormat(day, weekend);

    Label6 = named(new QLabel(this), "Label6");
    Label7 = named(new QLabel(this), "Label7");
    Label6->setFont(bold);
    Label7->setFont(bold);
    Label8 = named(new QLabel(this), "Label8");
    Label10 = named(new QLabel(this), "Label10");
    Label12 = named(new QLabel(this), "Label12");
    Label13 = named(new QLabel(this), "Label13");
    Label9 = named(new QLabel(this), "Label9");
    Label11 = named(new QLabel(this), "Label11");
    Label17 = named(new QLabel(this), "Label17");
    Label1 = named(new QLabel(this), "Label1");
    Label14 = named(new QLabel(this), "Label14");
    Label2 = named(new QLabel(this), "Label2");
    Label3 = named(new QLabel(this), "Label3");
    Label15 = named(new QLabel(this), "Label15");
    Label4 = named(new QLabel(this), "Label4");
    Label16 = named(new QLabel(this), "Label16");
    // These value labels are kept at least as wide as a six-digit distance with its unit, so the
    // fixed-size window does not change width as the texts of another date or place come and go.
    for (QLabel *l : {Label1, Label14, Label2, Label3, Label15, Label4, Label16})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000000 km ")));

    GroupBox6 = named(new QGroupBox(this), "GroupBox6");
    Label22 = named(new QLabel(GroupBox6), "Label22");
    ComboBox7 = named(new QComboBox(GroupBox6), "ComboBox7");
    ComboBox7->setMaxVisibleItems(20);
    Label29 = named(new QLabel(GroupBox6), "Label29");
    SpinEdit2 = named(new QSpinBox(GroupBox6), "SpinEdit2");
    SpinEdit3 = named(new QSpinBox(GroupBox6), "SpinEdit3");
    RadioButton5 = named(new QRadioButton(GroupBox6), "RadioButton5");
    RadioButton6 = named(new QRadioButton(GroupBox6), "RadioButton6");
    Label30 = named(new QLabel(GroupBox6), "Label30");
    SpinEdit4 = named(new QSpinBox(GroupBox6), "SpinEdit4");
    SpinEdit5 = named(new QSpinBox(GroupBox6), "SpinEdit5");
    RadioButton7 = named(new QRadioButton(GroupBox6), "RadioButton7");
    RadioButton8 = named(new QRadioButton(GroupBox6), "RadioButton8");
    // Degrees stay on the globe; the minutes run 0 to 59.
    SpinEdit2->setRange(0, 90);
    SpinEdit4->setRange(0, 180);
    SpinEdit3->setRange(0, 59);
    SpinEdit5->setRange(0, 59);
    // The spins hold only magnitudes; the sign of each axis lives in its pair of radios,
    // RadioButton6 for a negative latitude and RadioButton7 for a negative longitude.
    for (QSpinBox *s : {SpinEdit2, SpinEdit4})
        s->setSuffix(QStringLiteral("°"));
    for (QSpinBox *s : {SpinEdit3, SpinEdit5})
        s->setSuffix(QStringLiteral("′"));
    // All four radios have GroupBox6 as parent, so without these groups they would exclude one
    // another; each group makes one pair exclusive on its own.
    latitudeGroup_ = new QButtonGroup(this);
    latitudeGroup_->addButton(RadioButton5);
    latitudeGroup_->addButton(RadioButton6);
    longitudeGroup_ = new QButtonGroup(this);
    longitudeGroup_->addButton(RadioButton7);
    longitudeGroup_->addButton(RadioButton8);

    Button1 = named(new QPushButton(this), "Button1");
    Button1->setDefault(true);

    // Layout: the calendar at the left, the times beside it, the place below.
    auto *times = new QGridLayout;
    times->setHorizontalSpacing(8);
    times->setVerticalSpacing(6);
    times->addWidget(Label6, 0, 0, 1, 2);
    times->addWidget(Label7, 0, 3, 1, 2);
    // Each cell puts a caption at its column and the value one column to the right. The sun fills
    // columns 0 and 1, the moon fills 3 and 4, column 2 is an empty gap held open by its minimum
    // width, and the distance is the moon's fourth row.
    const struct {
        QLabel *caption, *value;
        int row, column;
    } cells[] = {{Label8, Label1, 1, 0},   {Label12, Label14, 2, 0}, {Label9, Label2, 3, 0},  {Label10, Label3, 1, 3},
                 {Label13, Label15, 2, 3}, {Label11, Label4, 3, 3},  {Label17, Label16, 4, 3}};
    for (const auto &c : cells) {
        times->addWidget(c.caption, c.row, c.column);
        times->addWidget(c.value, c.row, c.column + 1);
    }
    times->setColumnMinimumWidth(2, 18);
    // The stretch in the empty row 5 keeps the rows together at the top beside the taller
    // calendar.
    times->setRowStretch(5, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(MonthCalendar1);
    top->addSpacing(12);
    top->addLayout(times, 1);

    auto *place = new QGridLayout(GroupBox6);
    place->addWidget(Label22, 0, 0);
    place->addWidget(ComboBox7, 0, 1, 1, 4);
    place->addWidget(Label29, 1, 0);
    place->addWidget(SpinEdit2, 1, 1);
    place->addWidget(SpinEdit3, 1, 2);
    place->addWidget(RadioButton5, 1, 3);
    place->addWidget(RadioButton6, 1, 4);
    place->addWidget(Label30, 2, 0);
    place->addWidget(SpinEdit4, 2, 1);
    place->addWidget(SpinEdit5, 2, 2);
    place->addWidget(RadioButton7, 2, 3);
    place->addWidget(RadioButton8, 2, 4);
    place->setColumnStretch(5, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addLayout(top);
    layout->addWidget(GroupBox6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only for a choice made by the user, so filling the list or setting its index
    // in FormShow never copies a town's coordinates.
    connect(ComboBox7, &QComboBox::activated, this, [this] { ComboBox7Change(); });
    // All four coordinate spins share one handler, which drops the town choice and recomputes,
    // each step subject to its own flag.
    for (QSpinBox *s : {SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5})
        connect(s, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    // A radio runs the handler when it becomes checked, by the user or the program.
    for (QRadioButton *r : {RadioButton5, RadioButton6, RadioButton7, RadioButton8})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Switching a pair toggles one radio off and the other on, so acting only on the one
            // turned on runs the handler once per switch.
            if (on)
                SpinEdit2Change();
        });
    connect(MonthCalendar1, &QCalendarWidget::selectionChanged, this, [this] { MonthCalendar1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormCreate runs last, once every control it writes to exists.
    FormCreate();
}

SunMoonWindow::~SunMoonWindow() {
    if (current == this)
        current = nullptr;
}

void SunMoonWindow::FormCreate() {
    setWindowTitle(kx::uiText(770));
    Label6->setText(kx::uiText(766) + QLatin1Char(':'));
    Label7->setText(kx::uiText(767) + QLatin1Char(':'));
    Label8->setText(kx::uiText(768) + QLatin1Char(':'));
    Label10->setText(kx::uiText(768) + QLatin1Char(':'));
    Label12->setText(kx::uiText(771) + QLatin1Char(':'));
    Label13->setText(kx::uiText(771) + QLatin1Char(':'));
    Label9->setText(kx::uiText(769) + QLatin1Char(':'));
    Label11->setText(kx::uiText(769) + QLatin1Char(':'));
    Label17->setText(kx::uiText(773) + QLatin1Char(':'));
    GroupBox6->setTitle(kx::uiText(758));
    Label22->setText(kx::uiText(759));
    Label29->setText(kx::uiText(760));
    Label30->setText(kx::uiText(761));
    RadioButton5->setText(kx::uiText(762));
    RadioButton6->setText(kx::uiText(763));
    RadioButton7->setText(kx::uiText(764));
    RadioButton8->setText(kx::uiText(765));
    Button1->setText(kx::uiText(282));
    // Month and day names in the language of the texts.
    MonthCalendar1->setLocale(QLocale(kx::textsState().cislojazyka == 3   ? QLocale::Polish
                                      : kx::textsState().cislojazyka == 2 ? QLocale::Slovak
                                                                          : QLocale::Czech));
    // Today's date is set with signals blocked so MonthCalendar1Click does not run before the
    // window is shown; that is why the heading is set directly below.
    MonthCalendar1->blockSignals(true);
    MonthCalendar1->setSelectedDate(kx::Clock::today());
    MonthCalendar1->blockSignals(false);
    Label5->setText(kx::uiText(770) + QStringLiteral(" (") +
                    MonthCalendar1->selectedDate().toString(QStringLiteral("d.M.yyyy")) + QStringLiteral("):"));
}

void SunMoonWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only the first show loads the place; later shows keep what the user has set.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void SunMoonWindow::FormShow() {
    // Both flags stay set while the controls are filled, so the spin and radio signals neither
    // reset the list to its placeholder nor compute once per control.
    nemenmisto = true;
    nepocitej = true;
    ComboBox7->clear();
    // Index 0 is a placeholder for no listed town. Index i then stands for table row i +
    // prvnimisto - 1, and only rows 1 to kPlaceRows are listed; with prvnimisto 1, row 5 is index
    // 5.
    ComboBox7->addItem(QStringLiteral("--- ") + kx::uiText(723).toLower() + QStringLiteral(" ---"));
    const auto &table = kx::tabulkamist();
    for (int r = kx::textsState().prvnimisto; r <= kx::textsState().poslednimisto && r <= kx::kPlaceRows; ++r)
        if (r >= 1)
            ComboBox7->addItem(table[r][0]);
    // The stored town goes back through the same mapping. An index outside the list leaves no
    // current item, and with prvnimisto 1 and vybranemisto 0 the entry is 0, the placeholder.
    const int entry = kx::textsState().vybranemisto - kx::textsState().prvnimisto + 1;
    ComboBox7->setCurrentIndex(entry >= 0 && entry < ComboBox7->count() ? entry : -1);
    // A latitude of -12 shows as 12 with RadioButton6 checked; longitude works the same way with
    // RadioButton7.
    SpinEdit2->setValue(std::abs(kx::textsState().sirkastupne));
    SpinEdit3->setValue(std::abs(kx::textsState().sirkaminuty));
    SpinEdit4->setValue(std::abs(kx::textsState().delkastupne));
    SpinEdit5->setValue(std::abs(kx::textsState().delkaminuty));
    (kx::textsState().sirkastupne < 0 ? RadioButton6 : RadioButton5)->setChecked(true);
    (kx::textsState().delkastupne < 0 ? RadioButton7 : RadioButton8)->setChecked(true);
    nemenmisto = false;
    nepocitej = false;
    MonthCalendar1->setFocus();
    // One computation, run after the flags are cleared, shows the times for today's date and the
    // loaded place.
    aktualizuj_nastaveni_poholy();
}

void SunMoonWindow::aktualizuj_nastaveni_poholy() {
    // The list index maps back to a table row, so the placeholder gives prvnimisto - 1. The
    // degrees take their sign from the checked radio and the minutes stay unsigned: 49° 30′ with
    // RadioButton6 gives -49 and 30.
    kx::setChosenPlace(ComboBox7->currentIndex() + kx::textsState().prvnimisto - 1,
                       RadioButton6->isChecked() ? -SpinEdit2->value() : SpinEdit2->value(), SpinEdit3->value(),
                       RadioButton7->isChecked() ? -SpinEdit4->value() : SpinEdit4->value(), SpinEdit5->value());
    // The date is passed at midnight; when showSunAndMoon returns false, the labels are filled
    // here instead.
    const QDateTime date(MonthCalendar1->selectedDate(), QTime(0, 0));
    if (!kx::showSunAndMoon(1, date))
        zobrazcasy(date.date());
}

void SunMoonWindow::zobrazcasy(const QDate &date) {
    // The astro times are computed for the place read back with chosenPlace, not from the
    // controls, and sunMoonLabels turns them into the label texts.
    const kx::SunMoonLabels l = kx::sunMoonLabels(kx::astro::sunMoonTimes(date, kx::chosenPlace()));
    Label1->setText(l.sunrise);
    Label14->setText(l.sunTransit);
    Label2->setText(l.sunset);
    Label3->setText(l.moonrise);
    Label15->setText(l.moonTransit);
    Label4->setText(l.moonset);
    // Without a computation the distance keeps its earlier text.
    if (l.computed)
        Label16->setText(l.distance);
}

void SunMoonWindow::ComboBox7Change() {
    const int entry = ComboBox7->currentIndex();
    // The placeholder carries no coordinates, so choosing it leaves the spins and radios as they
    // are.
    if (entry > 0) {
        // nemenmisto keeps the spin and radio signals from resetting the list, while nepocitej
        // stays clear. Each control that changes therefore recomputes, and the chosen place keeps
        // this town's row because the index stays put.
        nemenmisto = true;
        const int row = entry + kx::textsState().prvnimisto - 1;
        if (row >= 1 && row <= kx::kPlaceRows) {
            // Columns 1 to 4 of a row hold, as text, latitude degrees and minutes, then longitude
            // degrees and minutes.
            const kx::PlaceRow &r = kx::tabulkamist()[row];
            bool ok[4] = {};
            const int latD = r[1].toInt(&ok[0]), latM = r[2].toInt(&ok[1]), lonD = r[3].toInt(&ok[2]),
                      lonM = r[4].toInt(&ok[3]);
            // A row that is no number changes nothing.
            if (ok[0] && ok[1] && ok[2] && ok[3]) {
                SpinEdit2->setValue(std::abs(latD));
                SpinEdit3->setValue(latM);
                SpinEdit4->setValue(std::abs(lonD));
                SpinEdit5->setValue(lonM);
                (latD < 1 ? RadioButton6 : RadioButton5)->setChecked(true);
                (lonD < 1 ? RadioButton7 : RadioButton8)->setChecked(true);
            }
        }
        nemenmisto = false;
    }
}

void SunMoonWindow::SpinEdit2Change() {
    // A coordinate set by hand no longer matches a listed town, so the list falls back to its
    // placeholder.
    if (!nemenmisto)
        ComboBox7->setCurrentIndex(0);
    if (!nepocitej)
        aktualizuj_nastaveni_poholy();
}

void SunMoonWindow::MonthCalendar1Click() {
    // The heading repeats the window title followed by the date as day.month.year without leading
    // zeros.
    Label5->setText(kx::uiText(770) + QStringLiteral(" (") +
                    MonthCalendar1->selectedDate().toString(QStringLiteral("d.M.yyyy")) + QStringLiteral("):"));
    // Before the show fills the place controls there is nothing to compute from.
    if (shown_)
        aktualizuj_nastaveni_poholy();
}

// close() passes through done, where the place is kept.
void SunMoonWindow::Button1Click() { close(); }

void SunMoonWindow::uloz_nastaveni_poholy() {
    // The five values come from the texts state, not from the controls. They are written under the
    // matching keys of kPlaceValues: place row, latitude degrees and minutes, longitude degrees
    // and minutes.
    const int values[5] = {kx::textsState().vybranemisto, kx::textsState().sirkastupne, kx::textsState().sirkaminuty,
                           kx::textsState().delkastupne, kx::textsState().delkaminuty};
    for (int i = 0; i < 5; ++i)
        zapisnastaveni(kPlaceValues[i], QString::number(values[i]));
}

void SunMoonWindow::FormClose() {
    uloz_nastaveni_poholy();
    // After the place is stored, showSunAndMoon is called with 0 and the current time.
    kx::showSunAndMoon(0, kx::Clock::now());
}

void SunMoonWindow::done(int result) {
    // However the window closes (button, Esc, the title bar), the place is kept once.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(result);
}

} // namespace kx
