#include "platform/ui/focus_ahead.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyleOptionFrame>
#include <QTimer>

#include <typeinfo>

namespace kx {

namespace {

// The frame's style option as the view itself fills it for its paint.
struct FrameOption : QFrame {
    static QStyleOptionFrame of(const QFrame *frame) {
        QStyleOptionFrame option;
        const auto init = &FrameOption::initStyleOption;
        (frame->*init)(&option);
        return option;
    }
};

// Whether the style draws the view's frame differently with the focus.
bool frameShowsFocus(const QAbstractItemView *view) {
    if (view->frameShape() == QFrame::NoFrame || view->size().isEmpty())
        return false;
    QStyleOptionFrame option = FrameOption::of(view);
    const qreal ratio = view->devicePixelRatio();
    auto draw = [&](bool focus) {
        QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        option.state.setFlag(QStyle::State_HasFocus, focus);
        QPainter p(&image);
        view->style()->drawControl(QStyle::CE_ShapedFrame, &option, &p, view);
        p.end();
        return image;
    };
    return draw(false) != draw(true);
}

class FocusAhead;

// The views followed, each by its one follower (the widgets' thread only).
QHash<const QAbstractItemView *, FocusAhead *> &followed() {
    static QHash<const QAbstractItemView *, FocusAhead *> views;
    return views;
}

// Follows one view from its window's show to the first activation.
class FocusAhead : public QObject {
public:
    explicit FocusAhead(QAbstractItemView *view) : QObject(view), view_(view) {
        followed().insert(view, this);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    ~FocusAhead() override { followed().remove(view_); }
    // Shown, its window not active yet since: the view draws the active look.
    bool activeAhead() const { return !activated_ && view_->isVisible() && !view_->window()->isActiveWindow(); }
    // The focused look too, when the focus the activation brings is the view's.
    bool focusAhead() const { return activeAhead() && view_->window()->focusWidget() == view_; }

    bool eventFilter(QObject *watched, QEvent *e) override {
        if (watched == view_->viewport()) {
            if (e->type() == QEvent::Paint && activeAhead()) {
                paintedActive_ = true;
                paintedFocus_ = focusAhead();
                paintedCurrent_ = view_->currentIndex();
            }
            // An item view repaints its items whole at every activation; drawn
            // ahead as active, they look the same where the palette does.
            if (e->type() == QEvent::WindowActivate && paintedActive_ && !delivering_) {
                paintedActive_ = false;
                if (view_->viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive)) {
                    deliverHeld(watched, e);
                    return true;
                }
            }
            return false;
        }
        if (watched != view_)
            return false;
        switch (e->type()) {
        case QEvent::WindowActivate:
            activated_ = true;
            // The focus follows the activation; should it go elsewhere, what
            // was drawn ahead is drawn again as it is.
            if (paintedFocus_)
                QTimer::singleShot(0, this, [this] {
                    if (paintedFocus_) {
                        paintedFocus_ = false;
                        view_->viewport()->update();
                    }
                });
            break;
        case QEvent::Hide:
            activated_ = false;
            paintedActive_ = false;
            paintedFocus_ = false;
            break;
        case QEvent::FocusIn:
            if (paintedFocus_ && activated_ && !delivering_) {
                paintedFocus_ = false;
                focusWithoutRepaint(e);
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    // The view takes the focus as always, without the repaint of what
    // already shows it; what the focus changes is repainted.
    void focusWithoutRepaint(QEvent *e) {
        const bool frameChanges = frameShowsFocus(view_);
        deliverHeld(view_, e);
        if (frameChanges)
            view_->update(QRegion(view_->rect()) - QRegion(view_->contentsRect()));
        if (view_->currentIndex() != paintedCurrent_)
            view_->viewport()->update();
    }

    // The event goes its usual way, through every filter, with the repaints of
    // the view and its viewport left out.
    void deliverHeld(QObject *to, QEvent *e) {
        QWidget *viewport = view_->viewport();
        const bool heldView = !view_->testAttribute(Qt::WA_UpdatesDisabled);
        const bool heldViewport = !viewport->testAttribute(Qt::WA_UpdatesDisabled);
        // Set directly, not by setUpdatesEnabled, which repaints as it ends.
        if (heldView)
            view_->setAttribute(Qt::WA_UpdatesDisabled, true);
        if (heldViewport)
            viewport->setAttribute(Qt::WA_UpdatesDisabled, true);
        delivering_ = true;
        QCoreApplication::sendEvent(to, e);
        delivering_ = false;
        if (heldViewport)
            viewport->setAttribute(Qt::WA_UpdatesDisabled, false);
        if (heldView)
            view_->setAttribute(Qt::WA_UpdatesDisabled, false);
    }

    QAbstractItemView *view_;
    QPersistentModelIndex paintedCurrent_;
    bool activated_ = false;
    bool paintedActive_ = false;
    bool paintedFocus_ = false;
    bool delivering_ = false;
};

FocusAhead *focusAheadOf(const QAbstractItemView *view) { return view ? followed().value(view) : nullptr; }

} // namespace

void FocusAheadDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
    const FocusAhead *ahead = focusAheadOf(view);
    if (ahead && ahead->activeAhead()) {
        option->state |= QStyle::State_Active;
        if (index == view->currentIndex() && ahead->focusAhead())
            option->state |= QStyle::State_HasFocus;
    }
}

void drawFocusAhead(QAbstractItemView *view) {
    if (focusAheadOf(view))
        return;
    new FocusAhead(view);
    QAbstractItemDelegate *delegate = view->itemDelegate();
    // Qt's own delegate only: a delegate of the window's keeps its painting.
    if (delegate && typeid(*delegate) == typeid(QStyledItemDelegate)) {
        view->setItemDelegate(new FocusAheadDelegate(view));
        if (delegate->parent() == view)
            delegate->deleteLater();
    }
}

bool showsFocusAhead(const QAbstractItemView *view) {
    const FocusAhead *f = focusAheadOf(view);
    return f && f->focusAhead();
}

} // namespace kx
