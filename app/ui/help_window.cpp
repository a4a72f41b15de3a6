/*
 * Builds the help dialog: two bold introduction lines, a read-only memo with the command list, and
 * one button that closes it. The memo does not wrap, uses the system's fixed-width font and always
 * shows its vertical scroll bar. The dialog cannot be resized.
 */
#include "app/ui/help_window.h"

#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx {

// One line per command under its menu group; continued descriptions stay aligned
// under their beginning, so the memo uses a fixed-width face.
QString helpText() { return kx::uiText(kHelpMemo); }

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(kx::uiText(57) + QLatin1Char(' ') + kx::uiText(468));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Label27 = new QLabel(kx::uiText(397), this);
    Label27->setObjectName(QStringLiteral("Label27"));
    Label31 = new QLabel(kx::uiText(398), this);
    Label31->setObjectName(QStringLiteral("Label31"));
    QFont bold = font();
    bold.setBold(true);
    Label27->setFont(bold);
    Label31->setFont(bold);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(kx::uiText(57));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setPlainText(helpText());
    const QFontMetrics fm(Memo1->font());
    // The memo is wide enough for 86 characters plus 40 pixels, and tall enough for 24 lines. With
    // a 7-pixel advance that gives 7 × 86 + 40 = 642 pixels of width.
    Memo1->setMinimumSize(fm.horizontalAdvance(QLatin1Char('x')) * 86 + 40, fm.lineSpacing() * 24);

    Button1 = new QPushButton(kx::uiText(60), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    // The only button rejects, so exec() returns QDialog::Rejected however the window is closed.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Label27);
    lay->addWidget(Label31);
    lay->addWidget(Memo1, 1);
    lay->addWidget(Button1, 0, Qt::AlignRight);
    // SetFixedSize locks the dialog to its layout's size hint, which the memo's minimum size
    // drives.
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace kx
