#pragma once
// The list of the list windows: one line per document, a tick column first,
// shown a page at a time. Ticks are kept across pages; the window reads the
// keys of the ticked lines (every page) to act on them.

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

    explicit CheckListView(QWidget* parent = nullptr);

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

  signals:
    void pageChanged(int page);

  private:
    void fill();
    void tickChanged(QTableWidgetItem* item);

    QList<Row> rows_;
    QList<bool> ticked_;
    int pageSize_ = 0;
    int page_ = 0;
    bool filling_ = false;
};

}  // namespace mv
