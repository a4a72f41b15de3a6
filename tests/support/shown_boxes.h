#pragma once
// Message boxes put on the screen as a user meets them: the program's presenter
// shows each box of kx::MessageBoxes (and the task alarm shows its own notice);
// the test reads each one's text and presses its safe button (No, Cancel, OK)
// with the mouse, as a person would, and counts them.
#include "platform/message_boxes.h"
#include "platform/ui/message_box_presenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace kx::test {

class ShownBoxes {
public:
    ShownBoxes() {
        kx::MessageBoxes::clearResponder();
        kx::installMessageBoxPresenter();
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start();
    }
    ~ShownBoxes() {
        poll_.stop();
        kx::MessageBoxes::setPresenter(nullptr);
    }
    ShownBoxes(const ShownBoxes &) = delete;
    ShownBoxes &operator=(const ShownBoxes &) = delete;

    // The texts of the boxes shown so far, in order.
    QStringList texts;

private:
    void answer() {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == answering_)
            return;
        QAbstractButton *press = nullptr;
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            texts << box->text();
            for (const QMessageBox::StandardButton b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (!press)
                    press = box->button(b);
        } else if (w->objectName() == QLatin1String("Form36")) {
            // The alarm's own notice: its message and its one button.
            if (auto *label = w->findChild<QLabel *>(QStringLiteral("Label1")))
                texts << label->text();
            press = w->findChild<QPushButton *>(QStringLiteral("Button1"));
        }
        if (!press)
            return; // a window of the test's own
        answering_ = w;
        QWidget *under = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        QTest::mouseClick(press, Qt::LeftButton);
        answering_ = nullptr;
        // A desktop gives the window under a closed box the focus back; the
        // offscreen platform of the tests leaves no window active.
        if (under && under->isVisible() && !w->isVisible())
            under->activateWindow();
    }

    QTimer poll_;
    QWidget *answering_ = nullptr;
};

} // namespace kx::test
