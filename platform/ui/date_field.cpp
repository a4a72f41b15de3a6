#include "platform/ui/date_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace kx {

namespace {
// What can still grow into d.M.yyyy.
const QRegularExpression &partialDate() {
    static const QRegularExpression re(QStringLiteral("^\\d{0,2}(\\.\\d{0,2}(\\.\\d{0,4})?)?$"));
    return re;
}
bool isDateCharacter(const QString &t) { return t.size() == 1 && (t.at(0).isDigit() || t.at(0) == QLatin1Char('.')); }
} // namespace

QDate completeTypedDate(const QString &text) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

DateField::DateField(QWidget *parent) : QDateEdit(parent) {}

void DateField::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    QLineEdit *edit = lineEdit();
    if (mods == Qt::NoModifier && isDateCharacter(event->text())) {
        // A fresh date starts over the whole selected text or at the field's start;
        // typing into one section elsewhere stays QDateEdit's.
        const bool fresh = edit->selectedText() == edit->text() || (edit->cursorPosition() == 0 && !edit->hasSelectedText());
        if (typing_ || fresh) {
            if (!typing_) {
                typing_ = true;
                typed_.clear();
            }
            type(typed_ + event->text());
            event->accept();
            return;
        }
    }
    if (typing_ && mods == Qt::NoModifier && event->key() == Qt::Key_Backspace) {
        type(typed_.chopped(qMin<qsizetype>(1, typed_.size())));
        event->accept();
        return;
    }
    if (typing_)
        endTyping();
    QDateEdit::keyPressEvent(event);
}

bool DateField::focusNextPrevChild(bool next) {
    // Tab reaches here before any key handler, and QDateEdit would read the typed text.
    if (typing_)
        endTyping();
    return QDateEdit::focusNextPrevChild(next);
}

void DateField::focusOutEvent(QFocusEvent *event) {
    if (typing_)
        endTyping();
    QDateEdit::focusOutEvent(event);
}

void DateField::type(const QString &text) {
    if (!partialDate().match(text).hasMatch())
        return; // a character that leads to no date is refused, as the field refuses it
    typed_ = text;
    showTyped();
    const QDate d = completeTypedDate(typed_);
    if (d.isValid() && d >= minimumDate() && d <= maximumDate()) {
        // Complete: the field takes it while the user may still go on typing.
        setDate(d);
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
        lineEdit()->setText(textFromDateTime(dateTime()));
    }
    setCurrentSectionIndex(qMin(section, sectionCount() - 1));
}

} // namespace kx
