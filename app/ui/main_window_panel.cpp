// The nearest-events panel and the statistics of the main window: the refresh
// every writer of the data file calls, and the rows shown in turn.
#include "app/ui/main_window.h"

#include "records/state.h"
#include "reminders/engine.h"
#include "reminders/panel.h"
#include "records/datafile.h"
#include "reminders/state.h"
#include "texts/colours.h"
#include "texts/state.h"
#include "platform/heap.h"
#include "platform/ui/paint_now.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

kx::ColorValue rowColour(int row) {
    switch (row) {
    case kx::BirthdayRow:
        return kx::textsState().barvanarozeniny;
    case kx::NameDayRow:
        return kx::textsState().barvasvatek;
    case kx::WeddingRow:
        return kx::textsState().barvasvatba;
    case kx::AnniversaryRow:
        return kx::textsState().barvavyroci;
    default:
        return kx::textsState().barvaukol;
    }
}

// A label is set, moved and resized only when that changes something: each of
// these marks the label and the panel beneath for repainting (and a move or a
// resize recomputes the panel's opaque places), every three seconds all day.
void setTextIfChanged(QLabel *label, const QString &text) {
    if (label->text() != text)
        label->setText(text);
}

void moveIfElsewhere(QLabel *label, const QPoint &to) {
    if (label->pos() != to)
        label->move(to);
}

} // namespace

void MainWindow::aktualizuj() {
    // A fresh document on data.ini: every writer has saved its change before this.
    otevridata(this);

    // Every flagged event, whatever its advance notice, silently. The run counts
    // the switched-on reminders of the statistics as it reads the records.
    Oslava(true, true, false);

    const kx::PanelCounts counts =
        kx::panelCountsAfterRun(*kx::recordsState().dataini, kx::remindersState().switchedOn);
    Label7->setText(QString::number(counts.records));
    Label6->setText(QString::number(counts.reminders));
    Label26->setText(counts.greetings);
    Label14->setText(counts.tasks);
    for (QLabel *l : {Label7, Label6, Label26, Label14})
        l->adjustSize();

    // The table starts with the past occurrences of recurring tasks, thousands in
    // a file of weekly tasks; the panel passes over them, so it starts after them.
    const kx::EventTable &table = kx::remindersState().tabulkaoslav;
    const size_t first = kx::firstUpcomingRow(table);
    size_t read = 0;
    nejblizsiradky = kx::nearestRowsOfTable(table, read, kx::panelTextsFromUi());
    keepTableHead(first, first + read);
    // A refresh starts every row again from its first entry; the positions stay the timer's.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, 1);

    enableRecordCommands(counts.records > 0);
    // An open date-sorted list shows the refreshed data (its lines keep their own rows).
    refreshOpenLists();
    if (Button1)
        Button1->setFocus();
}

void MainWindow::keepTableHead(size_t from, size_t to) {
    if (kx::keepTableHead(kx::remindersState().tabulkaoslav, from, to)) {
        kx::remindersState().pocetoslav = int(kx::remindersState().tabulkaoslav.size());
        dnesniukoly.count = -1;
    }
    // The rows and the engine's working texts are gone: their pages go back once
    // the window has drawn.
    if (!trimScheduled_) {
        trimScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            trimScheduled_ = false;
            kx::returnFreedMemory();
        });
    }
}

void MainWindow::showRow(int row, int pos) {
    QLabel *const labels[kx::PanelRowCount][3] = {
        {Label2, Label29, Label30}, {Label1, Label31, Label32}, {Label18, Label33, Label34},
        {Label20, Label35, Label36}, {Label19, Label37, Label38},
    };
    const kx::RotationEntry e = kx::rotationEntry(nejblizsiradky[size_t(row)], pos);
    QLabel *label = labels[row][0], *name = labels[row][1], *details = labels[row][2];
    setTextIfChanged(label, e.label);
    setTextIfChanged(name, e.name);
    setTextIfChanged(details, e.details);
    // The row's colour rarely changes between its entries: setting the same palette
    // again still costs a propagation and a repaint of the name.
    const QColor ink = kx::toQColor(rowColour(row));
    const QPalette &now = name->palette();
    if (now.color(QPalette::Active, QPalette::WindowText) != ink ||
        now.color(QPalette::Inactive, QPalette::WindowText) != ink ||
        now.color(QPalette::Disabled, QPalette::WindowText) != ink) {
        QPalette pal = name->palette();
        pal.setColor(QPalette::WindowText, ink);
        name->setPalette(pal);
    }
    // The three texts read as one line: each label starts where the one before ends.
    for (QLabel *l : {label, name, details})
        fitRowLabel(l);
    moveIfElsewhere(name, QPoint(label->x() + label->width(), label->y()));
    moveIfElsewhere(details, QPoint(name->x() + name->width(), label->y()));
    // While the program is locked the rows show nothing of the records.
    name->setVisible(!zamceno && !e.name.isEmpty());
    details->setVisible(!zamceno && !e.details.isEmpty());
}

void MainWindow::fitRowLabel(QLabel *label) {
    RowTextSizes &known = rowTextSizes_[label];
    if (known.font != label->font() || known.sizes.size() > 200) {
        known.font = label->font();
        known.sizes.clear();
    }
    auto it = known.sizes.constFind(label->text());
    if (it == known.sizes.constEnd()) {
        label->adjustSize();
        known.sizes.insert(label->text(), label->size());
    } else if (label->size() != *it) {
        label->resize(*it);
    }
}

void MainWindow::resetujrotaci() {
    poziceradku.fill(1);
    poziceprandne = poziceprmesice = pozicestalose = 1;
    // The labels show what the positions say, or a row moved on at tick 3 would
    // stand on its second entry until tick 6.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, 1);
    showSayings();
}

void MainWindow::posunradky() {
    for (int r = 0; r < kx::PanelRowCount; ++r) {
        const int next = kx::nextRotationPosition(nejblizsiradky[size_t(r)], poziceradku[size_t(r)]);
        // A row of one entry stays as it is shown (a refresh and the lock show rows anew).
        if (next == poziceradku[size_t(r)])
            continue;
        poziceradku[size_t(r)] = next;
        showRow(r, next);
    }
    // The rows go to the display together, not in one box with the clock far above.
    kx::paintNow(Panel3);
}

void MainWindow::openRecordOfRow(int row) {
    const kx::RotationEntry e = kx::rotationEntry(nejblizsiradky[size_t(row)], poziceradku[size_t(row)]);
    if (e.number.isEmpty())
        return;
    openRowEntry(row, e.number.toInt());
}

void MainWindow::Label29Click() { openRecordOfRow(kx::BirthdayRow); }
void MainWindow::Label31Click() { openRecordOfRow(kx::NameDayRow); }
void MainWindow::Label33Click() { openRecordOfRow(kx::WeddingRow); }
void MainWindow::Label35Click() { openRecordOfRow(kx::AnniversaryRow); }
void MainWindow::Label37Click() { openRecordOfRow(kx::TaskRow); }
