// A spin box for the minutes of a time: "9 : 05", not "9 : 5".
#pragma once
#include <QSpinBox>

namespace kx {

class TwoDigitSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
};

} // namespace kx
