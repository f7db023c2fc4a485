// The return carry of a self-paid payment: its change placed by the
// family's line map into the return of its period, in the layout the
// stored return has.

#include "CF113204.h"
#include "CF113204_2009.h"
#include "LineMap4_2.h"
#include "SelfPaidEntry4_2.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"

namespace selfpaid4_2 {

namespace {

template <class Return>
bool carryInto(const QString& npwp, int month, int year, int corr, const LineMap4_2::Placements& change) {
    Return ret;
    return ret.pGetF113204(npwp, QStringLiteral("F113204"), QStringLiteral("01"), month, year, corr,
                           QString(CodeSets::kNoNumber), QString(CodeSets::TaxKind::PPh4_2)) &&
           ret.carrySlip(change, 0) && ret.pHitPjk3204(1) && ret.pUpdate();
}

}  // namespace

bool SelfPaidEntry::carryReturn(bool layout2009) {
    mv::ActionScope scope;
    try {
        if (form_.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        const auto placed = [&](double gross, double tax) {
            return table_.rent ? LineMap4_2::selfPaidRent(gross, tax, layout2009)
                               : LineMap4_2::selfPaidConstruction(gross, tax, layout2009);
        };
        // Add or edit move the lines by the difference from the amounts
        // loaded, a deletion takes the loaded amounts out; without a flag the
        // amounts stay and the rates are set again.
        LineMap4_2::Placements change;
        if (add_ || edit_)
            change = LineMap4_2::changeOf(placed(store::amount(form_.value(QStringLiteral("JMLBRUTO"))),
                                                 store::amount(form_.value(QStringLiteral("PPH")))),
                                          placed(oldBruto_, oldPph_));
        else if (delete_)
            change = LineMap4_2::negated(placed(oldBruto_, oldPph_));
        else
            change = placed(0, 0);
        const QString npwp = form_.value(QStringLiteral("npwp")).toString();
        const bool carried = layout2009 ? carryInto<CF113204_2009>(npwp, month_, year_, corr_, change)
                                        : carryInto<CF113204>(npwp, month_, year_, corr_, change);
        if (!carried) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

}  // namespace selfpaid4_2
