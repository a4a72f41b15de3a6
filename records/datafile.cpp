#include "records/datafile.h"

#include "platform/clock.h"
#include "platform/file_check.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kx {

namespace {

QSet<QString> g_told;
DataFileState g_state = DataFileState::Whole;
// The reading started at the program's start, until it is taken.
EarlyDataRead *g_early = nullptr;

// A file cut by a crash or a full disk ends inside its last line.
bool endsWithoutLineEnd(const QString &path) {
    struct stat st {};
    const int fd = openRegularFile(path, st);
    if (fd < 0)
        return false;
    char last = 0;
    const bool cut = st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n' && last != '\r';
    ::close(fd);
    return cut;
}

DataFileState stateOf(const IniDocument &doc, const QString &path) {
    if (doc.protectsDamagedFile())
        return DataFileState::Unreadable;
    if (doc.loadResult() == IniDocument::LoadResult::Missing)
        return DataFileState::Whole;
    if (countsExceedSections(doc) || endsWithoutLineEnd(path))
        return DataFileState::Cut;
    return DataFileState::Whole;
}

// Why a file that exists could not be read.
FileError readError(const QString &path) {
    struct stat st {};
    FileError why = FileError::Other;
    const int fd = openRegularFile(path, st, &why);
    if (fd < 0)
        return why;
    ::close(fd);
    return FileError::Other;
}

// Where another program's version of the data file is kept before the user's
// data are saved over it: a new file in backup/ named for the moment.
QString copyForOtherVersion() {
    const QString folder = programFile(QStringLiteral("backup"));
    const QString stem = folder + QLatin1String("/data-") + Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QLatin1String(".ini");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + QLatin1String(".ini");
    return name;
}

// The data file as another program left it, copied whole before it is saved over.
bool keepOtherVersion(const QString &path, const QString &copy, FileError &why) {
    makeFolders(QFileInfo(copy).absolutePath());
    return copyFileAtomically(path, copy, nullptr, &why);
}

} // namespace

DataFileState checkDataFile(const QString &path) {
    // The data file itself is read into the program's document, so that the
    // opening that follows finds it read already.
    if (path == dataFilePath() && (!recordsState().dataini || !recordsState().dataini->isModified())) {
        if (!recordsState().dataini)
            recordsState().dataini = std::make_unique<IniDocument>();
        loadDataDocument(*recordsState().dataini, path);
        return stateOf(*recordsState().dataini, path);
    }
    IniDocument doc;
    doc.load(path);
    return stateOf(doc, path);
}

DataFileState dataFileState() { return g_state; }

EarlyDataRead::EarlyDataRead(const QString &path) : path_(path), doc_(std::make_unique<IniDocument>()) {
    // The thread reads into its own document only; nothing else is shared until
    // take() has joined it. The path's text is copied for the thread.
    try {
        thread_ = std::thread([doc = doc_.get(), file = QString(path_.constData(), path_.size())] { doc->load(file); });
    } catch (const std::system_error &) {
        return; // no thread to be had: the start-up reads the file itself, as without this
    }
    g_early = this;
}

EarlyDataRead::~EarlyDataRead() {
    finish();
    if (g_early == this)
        g_early = nullptr;
}

void EarlyDataRead::finish() {
    if (thread_.joinable())
        thread_.join();
}

std::unique_ptr<IniDocument> EarlyDataRead::take(const QString &path) {
    finish();
    if (g_early == this)
        g_early = nullptr;
    if (path != path_)
        return nullptr;
    return std::move(doc_);
}

IniDocument::LoadResult loadDataDocument(IniDocument &doc, const QString &path) {
    if (g_early) {
        if (std::unique_ptr<IniDocument> early = g_early->take(path)) {
            // What the reading found stands only while the file is the one it
            // read: load() of the same path keeps an unchanged file's document
            // and reads anything else again, a missing or damaged file included.
            doc = std::move(*early);
        }
    }
    return doc.load(path);
}

QString fileErrorText(FileError error) {
    switch (error) {
    case FileError::NotFound: return uiText(kTextReasonNotFound);
    case FileError::NoPermission: return uiText(kTextReasonNoPermission);
    case FileError::DiskFull: return uiText(kTextReasonDiskFull);
    case FileError::NotRegular: return uiText(kTextReasonNotRegular);
    case FileError::None:
    case FileError::Other: break;
    }
    return uiText(kTextReasonOther);
}

void tellOnce(QWidget *parent, const QString &text) {
    if (g_told.contains(text))
        return;
    g_told.insert(text);
    MessageBoxes::error(parent, text);
}

void forgetToldMessages() {
    g_told.clear();
    g_state = DataFileState::Whole;
}

QString dataFilePlace() { return programFolderPath() + QLatin1String("/data.ini"); }

QString dataFilePath() {
    kx::programFolder(); // made when missing, as for every file the program writes there
    return kx::dataFilePlace();
}

void otevridata(QWidget *parent) {
    if (!kx::recordsState().dataini)
        kx::recordsState().dataini = std::make_unique<kx::IniDocument>();
    const QString path = dataFilePath();
    kx::loadDataDocument(*kx::recordsState().dataini, path);
    kx::g_state = kx::stateOf(*kx::recordsState().dataini, path);
    if (kx::g_state == kx::DataFileState::Unreadable) {
        const QString reason = kx::recordsState().dataini->loadResult() == kx::IniDocument::LoadResult::Damaged
                                   ? kx::uiText(kTextReasonDamaged)
                                   : kx::fileErrorText(kx::readError(path));
        kx::tellOnce(parent, kx::uiText(kTextDataUnreadable).arg(path, reason));
    } else if (kx::g_state == kx::DataFileState::Cut) {
        kx::tellOnce(parent, kx::uiText(kTextDataCut).arg(path));
    }
}

namespace {

// Another program changed the data file since it was read or saved. The user
// decides: take that version (read anew: what this save would have written is
// left out, and an editor still open saves it into the fresh reading with its
// next click), save over it (that version is copied to backup/ first), or do
// nothing for now. The program's own saves never write over another program's
// change and ask nothing: they take the other version, and the program's own
// bookkeeping is done again on it. True when the save is to go on.
bool saveOverOtherVersion(QWidget *parent, SaveKind kind, const QString &path) {
    if (kind == SaveKind::Background) {
        recordsState().dataini->setModified(false);
        otevridata(parent);
        return false;
    }
    const QString copy = copyForOtherVersion();
    const QString question = uiText(kTextDataChangedElsewhere).arg(path) + QLatin1String("\n\n") +
                             uiText(kTextTakeOtherVersion) + QLatin1Char('\n') +
                             uiText(kTextSaveOverOtherVersion).arg(copy) + QLatin1Char('\n') +
                             uiText(kTextSaveNothingYet);
    switch (MessageBoxes::yesNoCancel(parent, question)) {
    case MessageBoxes::Answer::Yes:
        recordsState().dataini->setModified(false);
        otevridata(parent);
        return false;
    case MessageBoxes::Answer::No: break;
    case MessageBoxes::Answer::Ok:
    case MessageBoxes::Answer::Cancel: return false;
    }
    FileError why = FileError::Other;
    if (!keepOtherVersion(path, copy, why)) {
        MessageBoxes::error(parent, uiText(kTextOtherVersionNotKept).arg(copy, fileErrorText(why)));
        return false;
    }
    return true;
}

} // namespace

bool ulozdata(QWidget *parent, kx::SaveKind kind) {
    if (!kx::recordsState().dataini)
        return false;
    const QString path = dataFilePath();
    // The program's own save of an unchanged document has nothing to write.
    if (kind == kx::SaveKind::Background && !kx::recordsState().dataini->isModified())
        return true;
    if (kx::recordsState().dataini->protectsDamagedFile()) {
        // The program's own saves were already told about by the reading; the
        // user's save is told every time, so a refused save never looks done.
        if (kind == kx::SaveKind::User)
            kx::MessageBoxes::error(parent, kx::uiText(kTextDataNotSaved).arg(path, kx::uiText(kTextReasonKeptUnread)));
        return false;
    }
    if (kx::g_state == kx::DataFileState::Cut) {
        if (kind == kx::SaveKind::Background)
            return false;
        // The records and tasks that are there are what the user saves.
        if (kx::recordCount(*kx::recordsState().dataini) < kx::storedRecordCount(*kx::recordsState().dataini))
            kx::recordsState().dataini->writeInteger(kx::kCountSection, kx::kCountSection,
                                                     kx::recordCount(*kx::recordsState().dataini));
        if (kx::taskCount(*kx::recordsState().dataini) < kx::storedTaskCount(*kx::recordsState().dataini))
            kx::recordsState().dataini->writeInteger(kx::kTaskCountSection, kx::kTaskCountSection,
                                                     kx::taskCount(*kx::recordsState().dataini));
    }
    switch (kx::FileError why = kx::FileError::None; kx::recordsState().dataini->fileOnDisk(&why)) {
    case kx::OnDisk::Same:
    case kx::OnDisk::Missing: // nothing of another program's to lose: written anew
        break;
    case kx::OnDisk::NotRegular:
    case kx::OnDisk::Unreadable: {
        // Whatever stands in its place now is not replaced.
        const QString text = kx::uiText(kTextDataNotSaved).arg(path, kx::fileErrorText(why));
        if (kind == kx::SaveKind::User)
            kx::MessageBoxes::error(parent, text);
        else
            kx::tellOnce(parent, text);
        return false;
    }
    case kx::OnDisk::Changed:
        if (!kx::saveOverOtherVersion(parent, kind, path))
            return false;
        break;
    }
    QString error;
    kx::FileError failure = kx::FileError::None;
    // Written straight from the document's text: no 16 MB copy of the file, faulted
    // in page by page just after the main window's first frame. The refresh that
    // follows a save then finds the file the one written and reads nothing.
    if (kx::recordsState().dataini->save(path, &error, &failure)) {
        kx::recordsState().dataini->setModified(false);
        kx::g_state = kx::DataFileState::Whole;
        return true;
    }
    const QString text = kx::uiText(kTextDataNotSaved).arg(path, kx::fileErrorText(failure));
    if (kind == kx::SaveKind::User)
        kx::MessageBoxes::error(parent, text);
    else
        kx::tellOnce(parent, text);
    return false;
}

} // namespace kx
