#include "CF113301.h"

#include <array>
#include <iterator>

#include "CGeneralClass.h"
#include "Cells2126.h"
#include "Family2126.h"
#include "PPh21Tax.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;

namespace {

QString s(const char* n) {
    return QString::fromLatin1(n);
}

// The slip's total, the sum of its tax cells.
constexpr const char* kTotal = "JmlB6";

const cells::Table& table() {
    return cellsF113301();
}

// A row of the return: number of recipients, gross, tax, each at its
// field in the return record.
struct ReturnRow {
    Placed count;
    Placed gross;
    Placed tax;
};

// The slip count of the return.
constexpr const char* kSlips = "C4";

// The cells a save moves, each list in the order the save takes them, so
// that each field list of the return and of the slip places them once: in
// the return the wages' three rows, the honoraria's three, the row each
// fixed slip row feeds and the slip count; in the slip the gross and tax of
// the wages, the honoraria, the prizes and each fixed row.
struct MovedCells {
    std::vector<const char*> inReturn;
    std::vector<const char*> inSlip;
    // Where each part of the lists starts.
    static constexpr size_t kWagesRows = 0, kHonorariaRows = 9, kFixedRows = 18;
    static constexpr size_t kWagesCells = 0, kHonorariaCells = 2, kPrizesCells = 4, kFixedCells = 6;
};

const MovedCells& movedCells() {
    static const MovedCells cells = [] {
        const SlipMoves& moves = slipMoves(1);
        MovedCells out;
        const auto row = [&](const ReturnRows::Row& r) {
            out.inReturn.insert(out.inReturn.end(), r.begin(), r.end());
        };
        for (const KindRows& kind : moves.byKind)
            for (const ReturnRows::Row& r : kind.rows) row(r);
        for (const SlipRow& fixed : moves.fixed) row(fixed.row);
        out.inReturn.push_back(kSlips);
        Q_ASSERT(moves.byKind.size() == 2 &&
                 out.inReturn.size() == MovedCells::kFixedRows + 3 * moves.fixed.size() + 1);
        for (const KindRows& kind : moves.byKind) out.inSlip.insert(out.inSlip.end(), {kind.gross, kind.tax});
        out.inSlip.insert(out.inSlip.end(), {moves.withKind[0].gross[0], moves.withKind[0].tax[0]});
        for (const SlipRow& fixed : moves.fixed)
            out.inSlip.insert(out.inSlip.end(), {fixed.gross[0], fixed.tax[0]});
        return out;
    }();
    return cells;
}

// The cells of a list at their fields in a record, by their place in the list.
struct PlacedList {
    PlacedList(const CellPlaces& places, const std::vector<const char*>& names)
        : names_(names), fields_(places.each(names)) {}
    Placed operator[](size_t i) const { return {names_[i], fields_[i]}; }

  private:
    const std::vector<const char*>& names_;
    const std::vector<int>& fields_;
};

// The rows the PTKP dialog works out, by its case (0 the wages, 1 the MLM
// commissions, 2 the honoraria): each row's gross, tax, status, dependants
// and working days, as the dialog reads them.
struct PtkpRow {
    const char *gross, *tax, *status, *dependants, *days;
};
constexpr PtkpRow kPtkpRows[] = {{"B13", "B16", "OPTPTKP1", "JMLTNGGN1", "JMLHARIKERJA"},
                                 {"B63", "B66", "OPTPTKP6", "JMLTNGGN6", nullptr},
                                 {"B83", "B86", "OPTPTKP8", "JMLTNGGN8", nullptr}};

// The prizes' row is the honoraria's of kind 2, which counts a slip of
// that kind once.
constexpr int kRow13 = 2;

// The gross cell of a kind (0..2) among three, or -1 for an empty kind or
// any other value.
int kindOf(const QVariant& v) {
    for (int k = 0; k < 3; ++k)
        if (vb::IsTrue(vb::Equal(v, k))) return k;
    return -1;
}

// In-memory arithmetic on the return record.
using Cells = CellPlaces;

// The count of a fixed row: on add, one more when the gross is not 0; on an
// edit, one more when the gross rose from 0, one less when it fell to 0.
void newCount(Cells& c, Placed count, bool add, double g, double g0) {
    if (add) {
        if (g != 0) c.add(count, 1);
        return;
    }
    if (g0 == 0 && g > 0)
        c.add(count, 1);
    else if (g0 > 0 && g == 0)
        c.sub(count, 1);
}

// What a slip puts into one row of the return: its recipient, gross and tax.
struct RowShare {
    double count = 0, gross = 0, tax = 0;

    void put(double g, double t, bool counted) {
        gross += g;
        tax += t;
        if (counted) count += 1;
    }
    void into(Cells& c, const ReturnRow& r) const {
        if (count != 0) c.add(r.count, count);
        if (gross != 0) c.add(r.gross, gross);
        if (tax != 0) c.add(r.tax, tax);
    }
};

// What a slip of these kinds and amounts puts into the wages rows 3 to 5
// and the honoraria rows 6, 7 and 13: a kind outside 0 to 2 puts nothing
// into its rows (the prizes go with the honoraria's kind).
struct KindShares {
    std::array<RowShare, 3> wages, honoraria;

    KindShares() = default;
    KindShares(int wagesKind, double g, double t, int honorariaKind, double hg, double ht, double p,
               double q) {
        if (wagesKind >= 0 && wagesKind <= 2) wages[size_t(wagesKind)].put(g, t, g != 0);
        if (honorariaKind == kRow13) {
            honoraria[kRow13].put(hg + p, ht + q, hg != 0 || p != 0);
        } else if (honorariaKind >= 0 && honorariaKind <= 2) {
            honoraria[size_t(honorariaKind)].put(hg, ht, hg != 0);
            honoraria[kRow13].put(p, q, p != 0);
        }
    }
    void less(const KindShares& before) {
        const auto minus = [](RowShare& now, const RowShare& was) {
            now.count -= was.count;
            now.gross -= was.gross;
            now.tax -= was.tax;
        };
        for (size_t k = 0; k < 3; ++k) {
            minus(wages[k], before.wages[k]);
            minus(honoraria[k], before.honoraria[k]);
        }
    }
};

}  // namespace

CF113301::CF113301() : SlipDocument(Family2126::taxKind(), slip21()) {}

// ---------------------------------------------------------------------------
// Cells

void CF113301::set(const char* name, const QVariant& v) {
    static const CellIndex index(table());
    const cells::Cell* cell = index(name);
    switch (cell ? cells::ruleOf<Rule2126>(*cell) : Rule2126::Plain) {
        case Rule2126::BracketTax:
            return setGrossWithTax(*cell, v.toDouble());
        case Rule2126::ExpertsTax:
            return setExpertsCell(*cell, v.toDouble());
        case Rule2126::NoTariff:
            return setCell(cell->field(), 0.0);
        default:
            return setCell(QString::fromLatin1(name), v);
    }
}

void CF113301::setGrossWithTax(const cells::Cell& gross, double v) {
    shown([&] {
        record_.setValue(gross.field(), v);
        const double base = PPh21Tax::thousands(vb::CDbl(record_.value(gross.field())));
        const bool older = vb::IsTrue(vb::Less(record_.value(s("TH_PAJAK")), 2009));
        const double t = older ? pasal17Tax(base) : uu36Tax(base);
        record_.setValue(lineField(table(), gross, cells::Norm::Tax), t);
    });
}

void CF113301::setExpertsCell(const cells::Cell& cell, double v) {
    shown([&] {
        record_.setValue(cell.field(), v);
        const bool surcharge =
            PPh21Tax::expertsSurcharge(record_.value(s("TH_PAJAK")), record_.value(s("NPWPLT")));
        const auto of = [&](cells::Norm norm) {
            return vb::CDbl(record_.value(lineField(table(), cell, norm)));
        };
        record_.setValue(lineField(table(), cell, cells::Norm::Tax),
                         PPh21Tax::expertsTax(of(cells::Norm::Gross), of(cells::Norm::Net),
                                              of(cells::Norm::Rate), surcharge));
    });
}

std::pair<bool, bool> CF113301::surcharges() const {
    const QVariant npwp = record_.value(s("NPWPLT"));
    return {PPh21Tax::expertsSurcharge(record_.value(s("TH_PAJAK")), npwp), PPh21Tax::npwpIsZero(npwp)};
}

void CF113301::aNPWPLT(const QString& v) {
    std::pair<bool, bool> before{}, after{};
    if (!shown([&] { before = surcharges(); })) return;
    setCell(named<"NPWPLT">(), v);
    if (!shown([&] { after = surcharges(); }) || after == before) return;
    for (const cells::Cell& cell : table()) {
        const bool bracket = cells::ruleOf<Rule2126>(cell) == Rule2126::BracketTax;
        const bool experts =
            cells::ruleOf<Rule2126>(cell) == Rule2126::ExpertsTax && cell.norm == cells::Norm::Gross;
        if (!bracket && !experts) continue;
        const QVariant gross = record_.value(cell.field());
        if (vb::IsNull(gross)) continue;
        if (bracket)
            setGrossWithTax(cell, vb::CDbl(gross));
        else
            setExpertsCell(cell, vb::CDbl(gross));
    }
    if (after.second == before.second) return;
    // The rows the PTKP dialog works out, by its rule, from what the slip
    // stores; a row without gross has no tax to follow.
    std::optional<std::pair<double, double>> ptkp;
    for (int optCase = 0; optCase < int(std::size(kPtkpRows)); ++optCase) {
        if (doubleCell(s(kPtkpRows[optCase].gross)) == 0) continue;
        if (!ptkp && !(ptkp = ptkpOnSlipDate())) return;
        takePtkpTax(optCase, *ptkp);
    }
}

// ---------------------------------------------------------------------------
// Status, old values, normalisation

bool CF113301::pAssignOldValues() {
    std::vector<const char*> amounts = cellsOfRule(table(), cells::Norm::Gross);
    for (const char* tax : cellsOfRule(table(), cells::Norm::Tax)) amounts.push_back(tax);
    amounts.push_back(kTotal);
    if (!takeOld(amounts)) return false;
    const std::vector<KindRows>& kinds = slipMoves(1).byKind;
    return shown([&] {
        const QVariant cmb1 = record_.value(s(kinds[0].code));
        const QVariant cmb8 = record_.value(s(kinds[1].code));
        // An empty kind names no row, as the rebuild reads it.
        oldCMB1_ = vb::IsNull(cmb1) ? -1 : vb::CInt(cmb1);
        oldCMB8_ = vb::IsNull(cmb8) ? -1 : vb::CInt(cmb8);
    });
}

bool CF113301::pHitPjk3302(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        const std::vector<const char*> taxes = cellsOfRule(table(), cells::Norm::Tax);
        floorOrZero(taxes);
        zeroIfEmpty(cellsOfRule(table(), cells::Norm::Rate));
        // The net share, and the codes and counts, that an empty cell takes.
        for (const auto& cell : table())
            if (cell.norm == cells::Norm::Net) zeroIfEmpty({cell.name}, *cell.whenEmpty);
        floorOrZero(cellsOfRule(table(), cells::Norm::Gross));
        std::vector<const char*> counts;
        for (const auto& cell : table())
            if (cell.kind == cells::Kind::Count && cell.whenEmpty) counts.push_back(cell.name);
        zeroIfEmpty(counts, 0);
        double total = 0;
        for (const char* cell : taxes) total += number(cell);
        record_.setValue(s(kTotal), total);
    });
}

bool CF113301::pCreateF113301Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                 const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, ProvisionalMatch::SameKind,
                     [&]() -> QVariantList {
                         return {sNPWP, sNmWP, sAlm, iMsPjk, iThPjk, iCorrSeq, NoBukti, mv::clock().today()};
                     });
}

SlipDocument::Unreadable CF113301::unreadable(int month, int year, int corr) const {
    return {mv::err::DataError,
            QStringLiteral("Data Bukti Potong PPh Pasal 21 %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
                .arg(month)
                .arg(year)
                .arg(corr)};
}

// ---------------------------------------------------------------------------
// Saving and deleting

DocumentStore::DeleteTexts CF113301::deleteTexts(const QString& sNoBukti) const {
    return {QStringLiteral("Data Bukti Potong PPh Pasal 21 Nomor %1 Tidak Dapat Dibaca").arg(sNoBukti),
            mv::err::DataError,
            {}};
}

bool CF113301::pUpdD113201() {
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti());
    if (bAddData_ || bEditData_ || bDeleteData_) {
        static const std::vector<const char*> gross = cellsOfRule(table(), cells::Norm::Gross);
        const QVariant tax = record_.value(kTotal);
        const CellPlaces slipCells(record_);
        const std::vector<int>& fields = slipCells.each(gross);
        double sum = 0;
        for (size_t i = 0; i < gross.size(); ++i) sum += slipCells.number(fields[i], gross[i]);
        change.gross = sum;
        change.tax = vb::CDbl(tax);
        change.lineTax = vb::IsNull(tax) ? tax : QVariant(vb::CDbl(tax));
        double oldGross = 0;
        for (const char* cell : gross) oldGross += old(cell);
        change.oldGross = oldGross;
        change.oldTax = old(kTotal);
    }
    return carryIntoList(cn_, slipForm(), record_, change,
                         QStringLiteral("The slip list cannot be updated: the kind of change is not set."));
}

bool CF113301::pUpdF113201() {
    // The rows the slip's tables name: the wages' rows by their kind, the
    // honoraria's by theirs with the prizes' row, and the rows that always
    // take the same slip row. The step takes two captures, which it holds
    // in place rather than in a heap block of its own.
    const SlipMoves& moves = slipMoves(1);
    return carryIntoReturn(cn_, record_, [this, &moves](Cells& c) {
        const KindRows& wages = moves.byKind[0];
        const KindRows& honoraria = moves.byKind[1];
        const mv::Recordset& slip = record_;
        const MovedCells& moved = movedCells();
        const PlacedList inReturn(c, moved.inReturn);
        const auto rowAt = [&](size_t first) {
            return ReturnRow{inReturn[first], inReturn[first + 1], inReturn[first + 2]};
        };
        const auto rowsAt = [&](size_t first) {
            return std::array<ReturnRow, 3>{rowAt(first), rowAt(first + 3), rowAt(first + 6)};
        };
        const std::array<ReturnRow, 3> wagesRows = rowsAt(MovedCells::kWagesRows);
        const std::array<ReturnRow, 3> honorariaRows = rowsAt(MovedCells::kHonorariaRows);
        const CellPlaces slipCells(slip);
        const PlacedList inSlip(slipCells, moved.inSlip);
        const auto cell = [&](Placed n) { return slipCells.number(n); };
        const bool add = bAddData_;
        const bool addOrEdit = bAddData_ || bEditData_;
        const bool del = !addOrEdit && bDeleteData_;

        // 1 and 2. The wages row into the row of its kind, the honoraria row
        // into the row of its kind and the prizes row into row 13, which also
        // takes honoraria of kind 2 (a slip of kind 2 counts once there).
        // Each row moves by what the slip puts into it now less what it put
        // there as loaded: its amounts, and its recipient while its gross
        // there is not 0. A slip that changes its kind so leaves its old row
        // with its own recipient, whatever the other slips of that row hold.
        const int wagesKind = kindOf(slip.value(wages.code));
        const int honorariaKind = kindOf(slip.value(honoraria.code));
        const Placed honorariaGross = inSlip[MovedCells::kHonorariaCells],
                     honorariaTax = inSlip[MovedCells::kHonorariaCells + 1];
        const Placed prizesGross = inSlip[MovedCells::kPrizesCells],
                     prizesTax = inSlip[MovedCells::kPrizesCells + 1];
        KindShares change;
        if (addOrEdit)
            change = KindShares(wagesKind, cell(inSlip[MovedCells::kWagesCells]),
                                cell(inSlip[MovedCells::kWagesCells + 1]), honorariaKind,
                                cell(honorariaGross), cell(honorariaTax), cell(prizesGross), cell(prizesTax));
        if (addOrEdit || del)
            change.less(KindShares(oldCMB1_, old(wages.gross), old(wages.tax), oldCMB8_,
                                   old(honorariaGross.name), old(honorariaTax.name), old(prizesGross.name),
                                   old(prizesTax.name)));
        for (size_t k = 0; k < 3; ++k) {
            change.wages[k].into(c, wagesRows[k]);
            change.honoraria[k].into(c, honorariaRows[k]);
        }

        // Rows 6, 7 and 13 never stay below 0.
        for (const ReturnRow& r : honorariaRows)
            for (const Placed n : {r.count, r.gross, r.tax})
                if (c.get(n) < 0) c.set(n, 0);

        // 3. The rows that always feed the same return row.
        for (size_t i = 0; i < moves.fixed.size(); ++i) {
            const ReturnRow target = rowAt(MovedCells::kFixedRows + 3 * i);
            const Placed gross = inSlip[MovedCells::kFixedCells + 2 * i],
                         tax = inSlip[MovedCells::kFixedCells + 2 * i + 1];
            const double g = cell(gross), t = cell(tax), g0 = old(gross.name), t0 = old(tax.name);
            if (addOrEdit) {
                c.add(target.gross, g - g0);
                c.add(target.tax, t - t0);
                newCount(c, target.count, add, g, g0);
            } else if (del) {
                c.sub(target.gross, g0);
                c.sub(target.tax, t0);
                if (g0 != 0) c.sub(target.count, 1);
            }
        }

        // 4. The number of slips attached.
        const Placed slips = inReturn[MovedCells::kFixedRows + 3 * moves.fixed.size()];
        if (add)
            c.add(slips, 1);
        else if (bDeleteData_)
            c.sub(slips, 1);
    });
}

// ---------------------------------------------------------------------------
// Tax computation

bool CF113301::getTaxRate() {
    return defaultRates(article(), slipForm().form(), {"B15", "B95"},
                        cellsOfRule(table(), cells::Norm::Rate));
}

double CF113301::pasal17Tax(double base) const {
    return PPh21Tax::bracketTax(PPh21Tax::pasal17Brackets(cn_), base, PPh21Tax::LowerBound::NextRupiah);
}

double CF113301::uu36Tax(double base) const {
    double tax = PPh21Tax::bracketTax(PPh21Tax::uu36Brackets(cn_), base, PPh21Tax::LowerBound::NextRupiah);
    bool zeroNpwp = false;
    try {
        zeroNpwp = PPh21Tax::npwpIsZero(record_.value(s("NPWPLT")));
    } catch (const mv::Error&) {
        // Without a slip record there is no payee to take the surcharge.
    }
    if (zeroNpwp) tax = tax * 1.2;
    return tax;
}

std::optional<double> CF113301::taxRate(double taxBase) {
    return shownValue([&] { return pasal17Tax(taxBase); });
}

std::optional<double> CF113301::taxRateUU36(double taxBase) {
    return shownValue([&] { return uu36Tax(taxBase); });
}

double CF113301::pHitPTKP(double dPTKPTK, double dPTKPTggn, int iJmlTggn, int iOptPTKP) {
    return PPh21Tax::pHitPTKP(dPTKPTK, dPTKPTggn, iJmlTggn, iOptPTKP);
}

std::optional<double> CF113301::pPPhWithPTKP(double dPTKP, double dPB, double dUMP, int iJHrKer, int iOptCase,
                                             int iOpt8, int iThPjk, double dblPTKPWP) {
    Q_UNUSED(dUMP);
    return shownValue([&] {
        const auto bracket = [&](double base) { return iThPjk < 2009 ? pasal17Tax(base) : uu36Tax(base); };
        return PPh21Tax::pPPhWithPTKP(bracket, dPTKP, dPB, iJHrKer, iOptCase, iOpt8, dblPTKPWP);
    });
}

std::optional<double> CF113301::ptkpRowTax(int iOptCase, double dPTKP, double dPB, int iJHrKer, int iThPjk,
                                           double dblPTKPWP) {
    const double monthly = dblPTKPWP / 12;
    if (iOptCase == 0 && iJHrKer == 0) return 0.0;
    if (iOptCase == 0 && dPB <= monthly && dPB / iJHrKer <= monthly / 10) return 0.0;
    return pPPhWithPTKP(dPTKP, dPB, 0, iJHrKer, iOptCase, aCMB8(), iThPjk, dblPTKPWP);
}

bool CF113301::pHitPPhKind8() {
    if (!takeKind8Tax()) return false;
    return pHitPjk3302(1);
}

std::optional<std::pair<double, double>> CF113301::ptkpOnSlipDate() {
    ptkpMissing_ = false;
    const QVariant dtp = aDtP();
    const QDate date = mv::vb::IsNull(dtp) ? QDate() : dtp.toDate();
    if (!date.isValid()) return std::nullopt;
    const std::optional<mv::Recordset> ptkpRow = CGeneralClass().ptkpRowOn(date, &ptkpMissing_);
    if (!ptkpRow) return std::nullopt;
    const auto amount = [&](const char* field) {
        const QVariant v = ptkpRow->value(QString::fromLatin1(field));
        return mv::vb::IsNull(v) ? 0.0 : mv::vb::CDbl(v);
    };
    return std::pair{amount("PTKP"), amount("PTKPTanggungan")};
}

bool CF113301::takePtkpTax(int optCase, const std::pair<double, double>& ptkp) {
    // The honoraria row has a status only for its first kind.
    const PtkpRow& row = kPtkpRows[optCase];
    const auto cell = [this](const char* name) { return intCell(s(name)); };
    const bool withStatus = optCase != 2 || aCMB8() == 0;
    double amount = 0;
    if (withStatus) {
        const int status = cell(row.status);
        if (status < 0 || status > 4)
            return shown([] { throw mv::Error(9, QStringLiteral("Subscript out of range")); });
        amount = pHitPTKP(ptkp.first, ptkp.second, cell(row.dependants), status);
    }
    const std::optional<double> tax =
        ptkpRowTax(optCase, amount, doubleCell(s(row.gross)), row.days ? cell(row.days) : 0,
                   intCell(named<"TH_PAJAK">()), ptkp.first);
    if (!tax) return false;
    set(row.tax, *tax);
    return true;
}

bool CF113301::takeKind8Tax() {
    const std::optional<std::pair<double, double>> ptkp = ptkpOnSlipDate();
    return ptkp && takePtkpTax(2, *ptkp);
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(slip21().form()),
                                            [] { return std::make_unique<CF113301>(); });
}  // namespace
