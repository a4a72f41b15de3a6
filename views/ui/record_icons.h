// The record command icons of the list windows (Form13, Form14): dial, e-mail, photo, address book.
#pragma once

class QToolButton;
class QWidget;

namespace kx {

// A flat tool button named `name`, captioned and spoken by UI text `slot`, with the
// theme icon (its text where the theme has none); hidden until a line is chosen.
QToolButton *recordIconButton(QWidget *parent, const char *name, int slot, const char *icon);

} // namespace kx
