// A date field that takes a whole date typed over its text.
#pragma once
// QDateEdit edits one section at a time, so a date typed over the selected text
// (Ctrl+A, or Home and typing) loses its day and sends half-typed years such as
// 197 to whoever follows the field. This field keeps what is typed as it stands
// and sets its date only once the text is a complete date; typedDate() tells a
// window that follows the field that the user has entered one. Up/Down on a date,
// the calendar pop-up and setDate() work as in QDateEdit; Up/Down and the wheel
// leave a typed text that is no date as it is.
//
// Once the user types, the text is the user's: it edits as any text field does
// (the cursor keys move in it, Home, End, Delete, Backspace, Shift and Ctrl+A
// select and cut, digits and dots go in where the cursor stands), and only a whole
// date typed, picked or set, Esc or the window's closing replace it.
//
// A field whose window listens to refused() does not drop a typed text that is no
// whole date (29.2.2001, 12.6.75): leaving it by Tab, Enter, a click elsewhere or a
// shortcut emits refused() once for the window to say why, and the field takes the
// focus back with the text still there. Controls that edit the same date (a row's
// day, month and year lists) are no leaving: the text waits there until one of them
// sets a date or the focus goes on elsewhere. A save asks refuseUnfinished(), which
// answers the leaving its click made, so the user hears one message. A field
// without a listener gives its date back.
#include <QDateEdit>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class QCalendarWidget;

namespace kx {

class DateField : public QDateEdit {
    Q_OBJECT
public:
    enum class Refusal { NoSuchDate, Unfinished };

    explicit DateField(QWidget *parent = nullptr);

    // True while the field shows a text the user typed (a whole date or not yet one).
    bool isTyping() const { return typing_; }

    // A save asks this first: true when the field holds a typed text that is no
    // whole date, after refused() has been emitted and the field has the focus.
    bool refuseUnfinished();
    // The same for the first such field of a window.
    static bool refuseUnfinishedIn(QWidget *window);

    // The field holds no date (its lists form none): it shows a mark instead of a
    // date until a date is set, typed or picked.
    void showNoDate();
    bool showsNoDate() const { return noDate_; }

    // Controls that edit the same date: moving to them is no leaving of the field.
    void setCompanions(const QList<QWidget *> &companions);
    // A date chosen elsewhere (the lists): replaces a typed text even when the
    // field's date stays the same.
    void takeDate(const QDate &date);

signals:
    // A complete date the user typed (or left in the field after typing).
    void typedDate(const QDate &date);
    // The field was left with a typed text that is no whole date.
    void refused(kx::DateField::Refusal why);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void startTyping();
    void edit(QKeyEvent *event);
    void editText(const std::function<void()> &change);
    void takeTyped();
    void showTyped();
    void endTyping();
    std::optional<Refusal> pendingRefusal() const;
    void tell(Refusal why);
    void judgeLater();
    void judgeLeaving();
    void watchFocus();
    void stopWatching();
    bool isCompanion(const QWidget *w) const;
    void leaveNoDate();

    bool typing_ = false;
    bool settingTyped_ = false; // the field itself takes a typed date
    QString typed_;
    // The leaving that waits to be judged (0: none); a message or a newer leaving
    // makes the wait of an older one void.
    int pendingLeaving_ = 0, leavings_ = 0;
    QMetaObject::Connection focusWatch_;
    QList<QPointer<QWidget>> companions_;
    QPointer<QCalendarWidget> watchedCalendar_;
    bool noDate_ = false;
    QDate ownMinimum_, lastDate_;
};

// The date of a text "d.M.yyyy" with a four-digit year; invalid for anything else.
QDate completeTypedDate(const QString &text);

} // namespace kx
