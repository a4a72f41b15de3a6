#include "platform/ui/date_field.h"

#include "platform/clock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

#include <functional>

namespace kx {

namespace {
// What can still grow into d.M.yyyy.
const QRegularExpression &partialDate() {
    static const QRegularExpression re(QStringLiteral("^\\d{0,2}(\\.\\d{0,2}(\\.\\d{0,4})?)?$"));
    return re;
}
const QRegularExpression &wholeForm() {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    return re;
}
bool isDateCharacter(const QString &t) { return t.size() == 1 && (t.at(0).isDigit() || t.at(0) == QLatin1Char('.')); }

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
        if (typing_ && !settingTyped_) {
            // A date picked or set from elsewhere replaces what was being typed.
            typing_ = false;
            typed_.clear();
        }
    });
}

void DateField::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    QLineEdit *edit = lineEdit();
    // A refused text comes back selected, so that the next date is typed over it.
    const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
    if (mods == Qt::NoModifier && isDateCharacter(event->text())) {
        // A fresh date starts over the whole selected text or at the field's start;
        // typing into one section elsewhere stays QDateEdit's.
        const bool fresh = noDate_ || edit->selectedText() == edit->text() ||
                           (edit->cursorPosition() == 0 && !edit->hasSelectedText());
        if (typing_ || fresh) {
            if (!typing_ || wholeSelected) {
                typing_ = true;
                typed_.clear();
            }
            type(typed_ + event->text());
            event->accept();
            return;
        }
    }
    if (typing_ && mods == Qt::NoModifier && event->key() == Qt::Key_Backspace) {
        type(wholeSelected ? QString() : typed_.chopped(qMin<qsizetype>(1, typed_.size())));
        event->accept();
        return;
    }
    if (typing_ && (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control || event->key() == Qt::Key_Alt ||
                    event->key() == Qt::Key_AltGr || event->key() == Qt::Key_Meta)) {
        // A modifier pressed on its own (before Shift+Tab, say) is no end of the typing.
        event->accept();
        return;
    }
    const bool leaving = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (typing_ && leaving && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Enter would save the window with the old date; Shift+Tab may come this way.
        if (const std::optional<Refusal> why = pendingRefusal()) {
            tell(*why);
            event->accept();
            return;
        }
    }
    if (typing_)
        endTyping();
    QDateEdit::keyPressEvent(event);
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
    QDateEdit::focusInEvent(event);
    // QDateEdit writes its date over the text when the focus comes back.
    if (typing_)
        showTyped();
}

void DateField::focusOutEvent(QFocusEvent *event) {
    if (!typing_) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason) {
        // A message or another program came to the front: the typing goes on on return.
        QDateEdit::focusOutEvent(event);
        showTyped();
        return;
    }
    if (reason == Qt::PopupFocusReason || !pendingRefusal()) {
        // The calendar or a menu pops up, or there is nothing to say: as QDateEdit.
        endTyping();
        QDateEdit::focusOutEvent(event);
        return;
    }
    QDateEdit::focusOutEvent(event);
    showTyped();
    // Judged once the click that took the focus has done its work: a click on a
    // button that closes the window discards the text, a save says why it cannot.
    if (judging_)
        return;
    judging_ = true;
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        new AfterEvent(this, qApp, QEvent::MouseButtonRelease, [this] { judgeLeaving(); });
    else
        QTimer::singleShot(0, this, &DateField::judgeLeaving);
}

void DateField::judgeLeaving() {
    judging_ = false;
    if (!typing_ || hasFocus())
        return; // taken, or already said and back in the field
    const std::optional<Refusal> why = pendingRefusal();
    QWidget *w = window();
    if (!why || !w->isVisible()) {
        endTyping(); // the window was closed: nothing of it is kept
        return;
    }
    if (QApplication::activeWindow() != w) {
        // The click opened a window of its own: said when this one is back.
        judging_ = true;
        new AfterEvent(this, w, QEvent::WindowActivate, [this] { judgeLeaving(); });
        return;
    }
    tell(*why);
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
    const QPointer<DateField> self(this);
    emit refused(why);
    if (!self)
        return;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    showTyped();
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

void DateField::type(const QString &text) {
    if (!partialDate().match(text).hasMatch())
        return; // a character that leads to no date is refused, as the field refuses it
    typed_ = text;
    showTyped();
    const QDate d = completeTypedDate(typed_);
    if (d.isValid() && d >= minimumDate() && d <= maximumDate()) {
        // Complete: the field takes it while the user may still go on typing.
        settingTyped_ = true;
        setDate(d);
        settingTyped_ = false;
        showTyped();
        emit typedDate(d);
    }
}

void DateField::showTyped() {
    // Unseen by QDateEdit, which would turn 31.2. into 29.2. or take a year 197 on the way.
    QLineEdit *edit = lineEdit();
    const QSignalBlocker quiet(edit);
    const QValidator *validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(typed_);
    edit->setValidator(validator);
    edit->setCursorPosition(int(typed_.size()));
}

void DateField::endTyping() {
    typing_ = false;
    // Up and Down go on with the section the typing ended in.
    const int section = int(typed_.count(QLatin1Char('.')));
    typed_.clear();
    {
        // Anything short of a date gives the field its date back.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(noDate_ ? specialValueText() : textFromDateTime(dateTime()));
    }
    setCurrentSectionIndex(qMin(section, sectionCount() - 1));
}

void DateField::showNoDate() {
    if (noDate_)
        return;
    typing_ = false;
    typed_.clear();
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
    if (noDate_) {
        // Up and Down start from the date the field showed last, not from the mark.
        setDate(lastDate_.isValid() ? lastDate_ : Clock::today());
        return;
    }
    QDateEdit::stepBy(steps);
}

void DateField::mousePressEvent(QMouseEvent *event) {
    QDateEdit::mousePressEvent(event);
    if (noDate_ && calendarPopup())
        if (QCalendarWidget *calendar = calendarWidget(); calendar && calendar->isVisible() && lastDate_.isValid())
            calendar->setCurrentPage(lastDate_.year(), lastDate_.month());
}

} // namespace kx
