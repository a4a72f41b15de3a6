#pragma once
// The data of the main-window tests: five records and two tasks around 15.12.2026,
// and a main window on them with the Czech texts and the name-day tables loaded.
#include "app/tform1.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "texts/barvy.h"
#include "texts/jazyk.h"
#include "texts/settings.h"
#include "texts/uitexty.h"
#include "texts/zmenjazyk.h"

#include "support/testenv.h"

#include <QFile>

#include <memory>

namespace mwtest {

inline const QDate kToday(2026, 12, 15);

// Jana's 40th birthday in 4 days, Petr's silver wedding in 2, Josef's 90th
// birthday tomorrow (and his death anniversary), Radana's name day today, Eva's
// graduation 10 years ago in 5 days; two tasks today, one at 10:30, one without a time.
inline const char *kFixture = R"([pocet]
pocet=5
[1]
jm=Jana
pr=Nováková
ni=
jn=0
dn=19
mn=12
rn=1986
nn=1
un=7
[2]
jm=Petr
pr=Svoboda
ni=Péťa
jn=0
dp=17
mp=12
rp=2001
pp=1
up=7
[3]
jm=Josef
pr=Dvořák
dn=16
mn=12
rn=1936
nn=1
un=1
dx=3
mx=1
rx=2020
xx=1
ux=4
[4]
jm=Radana
pr=Malá
ds=15
ms=12
ss=1
us=7
[5]
jm=Eva
pr=Černá
dj=20
mj=12
rj=2016
ud=Promoce
jj=1
uj=7
[jine]
jine=2
[j1]
dd=15
mm=12
yy=2026
pr=0
ch=10
cm=30
tx=Zubař
pe=0
[j2]
dd=15
mm=12
yy=2026
pr=0
tx=Koupit\ndárky\n
pe=0
)";

// A fresh user with the Czech texts (or the language given), today's date and
// a main window built on the data file written by the test.
class MainWindowTest : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::Clock::set(kToday, QTime(9, 0));
        loadLanguage(QString());
    }
    void TearDown() override {
        window.reset();
        delete dataini;
        dataini = nullptr;
    }
    void loadLanguage(const QString &lang) {
        if (!lang.isEmpty())
            zapisnastaveni(QStringLiteral("Lang"), lang);
        zjistijazyk();
        zjistisvatky();
        prectibarvy();
    }
    void writeData(const char *text) { home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(text)); }
    // The window as the user sees it after start: texts applied, panel and header written.
    TForm1 &open() {
        window = std::make_unique<TForm1>();
        Form1 = window.get();
        zmenjazyk(window.get(), nullptr, nullptr);
        window->aktualizuj();
        window->napisuvodnisvatky();
        return *window;
    }
    std::unique_ptr<TForm1> window;
};

} // namespace mwtest
