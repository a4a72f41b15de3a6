#pragma once
// A fresh user for each test: empty config and data folders, the system clock,
// and message boxes answered by the test.
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kx::test {

class TempHome {
public:
    TempHome();
    ~TempHome();
    QString configHome() const;
    QString dataHome() const;
    // The program folder ($XDG_DATA_HOME/kalvorix), created.
    QString programFolder() const;
    // Writes a file of the program folder (text given in UTF-8, stored as Windows-1250).
    void writeProgramFile(const QString &name, const QString &text) const;
    QByteArray readProgramFile(const QString &name) const;

private:
    QTemporaryDir dir_;
};

// A test fixture with a fresh user and the program's state made afresh, so no
// test sees what an earlier one left in the shared state.
class Fixture : public ::testing::Test {
protected:
    Fixture();
    TempHome home;
};

} // namespace kx::test
