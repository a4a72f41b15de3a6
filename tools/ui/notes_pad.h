// The notes pad (Form44): free notes kept in notes.txt, open beside the main window.
#pragma once
// The one window that does not block the main window. Buttons and the window's
// own close hide it and free it shortly after; the open flag clears at once, so
// the opener can build a new pad right away.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kx {

class NotesPad : public QDialog {
    Q_OBJECT
public:
    explicit NotesPad(QWidget *parent = nullptr);
    ~NotesPad() override;

    QPlainTextEdit *Memo1;
    QPushButton *Button1, *Button2;
    QTimer *Timer1;

    void FormCreate();
    void nactizesouboru();
    // False (with the message shown) when the file could not be written.
    bool ulozdosouboru();
    void ulozpozici44();
    void FormResize();
    void Button1Click(); // save and close
    void Button2Click(); // close without saving
    void Timer1Timer();

    // Opens the pad, or brings the open one to the front.
    static NotesPad *open(QWidget *parent);
    static NotesPad *current();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideAndFree();
    bool closing_ = false;
};

} // namespace kx
