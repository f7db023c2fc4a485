/*
 * Holds one monthly PPh 21/26 return in memory and moves it between its stored row and its cells.
 * Loading fills two records that belong together: rs21Hdr_, the stored row, and rs2126Form_, the
 * cells that builder_ makes from it; the setters and the total change only the second, and pUpdate
 * saves it against the first. So the working order is load, set cells, total, store. Creating a
 * return and copying a correction leave both records alone: they fill in a description and pass it
 * to the store functions inside an ActionScope. The class at the end offers the same calls to the
 * registry of return classes.
 */
#include "CF113201.h"

#include <cmath>

#include "Cells2126.h"
#include "DocumentStore.h"
#include "Family2126.h"
#include "PaymentCounts.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;
using namespace store;

namespace {

// An empty cell becomes 0, any other its floor. A whole amount is left as
// it is where writing it again would change nothing anyone sees: in a record
// no one watches, or in a cell already written in the edit in progress while
// no one listens.
// `values` is where the current record's values lie, or null: found when
// needed, and again after a write only.
void floorCell(CellPlaces& cells, int field, const char* cell, bool watched, const QVariantList*& values) {
    mv::Recordset& rs = cells.record();
    const int i = cells.checked(field, cell);
    if (!values) values = &rs.currentValues();
    // Read where it lies: the value is used before the cell is written.
    const QVariant& v = values->at(i);
    if (store::holdsWholeAmount(rs, i, v) && (!watched || rs.quietlyEdited(i))) return;
    // Int rounds towards minus infinity, so 1250.75 becomes 1250 and -2.5 becomes -3.
    rs.setValue(i, vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
    // The pointer looks into the record's own list, which the write has just changed; clearing it
    // makes the next cell fetch the list afresh.
    values = nullptr;
}

// Only Null is replaced. A cell that holds 0 or a fraction keeps it, unlike in floorCell, so this
// suits counts and ticks, where a stored 0 is an answer of its own.
void zeroIfEmpty(CellPlaces& cells, int field, const char* cell, double value = 0) {
    mv::Recordset& rs = cells.record();
    const int i = cells.checked(field, cell);
    if (vb::IsNull(rs.value(i))) rs.setValue(i, value);
}

// The cells the return's total normalises, in its order, as its table fixes
// them: part B's counts, then its gross, then its taxes, the final rows
// likewise; the payment and slip counts, taken as they stand; the totals
// outside any row; the cells that hold a value of their own when empty.
struct Normalised {
    std::vector<const char*> rows;
    std::vector<const char*> counts;
    std::vector<const char*> defaulted;
    // Runs parallel to `defaulted`: defaults[i] is the value for defaulted[i], so the two must
    // grow together.
    std::vector<double> defaults;
};

const Normalised& normalised() {
    // Built on the first call and then shared by all instances. The lists keep pointers to the
    // names in the tables, not copies of the text.
    static const Normalised n = [] {
        Normalised out;
        const ReturnRows& rows = returnRows();
        // The cell loop lies outside the row loop, so the order goes by column: rows B13..B15 and
        // B33..B35 come out as B13, B33, B14, B34, B15, B35.
        for (const auto* part : {&rows.partB, &rows.finals})
            for (size_t cell = 0; cell < 3; ++cell)
                for (const ReturnRows::Row& row : *part) out.rows.push_back(row[cell]);
        out.counts = {returnCounts().payments, returnCounts().slips};
        for (const auto& cell : cellsF113201())
            if (cell.whenEmpty) {
                out.defaulted.push_back(cell.name);
                out.defaults.push_back(*cell.whenEmpty);
            }
        return out;
    }();
    return n;
}

// Looks up the fields of the whole list at once, with fields[i] belonging to names[i], and shares
// one `values` pointer across the cells, so a run of cells that need no write fetches the record's
// values once.
void floorEach(CellPlaces& cells, const std::vector<const char*>& names, bool watched) {
    const std::vector<int>& fields = cells.each(names);
    const QVariantList* values = nullptr;
    for (size_t i = 0; i < names.size(); ++i) floorCell(cells, fields[i], names[i], watched, values);
}

// Day 0 of the VB date scale, which the date getters return when they have no date to give.
const QDate kZeroDate(1899, 12, 30);

}  // namespace

CF113201::CF113201() {
    cn_ = openConnection();
}

CF113201::CF113201(const mv::Connection& connection) : cn_(connection), builder_(connection) {}

CF113201::~CF113201() = default;

// ---------------------------------------------------------------------------
// Cells

void CF113201::setCell(QStringView cell, const QVariant& v) {
    store::setCell(rs2126Form_, cell, v);
}

QVariant CF113201::variantCell(QStringView cell) const {
    return store::variantCell(rs2126Form_, cell);
}

double CF113201::doubleCell(QStringView cell) const {
    return store::doubleCell(rs2126Form_, cell);
}

// Sends a value by the rule of its cell. Only a Credited cell moves a second one: with JmlB165 at
// 5,000,000, crediting 3,000,000 sets JmlB185 to 2,000,000. There the value is read as a number,
// and one that cannot be converted counts as 0.
void CF113201::set(const char* cell, const QVariant& v) {
    static const CellIndex index(cellsF113201());
    const cells::Cell* c = index(cell);
    // A name the table lacks gives a null pointer and must be caught before its rule is asked for;
    // setCell then deals with the name.
    if (!c || cells::ruleOf<Rule2126>(*c) != Rule2126::Credited) return setCell(QString::fromLatin1(cell), v);
    try {
        rs2126Form_.setValue(c->field(), v.toDouble());
        // The same formula, operands in the same order, as the totals.
        rs2126Form_.setValue(QStringLiteral("JmlB185"),
                             vb::Sub(rs2126Form_.value(QStringLiteral("JmlB165")), v.toDouble()));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QDate CF113201::aDtB() const {
    const QVariant v = variantCell(named<"dtb">());
    // Empty stands for a failed read and Null for an empty cell, so only Null raises the
    // invalid-use message here.
    if (vb::IsEmpty(v)) return kZeroDate;
    if (vb::IsNull(v)) {
        mv::showError(mv::invalidUseOfNullError());
        return kZeroDate;
    }
    // Going through a date-time accepts both a plain date put in by the setter and a stored value
    // with a time of day, which is dropped.
    return v.toDateTime().date();
}

QDate CF113201::aTGL_LAPOR() const {
    const QVariant v = variantCell(named<"TGL_LAPOR">());
    if (vb::IsEmpty(v)) return kZeroDate;
    if (vb::IsNull(v)) {
        mv::showError(mv::invalidUseOfNullError());
        return kZeroDate;
    }
    return v.toDateTime().date();
}

// Reads the stored row, not the form record, so neither aNPWPLT nor a record handed in through
// rs2126Form changes the answer.
QString CF113201::aNPWP() const {
    try {
        return rs21Hdr_.value(QStringLiteral("NPWP")).toString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// ---------------------------------------------------------------------------
// Creation, loading, totals, storing

bool CF113201::pCreateF113201Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                                 const QDate& dTgl_Setor, const QDate& dTgl_Rekam) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    // Every way out other than the last line leaves the scope uncommitted, so a new exit added
    // here must not answer true without commit.
    mv::ActionScope scope;
    try {
        // The members are filled by position. Neighbours share a type, so swapping sJnsDok and
        // sJnsPjk, or month and year, would still compile.
        store::NewReturn r{sNPWP,
                           returnForm(),
                           sJnsDok,
                           sJnsPjk,
                           iMsPjk,
                           iThPjk,
                           iCorrSeq,
                           listForm(),
                           listKind(),
                           taxKind(),
                           QStringLiteral("SPT Zuvu PPh Pasal 21/26"),
                           dTgl_Rekam,
                           {},
                           {}};
        // Passed as a function, the text is composed only if it is asked for. It captures by
        // reference, which holds because createReturn runs before the parameters go out of scope.
        r.returnText = [&] {
            return composeText(cn_, returnForm(),
                               {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, dTgl_Setor});
        };
        // The item order differs from the return's text: the correction comes before the month and
        // year. For March 2015, correction 1, the return has 3, 2015, 1 and this header 1, 3,
        // 2015.
        r.headerText = [&] {
            return composeText(cn_, listForm(),
                               {sNPWP, sNmWP, sAlamat, iCorrSeq, iMsPjk, iThPjk, 0, 0, 0, 0, 0, 0});
        };
        store::createReturn(cn_, r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113201::pGetF113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    // All three members are cleared before the query, so a failed load cannot leave the previous
    // return's row, known text or cells to be saved under the new period.
    rs21Hdr_ = {};
    known_.forget();
    rs2126Form_ = {};
    try {
        rs21Hdr_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                            "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                             {sNPWP, returnForm(), bulan, tahun, Pembetulan});
        if (!rs21Hdr_.isEmpty()) rs21Hdr_.moveFirst();
        rs2126Form_ = builder_.pBuildSPT(returnForm(), rs21Hdr_);
        // Building the form may leave the row's cursor elsewhere; aNPWP and pUpdate use the
        // current row, so it goes back to the first.
        if (!rs21Hdr_.isEmpty()) rs21Hdr_.moveFirst();
        // A null record means nothing could be built and is an error; a period with no stored
        // return gives an empty record instead, which passes.
        if (rs2126Form_.isNull())
            throw mv::Error(
                mv::err::DataError,
                QStringLiteral("Data SPT Zuvu PPh Pasal 21/26 %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
                    .arg(bulan)
                    .arg(tahun)
                    .arg(Pembetulan));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CF113201::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return total(true);
}

// Normalises first and sums last, so the totals come from floored amounts: 100.6 and 200.7 add up
// to 300, not 301.3. If a step throws, the cells changed before it keep their new values in
// memory.
bool CF113201::total(bool watched) {
    try {
        CellPlaces cells(rs2126Form_);
        const Normalised& n = normalised();
        floorEach(cells, n.rows, watched);
        const std::vector<int>& counts = cells.each(n.counts);
        for (size_t i = 0; i < counts.size(); ++i) zeroIfEmpty(cells, counts[i], n.counts[i]);
        floorEach(cells, returnRows().totals, watched);
        const std::vector<int>& defaulted = cells.each(n.defaulted);
        // An unticked 0 is not empty and stays 0; only a Null tick takes its default.
        for (size_t i = 0; i < defaulted.size(); ++i)
            zeroIfEmpty(cells, defaulted[i], n.defaulted[i], n.defaults[i]);

        sumReturnTotals(cells);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Needs the row from pGetF113201 as well as the cells: a record handed in through rs2126Form is
// saved against the row loaded last.
bool CF113201::pUpdate() {
    StepScope scope;
    if (!saveFormText(cn_, builder_, rs2126Form_, rs21Hdr_, known_)) return false;
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Correction copy

bool CF113201::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                            int iCorrSeq) {
    // Source and target are the same NPWP, so nothing has to be rewritten.
    return copyFamily(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, false);
}

bool CF113201::pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                                  int iMsPjk, int iThPjk, int iCorrSeq) {
    return copyFamily(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq, true);
}

// Shared by both copies. iCorrSeq is the correction copied from, not the one created, and the form
// list must be complete before copyCorrection is called.
bool CF113201::copyFamily(const QString& sourceNpwp, const QString& targetNpwp, const QString& skdJnsPjk,
                          int iMsPjk, int iThPjk, int iCorrSeq, bool rewriteNpwp) {
    mv::ActionScope scope;
    try {
        store::CorrectionCopy copy{sourceNpwp,
                                   targetNpwp,
                                   skdJnsPjk,
                                   iMsPjk,
                                   iThPjk,
                                   iCorrSeq,
                                   rewriteNpwp,
                                   provisionalNoBukti(),
                                   QStringLiteral("SPT Zuvu PPh Pasal 21/26"),
                                   {}};
        // The agent's NPWP is NPWPLT in the return, npwp in the others.
        for (const QString& form : familyForms())
            copy.forms.append(
                {form, form, form == returnForm() ? QStringLiteral("NPWPLT") : QStringLiteral("npwp")});
        store::copyCorrection(cn_, builder_, copy);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Counts

std::optional<double> CF113201::aJumlahSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk) {
    return countSsp(sNPWP, sMsPjk, sThPjk, false);
}

std::optional<double> CF113201::aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                                 const QString& sThPjk) {
    return countSsp(sNPWP, sMsPjk, sThPjk, true);
}

std::optional<double> CF113201::aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return countPbk(sNPWP, iPasal, iMsPjk, iThPjk, false);
}

std::optional<double> CF113201::aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return countPbk(sNPWP, iPasal, iMsPjk, iThPjk, true);
}

// The article is fixed to this family's own, whereas countPbk takes it from its caller. `total`
// chooses the sum of the amounts instead of the number of slips.
std::optional<double> CF113201::countSsp(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk,
                                         bool total) {
    return PaymentCounts::paymentSlips(cn_, article(), sNPWP, sMsPjk, sThPjk, total);
}

std::optional<double> CF113201::countPbk(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk,
                                         bool total) {
    return PaymentCounts::transfers(cn_, sNPWP, iPasal, iMsPjk, iThPjk, total);
}

std::optional<double> CF113201::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    return PaymentCounts::savedSlips(cn_, sNPWP, iKdPemb, iMsPjk, iThPjk, slipForms(), provisionalNoBukti());
}

// ---------------------------------------------------------------------------
// The family's entry in the registry of return classes.

namespace {

// Wraps a single CF113201, so load, total, store and record act on the same loaded return and
// depend on the order they are called in. store does not total first.
class Return2126 final : public ReturnClass {
  public:
    QString formCode() const override { return returnForm(); }
    QString taxKind() const override { return Family2126::taxKind(); }
    bool createReturn(const QString& npwp, int month, int year, int correction, const QString& name,
                      const QString& address, const QDate& depositDate, const QDate& recorded) override {
        // The form code and the dash fill parameters that pCreateF113201Hdr ignores.
        return ret_.pCreateF113201Hdr(npwp, returnForm(), returnKind(), month, year, correction,
                                      QStringLiteral("-"), Family2126::taxKind(), name, address, depositDate,
                                      recorded);
    }
    bool copyCorrection(const QString& npwp, int month, int year, int correction) override {
        return ret_.pCopyAllData(npwp, Family2126::taxKind(), month, year, correction);
    }
    bool copyCorrectionFromOldNpwp(const QString& oldNpwp, const QString& newNpwp, int month, int year,
                                   int correction) override {
        return ret_.pCopyAllDataOldKPP(oldNpwp, newNpwp, Family2126::taxKind(), month, year, correction);
    }
    bool load(const QString& npwp, int month, int year, int correction) override {
        return ret_.pGetF113201(npwp, month, year, correction);
    }
    bool total() override { return ret_.pHitPjk(1); }
    bool store() override { return ret_.pUpdate(); }
    mv::Recordset record() const override { return ret_.rs2126Form(); }
    // Adds slips and transfers, so 3 slips and 2 transfers give 5. If either count fails the
    // answer is nothing rather than a partial sum, and a failed first count skips the second
    // query.
    std::optional<double> paymentDocuments(const QString& npwp, int month, int year) override {
        const auto ssp = ret_.aJumlahSSP(npwp, QString::number(month), QString::number(year));
        if (!ssp) return std::nullopt;
        const auto pbk = ret_.aJumlahPBK(npwp, article(), month, year);
        if (!pbk) return std::nullopt;
        return *ssp + *pbk;
    }
    QString reportDateCell() const override { return QStringLiteral("TGL_LAPOR"); }
    const cells::Table* cellTable() const override { return &cellsF113201(); }

  private:
    // Default-constructed, so each registry object opens a connection of its own.
    CF113201 ret_;
};

std::unique_ptr<ReturnClass> makeReturn2126() {
    return std::make_unique<Return2126>();
}

// Set up during static initialisation. It passes the function rather than an object, so the
// connection opens only when a return is made.
const mv::Registration<ReturnClasses> kByForm(CodeSets::formKey(returnForm()), makeReturn2126);

}  // namespace
