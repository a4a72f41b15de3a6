// Record commands of the main window: a new record, editing or deleting one.
#include "app/ui/main_window.h"

#include "platform/messageboxes.h"
#include "records/datafile.h"
#include "records/state.h"
#include "records/records.h"
#include "records/ui/record_chooser.h"
#include "records/ui/record_editor.h"
#include "texts/state.h"
#include "texts/uitexty.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

void MainWindow::bla(int index, QWidget *caller) {
    const int n = index + 1;
    auto *chooser = qobject_cast<RecordChooser *>(caller);
    if (!dataini || n < 1 || n > kx::recordCount(*dataini))
        return;

    if (mazani == 1) {
        const QString name = chooser ? chooser->ComboBox1->currentText()
                                     : dataini->readString(kx::recordSection(n), QStringLiteral("pr")) +
                                           QLatin1Char(' ') +
                                           dataini->readString(kx::recordSection(n), QStringLiteral("jm"));
        const QString question = uitexty[486] + QStringLiteral(" \"") + name + QStringLiteral("\" ") + uitexty[487];
        const bool yes = kx::MessageBoxes::yesNo(caller, question, uitexty[485]) == kx::MessageBoxes::Answer::Yes;
        zruseno = yes ? 0 : 1;
        if (!yes)
            return;
        dataini->eraseSection(kx::recordSection(n));
        posun(n);
        mazani = 0;
        if (chooser)
            chooser->accept();
        return;
    }

    // Whoever opens an existing record edits it, the week planner included.
    editace = 1;
    // A hidden chooser is no parent to centre on.
    QWidget *parent = chooser ? chooser->parentWidget() : caller ? caller : Form1;
    QPointer<RecordEditor> editor = new RecordEditor(parent);
    editor->nactizaznam(n);
    editor->Edit2->setFocus();
    if (chooser)
        chooser->hide();
    upravovanyzaznam = n;
    editor->exec();
    delete editor.data();
    if (chooser)
        chooser->accept();
}

void MainWindow::Pidatjmno1Click() {
    editace = 0;
    RecordEditor editor(this);
    editor.exec();
}

void MainWindow::Editovatjmno1Click() {
    RecordChooser chooser(this);
    editace = 1;
    mazani = 0;
    chooser.naplnseznam();
    chooser.exec();
    editace = 0;
}

void MainWindow::Vymazatjmno1Click() {
    RecordChooser chooser(this);
    mazani = 1;
    chooser.naplnseznam();
    chooser.nastavmazani();
    chooser.exec();
    mazani = 0;
}
