/*
 * Lets the user pick one person by name from the records in dataini and passes the pick to bla,
 * which either asks whether to delete it or opens it in RecordEditor. naplnseznam must be called
 * to fill the lists. ComboBox1 holds the names sorted alphabetically, with each record number as
 * item data, and the hidden ComboBox2 keeps them in record order. Button1Click turns the chosen
 * entry into a zero-based index for bla, keeps the outcome it returns and refreshes the program
 * when something changed. bla also serves callers other than the chooser.
 */
#include "records/ui/record_chooser.h"

#include "platform/ui/program_commands.h"
#include "records/collation.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/record_editor.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace kx {

RecordChooser::RecordChooser(QWidget *parent, Purpose purpose) : QDialog(parent), purpose_(purpose) {
    setObjectName(QStringLiteral("Form10"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(69));
    Label1 = new QLabel(kx::uiText(70), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(280);
    Label1->setBuddy(ComboBox1);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // ComboBox2 is filled but never added to the layout, so it is never shown.
    ComboBox2->hide();
    Button1 = new QPushButton(kx::uiText(59), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(kx::uiText(60), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &RecordChooser::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Only the captions differ between the purposes; what Button1 does is decided again from
    // purpose_ at each click.
    if (purpose_ == Delete)
        nastavmazani();
}

void RecordChooser::naplnseznam() {
    ComboBox1->clear();
    ComboBox2->clear();
    // Without a data file both lists stay empty, so vybranyzaznam returns 0 and Button1 does
    // nothing.
    if (!kx::recordsState().dataini)
        return;
    struct Entry {
        QString name;
        int record;
    };
    std::vector<Entry> entries;
    // The records present, however far the stored count reaches.
    for (const kx::NumberedPlace &at : kx::presentRecords(*kx::recordsState().dataini)) {
        const QString name = kx::surnameThenName(*kx::recordsState().dataini, at.number);
        ComboBox2->addItem(name, at.number);
        entries.push_back({name, at.number});
    }
    // stable_sort keeps equal names in record order, and each entry still carries its own number.
    // Two people both named "Novák Jan" therefore stay two entries that open different records.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return kx::alphabeticLess(a.name, b.name); });
    for (const Entry &e : entries)
        ComboBox1->addItem(e.name, e.record);
    // -1 leaves nothing chosen when there are no records.
    ComboBox1->setCurrentIndex(entries.empty() ? -1 : 0);
}

void RecordChooser::nastavmazani() {
    setWindowTitle(kx::uiText(71));
    Label1->setText(kx::uiText(72));
    Button1->setText(kx::uiText(61));
}

int RecordChooser::vybranyzaznam() const {
    if (ComboBox1->currentIndex() < 0)
        return 0;
    return ComboBox1->currentData().toInt();
}

void RecordChooser::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only shows made by the program run FormShow, not a window restored by the system, so a
    // restore keeps the outcome.
    if (!event->spontaneous())
        FormShow();
}

void RecordChooser::FormShow() {
    outcome_ = kx::RecordOutcome::Unchanged;
    ComboBox1->setFocus();
}

void RecordChooser::Button1Click() {
    const int record = vybranyzaznam();
    if (record < 1)
        return;
    // bla takes an index, hence record - 1; it adds the one back itself.
    outcome_ = kx::bla(record - 1, this, purpose_ == Delete);
    if (outcome_ != kx::RecordOutcome::Unchanged)
        kx::refreshProgram();
    // After a declined delete the chooser is still open and gets the focus back; after a save or a
    // delete bla has already accepted it.
    if (isVisible())
        ComboBox1->setFocus();
}

RecordOutcome bla(int index, QWidget *caller, bool deleting) {
    const int n = index + 1;
    // chooser is null when another window calls bla; the name and the parent then come from
    // elsewhere.
    auto *chooser = qobject_cast<RecordChooser *>(caller);
    if (!recordsState().dataini || n < 1 || n > recordCount(*recordsState().dataini))
        return RecordOutcome::Unchanged;

    if (deleting) {
        // For the chooser the confirmation quotes the text the user picked; for any other caller
        // it is rebuilt from the record.
        const QString name = chooser ? chooser->ComboBox1->currentText() : surnameThenName(*recordsState().dataini, n);
        if (!confirmDeleteRecord(caller, n, QLatin1Char('"') + name + QLatin1Char('"')))
            return RecordOutcome::Unchanged;
        if (chooser)
            chooser->accept();
        return RecordOutcome::Deleted;
    }

    // A hidden chooser is no parent to centre on.
    QWidget *parent = chooser ? chooser->parentWidget() : caller;
    // QPointer becomes null if the editor is destroyed during exec, so saved() is not read from a
    // deleted object, and deleting a null pointer does nothing.
    QPointer<RecordEditor> editor = new RecordEditor(parent, RecordEditor::Edit, n);
    editor->Edit2->setFocus();
    if (chooser)
        chooser->hide();
    editor->exec();
    const bool saved = editor && editor->saved();
    delete editor.data();
    // The chooser is accepted only after the editor has closed, whether or not anything was saved.
    if (chooser)
        chooser->accept();
    return saved ? RecordOutcome::Saved : RecordOutcome::Unchanged;
}

} // namespace kx
