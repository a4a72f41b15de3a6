// Qt's own dialogs and pop-ups in the program's language: the file dialogs'
// buttons and their questions, also where Qt's catalogue lacks them (Slovak), and
// the date fields' calendar.
#include "support/testenv.h"

#include "platform/clock.h"
#include "records/ui/task_editor.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "views/address_print.h"
#include "views/ui/report_save_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// Gives googletest a readable form for QString in failure messages: the text between double
// quotes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class QtOwnDialogs : public kx::test::Fixture {
protected:
    // Resets the shared text state so the language chosen by a test does not carry into the next
    // one.
    void TearDown() override { kx::resetTextsState(); }
    // Stores the language number under "Lang", then reloads the texts so Qt's own dialogs created
    // afterwards use that language.
    void language(const char *lang) {
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
    }
    // Finds the file dialog's internal button box by its object name. It returns an empty string
    // when the box or its Cancel button is missing, so such a case fails as a mismatch rather than
    // crashing.
    static QString rejectText(QFileDialog &d) {
        auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        return box && box->button(QDialogButtonBox::Cancel) ? box->button(QDialogButtonBox::Cancel)->text() : QString();
    }
};

// Expected captions per language number. The Slovak Yes and No captions carry no '&' accelerator,
// unlike the Czech and Polish ones.
const struct {
    const char *lang;
    const char8_t *cancel, *open, *yes, *no;
    QLocale::Language locale;
} kLanguages[] = {
    {"1", u8"Zrušit", u8"&Otevřít", u8"&Ano", u8"&Ne", QLocale::Czech},
    // Qt's Slovak catalogue has no standard buttons: the program's own captions stand in.
    {"2", u8"Zrušiť", u8"&Otvoriť", u8"Áno", u8"Nie", QLocale::Slovak},
    {"5", u8"Anuluj", u8"&Otwórz", u8"&Tak", u8"&Nie", QLocale::Polish},
};

} // namespace

// DontUseNativeDialog makes Qt build its own widget dialog, which is the only kind whose buttons
// can be found as child objects. The Open button is checked only in open mode.
TEST_F(QtOwnDialogs, FileDialogsAndTheirQuestionsSpeakTheLanguage) {
    for (const auto &c : kLanguages) {
        language(c.lang);
        for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog d(nullptr, QStringLiteral("t"));
            d.setOption(QFileDialog::DontUseNativeDialog);
            d.setAcceptMode(mode);
            EXPECT_EQ(rejectText(d), QString::fromUtf8(c.cancel)) << c.lang;
            if (mode == QFileDialog::AcceptOpen)
                EXPECT_EQ(d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Open)
                              ->text(),
                          QString::fromUtf8(c.open))
                    << c.lang;
        }
        // The save dialog's question before it replaces a file.
        QMessageBox question(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("?"),
                             QMessageBox::Yes | QMessageBox::No);
        // These QMessageBox standard buttons are the ones a save dialog asks with before it
        // replaces an existing file.
        EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.lang;
        EXPECT_EQ(question.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.lang;
    }
}

// Clicking btnUloz opens a modal file dialog and does not return until that dialog closes. A timer
// started beforehand polls the active modal widget, reads the Cancel caption and rejects the
// dialog so the click can return.
TEST_F(QtOwnDialogs, TheListsSaveDialogOffersItsFileDialogInTheLanguage) {
    language("2");
    const kx::BoxReport report =
        kx::addressListReport({}, kx::AddressPrintSettings(), QFont(), {QStringLiteral("Meno")});
    kx::ReportSaveDialog d(report);
    QString cancel;
    int turns = 0;
    std::function<void()> look = [&] {
        if (auto *f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            cancel = rejectText(*f);
            f->reject();
        } else if (++turns < 60000) {
            QTimer::singleShot(1, look);
        }
    };
    QTimer::singleShot(0, look);
    d.btnUloz->click();
    EXPECT_EQ(cancel, QString::fromUtf8(u8"Zrušiť"));
}

TEST_F(QtOwnDialogs, TheDateFieldsCalendarNamesMonthsAndWeekdaysInTheLanguage) {
    // The clock is fixed so the editor's date is known. The calendar is then turned to December
    // 2026 so the month button must show December's name in the chosen language.
    kx::Clock::set(QDate(2026, 12, 15));
    for (const auto &c : kLanguages) {
        language(c.lang);
        kx::TaskEditor editor;
        QCalendarWidget *calendar = editor.DateEdit1->calendarWidget();
        ASSERT_TRUE(calendar) << c.lang;
        const QLocale expected(c.locale);
        EXPECT_EQ(calendar->locale().language(), c.locale) << c.lang;
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday) << c.lang;
        calendar->setCurrentPage(2026, 12);
        // "qt_calendar_monthbutton" and "qt_calendar_calendarview" are the object names of the
        // calendar widget's internal children.
        auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_TRUE(month) << c.lang;
        EXPECT_EQ(month->text(), expected.standaloneMonthName(12)) << c.lang;
        EXPECT_NE(month->text(), QStringLiteral("December")) << c.lang;
        auto *days = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_TRUE(days) << c.lang;
        // Row 0 of the calendar view's model is the weekday header. Because the week starts on
        // Monday, column 0 must hold the short name of day 1 (Monday).
        const QString monday = days->model()->data(days->model()->index(0, 0)).toString();
        EXPECT_EQ(monday, expected.dayName(1, QLocale::ShortFormat)) << c.lang;
        EXPECT_NE(monday, QStringLiteral("Mon")) << c.lang;
    }
}
