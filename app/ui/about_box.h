// The about box (Form9): product name, version, dedication and the edition's contact lines.
#pragma once
// The about box: product name, version, dedication and the edition's contact lines.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kx {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *Label3, *Label5;           // product name (title and its shadow)
    QLabel *Label16;                   // "ver. 3.9.5"
    QLabel *Label8, *Label9, *Label11; // dedication
    QLabel *Label4, *Label7, *Label17; // contact lines
    QLabel *Label6;                    // web address (opens it)
    QLabel *Label2;                    // e-mail address (writes to it)
    QPushButton *Button1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kx
