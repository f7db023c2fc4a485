// The return carry of a self-paid payment: its change placed by the
// family's line map into the return of its period, in the layout the
// stored return has.

#include "CF113204.h"
#include "CF113204_2009.h"
#include "CGeneralClass.h"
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

bool carryOfPeriod(const selfpaid::Change& c, bool rent) {
    CGeneralClass general;
    const CodeSets::Layout layout =
        general.LayoutOf(QString::number(c.month), QString::number(c.year), QString::number(c.corr), c.npwp,
                         QStringLiteral("F113204"));
    if (mv::ActionScope::current() && mv::ActionScope::current()->failed()) return false;
    return carryInLayout(c, rent, layout);
}

}  // namespace

bool carryRent(const selfpaid::Change& change) {
    return carryOfPeriod(change, true);
}

bool carryConstruction(const selfpaid::Change& change) {
    return carryOfPeriod(change, false);
}

bool carryInLayout(const selfpaid::Change& c, bool rent, CodeSets::Layout layout) {
    mv::ActionScope scope;
    try {
        const auto placed = [&](double gross, double tax) {
            return rent ? LineMap4_2::selfPaidRent(gross, tax, layout)
                        : LineMap4_2::selfPaidConstruction(gross, tax, layout);
        };
        // Add or edit move the lines by the difference from the amounts
        // loaded, a deletion takes the loaded amounts out; without a flag the
        // amounts stay and the rates are set again.
        LineMap4_2::Placements change;
        if (c.add || c.edit)
            change = LineMap4_2::changeOf(placed(c.gross, c.tax), placed(c.oldGross, c.oldTax));
        else if (c.del)
            change = LineMap4_2::negated(placed(c.oldGross, c.oldTax));
        else
            change = placed(0, 0);
        const bool carried = !layout.isFirst()
                                 ? carryInto<CF113204_2009>(c.npwp, c.month, c.year, c.corr, change)
                                 : carryInto<CF113204>(c.npwp, c.month, c.year, c.corr, change);
        if (!carried) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

}  // namespace selfpaid4_2
