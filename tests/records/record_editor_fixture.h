#pragma once
// A user with the standard settings of the record editor's tests: Default
// 676633, Startyear 1880, today 10.2.2026, the Czech texts, and data.ini
// written from the test's own lines.
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/ui_texts.h"

#include <QString>

#include <gtest/gtest.h>

namespace kx::test {

class EditorFixture : public Fixture {
protected:
    void SetUp() override {
        kx::zapisnastaveni(QStringLiteral("Default"), QStringLiteral("676633"));
        kx::zapisnastaveni(QStringLiteral("Startyear"), QStringLiteral("1880"));
        Clock::set(QDate(2026, 2, 10));
        kx::zjistijazyk();
        useData("");
    }
    // data.ini from lines written as in the file ("[1]\njm=Jan\n...").
    void useData(const char *lines) {
        QString text = QString::fromUtf8(lines);
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        home.writeProgramFile(QStringLiteral("data.ini"), text);
        kx::otevridata();
    }
    QByteArray dataFile() const { return home.readProgramFile(QStringLiteral("data.ini")); }
    // Keys of a section as "key=value" lines, in file order, read from the file.
    QStringList sectionLines(const QString &section) const {
        IniDocument doc;
        doc.parse(dataFile());
        QStringList out;
        for (const QString &k : doc.readSection(section))
            out.append(k + QLatin1Char('=') + doc.readString(section, k));
        return out;
    }
    QString stored(const QString &section, const QString &key) const {
        IniDocument doc;
        doc.parse(dataFile());
        return doc.readString(section, key);
    }
    bool storedExists(const QString &section, const QString &key) const {
        IniDocument doc;
        doc.parse(dataFile());
        return doc.valueExists(section, key);
    }
    // Answers every question Yes (other boxes Ok).
    static void answerYes() {
        MessageBoxes::setResponder([](const MessageBoxes::Shown &s) {
            return s.kind == MessageBoxes::Kind::YesNo || s.kind == MessageBoxes::Kind::YesNoCancel
                       ? MessageBoxes::Answer::Yes
                       : MessageBoxes::Answer::Ok;
        });
    }
};

} // namespace kx::test
