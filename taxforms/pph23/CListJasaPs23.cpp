/*
 * Gives the services-list window and its printouts the list of a return's period, and creates or
 * updates that list. The period comes from the return record or from the caller, and ServicesList
 * does the work on the document over the connection opened in the constructor. An mv::Error raised
 * in a method is shown there and becomes an empty recordset, no value or false. The two methods
 * that write run inside an action scope and report success only when its commit does.
 */
#include "CListJasaPs23.h"

#include <QDate>

#include "Cells2326.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "ServicesList.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// The period of a return record, as the list is found by it.
struct Period {
    QString npwp;
    int month, year, corr;
};

// Brings the owner's values, held as variants, to the text and integers that ServicesList takes; a
// value that does not convert throws to the calling method.
Period periodOf(const mv::Recordset& Rs) {
    const ServicesList::Owner o = ServicesList::ownerOf(Rs);
    return {vb::CStr(o.npwp), static_cast<int>(vb::CLng(o.month)), static_cast<int>(vb::CLng(o.year)),
            static_cast<int>(vb::CLng(o.corr))};
}

}  // namespace

CListJasaPs23::CListJasaPs23() {
    cn_ = store::openConnection();
}

CListJasaPs23::~CListJasaPs23() = default;

mv::Recordset CListJasaPs23::rsGetJasaInduk(const mv::Recordset& Rs) {
    try {
        const Period p = periodOf(Rs);
        return ServicesList::load(cn_, builder_, p.npwp, p.month, p.year, p.corr).form;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CListJasaPs23::rsReportJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iPemb) {
    try {
        return ServicesList::load(cn_, builder_, sNPWP, iMsPjk, iThPjk, iPemb).form;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

bool CListJasaPs23::CreateListJasa(const mv::Recordset& Rs) {
    mv::ActionScope scope;
    try {
        ServicesList::insert(cn_, ServicesList::ownerOf(Rs), Rs.value(QStringLiteral("TGL_LAPOR")));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

mv::Recordset CListJasaPs23::rsListJasa(int intTglBP, int intMsPjk, int intThPjk) {
    try {
        const QDate day(intThPjk, intMsPjk, intTglBP);
        // An impossible day, such as 30 February, stops here as a type mismatch, before a
        // reference table is picked for it.
        if (!day.isValid()) throw mv::typeMismatchError();
        // The table name is put in as text because SQL binds only values; the article and the
        // excluded code are bound.
        mv::Recordset rs = cn_.query(QStringLiteral("SELECT * FROM %1 WHERE PASAL = ? AND KODE_KOMODITI <> ? "
                                                    "ORDER BY KODE_KOMODITI ASC")
                                         .arg(ServicesList::referenceTable(day)),
                                     {CodeSets::Article::PPh23, QStringLiteral("00")});
        if (!rs.isEmpty()) rs.moveFirst();
        return rs;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

std::optional<bool> CListJasaPs23::pCheckRecord(const mv::Recordset& Rs) {
    try {
        const Period p = periodOf(Rs);
        return ServicesList::exists(cn_, p.npwp, p.month, p.year, p.corr);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CListJasaPs23::pUpdate(const mv::Recordset& Rs) {
    mv::ActionScope scope;
    try {
        const Period p = periodOf(Rs);
        // The return's totals first: a return that cannot give them leaves
        // the store as it was.
        // The return's first other-services line, alike in both layouts.
        static const Family2326::Line services =
            Family2326::codedLinesOf(Family2326::cellsF113203()).at(0).line;
        const double gross = vb::CDbl(Rs.value(QString::fromLatin1(services.gross)));
        const double tax = vb::CDbl(Rs.value(QString::fromLatin1(services.tax)));
        if (!ServicesList::exists(cn_, p.npwp, p.month, p.year, p.corr))
            ServicesList::insert(cn_, ServicesList::ownerOf(Rs), Rs.value(QStringLiteral("TGL_LAPOR")));
        // Loaded after the insert, so a list just created and one already there take the same
        // path.
        ServicesList::Loaded list = ServicesList::load(cn_, builder_, p.npwp, p.month, p.year, p.corr);
        rsForm_ = list.form;
        ServicesList::setTotals(rsForm_, gross, tax);
        // A store that answers false leaves the scope uncommitted, so a list inserted above is not
        // kept on its own.
        if (!ServicesList::store(cn_, builder_, list)) {
            rsForm_ = {};
            return false;
        }
    } catch (const mv::Error& e) {
        rsForm_ = {};
        mv::showError(e);
        return false;
    }
    rsForm_ = {};
    return scope.commit();
}
