/*
 * A path entry widget made of a line edit and a "..." tool button. Typing reports a change through
 * textEdited, so setFileName stays silent. The button runs choose, which asks the shared chooser
 * installed by setChooser, or the open-file dialog when none is installed. A non-empty answer is
 * written into the field and reported as a change.
 */
#include "tools/ui/file_name_box.h"

#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kx {

namespace {
// One chooser is shared by every box. While it is empty, choose falls back to QFileDialog.
std::function<QString(const QString &)> g_chooser;
}

void FileNameBox::setChooser(std::function<QString(const QString &)> chooser) { g_chooser = std::move(chooser); }

FileNameBox::FileNameBox(QWidget *parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("edit"));
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("button"));
    button_->setText(QStringLiteral("..."));
    // Both windows that use the box ask for a program's place: the field says so,
    // and its "..." button what it does.
    edit_->setAccessibleName(kx::uiText(457));
    button_->setAccessibleName(kx::uiText(kx::kChooseFileName));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    setFocusProxy(edit_);
    // textEdited fires only for the user's typing, not for setText, so choose has to emit changed
    // itself.
    connect(edit_, &QLineEdit::textEdited, this, &FileNameBox::changed);
    connect(button_, &QToolButton::clicked, this, &FileNameBox::choose);
}

QString FileNameBox::fileName() const { return edit_->text().trimmed(); }

void FileNameBox::setFileName(const QString &path) { edit_->setText(path); }

void FileNameBox::choose() {
    // The chooser starts in the folder of the current path: "C:/progs/a.exe" starts in "C:/progs".
    // An empty field passes an empty start.
    const QString start = fileName().isEmpty() ? QString() : QFileInfo(fileName()).absolutePath();
    const QString chosen = g_chooser ? g_chooser(start) : QFileDialog::getOpenFileName(this, QString(), start);
    // An empty answer counts as a cancel: the field and the signal are left alone.
    if (chosen.isEmpty())
        return;
    edit_->setText(chosen);
    emit changed();
}

} // namespace kx
