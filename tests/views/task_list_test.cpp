// The task list's lines, order and caption.
#include "views/task_list.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

namespace {

kx::IniDocument doc(const char *utf8) {
    kx::IniDocument d;
    d.parse(kx::cp1250::encode(QString::fromUtf8(utf8)));
    return d;
}

class TaskListTest : public kx::test::Fixture {
protected:
    // Czech texts are set first, then mesice2pad for months 1 to 12 from consecutive uiText
    // entries after 172; the expected lines carry month words such as prosince and ledna.
    void SetUp() override {
        kx::assignCzechTexts();
        for (int m = 1; m <= 12; ++m)
            kx::textsState().mesice2pad[m] = kx::uiText(172 + m);
    }
    // Today is 2 March 2026, so 31 December is 304 days away and 3 March is tomorrow.
    const QDate today{2026, 3, 2};
};

TEST_F(TaskListTest, OrdersByDateThenTimeAndPlacesYearlessTasks) {
    // j5's year 999 counts as no year: its line shows 1. ledna alone, and it sorts at its next
    // date, 1 January 2027, which is 305 days ahead and falls between the December tasks and j1.
    const auto d = doc("[jine]\njine=5\n"
                       "[j1]\ndd=2\nmm=1\nyy=2027\ntx=B\n"
                       "[j2]\ndd=31\nmm=12\nyy=2026\ntx=A\n"
                       "[j3]\ndd=31\nmm=12\nyy=2026\nch=14\ncm=0\ntx=C\n"
                       "[j4]\ndd=31\nmm=12\nyy=2026\nch=9\ncm=0\ntx=D\n"
                       "[j5]\ndd=1\nmm=1\nyy=999\ntx=E\n");
    const auto lines = kx::buildTaskList(d, today);
    EXPECT_EQ(kx::taskListCaption(int(lines.size())), QString::fromUtf8("Bylo nalezeno celkem 5 úkolů:"));
    EXPECT_EQ(kx::taskListTexts(lines), QStringList({
                                            QString::fromUtf8("31. prosince 2026  (za 304 dnů) : A"),
                                            QString::fromUtf8("31. prosince 2026  (za 304 dnů v 9:00) : D"),
                                            QString::fromUtf8("31. prosince 2026  (za 304 dnů v 14:00) : C"),
                                            QString::fromUtf8("1. ledna  (za 305 dnů) : E"),
                                            QString::fromUtf8("2. ledna 2027  (za 306 dnů) : B"),
                                        }));
    std::vector<int> tasks;
    for (const auto &l : lines)
        tasks.push_back(l.task);
    // On 31 December the untimed A comes before 9:00 and 14:00, and the task numbers follow the
    // sorted lines, not the file order.
    EXPECT_EQ(tasks, (std::vector<int>{2, 4, 3, 5, 1}));
}

TEST_F(TaskListTest, IdenticalLinesKeepTheirOwnTasksAndRepeatingTasksShowTheirStoredDate) {
    // j3 repeats (pe=1), so its line shows the stored 3 March 2026 as tomorrow with the Cyklický
    // prefix, and the \n in tx is printed as a blank. j1 and j2 give equal lines and keep their
    // file order as tasks 1 and 2, and j4 with mm=13 comes last.
    const auto d = doc("[jine]\njine=4\n"
                       "[j1]\ndd=5\nmm=3\nyy=2026\ntx=Same\n"
                       "[j2]\ndd=5\nmm=3\nyy=2026\ntx=Same\n"
                       "[j3]\ndd=3\nmm=3\nyy=2026\npe=1\ntp=1\ned=1.1.2027\ntx=Gym\\nweekly\n"
                       "[j4]\ndd=4\nmm=13\nyy=2026\ntx=Odd\n");
    const auto lines = kx::buildTaskList(d, today);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QString::fromUtf8("Cyklický: 3. března 2026  (ZÍTRA) : Gym weekly"));
    EXPECT_EQ(lines[1].text, lines[2].text);
    EXPECT_EQ(lines[1].task, 1);
    EXPECT_EQ(lines[2].task, 2);
    // A month that is no month shows no month word.
    EXPECT_TRUE(lines[3].text.startsWith(QStringLiteral("4.  2026 ")));
}

TEST_F(TaskListTest, SlovakAndPolishLinesPutNoBlankBeforeTheColon) {
    const auto d = doc("[jine]\njine=2\n"
                       "[j1]\ndd=5\nmm=3\nyy=2026\ntx=A\n"
                       "[j2]\ndd=5\nmm=3\nyy=2026\nch=9\ncm=0\ntx=B\n");
    // Lang 2 and 5 are the languages the test name calls Slovak and Polish. Each is stored with
    // zapisnastaveni and applied by zjistijazyk before the lines are built.
    for (const char *lang : {"2", "5"}) {
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        kx::zjistijazyk();
        for (const auto &line : kx::buildTaskList(d, today)) {
            EXPECT_FALSE(line.text.contains(QStringLiteral(" : "))) << line.text.toStdString();
            EXPECT_TRUE(line.text.endsWith(QStringLiteral("): A")) || line.text.endsWith(QStringLiteral("): B")))
                << line.text.toStdString();
        }
    }
    // The texts state is shared between tests, so resetTextsState is called once both languages
    // have been checked.
    kx::resetTextsState();
}

TEST_F(TaskListTest, CaptionTakesThePluralOfTheCount) {
    // Zero, one and three each take a different wording of the caption, and only the empty one
    // ends without a colon.
    EXPECT_EQ(kx::taskListCaption(0), QString::fromUtf8("Nebyl nalezen žádný úkol."));
    EXPECT_EQ(kx::taskListCaption(1), QString::fromUtf8("Byl nalezen celkem 1 úkol:"));
    EXPECT_EQ(kx::taskListCaption(3), QString::fromUtf8("Byly nalezeny celkem 3 úkoly:"));
}

} // namespace
