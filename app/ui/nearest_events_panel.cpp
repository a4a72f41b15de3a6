#include "app/ui/nearest_events_panel.h"

#include "platform/ui/drawn_labels.h"
#include "platform/ui/paint_now.h"
#include "texts/colours.h"
#include "texts/state.h"

#include <QLabel>

#include <utility>

namespace kx {

namespace {

kx::ColorValue rowColour(int row) {
    switch (row) {
    case kx::BirthdayRow: return kx::textsState().barvanarozeniny;
    case kx::NameDayRow: return kx::textsState().barvasvatek;
    case kx::WeddingRow: return kx::textsState().barvasvatba;
    case kx::AnniversaryRow: return kx::textsState().barvavyroci;
    default: return kx::textsState().barvaukol;
    }
}

// A label is set, moved and resized only when that changes something: each of
// these marks the label and the panel beneath for repainting (and a move or a
// resize recomputes the panel's opaque places), every three seconds all day.
void setTextIfChanged(QLabel *label, const QString &text) {
    if (label->text() != text)
        label->setText(text);
}

// One geometry change where both the place and the size change: a resize and a
// move apart invalidate the label's old and new places twice.
void placeIfElsewhere(QLabel *label, const QRect &to) {
    if (label->geometry() != to)
        label->setGeometry(to);
}

} // namespace

namespace {

std::vector<std::vector<QLabel *>> linesOf(const NearestEventsPanel::RowLabels &rows) {
    std::vector<std::vector<QLabel *>> lines;
    for (const auto &row : rows)
        lines.emplace_back(row.begin(), row.end());
    return lines;
}

} // namespace

NearestEventsPanel::NearestEventsPanel(const RowLabels &labels, const QRect &area, std::function<bool()> locked)
    : labels_(labels), locked_(std::move(locked)) {
    // The rows change every three seconds all day: one widget paints them all.
    view_ = new DrawnLabels(labels[0][0]->parentWidget(), linesOf(labels), area);
    view_->setObjectName(QStringLiteral("NearestRows"));
}

bool NearestEventsPanel::isShown(const QLabel *label) const { return view_->isShown(label); }

void NearestEventsPanel::setRows(kx::NearestRows rows) {
    nejblizsiradky = std::move(rows);
    // A refresh starts every row again from its first entry; the positions stay the timer's.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, 1);
    view_->sync();
}

void NearestEventsPanel::showAgain() {
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, poziceradku[size_t(r)]);
    view_->sync();
}

kx::RotationEntry NearestEventsPanel::shownEntry(int row) const {
    return kx::rotationEntry(nejblizsiradky[size_t(row)], poziceradku[size_t(row)]);
}

void NearestEventsPanel::showRow(int row, int pos) {
    const kx::RotationEntry e = kx::rotationEntry(nejblizsiradky[size_t(row)], pos);
    const auto &labels = labels_[size_t(row)];
    QLabel *label = labels[0], *name = labels[1], *details = labels[2];
    setTextIfChanged(label, e.label);
    setTextIfChanged(name, e.name);
    setTextIfChanged(details, e.details);
    // The row's colour rarely changes between its entries: setting the same palette
    // again still costs a propagation and a repaint of the name.
    const QColor ink = kx::toQColor(rowColour(row));
    const QPalette &now = name->palette();
    if (now.color(QPalette::Active, QPalette::WindowText) != ink ||
        now.color(QPalette::Inactive, QPalette::WindowText) != ink ||
        now.color(QPalette::Disabled, QPalette::WindowText) != ink) {
        QPalette pal = name->palette();
        pal.setColor(QPalette::WindowText, ink);
        name->setPalette(pal);
    }
    // The three texts read as one line: each label starts where the one before ends.
    QPoint at = label->pos();
    for (QLabel *l : {label, name, details}) {
        const QSize size = rowLabelSize(l);
        placeIfElsewhere(l, QRect(at, size));
        at.rx() += size.width();
    }
    // While the program is locked the rows show nothing of the records.
    view_->setShown(name, !locked_() && !e.name.isEmpty());
    view_->setShown(details, !locked_() && !e.details.isEmpty());
}

QSize NearestEventsPanel::rowLabelSize(QLabel *label) {
    RowTextSizes &known = rowTextSizes_[label];
    if (known.font != label->font() || known.sizes.size() > 200) {
        known.font = label->font();
        known.sizes.clear();
    }
    auto it = known.sizes.constFind(label->text());
    if (it != known.sizes.constEnd())
        return *it;
    // What adjustSize gives a label of one line: its size hint, within its bounds
    // (a wrapped text's height follows its width: that one is sized by the label).
    QSize size = label->sizeHint();
    if (label->sizePolicy().hasHeightForWidth() || !size.isValid()) {
        label->adjustSize();
        size = label->size();
    }
    size = size.expandedTo(label->minimumSize()).boundedTo(label->maximumSize());
    known.sizes.insert(label->text(), size);
    return size;
}

void NearestEventsPanel::resetujrotaci() {
    poziceradku.fill(1);
    // The labels show what the positions say, or a row moved on at tick 3 would
    // stand on its second entry until tick 6.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, 1);
    view_->sync();
}

void NearestEventsPanel::posunradky() {
    for (int r = 0; r < kx::PanelRowCount; ++r) {
        const int next = kx::nextRotationPosition(nejblizsiradky[size_t(r)], poziceradku[size_t(r)]);
        // A row of one entry stays as it is shown (a refresh and the lock show rows anew).
        if (next == poziceradku[size_t(r)])
            continue;
        poziceradku[size_t(r)] = next;
        showRow(r, next);
    }
    view_->sync();
    // The rows go to the display together, not in one box with the clock far above.
    kx::paintNow(view_);
}

} // namespace kx
