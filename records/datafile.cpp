#include "records/datafile.h"

#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
        return false;
    f.seek(f.size() - 1);
    char last = 0;
    return f.getChar(&last) && last != '\n' && last != '\r';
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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    ::close(fd);
    return FileError::Other;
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

} // namespace kx

namespace kx {
QString dataFilePlace() { return programFolderPath() + QLatin1String("/data.ini"); }
} // namespace kx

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
