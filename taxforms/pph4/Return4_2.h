#pragma once
// The PPh 4(2) return (form F113204, tax kind "113") in either of its two
// layouts: one core that creates the return of a period with the empty
// headers of the family's lists, loads it into its form record, reaches its
// cells, normalises and totals it, fills its default rates, stores it,
// copies the family (self-paid records included) into the next correction,
// counts the period's payments and slips, and carries a slip's or
// self-paid entry's change into its lines. What differs between the layouts
// is data: a Layout4_2 table, which each layout's class face (CF113204_2009,
// and CF113204 for the older layout) hands to the core.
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
#include <QVariant>
#include <optional>
#include <span>
#include <vector>

#include "CellTable.h"
#include "CodeSets.h"
#include "KeptFor.h"
#include "LineMap4_2.h"
#include "RateSettings.h"
#include "ReturnCore.h"
#include "mv/Database.h"

namespace Return4_2Cells {

// What the normalisation does with a cell: a Null cell takes `empty`, an
// amount that holds a number is floored to the rupiah.
struct Cell {
    const char* name;
    bool whole;
    double empty = 0;
};

// A rate setting of article 4 and the cells its TARIF_JML_BRUTO fills.
using RateEntry = RateSettings::Entry;

// A form of the copy set and the schema its rows are read with in this
// layout.
struct CopyForm {
    const char* form;
    const char* schema;
};

}  // namespace Return4_2Cells

// What the core reads of a layout. The cells' steps are read from the
// layout's cell table (Family4_2::returnLayout); the record's schema and the
// copy sets are the layout's own.
struct Layout4_2 {
    Layout4_2() = default;
    // The rate entries hold the cells of `rateCells`: a layout is moved,
    // never copied.
    Layout4_2(Layout4_2&&) = default;
    Layout4_2(const Layout4_2&) = delete;
    Layout4_2& operator=(const Layout4_2&) = delete;

    // What the return's computation keeps for the layout's records.
    store::KeptFor kept;

    // The return's record: the schema it is read with (also as a text,
    // which every load of the return hands the builder) and its item count.
    QLatin1StringView schema;
    QString schemaName;
    int items = 0;
    CodeSets::Layout layout;
    // The count of withholding slips its table marks: the slips' saves and
    // the recomputation write it.
    const char* slipCount = nullptr;

    // ---- Normalisation, in the order of the stored text; then JmlB5 as the
    // sum of its addends.
    std::vector<Return4_2Cells::Cell> cells;
    std::vector<const char*> totalTerms;

    // ---- Default rates: the entries (their cells held in `rateCells`), and
    // the cells zeroed when the settings hold no row of article 4.
    std::vector<Return4_2Cells::RateEntry> rateEntries;
    std::vector<std::vector<const char*>> rateCells;
    std::vector<const char*> zeroedRates;

    // ---- The copy sets, each in the order of their codes, with the schema
    // of this layout: the document store's, and the self-paid records'.
    std::span<const Return4_2Cells::CopyForm> copyForms;
    std::span<const Return4_2Cells::CopyForm> selfPaidForms;

    // The layout's cell table, which the return class takes its cells' values by.
    const cells::Table* table = nullptr;
};

class Return4_2 {
  public:
    explicit Return4_2(const Layout4_2& layout);
    ~Return4_2();
    Return4_2(const Return4_2&) = delete;
    Return4_2& operator=(const Return4_2&) = delete;

    const Layout4_2& layout() const { return layout_; }

    // The stored row and the record of the loaded return.
    mv::Recordset header() const { return core_.row(); }
    void header(const mv::Recordset& rs);
    mv::Recordset form() const { return core_.form(); }
    void form(const mv::Recordset& rs) {
        core_.setForm(rs);
        ownRecord_ = false;
    }

    // ---- Creation, loading, storing, deleting.
    // A missing return is inserted with the eight-item text NPWP; name;
    // address; month; year; deposit date; deposit date; correction. Each list
    // header (D113206, D113207 per exchange of BURSA, D113208, DSewaTnhBgn,
    // DJasaKonstruksi) is kept while the return or a line of its list is
    // there, a bare leftover replaced by an empty one, a missing one
    // created. An empty BURSA gets JAKARTA (1) and SURABAYA (2) first. A
    // period and correction held under another NPWP is refused.
    bool create(const QString& npwp, const QString& kind, int month, int year, int correction,
                const QString& taxKind, const QString& name, const QString& address, const QDate& depositDate,
                const QDate& recorded);
    // Loads the period's return (an empty record when none is stored). False
    // only when the load itself failed.
    bool load(const QString& npwp, const QString& kind, int month, int year, int correction,
              const QString& taxKind);
    // Loads the return from its stored row, read by the caller (a slip's
    // save reads the period's row once, to learn its layout and to load it).
    // The record is the caller's alone: nothing listens to it, so the
    // computation leaves alone an amount that is already whole. False only
    // when the record cannot be built.
    bool loadRow(const mv::Recordset& row, int month, int year, int correction);
    // Loads every return of the NPWP numbered `noBukti` in the correction,
    // one record each; a store after it is refused unless exactly one was
    // found.
    bool loadNumbered(const QString& npwp, const QString& noBukti, const QString& correction);
    // The record back into the stored row, refused when another program
    // changed or deleted the row since the load.
    bool store();
    // The rows of the table DAT_FORM of that form and period; the
    // database's error where it has no such table.
    bool removeFormRows(const QString& form, int month, int year, int correction);

    // ---- Cells of the loaded record; a failure is shown and changes
    // nothing.
    // The value as given (the record converts it and refuses a text longer
    // than its field).
    void setValue(QStringView cell, const QVariant& v);
    // The number, unrounded.
    void setNumber(QStringView cell, double v);
    // The cell, Null when empty, without a message.
    QVariant value(QStringView cell) const;
    // The cell as a number; an empty cell shows invalid use of Null and
    // reads 0.
    double number(QStringView cell) const;
    // A tick: a Null tick takes 1 first.
    qint16 tick(QStringView cell);
    // A cell the record lacks: one message, nothing changes.
    void missing(QStringView cell) const;

    // ---- Computation: defaults, whole rupiah and JmlB5, on the record in
    // memory.
    bool compute();

    // ---- Rates.
    // The first row's rate of the article, item and form; 0 without a row,
    // nothing when the read failed or the row's rate is empty.
    std::optional<double> defaultRate(int article, const QString& item, const QString& form);
    // The default rates into the loaded record.
    bool fillRates();

    // ---- Carry of a slip's or self-paid entry's change (LineMap4_2) into
    // the loaded record: the amounts added into their lines, each line's rate
    // set by its rule, C4 moved by `slipCountChange`. The caller then
    // computes and stores the return in its own action.
    bool carry(const LineMap4_2::Placements& change, int slipCountChange);
    // The full recomputation of the slip-fed cells from the period's stored
    // slips and self-paid entries (Recompute4_2: LineMap4_2 over each,
    // summed from 0) and C4; the slip import's step. Neither normalises nor
    // stores; false after one message on any failure (no loaded return, a
    // failed read, a document the builder cannot read).
    bool recompute(int month, int year, int correction);

    // ---- Correction copies into correction + 1, from the NPWP the rows are
    // stored under to the one the copies get: the document store's copy set,
    // and the self-paid records.
    bool copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
              int year, int correction);
    bool copySelfPaid(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
                      int year, int correction);

    // ---- Counts of the period. Nothing after a failed read or an empty
    // amount.
    std::optional<double> paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                       bool total);
    std::optional<double> transfers(const QString& npwp, int article, int month, int year, bool total);
    std::optional<double> slips(const QString& npwp, int correction, int month, int year);

  private:
    // The fields of the computation's cells in a record of the layout.
    struct KeptFields;
    std::shared_ptr<KeptFields> keptFields();

    const Layout4_2& layout_;
    ReturnCore core_;
    // Rows found by the last load (pGetBukti may find several).
    int loadedRows_ = 0;
    // Whether the record was loaded by loadRow and is still the one it built.
    bool ownRecord_ = false;
};
