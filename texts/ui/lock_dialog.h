// The lock dialog (Form42): locks the program with the user's password and unlocks it again.
#pragma once
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

// What the lock does to the main window; each may be left empty.
struct LockHooks {
    std::function<bool()> isLocked;             // zamceno
    std::function<void(bool locked)> setLocked; // zamceno, and the counts and rows hidden or shown
    std::function<void()> endProgram;           // MainWindow::ukoncitprogram
    std::function<bool()> mainWindowVisible;
};

class LockDialog : public QDialog {
    Q_OBJECT
public:
    explicit LockDialog(LockHooks hooks, QWidget *parent = nullptr);

    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *Button1, *Button2;

    // The captions and fields of the mode zamceno selects; run again after locking.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    bool unlockMode() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void reject() override;

private:
    LockHooks hooks_;
    // The edits show the remembered password's placeholder, untouched by the user.
    bool prefilled_ = false;
};

} // namespace kx
