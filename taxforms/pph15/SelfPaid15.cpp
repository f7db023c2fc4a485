#include "SelfPaid15.h"

#include "CDPPhImbalanPelPenLN.h"
#include "CDWklDagang.h"
#include "CF113205.h"
#include "CPPhImbalanPelPenLN.h"
#include "Cells15.h"
#include "CodeSets.h"
#include "Family15.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace selfpaid15 {

bool carryRow4a(const selfpaid::Change& c) {
    // The return cells the payment's gross and tax move, and the rate of
    // their row.
    static const Family15::FormCells<CPPhImbalanPelPenLN>& entry = Family15::cellsFImblnPelPenLN();
    static const char* const grossInto = cells::cellNamed(entry, kForeignFeesEntry.grossField)->returnCell;
    static const char* const taxInto = cells::cellNamed(entry, kForeignFeesEntry.taxField)->returnCell;
    static const char* const rateOf = Family15::returnLine(0, grossInto).rate;
    CF113205 ret;
    if (!ret.pGetF113205(c.npwp, c.month, c.year, c.corr)) return false;
    store::StoredCells cells(ret.rs15Form());
    if (c.add || c.edit) {
        cells.add(grossInto, c.gross - c.oldGross);
        cells.add(taxInto, c.tax - c.oldTax);
    } else if (c.del) {
        cells.sub(grossInto, c.oldGross);
        cells.sub(taxInto, c.oldTax);
    }
    const std::optional<double> rate = Family15::carryRate(cells.get(taxInto), cells.get(grossInto),
                                                           QString(Family15::kForeignShippingSlip));
    if (!rate) return false;
    cells.set(rateOf, *rate);
    return ret.pHitPjk(1) && ret.pUpdate();
}

QString Entry15::aALM() const {
    const QVariant v = cell("ALM");
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : v.toString();
}

bool List15::load(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan,
                  bool lines) {
    int year = 0, corr = 0;
    try {
        year = vb::CInt(tahun);
        corr = vb::CInt(Pembetulan);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return lines ? loadWithLines(sNPWP, bulan, year, corr) : loadHeader(sNPWP, bulan, year, corr);
}

}  // namespace selfpaid15

namespace {
const mv::Registration<ListClasses> kForeignFees(
    CodeSets::formKey(QString(selfpaid15::kForeignFeesList.form)),
    [] { return std::make_unique<CDPPhImbalanPelPenLN>(); });
const mv::Registration<ListClasses> kTradeOffice(
    CodeSets::formKey(QString(selfpaid15::kTradeOfficeList.form)),
    [] { return std::make_unique<CDWklDagang>(); });
}  // namespace
