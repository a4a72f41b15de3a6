// The record chooser (Form10): one person picked by name, to edit or to delete.
#pragma once
// The record chooser: one person picked by name, to edit or to delete. Each
// entry of the visible list keeps its record number, so equal names stay apart.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kx {

// What became of a record a user opened to edit or to delete.
enum class RecordOutcome { Unchanged, Saved, Deleted };

class RecordChooser : public QDialog {
    Q_OBJECT
public:
    enum Purpose { Edit, Delete };
    explicit RecordChooser(QWidget *parent = nullptr, Purpose purpose = Edit);

    QLabel *Label1;
    QComboBox *ComboBox1; // the names, sorted; item data = record number
    QComboBox *ComboBox2; // hidden: the names in record order
    QPushButton *Button1;
    QPushButton *Button2;

    // Fills both lists from dataini and chooses the alphabetically first name.
    void naplnseznam();
    // The delete captions instead of the edit ones.
    void nastavmazani();
    // The record number of the chosen entry, 0 when nothing is chosen.
    int vybranyzaznam() const;

    void FormShow();
    void Button1Click();

    Purpose purpose() const { return purpose_; }
    // What the last choice did: cancelled, declined, saved or deleted.
    kx::RecordOutcome outcome() const { return outcome_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Purpose purpose_ = Edit;
    kx::RecordOutcome outcome_ = kx::RecordOutcome::Unchanged;
};

// Opens record index + 1 in the record editor, or with `deleting` deletes it after
// a question. caller is the asking window: the record chooser is hidden while the
// editor is open and closed afterwards. Tells what the user did.
RecordOutcome bla(int index, QWidget *caller, bool deleting = false);

} // namespace kx
