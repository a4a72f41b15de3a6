/*
 * Edits the quick-launch list, a list of names and program paths, on a working copy and writes it
 * only when the user saves. FormShow reads the stored list into entries_, and fillList mirrors it
 * into ListBox1. ListBox1Click copies the chosen entry into the name box and the file box, and the
 * change handlers write edits back into entries_, redrawing only that line. The loading_ flag
 * marks these programmatic updates so they are not taken as edits. BitBtn5 and Button7 are enabled
 * once something changes; done() uses BitBtn5's state to ask about unsaved changes on every way of
 * closing.
 */
#include "tools/ui/quick_launch_editor.h"

#include "platform/message_boxes.h"
#include "platform/ui/program_commands.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/ui/file_name_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

namespace {
QPushButton *button(QWidget *parent, const char *name, const QString &text) {
    // Captions are trimmed because some texts in the table carry surrounding blanks.
    auto *b = new QPushButton(text.trimmed(), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

QuickLaunchEditor::QuickLaunchEditor(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(kx::uiText(452));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    ListBox1 = new QListWidget(this);
    ListBox1->setAccessibleName(kx::uiText(452)); // a list is not named by the captions around it
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumSize(300, 260);
    ListBox1->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The filter on the viewport catches the right click, so the line under the mouse can be
    // selected before the menu opens.
    ListBox1->viewport()->installEventFilter(this);

    GroupBox1 = new QGroupBox(kx::uiText(458) + QLatin1Char(':'), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setMinimumWidth(300);
    Label1 = new QLabel(kx::uiText(456) + QLatin1Char(':'), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The filter watches for focus leaving the name box, so Edit1Exit can refill an empty name.
    Edit1->installEventFilter(this);
    Label1->setBuddy(Edit1);
    Label2 = new QLabel(kx::uiText(457) + QLatin1Char(':'), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    JvFileNameBox1 = new FileNameBox(GroupBox1);
    JvFileNameBox1->setObjectName(QStringLiteral("JvFileNameBox1"));
    Label2->setBuddy(JvFileNameBox1);
    auto *group = new QVBoxLayout(GroupBox1);
    group->addWidget(Label1);
    group->addWidget(Edit1);
    group->addWidget(Label2);
    group->addWidget(JvFileNameBox1);

    BitBtn4 = button(this, "BitBtn4", kx::uiText(454));
    BitBtn3 = button(this, "BitBtn3", kx::uiText(455));
    BitBtn2 = button(this, "BitBtn2", kx::uiText(513));
    BitBtn1 = button(this, "BitBtn1", kx::uiText(510)); // the table pads this caption with blanks
    BitBtn5 = button(this, "BitBtn5", kx::uiText(137));
    Button7 = button(this, "Button7", kx::uiText(453));
    BitBtn6 = button(this, "BitBtn6", kx::uiText(63));
    Button5 = button(this, "Button5", kx::uiText(60));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char *name, QPushButton *b) {
        QAction *a = PopupMenu1->addAction(b->text());
        a->setObjectName(QString::fromLatin1(name));
        // Each menu item presses its button, so the menu and the button run the same handler,
        // including its enabled checks.
        connect(a, &QAction::triggered, b, &QPushButton::click);
        return a;
    };
    add1 = item("add1", BitBtn4);
    up1 = item("up1", BitBtn2);
    down1 = item("down1", BitBtn1);
    delete1 = item("delete1", BitBtn3);

    auto *side = new QVBoxLayout;
    side->addWidget(GroupBox1);
    for (QPushButton *b : {BitBtn4, BitBtn3, BitBtn2, BitBtn1})
        side->addWidget(b);
    side->addStretch(1);
    side->addWidget(Button7);
    auto *top = new QHBoxLayout;
    top->addWidget(ListBox1, 1);
    top->addLayout(side);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(BitBtn6);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn5);
    bottom->addWidget(Button5);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Selection changes made by fillList are ignored here; those callers run ListBox1Click
    // themselves when needed.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!loading_)
            ListBox1Click();
    });
    // textEdited fires only on typing, not on setText, so filling the box from an entry does not
    // count as an edit.
    connect(Edit1, &QLineEdit::textEdited, this, &QuickLaunchEditor::Edit1Change);
    connect(JvFileNameBox1, &FileNameBox::changed, this, &QuickLaunchEditor::JvFileNameBox1Change);
    connect(BitBtn4, &QPushButton::clicked, this, &QuickLaunchEditor::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QuickLaunchEditor::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QuickLaunchEditor::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QuickLaunchEditor::BitBtn1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &QuickLaunchEditor::BitBtn5Click);
    connect(Button7, &QPushButton::clicked, this, &QuickLaunchEditor::Button7Click);
    connect(BitBtn6, &QPushButton::clicked, this, &QuickLaunchEditor::BitBtn6Click);
    connect(Button5, &QPushButton::clicked, this, &QDialog::close);
}

void QuickLaunchEditor::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only shows started by the program reload the list, so the window system restoring the window
    // does not discard unsaved edits.
    if (!event->spontaneous())
        FormShow();
}

bool QuickLaunchEditor::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        Edit1Exit();
    if (watched == ListBox1->viewport() && event->type() == QEvent::ContextMenu) {
        // The right button picks the line under the mouse before the menu opens.
        auto *e = static_cast<QContextMenuEvent *>(event);
        if (QListWidgetItem *it = ListBox1->itemAt(e->pos()))
            ListBox1->setCurrentItem(it);
        PopupMenu1->popup(e->globalPos());
        // Consumed here, so the list's own context-menu handling does not run as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void QuickLaunchEditor::fillList(int select) {
    loading_ = true;
    ListBox1->clear();
    for (const kx::QuickLaunchEntry &e : entries_)
        ListBox1->addItem(kx::quickLaunchLine(e));
    if (!entries_.isEmpty())
        ListBox1->setCurrentRow(qBound(0, select, int(entries_.size()) - 1));
    loading_ = false;
}

void QuickLaunchEditor::updateLine(int row) {
    // Sets one line's text in place, so the selection and scroll position stay, unlike fillList.
    if (row >= 0 && row < ListBox1->count())
        ListBox1->item(row)->setText(kx::quickLaunchLine(entries_[row]));
}

void QuickLaunchEditor::FormShow() {
    BitBtn5->setEnabled(false);
    Button7->setEnabled(false);
    entries_ = kx::readQuickLaunchList();
    fillList(0);
    ListBox1->setFocus();
    // Called directly because fillList blocked the handler while it filled the list.
    ListBox1Click();
}

void QuickLaunchEditor::ListBox1Click() {
    // Guards the two setters below: without it JvFileNameBox1Change could write the shown path
    // back into the entry.
    loading_ = true;
    const int row = ListBox1->currentRow();
    const bool any = row >= 0 && row < entries_.size();
    if (!any) {
        Edit1->clear();
        JvFileNameBox1->setFileName(QString());
    } else {
        Edit1->setText(entries_[row].name);
        const QString path = entries_[row].path;
        // A stored path whose file is missing shows as an empty box, but the entry keeps the path
        // unless the user picks a new file.
        JvFileNameBox1->setFileName(QFileInfo(path).isFile() ? path : QString());
    }
    BitBtn3->setEnabled(any);
    // Deleting needs a current entry, both by button and by menu; the other actions check their
    // rows themselves.
    delete1->setEnabled(any);
    loading_ = false;
}

void QuickLaunchEditor::Edit1Change() {
    const int row = ListBox1->currentRow();
    // Ignores edits while nothing is selected, and the echo of programmatic updates.
    if (loading_ || row < 0 || row >= entries_.size())
        return;
    BitBtn5->setEnabled(true);
    Button7->setEnabled(true);
    // Only the name: a path whose file is missing just now stays as it was stored.
    entries_[row].name = Edit1->text();
    updateLine(row);
}

void QuickLaunchEditor::JvFileNameBox1Change() {
    const int row = ListBox1->currentRow();
    if (loading_ || row < 0 || row >= entries_.size())
        return;
    BitBtn5->setEnabled(true);
    Button7->setEnabled(true);
    entries_[row].path = JvFileNameBox1->fileName();
    updateLine(row);
}

void QuickLaunchEditor::Edit1Exit() {
    const int row = ListBox1->currentRow();
    // Acts only when the name was left empty on a selected line; it then uses the default name and
    // stores it through Edit1Change.
    if (row < 0 || row >= entries_.size() || !Edit1->text().isEmpty())
        return;
    Edit1->setText(kx::uiText(511));
    Edit1Change();
}

void QuickLaunchEditor::BitBtn4Click() {
    Button7->setEnabled(true);
    // The new entry goes right after the current line; in an empty list it becomes the first.
    const int at = entries_.isEmpty() ? 0 : ListBox1->currentRow() + 1;
    // A new entry gets the default name and no path.
    entries_.insert(at, {kx::uiText(511), QString()});
    fillList(at);
    ListBox1Click();
    Edit1->setFocus();
}

void QuickLaunchEditor::BitBtn2Click() {
    BitBtn5->setEnabled(true);
    const int row = ListBox1->currentRow();
    // The first line cannot move up.
    if (row <= 0 || row >= entries_.size())
        return;
    Button7->setEnabled(true);
    // Moves the entry one place up and keeps it selected. For example, row 3 moves to row 2, and
    // fillList(2) selects it.
    entries_.move(row, row - 1);
    fillList(row - 1);
    ListBox1Click();
}

void QuickLaunchEditor::BitBtn1Click() {
    BitBtn5->setEnabled(true);
    const int row = ListBox1->currentRow();
    // The last line cannot move down.
    if (row < 0 || row + 1 >= entries_.size())
        return;
    Button7->setEnabled(true);
    entries_.move(row, row + 1);
    fillList(row + 1);
    ListBox1Click();
}

void QuickLaunchEditor::BitBtn3Click() {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= entries_.size())
        return;
    const QString question =
        kx::uiText(514) + QStringLiteral(" \"") + entries_[row].name + QStringLiteral("\" ") + kx::uiText(515);
    if (kx::MessageBoxes::yesNo(this, question, kx::uiText(485)) != kx::MessageBoxes::Answer::Yes)
        return;
    Button7->setEnabled(true);
    BitBtn5->setEnabled(true);
    // After the removal, fillList clamps the row, so the next line, or the new last line, becomes
    // current.
    entries_.removeAt(row);
    fillList(row);
    ListBox1Click();
}

void QuickLaunchEditor::Button7Click() {
    // Throws away the working copy by reading the stored list again; FormShow also disables both
    // buttons.
    FormShow();
    ListBox1->setFocus();
    BitBtn5->setEnabled(false);
}

void QuickLaunchEditor::BitBtn6Click() { kx::MessageBoxes::information(this, kx::uiText(512)); }

void QuickLaunchEditor::BitBtn5Click() {
    kx::writeQuickLaunchList(entries_);
    hide();
    // The window hides before the list is reloaded, and saved_ keeps done() from asking again when
    // accept() runs.
    kx::reloadQuickLaunch();
    BitBtn5->setEnabled(false);
    saved_ = true;
    accept();
}

void QuickLaunchEditor::done(int result) {
    // Closing by Button5, by the title bar or by Escape all end here; only a save that is still
    // pending asks.
    if (!saved_ && BitBtn5->isEnabled()) {
        switch (kx::MessageBoxes::yesNoCancel(this, kx::uiText(533), kx::uiText(485))) {
        // Yes saves through BitBtn5Click, whose accept() comes back here with saved_ set and
        // closes the dialog.
        case kx::MessageBoxes::Answer::Yes: BitBtn5Click(); return;
        case kx::MessageBoxes::Answer::No: break;
        default: return; // Cancel: the window stays
        }
    }
    QDialog::done(result);
}

} // namespace kx
