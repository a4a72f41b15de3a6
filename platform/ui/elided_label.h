// ElidedLabel: a one-line label that ends its text with "…" where it does not fit.
#pragma once
// Its text stays whole, so a screen reader reads the whole line; the tooltip
// shows it whole while the label shows it cut.
#include "platform/ui/kept_text_label.h"

namespace kx {

class ElidedLabel : public KeptTextLabel {
    Q_OBJECT
public:
    using KeptTextLabel::KeptTextLabel;
    // Sets the line; its tooltip is the whole line while it does not fit, and
    // tip (none by default) while it does.
    void setLine(const QString &text, const QString &tip = QString());
    // Whether the label shows its text cut.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateTip();
    QString tipWhenWhole_;
};

} // namespace kx
