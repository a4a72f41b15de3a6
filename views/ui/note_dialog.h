// The planner's note dialog (frmVlozDoKalendare): one note's day, time of day and text.
#pragma once
#include "views/planner_notes.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class PlannerNoteDialog : public QDialog {
    Q_OBJECT
public:
    // A new note (vybranyzaznam null) or the note to edit; the note is stored into notes.
    PlannerNoteDialog(kx::cSeznamZaznamu &notes, kx::cZaznamvkalendari *vybranyzaznam, QWidget *parent = nullptr);

    QLabel *Label4, *Label2, *Label3, *Label5;
    QDateEdit *JvDateTimePicker1;
    QComboBox *cbHodina, *CbMinuta;
    QPlainTextEdit *Memo1;
    QPushButton *btnVlozit, *btnZrusit;
    QLabel *Label1; // hidden: "1" once the note is stored

    // The planner's setup: the day, the time of a note (or none) and the text.
    void setNote(const QDate &day, bool timed, int hour, int minute, const QString &storedText);
    void setDay(const QDate &day);
    // A new note begun with typed text, the caret after it.
    void setInitialText(const QString &text);
    QDate day() const;

    void cbHodinaChange();
    void CbMinutaChange();
    void Memo1Change();
    void btnVlozitClick();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    kx::cSeznamZaznamu &notes_;
    kx::cZaznamvkalendari *vybranyzaznam_;
    bool zmenacasu_ = false;
    bool loading_ = false;
    QString lastText_;
};

} // namespace kx
