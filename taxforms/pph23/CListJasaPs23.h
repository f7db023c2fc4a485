#pragma once
// The services list as the services-list window and its printouts see it
// (the document itself: ServicesList.h). The return record handed in is a
// PPh 23/26 return of either layout; the class reads its NPWP, NMWP, ALM,
// MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TGL_LAPOR, B19A3 and B19A6.
//
// The window, when it becomes active: rsListJasa for 1 January 2006,
// 1 April 2007, 9 April 2007 and 1 January 2009 and for day 1 of the
// return's period; pCheckRecord, and CreateListJasa when it answered false;
// then rsGetJasaInduk, whose JmlPhsl and JmlPjk it shows. The printout:
// rsReportJasa and the same reference lists.

#include <QString>
#include <optional>

#include "CSPTBuilder.h"
#include "mv/Database.h"

class CListJasaPs23 {
  public:
    // Opens the connection; on failure shows "<number>: Class_Initialize
    // Sub: <description>" and lives on without one.
    CListJasaPs23();
    ~CListJasaPs23();
    CListJasaPs23(const CListJasaPs23&) = delete;
    CListJasaPs23& operator=(const CListJasaPs23&) = delete;

    // The typed record of the last pUpdate, released when it ends.
    mv::Recordset rsForm() const { return rsForm_; }
    void rsForm(const mv::Recordset& rs) { rsForm_ = rs; }

    // The period's list as a typed record on its first record, without
    // records when there is none; no record after a failure (shown).
    mv::Recordset rsGetJasaInduk(const mv::Recordset& Rs);

    // Inserts a new, empty list for the return's period, dated with its
    // TGL_LAPOR. It does not look first: a list already there is refused by
    // the document key. One action.
    bool CreateListJasa(const mv::Recordset& Rs);

    // The reference list of service kinds in force on that day (four
    // cut-off dates, each "strictly earlier"): its PASAL 23 rows, "00" left
    // out, by KODE_KOMODITI. No record after a failure (shown).
    mv::Recordset rsListJasa(int intTglBP, int intMsPjk, int intThPjk);

    // Whether the return's period has a list; nothing after a failure
    // (shown), so that no caller inserts a second list on a guess.
    std::optional<bool> pCheckRecord(const mv::Recordset& Rs);

    // Creates the period's list when there is none, then sets its totals to
    // the return's B19A3 and B19A6 whatever its slots hold, and stores it
    // through the comparing save. One action.
    bool pUpdate(const mv::Recordset& Rs);

    // The list of that NPWP and period, as rsGetJasaInduk.
    mv::Recordset rsReportJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iPemb);

  private:
    mv::Connection cn_;
    CSPTBuilder builder_;
    mv::Recordset rsForm_;
};
