#include "ImportAccumulation23.h"

#include "CGeneralClass.h"
#include "Family2326.h"
#include "ImportRow23.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"

namespace ImportAccumulation23 {

namespace {

// The period's return row exists (nothing after a failed lookup).
std::optional<bool> returnExists(const QString& npwp, int month, int year, int corr) {
    try {
        return mv::Connection::current()
                   .scalar(
                       QStringLiteral("SELECT EXISTS (SELECT 1 FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                                      "KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                      "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?)"),
                       {npwp, Family2326::returnForm(), Family2326::returnKind(), month, year, corr,
                        Family2326::taxKind()})
                   .toLongLong() != 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// The sequence of the import on one class face.
template <class Face, class Member>
bool accumulate(const QString& npwp, int month, int year, int corr, Member member) {
    Face ret;
    return ret.pGetF113203(npwp, Family2326::returnForm(), Family2326::returnKind(), month, year, corr,
                           QStringLiteral("-"), Family2326::taxKind()) &&
           ret.getTaxRate() && ret.pHitPjk3203(1) && member(ret) && ret.pHitPjk3203(1) && ret.pUpdate();
}

}  // namespace

Outcome addRow(const QStringList& row, const QString& npwp, int month, int year, int correction) {
    const QString form = ImportRow23::formCode(row);
    if (form == Family2326::kAttachmentForm) return Outcome::NotAccumulated;
    const bool taken = form == u"F113306" || form == u"F113307" || form == u"F113308";

    mv::ActionScope scope;
    const std::optional<bool> exists = returnExists(npwp, month, year, correction);
    if (!exists) return Outcome::Failed;
    if (!*exists) {
        scope.fail(Family2326::missingReturnText(month, year, correction));
        return Outcome::Failed;
    }
    CGeneralClass general;
    const bool layout2009 = general.IsNewSchema(QString::number(month), QString::number(year),
                                                QString::number(correction), npwp, Family2326::returnForm());
    if (scope.failed()) return Outcome::Failed;
    const int width = layout2009 ? ImportRow23::kColumns2009 : ImportRow23::kColumnsOlder;
    if (row.size() != width) {
        scope.fail(Family2326::layoutMismatchText(month, year, correction));
        return Outcome::Failed;
    }

    bool ok;
    if (layout2009) {
        ok = accumulate<cf113203_2009>(npwp, month, year, correction, [&](cf113203_2009& r) {
            if (year >= 2009) return r.pUpdF113203PMK(row, month, year, correction);
            if (form == u"F113306") return r.pUpdF113306(row, month, year, correction);
            return r.pUpdF113203(row, month, year, correction);
        });
    } else {
        ok = accumulate<cf113203>(npwp, month, year, correction,
                                  [&](cf113203& r) { return r.pUpdF113203(row, month, year, correction); });
    }
    if (!ok) {
        if (!scope.failed()) scope.rollback();
        return Outcome::Failed;
    }
    if (!scope.commit()) return Outcome::Failed;
    return taken ? Outcome::Added : Outcome::NotAccumulated;
}

}  // namespace ImportAccumulation23
