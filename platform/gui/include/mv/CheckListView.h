#pragma once
// The list of the list windows: one line per document, a tick column first,
// shown a page at a time. Ticks are kept across pages; the window reads the
// keys of the ticked lines (every page) to act on them.
//
// In the window's own tick rule (TickMode::Window) the user cannot tick a
// box directly: a click anywhere on a line, or Space on the current line,
// reports the line once (rowClicked), and the window decides which lines are
// ticked (setTickedRow). Windows whose rule is "toggle the clicked line,
// clear the others" use it.

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableWidget>

namespace mv {

class CheckListView : public QTableWidget {
    Q_OBJECT
  public:
    struct Row {
        QString key;        // what the window acts on (a document number)
        QStringList cells;  // the columns after the tick
    };

    enum class TickMode {
        User,    // the user ticks the boxes
        Window,  // clicks are reported; the window sets the ticks
    };

    explicit CheckListView(QWidget* parent = nullptr);

    void setTickMode(TickMode mode);
    TickMode tickMode() const { return mode_; }

    // The alignment of a column's cells (0 is the tick column); amounts are
    // shown right-aligned.
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // The captions, the tick column's first.
    void setHeaders(const QStringList& headers);
    // Replaces the lines; none is ticked, the first page is shown.
    void setRows(const QList<Row>& rows);
    int rowTotal() const { return static_cast<int>(rows_.size()); }

    // Lines a page; 0 shows every line on one page.
    void setPageSize(int lines);
    int pageSize() const { return pageSize_; }
    // Pages count from 0; an empty list has one empty page.
    int page() const { return page_; }
    int pageCount() const;
    void setPage(int page);
    // False (and no change) on the last, or the first, page.
    bool nextPage();
    bool previousPage();

    void tickAllOnPage(bool ticked = true);
    void setTicked(const QString& key, bool ticked);
    bool isTicked(const QString& key) const;
    // The keys of the ticked lines of every page, in the order of the lines.
    QStringList tickedKeys() const;
    QStringList keysOnPage() const;

    // Lines by their position among all lines (every page).
    void setTickedRow(int row, bool ticked);
    bool isTickedRow(int row) const;

  signals:
    void pageChanged(int page);
    // Window tick mode: the user clicked the line at `row` (among all lines)
    // or pressed Space on it.
    void rowClicked(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fill();
    int lineOf(int tableRow) const;
    void tickChanged(QTableWidgetItem* item);

    QList<Row> rows_;
    QList<bool> ticked_;
    int pageSize_ = 0;
    int page_ = 0;
    bool filling_ = false;
    TickMode mode_ = TickMode::User;
    QHash<int, Qt::Alignment> alignments_;
};

}  // namespace mv
