// The planner's note dialog (frmVlozDoKalendare): one note's day, time of day and text.
#pragma once
#include "views/planner_notes.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class PlannerNoteDialog : public QDialog {
    Q_OBJECT
public:
    // The note to edit, shown with its own day, time and text; or, while
    // vybranyzaznam is null, a new note on day begun with typed text (the caret
    // after it). The note is stored into notes.
    PlannerNoteDialog(kx::cSeznamZaznamu &notes, kx::cZaznamvkalendari *vybranyzaznam, const QDate &day,
                      const QString &text = QString(), QWidget *parent = nullptr);

    QLabel *Label4, *Label2, *Label3, *Label5;
    QDateEdit *JvDateTimePicker1;
    QComboBox *cbHodina, *CbMinuta;
    QPlainTextEdit *Memo1;
    QPushButton *btnVlozit, *btnZrusit;

    // The day the note was stored on; none while nothing was stored.
    std::optional<QDate> outcome() const { return outcome_; }

    void cbHodinaChange();
    void CbMinutaChange();
    void Memo1Change();
    void btnVlozitClick();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void setNote(const QDate &day, bool timed, int hour, int minute, const QString &storedText);

    kx::cSeznamZaznamu &notes_;
    kx::cZaznamvkalendari *vybranyzaznam_;
    bool zmenacasu_ = false;
    bool loading_ = false;
    QString lastText_;
    std::optional<QDate> outcome_;
};

} // namespace kx
