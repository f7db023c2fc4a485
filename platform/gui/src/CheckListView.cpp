/*
 * Shows rows of data in a table whose first column holds a tick box, one page at a time. The rows
 * and their ticks live in rows_ and ticked_, which share the same indexes, and fill() rebuilds the
 * visible cells from them. Each tick cell carries its row's index, so a user's tick finds its way
 * back to ticked_ through tickChanged(), while filling_ keeps the view's own writes off that
 * route. In TickMode::Window a click or Space only emits rowClicked, and the tick itself has to be
 * set through the class's methods.
 */
#include "mv/CheckListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace mv {

namespace {

// Amounts are right-aligned: a little room between them and the rule of
// the next column, which they would otherwise touch.
class CellMargins : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kMargin = 4;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        // Cells that are not right-aligned, or have no text, need no extra room and take the
        // standard painting.
        if (!(o.displayAlignment & Qt::AlignRight) || o.text.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = o.text;
        // Without its text the style draws only the background, selection and tick box. The text
        // is put back afterwards because the text rectangle is worked out from the option's
        // contents.
        o.text.clear();
        const QWidget* widget = o.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        o.text = text;
        // The style's own margin of a cell's text, and ours after it.
        const int styleMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // With a style margin of 3, a rectangle 60 pixels wide loses 3 on the left and 3 + 4 on
        // the right, leaving 50; a longer text is elided.
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &o, widget)
                               .adjusted(styleMargin, 0, -(styleMargin + kMargin), 0);
        const QPalette::ColorGroup group = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (o.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
        painter->save();
        painter->setFont(o.font);
        painter->setPen(o.palette.color(
            group, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(room, static_cast<int>(o.displayAlignment),
                          o.fontMetrics.elidedText(text, o.textElideMode, room.width()));
        painter->restore();
    }

    // Asks for the same extra pixels that paint() takes off, so a column sized to its contents has
    // room for its amounts.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        if (alignment.isValid() && (alignment.toInt() & Qt::AlignRight)) size.rwidth() += kMargin;
        return size;
    }
};

}  // namespace

CheckListView::CheckListView(QWidget* parent) : QTableWidget(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CellMargins(this));
    verticalHeader()->setVisible(false);
    // A selected row would set every caption in bold, wider than the column
    // sized to its caption, and cut it.
    horizontalHeader()->setHighlightSections(false);
    setColumnCount(1);
    connect(this, &QTableWidget::itemChanged, this, &CheckListView::tickChanged);
    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& index) {
        if (mode_ != TickMode::Window || !index.isValid()) return;
        const int line = lineOf(index.row());
        if (line >= 0) emit rowClicked(line);
    });
}

void CheckListView::setTickMode(TickMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    fill();
}

void CheckListView::setColumnAlignment(int column, Qt::Alignment alignment) {
    alignments_.insert(column, alignment);
    fill();
}

// Stores the tick of a row on whichever page, but touches a cell only if the row is on the current
// one. With 10 lines a page and page_ at 2, row 23 is table row 3, while row 5 gives -15 and is
// only stored. An index out of range is ignored.
void CheckListView::setTickedRow(int row, bool ticked) {
    if (row < 0 || row >= ticked_.size()) return;
    ticked_[row] = ticked;
    const int first = pageSize_ == 0 ? 0 : page_ * pageSize_;
    const int tableRow = row - first;
    if (tableRow < 0 || tableRow >= rowCount()) return;
    if (QTableWidgetItem* it = item(tableRow, 0)) {
        filling_ = true;
        it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        filling_ = false;
    }
}

bool CheckListView::isTickedRow(int row) const {
    return row >= 0 && row < ticked_.size() && ticked_[row];
}

// Turns a table row into an index into rows_, which differs from it on later pages; -1 means there
// is no tick cell.
int CheckListView::lineOf(int tableRow) const {
    const QTableWidgetItem* it = item(tableRow, 0);
    return it ? static_cast<int>(it->data(Qt::UserRole + 1).toLongLong()) : -1;
}

void CheckListView::keyPressEvent(QKeyEvent* event) {
    if (mode_ == TickMode::Window && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Space on the current line does what a click on it does.
        const int line = currentRow() >= 0 ? lineOf(currentRow()) : -1;
        if (line >= 0) emit rowClicked(line);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CheckListView::setHeaders(const QStringList& headers) {
    // Column 0 stays even for an empty header list, since the tick cells live there.
    setColumnCount(std::max(1, static_cast<int>(headers.size())));
    setHorizontalHeaderLabels(headers);
    fill();
}

// New rows start unticked on the first page. pageChanged is emitted even if the page was 0
// already, as the page count may differ.
void CheckListView::setRows(const QList<Row>& rows) {
    rows_ = rows;
    ticked_ = QList<bool>(rows_.size(), false);
    page_ = 0;
    fill();
    emit pageChanged(page_);
}

// Zero, or a negative number turned into zero, puts all rows on one page. If fewer pages remain,
// page_ is pulled back to the last.
void CheckListView::setPageSize(int lines) {
    pageSize_ = std::max(0, lines);
    page_ = std::min(page_, pageCount() - 1);
    fill();
    emit pageChanged(page_);
}

// Rounds up: 25 rows at 10 a page give (25 + 9) / 10 = 3. An empty list counts as one page, which
// keeps the upper bound of the clamp in setPage() from falling below 0.
int CheckListView::pageCount() const {
    if (pageSize_ == 0 || rows_.isEmpty()) return 1;
    return static_cast<int>((rows_.size() + pageSize_ - 1) / pageSize_);
}

void CheckListView::setPage(int page) {
    page = std::clamp(page, 0, pageCount() - 1);
    if (page == page_) return;
    page_ = page;
    fill();
    emit pageChanged(page_);
}

bool CheckListView::nextPage() {
    if (page_ + 1 >= pageCount()) return false;
    setPage(page_ + 1);
    return true;
}

bool CheckListView::previousPage() {
    if (page_ == 0) return false;
    setPage(page_ - 1);
    return true;
}

// filling_ stays off here, so each box that changes reaches tickChanged() and is stored; rows on
// other pages keep their ticks.
void CheckListView::tickAllOnPage(bool ticked) {
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, 0)) it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Rows sharing a key are all set together, whereas isTicked() needs just one of them ticked.
void CheckListView::setTicked(const QString& key, bool ticked) {
    for (qsizetype i = 0; i < rows_.size(); ++i)
        if (rows_[i].key == key) ticked_[i] = ticked;
    fill();
}

bool CheckListView::isTicked(const QString& key) const {
    for (qsizetype i = 0; i < rows_.size(); ++i)
        if (rows_[i].key == key && ticked_[i]) return true;
    return false;
}

QStringList CheckListView::tickedKeys() const {
    QStringList keys;
    for (qsizetype i = 0; i < rows_.size(); ++i)
        if (ticked_[i]) keys.append(rows_[i].key);
    return keys;
}

QStringList CheckListView::keysOnPage() const {
    QStringList keys;
    for (int r = 0; r < rowCount(); ++r) keys.append(item(r, 0)->data(Qt::UserRole).toString());
    return keys;
}

void CheckListView::fill() {
    filling_ = true;
    const qsizetype first = pageSize_ == 0 ? 0 : qsizetype(page_) * pageSize_;
    // At 10 rows a page, page 2 of 25 rows runs from 20 up to, but not including, 25, so the last
    // page may be short.
    const qsizetype last = pageSize_ == 0 ? rows_.size() : std::min(rows_.size(), first + pageSize_);
    const int columns = columnCount();
    clearContents();
    setRowCount(static_cast<int>(std::max<qsizetype>(0, last - first)));
    for (qsizetype i = first; i < last; ++i) {
        const int r = static_cast<int>(i - first);
        auto* tick = new QTableWidgetItem;
        // In the window's rule the box only shows the tick the window set.
        tick->setFlags(mode_ == TickMode::User
                           ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tick->setCheckState(ticked_[i] ? Qt::Checked : Qt::Unchecked);
        tick->setData(Qt::UserRole, rows_[i].key);
        tick->setData(Qt::UserRole + 1, static_cast<qlonglong>(i));
        if (alignments_.contains(0)) tick->setTextAlignment(alignments_.value(0));
        setItem(r, 0, tick);
        for (int c = 1; c < columns; ++c) {
            // The row's texts start at column 1, and value() yields an empty one where a row has
            // fewer cells than headers.
            auto* cell = new QTableWidgetItem(rows_[i].cells.value(c - 1));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (alignments_.contains(c)) cell->setTextAlignment(alignments_.value(c));
            setItem(r, c, cell);
        }
    }
    filling_ = false;
}

void CheckListView::tickChanged(QTableWidgetItem* it) {
    if (filling_ || it->column() != 0) return;
    const qsizetype i = it->data(Qt::UserRole + 1).toLongLong();
    if (i >= 0 && i < ticked_.size()) ticked_[i] = it->checkState() == Qt::Checked;
}

}  // namespace mv
