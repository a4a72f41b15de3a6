/*
 * The main window's Qt side: it builds its one-second Timer1, unstarted, and calls FormShow after
 * each show event.
 */
#include "app/tform1.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

// Clears Form1 only when it names this window, so another window's entry is left alone.
TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::closeEvent(QCloseEvent *event) { QMainWindow::closeEvent(event); }

void TForm1::aktualizuj() {}
