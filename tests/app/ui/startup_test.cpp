/*
 * Tests what a start does to the settings, the autostart entry and desktop file, the data file and
 * its backups, and what the single start-up steps in kx::startup do when called alone. A start is
 * driven as the program drives it: start builds a MainWindow, sets the global Form1 and the two
 * start arguments and runs FormCreate; FormShow or show then run the steps that wait for the
 * window, and ukoncitprogram ends it. Message boxes and file dialogs are replaced by responders
 * that record each text and answer, so the tests can count questions. ProgramRun runs the built
 * program as its own process in temporary folders.
 */
#include "app/startup.h"
#include "app/ui/main_window.h"
#include "reminders/state.h"
#include "support/children.h"

#include "app/ui/exchange_lists.h"
#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/state.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "platform/ui/message_box_presenter.h"
#include "support/hang.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 15);

const char *kData = "[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\npr=Nováková\r\ndn=3\r\nmn=1\r\nrn=1980\r\n\r\n";

// Returns the text after Exec= of the first such line in the autostart desktop file, or empty when
// the file or the line is missing; lines are split at \n only, so a CR would stay in the value.
QString desktopExec() {
    QFile f(kx::autostartDesktopFile());
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    return QString();
}

QString runEntry() { return kx::RegistryStore::instance().readString(kx::kRunKey, kx::kAutostartValue); }

} // namespace

class Startup : public kx::test::Fixture {
protected:
    // Every Startup test begins at 8:30 on kToday; tests that make their own TempHome set the
    // clock again after it.
    void SetUp() override { kx::Clock::set(kToday, QTime(8, 30)); }
    // Creates the main window and runs its creation handler with the given arguments.
    std::unique_ptr<kx::MainWindow> start(const QString &arg1 = QString(), const QString &arg2 = QString()) {
        auto w = std::make_unique<kx::MainWindow>();
        kx::Form1 = w.get();
        w->setStartArguments(arg1, arg2);
        w->FormCreate();
        return w;
    }
    QString program() const { return kx::programPath(); }
};

// A fresh home without settings or data: creation stores the listed defaults, writes the mode 1
// entry, the path with s s, both as run entry and quoted in the desktop file, and makes the photos
// and backup folders. Creation alone leaves the window hidden.
TEST_F(Startup, AFreshUserGetsTheSettingsTheAutostartEntryAndTheFolders) {
    auto w = start();
    EXPECT_FALSE(w->ending());
    const struct {
        const char *name, *value;
    } expected[] = {
        {"Spoustet", "1"},    {"Run", "15.12.2026"}, {"lastrun", "15.12.2026"},  {"Default", "676633"},
        {"Timeout", "7"},     {"Upz", "1"},          {"backup", "40"},           {"Napoveda", "1"},
        {"barva1", "clNavy"}, {"barva7", "clBlue"},  {"Lastukup", "15.12.2026"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(kx::nastaveni(QString::fromLatin1(e.name)), QString::fromUtf8(e.value)) << e.name;
    EXPECT_EQ(runEntry(), program() + QStringLiteral(" s s"));
    EXPECT_EQ(desktopExec(), QLatin1Char('"') + program() + QStringLiteral("\" s s"));
    EXPECT_TRUE(QFileInfo(kx::programFile(QStringLiteral("photos"))).isDir());
    EXPECT_TRUE(QFileInfo(kx::programFile(QStringLiteral("backup"))).isDir());
    // No data file yet: nothing to back up, and none is created by the start.
    EXPECT_FALSE(QFile::exists(kx::programFile(QStringLiteral("backup/backupnew1.ini"))));
    EXPECT_FALSE(w->isVisible());
}

// One program serves the three editions: a fresh user's first start speaks the
// desktop's language, with its name-day list and its place, from the first question on.
TEST_F(Startup, AFreshUsersFirstStartTakesTheDesktopsLanguageAndItsPlace) {
    // The cases show the order the locale is read in: LC_ALL over LC_MESSAGES over LANG, so cs in
    // LANG loses to pl in LC_MESSAGES, and a language other than the Polish and Slovak ones, such
    // as de or C, gives Lang 1. A stored Lang wins over the desktop, and Langsv then stays empty.
    // Each case also gives the pol_m place and the language number the texts state must hold
    // afterwards.
    const struct {
        const char *lcAll, *lcMessages, *lang;
        const char *stored; // Lang before the start, or none
        const char *langAfter, *listAfter;
        int place, language;
    } cases[] = {
        {"", "", "pl_PL.UTF-8", nullptr, "5", "5", 319, 3},
        {"", "", "sk_SK.UTF-8", nullptr, "2", "2", 76, 2},
        {"", "", "cs_CZ.UTF-8", nullptr, "1", "1", 47, 1},
        {"", "", "C", nullptr, "1", "1", 47, 1},
        {"", "", "de_DE.UTF-8", nullptr, "1", "1", 47, 1},
        {"", "pl_PL.UTF-8", "cs_CZ.UTF-8", nullptr, "5", "5", 319, 3}, // messages asked in Polish
        {"sk_SK.UTF-8", "pl_PL.UTF-8", "cs_CZ.UTF-8", nullptr, "2", "2", 76, 2},
        {"", "", "pl_PL.UTF-8", "2", "2", "", 76, 2}, // a stored language wins
        {"", "", "sk_SK.UTF-8", "1", "1", "", 47, 1},
    };
    for (const auto &c : cases) {
        const std::string what =
            std::string(c.lcAll) + "/" + c.lcMessages + "/" + c.lang + "/" + (c.stored ? c.stored : "none");
        // A new home for each case, so nothing stored by the last case is found; the clock is set
        // again once the home exists.
        kx::test::TempHome fresh;
        kx::Clock::set(kToday, QTime(8, 30));
        qputenv("LC_ALL", c.lcAll);
        qputenv("LC_MESSAGES", c.lcMessages);
        qputenv("LANG", c.lang);
        if (c.stored)
            kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.stored));
        QStringList asked;
        // Answers No to every box, so the contacts offer is refused and the start goes on; asked
        // keeps each box's text in order.
        kx::MessageBoxes::setResponder([&](const kx::MessageBoxes::Shown &s) {
            asked << s.text;
            return kx::MessageBoxes::Answer::No;
        });
        auto w = start();
        w->FormShow();
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Lang")), QString::fromLatin1(c.langAfter)) << what;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Langsv")), QString::fromLatin1(c.listAfter)) << what;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_m")), QString::number(c.place)) << what;
        EXPECT_EQ(kx::textsState().vybranemisto, c.place) << what;
        EXPECT_EQ(kx::textsState().cislojazyka, c.language) << what;
        // The contacts offer already in that language.
        ASSERT_EQ(asked.size(), 1) << what;
        // The single question is the contacts offer in the chosen language: its text starts with
        // Czy exactly in the cases with language number 3.
        EXPECT_EQ(asked[0], kx::uiText(603)) << what;
        EXPECT_EQ(asked[0].startsWith(QLatin1String("Czy")), c.language == 3) << asked[0].toStdString();
        // Ends the program and drops the data document, so the next case starts from the files
        // alone.
        w->ukoncitprogram();
        kx::recordsState().dataini.reset();
    }
}

// With a data file and no backup counter the first start makes the first backup at once; the copy
// is compared with the bytes read before the start.
TEST_F(Startup, TheFirstStartWithDataBacksItUpAtOnce) {
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    const QByteArray before = home.readProgramFile(QStringLiteral("data.ini"));
    auto w = start();
    // The copy is the file as the start found it (the engine may rewrite data.ini later).
    EXPECT_EQ(home.readProgramFile(QStringLiteral("backup/backupnew1.ini")), before);
}

// zalohujdata returns which copy it made, 0 for none, and stores the counter. From the table: the
// counter rises by one and reaching 40 copies data.ini into backupnew1, so 39 gives 40 and copy 1,
// and a missing counter acts as 39. Counters of 79, 80 and 150 give copy 2 and a counter of 0; a
// counter that is not a number is reset to 0 without a copy.
TEST(BackupRotation, CountsStartsAndCopiesEveryFortieth) {
    struct Case {
        const char *before, *after;
        int copy;
    } cases[] = {
        {"39", "40", 1}, {"79", "0", 2}, {"80", "0", 2},  {"0", "1", 0},
        {"abc", "0", 0}, {"", "40", 1},  {"41", "42", 0}, {"150", "0", 2},
    };
    for (const Case &c : cases) {
        kx::test::TempHome home;
        home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
        if (*c.before)
            kx::zapisnastaveni(QStringLiteral("backup"), QString::fromLatin1(c.before));
        QDir().mkpath(kx::programFile(QStringLiteral("backup")));
        // An older, different copy sits in backupnew1, so only a case that copies into it makes it
        // equal to data.ini; backupnew2 stays absent unless copy 2 was made.
        home.writeProgramFile(QStringLiteral("backup/backupnew1.ini"),
                              QStringLiteral("an older, longer copy of the data"));
        EXPECT_EQ(kx::startup::zalohujdata(), c.copy) << c.before;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("backup")), QString::fromLatin1(c.after)) << c.before;
        const QByteArray data = home.readProgramFile(QStringLiteral("data.ini"));
        const QByteArray copy1 = home.readProgramFile(QStringLiteral("backup/backupnew1.ini"));
        const QByteArray copy2 = home.readProgramFile(QStringLiteral("backup/backupnew2.ini"));
        EXPECT_EQ(copy1 == data, c.copy == 1) << c.before;
        EXPECT_EQ(copy2 == data, c.copy == 2) << c.before;
        if (c.copy != 2)
            EXPECT_TRUE(copy2.isEmpty()) << c.before;
    }
}

// With no data file, a counter already past 80 only rises, 85 to 86, and nothing is copied; once
// data.ini exists the next call makes copy 2 and resets the counter to 0.
TEST(BackupRotation, WithoutADataFileTheCounterKeepsRising) {
    kx::test::TempHome home;
    kx::zapisnastaveni(QStringLiteral("backup"), QStringLiteral("85"));
    EXPECT_EQ(kx::startup::zalohujdata(), 0);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("backup")), QStringLiteral("86"));
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    EXPECT_EQ(kx::startup::zalohujdata(), 2);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("backup")), QStringLiteral("0"));
}

// Mode 2, Run already at the clock's day and s s as arguments: the once-a-day rule ends the start
// during creation. The window stays hidden, backup and lastrun keep their values, data.ini keeps
// its bytes and its time, no photos folder is made and no box is shown.
TEST_F(Startup, ASecondAutostartOnTheSameDayEndsUnseenAndTouchesNothing) {
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    kx::zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("2"));
    kx::zapisnastaveni(QStringLiteral("Run"), QStringLiteral("15.12.2026"));
    kx::zapisnastaveni(QStringLiteral("backup"), QStringLiteral("39"));
    kx::zapisnastaveni(QStringLiteral("lastrun"), QStringLiteral("1.12.2026"));
    const QByteArray data = home.readProgramFile(QStringLiteral("data.ini"));
    const QDateTime modified = QFileInfo(kx::programFile(QStringLiteral("data.ini"))).lastModified();
    auto w = start(QStringLiteral("s"), QStringLiteral("s"));
    EXPECT_TRUE(w->ending());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("backup")), QStringLiteral("39"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("lastrun")), QStringLiteral("1.12.2026"));
    EXPECT_EQ(home.readProgramFile(QStringLiteral("data.ini")), data);
    EXPECT_EQ(QFileInfo(kx::programFile(QStringLiteral("data.ini"))).lastModified(), modified);
    EXPECT_FALSE(QFileInfo::exists(kx::programFile(QStringLiteral("photos"))));
    EXPECT_TRUE(kx::MessageBoxes::log().isEmpty());
    // The entry itself was rewritten before the rule ended the start.
    EXPECT_EQ(runEntry(), program() + QStringLiteral(" s s"));
}

// uzdnesspusteno needs Spoustet 2, Run equal to the clock's day and a second argument s; each case
// after the first changes one of the three, and an empty Run counts as another day.
TEST_F(Startup, TheOnceADayRuleNeedsAllThreeConditions) {
    struct Case {
        const char *spoustet, *run, *arg2;
        bool ends;
    } cases[] = {
        {"2", "15.12.2026", "s", true},  {"2", "15.12.2026", "", false}, {"1", "15.12.2026", "s", false},
        {"2", "14.12.2026", "s", false}, {"2", "", "s", false},
    };
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Spoustet"), QString::fromLatin1(c.spoustet));
        kx::zapisnastaveni(QStringLiteral("Run"), QString::fromLatin1(c.run));
        EXPECT_EQ(kx::startup::uzdnesspusteno(QString::fromLatin1(c.arg2)), c.ends)
            << c.spoustet << " " << c.run << " " << c.arg2;
    }
}

// The record's dn and mn equal the clock's day and month. With s s the rows wait until the window
// shows, so tabulkaoslav stays empty; show then puts the count in Label7 and makes one row named
// from jm and pr joined by a space.
TEST_F(Startup, AnAutostartMakesTheMainWindowsRowsOnlyWhenTheWindowShows) {
    home.writeProgramFile(QStringLiteral("data.ini"),
                          QString::fromUtf8("[pocet]\r\npocet=1\r\n[1]\r\njm=Jana\r\npr=Nová\r\n"
                                            "dn=15\r\nmn=12\r\nrn=1990\r\nnn=1\r\n"));
    auto w = start(QStringLiteral("s"), QStringLiteral("s"));
    EXPECT_TRUE(w->rowsWaitForShow());
    EXPECT_TRUE(kx::remindersState().tabulkaoslav.empty());
    w->show();
    EXPECT_FALSE(w->rowsWaitForShow());
    EXPECT_EQ(kx::test::child<QLabel>(&*w, "Label7")->text(), "1");
    ASSERT_EQ(kx::remindersState().tabulkaoslav.size(), 1u);
    EXPECT_EQ(kx::remindersState().tabulkaoslav[0].name, QString::fromUtf8("Jana Nová"));
    w->hide();
    // A start by hand makes them at once.
    auto byHand = start();
    EXPECT_FALSE(byHand->rowsWaitForShow());
    EXPECT_EQ(kx::test::child<QLabel>(&*byHand, "Label7")->text(), "1");
}

// Every start rewrites the entry from Spoustet: modes 1 to 4 write it from this run's path, while
// 0 and an unknown 7 leave a custom entry as it was. Run is cleared in each case so the once-a-day
// rule cannot end a start first, and Spoustet keeps its value, even an unknown one.
TEST_F(Startup, EveryStartRewritesTheEntryFromTheStartUpMode) {
    const QString custom = QStringLiteral("/somewhere/else/kalvorix s s");
    struct Case {
        const char *spoustet;
        QString entry;
    } cases[] = {
        {"1", program() + QStringLiteral(" s s")},
        {"2", program() + QStringLiteral(" s s")},
        {"3", program()},
        {"4", program() + QStringLiteral(" u")},
        {"0", custom},
        {"7", custom},
    };
    for (const Case &c : cases) {
        // A custom entry before each start shows whether the start wrote over it.
        kx::RegistryStore::instance().writeString(kx::kRunKey, kx::kAutostartValue, custom);
        kx::zapisnastaveni(QStringLiteral("Spoustet"), QString::fromLatin1(c.spoustet));
        kx::zapisnastaveni(QStringLiteral("Run"), QString());
        auto w = start();
        EXPECT_EQ(runEntry(), c.entry) << c.spoustet;
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Spoustet")), QString::fromLatin1(c.spoustet));
    }
    // "0" neither writes nor removes the entry.
    kx::RegistryStore::instance().deleteValue(kx::kRunKey, kx::kAutostartValue);
    kx::zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("0"));
    auto w = start();
    EXPECT_FALSE(kx::RegistryStore::instance().valueExists(kx::kRunKey, kx::kAutostartValue));
    EXPECT_FALSE(QFileInfo::exists(kx::autostartDesktopFile()));
}

// prevezmiaktualizaci takes the stored 2update command as the run entry only when it is this
// program's path exactly, alone or followed by s s or u. A lower-cased path, a quoted path,
// another command or extra text after the arguments leaves the old entry; in every case 2update is
// deleted.
TEST_F(Startup, AnUpdateCommandIsTakenOnlyWhenItIsThisProgram) {
    const QString before = QStringLiteral("/opt/kalvorix/kalvorix s s");
    struct Case {
        QString command;
        bool taken;
    } cases[] = {
        {program() + QStringLiteral(" s s"), true},
        {program() + QStringLiteral(" u"), true},
        {program(), true},
        {QStringLiteral("sh -c 'rm -rf ~'"), false},
        {program() + QStringLiteral(" s s; rm -rf ~"), false},
        {program().toLower() + QStringLiteral("X s s"), false},
        {QLatin1Char('"') + program() + QStringLiteral("\" s s"), false},
    };
    for (const Case &c : cases) {
        kx::RegistryStore::instance().writeString(kx::kRunKey, kx::kAutostartValue, before);
        kx::zapisnastaveni(QStringLiteral("2update"), c.command);
        kx::startup::prevezmiaktualizaci();
        EXPECT_FALSE(kx::RegistryStore::instance().valueExists(kx::kSettingsKey, QStringLiteral("2update")));
        EXPECT_EQ(runEntry(), c.taken ? c.command : before) << c.command.toStdString();
    }
}

// Leftover files are made twice, in the program folder and in a temporary folder made the working
// directory; the show removes only the program folder's copies and leaves those of the working
// directory. The same show sets verze29 to 1, and the working directory is restored at the end.
TEST_F(Startup, UpdateLeftoversGoFromTheProgramFolderOnly) {
    QTemporaryDir current;
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const QStringList names{QStringLiteral("update.bat"), QStringLiteral("kalvorint.bak"), QStringLiteral("aktual.ini"),
                            QStringLiteral("slov.ini"), QStringLiteral("kalvorix.exe")};
    for (const QString &n : names) {
        home.writeProgramFile(n, QStringLiteral("x"));
        QFile f(current.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    auto w = start();
    w->FormShow();
    for (const QString &n : names) {
        EXPECT_FALSE(QFile::exists(kx::programFile(n))) << n.toStdString();
        EXPECT_TRUE(QFile::exists(current.filePath(n))) << n.toStdString();
    }
    EXPECT_EQ(kx::nastaveni(QStringLiteral("verze29")), QStringLiteral("1"));
    QDir::setCurrent(cwd);
}

// Names of the form dot, a file the program writes, .tmp- and a suffix go at start, in the
// settings, backup, program and autostart folders. A name without the leading dot, one with
// another suffix, or the temporary file of another program's desktop file is kept.
TEST_F(Startup, WhatCutSavesLeftBesideTheSettingsTheBackupsAndTheDataGoesAndNothingElse) {
    const QString settings = QFileInfo(kx::RegistryStore::instance().filePath()).absolutePath();
    const QString backup = kx::programFile(QStringLiteral("backup"));
    const QString autostart = QFileInfo(kx::autostartDesktopFile()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(settings) && QDir().mkpath(backup) && QDir().mkpath(autostart));
    const struct {
        QString path;
        bool kept;
    } files[] = {
        {settings + "/.registry.ini.tmp-x", false},
        {backup + "/.backupnew1.ini.tmp-x", false},
        {kx::programFile(".data.ini.tmp-a1B2c3"), false},
        {autostart + "/.kalvorix.desktop.tmp-a1B2c3", false},
        {autostart + "/.other.desktop.tmp-a1B2c3", true}, // the desktop's folder holds others' files too
        {settings + "/registry.ini.tmp-x", true},
        {backup + "/backupnew1.ini.old", true},
        {kx::programFile("notes.tmp"), true},
    };
    for (const auto &f : files) {
        QFile file(f.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.path.toStdString();
        file.write("psw=$argon2id$...");
    }
    auto w = start();
    for (const auto &f : files)
        EXPECT_EQ(QFileInfo::exists(f.path), f.kept) << f.path.toStdString();
}

// The first start of a user without records offers, once, to take contacts from
// vCard files; the chosen file's contacts become the data file.
TEST_F(Startup, AUserWithoutRecordsIsOfferedTheContactsOfVcardFilesOnce) {
    // The card gives a family and a given name and a BDAY without a year, --0305, which the
    // expected record holds as dn 5 and mn 3.
    QTemporaryDir files;
    const QString vcf = files.filePath(QStringLiteral("kontakty.vcf"));
    QFile card(vcf);
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nováková;Karina;;;\r\nBDAY:--0305\r\nEND:VCARD\r\n");
    card.close();
    // The file dialogs are global; a copy is kept and put back at the end so later tests get the
    // usual ones.
    const kx::ExchangeFileDialogs saved = kx::exchangeFileDialogs();
    int chosen = 0;
    // Replaces the open-contacts dialog: counts each opening and returns the card file as the
    // user's choice.
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        ++chosen;
        return QStringList{vcf};
    };
    QStringList asked;
    kx::MessageBoxes::setResponder([&](const kx::MessageBoxes::Shown &s) {
        asked << s.text;
        // Yes only to the contacts offer, so the import goes on; any other box is answered No.
        return s.text == kx::uiText(603) ? kx::MessageBoxes::Answer::Yes : kx::MessageBoxes::Answer::No;
    });
    // An autostart is not asked, a user with records is not asked, and a fresh user is asked once
    // and shown the dialog once; that last case makes the data file from the card.
    struct Case {
        const char *what;
        const char *data; // nullptr: no data file yet
        QString arg1;
        bool offered;
    } cases[] = {
        {"an autostart is never interrupted", nullptr, QStringLiteral("s"), false},
        {"a user with records is not asked", kData, QString(), false},
        {"a fresh user is asked", nullptr, QString(), true},
    };
    for (const Case &c : cases) {
        QFile::remove(kx::programFile(QStringLiteral("data.ini")));
        if (c.data)
            home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(c.data));
        // The offer's stored marker is cleared in each case, so only the records and the arguments
        // decide.
        kx::zapisnastaveni(QStringLiteral("Outlookimport"), QString());
        asked.clear();
        chosen = 0;
        auto w = start(c.arg1);
        w->FormShow();
        EXPECT_EQ(asked.contains(kx::uiText(603)), c.offered) << c.what;
        EXPECT_EQ(chosen, c.offered ? 1 : 0) << c.what;
        kx::recordsState().dataini.reset();
    }
    // data.ini is written in cp1250, so it is decoded before the imported record is looked for.
    const QString data = kx::cp1250::decode(home.readProgramFile(QStringLiteral("data.ini")));
    EXPECT_TRUE(data.contains(QString::fromUtf8("jm=Karina\r\nds=2\r\nms=1\r\nss=1\r\npr=Nováková\r\n"
                                                "dn=5\r\nmn=3\r\nrn=999\r\nnn=1\r\n")))
        << data.toStdString();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Outlookimport")), QStringLiteral("1"));
    // Once: the next start does not ask again, even though the user still has few records.
    QFile::remove(kx::programFile(QStringLiteral("data.ini")));
    asked.clear();
    // No data file again, but the marker set to 1 by the import keeps the offer from coming back.
    auto again = start();
    again->FormShow();
    EXPECT_FALSE(asked.contains(kx::uiText(603)));
    kx::exchangeFileDialogs() = saved;
}

// A data file that could not be read whole was told about at the start; the offer
// to replace it by contacts is never made then, and comes once the file reads.
TEST_F(Startup, ADataFileThatCouldNotBeReadIsNeverOfferedToBeReplacedByContacts) {
    // Files that fail to read whole, binary bytes or a count of 3 with one cut section, are not
    // offered and leave the marker empty so the offer can still come later; a whole file with
    // pocet 0 is offered. data.ini keeps its bytes in every case.
    QStringList asked;
    kx::MessageBoxes::setResponder([&](const kx::MessageBoxes::Shown &s) {
        asked << s.text;
        return s.text == kx::uiText(603) ? kx::MessageBoxes::Answer::Yes : kx::MessageBoxes::Answer::No;
    });
    int chosen = 0;
    const kx::ExchangeFileDialogs saved = kx::exchangeFileDialogs();
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        ++chosen;
        return QStringList();
    };
    // The damaged case gives the length of its literal so the zero bytes inside it stay in the
    // array.
    const struct {
        const char *what;
        QByteArray data;
        bool offered;
    } cases[] = {
        {"a damaged file (binary bytes)", QByteArray("[pocet]\r\npocet=0\r\n\0\0\x01binary", 25), false},
        {"a cut file (its count past its sections, no line end)", "[pocet]\r\npocet=3\r\n[1]\r\njm=Jana", false},
        {"a whole file without records", "[pocet]\r\npocet=0\r\n[kat]\r\n1=Rodina\r\n", true},
    };
    for (const auto &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Outlookimport"), QString());
        QFile f(kx::programFile(QStringLiteral("data.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.data);
        f.close();
        asked.clear();
        chosen = 0;
        // Called before each start, so no message remembered from an earlier case changes what
        // this start tells.
        kx::forgetToldMessages();
        auto w = start();
        w->FormShow();
        EXPECT_EQ(asked.contains(kx::uiText(603)), c.offered) << c.what;
        EXPECT_EQ(chosen, c.offered ? 1 : 0) << c.what;
        // Not offered: still to come once the file reads.
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Outlookimport")).isEmpty(), !c.offered) << c.what;
        EXPECT_EQ(home.readProgramFile(QStringLiteral("data.ini")), c.data) << c.what;
        kx::recordsState().dataini.reset();
    }
    kx::exchangeFileDialogs() = saved;
}

// The data file before the contacts is kept, and an older backup with it: the
// first free name takes the newer one.
TEST_F(Startup, TakingTheContactsNeverReplacesAnOlderBackup) {
    // The card file holds one whole card and one cut card; data.ini holds only tasks with pocet 0,
    // so the offer comes. databackup.ini already exists and must stay, so the replaced data goes
    // to databackup2.ini, and a second box counts the one card that could not be read.
    QTemporaryDir files;
    const QString vcf = files.filePath(QStringLiteral("kontakty.vcf"));
    QFile card(vcf);
    ASSERT_TRUE(card.open(QIODevice::WriteOnly));
    card.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nováková;Karina;;;\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cut;Card;;;\r\n");
    card.close();
    const kx::ExchangeFileDialogs saved = kx::exchangeFileDialogs();
    kx::exchangeFileDialogs().openContacts = [&](QWidget *, const QString &, const QString &) {
        return QStringList{vcf};
    };
    QStringList told;
    kx::MessageBoxes::setResponder([&](const kx::MessageBoxes::Shown &s) {
        told << s.text;
        return s.text == kx::uiText(603) ? kx::MessageBoxes::Answer::Yes : kx::MessageBoxes::Answer::No;
    });
    const QString tasksOnly = QStringLiteral("[pocet]\r\npocet=0\r\n[jine]\r\njine=1\r\n[j1]\r\ntx=Zalít\\n\r\n");
    home.writeProgramFile(QStringLiteral("data.ini"), tasksOnly);
    home.writeProgramFile(QStringLiteral("databackup.ini"),
                          QStringLiteral("[pocet]\r\npocet=1\r\n[1]\r\njm=Older\r\n"));
    const QByteArray older = home.readProgramFile(QStringLiteral("databackup.ini"));
    const QByteArray before = home.readProgramFile(QStringLiteral("data.ini"));
    kx::zapisnastaveni(QStringLiteral("Outlookimport"), QString());
    auto w = start();
    w->FormShow();
    EXPECT_EQ(home.readProgramFile(QStringLiteral("databackup.ini")), older);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("databackup2.ini")), before);
    EXPECT_TRUE(kx::cp1250::decode(home.readProgramFile(QStringLiteral("data.ini")))
                    .startsWith(QString::fromUtf8("[1]\r\njm=Karina\r\n")));
    EXPECT_FALSE(QFile::exists(kx::programFile(QStringLiteral("outlook.ini"))));
    // The cut card is told, once the contacts are in.
    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(told.value(1), QString::fromUtf8("1 kontakt se nepodařilo přečíst."));

    // Started again with both names taken (and the offer given again): the third name.
    kx::zapisnastaveni(QStringLiteral("Outlookimport"), QString());
    // Run again with the marker cleared and the tasks file back: databackup.ini and
    // databackup2.ini are both taken, so the copy goes to databackup3.ini.
    home.writeProgramFile(QStringLiteral("data.ini"), tasksOnly);
    // Dropping the held document makes the start read the tasks file instead of the imported data.
    kx::recordsState().dataini.reset();
    auto again = start();
    again->FormShow();
    EXPECT_EQ(home.readProgramFile(QStringLiteral("databackup.ini")), older);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("databackup2.ini")), before);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("databackup3.ini")), before);
    kx::exchangeFileDialogs() = saved;
}

// The first start asks before the main window is on the screen: the question
// stands in the middle of the desktop, not at the corner of a window not yet placed.
TEST_F(Startup, TheContactsQuestionStandsCentredOnTheDesktop) {
    // The real presenter shows a QMessageBox whose own event loop holds FormShow; a zero-interval
    // timer still fires in that loop, finds the box as the active modal widget, records its
    // geometry and clicks No. The box's centre may be up to 2 pixels off the centre of the
    // screen's available area.
    kx::zapisnastaveni(QStringLiteral("Outlookimport"), QString());
    auto w = start();
    kx::MessageBoxes::clearResponder();
    kx::installMessageBoxPresenter();
    QRect shown, desktop;
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        text = box->text();
        shown = box->frameGeometry();
        desktop = box->screen()->availableGeometry();
        box->button(QMessageBox::No)->click();
    });
    poll.start(0);
    w->FormShow();
    poll.stop();
    kx::MessageBoxes::setPresenter(nullptr);
    ASSERT_EQ(text, kx::uiText(603));
    EXPECT_LE(std::abs(shown.center().x() - desktop.center().x()), 2) << shown.x() << "," << shown.y();
    EXPECT_LE(std::abs(shown.center().y() - desktop.center().y()), 2) << shown.x() << "," << shown.y();
}

// A data file that cannot be read whole is told before the main window is on the
// screen: the message stands in the middle of the desktop as the question does.
TEST_F(Startup, TheMessagesOfADataFileNotReadWholeStandCentredOnTheDesktop) {
    // The same check for the read-failure messages, which come during creation itself, so the
    // timer runs while start is still inside FormCreate. The first box must name data.ini and
    // every box seen must be centred.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"damaged (binary bytes)", QByteArray("[pocet]\r\npocet=0\r\n\0\0\x01binary", 25)},
        {"cut (its count past its sections)", QByteArray("[pocet]\r\npocet=3\r\n[1]\r\njm=Jana")},
    };
    kx::MessageBoxes::clearResponder();
    kx::installMessageBoxPresenter();
    for (const auto &c : cases) {
        QFile f(kx::programFile(QStringLiteral("data.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        kx::forgetToldMessages();
        struct Seen {
            QString text;
            QRect shown, desktop;
        };
        std::vector<Seen> seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->text(), box->frameGeometry(), box->screen()->availableGeometry()});
            // A box with more than one button is a question and gets No; one with a single button
            // gets Ok.
            box->button(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        poll.start(0);
        auto w = start();
        poll.stop();
        ASSERT_FALSE(seen.empty()) << c.what;
        EXPECT_TRUE(seen[0].text.contains(QStringLiteral("data.ini"))) << seen[0].text.toStdString();
        for (const Seen &s : seen) {
            EXPECT_LE(std::abs(s.shown.center().x() - s.desktop.center().x()), 2)
                << c.what << ": " << s.shown.x() << "," << s.shown.y();
            EXPECT_LE(std::abs(s.shown.center().y() - s.desktop.center().y()), 2)
                << c.what << ": " << s.shown.x() << "," << s.shown.y();
        }
        kx::recordsState().dataini.reset();
    }
    kx::MessageBoxes::setPresenter(nullptr);
}

// A user with records whose start holds the silent run's stops, not yet saved,
// is not offered the import: the open document answers, the file is not read again.
TEST_F(Startup, AStartHoldingItsStopsAsksTheOpenDocumentWhetherThereAreRecords) {
    // A name day due tomorrow, and one long past its notice: the run writes its stops.
    home.writeProgramFile(
        QStringLiteral("data.ini"),
        QString::fromUtf8("[pocet]\r\npocet=2\r\n\r\n[1]\r\njm=Jana\r\ndn=16\r\nmn=12\r\nnn=1\r\n"
                          "x2=1\r\n\r\n[2]\r\njm=Petr\r\ndn=1\r\nmn=6\r\nnn=1\r\nx2=5\r\ny2=5\r\n\r\n"));
    // The two records carry notice keys such that the start's run changes the held document; the
    // ASSERT checks this, since without unsaved changes the case would prove nothing.
    kx::zapisnastaveni(QStringLiteral("Outlookimport"), QString());
    QStringList asked;
    kx::MessageBoxes::setResponder([&](const kx::MessageBoxes::Shown &s) {
        asked << s.text;
        return kx::MessageBoxes::Answer::No;
    });
    auto w = start();
    ASSERT_TRUE(kx::recordsState().dataini && kx::recordsState().dataini->isModified())
        << "the start's run holds no unsaved stops: the case shows nothing";
    // Another file in its place now: reading it again would find no records.
    home.writeProgramFile(QStringLiteral("data.ini"), QStringLiteral("[pocet]\r\npocet=0\r\n"));
    w->FormShow();
    // FormShow judges the records by the held document, which has two, so the offer is not made
    // and its marker stays empty.
    EXPECT_FALSE(asked.contains(kx::uiText(603)));
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("Outlookimport")).isEmpty());
}

// zapisdatumspusteni sets Run to the clock's day in every case and repairs lastrun: empty, not a
// date, or an impossible day such as 31.2 becomes today, while a real earlier date stays.
TEST_F(Startup, StartDatesAreRepaired) {
    struct Case {
        const char *lastrun, *expected;
    } cases[] = {
        {"", "15.12.2026"}, {"nonsense", "15.12.2026"}, {"31.2.2026", "15.12.2026"}, {"3.11.2026", "3.11.2026"}};
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Run"), QStringLiteral("1.1.2020"));
        kx::zapisnastaveni(QStringLiteral("lastrun"), QString::fromLatin1(c.lastrun));
        kx::startup::zapisdatumspusteni();
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Run")), QStringLiteral("15.12.2026"));
        EXPECT_EQ(kx::nastaveni(QStringLiteral("lastrun")), QString::fromLatin1(c.expected)) << c.lastrun;
    }
}

// jecasnaprevodukolu is due once Lastukup is 20 or more days back, or is missing or unreadable,
// and then sets Lastukup to the clock's day; 19 days back gives false and leaves the value as it
// was.
TEST_F(Startup, RecurringTasksRollOverAfterTwentyDays) {
    struct Case {
        QString lastukup;
        bool runs;
    } cases[] = {
        {kx::shortDate(kToday.addDays(-20)), true},
        {kx::shortDate(kToday.addDays(-19)), false},
        {kx::shortDate(kToday), false},
        {QString(), true},
        {QStringLiteral("x.y.z"), true},
    };
    for (const Case &c : cases) {
        kx::zapisnastaveni(QStringLiteral("Lastukup"), c.lastukup);
        EXPECT_EQ(kx::startup::jecasnaprevodukolu(), c.runs) << c.lastukup.toStdString();
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Lastukup")), c.runs ? QStringLiteral("15.12.2026") : c.lastukup);
    }
}

// Closing keeps the user's export.ini but removes the working copy and the runapp key. The key is
// written again after start, since the start removes these markers itself, so the last check shows
// that closing removes them too.
TEST_F(Startup, ClosingKeepsTheUsersOwnExportAndDropsTheWorkingCopy) {
    home.writeProgramFile(QStringLiteral("export.ini"), QStringLiteral("[pocet]\r\npocet=0\r\n"));
    {
        QFile work(kx::exportWorkFile());
        ASSERT_TRUE(work.open(QIODevice::WriteOnly));
        work.write("[pocet]\r\npocet=0\r\n");
    }
    kx::RegistryStore::instance().writeString(QStringLiteral("Software\\Vrok\\runapp"), QStringLiteral("runapp1"),
                                              QStringLiteral("1"));
    auto w = start();
    kx::RegistryStore::instance().writeString(QStringLiteral("Software\\Vrok\\runapp"), QStringLiteral("runapp1"),
                                              QStringLiteral("1"));
    w->show();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(kx::programFile(QStringLiteral("export.ini"))));
    EXPECT_FALSE(QFile::exists(kx::exportWorkFile()));
    EXPECT_FALSE(kx::RegistryStore::instance().keyExists(QStringLiteral("Software\\Vrok\\runapp")));
}

// A visible Label21 counts as an alarm set. The first query asks one YesNo question and No keeps
// the window open; with Confirm 1 the second query asks nothing and allows the close.
TEST_F(Startup, ClosingWithAnAlarmSetAsksUnlessConfirmIsOff) {
    auto w = start();
    if (!kx::test::child<QLabel>(&*w, "Label21"))
        GTEST_SKIP() << "the alarm line is not built yet";
    kx::test::child<QLabel>(&*w, "Label21")->setVisible(true);
    int asked = 0;
    kx::MessageBoxes::setResponder([&](const kx::MessageBoxes::Shown &s) {
        ++asked;
        EXPECT_EQ(s.kind, kx::MessageBoxes::Kind::YesNo);
        return kx::MessageBoxes::Answer::No;
    });
    bool canClose = true;
    w->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(asked, 1);
    kx::zapisnastaveni(QStringLiteral("Confirm"), QStringLiteral("1"));
    w->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(asked, 1);
}

// A change made to the held document after start, y2 of record 1, is on disk once ukoncitprogram
// has run.
TEST_F(Startup, EndingTheProgramSavesWhatIsPending) {
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    auto w = start();
    ASSERT_NE(kx::recordsState().dataini, nullptr);
    kx::recordsState().dataini->writeString(QStringLiteral("1"), QStringLiteral("y2"), QStringLiteral("15.12.2026"));
    w->ukoncitprogram();
    EXPECT_TRUE(w->ending());
    kx::IniDocument onDisk;
    onDisk.load(kx::programFile(QStringLiteral("data.ini")));
    EXPECT_EQ(onDisk.readString(QStringLiteral("1"), QStringLiteral("y2")), QStringLiteral("15.12.2026"));
}

TEST_F(Startup, TheKeysTheStartWritesAreSavedOnceTheWindowIsUpAndNotLost) {
    // Jana's birthday is further off than its notice: the start writes its stop keys.
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    // The start puts x2 of -1 into the held document but writes nothing before the window's first
    // frame; show sets y2 to 0 in memory, and the save follows once the window is exposed, after
    // which the document no longer counts as modified.
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    auto onDisk = [&path] {
        kx::IniDocument doc;
        doc.load(path);
        return doc.readString(QStringLiteral("1"), QStringLiteral("x2"));
    };
    auto w = start();
    ASSERT_NE(kx::recordsState().dataini, nullptr);
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("1"), QStringLiteral("x2")), QStringLiteral("-1"));
    EXPECT_EQ(onDisk(), QString()) << "written ahead of the window's first frame";
    w->show();
    // The show's own steps neither write the file nor read it again over the held keys.
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("1"), QStringLiteral("y2")), QStringLiteral("0"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // QTRY_COMPARE_WITH_TIMEOUT processes events while it polls, so a save queued after the show
    // can run.
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), QStringLiteral("-1"), kx::test::kHangMilliseconds);
    EXPECT_FALSE(kx::recordsState().dataini->isModified());
    w->hide();

    // A start that ends before its window shows still saves them.
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    // A start ended before its window shows saves the held keys in ukoncitprogram.
    auto unseen = start();
    EXPECT_EQ(onDisk(), QString());
    unseen->ukoncitprogram();
    EXPECT_EQ(onDisk(), QStringLiteral("-1"));
}

TEST_F(Startup, ADamagedDataFileNeverCrashesTheStartAndIsKept) {
    // A fixed pattern of 4096 binary bytes.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) & 0xff);
    // Only the binary file must come out with its bytes unchanged; for the empty and the cut file
    // the start only has to run through creation, show and end.
    struct Case {
        const char *what;
        QByteArray bytes;
        bool kept;
    } cases[] = {
        {"binary", garbage, true},
        {"empty", QByteArray(), false},
        {"cut", QByteArray("[pocet]\r\npocet=1\r\n[1]\r\njm=Ja"), false},
    };
    for (const Case &c : cases) {
        kx::test::TempHome fresh;
        kx::Clock::set(kToday, QTime(8, 30));
        {
            QFile f(kx::programFile(QStringLiteral("data.ini")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        auto w = start();
        w->FormShow();
        w->ukoncitprogram();
        if (c.kept)
            EXPECT_EQ(fresh.readProgramFile(QStringLiteral("data.ini")), c.bytes) << c.what;
        kx::recordsState().dataini.reset();
    }
}

// The built program itself, in a fresh user's folders.
class ProgramRun : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Points the config and data folders into dir, runs without a display and fixes the day
    // through KALVORIX_TODAY. Returns the exit code, -1 when the program had to be killed at the
    // time-out, and -2 when it did not exit normally.
    int run(const QStringList &args, int timeoutMs = kx::test::kHangMilliseconds) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KALVORIX_TODAY"), QStringLiteral("15.12.2026"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KX_PROGRAM_FILE), args);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }
    void writeRegistry(const QString &text) {
        QDir().mkpath(dir.filePath(QStringLiteral("config/kalvorix")));
        QFile f(dir.filePath(QStringLiteral("config/kalvorix/registry.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString registryText() {
        QFile f(dir.filePath(QStringLiteral("config/kalvorix/registry.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// The built program in mode 2, with Run at the fixed day and s s, must exit with 0 before the
// time-out; backup and Run stay as written and data.ini keeps its bytes.
TEST_F(ProgramRun, TheOnceADayExitEndsCleanlyWithoutAWindow) {
    writeRegistry(QStringLiteral("[Software\\Vrok]\r\nSpoustet=2\r\nRun=15.12.2026\r\nbackup=12\r\n"));
    QDir().mkpath(dir.filePath(QStringLiteral("data/kalvorix")));
    QFile data(dir.filePath(QStringLiteral("data/kalvorix/data.ini")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(kData);
    data.close();
    // A window would keep the program running until the time-out.
    EXPECT_EQ(run({QStringLiteral("s"), QStringLiteral("s")}), 0);
    EXPECT_TRUE(registryText().contains(QStringLiteral("backup=12\r\n")));
    EXPECT_TRUE(registryText().contains(QStringLiteral("Run=15.12.2026\r\n")));
    QFile back(dir.filePath(QStringLiteral("data/kalvorix/data.ini")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray(kData));
}

// A start without arguments keeps running, so the test waits in steps of 50 ms until the photos
// folder exists, the program stops or the time-out passes, then kills it and checks the defaults,
// the run entry with the canonical program path and the quoted desktop Exec line.
TEST_F(ProgramRun, AFreshUserStartedWithoutArgumentsIsSetUp) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KALVORIX_TODAY"), QStringLiteral("15.12.2026"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KX_PROGRAM_FILE), {});
    ASSERT_TRUE(p.waitForStarted());
    // The photos folder is the last step of the start-up; the program then runs on.
    const QString photos = dir.filePath(QStringLiteral("data/kalvorix/photos"));
    QElapsedTimer t;
    t.start();
    while (!QFileInfo(photos).isDir() && p.state() == QProcess::Running && t.elapsed() < kx::test::kHangMilliseconds)
        p.waitForFinished(50);
    EXPECT_EQ(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished();
    ASSERT_TRUE(QFileInfo(photos).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("data/kalvorix/backup"))).isDir());
    const QString reg = registryText();
    for (const char *line : {"Spoustet=1\r\n", "Run=15.12.2026\r\n", "lastrun=15.12.2026\r\n", "Default=676633\r\n",
                             "Timeout=7\r\n", "Upz=1\r\n", "backup=40\r\n"})
        EXPECT_TRUE(reg.contains(QString::fromLatin1(line))) << line;
    const QString program = QFileInfo(QStringLiteral(KX_PROGRAM_FILE)).canonicalFilePath();
    EXPECT_TRUE(reg.contains(QStringLiteral("[Software\\Microsoft\\Windows\\CurrentVersion\\Run]\r\nKalvorix=") +
                             program + QStringLiteral(" s s\r\n")))
        << reg.toStdString();
    QFile desktop(dir.filePath(QStringLiteral("config/autostart/kalvorix.desktop")));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(desktop.readAll())
                    .contains(QStringLiteral("\nExec=\"") + program + QStringLiteral("\" s s\n")));
}

// Creation sets rokvelikonoc to the clock's year and leaves Label16 with its design text; the
// first FormShow writes the long date, puts the language's caption in Label4 and places Label5 10
// pixels past Label4's right edge. A second show on the same day and in the same language writes
// nothing new.
TEST_F(Startup, TheTodayHeaderIsWrittenAtTheFirstShowWithTheLanguagesCaptions) {
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    auto w = start();
    // Before the show only this year's holidays are read; the labels keep their design names.
    EXPECT_EQ(kx::recordsState().rokvelikonoc, 2026);
    auto *date = kx::test::child<QLabel>(w.get(), "Label16");
    auto *caption = kx::test::child<QLabel>(w.get(), "Label4");
    auto *names = kx::test::child<QLabel>(w.get(), "Label5");
    EXPECT_EQ(date->text(), QStringLiteral("Label16"));
    w->FormShow();
    EXPECT_TRUE(date->text().contains(QStringLiteral("15. prosince 2026"))) << date->text().toStdString();
    // The names stand after the caption of the language, not after the design name.
    EXPECT_NE(caption->text(), QStringLiteral("Label4"));
    EXPECT_EQ(names->x(), caption->x() + caption->width() + 10);
    EXPECT_FALSE(names->text().isEmpty());
    // A later show writes nothing anew until the day or the language changes.
    const QString shown = date->text();
    w->FormShow();
    EXPECT_EQ(date->text(), shown);
}

// The first start in each language: the launcher installed for the user and the
// autostart entry list the program by the edition's name on a desktop of any
// language, and by the user's edition where the desktop's language has none.
TEST_F(Startup, TheFirstStartNamesTheLauncherAndTheAutostartEntryForEveryDesktopLanguage) {
    // The launcher as installed names the program per language; the first start sets its Name=
    // line to the edition of the stored Lang and keeps the localized names and its other lines.
    // The autostart file gets the same names, a Comment in the chosen language and one Comment
    // line each for cs, sk and pl.
    const QByteArray installed = "[Desktop Entry]\nType=Application\nName=Kalvorint\nName[cs]=Kalvorint\n"
                                 "Name[sk]=Kalvorant\nName[pl]=Tesmorildan\nComment=Reminds of name days\n"
                                 "Comment[sk]=Pripomína meniny\nExec=kalvorix\nIcon=kalvorix\n";
    const QString launcher = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
                             QStringLiteral("/local.kalvorix.kalvorix.desktop");
    const struct {
        const char *lang, *edition, *comment;
    } cases[] = {
        {"1", "Kalvorint", "Připomíná jmeniny, narozeniny, výročí a úkoly"},
        {"2", "Kalvorant", "Pripomína meniny, narodeniny, výročia a úlohy"},
        {"5", "Tesmorildan", "Przypomina o imieninach, urodzinach, rocznicach i zadaniach"},
    };
    const auto linesOf = [](const QString &path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()).split(QLatin1Char('\n')) : QStringList();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        // Removing both keys makes every case a first start with only Lang stored.
        kx::RegistryStore::instance().deleteKey(kx::kSettingsKey);
        kx::RegistryStore::instance().deleteKey(kx::kRunKey);
        kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.lang));
        QDir().mkpath(QFileInfo(launcher).path());
        QFile f(launcher);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(installed);
        f.close();
        auto w = start();
        w->FormShow();
        const QStringList entry = linesOf(launcher), autostart = linesOf(kx::autostartDesktopFile());
        const QString name = QStringLiteral("Name=") + QString::fromUtf8(c.edition);
        for (const QStringList &lines : {entry, autostart}) {
            EXPECT_TRUE(lines.contains(name)) << lines.join(QLatin1Char('|')).toStdString();
            for (const char *named : {"Name[cs]=Kalvorint", "Name[sk]=Kalvorant", "Name[pl]=Tesmorildan"})
                EXPECT_TRUE(lines.contains(QString::fromUtf8(named))) << named;
        }
        // The launcher's other lines stay as installed; the autostart entry comments in each language.
        EXPECT_TRUE(entry.contains(QString::fromUtf8("Comment[sk]=Pripomína meniny")));
        EXPECT_TRUE(autostart.contains(QStringLiteral("Comment=") + QString::fromUtf8(c.comment)));
        for (const char *comment :
             {"Comment[cs]=Připomíná jmeniny", "Comment[sk]=Pripomína meniny", "Comment[pl]=Przypomina o imieninach"})
            EXPECT_EQ(autostart.filter(QString::fromUtf8(comment)).size(), 1) << comment;
        // Destroys the window before the next case starts another.
        w.reset();
    }
}
