// The greeting editor (Form19): the message text, the saved texts and the hand-over to the web site.
#pragma once
// The memo holds LF breaks as Qt gives them; memoText() hands the text on with
// CR LF, the form the stored texts and the request count with.
#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class GreetingEditor : public QDialog {
    Q_OBJECT
public:
    explicit GreetingEditor(QWidget *parent = nullptr);

    QLabel *Label2, *Label1;
    QPlainTextEdit *Memo1;
    QComboBox *ComboBox1;
    QPushButton *Button1, *Button6, *Button5, *BitBtn1, *BitBtn2, *Button2;

    QString memoText() const;
    void setMemoText(const QString &crlfText);

    // Fills the list of saved texts; load, delete and overwrite only when there are any.
    void FormShow();
    void odstra();       // load the chosen text (Button1)
    void Button6Click(); // overwrite the chosen text
    void Button5Click(); // delete the chosen text
    void BitBtn1Click(); // save under a name
    void Button3Click(); // prepare for sending (BitBtn2)
};

} // namespace kx
