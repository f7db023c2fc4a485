#pragma once
// What the two windows of the monthly PPh 4(2) return share. A window is
// built from its layout's tables (pages of rows by cell, the window's map of
// its boxes to cells, each box's Enter successor, the attachment ticks), and
// this code, written once, binds the boxes, checks each value as the box is
// left, stores it through the return object's `set` of its cell, computes the
// row's tax where the layout does, and runs the lower part (ticks, dates,
// save, print) through the shared return footer.
//
// Every activation from another window reads the stored return into a new
// return object; coming back from the window's own message boxes or preview
// keeps what was typed. Closing asks nothing and stores nothing.

#include <QHash>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "CellsF113204.h"
#include "forms/common/BoxCells.h"
#include "mv/Database.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class ReturnFooter;

namespace mv {
class RecordBinding;
}

namespace return4_2 {

// How a box is edited.
enum class Kind {
    Header,       // the agent and the period: shown only, checks nothing
    Amount,       // a typed amount
    Rate,         // a typed rate: a number below 100 (after rounding to two decimals)
    Shown,        // an amount shown only; the Enter walk passes through it, it writes nothing
    Description,  // a typed text
    Total,        // the total: shown only
};

// Where Enter goes after an accepted value: the box of a cell, or one of
// the controls below the boxes, or nowhere.
enum class Goes { ToCell, Stays, ToFirstTick, ToReportDate };

struct Next {
    constexpr Next(const char* cell) : cell(cell) {}
    constexpr Next(Goes goes) : goes(goes) {}
    const char* cell = nullptr;
    Goes goes = Goes::ToCell;
};

inline constexpr Next kStays{Goes::Stays};
inline constexpr Next kCheck1{Goes::ToFirstTick};
inline constexpr Next kDTPicker1{Goes::ToReportDate};

// A cell's box on a page and where Enter goes after an accepted value. How
// the box is edited follows from its cell in the form's cell table.
struct Walk {
    const char* cell;
    Next next;
};

// A box with its editing kind, as the window derives it.
struct Cell {
    int box;
    Kind kind;
    Next next;
};

// A row of a page's grid: the cells of its description, base, rate and
// tax, each shown in the box the window's map gives it; null for none. A
// row without cells is a caption over the rows after it.
struct Row {
    const char* no;
    const char* caption;
    const char* map2007;  // the MAP/KJS caption from tax year 2007 (null: none)
    const char* mapBefore;
    const char* description = nullptr;
    const char* amount = nullptr;
    const char* rate = nullptr;
    const char* tax = nullptr;
};

// An attachment tick and the count beside it, if any (cells::Attached::
// Payments or Slips): the cell the return's table marks for that count. The
// count's box, where the layout shows one, stands inside the caption.
struct Tick {
    const char* name;
    const char* caption;
    const char* captionAfter;  // after the count box
    const char* tickCell;
    cells::Attached count = cells::Attached::None;
};

// The cell a return's table marks for an attachment count, and its box
// (-1: none shown).
struct CountCell {
    const char* cell;
    int box;
};

struct Tables {
    const char* name;
    std::span<const Row> page1, page2;  // page2 empty: one page
    std::span<const Walk> walk;         // each box but the header's, by its cell, in the Tab order
    std::span<const Tick> ticks;        // in their keyboard order
    const char* wordsName;
    const char* afterDeposit;  // the cell whose box the payment date hands the focus
    // Whether an amount or rate entered sets the row's tax to amount x rate / 100.
    bool computesTax;
    // Whether the dates have the rules of the period (the 2009 layout).
    bool datesOfPeriod;
    // The form's cell table, and the window's map of its boxes to the cells
    // they show.
    const cells::Table& table;
    const forms::BoxCells& boxes;
    // The bases of the lines whose base the window types (the others it
    // shows from the documents).
    std::span<const char* const> typedBases;

    // The count cell of an attachment, as the table marks it, and its box.
    CountCell countOf(cells::Attached what) const {
        const char* cell = cells::attachedCell(table, what);
        return {cell, boxes.boxOf(QString::fromLatin1(cell))};
    }
    // The box of a cell; -1 for none.
    int boxOf(const char* cell) const { return cell ? boxes.boxOf(QString::fromLatin1(cell)) : -1; }
};

// The stored returns' class, as the window uses it; one object per
// activation (ReturnAccessOf in the window's unit).
class ReturnAccess {
  public:
    virtual ~ReturnAccess() = default;
    // pGetF113204 of the context; false when the load failed.
    virtual bool load(const QString& npwp, const QString& form, int month, int year, int corr,
                      const QString& number) = 0;
    virtual mv::Recordset record() const = 0;
    virtual bool recompute() = 0;
    // The return class's `set` of the cell.
    virtual void store(const QString& cell, const QVariant& v) = 0;
    virtual bool update() = 0;
    QVariant value(const QString& cell) const { return record().value(cell); }

    virtual std::optional<double> paymentSlips(const QString& npwp, const QString& month,
                                               const QString& year) = 0;
    virtual std::optional<double> transfers(const QString& npwp, int month, int year) = 0;
    virtual std::optional<double> slips(const QString& npwp, int corr, int month, int year) = 0;
};

template <typename R>
class ReturnAccessOf : public ReturnAccess {
  public:
    bool load(const QString& npwp, const QString& form, int month, int year, int corr,
              const QString& number) override {
        return ret_.pGetF113204(npwp, form, QStringLiteral("01"), month, year, corr, number,
                                QStringLiteral("113"));
    }
    mv::Recordset record() const override { return ret_.rs4_2Form(); }
    bool recompute() override { return ret_.pHitPjk3204(1); }
    void store(const QString& cell, const QVariant& v) override { ret_.set(cell.toLatin1().constData(), v); }
    bool update() override { return ret_.pUpdate(); }
    std::optional<double> paymentSlips(const QString& npwp, const QString& month,
                                       const QString& year) override {
        return ret_.aJumlahSSP(npwp, month, year);
    }
    std::optional<double> transfers(const QString& npwp, int month, int year) override {
        return ret_.aJumlahPBK(npwp, 4, month, year);
    }
    std::optional<double> slips(const QString& npwp, int corr, int month, int year) override {
        return ret_.aJumlahBP(npwp, corr, month, year);
    }

  private:
    R ret_;
};

}  // namespace return4_2

class ReturnWindow4_2 : public QWidget {
  public:
    static constexpr int kHelpContext = 10152;
    ~ReturnWindow4_2() override;

    return4_2::ReturnAccess* returnObject() const { return ret_.get(); }

  protected:
    ReturnWindow4_2(const return4_2::Tables& tables, QWidget* parent);
    // A new return object of the window's class.
    virtual std::unique_ptr<return4_2::ReturnAccess> newReturn() const = 0;

  private:
    void build();
    QWidget* buildHeader(QWidget* parent);
    QWidget* buildLines(std::span<const return4_2::Row> rows, QWidget* parent, bool withHeadings,
                        bool withTotal);
    QWidget* buildLower(QWidget* parent);
    QLineEdit* makeBox(int index, QWidget* parent);
    const return4_2::Cell* cellOf(int box) const;
    return4_2::Kind kindOf(int box) const;
    QString fieldOf(int box) const { return QString::fromLatin1(tables_.boxes.cellAt(box)); }
    void wire();
    void activate();
    bool check(const return4_2::Cell& cell);
    bool checkDeposit();
    bool checkReport();
    void refreshWords();
    void print();
    QWidget* nextOf(const return4_2::Next& next) const;

    const return4_2::Tables& tables_;
    QList<return4_2::Cell> cells_;
    std::unique_ptr<return4_2::ReturnAccess> ret_;
    mv::RecordBinding* binding_ = nullptr;
    ReturnFooter* footer_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    QList<std::pair<QLabel*, const return4_2::Row*>> map_;
    QPlainTextEdit* words_ = nullptr;
    QDateEdit* dtSetor_ = nullptr;
    QDateEdit* dtLapor_ = nullptr;
    QList<QCheckBox*> chk_;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    int month_ = 0, year_ = 0;
};
