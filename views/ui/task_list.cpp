/*
 * Shows the task list window: one line per task, built by buildTaskList for today, with commands
 * to edit, delete, print and export that a right-click menu repeats. FormShow rebuilds lines_ and
 * the model and marks the list open in viewsState. FormClose marks it closed once, guarded by
 * closed_, and runs from both done and the destructor. A row number indexes lines_, whose task
 * numbers the edit and delete commands use. After a change, refreshProgram runs and the list is
 * rebuilt, keeping the selected row where it can.
 */
#include "views/ui/task_list.h"

#include "platform/clock.h"
#include "platform/flow_report.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/text_export.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "records/tasks.h"
#include "records/ui/task_editor.h"
#include "texts/edition.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "views/state.h"
#include "views/ui/line_list_model.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kx {

// Function-local static behind Form27; FormShow sets it and the destructor clears it.
TaskList *&form27() {
    static TaskList *w = nullptr;
    return w;
}

TaskList::TaskList(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form27"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(35));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    model_ = new kx::LineListModel(this);
    ListBox1 = kx::lineListView(this, model_);
    ListBox1->setAccessibleName(kx::uiText(35)); // a list is not named by the captions around it

    auto button = [this](QPushButton *&b, const char *name, int slot, const char *icon) {
        b = new QPushButton(kx::uiText(slot), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        if (icon)
            b->setIcon(kx::themeIcon(QString::fromLatin1(icon)));
    };
    button(button2, "button2", 67, nullptr);
    button(Button3, "Button3", 28, nullptr);
    button(Button4, "Button4", 29, nullptr);
    button(BitBtn1, "BitBtn1", 64, "document-print");
    button(BitBtn2, "BitBtn2", 428, "document-save");
    button(Button1, "Button1", 60, nullptr);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each menu item copies its button's icon and caption, so the two match.
    auto item = [this](QAction *&a, const char *name, QPushButton *from) {
        a = PopupMenu1->addAction(from->icon(), from->text());
        a->setObjectName(QString::fromLatin1(name));
    };
    item(N11, "N11", button2);
    item(N21, "N21", Button3);
    item(N31, "N31", Button4);
    item(N41, "N41", BitBtn1);
    item(N51, "N51", BitBtn2);
    PopupMenu1->setDefaultAction(N11);

    auto *commands = new QHBoxLayout;
    for (QPushButton *b : {button2, Button3, Button4, BitBtn1, BitBtn2})
        commands->addWidget(b);
    commands->addStretch(1);
    commands->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(commands);
    // Fixed at 640 by 300 pixels; with its stretch of 1, the list takes the spare height.
    setFixedSize(640, 300);

    connect(Button3, &QPushButton::clicked, this, &TaskList::Button3Click);
    connect(N21, &QAction::triggered, this, &TaskList::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TaskList::Button4Click);
    connect(N31, &QAction::triggered, this, &TaskList::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TaskList::BitBtn1Click);
    connect(N41, &QAction::triggered, this, &TaskList::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TaskList::BitBtn2Click);
    connect(N51, &QAction::triggered, this, &TaskList::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    // The month calendar on a task's day is not part of this list yet.
    button2->setEnabled(false);
    N11->setEnabled(false);
}

TaskList::~TaskList() {
    // FormClose returns at once if done already ran, so the open flag is cleared a single time.
    FormClose();
    // Cleared only while it points to this window.
    if (Form27 == this)
        Form27 = nullptr;
}

void TaskList::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Rebuilt only after a close, so a show event while the window is already open does not reload
    // the list.
    if (closed_)
        FormShow();
}

void TaskList::FormShow() {
    kx::viewsState().otevrenyseznamukolu = 1;
    closed_ = false;
    // Pointed here on every showing, so Form27 is always the list shown most recently.
    Form27 = this;
    // If dataini is still null afterwards, the list is built empty.
    if (!kx::recordsState().dataini)
        otevridata(this);
    // Row remembered before the model is replaced; it is -1 when nothing is selected.
    const int keep = ListBox1->currentIndex().row();
    lines_ = kx::recordsState().dataini ? kx::buildTaskList(*kx::recordsState().dataini, kx::Clock::today())
                                        : std::vector<kx::TaskListLine>{};
    std::vector<kx::LineListModel::Line> rows;
    rows.reserve(lines_.size());
    for (const kx::TaskListLine &l : lines_)
        rows.push_back({l.text, {}, true});
    model_->setLines(std::move(rows));
    Label1->setText(kx::taskListCaption(int(lines_.size())));
    const bool any = !lines_.empty();
    for (QPushButton *b : {Button3, Button4})
        b->setEnabled(any);
    for (QAction *a : {N21, N31})
        a->setEnabled(any);
    // Example: with row 7 selected and five lines left, the clamp gives row 4; with no selection,
    // -1 becomes row 0.
    if (any)
        selectRow(std::clamp(keep, 0, int(lines_.size()) - 1));
    ListBox1->setFocus();
}

void TaskList::done(int r) {
    FormClose();
    QDialog::done(r);
}

void TaskList::FormClose() {
    // Both done and the destructor call this, so the guard keeps the open flag from being reset
    // twice.
    if (closed_)
        return;
    closed_ = true;
    kx::viewsState().otevrenyseznamukolu = 0;
}

int TaskList::najdicislo() const {
    const int i = ListBox1->currentIndex().row();
    // 0 when no row is selected or the row lies outside lines_; callers treat 0 or less as no
    // task.
    return i >= 0 && i < int(lines_.size()) ? lines_[size_t(i)].task : 0;
}

QStringList TaskList::lines() const { return model_->texts(); }

void TaskList::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    ListBox1->setCurrentIndex(index);
    ListBox1->scrollTo(index);
}

bool TaskList::eventFilter(QObject *watched, QEvent *event) {
    // Only right-button presses on the list's viewport are taken. A press outside every row still
    // opens the menu and leaves the selection as it was.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::RightButton) {
            const QModelIndex index = ListBox1->indexAt(me->position().toPoint());
            if (index.isValid())
                selectRow(index.row());
            PopupMenu1->popup(me->globalPosition().toPoint());
            // Returning true consumes the press, so the view does not handle it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TaskList::Button3Click() {
    const int n = najdicislo();
    if (n <= 0)
        return;
    bool changed = false;
    {
        TaskEditor editor(this, TaskEditor::Edit, n);
        editor.exec();
        // Any outcome other than Unchanged counts as a change.
        changed = editor.outcome() != TaskEditor::Unchanged;
    }
    if (changed) {
        kx::refreshProgram();
        FormShow();
    }
    ListBox1->setFocus();
}

void TaskList::Button4Click() {
    const int n = najdicislo();
    if (n <= 0 || !kx::recordsState().dataini)
        return;
    // Declining only gives focus back to the list; nothing is deleted.
    if (kx::MessageBoxes::yesNo(this, kx::uiText(489), kx::uiText(485)) != kx::MessageBoxes::Answer::Yes) {
        ListBox1->setFocus();
        return;
    }
    vymazukol(n);
    aktualizujukoly(n); // the task that now holds this number
    kx::refreshProgram();
    // FormShow keeps the selection on the same row, clamped when the last line was the one
    // removed.
    FormShow();
}

void TaskList::BitBtn1Click() {
    kx::FlowReport report;
    // The title joins UI text 468 and the window title.
    report.title = kx::uiText(468) + QStringLiteral(" - ") + windowTitle();
    report.lines = lines();
    report.footer = kx::reportFooter(kx::uiText(794) + QLatin1Char(' '), kx::Clock::now());
    kx::printReport(this, report,
                    kx::uiText(795) + QLatin1Char(' ') + kx::editionProductName(kx::textsState().cislojazyka));
    ListBox1->setFocus();
}

void TaskList::BitBtn2Click() {
    // The export starts with the product name and window title, then the caption and a blank line;
    // a further blank line follows the task lines.
    QStringList file{kx::editionProductName(kx::textsState().cislojazyka) + QStringLiteral(" - ") + windowTitle(),
                     Label1->text(), QString()};
    file << lines() << QString();
    // The fixed name kalvorint3.txt goes to exportTextFile together with the lines.
    kx::exportTextFile(this, QStringLiteral("kalvorint3.txt"), file);
    ListBox1->setFocus();
}

} // namespace kx
