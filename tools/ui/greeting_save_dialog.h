// The greeting save dialog (Form20): the name under which a message text is kept.
#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kx {

class GreetingSaveDialog : public QDialog {
    Q_OBJECT
public:
    // text: the message with CR LF breaks.
    explicit GreetingSaveDialog(const QString &text, QWidget *parent = nullptr);

    QLabel *Label1, *Label2;
    QComboBox *ComboBox1;
    QPushButton *Button2, *Button1;

    void Button2Click();
    bool saved() const { return saved_; }

    // The save step: asks about every entry of that name, writes and saves the data
    // file, tells the user and refreshes the main window. False when nothing was saved.
    static bool saveStep(QWidget *parent, const QString &name, const QString &text);

private:
    QString text_;
    bool saved_ = false;
};

} // namespace kx
