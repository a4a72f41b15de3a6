/*
 * Gives non-editable combo boxes an accessibility interface that reads the box's accessible name
 * first. readComboBoxesByTheirNames installs the factory once, and Qt then asks namedComboBoxes
 * for an interface for each combo box. The interface reports the pop-up view as its only child and
 * takes its expanded state from the view's visibility. Both of its actions open or close the
 * pop-up.
 */
#include "platform/ui/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace kx {

namespace {

class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        // Example: a box named "Day" reads "Day". An unnamed box showing "12" reads "12". When
        // both are empty, the widget's own text is used.
        case QAccessible::Name: {
            // Unnamed, it reads as Qt reads it on Linux: by its chosen item, its caption by relation.
            const QString name = box()->accessibleName();
            return !name.isEmpty()                   ? name
                   : !box()->currentText().isEmpty() ? box()->currentText()
                                                     : QAccessibleWidget::text(t);
        }
        // The value is always the current text, even when the name is that same text.
        case QAccessible::Value: return box()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }
    // The pop-up view is the only child, and it is counted only while the box has a view.
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Always expandable; expanded only while the pop-up view is shown.
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Any other action name is ignored. Both named actions toggle the pop-up, closing it when it
    // is shown.
    void doAction(const QString &name) override {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    // No key bindings are reported for any action.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(object()); }
};

QAccessibleInterface *namedComboBoxes(const QString &className, QObject *object) {
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    // Asked once for each box, maybe before its name is given: the name is read when asked for.
    auto *box = qobject_cast<QComboBox *>(object);
    // Editable boxes and any other class get nullptr, which leaves them to the interfaces Qt would
    // give them otherwise.
    return box && !box->isEditable() ? new NamedComboBox(box) : nullptr;
}

} // namespace

void readComboBoxesByTheirNames() {
    // The static's initializer installs the factory only on the first call; later calls find it
    // already set.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxes);
        return true;
    }();
    (void)installed;
}

} // namespace kx
