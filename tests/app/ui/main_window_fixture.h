#pragma once
// The data of the main-window tests: five records and two tasks around 15.12.2026,
// and a main window on them with the Czech texts and the name-day tables loaded.
#include "app/ui/main_window.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "records/state.h"
#include "texts/colours.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include "reminders/fixture_data.h"
#include "support/testenv.h"

#include <QFile>

#include <memory>

namespace mwtest {

// A fresh user with the Czech texts (or the language given), today's date and
// a main window built on the data file written by the test.
class MainWindowTest : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::Clock::set(kToday, QTime(9, 0));
        loadLanguage(QString());
    }
    void TearDown() override { window.reset(); }
    void loadLanguage(const QString &lang) {
        if (!lang.isEmpty())
            kx::zapisnastaveni(QStringLiteral("Lang"), lang);
        kx::zjistijazyk();
        kx::zjistisvatky();
        kx::prectibarvy();
    }
    void writeData(const char *text) { home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(text)); }
    // The window as the user sees it after start: texts applied, panel and header written.
    kx::MainWindow &open() {
        window = std::make_unique<kx::MainWindow>();
        kx::Form1 = window.get();
        window->zmenjazyk();
        window->aktualizuj();
        window->todayHeader().napisuvodnisvatky();
        return *window;
    }
    std::unique_ptr<kx::MainWindow> window;
};

} // namespace mwtest
