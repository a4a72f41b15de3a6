#include "platform/ui/date_field.h"

#include "platform/clock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace kx {

namespace {
const QRegularExpression &wholeForm() {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    return re;
}
bool isDateCharacter(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'); }
bool isDateCharacter(const QString &t) { return t.size() == 1 && isDateCharacter(t.at(0)); }
bool allDateCharacters(const QString &t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return isDateCharacter(c); });
}

// The mark of a field that holds no date, in the shape of a date.
const QString kNoDateMark = QStringLiteral("--.--.----");

// Runs `then` once `watched` has seen an event of `type` and that event has done its work.
class AfterEvent : public QObject {
public:
    AfterEvent(QObject *owner, QObject *watched, QEvent::Type type, std::function<void()> then)
        : QObject(owner), watched_(watched), type_(type), then_(std::move(then)) {
        watched_->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == type_ && !seen_) {
            seen_ = true;
            watched_->removeEventFilter(this);
            QTimer::singleShot(0, parent(), then_);
            deleteLater();
        }
        return false;
    }

private:
    QObject *watched_;
    QEvent::Type type_;
    std::function<void()> then_;
    bool seen_ = false;
};
} // namespace

QDate completeTypedDate(const QString &text) {
    const QRegularExpressionMatch m = wholeForm().match(text.trimmed());
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

DateField::DateField(QWidget *parent) : QDateEdit(parent) {
    // Connected first, so the field is itself again before any window follows it.
    connect(this, &QDateTimeEdit::dateChanged, this, [this](const QDate &d) {
        if (noDate_ && d != minimumDate())
            leaveNoDate();
        if (typing_ && !settingTyped_)
            endTyping(); // a date picked or set from elsewhere replaces what was typed
    });
}

void DateField::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    QLineEdit *line = lineEdit();
    if (!typing_) {
        // A fresh date starts over the whole selected text or at the field's start;
        // typing into one section elsewhere stays QDateEdit's.
        const bool fresh = noDate_ || line->selectedText() == line->text() ||
                           (line->cursorPosition() == 0 && !line->hasSelectedText());
        if (mods == Qt::NoModifier && isDateCharacter(event->text()) && fresh) {
            startTyping();
            edit(event);
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    const bool leaving = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (leaving && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Enter would save the window with the old date; Shift+Tab may come this way.
        if (const std::optional<Refusal> why = pendingRefusal()) {
            tell(*why);
            event->accept();
            return;
        }
        endTyping();
        QDateEdit::keyPressEvent(event);
        return;
    }
    const bool stepping = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                          event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (stepping && mods == Qt::NoModifier) {
        // A whole date typed goes on from the section the typing ended in; a text
        // that is no date has nothing to step, and no other date takes its place.
        if (!completeTypedDate(typed_).isValid()) {
            event->accept();
            return;
        }
        endTyping();
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        endTyping(); // and the window closes
        QDateEdit::keyPressEvent(event);
        return;
    }
    edit(event);
}

void DateField::startTyping() {
    typing_ = true;
    typed_.clear();
    // While the text is the user's, QDateEdit neither reads it nor moves the cursor to a section.
    lineEdit()->blockSignals(true);
    showTyped();
}

void DateField::edit(QKeyEvent *event) {
    // The line edit itself, as in any text field (sent on, it would come back here).
    editText([this, event] { static_cast<QObject *>(lineEdit())->event(event); });
}

void DateField::editText(const std::function<void()> &change) {
    QLineEdit *line = lineEdit();
    const QString before = line->text();
    const int cursor = line->cursorPosition();
    const int selStart = line->selectionStart(), selLength = int(line->selectedText().size());
    const QValidator *validator = line->validator();
    line->setValidator(nullptr);
    change();
    const QString after = line->text();
    const bool refused = after != before && !allDateCharacters(after);
    if (refused) {
        // A letter or a space leads to no date: refused, as the field refuses it.
        line->setText(before);
        if (selLength > 0)
            line->setSelection(selStart == cursor ? selStart + selLength : selStart,
                               selStart == cursor ? -selLength : selLength);
        else
            line->setCursorPosition(cursor);
    }
    // Set back only now: the line edit runs its validator over any text it is given.
    line->setValidator(validator);
    if (after == before || refused)
        return;
    typed_ = after;
    takeTyped();
}

void DateField::contextMenuEvent(QContextMenuEvent *event) {
    if (!typing_) {
        QDateEdit::contextMenuEvent(event);
        return;
    }
    // Paste, cut and delete of the menu edit the text as the keys do.
    editText([this, event] { QDateEdit::contextMenuEvent(event); });
}

void DateField::takeTyped() {
    const QDate d = completeTypedDate(typed_);
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return;
    // Complete: the field takes it while the user may still go on editing.
    QLineEdit *line = lineEdit();
    const int cursor = line->cursorPosition();
    settingTyped_ = true;
    setDate(d);
    settingTyped_ = false;
    showTyped();
    line->setCursorPosition(cursor);
    emit typedDate(d);
}

bool DateField::focusNextPrevChild(bool next) {
    // Tab reaches here before any key handler, and QDateEdit would read the typed text.
    if (typing_) {
        if (const std::optional<Refusal> why = pendingRefusal()) {
            tell(*why);
            return true;
        }
        endTyping();
    }
    return QDateEdit::focusNextPrevChild(next);
}

void DateField::focusInEvent(QFocusEvent *event) {
    if (!typing_) {
        QDateEdit::focusInEvent(event);
        return;
    }
    // QDateEdit would write its date over the text and select a section: the line
    // edit keeps the text, its cursor and its selection as a text field does.
    stopWatching();
    showTyped();
    static_cast<QObject *>(lineEdit())->event(event);
    QWidget::focusInEvent(event);
}

void DateField::focusOutEvent(QFocusEvent *event) {
    if (!typing_) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    const Qt::FocusReason reason = event->reason();
    const bool away = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (away && !pendingRefusal()) {
        // Nothing to say: as QDateEdit.
        endTyping();
        QDateEdit::focusOutEvent(event);
        return;
    }
    // A message, another program, the calendar or a menu came up: the editing goes
    // on on return. Anything else is a leaving, judged once the click that took the
    // focus has done its work: a click on a button that closes the window discards
    // the text, a save says why it cannot.
    static_cast<QObject *>(lineEdit())->event(event);
    QWidget::focusOutEvent(event);
    if (away)
        judgeLater();
}

void DateField::judgeLater() {
    if (pendingLeaving_ != 0)
        return;
    const int leaving = pendingLeaving_ = ++leavings_;
    const auto judge = [this, leaving] {
        if (pendingLeaving_ == leaving)
            judgeLeaving();
    };
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        new AfterEvent(this, qApp, QEvent::MouseButtonRelease, judge);
    else
        QTimer::singleShot(0, this, judge);
}

void DateField::judgeLeaving() {
    pendingLeaving_ = 0;
    if (!typing_ || hasFocus())
        return; // taken, or already said and back in the field
    const std::optional<Refusal> why = pendingRefusal();
    QWidget *w = window();
    if (!why || !w->isVisible()) {
        endTyping(); // the window was closed: nothing of it is kept
        return;
    }
    const QWidget *at = QApplication::focusWidget();
    if (QApplication::activeWindow() != w || QApplication::activePopupWidget() || !at || at->window() != w ||
        isCompanion(at)) {
        // Another window of its own, a list that edits the same date or a list open:
        // said once the focus settles elsewhere in this window.
        watchFocus();
        return;
    }
    tell(*why);
}

void DateField::watchFocus() {
    if (focusWatch_)
        return;
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!typing_ || hasFocus()) {
            stopWatching();
            return;
        }
        if (now && now->window() == window() && !isCompanion(now) && !QApplication::activePopupWidget()) {
            stopWatching();
            judgeLater();
        }
    });
}

void DateField::stopWatching() {
    if (focusWatch_)
        disconnect(focusWatch_);
    focusWatch_ = {};
}

bool DateField::isCompanion(const QWidget *w) const {
    for (const QPointer<QWidget> &c : companions_)
        if (c && (c == w || c->isAncestorOf(w)))
            return true;
    return false;
}

void DateField::setCompanions(const QList<QWidget *> &companions) {
    companions_.clear();
    for (QWidget *w : companions)
        companions_.append(w);
}

std::optional<DateField::Refusal> DateField::pendingRefusal() const {
    if (!typing_ || !isSignalConnected(QMetaMethod::fromSignal(&DateField::refused)))
        return std::nullopt;
    const QDate d = completeTypedDate(typed_);
    if (d.isValid() && d >= minimumDate() && d <= maximumDate())
        return std::nullopt;
    return wholeForm().match(typed_).hasMatch() ? Refusal::NoSuchDate : Refusal::Unfinished;
}

void DateField::tell(Refusal why) {
    // This message answers the leaving that waits, whoever asked for it.
    pendingLeaving_ = 0;
    ++leavings_;
    stopWatching();
    const QPointer<DateField> self(this);
    emit refused(why);
    if (!self)
        return;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    showTyped();
    // The refused text comes back selected, so that the next date is typed over it.
    lineEdit()->selectAll();
}

bool DateField::refuseUnfinished() {
    const std::optional<Refusal> why = pendingRefusal();
    if (!why)
        return false;
    tell(*why);
    return true;
}

bool DateField::refuseUnfinishedIn(QWidget *window) {
    for (DateField *field : window->findChildren<DateField *>())
        if (field->refuseUnfinished())
            return true;
    return false;
}

void DateField::showTyped() {
    // Unseen by QDateEdit, which would turn 31.2. into 29.2. or take a year 197 on the way.
    QLineEdit *line = lineEdit();
    if (line->text() == typed_)
        return; // the cursor and the selection stay where the user put them
    const QSignalBlocker quiet(line);
    const QValidator *validator = line->validator();
    line->setValidator(nullptr);
    line->setText(typed_);
    line->setValidator(validator);
    line->setCursorPosition(int(typed_.size()));
}

void DateField::endTyping() {
    if (!typing_)
        return;
    typing_ = false;
    pendingLeaving_ = 0;
    stopWatching();
    // Up and Down go on with the section the typing ended in.
    const int section = int(typed_.count(QLatin1Char('.')));
    typed_.clear();
    QLineEdit *line = lineEdit();
    // The text goes back to the field's date (or its mark) unseen, then QDateEdit follows it again.
    line->setText(noDate_ ? specialValueText() : textFromDateTime(dateTime()));
    line->blockSignals(false);
    setCurrentSectionIndex(qMin(section, sectionCount() - 1));
}

void DateField::takeDate(const QDate &date) {
    endTyping();
    if (date != this->date() || noDate_)
        setDate(date);
}

void DateField::hideEvent(QHideEvent *event) {
    // A window closed (Esc, Cancel) keeps nothing of a text typed into it.
    if (!event->spontaneous())
        endTyping();
    QDateEdit::hideEvent(event);
}

void DateField::showNoDate() {
    endTyping();
    if (noDate_)
        return;
    lastDate_ = date();
    ownMinimum_ = minimumDate();
    noDate_ = true;
    // The day before the first date stands for none and shows the mark.
    const QSignalBlocker quiet(this);
    setMinimumDate(ownMinimum_.addDays(-1));
    setSpecialValueText(kNoDateMark);
    setDate(minimumDate());
}

void DateField::leaveNoDate() {
    noDate_ = false;
    setSpecialValueText(QString());
    setMinimumDate(ownMinimum_);
}

void DateField::stepBy(int steps) {
    if (typing_) {
        // The wheel or the menu's steps: a text that is no date has nothing to step,
        // and no other date takes its place.
        if (!completeTypedDate(typed_).isValid())
            return;
        endTyping();
    }
    if (noDate_) {
        // Up and Down start from the date the field showed last, not from the mark.
        setDate(lastDate_.isValid() ? lastDate_ : Clock::today());
        return;
    }
    QDateEdit::stepBy(steps);
}

void DateField::mousePressEvent(QMouseEvent *event) {
    QDateEdit::mousePressEvent(event);
    QCalendarWidget *calendar = calendarPopup() ? calendarWidget() : nullptr;
    if (calendar && calendar != watchedCalendar_) {
        // A day picked in the calendar is taken over a typed text, the field's own date too.
        watchedCalendar_ = calendar;
        for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
            connect(calendar, signal, this, [this](QDate d) {
                if (typing_)
                    takeDate(d);
            });
    }
    if (noDate_ && calendarPopup())
        if (QCalendarWidget *calendar = calendarWidget(); calendar && calendar->isVisible() && lastDate_.isValid())
            calendar->setCurrentPage(lastDate_.year(), lastDate_.month());
}

} // namespace kx
