// A date field that takes a whole date typed over its text.
#pragma once
// QDateEdit edits one section at a time, so a date typed over the selected text
// (Ctrl+A, or Home and typing) loses its day and sends half-typed years such as
// 197 to whoever follows the field. This field keeps what is typed as it stands
// and sets its date only once the text is a complete date; typedDate() tells a
// window that follows the field that the user has entered one. Up/Down, the
// calendar pop-up and setDate() work as in QDateEdit.
#include <QDateEdit>

namespace kx {

class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);

    // True while the user types a date that is not yet complete.
    bool isTyping() const { return typing_; }

signals:
    // A complete date the user typed (or left in the field after typing).
    void typedDate(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void type(const QString &text);
    void showTyped();
    void endTyping();

    bool typing_ = false;
    QString typed_;
};

// The date of a text "d.M.yyyy" with a four-digit year; invalid for anything else.
QDate completeTypedDate(const QString &text);

} // namespace kx
