#pragma once
// The PPh 23/26 return (form F113203, tax kind "114") in either of its two
// layouts: one core that creates the return of a period with its slip-list
// header, loads it into its form record, reaches its cells, normalises and
// totals it, fills its default rates, stores it, copies the whole family
// into the next correction, counts the period's payments and slips, and
// folds it into the items of its reporting line. What differs between the
// layouts is data: a Layout2326 table, which each layout's class face
// (cf113203_2009, and cf113203 for the older layout) hands to the core.
//
// Each instance holds its own connection and record builder. Members that
// write open an ActionScope of their own (nested in the caller's, when there
// is one) and answer whether their work landed; members that compute answer
// false on a failure. A failure has been reported through the message
// service (recorded on the open scope) by then.

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "CodeSets.h"
#include "KeptFor.h"
#include "RateSettings.h"
#include "ReturnCore.h"
#include "ServiceRates.h"
#include "mv/Database.h"

// Cell names of a layout, in the order a step takes them.
using CellList = std::span<const char* const>;

// A tick and the value an empty one takes.
struct TickDefault {
    const char* cell;
    double value;
};

// A total and the cells it adds, left to right.
struct TotalCell {
    const char* cell;
    CellList terms;
};

// A line whose tax follows its factors as they are written: tax = gross x
// net x rate x 0.01 x 0.01, unrounded (the computation floors it later).
struct FactorLine {
    const char* gross;
    const char* net;
    const char* rate;
    const char* tax;
};

// How a rate-settings row of an income item fills the return.
enum class RateRule {
    // TARIF_JML_BRUTO into each rate cell.
    Rate,
    // The services of the line: from tax year 2009 (bolPMK244) each rate cell
    // takes the services rate and each net cell 0, whatever the row holds;
    // before, the rate cells take the row's rate and the net cells, in
    // order, the reference rates of services "01", "02" and "03".
    Services,
};

struct RateItem {
    int article;
    const char* item;  // ITEM_PENGHASILAN, compared exactly
    RateRule rule;
    CellList rateCells;
    CellList netCells;  // Services only
};

// One item of the reporting text: a cell, or the sum of several (a line the
// layout divides, folded back into one).
struct ReportItem {
    std::array<const char*, 3> terms;  // the unused ones null
};

// A form of the family and the schema its rows are read with in this layout.
struct CopyForm {
    const char* form;
    const char* schema;
};

struct Layout2326 {
    // The return's record: the schema it is read with and its item count.
    QLatin1StringView schema;
    int items;

    // ---- Computation, in the order of its steps.
    CellList serviceCodes;  // empty: "00"
    CellList texts;         // empty: ""
    const char* yearCell;   // empty: 0
    CellList paymentCodes;  // empty: by the year, as paymentCode() says
    CellList gross;         // empty: 0, else floored
    CellList nets;          // empty: 0
    CellList rates;         // empty: 0
    CellList taxes;         // empty: 0, else floored
    CellList counts;        // empty: 0
    std::span<const TickDefault> ticks;
    std::span<const TotalCell> totals;  // in the order they are made
    // Lines whose tax the cell writes recompute.
    std::span<const FactorLine> factorLines;

    // ---- Default rates.
    std::span<const RateItem> rateItems;
    // The rate cells zeroed when the settings hold no row of either article.
    CellList zeroedRates;
    // The services rate of a return from tax year 2009.
    double servicesRate;

    // ---- The items of the reporting text, in order (read from the cell
    // tables); null when the layout reports its stored text as it is.
    const std::vector<ReportItem>& (*report)();
    // The cells the reporting screen tests a nil return on.
    CellList nilCells;

    // ---- The family's forms in the order of their codes, each with the
    // schema of this layout, for the correction copy.
    std::span<const CopyForm> copyForms;
};

// A layout's table as the family's shared entries (the reporting screen's
// amounts, a slip's carry) find it: each class face registers its own. A
// later layout without a table of its own reads the one of the layout it
// changes; the first layout's is its own alone.
const Layout2326* layoutOf(CodeSets::Layout layout);
struct LayoutRegistration {
    LayoutRegistration(CodeSets::Layout layout, const Layout2326& table);
    // A table made at its first use, from the layout's cell table.
    LayoutRegistration(CodeSets::Layout layout, const Layout2326& (*table)());
    LayoutRegistration(QLatin1StringView layoutName, const Layout2326& (*table)());
    LayoutRegistration(QLatin1StringView layoutName, const Layout2326& table);
};

// The MAP/KJS code an empty payment-code cell takes: "411124/104" from tax
// year 2007, "0114/104" before.
QString paymentCode(int taxYear);

class Return2326 {
  public:
    explicit Return2326(const Layout2326& layout);
    ~Return2326();
    Return2326(const Return2326&) = delete;
    Return2326& operator=(const Return2326&) = delete;

    const Layout2326& layout() const { return layout_; }

    // The loaded return record.
    mv::Recordset form() const { return core_.form(); }
    void form(const mv::Recordset& rs) { core_.setForm(rs); }
    // Whether the loaded return is of tax year 2009 or later.
    bool pmk244() const { return pmk244_; }

    // ---- Creation, loading, storing, deleting.
    // A missing return is inserted with the eight-item text NPWP; name;
    // address; month; year; correction; deposit date; deposit date. A stored
    // return is kept as it is, and so is a stored list header while the
    // return or a line of the period is there; otherwise a fresh header with
    // four zero totals replaces any leftover one. A period and correction
    // held under another NPWP is refused.
    bool create(const QString& npwp, const QString& kind, int month, int year, int correction,
                const QString& taxKind, const QDate& recorded, const QString& name, const QString& address,
                const QDate& depositDate);
    // Loads the period's return (an empty record when none is stored). False
    // only when the load itself failed.
    bool load(const QString& npwp, const QString& kind, int month, int year, int correction,
              const QString& taxKind);
    // The text `load` reads the period's row with (the NPWP, form, kind,
    // month, year, correction and tax kind bound in that order), and the
    // same load from a row already read with it (a caller that needed the
    // row's text first): false, after the message, when its text cannot be
    // read in the layout.
    static const QString& periodQuery();
    bool loadRow(const mv::Recordset& row, int month, int year, int correction);
    // The record back into the stored row, refused when another program
    // changed or deleted the row since the load.
    bool store();
    // The return row only.
    bool remove(const QString& npwp, const QString& kind, int month, int year, int correction,
                const QString& taxKind);

    // ---- Cells of the loaded record; a failure is shown and changes
    // nothing.
    // The value as given (the record converts it by the field's type).
    void setValue(QStringView cell, const QVariant& v);
    // The value converted to a number first (Empty as 0); a factor of a
    // factor line then recomputes the line's tax.
    void setNumber(QStringView cell, const QVariant& v);
    // The cell, Null when empty.
    QVariant value(QStringView cell) const;
    // The cell as a number; an empty cell shows invalid use of Null and
    // reads 0.
    double number(QStringView cell) const;

    // ---- Computation: defaults, whole rupiah and the totals, on the record
    // in memory.
    bool compute();
    // The record is one no window shows nor listens to (a slip's save holds
    // it for one action): the computation leaves out writes that would store
    // what a cell already holds.
    void setUnseen(bool unseen) { unseen_ = unseen; }

    // ---- Rates.
    // The first row's rate of an item of the article; 0 without a row,
    // nothing when the read failed.
    std::optional<double> defaultRate(int article, const QString& item);
    // A service's reference rate (the 2009 table from tax year 2009): the
    // code's first stored row, 0 without one (ServiceRates, which holds the
    // table's rows from one action to the next while they stand).
    std::optional<double> serviceRate(int article, const QString& code);
    // Reads the reference rates of services "01" to "03".
    bool readServiceNets();
    // The default rates of a new return into its record (the services'
    // reference rates read first only when the layout has services lines).
    bool fillRates();
    // While held (an import that adds many slips into this loaded return in
    // one action, which writes no settings), the rate settings and the
    // services' reference rates of "01" to "03" are read once and kept;
    // released, they are read afresh each time.
    void holdRates(bool held);
    // The highest stored correction of the form and period, -1 when none,
    // CGeneralClass::kQueryFailed when the read failed.
    int latestCorrection(const QString& npwp, const QString& form, int month, int year);

    // ---- Correction copy of the family into correction + 1, from the NPWP
    // the rows are stored under to the one the copies get.
    bool copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
              int year, int correction);

    // ---- Counts of the period. Nothing after a failed read or an empty
    // amount.
    std::optional<double> paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                       bool total);
    std::optional<double> transfers(const QString& npwp, int article, int month, int year, bool total);
    std::optional<double> slips(const QString& npwp, int correction, int month, int year,
                                const QStringList& forms);

    // ---- Reporting.
    // The stored return's reporting text: loads it, folds it and lets it go.
    // An empty text for a period without one; nothing after the message of
    // a failure.
    std::optional<QString> reportText(const QString& npwp, const QString& kind, int month, int year,
                                      int correction, const QString& taxKind);
    // The reporting text of a return record: its items by the layout's
    // table, ";" between them. Raises mv::Error (an empty folded cell).
    static QString foldedText(const Layout2326& layout, const mv::Recordset& record);
    // The same for any table of items over a record.
    static QString foldedItems(std::span<const ReportItem> items, const mv::Recordset& record);

  private:
    // The field of a layout cell in the loaded record (the data layer's
    // "Item cannot be found" for one it lacks); keyed by the layout table's
    // own names.
    int cellIndex(const char* cell);
    // The fields found so far for the layout in records of the loaded
    // record's schema.
    struct KeptCells;
    std::shared_ptr<KeptCells> keptCells();
    const store::KeptFor& keptFor() const;
    store::KeptFor own_;

    const Layout2326& layout_;
    ReturnCore core_;
    bool pmk244_ = false;
    // No window shows the record (setUnseen).
    bool unseen_ = false;
    // The reference rates of technical, management and consulting services.
    std::array<double, 3> serviceNets_{};
    // The rates kept while held: the settings rows by article, the services'
    // reference rows by table and article, and whether serviceNets_ was read.
    // The rows of the article (null when the read failed), valid until the
    // next call: the held ones, or those just read into readRows_.
    const QList<RateSettings::Row>* rateRows(int article);
    bool ratesHeld_ = false;
    bool netsHeld_ = false;
    // A return reads the rows of one or two articles.
    QVarLengthArray<std::pair<int, QList<RateSettings::Row>>, 2> heldRows_;
    QList<RateSettings::Row> readRows_;
    struct HeldServiceRows {
        ServiceRates::Table table;
        int article;
        QList<ServiceRates::Row> rows;
    };
    // A slip's save asks for the rate of every services line without a
    // gross: the rows are taken once for them all.
    QVarLengthArray<HeldServiceRows, 1> heldServiceRows_;
};
