#pragma once
// The machinery the one-table list windows share around their CheckListView
// (the self-paid lists, the import SSP lists): the page size box and the
// page arrows, the ticks of a click, "Pilih Semua" and a range of rows, the
// search criterion and keyword, and the commands' common steps: one ticked
// line to open, the delete of the ticked lines as one action, the print
// question. The window keeps its lines, its header and its columns; the
// pager asks it which lines match and what their cells are.

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "mv/ReportDispatcher.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mv {
class CheckListView;
}

class CheckListPager : public QObject {
  public:
    struct Hooks {
        // The window's lines the criterion (the index in the criteria box)
        // and the trimmed keyword let through, in the order shown.
        std::function<QList<int>(int criterion, const QString& keyword)> matching;
        // The cells of a line after "No.".
        std::function<QStringList(int line)> cells;
        // The list read afresh (when the page begins beyond the last line).
        std::function<void()> reload;
        // "T&ampilkan" shows the first page of what it finds.
        bool searchFromFirstPage = false;
        // Leaving the range's first box puts it within the page's rows.
        bool rangeFromChecked = true;
        // The end of the paging and search controls' names: a window of two
        // lists tells them apart by it ("Final", "TdFinal").
        QString suffix = QStringLiteral("Final");
        // The names of "Pilih Semua", "Baris :" and the range's two boxes.
        QString filterNames[4] = {QStringLiteral("Check1"), QStringLiteral("Check3"), QStringLiteral("Text6"),
                                  QStringLiteral("Text7")};
        // In a window of several lists, a click on a row, "Pilih Semua" or
        // "Baris :" takes the ticks and boxes of the others (release them).
        std::function<void()> others = {};
        // The boxes' and the search button's captions.
        QString rangeCaption = QStringLiteral("Baris :");
        QString searchCaption = QStringLiteral("T&ampilkan");
        // The middle of the search controls' names ("cmbCari<name>"): "Lv"
        // and the suffix when none is given.
        QString searchName = {};
        // The row's key of a line (its slip number, say); the line's index
        // when none is given, which tickedLines() reads back.
        std::function<QString(int line)> key = {};
        // "Pilih Semua" and "Baris :" act on every change of their tick, the
        // program's own too, as the slip lists' boxes always have.
        bool everyChange = false;
        // Leaving the page size box shows its first page even when the size
        // stayed.
        bool sizeRestarts = false;
        // After a fill, instead of clearing this list's boxes and closing its
        // range: the window clears the boxes of the lists it shows together
        // (a page turn then leaves the range boxes' state to it).
        std::function<void()> filled = {};
    };

    CheckListPager(QWidget* window, mv::CheckListView* view, Hooks hooks);

    // The row of "Jumlah Data Per Halaman :" (txtDataFinal), the arrows and
    // txtPageFinal; made where the window places it.
    QHBoxLayout* pagingRow();
    // The groups "Filter Data" (Check1, Check3, Text6, Text7) and "Cari
    // Data" (cmbCariLvFinal, txtCariLvFinal, cmdCariLvFinal).
    QHBoxLayout* toolsRow();
    // The pieces of those rows, for a window that places them itself: the
    // arrows around txtPage, the label and the page size box, the groups.
    void addArrows(QHBoxLayout* row);
    void addPageSize(QHBoxLayout* row);
    QGroupBox* filterGroup();
    QGroupBox* searchGroup();
    QLineEdit* pageSizeBox() const { return txtDataFinal_; }
    QLineEdit* pageBox() const { return txtPageFinal_; }
    QLineEdit* keywordBox() const { return txtCari_; }
    QComboBox* criteriaBox() const { return cmbCari_; }
    QPushButton* searchButton() const { return cmdCari_; }
    QCheckBox* selectAllBox() const { return check1_; }
    QCheckBox* rangeBox() const { return check3_; }
    // The line of each row of the page shown.
    const QList<int>& pageLines() const { return pageLines_; }

    // An activation: a hundred lines a page from the first, the criteria
    // given with the first chosen, no keyword, "Pilih Semua" cleared.
    void restart(const QStringList& criteria);
    // A hundred lines a page from the first, the criteria and keyword kept.
    void restartPages();
    // The first page of every line: the first criterion, no keyword.
    void showAll();
    // The ticks of the list and its boxes cleared, the range closed.
    void release();
    // The matching lines put into the view, the current page's rows.
    void fill();
    // The window's lines ticked (every page), in the view's order.
    QList<int> tickedLines() const;
    // The one ticked line to change: told "Pilih Salah Satu Data Yang Akan
    // Diubah" or "Pilih Data Yang Akan Diubah" otherwise.
    std::optional<int> oneTicked() const;

    struct Deletion {
        // Whether a line's entry is still stored; nothing after a failed
        // query (its message shown).
        std::function<std::optional<bool>(int line)> stored;
        // The message that stops the delete at a line no longer stored.
        std::function<QString(int line)> missing;
        // Deletes a line's entry inside the delete's action.
        std::function<bool(int line)> remove;
    };
    // Deletes the ticked lines as one action, after "Pilih Data Yang Akan
    // Dihapus" or the question; a line gone meanwhile, a failure or a
    // cancel keeps every one. True when the delete landed ("Data Berhasil
    // Dihapus" told).
    bool removeTicked(const Deletion& deletion) const;

    // The list closes for the entry window it made, which then shows as a
    // work window.
    static void handOver(QWidget* list, std::unique_ptr<QWidget> entry);

    // The view keeps room for `rows` rows under its titles (and a sideways
    // scroll bar), however low the work area: a window whose lists would
    // shrink below that scrolls its page instead.
    static void keepRowsInSight(mv::CheckListView* view, int rows = 8);

    // The width a column needs for its title: a title wider than kLongTitle
    // pixels as two lines (wrapTitles), broken where the longer line is
    // shortest; a margin each side.
    static constexpr int kLongTitle = 200;
    static int titleWidth(const mv::CheckListView* view, const QString& title);
    // Where a title is longer than kLongTitle, the view's titles wrap onto a
    // second line of its header, which is two lines high.
    static void wrapTitles(mv::CheckListView* view);

  private:
    int pageCount() const;
    void turn(int to);
    bool checkPageSize();
    void rowClicked(int row);
    void selectAll();
    void rangeClicked();
    void enableRange(bool on);
    bool checkRangeFrom();
    bool checkRangeTo();

    QWidget* window_;
    mv::CheckListView* view_;
    Hooks hooks_;
    QList<int> shown_;  // the lines that match, in order
    QList<int> pageLines_;
    int pageSize_ = 100;
    int page_ = 1;
    QLineEdit* txtDataFinal_ = nullptr;
    QLineEdit* txtPageFinal_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QComboBox* cmbCari_ = nullptr;
    QLineEdit* txtCari_ = nullptr;
    QPushButton* cmdCari_ = nullptr;
};
