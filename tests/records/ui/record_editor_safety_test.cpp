// The record editor's save on a data file it cannot write: the failure is told and
// the typed record stays in the open window.
#include "records/ui/record_editor.h"

#include "platform/folders.h"
#include "records/records.h"
#include "records/state.h"
#include "texts/state.h"

#include "records/record_editor_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps only the texts of error boxes, in the order they were shown, so questions and information
// boxes do not disturb the comparisons.
QStringList errorsShown() {
    QStringList out;
    for (const auto &s : kx::MessageBoxes::log())
        if (s.kind == kx::MessageBoxes::Kind::Error)
            out << s.text;
    return out;
}

} // namespace

class RecordEditorSafety : public kx::test::EditorFixture {
protected:
    // The full path of data.ini in the program folder, used both to write the file directly and to
    // fill the expected message.
    QString dataPath() const { return kx::programFile(QStringLiteral("data.ini")); }
    // The raw bytes on disk, compared to tell whether a save touched the file.
    QByteArray dataFile() const { return home.readProgramFile(QStringLiteral("data.ini")); }
    // Saves a new record Jan and returns the window, still open or not.
    std::unique_ptr<kx::RecordEditor> saveNewRecord() {
        // The window is returned even when the save closed it, so the caller can check isVisible.
        // The unique_ptr destroys the window at the end of the test.
        auto f = std::make_unique<kx::RecordEditor>(nullptr, kx::RecordEditor::New);
        f->show();
        f->Edit1->setText(QStringLiteral("Jan"));
        f->Button1->click();
        return f;
    }
};

TEST_F(RecordEditorSafety, AnUnreadableDataFileRefusesTheSaveAndTheWindowStaysOpen) {
    // The file is overwritten with 1024 bytes of a fixed pattern. The same bytes are expected on
    // disk afterwards, which shows that no save wrote over them.
    QByteArray garbage(1024, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131) & 0xff);
    {
        QFile f(dataPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(garbage);
    }
    kx::otevridata();
    kx::MessageBoxes::clearLog();
    auto f = saveNewRecord();
    // The expected refusal fills the kTextDataNotSaved text with the path and the kept-unread
    // reason. The absence of box 423 below shows that the save never reached the question that
    // follows a successful save.
    const QString refused = kx::uiText(kx::kTextDataNotSaved).arg(dataPath(), kx::uiText(kx::kTextReasonKeptUnread));
    EXPECT_EQ(errorsShown(), QStringList{refused});
    for (const auto &s : kx::MessageBoxes::log())
        EXPECT_NE(s.text, kx::uiText(423));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("Jan"));
    EXPECT_EQ(dataFile(), garbage);
    // Every further try says so again, and the document holds no half-saved record.
    f->Button1->click();
    EXPECT_EQ(errorsShown(), (QStringList{refused, refused}));
    // The document in memory has no section 1 afterwards, so the failed save took its record back
    // out.
    EXPECT_FALSE(kx::recordsState().dataini->sectionExists(QStringLiteral("1")));
}

// With data.ini read-only (mode 0444), the background save of an unchanged document writes nothing
// and shows nothing. Only the user's save reports, giving the no-permission reason, and the
// document still counts one record.
TEST_F(RecordEditorSafety, AWriteProtectedDataFileIsUnchangedAfterAStartAndASaveWithOneMessage) {
    useData("[pocet]\npocet=1\n[1]\njm=Eva\npr=Malá\n");
    const QByteArray before = dataFile();
    ::chmod(QFile::encodeName(dataPath()).constData(), 0444);
    kx::otevridata();
    kx::MessageBoxes::clearLog();
    kx::ulozdata(nullptr, kx::SaveKind::Background); // what a refresh does: nothing changed, nothing written
    auto f = saveNewRecord();
    EXPECT_EQ(errorsShown(),
              QStringList{kx::uiText(kx::kTextDataNotSaved).arg(dataPath(), kx::uiText(kx::kTextReasonNoPermission))});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dataFile(), before);
    EXPECT_EQ(kx::recordCount(*kx::recordsState().dataini), 1);
}

// Each case loads a read-only file and snapshots the document's serialized text and modified flag.
// It then saves from an editor scoped to a block, so the editor is destroyed before the checks,
// and the failed save must restore both exactly. The cases cover a new record beside another
// section, a file with no [pocet], a count of 3 with only section 1, and an edited record with
// further keys.
TEST_F(RecordEditorSafety, AFailedSaveTakesItsKeysBackOutAndTheDocumentReadsAsBefore) {
    struct Case {
        const char *what, *data;
        int record; // 0: a new record
    } cases[] = {
        {"new record", "[pocet]\npocet=1\n[1]\njm=Eva\npr=Malá\n[jine]\njine=0\n", 0},
        {"first record of a file without counts", "[kat]\n1=Rodina\n", 0},
        // The count reaches beyond the sections: a user's save would set it.
        {"new record in a cut file", "[pocet]\npocet=3\n[1]\njm=Eva\n[jine]\njine=4\n", 0},
        {"edited record", "[pocet]\npocet=2\n[1]\njm=Eva\npr=Malá\nx2=-1\nnn=1\nun=7\n[2]\njm=Jan\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        useData(c.data);
        ::chmod(QFile::encodeName(dataPath()).constData(), 0444);
        kx::otevridata();
        kx::IniDocument &doc = *kx::recordsState().dataini;
        const QByteArray before = doc.serialize();
        const bool unsaved = doc.isModified();
        kx::MessageBoxes::clearLog();
        {
            // The third argument is the record number, where 0 means a new record.
            kx::RecordEditor f(nullptr, c.record ? kx::RecordEditor::Edit : kx::RecordEditor::New, c.record);
            f.show();
            f.Edit1->setText(QStringLiteral("Jana"));
            f.Edit2->setText(QString::fromUtf8("Nováková"));
            f.Edit6->setText(QStringLiteral("Janička"));
            f.Button1->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(errorsShown().size(), 1);
        }
        EXPECT_EQ(doc.serialize(), before);
        EXPECT_EQ(doc.isModified(), unsaved);
        ::chmod(QFile::encodeName(dataPath()).constData(), 0644);
    }
}

// Their version is written over the loaded file with CRLF line ends and a second record, before
// the editor saves anything.
TEST_F(RecordEditorSafety, AFileChangedByAnotherProgramIsAskedAboutAndTheTypedRecordSavesIntoItsVersion) {
    useData("[pocet]\npocet=1\n[1]\njm=Eva\npr=Malá\n");
    // Another program adds a person in place while the program runs.
    const QByteArray theirs = "[pocet]\r\npocet=2\r\n\r\n[1]\r\njm=Eva\r\npr=Mal\xE1\r\n\r\n[2]\r\njm=Ota\r\n\r\n";
    {
        QFile f(dataPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(theirs);
    }
    kx::MessageBoxes::clearLog();
    int asked = 0;
    // Only the YesNoCancel box, the question about the changed file, is counted and answered Yes.
    // Every other box gets No, which declines another record after the save.
    kx::MessageBoxes::setResponder([&asked](const kx::MessageBoxes::Shown &s) {
        if (s.kind != kx::MessageBoxes::Kind::YesNoCancel)
            return kx::MessageBoxes::Answer::No; // no further record
        ++asked;
        return kx::MessageBoxes::Answer::Yes; // take their version
    });
    kx::RecordEditor f(nullptr, kx::RecordEditor::New);
    f.show();
    f.Edit1->setFocus();
    // Keys are sent one by one, so the first-name field gets key input rather than setText.
    for (const QChar c : QStringLiteral("Jan"))
        QTest::keyClick(f.Edit1, c.toLatin1());
    f.Button1->click();
    // Their version is read, the typed record still in the open window.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Jan"));
    // This click saved nothing: the file on disk is still exactly their bytes, and the document
    // now holds their second record.
    EXPECT_EQ(dataFile(), theirs);
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Ota"));
    // The second click saves it as the third person of their version.
    f.Button1->click();
    // The question is not asked again, so after one Yes the program works on their version; the
    // new record becomes number 3 and the count 3.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(stored(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Ota"));
    EXPECT_EQ(stored(QStringLiteral("3"), QStringLiteral("jm")), QStringLiteral("Jan"));
    // No message falls back to the kTextReasonOther text anywhere on this path.
    for (const auto &s : kx::MessageBoxes::log())
        EXPECT_FALSE(s.text.contains(kx::uiText(kx::kTextReasonOther)));
}
