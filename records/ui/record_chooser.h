// The record chooser (Form10): one person picked by name, to edit or to delete.
#pragma once
// The record chooser: one person picked by name, to edit or to delete. Each
// entry of the visible list keeps its record number, so equal names stay apart.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class RecordChooser : public QDialog {
    Q_OBJECT
public:
    explicit RecordChooser(QWidget *parent = nullptr);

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

protected:
    void showEvent(QShowEvent *event) override;
};

namespace kx {
// Opens record index + 1 in the record editor, or deletes it after a question
// when mazani is 1. caller is the asking window: the record chooser is hidden
// while the editor is open and closed afterwards.
void bla(int index, QWidget *caller);
} // namespace kx
