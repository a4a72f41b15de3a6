/*
 * Shows one row per record in a resizable, sortable grid with movable columns. Rows are filtered
 * by the category ticks in CheckListBox1, and columns are hidden by the ticks in CheckListBox2.
 * DetailTableModel holds the DetailTable. The window rebuilds it in naplngrid, sorts it in place
 * in sortBy and patches single rows after an edit or delete. zmizsloupce then hides columns and
 * sizes the visible ones, shaping only the cells that could be widest. nacitanitabulky silences
 * the tick handlers and the moved-columns flag while the window fills itself. posledniotevreny
 * stops the same record from reopening until the mouse moves or Edit is pressed, and FormClose
 * stores the ticks and the window size once.
 */
#include "views/ui/detailed_table.h"

#include "platform/atomic_file.h"
#include "platform/cp1250.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "platform/table_report.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/program_commands.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/state.h"
#include "records/ui/record_chooser.h"
#include "texts/edition.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"

#include <QAbstractTableModel>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <array>

namespace kx {

// The rows as the grid shows them; the window sorts and changes them in place.
class DetailTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The window reads and changes table directly and then calls the notifier that matches the
    // change.
    DetailTable table;

    void reset(DetailTable t) {
        beginResetModel();
        table = std::move(t);
        endResetModel();
    }
    // Used after sorting in place: the data object stays, and the views query every cell again.
    void changedAll() {
        beginResetModel();
        endResetModel();
    }
    // Covers every column of the row, as aktualizujradu and renumbering can change any cell.
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, kDetailColumns - 1)); }
    // The row must exist; the view is told before and after the erase, so selection and scrolling
    // follow.
    void removeRowAt(int row) {
        beginRemoveRows(QModelIndex(), row, row);
        table.rows.erase(table.rows.begin() + row);
        endRemoveRows();
    }
    // A flat table: only the root has children.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(table.rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : kDetailColumns;
    }
    // Only display text is given; other roles and rows past the end are empty.
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(table.rows.size()))
            return {};
        // Only the cells a frame shows are decoded.
        return table.rows[size_t(index.row())].cell(index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // QStringList::value returns an empty string for a section past the headers.
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return table.headers.value(section);
        return {};
    }
};

namespace {
// Both tick lists aim at seven columns; rozmistitlacitka widens a cell when a text needs more.
constexpr int kCheckColumns = 7;

// The advance of each letter the stored bytes can hold, measured once.
class LetterAdvances {
public:
    // -1 marks a byte not yet measured; each of the 256 byte values is decoded and measured at
    // most once per font.
    explicit LetterAdvances(const QFont &font) : fm_(font) { advance_.fill(-1); }
    // The letters' advances summed: a text is never wider once shaped, as the fonts
    // kern letters only closer together.
    qreal sum(QByteArrayView stored) {
        qreal w = 0;
        for (const char ch : stored) {
            const uchar b = uchar(ch);
            // A single stored byte is decoded as one cp1250 letter and measured alone.
            if (advance_[b] < 0) {
                QString letter;
                kx::cp1250::appendDecoded(letter, QByteArrayView(&ch, 1));
                advance_[b] = fm_.horizontalAdvance(letter);
            }
            w += advance_[b];
        }
        return w;
    }

private:
    QFontMetricsF fm_;
    std::array<qreal, 256> advance_;
};

// The widest cell of column c, as wide as the font draws it (or a pixel more).
// Shaping a cell costs microseconds; only the cells whose letters could make them
// wider than the widest shaped so far are decoded and shaped.
int widestCell(const QFontMetrics &fm, LetterAdvances &letters, const std::vector<kx::DetailRow> &rows, int c) {
    // bound is the summed letter advances, which the shaped width never exceeds.
    struct Candidate {
        qreal bound;
        QByteArrayView text;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(rows.size());
    for (const kx::DetailRow &r : rows) {
        const QByteArrayView text = r.stored(c);
        // Empty cells are skipped, so a column whose cells are all empty returns 0.
        if (!text.isEmpty())
            candidates.push_back({letters.sum(text), text});
    }
    // Widest bound first, taken from a heap: only the few widest are ever taken.
    // A text equal to one shaped already is not shaped again.
    const auto narrower = [](const Candidate &a, const Candidate &b) { return a.bound < b.bound; };
    // The heap puts the largest bound on top, so the loop can stop as soon as no remaining text
    // can beat the widest.
    std::make_heap(candidates.begin(), candidates.end(), narrower);
    std::vector<QByteArrayView> shaped;
    int widest = 0;
    while (!candidates.empty()) {
        std::pop_heap(candidates.begin(), candidates.end(), narrower);
        const Candidate k = candidates.back();
        candidates.pop_back();
        // A shaped width is rounded to whole pixels: below half a pixel over the
        // widest, no text left can be wider.
        if (k.bound < widest + 0.5)
            break;
        // Within a pixel and a half, none can be more than one pixel wider: one
        // pixel more holds them all without shaping them.
        if (k.bound < widest + 1.5)
            return widest + 1;
        // Equal byte views are compared by content, so a repeated text such as a common town is
        // shaped only once.
        if (std::find(shaped.begin(), shaped.end(), k.text) != shaped.end())
            continue;
        shaped.push_back(k.text);
        QString text;
        kx::cp1250::appendDecoded(text, k.text);
        widest = std::max(widest, fm.horizontalAdvance(text));
    }
    // Reached when every candidate was shaped or skipped.
    return widest;
}

// Items flow left to right and wrap, with no selection; callers make the items checkable.
QListWidget *checkList(QWidget *parent, const char *name) {
    auto *l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFlow(QListView::LeftToRight);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}
} // namespace

DetailedTable::DetailedTable(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form45"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kx::uiText(662));
    setSizeGripEnabled(true);
    // updateSmallestSize may raise this width once the button captions are known.
    setMinimumSize(714, 414);

    model_ = new kx::DetailTableModel(this);
    SortGrid1 = new QTableView(this);
    SortGrid1->setObjectName(QStringLiteral("SortGrid1"));
    SortGrid1->setAccessibleName(kx::uiText(662)); // a table is not named by the captions around it
    SortGrid1->setModel(model_);
    SortGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SortGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SortGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SortGrid1->verticalHeader()->hide();
    SortGrid1->verticalHeader()->setDefaultSectionSize(19);
    SortGrid1->setWordWrap(false);
    QHeaderView *header = SortGrid1->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    SortGrid1->setMouseTracking(true);
    // Mouse moves over the cells reach eventFilter, which clears posledniotevreny.
    SortGrid1->viewport()->installEventFilter(this);
    // Header clicks sort through sortBy on the model's vector; the view's own sorting is not used.
    connect(header, &QHeaderView::sectionClicked, this, &DetailedTable::sortBy);
    // naplngrid moves sections back while loading, and those moves must not mark the columns as
    // moved by the user.
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        if (!nacitanitabulky)
            sloupcepresunuty = true;
    });
    connect(SortGrid1, &QTableView::doubleClicked, this, &DetailedTable::SortGrid1DblClick);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    static_cast<QFrame *>(Panel1)->setFrameShape(QFrame::HLine);
    static_cast<QFrame *>(Panel1)->setFrameShadow(QFrame::Sunken);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Label1 = new QLabel(kx::uiText(558), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckListBox1 = checkList(Panel2, "CheckListBox1");
    Label2 = new QLabel(kx::uiText(20) + QLatin1Char(':'), Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    CheckListBox2 = checkList(Panel3, "CheckListBox2");
    CheckListBox1->setAccessibleName(kx::captionAsName(kx::uiText(558))); // "Zobrazit kategorie"
    CheckListBox2->setAccessibleName(kx::uiText(20));
    // The grid, the header and both tick lists are filtered, so eventFilter can drop their
    // activation repaints.
    SortGrid1->installEventFilter(this);
    SortGrid1->horizontalHeader()->viewport()->installEventFilter(this);
    CheckListBox1->viewport()->installEventFilter(this);
    CheckListBox2->viewport()->installEventFilter(this);
    // itemChanged also fires while the constructor adds checked items; nacitanitabulky makes both
    // handlers return early then.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1ClickCheck(); });
    connect(CheckListBox2, &QListWidget::itemChanged, this, [this] { CheckListBox2ClickCheck(); });

    auto button = [this](QPushButton *&b, const char *name, int slot, const char *icon) {
        b = new QPushButton(kx::uiText(slot), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        if (icon)
            b->setIcon(kx::themeIcon(QString::fromLatin1(icon)));
    };
    button(Button2, "Button2", 28, "document-edit");
    button(BitBtn4, "BitBtn4", 29, "edit-delete");
    button(BitBtn2, "BitBtn2", 373, "document-save-as");
    button(BitBtn1, "BitBtn1", 64, "document-print");
    button(BitBtn3, "BitBtn3", 26, "help-contents");
    button(Button1, "Button1", 282, "window-close");
    // Pressing Enter presses Close, since every button has autoDefault off.
    Button1->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &DetailedTable::Button2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &DetailedTable::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &DetailedTable::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &DetailedTable::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &DetailedTable::BitBtn3Click);
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });

    // The minimum comes before the resize, so a restored size can never be narrower than the
    // button row.
    updateSmallestSize();
    // The last size, or maximised.
    if (const kx::WindowSize last = kx::detailedTableSize(); last.maximised) {
        // A normal size is set before maximising, so leaving the maximised state has a size to
        // return to.
        resize(900, 560);
        setWindowState(Qt::WindowMaximized);
    } else {
        // A stored 0 means no size was kept: the width becomes 900 and the height 560. A stored
        // 600 x 300 with a minimum width of 714 opens as 714 x 414.
        resize(last.width ? std::max(last.width, minimumWidth()) : std::max(900, minimumWidth()),
               last.height ? std::max(last.height, 414) : 560);
    }

    if (!kx::recordsState().dataini)
        otevridata(this);
    nacitanitabulky = true;
    const QStringList headers = kx::detailHeaders();
    // A file without [zmiz] reads as the defaults: they are held in the document
    // and go to the file with the next save that has a change to write.
    if (kx::recordsState().dataini) {
        kx::IniDocument &doc = *kx::recordsState().dataini;
        // The modified flag is put back, so writing the defaults alone does not force the data
        // file to be saved.
        const bool unsaved = doc.isModified();
        if (kx::writeDefaultHiddenColumns(doc, headers))
            doc.setModified(unsaved);
    }
    if (kx::recordsState().dataini) {
        const QStringList items = kx::categoryItems(*kx::recordsState().dataini);
        // Before any list has stored its ticks, everything shows rather than an empty table.
        const kx::TickRule rule = kx::recordsState().dataini->sectionExists(kx::kCheckSection)
                                      ? kx::TickRule::OnlyOne
                                      : kx::TickRule::AnyButZero;
        for (const auto &[name, on] : kx::readCategoryTicks(*kx::recordsState().dataini, items, rule)) {
            auto *it = new QListWidgetItem(name, CheckListBox1);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The grid is filled with the category ticks just added.
    naplngrid();
    // naplnseznamsloupcu, nactiskrytesloupce
    const std::vector<bool> hidden = kx::recordsState().dataini
                                         ? kx::hiddenColumns(*kx::recordsState().dataini, headers)
                                         : std::vector<bool>(size_t(headers.size()), false);
    // Only columns 1 to 19 are offered, and a hidden column shows unticked. Column 0 is always
    // hidden by naplngrid and is never listed.
    for (int c = 1; c <= 19; ++c) {
        auto *it = new QListWidgetItem(headers[c], CheckListBox2);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(hidden[size_t(c)] ? Qt::Unchecked : Qt::Checked);
    }
    // Once loading ends, the user's ticks and column moves count again.
    nacitanitabulky = false;
    zmizsloupce();
    rozmistitlacitka();
    // The table has the focus from the start, as the activation would give it
    // (the first in the focus chain).
    SortGrid1->setFocus();
}

DetailedTable::~DetailedTable() = default;

const std::vector<kx::DetailRow> &DetailedTable::rows() const { return model_->table.rows; }
const QStringList &DetailedTable::headers() const { return model_->table.headers; }

// The ticks are read in list order, with each item's text and whether it is ticked.
kx::CategoryTicks DetailedTable::categoryTicks() const {
    kx::CategoryTicks ticks;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        ticks.emplace_back(CheckListBox1->item(i)->text(), CheckListBox1->item(i)->checkState() == Qt::Checked);
    return ticks;
}

void DetailedTable::naplngrid() {
    // The caller's loading state is restored at the end, so the constructor's fill stays marked as
    // loading.
    const bool loading = nacitanitabulky;
    nacitanitabulky = true;
    // Without a document, the table has the headers and no rows.
    model_->reset(kx::recordsState().dataini ? kx::buildDetailTable(*kx::recordsState().dataini, categoryTicks())
                                             : kx::DetailTable{kx::detailHeaders(), {}});
    // A refill puts moved columns back in their places, sorted by surname.
    QHeaderView *header = SortGrid1->horizontalHeader();
    // Column order is reset to logical order, one section at a time, while nacitanitabulky keeps
    // sectionMoved from setting sloupcepresunuty.
    for (int c = 0; c < kx::kDetailColumns; ++c)
        if (header->visualIndex(c) != c)
            header->moveSection(header->visualIndex(c), c);
    // After a refill, the sort indicator is always surname ascending.
    sortColumn_ = kx::kDetailSurnameColumn;
    ascending_ = true;
    header->setSortIndicator(sortColumn_, Qt::AscendingOrder);
    SortGrid1->setColumnHidden(0, true);
    sloupcepresunuty = false;
    nacitanitabulky = loading;
    const bool any = !rows().empty();
    Button2->setEnabled(any);
    BitBtn4->setEnabled(any);
    if (any)
        selectRow(0);
}

// Column 0 is never shown, so the loop starts at 1.
void DetailedTable::zmizsloupce() {
    const std::vector<bool> hidden = kx::recordsState().dataini
                                         ? kx::hiddenColumns(*kx::recordsState().dataini, headers())
                                         : std::vector<bool>(size_t(kx::kDetailColumns), false);
    const QFontMetrics fm(SortGrid1->font());
    const QFontMetrics hfm(SortGrid1->horizontalHeader()->font());
    LetterAdvances letters(SortGrid1->font());
    for (int c = 1; c < kx::kDetailColumns; ++c) {
        if (hidden[size_t(c)]) {
            SortGrid1->setColumnHidden(c, true);
            continue;
        }
        SortGrid1->setColumnHidden(c, false);
        int widest = widestCell(fm, letters, rows(), c);
        const bool empty = widest == 0;
        // Each column is at least as wide as its header text plus 12, plus 12 more on the sort
        // column. With cells 80 wide and a header of 50, the width is 80 plus one 'X'.
        widest = std::max(widest, hfm.horizontalAdvance(headers()[c]) + (c == sortColumn_ ? 12 : 0) + 12);
        // A column with no text in any cell and a blank header shrinks to the width of "xx".
        SortGrid1->setColumnWidth(c, empty && headers()[c].trimmed().isEmpty()
                                         ? fm.horizontalAdvance(QStringLiteral("xx"))
                                         : widest + fm.horizontalAdvance(QLatin1Char('X')));
    }
}

// The current row is rebuilt from the document by its record number and stays at its position,
// even when its sort key changed.
void DetailedTable::aktualizujradu() {
    const int row = SortGrid1->currentIndex().row();
    if (row < 0 || row >= int(rows().size()) || !kx::recordsState().dataini)
        return;
    kx::DetailRow &r = model_->table.rows[size_t(row)];
    r = kx::detailRow(*kx::recordsState().dataini, r.record);
    model_->rowChanged(row);
}

// Gives the logical column at each visual position, so print and CSV follow the order the user
// dragged the columns into.
std::vector<int> DetailedTable::visualOrder() const {
    std::vector<int> order;
    const QHeaderView *header = SortGrid1->horizontalHeader();
    for (int v = 0; v < kx::kDetailColumns; ++v)
        order.push_back(header->logicalIndex(v));
    return order;
}

void DetailedTable::selectRow(int row) {
    // Column 1 is used because column 0 is always hidden.
    const QModelIndex index = model_->index(row, 1);
    SortGrid1->setCurrentIndex(index);
    SortGrid1->scrollTo(index);
}

void DetailedTable::sortBy(int column) {
    // Clicking the sorted column again reverses the order; clicking another column sorts it
    // ascending.
    if (column == sortColumn_)
        ascending_ = !ascending_;
    else
        ascending_ = true;
    sortColumn_ = column;
    const int keep = SortGrid1->currentIndex().row();
    // Record 0 is used when no row is current.
    const int record = keep >= 0 && keep < int(rows().size()) ? rows()[size_t(keep)].record : 0;
    kx::sortDetailRows(model_->table.rows, column, ascending_);
    model_->changedAll();
    SortGrid1->horizontalHeader()->setSortIndicator(column, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The row that holds the previously current record is selected again in its new place.
    for (size_t i = 0; i < rows().size(); ++i)
        if (rows()[i].record == record)
            selectRow(int(i));
}

namespace {
// The width of a check item: its box, the gap and its text.
int checkItemWidth(const QListWidget *list, const QString &text) {
    const QStyle *st = list->style();
    // The width is the check box, the gap, the text and 12 more pixels.
    return st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) +
           st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, list) +
           list->fontMetrics().horizontalAdvance(text) + 12;
}
int widestItem(const QListWidget *list) {
    // A list never gets cells narrower than 40 pixels.
    int w = 40;
    for (int i = 0; i < list->count(); ++i)
        w = std::max(w, checkItemWidth(list, list->item(i)->text()));
    return w;
}
} // namespace

int DetailedTable::buttonWidth() const {
    // As wide as the widest caption needs, in every language.
    int bw = 112;
    for (const QPushButton *b : {Button2, BitBtn4, BitBtn2, BitBtn1, BitBtn3, Button1})
        bw = std::max(bw, b->sizeHint().width());
    return bw;
}

void DetailedTable::updateSmallestSize() {
    // The six buttons in one row, with the window's margins.
    setMinimumSize(std::max(714, 6 * buttonWidth() + 4 * 6 + 6 + 22), 414);
}

void DetailedTable::rozmistitlacitka() {
    const int w = width(), h = height();
    const int bw = buttonWidth(), bh = 25, gap = 6;
    const int top = h - bh - 12;
    // Three buttons sit right of the middle and three left, 12 pixels above the bottom. With width
    // 900 and 112-pixel buttons, mid is 447 and Button2 starts at x 96.
    const int mid = (w - 6) / 2;
    BitBtn1->setGeometry(mid + 3, top, bw, bh);
    BitBtn3->setGeometry(mid + 3 + bw + gap, top, bw, bh);
    Button1->setGeometry(mid + 3 + 2 * (bw + gap), top, bw, bh);
    BitBtn2->setGeometry(mid - 3 - bw, top, bw, bh);
    BitBtn4->setGeometry(mid - 3 - 2 * bw - gap, top, bw, bh);
    Button2->setGeometry(mid - 3 - 3 * bw - 2 * gap, top, bw, bh);
    const int panelWidth = w - 23;
    // Seven columns where the texts leave room, fewer where they are long; as many
    // rows as the items need, two of categories and three of the 19 columns at least.
    const auto rowsOf = [panelWidth](const QListWidget *list, int cell) {
        // With the window 900 wide, panelWidth is 877 and the cell is at least 121. 19 column
        // ticks then fit 7 to a row, giving 3 rows of 20 plus 6, which is 66.
        const int columns = std::max(1, (panelWidth - 24) / cell);
        return (list->count() + columns - 1) / columns;
    };
    const int cell1 = std::max(widestItem(CheckListBox1), (panelWidth - 24) / kCheckColumns);
    const int cell2 = std::max(widestItem(CheckListBox2), (panelWidth - 24) / kCheckColumns);
    const int listHeight2 = std::max(46, rowsOf(CheckListBox1, cell1) * 20 + 6);
    const int listHeight3 = std::max(66, rowsOf(CheckListBox2, cell2) * 20 + 6);
    // The panels stack upward from the buttons: categories, then columns, then the line; the grid
    // fills the rest from the top and is at least 40 high.
    Panel2->setGeometry(11, top - 10 - 18 - listHeight2, panelWidth, 18 + listHeight2);
    Panel3->setGeometry(11, Panel2->y() - 4 - 18 - listHeight3, panelWidth, 18 + listHeight3);
    Panel1->setGeometry(11, Panel3->y() - 7 - 2, panelWidth, 2);
    for (QWidget *p : {Panel2, Panel3}) {
        QLabel *label = p == Panel2 ? Label1 : Label2;
        QListWidget *list = p == Panel2 ? CheckListBox1 : CheckListBox2;
        label->setGeometry(0, 0, panelWidth, 16);
        list->setGeometry(0, 18, panelWidth, p == Panel2 ? listHeight2 : listHeight3);
        list->setGridSize(QSize(p == Panel2 ? cell1 : cell2, 20));
    }
    SortGrid1->setGeometry(11, 10, panelWidth, std::max(40, Panel1->y() - 16 - 10));
}

void DetailedTable::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // Every resize lays everything out again, as nothing here uses a layout.
    rozmistitlacitka();
}

bool DetailedTable::eventFilter(QObject *watched, QEvent *event) {
    // After the mouse moves over the cells, the next double-click may open the same record again.
    if (watched == SortGrid1->viewport() && event->type() == QEvent::MouseMove)
        posledniotevreny = -1;
    // The views repaint themselves whole when the window becomes active, which
    // on a display comes just after the first frame: where the palette looks the
    // same active and inactive that second frame would paint the same pixels.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
        static_cast<QWidget *>(watched)->palette().isEqual(QPalette::Active, QPalette::Inactive))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DetailedTable::CheckListBox1ClickCheck() {
    if (nacitanitabulky)
        return;
    // A category change rebuilds the grid, resetting its sort and column order, then sizes the
    // columns again.
    naplngrid();
    zmizsloupce();
}

void DetailedTable::CheckListBox2ClickCheck() {
    if (nacitanitabulky || !kx::recordsState().dataini)
        return;
    std::vector<bool> shown;
    for (int i = 0; i < CheckListBox2->count(); ++i)
        shown.push_back(CheckListBox2->item(i)->checkState() == Qt::Checked);
    // Column ticks are stored and saved at once, unlike the category ticks, which wait for
    // FormClose.
    kx::writeHiddenColumns(*kx::recordsState().dataini, headers(), shown);
    ulozdata(this);
    zmizsloupce();
}

void DetailedTable::SortGrid1DblClick() { edit(); }

void DetailedTable::Button2Click() {
    // The Edit button clears the guard, so it always opens the current record.
    posledniotevreny = -1;
    edit();
}

void DetailedTable::edit() {
    const int row = SortGrid1->currentIndex().row();
    if (row < 0 || row >= int(rows().size()))
        return;
    const int n = rows()[size_t(row)].record;
    // The record last opened is not opened again until the guard is cleared.
    if (n - 1 == posledniotevreny)
        return;
    posledniotevreny = n - 1;
    if (kx::bla(n - 1, this) == kx::RecordOutcome::Saved) {
        kx::refreshProgram();
        // After columns were moved, the refill puts them back in order; otherwise only the edited
        // row is rebuilt.
        if (sloupcepresunuty) {
            naplngrid();
            zmizsloupce();
        } else {
            aktualizujradu();
        }
    }
}

void DetailedTable::BitBtn4Click() {
    const int row = SortGrid1->currentIndex().row();
    if (row < 0 || row >= int(rows().size()) || !kx::recordsState().dataini) {
        Button1->setFocus();
        return;
    }
    // The row is copied because removeRowAt erases it from the model.
    const kx::DetailRow r = rows()[size_t(row)];
    const int last = kx::recordCount(*kx::recordsState().dataini);
    // The last record moves into this number; saved.
    if (kx::confirmDeleteRecord(this, r.record,
                                QLatin1Char('"') + r.cell(1) + QLatin1Char(' ') + r.cell(2) + QLatin1Char('"'))) {
        model_->removeRowAt(row);
        // The row of the moved record takes its new number.
        for (size_t i = 0; i < rows().size(); ++i) {
            kx::DetailRow &moved = model_->table.rows[i];
            // With 50 records, deleting record 7 renumbers the row of record 50 to 7; deleting
            // record 50 itself renumbers nothing.
            if (moved.record == last && last != r.record) {
                moved.renumber(r.record);
                model_->rowChanged(int(i));
            }
        }
        posledniotevreny = -1;
        // The main window and its event table follow the new numbering.
        kx::refreshProgram();
        const bool any = !rows().empty();
        Button2->setEnabled(any);
        BitBtn4->setEnabled(any);
        if (any)
            selectRow(std::min(row, int(rows().size()) - 1));
    }
    Button1->setFocus();
}

void DetailedTable::BitBtn1Click() {
    kx::TableReport table;
    std::vector<int> shown;
    // Only visible columns are printed, in their visual order; the table is copied into the
    // painting callback.
    for (int c : visualOrder())
        if (!SortGrid1->isColumnHidden(c))
            shown.push_back(c);
    for (int c : shown)
        table.header << headers()[c];
    for (const kx::DetailRow &r : rows()) {
        QStringList cells;
        for (int c : shown)
            cells << r.cell(c);
        table.rows.push_back(cells);
    }
    kx::printPages(
        this, [table](QPagedPaintDevice &device) { return kx::paintTableReport(table, device); },
        kx::editionProductName(kx::textsState().cislojazyka) + QStringLiteral(" - ") + kx::uiText(662));
    Button1->setFocus();
}

bool DetailedTable::ulozcsv(const QString &path) {
    kx::FileError failure = kx::FileError::Other;
    // On failure, the error names the path and the reason, and false is returned.
    if (!kx::writeFileAtomically(path, kx::detailCsv(headers(), rows(), visualOrder()), nullptr, &failure)) {
        kx::MessageBoxes::error(this, kx::uiText(kTextDataNotSaved).arg(path, kx::fileErrorText(failure)));
        return false;
    }
    return true;
}

void DetailedTable::BitBtn2Click() {
    QString path = QFileDialog::getSaveFileName(this, kx::uiText(373), QString(), QStringLiteral("*.csv (*.csv)"));
    if (!path.isEmpty()) {
        // ".csv" is added only to a name without a suffix: "list" becomes "list.csv", while
        // "list.txt" is kept.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".csv");
        ulozcsv(path);
    }
    Button1->setFocus();
}

void DetailedTable::BitBtn3Click() {
    kx::MessageBoxes::information(this, kx::uiText(663));
    Button1->setFocus();
}

// Every way the dialog is finished goes through done, so FormClose runs before the base class
// hides the window.
void DetailedTable::done(int r) {
    FormClose();
    QDialog::done(r);
}

void DetailedTable::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    if (kx::recordsState().dataini) {
        // The whole file is written only when the ticks or something else in the
        // document changed: at 32,000 people a save is 16 MB.
        kx::IniDocument &doc = *kx::recordsState().dataini;
        kx::writeDetailCategoryTicks(doc, categoryTicks());
        if (doc.isModified())
            ulozdata(this);
    }
    // The size is stored with a flag for the maximised or full-screen state; the constructor then
    // opens maximised again.
    kx::setDetailedTableSize({width(), height(), bool(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))});
}

} // namespace kx
