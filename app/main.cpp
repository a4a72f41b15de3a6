// The program's main block: the display font, the application, the main window
// with its start-up, the start modes and the message loop.
#include "app/ui/main_window.h"

#include "platform/folders.h"
#include "platform/heap.h"
#include "platform/message_boxes.h"
#include "platform/single_instance.h"
#include "platform/ui/accessible_combo_box.h"
#include "platform/ui/display_connection.h"
#include "platform/ui/fonts_ahead.h"
#include "platform/ui/message_box_presenter.h"
#include "platform/ui/program_look.h"
#include "records/datafile.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThread>

int main(int argc, char **argv) {
    // The engine runs again on the timer and at every refresh: its blocks stay in
    // the heap between runs instead of being faulted in anew.
    kx::keepFreedMemory(8ul << 20);
    // The window draws a few small regions a second: shared-memory images would
    // only add a completion event, and a wakeup, to every one of them. Set before
    // any thread starts: changing the environment races with a thread reading it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // The menu stays in the window's own fixed layout. Asking the desktop for a
    // global menu bar opens a session-bus connection (and its thread) at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Qt takes the first thread that asks for its thread data as the main one:
    // this one must ask before the reading thread below opens its file.
    QThread::currentThread();
    // The data file's place needs only the environment: it is read on a thread of
    // its own while the application and the main window are made.
    kx::EarlyDataRead earlyData(kx::dataFilePlace());
    // The font configuration is read while the application connects to the display.
    kx::FontsAhead fontsAhead;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalvorix"));
    // The launcher's name without ".desktop": the desktop finds the windows' icon and name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("local.kalvorix.kalvorix"));
    // One light look for every window, menu and message box, under any theme.
    kx::useProgramLook();
    kx::tuneDisplayConnection();
    kx::installMessageBoxPresenter();
    kx::readComboBoxesByTheirNames();
    // No display name: the desktop would add it to every window's own caption.
    kx::MessageBoxes::setDefaultTitle(QStringLiteral("Kalvorint"));

    // A missing font file leaves the labels in a substitute face.
    fontsAhead.wait();
    int font = -1;
    const QString fontFile = kx::findDataFile(QStringLiteral("bnhrdmob.ttf"));
    if (!fontFile.isEmpty())
        font = QFontDatabase::addApplicationFont(fontFile);
    // The list of faces is made while the main window builds its menus and bars.
    kx::FontListAhead fontList;

    const QStringList args = QCoreApplication::arguments();
    // One copy per user and data folder: a second start hands its wish to the first
    // and ends before it writes any file (the early reading above is dropped).
    kx::SingleInstance single;
    const bool quiet = args.value(1) == QLatin1String("s") || args.value(1) == QLatin1String("u");
    if (!single.claim(quiet ? kx::SingleInstance::kNoRequest : kx::SingleInstance::kShowRequest)) {
        // Another user's copy on a shared folder: running beside it would lose one
        // of the two users' changes, and it cannot be asked to come forward.
        if (const QString user = single.heldByOtherUser(); !user.isEmpty())
            kx::MainWindow::rekniObsazenouSlozku(user);
        return 0;
    }

    kx::MainWindow w;
    QObject::connect(&single, &kx::SingleInstance::requested, &w, &kx::MainWindow::ukazNaZadost);
    kx::Form1 = &w;
    w.setDisplayFont(font);
    const QString first = args.value(1);
    w.setStartArguments(first, args.value(2));
    w.FormCreate();
    if (w.ending())
        return 0;

    // The name-day search, the all-records list and the search options are made
    // when first asked for: the first frame shows none of them.

    // The current reminders before the main window; ending the program from them
    // shows no window at all.
    if (first == QLatin1String("s") && (!w.upozorneniPriStartu() || w.ending()))
        return 0;
    if (first == QLatin1String("u")) {
        // The timer and the data must run while the window stays minimised.
        w.setWindowState(Qt::WindowMinimized);
        w.FormShow();
        w.showMinimized();
    } else {
        w.show();
    }
    return app.exec();
}
