// HeaderClock: the clock of the main window's header: hours, a blinking colon, minutes and the analog face.
#pragma once
// The labels Label22 (hours), Label23 (the colon) and Label24 (minutes) and the
// analog face RxClock1, whose hint names the time. The main timer gives it each
// second; the texts of a minute are made once in it.
#include <QString>
#include <QWidget>

class QLabel;
class QTime;

namespace kx {

class AnalogClock;

class HeaderClock : public QWidget {
    Q_OBJECT
public:
    // Stands at the right end of the header panel.
    explicit HeaderClock(QWidget *panel);
    // The time of a tick: the colon shows on even ticks, so it blinks once per two seconds.
    void showTime(int tick, const QTime &t);
    // The face sits lower while the alarm line is shown beside it.
    void lowerFace(bool lower);

    static constexpr int kFaceTop = 6, kFaceTopLowered = 10;

private:
    QLabel *Label22, *Label23, *Label24;
    AnalogClock *RxClock1;
    // The texts of the minute the clock shows, made when the minute comes.
    int minuteOfDay_ = -1;
    QString hours_, minutes_, caption_, hint_;
};

} // namespace kx
