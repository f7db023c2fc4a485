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

// The sequence of the import on one class face. The return's line rates are
// not read again from the rate settings before the row: a line the row does
// not carry keeps the rates that describe its slips, as after a save in the
// slip window (a line without a gross takes its default in the member).
template <class Face, class Member>
bool accumulate(const QString& npwp, int month, int year, int corr, Member member) {
    Face ret;
    return ret.pGetF113203(npwp, Family2326::returnForm(), Family2326::returnKind(), month, year, corr,
                           QStringLiteral("-"), Family2326::taxKind()) &&
           ret.pHitPjk3203(1) && member(ret) && ret.pHitPjk3203(1) && ret.pUpdate();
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
    const CodeSets::Layout layout =
        general.LayoutOf(QString::number(month), QString::number(year), QString::number(correction), npwp,
                         Family2326::returnForm());
    if (scope.failed()) return Outcome::Failed;
    const int width = layout.isFirst() ? ImportRow23::kColumnsOlder : ImportRow23::kColumns2009;
    if (row.size() != width) {
        scope.fail(Family2326::layoutMismatchText(month, year, correction));
        return Outcome::Failed;
    }

    bool ok;
    if (!layout.isFirst()) {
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

struct Batch::Impl {
    QString npwp;
    int month = 0, year = 0, corr = 0;
    CodeSets::Layout layout;
    // Whether the record in memory is as the last row's computation left
    // it.
    bool computed = false;
    std::unique_ptr<cf113203_2009> pmk;
    std::unique_ptr<cf113203> older;
    // The services list as the rows leave it, stored by finish.
    std::unique_ptr<ImportRow23::HeldList> list;
};

Batch::Batch(const QString& npwp, int month, int year, int correction) : d_(std::make_unique<Impl>()) {
    d_->npwp = npwp;
    d_->month = month;
    d_->year = year;
    d_->corr = correction;
}

Batch::~Batch() = default;

bool Batch::begin() {
    // The record is loaded anew: its first row computes it first.
    d_->computed = false;
    const std::optional<bool> exists = returnExists(d_->npwp, d_->month, d_->year, d_->corr);
    if (!exists) return false;
    if (!*exists) {
        mv::showError(Family2326::missingReturnText(d_->month, d_->year, d_->corr));
        return false;
    }
    CGeneralClass general;
    mv::ActionScope probe;
    d_->layout = general.LayoutOf(QString::number(d_->month), QString::number(d_->year),
                                  QString::number(d_->corr), d_->npwp, Family2326::returnForm());
    if (probe.failed()) {
        (void)probe.commit();
        return false;
    }
    (void)probe.commit();
    const auto load = [&](auto& ret) {
        return ret.pGetF113203(d_->npwp, Family2326::returnForm(), Family2326::returnKind(), d_->month,
                               d_->year, d_->corr, QStringLiteral("-"), Family2326::taxKind());
    };
    // The import writes no rate settings: the defaults of the lines without
    // a gross are read once and kept. Nothing but the rows writes the
    // services list either: it is read once and stored once.
    d_->list = std::make_unique<ImportRow23::HeldList>(d_->npwp, d_->month, d_->year, d_->corr);
    const auto hold = [&](auto& ret) {
        ret.holdRates(true);
        ret.holdList(d_->list.get());
    };
    if (!d_->layout.isFirst()) {
        d_->pmk = std::make_unique<cf113203_2009>();
        if (!load(*d_->pmk)) return false;
        hold(*d_->pmk);
        return true;
    }
    d_->older = std::make_unique<cf113203>();
    if (!load(*d_->older)) return false;
    hold(*d_->older);
    return true;
}

Outcome Batch::add(const QStringList& row) {
    const QString form = ImportRow23::formCode(row);
    if (form == Family2326::kAttachmentForm) return Outcome::NotAccumulated;
    const bool taken = form == u"F113306" || form == u"F113307" || form == u"F113308";
    const int width = d_->layout.isFirst() ? ImportRow23::kColumnsOlder : ImportRow23::kColumns2009;
    if (row.size() != width) {
        mv::showError(Family2326::layoutMismatchText(d_->month, d_->year, d_->corr));
        return Outcome::Failed;
    }
    const int m = d_->month, y = d_->year, c = d_->corr;
    // The computation before the member finds nothing to do on a record the
    // last row's computation left: it defaults only empty cells, floors
    // amounts already whole and makes the totals again from the same taxes.
    // It runs on the record as loaded, before the first row.
    const bool settled = d_->computed;
    d_->computed = false;
    bool ok;
    if (d_->pmk) {
        cf113203_2009& r = *d_->pmk;
        ok = (settled || r.pHitPjk3203(1)) &&
             (y >= 2009            ? r.pUpdF113203PMK(row, m, y, c)
              : form == u"F113306" ? r.pUpdF113306(row, m, y, c)
                                   : r.pUpdF113203(row, m, y, c)) &&
             r.pHitPjk3203(1);
    } else {
        cf113203& r = *d_->older;
        ok = (settled || r.pHitPjk3203(1)) && r.pUpdF113203(row, m, y, c) && r.pHitPjk3203(1);
    }
    if (!ok) return Outcome::Failed;
    d_->computed = true;
    return taken ? Outcome::Added : Outcome::NotAccumulated;
}

bool Batch::finish() {
    const auto store = [&](auto& ret) {
        ret.holdRates(false);
        ret.holdList(nullptr);
        return d_->list->store() && ret.pUpdate();
    };
    if (d_->pmk) return store(*d_->pmk);
    if (d_->older) return store(*d_->older);
    return false;
}

}  // namespace ImportAccumulation23
