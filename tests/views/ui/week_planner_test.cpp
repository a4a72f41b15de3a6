// The week planner and its note dialog: the week shown, notes typed, stored and
// saved on close, the data file's entries, the month printout and its settings.
#include "views/ui/week_planner.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "records/state.h"
#include "support/hang.h"
#include "support/paint_counter.h"
#include "support/qt_print.h"
#include "support/save_counter.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"
#include "views/ui/month_grid.h"
#include "views/ui/note_dialog.h"
#include "views/ui/printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <unistd.h>
#include <utility>

using namespace kx;

namespace {

class PlannerTest : public test::Fixture {
protected:
    void SetUp() override {
        zjistijazyk();
        copyWeekdayAndMonthNames();
        zjistisvatky();
        Clock::set(QDate(2026, 12, 15));
    }
    void TearDown() override { previewStandIn() = nullptr; }
    void useData(const char *utf8) {
        home.writeProgramFile("data.ini", QString::fromUtf8(utf8));
        otevridata();
    }
    QStringList items(WeekPlanner &p, int weekday) {
        QStringList out;
        for (int r = 0; r < p.lists[size_t(weekday - 1)]->count(); ++r)
            out << p.lists[size_t(weekday - 1)]->item(r)->text();
        return out;
    }
    // Runs f once the next modal note dialog is up.
    void whenDialog(std::function<void(PlannerNoteDialog *)> f) {
        auto step = std::make_shared<std::function<void()>>();
        *step = [f, step] {
            if (auto *d = qobject_cast<PlannerNoteDialog *>(QApplication::activeModalWidget()))
                f(d);
            else
                QTimer::singleShot(5, *step);
        };
        QTimer::singleShot(0, *step);
    }
};

} // namespace

TEST_F(PlannerTest, TheWeekLabelAndAWeekAcrossTheYearEnd) {
    useData("[kalendar]\nshown=1\n");
    WeekPlanner p;
    p.FormShow();
    p.KalendarSelChange(QDate(2026, 12, 31), false);
    EXPECT_EQ(p.JvLabel1->text(),
              QString::fromUtf8("Čtvrtek 31. prosince 2026\n       53. týden z 53 týdnů v roce 2026"));
    EXPECT_EQ(p.panels[4]->text(), QString::fromUtf8(" Pátek 1. ledna 2027"));

    Clock::set(QDate(2025, 1, 1));
    WeekPlanner q;
    q.FormShow();
    q.Kalendar->setSelection(QDate(2025, 12, 29), QDate(2025, 12, 29));
    emit q.Kalendar->clicked();
    EXPECT_EQ(q.panels[0]->text(), QString::fromUtf8(" Pondělí 29. prosince "));
    EXPECT_EQ(q.panels[6]->text(), QString::fromUtf8(" Neděle 4. ledna 2026"));
    EXPECT_TRUE(MessageBoxes::log().isEmpty()); // shown=1: no information message
}

TEST_F(PlannerTest, WithoutTheSectionEverythingOpensTickedAndTheInformationShows) {
    useData("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=2\nmn=1\n");
    WeekPlanner p;
    EXPECT_TRUE(p.CheckBox3->isChecked());
    EXPECT_TRUE(p.CheckBox4->isChecked());
    EXPECT_TRUE(p.CheckBox5->isChecked());
    p.FormShow();
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log().first().text, uiText(734));
    // Anniversaries of the next year in a week across the year end.
    p.KalendarSelChange(QDate(2026, 12, 31), false);
    EXPECT_EQ(items(p, 6).first(), QString::fromUtf8("narozeniny: Jan Novák\n "));
    EXPECT_TRUE(p.Kalendar->isBold(QDate(2027, 1, 2)));
    p.reject();
    EXPECT_EQ(recordsState().dataini->readString("kalendar", "shown"), "1");
    EXPECT_EQ(recordsState().dataini->readString("kalendar", "zv"), "1");
    EXPECT_FALSE(QFile::exists(noteFilePath())); // no note changed: nothing written
}

TEST_F(PlannerTest, TypedNotesAreStoredSortedAndSavedOnClose) {
    useData("[kalendar]\nshown=1\n");
    WeekPlanner p;
    p.FormShow();
    p.KalendarSelChange(QDate(2026, 5, 3), false);
    // "%" typed in the day list opens a note with "%"; Enter stores it.
    whenDialog([](PlannerNoteDialog *d) {
        EXPECT_EQ(d->Memo1->toPlainText(), "%");
        EXPECT_TRUE(d->btnVlozit->isEnabled());
        EXPECT_TRUE(d->btnVlozit->isDefault());
        QTest::keyClick(d->Memo1, Qt::Key_Return);
    });
    QTest::keyClicks(p.lists[6], "%");
    ASSERT_EQ(p.seznamzaznamu.size(), 1u);
    EXPECT_EQ(p.seznamzaznamu[0]->dejobsah(true), "%");
    EXPECT_FALSE(p.seznamzaznamu[0]->jecasurcen());
    // A control character opens nothing.
    QTest::keyClick(p.lists[6], Qt::Key_Backspace);
    EXPECT_EQ(p.seznamzaznamu.size(), 1u);
    // "0" : "00" stores 0:01; "24" stores no time.
    whenDialog([](PlannerNoteDialog *d) {
        d->cbHodina->setEditText("0");
        d->CbMinuta->setEditText("00");
        d->Memo1->setPlainText("x");
        d->btnVlozit->click();
    });
    p.vlozzaznam(QString());
    whenDialog([](PlannerNoteDialog *d) {
        d->cbHodina->setEditText("24");
        d->CbMinuta->setEditText("00");
        d->Memo1->setPlainText("y");
        d->btnVlozit->click();
    });
    p.vlozzaznam(QString());
    EXPECT_EQ(items(p, 7), (QStringList{"  0:01 > x\n ", "%\n ", "y\n ", " "}));
    EXPECT_TRUE(p.kalendarzmenen);
    p.reject();
    cSeznamZaznamu back;
    ASSERT_EQ(nactikalendarzesouboru(back, noteFilePath()), NoteFileRead::Ok);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]->casdne(), 1);
    EXPECT_TRUE(back[0]->jecasurcen());
}

TEST_F(PlannerTest, TheNoteDialogsRules) {
    cSeznamZaznamu notes;
    PlannerNoteDialog d(notes, nullptr, QDate(2026, 5, 3));
    EXPECT_EQ(d.windowTitle(), uiText(134));
    EXPECT_FALSE(d.btnVlozit->isEnabled());
    EXPECT_TRUE(d.btnZrusit->isDefault());
    d.cbHodina->setEditText(QString::fromUtf8("Neurčeno"));
    EXPECT_EQ(d.CbMinuta->currentText(), QString::fromUtf8("Neurčeno"));
    // 240 characters at most, a line break counting two.
    d.Memo1->setPlainText(QString(239, 'a'));
    d.Memo1->moveCursor(QTextCursor::End);
    d.Memo1->insertPlainText("\n");
    EXPECT_EQ(d.Memo1->toPlainText().size(), 239);
    d.Memo1->insertPlainText("b");
    EXPECT_EQ(d.Memo1->toPlainText().size(), 240);
    d.btnVlozitClick();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes[0]->jecasurcen());
    EXPECT_EQ(d.outcome(), QDate(2026, 5, 3));
}

TEST_F(PlannerTest, PreviewWritesTheDataPacketAndPaintsTheMonth) {
    useData("[kalendar]\nshown=1\n");
    WeekPlanner p;
    auto add = [&](const char *t, QDate d, int h, int m, bool timed) {
        p.seznamzaznamu.push_back(std::make_unique<cZaznamvkalendari>(
            QString::fromUtf8(t), timed ? dateTimeValue(d, h, m) : dateTimeValue(d) + kNoTimeFraction, timed));
    };
    add("Stará", QDate(2025, 5, 3), 0, 0, false);
    add("Porada", QDate(2026, 5, 3), 9, 5, true);
    add("Nákup & <pošta>", QDate(2026, 5, 3), 0, 0, false);
    add("Řekl \"ano\"", QDate(2026, 5, 7), 14, 30, true);
    setridseznam(p.seznamzaznamu);
    p.FormShow();
    p.KalendarSelChange(QDate(2026, 5, 20), false);
    const QString pdf = home.programFolder() + "/preview.pdf";
    previewStandIn() = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    p.JvImgBtn1->click();
    const QString xml = cp1250::decode(home.readProgramFile("kalendar.xml"));
    const QStringList lines = xml.split("\r\n");
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" standalone=\"yes\"?>");
    EXPECT_EQ(lines[10], "<ROW Datum=\"3. 5. 2026\" Hodina=\"(  9:05)\" Txt=\"Porada\"/>");
    EXPECT_EQ(lines[11],
              QString::fromUtf8("<ROW Datum=\"\" Hodina=\"          \" Txt=\"Nákup &amp; &lt;pošta&gt;\"/>"));
    EXPECT_EQ(lines[12], QString::fromUtf8("<ROW Datum=\"7. 5. 2026\" Hodina=\"(14:30)\" Txt=\"Řekl 'ano'\"/>"));
    EXPECT_EQ(lines[13], "</ROWDATA></DATAPACKET>");
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(PlannerTest, AFailedSaveOnCloseIsReportedAndTheOldFileKept) {
    useData("[kalendar]\nshown=1\n");
    cSeznamZaznamu one;
    one.push_back(
        std::make_unique<cZaznamvkalendari>("old", dateTimeValue(QDate(2026, 5, 3)) + kNoTimeFraction, false));
    ASSERT_TRUE(ulozkalendardosouboru(one, noteFilePath()));
    const QByteArray before = home.readProgramFile("kalendar.klv");
    {
        WeekPlanner p;
        p.FormShow();
        ASSERT_EQ(p.seznamzaznamu.size(), 1u);
        p.seznamzaznamu.push_back(
            std::make_unique<cZaznamvkalendari>("new", dateTimeValue(QDate(2026, 5, 4)) + kNoTimeFraction, false));
        p.kalendarzmenen = true;
        // A file that could not be read at opening is never replaced by what was read.
        p.noteFile = NoteFileRead::Failed;
        MessageBoxes::clearLog();
        EXPECT_FALSE(p.FormClose());
        ASSERT_FALSE(MessageBoxes::log().isEmpty());
        EXPECT_EQ(MessageBoxes::log().first().kind, MessageBoxes::Kind::Error);
    }
    EXPECT_EQ(home.readProgramFile("kalendar.klv"), before);
    if (::geteuid() != 0) { // the superuser writes into read-only folders
        WeekPlanner p;
        p.kalendarzmenen = true;
        const QString folder = home.programFolder();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        MessageBoxes::clearLog();
        EXPECT_FALSE(p.FormClose());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(MessageBoxes::log().isEmpty());
        EXPECT_EQ(home.readProgramFile("kalendar.klv"), before);
    }
}

TEST_F(PlannerTest, ClosingSavesTheDataFileOnlyWhenSomethingInItChanged) {
    useData("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=2\nmn=1\n");
    test::SaveCounter counter(dataFilePath());
    ASSERT_TRUE(counter.ok());
    int seen = 0;
    auto savesSince = [&] {
        const int now = counter.saves();
        return now - std::exchange(seen, now);
    };
    auto openAndClose = [](const std::function<void(WeekPlanner &)> &between) {
        WeekPlanner p;
        p.show();
        p.FormShow();
        between(p);
        p.reject();
    };
    // The first opening stores the window's settings; the platform places a
    // restored window once more, which the second closing stores.
    openAndClose([](WeekPlanner &) {});
    EXPECT_EQ(savesSince(), 1);
    openAndClose([](WeekPlanner &) {});
    savesSince();
    const QByteArray stored = home.readProgramFile("data.ini");
    ASSERT_NE(stored.indexOf("[kalendar]"), -1);

    // Opened and closed again as it was: the file stays as it is.
    openAndClose([](WeekPlanner &) {});
    EXPECT_EQ(savesSince(), 0);
    EXPECT_EQ(home.readProgramFile("data.ini"), stored);
    EXPECT_FALSE(recordsState().dataini->isModified());

    // A box ticked off by the user is saved.
    openAndClose([](WeekPlanner &p) {
        p.CheckBox5->setFocus();
        QTest::keyClick(p.CheckBox5, Qt::Key_Space);
        EXPECT_FALSE(p.CheckBox5->isChecked());
    });
    EXPECT_EQ(savesSince(), 1);
    EXPECT_NE(home.readProgramFile("data.ini").indexOf("zu=0"), -1);

    // A change made elsewhere and not yet saved goes with the close.
    recordsState().dataini->writeString("1", "pr", QString::fromUtf8("Nováková"));
    openAndClose([](WeekPlanner &) {});
    EXPECT_EQ(savesSince(), 1);
    EXPECT_NE(cp1250::decode(home.readProgramFile("data.ini")).indexOf(QString::fromUtf8("pr=Nováková")), -1);
}

TEST_F(PlannerTest, ADamagedNoteIsToldOnceAndTheFileKeptUntilAChangeIsSaved) {
    useData("[kalendar]\nshown=1\n");
    cSeznamZaznamu three;
    for (int d : {3, 4, 5})
        three.push_back(
            std::make_unique<cZaznamvkalendari>(QString::number(d), dateTimeValue(QDate(2026, 5, d)) + 0.5, true));
    QByteArray bytes = serializeNoteRecords(three);
    const double broken = -12345.0; // long before 1900
    std::memcpy(bytes.data() + kNoteRecordSize, &broken, sizeof broken);
    {
        QFile f(noteFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    {
        WeekPlanner p;
        p.show();
        // The messages come once the window stands.
        ASSERT_TRUE(QTest::qWaitFor([] { return !MessageBoxes::log().isEmpty(); }, kx::test::kHangMilliseconds));
        ASSERT_EQ(MessageBoxes::log().size(), 1);
        EXPECT_EQ(MessageBoxes::log().first().kind, MessageBoxes::Kind::Warning);
        EXPECT_TRUE(MessageBoxes::log().first().text.contains(noteFilePath()));
        EXPECT_EQ(p.seznamzaznamu.size(), 2u);
        p.reject();
    }
    EXPECT_EQ(home.readProgramFile("kalendar.klv"), bytes);
    {
        WeekPlanner p;
        p.show();
        QTest::qWait(20);
        p.seznamzaznamu.push_back(
            std::make_unique<cZaznamvkalendari>("6", dateTimeValue(QDate(2026, 5, 6)) + 0.5, true));
        p.kalendarzmenen = true;
        p.reject();
    }
    // The change, saved with the message seen, writes the notes that could be read.
    cSeznamZaznamu after;
    EXPECT_EQ(nactikalendarzesouboru(after, noteFilePath()), NoteFileRead::Ok);
    EXPECT_EQ(after.size(), 3u);
}

TEST_F(PlannerTest, TheMonthFiguresAreThoseOfTheShownYear) {
    useData("[kalendar]\nshown=1\n");
    WeekPlanner p;
    p.FormShow();
    const auto show = [&p](const QDate &d) {
        p.Kalendar->setSelection(d, d);
        emit p.Kalendar->clicked();
        return p.JvLabel4->text().split('\n').mid(0, 2);
    };
    EXPECT_EQ(show(QDate(2028, 2, 10)), (QStringList{"29", "21"}));
    EXPECT_EQ(show(QDate(2026, 2, 10)), (QStringList{"28", "20"}));
}

TEST_F(PlannerTest, DraggingANoteToAnotherDayKeepsItsTime) {
    useData("[kalendar]\nshown=1\n");
    WeekPlanner p;
    p.seznamzaznamu.push_back(
        std::make_unique<cZaznamvkalendari>("a", dateTimeValue(QDate(2026, 12, 14), 14, 30), true));
    p.seznamzaznamu.push_back(
        std::make_unique<cZaznamvkalendari>("b", dateTimeValue(QDate(2026, 12, 14)) + kNoTimeFraction, false));
    p.FormShow();
    p.lists[0]->setCurrentRow(0);
    p.pustenipolozky(p.lists[0], p.lists[2], QPoint(5, 5));
    auto note = [&](const char *t) {
        for (const auto &n : p.seznamzaznamu)
            if (n->dejobsah(true) == QLatin1String(t))
                return n.get();
        return static_cast<cZaznamvkalendari *>(nullptr);
    };
    EXPECT_EQ(note("a")->day(), QDate(2026, 12, 16));
    EXPECT_EQ(note("a")->casdne(), 14 * 60 + 30);
    p.lists[0]->setCurrentRow(0); // "b", untimed
    p.pustenipolozky(p.lists[0], p.lists[3], QPoint(5, 5));
    const auto *b = note("b");
    EXPECT_EQ(b->day(), QDate(2026, 12, 17));
    EXPECT_FALSE(b->jecasurcen());
    EXPECT_TRUE(p.kalendarzmenen);
}

// Key by key, also the letters beyond ASCII that QTest::keyClicks cannot name.
void typeKeys(QWidget *w, const QString &text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

TEST_F(PlannerTest, TheNoteDialogsTimeBoxesSpeakTheChosenLanguage) {
    const struct {
        const char *lang;
        const char8_t *hour, *minute, *none;
    } cases[] = {
        {"1", u8"Hodina", u8"Minuta", u8"Neurčeno"},
        {"2", u8"Hodina", u8"Minúta", u8"neurčené"},
        {"5", u8"Godzina", u8"Minuta", u8"nie określono"},
    };
    for (const auto &c : cases) {
        zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.lang));
        zjistijazyk();
        cSeznamZaznamu notes;
        PlannerNoteDialog d(notes, nullptr, QDate(2026, 5, 3));
        EXPECT_EQ(d.cbHodina->currentText(), QString::fromUtf8(c.hour)) << c.lang;
        EXPECT_EQ(d.CbMinuta->currentText(), QString::fromUtf8(c.minute)) << c.lang;
        EXPECT_EQ(d.cbHodina->itemText(0), QString::fromUtf8(c.none)) << c.lang;
        EXPECT_EQ(d.CbMinuta->itemText(0), QString::fromUtf8(c.none)) << c.lang;
        // A time typed, then "no time" typed in the hour box: the minute follows it.
        d.cbHodina->lineEdit()->selectAll();
        QTest::keyClicks(d.cbHodina->lineEdit(), QStringLiteral("9"));
        d.CbMinuta->lineEdit()->selectAll();
        QTest::keyClicks(d.CbMinuta->lineEdit(), QStringLiteral("30"));
        d.cbHodina->lineEdit()->selectAll();
        typeKeys(d.cbHodina->lineEdit(), QString::fromUtf8(c.none));
        EXPECT_EQ(d.CbMinuta->currentText(), QString::fromUtf8(c.none)) << c.lang;
        QTest::keyClicks(d.Memo1, QStringLiteral("x"));
        d.btnVlozitClick();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_FALSE(notes[0]->jecasurcen()) << c.lang;
    }
    resetTextsState();
}

TEST_F(PlannerTest, ADaysNamesGiveWayToItsCaptionCutWithAnEllipsisAndWholeInTheTooltip) {
    // Polish with the Polish name days, the week of 14 to 20 December 2026: six of
    // the seven days have more names than the bar has room for beside the caption.
    zapisnastaveni(QStringLiteral("Lang"), QStringLiteral("5"));
    zapisnastaveni(QStringLiteral("Langsv"), QStringLiteral("5"));
    zjistijazyk();
    copyWeekdayAndMonthNames();
    zjistisvatky();
    useData("[kalendar]\nshown=1\n");
    for (const QSize size : {QSize(820, 580), QSize(575, 468)}) {
        WeekPlanner p;
        p.show();
        p.resize(size);
        QCoreApplication::processEvents();
        int cut = 0;
        for (int i = 0; i < 7; ++i) {
            const QLabel *bar = p.panels[size_t(i)], *names = p.svatky[size_t(i)];
            const QString whole = jmenadne(14 + i, 12);
            ASSERT_FALSE(whole.isEmpty()) << i;
            // The caption's text ends before the names begin, and the names end 6 pixels from the bar's end.
            EXPECT_LT(bar->contentsRect().left() + bar->fontMetrics().horizontalAdvance(bar->text().trimmed()),
                      names->x())
                << bar->text().toStdString();
            EXPECT_EQ(names->geometry().right(), bar->width() - 7) << i;
            EXPECT_LE(names->fontMetrics().horizontalAdvance(names->text()), names->width()) << i;
            if (names->text() == whole) {
                EXPECT_TRUE(names->toolTip().isEmpty()) << i;
            } else {
                ++cut;
                EXPECT_TRUE(names->text().endsWith(QChar(0x2026))) << names->text().toStdString();
                EXPECT_TRUE(whole.startsWith(names->text().chopped(1).trimmed())) << names->text().toStdString();
                EXPECT_EQ(names->toolTip(), whole) << i;
            }
        }
        EXPECT_GE(cut, 1) << size.width();
    }
    resetTextsState();
}

TEST_F(PlannerTest, ADayOfHundredsOfEntriesIsShownWholeOnceLaidOut) {
    // The lists lay out a large day in passes after the first frame: in the end
    // every entry has its place and is found where it is drawn.
    QString ini = QStringLiteral("[kalendar]\nshown=1\n[pocet]\npocet=300\n");
    for (int n = 1; n <= 300; ++n)
        ini += QStringLiteral("[%1]\njm=Osoba\npr=Číslo %1 s dlouhým příjmením\ndn=16\nmn=12\n").arg(n);
    useData(ini.toUtf8().constData());
    WeekPlanner p;
    p.show(); // the week is filled once the window stands
    QListWidget *wednesday = p.lists[2];
    ASSERT_TRUE(QTest::qWaitFor([&] { return wednesday->count() == 301; },
                                kx::test::kHangMilliseconds)); // and the closing blank item
    QListWidgetItem *last = wednesday->item(299);
    EXPECT_EQ(last->text(), QString::fromUtf8("narozeniny: Osoba Číslo 300 s dlouhým příjmením\n "));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            wednesday->scrollToItem(last);
            const QRect r = wednesday->visualItemRect(last);
            return r.isValid() && wednesday->viewport()->rect().contains(r.center()) &&
                   wednesday->itemAt(r.center()) == last;
        },
        kx::test::kHangMilliseconds));
    EXPECT_GT(wednesday->verticalScrollBar()->value(), 250);
}

// The window's first frame already holds today's week: the day lists are filled
// as the window is shown, and only the first use's message waits until it stands.
TEST_F(PlannerTest, TodaysWeekIsInTheFirstFrameAndTheFirstUsesMessageFollows) {
    useData("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nová\ndn=15\nmn=12\n"); // no [kalendar]: never opened before
    WeekPlanner p;
    p.show();
    EXPECT_TRUE(items(p, 2).join('|').contains(QString::fromUtf8("narozeniny: Jana Nová")))
        << items(p, 2).join('|').toStdString();
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([] { return !MessageBoxes::log().isEmpty(); }, kx::test::kHangMilliseconds));
    EXPECT_EQ(MessageBoxes::log().first().text, uiText(734));
    p.reject();
}

namespace {

// Where each entry of each day list stands, as laid out now.
std::vector<std::vector<QRect>> entryPlaces(WeekPlanner &p) {
    std::vector<std::vector<QRect>> places;
    for (PlannerDayList *l : p.lists) {
        places.emplace_back();
        for (int r = 0; r < l->count(); ++r)
            places.back().push_back(l->visualItemRect(l->item(r)));
    }
    return places;
}

// A week whose days hold many entries of two lines, one too long for a line
// and blank ones: each list is laid out before its first frame, every entry
// where Qt's own layout of its texts puts it, also after the window narrows
// the lists, and each list paints once.
TEST_F(PlannerTest, TheDayListsAreLaidOutBeforeTheFirstFrameWhereTheirTextsPutThem) {
    QByteArray data = "[pocet]\npocet=60\n";
    for (int i = 1; i <= 60; ++i)
        data += "[" + QByteArray::number(i) + "]\njm=Jana\npr=" +
                (i == 7 ? QByteArray("Nová z Dlouhého Příjmení, Které Se Do Jednoho Řádku Nevejde") : "Nová") +
                "\ndn=" + QByteArray::number(14 + i % 7) + "\nmn=12\nrn=" + QByteArray::number(1950 + i) + "\n";
    useData(data.constData());
    MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Ok; });
    WeekPlanner p;
    kx::test::PaintCounter counter;
    for (PlannerDayList *l : p.lists)
        l->viewport()->installEventFilter(&counter);
    p.show();
    // Laid out as shown, before any frame.
    const auto places = entryPlaces(p);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(entryPlaces(p), places);
    int longDay = -1;
    for (int d = 0; d < 7; ++d) {
        PlannerDayList *l = p.lists[size_t(d)];
        EXPECT_GE(l->count(), 8) << d;
        EXPECT_EQ(counter.paints.value(l->viewport()), 1) << d;
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text().contains(QStringLiteral("Dlouhého")))
                longDay = d;
    }
    ASSERT_GE(longDay, 0);
    // Qt's layout of the same texts, each entry's size taken from its text.
    auto qtsOwn = [](WeekPlanner &w) {
        for (PlannerDayList *l : w.lists) {
            for (int r = 0; r < l->count(); ++r)
                l->item(r)->setData(Qt::SizeHintRole, QVariant());
            l->setLayoutMode(QListView::SinglePass);
            l->doItemsLayout();
        }
        return entryPlaces(w);
    };
    EXPECT_EQ(places, qtsOwn(p));
    EXPECT_GT(places[size_t(longDay)][0].height(), 0);
    // Narrower lists: entries that fitted may wrap now.
    p.resize(p.width() - 120, p.height());
    QCoreApplication::processEvents();
    const auto narrowed = entryPlaces(p);
    EXPECT_EQ(narrowed, qtsOwn(p));
    MessageBoxes::setResponder(nullptr);
    p.reject();
}

} // namespace
