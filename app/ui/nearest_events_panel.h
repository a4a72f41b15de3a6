// NearestEventsPanel: the five rows of the nearest events in the main window's lower panel.
#pragma once
// Each row (a label, the name in its kind's colour, the details) shows the entries
// of its rotation list in turn, moved on by the main timer. The labels are the
// window's (Label2, Label29, Label30 ... Label19, Label37, Label38); the rows'
// lists and positions are this panel's.
#include "reminders/panel.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QLabel;

namespace kx {

class DrawnLabels;

class NearestEventsPanel {
public:
    // Each row's label, name and details, top to bottom.
    using RowLabels = std::array<std::array<QLabel *, 3>, kx::PanelRowCount>;
    // locked: while it says so, the rows show nothing of the records. The labels
    // are drawn by one view over area (in their parent): they do not paint themselves.
    NearestEventsPanel(const RowLabels &labels, const QRect &area, std::function<bool()> locked);
    // A refresh: the new rotation lists, every row from its first entry (the
    // positions stay the timer's).
    void setRows(kx::NearestRows rows);
    // Rotation steps of the main timer: every row back to its first entry; the
    // rows of more than one entry move on.
    void resetujrotaci();
    void posunradky();
    // The rows shown again where they stand (new colours, the lock).
    void showAgain();
    // The position a row shows (1-based), and its entry there.
    int pozice(int row) const { return poziceradku[size_t(row)]; }
    kx::RotationEntry shownEntry(int row) const;
    // The widget that paints the rows (and passes clicks on them to their labels).
    DrawnLabels *view() const { return view_; }
    // Whether a row's label shows its text (the lock and an empty text hide it).
    bool isShown(const QLabel *label) const;

private:
    // Writes entry pos of a row into its three labels and lays them side by side.
    void showRow(int row, int pos);
    // The size of a row label for its text: the rows come round every few seconds,
    // so each text is measured once (for the label's font of the time).
    struct RowTextSizes {
        QFont font;
        QHash<QString, QSize> sizes;
    };
    QSize rowLabelSize(QLabel *label);

    RowLabels labels_;
    DrawnLabels *view_ = nullptr; // owned by the labels' parent
    std::function<bool()> locked_;
    // The five rotation lists of the rows and the position each shows (1-based).
    kx::NearestRows nejblizsiradky;
    std::array<int, kx::PanelRowCount> poziceradku{1, 1, 1, 1, 1};
    QHash<const QLabel *, RowTextSizes> rowTextSizes_;
};

} // namespace kx
