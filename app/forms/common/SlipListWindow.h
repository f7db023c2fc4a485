#pragma once
// The two-chapter slip list window every family shares: the list header
// with its totals and two chapters of list lines, one above the other. Each
// chapter is read once per activation and then paged, searched and sorted in
// memory; only the rows of the current page are put into its view. From
// here the user opens one slip, deletes marked slips (one action) or prints
// slips or the list. What differs between the families (captions, columns,
// the list's load, which window opens a form code, how a slip is deleted,
// what prints) is the family's table.

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "CellTable.h"
#include "forms/common/BoxCells.h"
#include "forms/common/CheckListPager.h"
#include "mv/Database.h"
#include "mv/RecordBinding.h"

class CheckListPager;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace mv {
class CheckListView;
}

class SlipListWindow;

struct SlipListTable {
    // What a list load hands to the window: false when the list could not be
    // read (the class has said why); the header record and the two chapters.
    struct Loaded {
        bool ok = false;
        mv::Recordset header;
        mv::Recordset lines[3];
    };
    struct Total {
        QString label, field, box;
    };
    // A column of a chapter of its own columns.
    struct Column {
        QString title;
        QString field;
        enum Kind { Text, Npwp, Amount } kind = Text;
        int width = 0;
        bool sorts = false;
    };
    struct Chapter {
        QString caption;
        QString listName;
        // The totals under the chapter's caption: field and box name.
        QString grossField, grossBox;
        QString taxField, taxBox;
        // The line's fields by name: NPWP, address, name, number, date,
        // gross, tax and the remark (none where the family keeps none).
        QStringList fields;
    };
    // A list whose columns after the NPWP are amounts alone (the broker
    // list): their line fields, shown in this order; the address field
    // follows the NPWP. Its totals are then these, labelled.
    QStringList amounts;
    QList<Total> totals;
    // How a marked slip fared in a delete.
    enum class Deleted { Done, Failed, PassedOver };

    QString objectName;
    QString caption;
    int helpContext = 0;
    // The article whose period, active flag and form-code lookup the list uses.
    int article = 21;
    Chapter chapters[3];
    // What a chapter has of its own beyond the families' common layout.
    struct ChapterOwn {
        // A chapter of its own columns after "No." (the PPh 15 list): the
        // line's fields as they stand, the NPWP masked, amounts "#,##0"; the
        // slip number is still fields[3]. Its criteria after "Semua Data"
        // search the columns `searched` (indexes into `columns`), and it
        // sorts by its column 2 at each activation. None: the table's layout.
        QList<Column> columns;
        QStringList criteria;
        QList<int> searched;
        // The tab the chapter stands on (a list with a chapter on tab 1 has
        // tabs), its totals where they are labelled its own, and the names
        // of its controls where they are not the list's usual ones.
        int tab = 0;
        QList<Total> ownTotals;
        QString controlSuffix;  // the pager's: "Final", "TdFinal" by default
        QString searchName;     // "cmbCari<name>" ...: "Lv" + controlSuffix by default
        QString searchCaption;
        QString filterNames[4];  // "Pilih Semua", "Baris", from, to
    };
    ChapterOwn own[3];

    // A list of one chapter (A) has no list B; a third chapter (C) stands
    // on a tab of its own.
    int chapterCount = 2;
    // The tabs' captions of a list with a chapter on tab 1.
    QString tabCaptions[2];
    // The window chapter C's "&Baru" opens for a new entry (none: no button).
    QString newWindow;
    QString newButton;
    QString newForm;
    // The edit and delete buttons' names.
    QString editButton = QStringLiteral("cmdUbah");
    QString deleteButton = QStringLiteral("cmdHapus");
    // The agent group's title.
    QString agentTitle = QStringLiteral("Pemotong Pajak :");
    // The line field that goes with the slip number into a row's key and to
    // removeKeyed (the exchange of a broker line).
    QString keyField;
    // The column titles after the tick column: "No.", the NPWP with the
    // address, name, number, date, gross, tax and, where the family keeps
    // one, the line's remark.
    QStringList titles;
    // Minimum widths in pixels of the tick column and each titled column (0:
    // the title's own); the NPWP column takes what the others leave.
    std::vector<int> widths;
    QString npwpSeparator = QStringLiteral("/");
    QStringList criteria;
    // The PPh 4(2) list shows the date before the number (the columns and
    // their sort keys swap places) and searches the date where the others
    // search the address.
    bool dateBeforeNumber = false;
    // A marked slip whose form is not one the commands handle (or cannot be
    // told) stops a delete with one message naming it; otherwise it is
    // passed over.
    bool unhandledStopsDelete = false;
    // Runs before a form code's window opens for a stored slip (the slip
    // window's variant in the shell).
    std::function<void(int chapter, const QString& formCode, const QString& number)> beforeOpen;
    // The print choices Opt_3 (chapter A's slips), Opt_4 (chapter B's) and
    // Opt_5 (the list itself, under listCode with the number "-").
    // With a fourth caption (a list of three chapters): Opt_5 prints chapter
    // C's entries and Opt_6 the list.
    QString printCaptions[4];
    // The form codes each print choice may send: a choice is enabled only
    // when each can be printed (none given: whenever printing is there).
    QStringList printCodes[4];
    QString listCode;
    QString deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus?");
    // The chapter's rows (0 A, 1 B) of a form code that a command may act on.
    std::function<bool(int chapter, const QString& formCode)> handles;
    // The rows of a form code that a print of the chapter's slips prints;
    // none given: those the other commands act on.
    std::function<bool(int chapter, const QString& formCode)> prints;
    std::function<Loaded()> load;
    // The window a form code of a chapter opens; empty when none.
    std::function<QString(int chapter, const QString& formCode)> windowFor;
    // Deletes one slip inside the delete's ActionScope.
    std::function<Deleted(int chapter, const QString& formCode, const QString& number)> remove;
    // For a list keyed by keyField: deletes one slip with the key's item.
    std::function<Deleted(int chapter, const QString& formCode, const QString& number, const QString& item)>
        removeKeyed;
    // The agent's boxes above the chapters, "Pemotong Pajak :": box name and
    // header field of the NPWP, month, year, correction, name and address.
    struct Box {
        QString name, field;
    };
    Box agent[6];
    // The agent's boxes from a list header's cell table, whose first six
    // cells are the agent's NPWP, name and address, the month, the year and
    // the correction, each shown in the box ("txtfld_<box>") the table
    // gives, or in a window whose boxes bear their cells' names, in
    // "txt<cell>".
    enum class AgentBoxes { Numbered, NamedAfterCell };
    template <class Header>
    void agentFrom(const Header& header, AgentBoxes boxes = AgentBoxes::Numbered) {
        static constexpr int kCellOf[6] = {0, 3, 4, 5, 1, 2};
        for (int i = 0; i < 6; ++i) {
            const auto& cell = header.at(kCellOf[i]);
            agent[i] = {boxes == AgentBoxes::Numbered ? QStringLiteral("txtfld_%1").arg(cell.box)
                                                      : QStringLiteral("txt") + cell.field(),
                        cell.field()};
        }
    }
    // Each chapter's gross and tax totals from a list header's cell table:
    // its amount cells in their order, a pair a chapter, each shown in the
    // box ("txtfld_<box>") the table gives.
    template <class Header>
    void totalsFrom(const Header& header) {
        eachTotal(header, [this](int n, const QString& field, const QString& box) {
            Chapter& c = chapters[n / 2];
            (n % 2 ? c.taxField : c.grossField) = field;
            (n % 2 ? c.taxBox : c.grossBox) = box;
        });
    }
    // The totals of a list of amounts alone (see `amounts`) from its
    // header's cell table: its amount cells in their order, each under its
    // label and shown in the box the table gives.
    template <class Header>
    void totalsFrom(const Header& header, const QStringList& labels) {
        eachTotal(header, [&](int n, const QString& field, const QString& box) {
            totals.append({labels.value(n), field, box});
        });
    }
    // Hands each amount cell of a header's table to `take`: its rank among
    // the amounts, its field and its box's name ("txtfld_<box>").
    template <class Header, class Take>
    static void eachTotal(const Header& header, Take take) {
        int n = 0;
        for (const auto& cell : header)
            if (cell.kind == cells::Kind::Amount)
                take(n++, cell.field(), QStringLiteral("txtfld_%1").arg(cell.box));
    }
    // The same from a header's cell table and the window's map of its boxes
    // (BoxCells.h), which shows each cell in the box "txtfld_<box>".
    void agentFrom(const cells::Table& header, const forms::BoxCells& boxes) {
        static constexpr int kCellOf[6] = {0, 3, 4, 5, 1, 2};
        for (int i = 0; i < 6; ++i) {
            const cells::Cell& cell = header.at(kCellOf[i]);
            agent[i] = {QStringLiteral("txtfld_%1").arg(boxes.boxOf(cell.name)), cell.field()};
        }
    }
    void totalsFrom(const cells::Table& header, const forms::BoxCells& boxes) {
        eachTotal(header, boxes, [this](int n, const QString& field, const QString& box) {
            Chapter& c = chapters[n / 2];
            (n % 2 ? c.taxField : c.grossField) = field;
            (n % 2 ? c.taxBox : c.grossBox) = box;
        });
    }
    void totalsFrom(const cells::Table& header, const forms::BoxCells& boxes, const QStringList& labels) {
        eachTotal(header, boxes, [&](int n, const QString& field, const QString& box) {
            totals.append({labels.value(n), field, box});
        });
    }
    template <class Take>
    static void eachTotal(const cells::Table& header, const forms::BoxCells& boxes, Take take) {
        int n = 0;
        for (const cells::Cell& cell : header)
            if (cell.kind == cells::Kind::Amount)
                take(n++, cell.field(), QStringLiteral("txtfld_%1").arg(boxes.boxOf(cell.name)));
    }
    // The agent and the period a list is read for: the agent's NPWP and the
    // period of the list's article.
    struct Period {
        QString npwp;
        int month = 0, year = 0, correction = 0;
    };
    static Period periodOf(int article);
    // The load of a list class: `get` (its pGet…) reads the list of the
    // period of the article the table names by then, and `take` hands over
    // its header and chapters' lines; nothing when the read failed (the
    // class has said why).
    template <class List>
    using Getter = bool (List::*)(const QString&, int, int, int);
    template <class List, class Take>
    std::function<Loaded()> loadOf(Getter<List> get, Take take) const {
        return [article = article, get, take] { return read<List>(article, get, take); };
    }
    template <class List, class Take>
    static Loaded read(int article, Getter<List> get, const Take& take) {
        const Period p = periodOf(article);
        List list;
        Loaded out;
        if (std::invoke(get, list, p.npwp, p.month, p.year, p.correction)) {
            out = take(list);
            out.ok = true;
        }
        return out;
    }
    QString npwpLabel = QStringLiteral("NPWP");
    // The boxes below the last chapter; gets the window's header-box maker.
    using BoxMaker = std::function<QLineEdit*(const QString& name, const QString& field,
                                              mv::RecordBinding::Format format)>;
    std::function<void(QWidget& window, QVBoxLayout& root, const BoxMaker& box)> bottom;
};

class SlipListWindow : public QWidget {
    Q_OBJECT
  public:
    SlipListWindow(SlipListTable table, QWidget* parent = nullptr);
    ~SlipListWindow() override;

    // Reads the list afresh: both chapters from the store, pages back to 1,
    // sort back to the slip number, no search, no marks.
    void activate();

  private:
    // One list line, as the chapter's record holds it, with the date's sort
    // key made when the line is read (the texts are their own keys).
    struct Line {
        QString npwp, address, name, number, remark;
        // The item of keyField that goes with the number.
        QString keyItem;
        QVariant date;
        QVariant gross, tax;
        // The amounts of a chapter of amounts alone; the cells of a chapter
        // of its own columns.
        QVariantList amounts;
        QVariantList cells;
        bool dateNull = true;
        bool dateIsDateTime = false;
        QDateTime dateKey;
    };
    struct Section {
        int index = 0;
        bool isA = true;
        QList<Line> lines;
        // Every line in the order of sortCode and sortDirection, made when
        // either changes (-1: not made since the lines were read).
        QList<int> order;
        int orderCode = -1;
        int orderDirection = -1;
        // The lines of `order` that the filter lets through; made again only
        // when the order or the filter changes, so a page turn is a slice.
        QList<int> matching;
        bool matchingMade = false;
        int matchingCriterion = 0;
        QString matchingKeyword;
        int sortCode = 4;
        int sortDirection = 0;
        int criterion = 0;
        QString keyword;

        mv::CheckListView* list = nullptr;
        // The chapter's caption, above its list.
        QLabel* caption = nullptr;
        // Its pages, ticks, range and search.
        CheckListPager* pager = nullptr;
    };

    void buildUi();
    QWidget* buildSection(Section& s);
    QLineEdit* headerBox(const QString& name, const QString& field, mv::RecordBinding::Format format);
    void setFilter(Section& s, int criterion, const QString& keyword);
    void sortLines(Section& s);
    // The lines of the section the filter lets through, in the sort order.
    const QList<int>& matching(Section& s, int criterion, const QString& keyword);
    QStringList cells(const Section& s, int line) const;
    void sortBy(Section& s, int column);

    // The selection boxes of the sections on the tab of `s` (every section
    // without one).
    void clearSelectionBoxes(const Section* s = nullptr);
    // The ticks, boxes and ranges of the other sections on the tab of `s`.
    void releaseOthers(const Section& s);
    // The sections on the tab of `s`.
    QList<Section*> group(const Section& s);
    bool ownColumns(const Section& s) const { return !table_.own[s.index].columns.isEmpty(); }
    void tabChanged(int now);
    void newEntry();
    QList<int> marked(const Section& s) const;
    // The chapters the window has (list B only with two, C with three).
    QList<Section*> sections() {
        if (table_.chapterCount > 2) return {&a_, &b_, &c_};
        return table_.chapterCount > 1 ? QList<Section*>{&a_, &b_} : QList<Section*>{&a_};
    }
    bool amountsOnly() const { return !table_.amounts.isEmpty(); }
    // The line of a row of the page shown.
    const Line& lineOf(const Section& s, int row) const { return s.lines[s.pager->pageLines()[row]]; }

    void print();
    void remove();
    void edit();
    QString formCodeOf(const QString& number, bool* failed = nullptr) const;
    int month() const;
    int year() const;
    int correction() const;

    SlipListTable table_;
    Section a_;
    Section b_;
    Section c_;
    class QTabWidget* tabs_ = nullptr;
    int shownTab_ = 0;
    bool releasing_ = false;
    mv::RecordBinding header_;
    QRadioButton* Opt[7] = {};
    QPushButton* cmdCetak = nullptr;
    QPushButton* cmdUbah = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
};
