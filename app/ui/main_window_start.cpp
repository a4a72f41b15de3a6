// The life of the process around the main window: its creation with the fixed
// order of start-up steps, its show, its close and the one way out of the program.
#include "app/startup.h"
#include "app/ui/main_window.h"

#include "app/ui/data_import.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "records/datafile.h"
#include "records/dates.h"
#include "records/name_dictionary.h"
#include "records/namedays.h"
#include "records/state.h"
#include "records/tasks.h"
#include "reminders/state.h"
#include "texts/autostart.h"
#include "texts/colours.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/quick_launch.h"
#include "tools/timed_launches.h"
#include "tools/ui/notes_pad.h"
#include "views/ui/search_options.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace kx {

namespace {

// Routes the main window's close through FormCloseQuery and FormClose before the
// window's own close handling runs.
class CloseHandler : public QObject {
public:
    struct Steps {
        std::function<bool()> ending;              // the program ends: no question
        std::function<void(bool &canClose)> query; // FormCloseQuery
        std::function<void()> close;               // FormClose
    };
    CloseHandler(QObject *form, Steps steps) : QObject(form), form_(form), steps_(std::move(steps)) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != form_ || event->type() != QEvent::Close || steps_.ending())
            return false;
        bool canClose = true;
        steps_.query(canClose);
        if (!canClose) {
            event->ignore();
            return true;
        }
        steps_.close();
        return false;
    }

private:
    QObject *form_;
    Steps steps_;
};

void savePendingData(QWidget *parent) {
    if (kx::recordsState().dataini && kx::recordsState().dataini->isModified() &&
        !kx::recordsState().dataini->protectsDamagedFile())
        ulozdata(parent, kx::SaveKind::Background);
}

// Whether data.ini was read and holds no person record: the contact import is
// offered only to such a user. A file that could not be read whole (its message
// was shown) is never offered to be replaced.
bool readWithoutRecords(bool onlyStartStopsHeld) {
    if (kx::dataFileState() != kx::DataFileState::Whole)
        return false;
    // The open document is the file as stored, or that and the stops of the start's
    // silent run, which are saved once the window is up and never change the count
    // of records: a user with records meets this question at every start, and the
    // file is not read twice (at 32,000 people a second read takes longer than the
    // rest of the show).
    const kx::IniDocument *doc = kx::recordsState().dataini.get();
    kx::IniDocument stored;
    if (!doc || (doc->isModified() && !onlyStartStopsHeld) || doc->fileName() != dataFilePath()) {
        stored.load(dataFilePath());
        doc = &stored;
    }
    return !doc->protectsDamagedFile() && kx::storedRecordCount(*doc) <= 0;
}

} // namespace

void MainWindow::FormCreate() {
    using namespace kx::startup;
    // 1. Run state.
    verzeprogramu = QStringLiteral("3.9.5");
    if (archiv1)
        archiv1->setVisible(false);
    run_.oknozobrazeno = run_.zobrazenipostartu = run_.prvnizobrazenivyrizeno = run_.programotevren = false;
    installEventFilter(
        new CloseHandler(this, {[this] { return run_.ukoncuje; }, [this](bool &canClose) { FormCloseQuery(canClose); },
                                [this] { FormClose(); }}));
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePendingData(this); });

    // 2.-5. The registry, the markers of the last run's timed launches, what an update left.
    kx::textsState().registr.closeKey();
    kx::RegistryStore::instance().deleteKey(kx::kRunAppKey);
    prevezmiaktualizaci();
    smazpozustatkyaktualizace();

    // 6. One tick of the main timer, before anything else is loaded.
    zmeskanenabidnuto = false;
    tick_->prvnitik();

    // The settings the start writes from here on (the entry, the defaults, the
    // start dates, the backup counter) go to the file in one save, not one each;
    // the timed launches above have stored theirs already.
    std::optional<kx::SettingsBatch> settings(std::in_place);

    // 7.-8. The autostart entry follows the start-up mode; a second autostart on the
    // same day in the once-a-day mode ends here, unseen and silent.
    prepisautostart();
    if (uzdnesspusteno(run_.startArgument2)) {
        ukoncitprogram();
        return;
    }

    // 9.-14. Texts, the first start, the settings' defaults, sun and moon, the caption.
    kx::takeDesktopLanguage();
    zjistijazyk();
    kx::MessageBoxes::setQuestionTitle(kx::uiText(485));
    // Settings that could not be read were put aside and start afresh: say where they are.
    if (const QString kept = kx::RegistryStore::instance().damagedCopy(); !kept.isEmpty()) {
        settings->save(); // on disk before the program waits on the user
        kx::tellOnce(this, kx::uiText(kTextSettingsPutAside).arg(kept));
    }
    prvnispusteni();
    zapisvychozinastaveni();
    nastav_slunce_mesic(0, kx::Clock::now());
    setWindowTitle(kx::uiText(468) + QLatin1Char(' ') + verzeprogramu);

    // 15.-18. Start dates, the month lengths, the backup.
    zapisdatumspusteni();
    pulnocniobnovahotova = false;
    // The month lengths of a common year, from the one date module.
    for (int m = 1; m <= 12; ++m)
        kx::remindersState().delkymesicu[m] = kx::daysInMonth(2001, m);
    zalohujdata();

    // 19.-21. The data file, the name tables, the today header, the colours, the roll-over.
    otevridata(this);
    zjistisvatky();
    // Before its first show the window still has its design-time captions: the
    // show gives it the language's texts and writes the header with them, so the
    // header is written once. Until then only this year's holidays are read.
    if (!textyPriZobrazeni())
        header_->napisuvodnisvatky();
    else if (kx::recordsState().rokvelikonoc != kx::Clock::today().year())
        zjistivelikonoce(kx::Clock::today().year());
    prectibarvy();
    if (jecasnaprevodukolu())
        aktualizujukoly(0, kx::SaveKind::Background);

    // 22.-23. Quick launch, the nearest alarm, the main window's rows, the dictionary.
    kx::prvninaplnenirychlehospousteni(kx::textsState().cislojazyka == 3   ? QStringLiteral("pl")
                                       : kx::textsState().cislojazyka == 2 ? QStringLiteral("sk")
                                                                           : QStringLiteral("cs"));
    ToolBar2->nactitoolbar();
    alarmLine_->nejblbudik(0);
    alarmLine_->prectibudik();
    // An autostart shows the current reminders first and often ends there: the
    // main window's rows (every flagged event of the file) are made when the
    // window is first shown. The reminders run the engine themselves.
    if (run_.startArgument1 == QLatin1String("s"))
        run_.radkyPriZobrazeni = true;
    else
        aktualizuj();
    nactijmena();

    settings.reset();

    // 24. A program locked at its last end asks for the password first.
    odemknipristartu();
    if (run_.ukoncuje)
        return;

    // 25.
    QDir().mkpath(slozkafotek());
}

void MainWindow::FormShow() {
    if (run_.radkyPriZobrazeni) {
        run_.radkyPriZobrazeni = false;
        aktualizuj();
    }
    // 1.-2. The texts on the first show, the today header and the edition texts.
    if (textyPriZobrazeni()) {
        zmenjazyk();
        zmennapisy();
    }
    header_->napisuvodnisvatky();
    zmennapisy();

    // 3.-4. Leftovers of a former installation, from the program folder only. The
    // former edition's uninstall entry and shortcuts have no counterpart here.
    QFile::remove(kx::programFile(QStringLiteral("slov.ini")));
    if (!kx::formerEditionRemoved()) {
        kx::setFormerEditionRemoved();
        QFile::remove(kx::programFile(QStringLiteral("kalvorix.exe")));
    }

    // 5.-7. The contact import offer, once, to a user who has no records yet and
    // never at an autostart; then the data file anew. The main window is not on
    // the screen yet: the question and its dialogs stand centred on the desktop.
    if (!startSaveWaits)
        savePendingData(this);
    if (!kx::contactImportOffered() && run_.startArgument1 != QLatin1String("s") &&
        readWithoutRecords(startSaveWaits)) {
        kx::setContactImportOffered();
        const QStringList files =
            kx::MessageBoxes::yesNo(nullptr, kx::uiText(603), kx::uiText(485)) == kx::MessageBoxes::Answer::Yes
                ? chooseContactFiles(nullptr)
                : QStringList();
        if (!files.isEmpty()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const kx::ContactImport imported = outlookimport(files);
            if (imported && kx::startup::takeImportedContacts()) {
                aktualizuj();
                if (imported.skipped > 0)
                    kx::MessageBoxes::information(nullptr, unreadContactsText(imported.skipped));
            } else if (imported.outcome != kx::ContactImport::Outcome::Cancelled) {
                kx::MessageBoxes::error(nullptr, kx::uiText(597));
            }
            QFile::remove(kx::programFile(QStringLiteral("outlook.ini")));
            QApplication::restoreOverrideCursor();
        }
    }
    // The start's silent run holds writes not yet saved: they go once the window is up.
    if (startSaveWaits)
        saveOnceShown();
    else
        otevridata(this);

    // 8.-9. The search options, then the one-second timer.
    prectihledani();
    tick_->timer()->start();
    run_.oknozobrazeno = true;
}

bool MainWindow::textyPriZobrazeni() const { return BitBtn2 && BitBtn2->text() == QLatin1String("2"); }

void MainWindow::FormCloseQuery(bool &canClose) {
    canClose = true;
    if (!alarmLine_->isHidden() && !kx::noExitQuestion())
        canClose = kx::MessageBoxes::yesNo(this, kx::uiText(484), kx::uiText(485)) == kx::MessageBoxes::Answer::Yes;
    // Notes typed in the open pad do not go with the program: the pad asks first.
    if (NotesPad *pad = NotesPad::current(); canClose && pad && !pad->close())
        canClose = false;
}

void MainWindow::FormClose() {
    savePendingData(this);
    // The export's working copy lives in this run's temporary folder; an export
    // the user keeps in the program folder is not touched.
    QFile::remove(kx::exportWorkFile());
    kx::RegistryStore::instance().deleteKey(kx::kRunAppKey);
    if (run_.pismobnhrdmob >= 0) {
        QFontDatabase::removeApplicationFont(run_.pismobnhrdmob);
        run_.pismobnhrdmob = -1;
    }
}

void MainWindow::ukoncitprogram() {
    if (run_.ukoncuje)
        return;
    run_.ukoncuje = true;
    tick_->stop();
    FormClose();
    hide();
    // Leaves the modal loops too; the main block starts no loop after this.
    QCoreApplication::exit(0);
}

void MainWindow::Label16MouseMove() {
    for (QLabel *label : {Label10, Label13}) {
        if (!label)
            continue;
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
    }
}

} // namespace kx
