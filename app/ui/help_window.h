// The help window (Form22): a short introduction and the program's commands by menu group.
#pragma once
// The help window: a short introduction and the program's commands by menu group.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QLabel *Label27, *Label31; // introduction
    QPlainTextEdit *Memo1;     // the commands
    QPushButton *Button1;      // "Zrušit"
};

// The text of the help memo (its lines joined by "\n").
QString helpText();

} // namespace kx
