// NearestEventsView: the five rows of the nearest events in the main window's lower panel.
#pragma once
// Each row is three labels on one line (Label2, Label29, Label30 ... Label19,
// Label37, Label38): the row's caption, the name in its kind's colour, the
// details. A row shows the entries of its rotation list in turn, moved on by the
// main timer. The labels are ordinary shown labels, so a screen reader reads each
// row as it stands; a click on a name says which record or task it means.
#include "reminders/panel.h"

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace kx {

class NearestEventsView : public QWidget {
    Q_OBJECT
public:
    // Lies at its place in the lower panel; the rows start empty.
    explicit NearestEventsView(QWidget *parent);

    // A refresh: the new rotation lists, every row from its first entry (the
    // positions stay the timer's).
    void setRows(kx::NearestRows rows);
    // Rotation steps of the main timer: every row back to its first entry; the
    // rows of more than one entry move on.
    void resetujrotaci();
    void posunradky();
    // The rows shown again where they stand (new colours).
    void showAgain();
    // While locked the rows show their captions only: nothing of the records.
    void setLocked(bool locked);
    // The position a row shows (1-based), and its entry there.
    int pozice(int row) const { return poziceradku[size_t(row)]; }
    kx::RotationEntry shownEntry(int row) const;

    // The height of a row and the rows' place in the panel.
    static constexpr int kRowHeight = 19;

signals:
    // A click on the name of a record row (the record's number, from 1) or of the task row.
    void recordClicked(int record);
    void taskClicked(int task);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes entry pos of a row into its three labels and lays them side by side.
    void showRow(int row, int pos);
    // The size of a label for its text: the rows come round every few seconds,
    // so each text is measured once (for the label's font of the time).
    struct RowTextSizes {
        QFont font;
        QHash<QString, QSize> sizes;
    };
    QSize labelSize(QLabel *label);

    // Each row's caption, name and details, top to bottom.
    std::array<std::array<QLabel *, 3>, kx::PanelRowCount> labels_{};
    bool locked_ = false;
    // The five rotation lists of the rows and the position each shows (1-based).
    kx::NearestRows nejblizsiradky;
    std::array<int, kx::PanelRowCount> poziceradku{1, 1, 1, 1, 1};
    QHash<const QLabel *, RowTextSizes> rowTextSizes_;
};

} // namespace kx
