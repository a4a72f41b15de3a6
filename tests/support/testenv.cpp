#include "support/testenv.h"

#include "app/program_state.h"
#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "records/datafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace kx::test {

TempHome::TempHome() {
    QDir().mkpath(dir_.path() + QStringLiteral("/config"));
    QDir().mkpath(dir_.path() + QStringLiteral("/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/cache")));
    // A fresh user's first start takes the desktop's language: the tests' desktop
    // speaks none of the program's unless a test gives it one.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C.UTF-8");
    RegistryStore::instance().reload();
    Clock::reset();
    MessageBoxes::clearResponder();
    MessageBoxes::clearLog();
    forgetToldMessages();
    // Boxes in tests never wait for a person: Ok, No or Cancel unless a test answers.
    MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
        switch (s.kind) {
        case MessageBoxes::Kind::YesNo: return MessageBoxes::Answer::No;
        case MessageBoxes::Kind::OkCancel:
        case MessageBoxes::Kind::YesNoCancel: return MessageBoxes::Answer::Cancel;
        default: return MessageBoxes::Answer::Ok;
        }
    });
    setUrlOpener([](const QUrl &) { return true; });
    // No test starts a program unless it asks for the real launcher.
    setLauncher([](const QString &, WindowMode) { return true; });
}

TempHome::~TempHome() {
    Clock::reset();
    MessageBoxes::clearLog();
    // A test that ended the program leaves the application quitting, which would
    // end every later modal loop of this test program at once; one run of the
    // main loop clears it.
    if (QCoreApplication::instance()) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

Fixture::Fixture() { kx::resetProgramState(); }

QString TempHome::configHome() const { return dir_.path() + QStringLiteral("/config"); }
QString TempHome::dataHome() const { return dir_.path() + QStringLiteral("/data"); }
QString TempHome::programFolder() const { return kx::programFolder(); }

void TempHome::writeProgramFile(const QString &name, const QString &text) const {
    QFile f(kx::programFile(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(cp1250::encode(text));
}

QByteArray TempHome::readProgramFile(const QString &name) const {
    QFile f(kx::programFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kx::test
