/*
 * Builds one flat, hidden record command button whose tooltip, accessible name and caption all
 * come from the same UI text slot.
 */
#include "views/ui/record_icons.h"

#include "platform/lazy_icon.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QIcon>
#include <QToolButton>

namespace kx {

QToolButton *recordIconButton(QWidget *parent, const char *name, int slot, const char *icon) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(kx::uiText(slot));
    b->setAccessibleName(kx::uiText(slot));
    b->setIcon(kx::themeIcon(QString::fromLatin1(icon)));
    b->setText(kx::uiText(slot));
    // Where the theme has no such icon, the button shows its caption instead of an empty face.
    b->setToolButtonStyle(b->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
}

} // namespace kx
