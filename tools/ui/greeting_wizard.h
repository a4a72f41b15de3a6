// The greeting wizard (Form18): the sender, the recipient and the occasion of a greeting, page by page.
#pragma once
// The wizard renders the page of krokpruvodce (tools/state.h); at its end it
// builds the request and opens the message editor. The current reminders run it
// without showing it when the sender and the occasion are known.
#include "tools/greetings.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class GreetingWizard : public QDialog {
    Q_OBJECT
public:
    explicit GreetingWizard(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QComboBox *ComboBox1, *ComboBox2;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button1;

    // Renders the page (also after every Continue and Back); a preset occasion
    // presses Continue at once.
    void FormShow();
    void Button2Click(); // Continue
    void Button3Click(); // Back
    void Button4Click(); // edit records (Button4, Button5)
    // True once the request was handed to the editor and the wizard closed.
    bool finished() const { return finished_; }

    // Tests: stands in for the record chooser of the main window.
    static std::function<void(QWidget *parent)> &editRecords();

private:
    bool finished_ = false;
    bool rendering_ = false;
};

// The menu command "Odeslat blahopřání": the wizard from its start.
void sendGreeting(QWidget *parent);
// The greeting command of the current reminders: record and occasion preset
// (1 name day, 2 birthday, 3 wedding, 4 other anniversary, 0 to choose).
void sendGreetingFromReminder(QWidget *parent, int record, int occasion);

} // namespace kx
