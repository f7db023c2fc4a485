#pragma once
// What the two windows of the monthly PPh 23/26 return share: the window is
// built from its layout's tables (rows, cells, tab order), and the same code
// binds the boxes, walks the cells, checks and hands each value to the
// return object by its cell's name, names the other services, and runs the
// lower part (ticks, dates, save, print) through the shared return footer.
// A window gives its tables and its return class (ReturnAccess); the older
// layout's differences are rows of its tables and a few answers, not code.
//
// Every activation reads the stored return into a new return object, so
// edits not saved are dropped when the user comes back from another window
// (the services list among them). Closing asks nothing and stores nothing.

#include <QDate>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "CodeSets.h"
#include "forms/common/BoxCells.h"
#include "mv/Database.h"

class CGeneralClass;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ReturnFooter;

namespace mv {
class RecordBinding;
}

namespace return2326 {

// How a box is edited (on entry, keys, check on leaving).
enum class Group {
    NetPct,       // a number, at most 100
    Rate,         // a number, above 0 and below 100
    FreeRate,     // the free row's rate of the older layout: a number; its tax tests the range
    Code,         // not empty
    Description,  // anything
    Amount,       // a number; the free row's tax has the row's tests
    ServiceName,  // shown only; stores nothing
    Header,       // the taxpayer and period: nothing happens
};

// Where Enter goes after an accepted value, besides another box.
inline constexpr int kNoNext = -1;
inline constexpr int kCheck1 = -2;
inline constexpr int kDTPicker2 = -3;

// A box of a layout's tables: the cell it shows, found through the
// window's map, or the txtFld index of a box that shows no cell (a
// service's name, the words of a total; -1 for none, or one of the places
// above as a step of the Enter walk).
struct Box {
    constexpr Box(const char* cell) : cell(cell) {}
    constexpr Box(int index) : index(index) {}
    const char* cell = nullptr;
    int index = -1;
};

// A box's editing rule.
struct Cell {
    Box box;
    Group group;
    Box next;  // where Enter goes after an accepted value (or kCheck1, kDTPicker2)
};

// A row of a tab's grid. A code box stands in the MAP/KJS column,
// otherwise the label Label3_<map> (-1: none).
struct Row {
    const char* caption;
    int map = -1;
    Box name = -1;  // the service name or the description, beside the caption
    Box code = -1;
    Box gross = -1, net = -1, rate = -1, tax = -1;
    const char* captionName = nullptr;  // a caption set by the activation (Label3_34)
};

// A grey box in the net income column, over rows first to last of the tab.
struct Blank {
    const char* name;
    int first, last;
};

// The Pasal 26 tab: the same lines, captions and cells in both layouts;
// `words` is the box of its total in words.
std::array<Row, 12> pasal26Rows(Box words);
// Its grey boxes in the net income column, the same in both layouts.
inline constexpr Blank kPasal26Blanks[] = {{"Text64", 0, 6}, {"Text67", 9, 9}};

// The Pasal 23 tab: lines 1 to 6, the same in both layouts, and `rest`,
// the layout's own rows after them.
std::vector<Row> pasal23Rows(std::initializer_list<Row> rest);

// How Enter walks a run of rows. In turn: through each row's boxes (its
// services kind or description and code, gross, net income, tariff, tax)
// and on to the next row's first box; past the run's last box to `end`.
// Tariff to tariff (the older layout): from a gross to its net income or
// tariff, from a net income to its tariff, from a tariff on to the next
// row's net income or tariff, from a tax to the next row's gross; past the
// run, the last tariff goes to Check1 and the last tax to `end`.
enum class Walk { InTurn, TariffToTariff };
// The editing rule of each box of the rows (rows without boxes are passed
// over); a net income is checked as `net`.
std::vector<Cell> rowCells(std::span<const Row> rows, Walk walk, Group net, Box end);
// The boxes that only show: the taxpayer, the period, the totals and
// their words.
std::vector<Cell> headerCells(Box words0, Box words1);
// The attachment counts, Enter on from each to the next, the last to the
// reporting date.
std::vector<Cell> countCells();
// The Tab order: the Pasal 23 tab's boxes, then each Pasal 26 line's net
// income and tariff.
std::vector<Box> tabOrderOf(std::initializer_list<Box> pasal23);
// A layout's editing rules: the parts, then `own`, which also states
// where a box of the parts is edited or left otherwise (a later rule of a
// box replaces an earlier one).
std::vector<Cell> cellsOf(std::initializer_list<std::vector<Cell>> parts, std::initializer_list<Cell> own);

struct Tables {
    const char* name;
    std::span<const Row> tab0, tab1;
    std::span<const Blank> blanks0, blanks1;
    std::span<const Cell> cells;
    Box words0, words1;  // the totals in words
    Box nameBoxes[3];    // the service names of the three other-services rows
    // The cells in the Tab order, after DTPicker3 and before Check1.
    std::span<const Box> tabOrder;
    // The window's boxes and the cells of the return's table they show.
    const forms::BoxCells* boxes;
};

// The boxes of the older layout's window and the cells they show, of the
// cells both layouts have; each window adds its own lines 7 and 8 (the 2009
// window also numbers some boxes anew).
const forms::BoxCells& commonBoxes();

// The stored returns' class, as the window uses it; one object per
// activation (ReturnAccessOf in the window's unit).
class ReturnAccess {
  public:
    virtual ~ReturnAccess() = default;
    // pGetF113203 of the context; false when the load failed.
    virtual bool load(const QString& npwp, const QString& form, int month, int year, int corr,
                      const QString& number) = 0;
    virtual mv::Recordset record() const = 0;
    virtual void recompute() = 0;
    // The setter of the cell.
    virtual void store(const QString& cell, const QVariant& v) = 0;
    virtual bool update() = 0;
    virtual QVariant value(const QString& cell) const = 0;

    virtual std::optional<double> paymentSlips(const QString& npwp, const QString& month,
                                               const QString& year) = 0;
    virtual std::optional<double> transfers(const QString& npwp, int month, int year) = 0;
    virtual std::optional<double> slips(const QString& npwp, int corr, int month, int year) = 0;
    virtual std::optional<double> cooperativeSlips(const QString& npwp, int corr, int month, int year) = 0;
};

}  // namespace return2326

class ReturnWindow2326 : public QWidget {
  public:
    static constexpr int kHelpContext = 10110;
    ~ReturnWindow2326() override;

    // The services caption of a period, by the 9th day of its tax month.
    static QString servicesCaption(const QDate& ninthDay, CodeSets::Layout layout);
    // The MAP/KJS caption of the label Label3_<index> for a tax year.
    static QString mapCaption(int index, int taxYear);

  protected:
    // The layout by its name in the family's record.
    ReturnWindow2326(const return2326::Tables& tables, QLatin1StringView layoutName, QWidget* parent);

    // A new return object of the window's class.
    virtual std::unique_ptr<return2326::ReturnAccess> newReturn() const = 0;
    // Whether the period has a services list, by the slip class of the
    // window's layout; false after a failed lookup (told by the member), so
    // the button stays hidden.
    virtual bool servicesListExists(const QString& npwp, int month, int year, int corr) const = 0;
    // The current list of the window (codes ending in 2).
    virtual mv::Recordset currentList(CGeneralClass& general, int taxYear) const = 0;
    // cmdJasa's caption for a tax year, and the caption of row 9 (older
    // layout; empty for none).
    virtual QString servicesButtonCaption(int taxYear) const = 0;
    virtual QString row9Caption(const QDate& ninthDay) const;

  public:
    return2326::ReturnAccess* returnObject() const { return ret_.get(); }
    // The window's boxes and the cells of the return's table they show.
    const forms::BoxCells& boxCells() const { return *tables_.boxes; }

  private:
    void build();
    QWidget* buildTab(std::span<const return2326::Row> rows, std::span<const return2326::Blank> blanks,
                      bool first);
    QWidget* buildHeader(QWidget* parent);
    QWidget* buildAttachments(QWidget* parent);
    QLineEdit* makeBox(int index, QWidget* parent);
    void wire();
    void activate();
    // The txtFld index of a box of the tables (-1 for none).
    int indexOf(return2326::Box box) const;
    struct Rule {
        int box;
        return2326::Group group;
        int next;
    };
    bool check(const Rule& rule);
    bool checkFreeTax(QLineEdit* box);
    void refreshWords();
    void setServiceNames(int month, int year);
    void print();
    void openServicesList();
    QWidget* nextOf(int next) const;
    QString boxName(int index) const;

    const return2326::Tables& tables_;
    CodeSets::Layout layout_;
    std::unique_ptr<return2326::ReturnAccess> ret_;
    mv::RecordBinding* binding_ = nullptr;
    ReturnFooter* footer_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::map<int, Rule> rules_;  // by box
    QHash<int, QLineEdit*> fld_;
    QHash<int, QLabel*> map_;
    QLabel* row9_ = nullptr;
    QDateEdit* dtSetor_ = nullptr;
    QDateEdit* dtLapor_ = nullptr;
    QCheckBox* chk_[6] = {};
    QPushButton* cmdJasa_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    bool hasList_ = false;
};
