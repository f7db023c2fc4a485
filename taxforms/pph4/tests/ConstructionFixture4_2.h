#pragma once
// The construction slip as its window starts it, on the period fixture of
// the share-sale, bond and rent slips (SaleRentFixture4_2.h), and the full
// recomputation as the slip import runs it.

#include <vector>
#include "CF113204.h"
#include "CF113204_2009.h"
#include "CF113316.h"

#include "SaleRentFixture4_2.h"

namespace slipfixture4_2 {

class ConstructionTest4_2 : public SaleRentTest4_2 {
  protected:
    std::unique_ptr<CF113316> startConstruction(int mode = 1, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113316>();
        const QDate date = month == 6 && year == 2008 ? shareDate() : withheld(month, year);
        EXPECT_TRUE(slip->pCreateF113316Hdr(kNpwp, q("F113316"), q("06"), month, year, 0, q("-"), q("113"),
                                            mode, kName, kAddress, date));
        EXPECT_TRUE(slip->pGetF113316(kNpwp, q("F113316"), q("06"), month, year, 0, q("-")));
        return asNew(std::move(slip));
    }
    // A new slip with its payee and rows (gross, rate; a rate of -1 keeps
    // the default), normalised.
    struct Rows {
        double gross[3] = {0, 0, 0};
        double rate[3] = {-1, -1, -1};
    };
    std::unique_ptr<CF113316> newConstruction(const QString& number, int mode, const Rows& rows,
                                              int month = 3, int year = 2009) {
        auto slip = startConstruction(mode, month, year);
        payee(*slip, number);
        setRows(*slip, rows);
        return slip;
    }
    static void setRows(CF113316& slip, const Rows& rows) {
        if (rows.rate[0] >= 0) slip.aB14(rows.rate[0]);
        if (rows.rate[1] >= 0) slip.aB24(rows.rate[1]);
        if (rows.rate[2] >= 0) slip.aB34(rows.rate[2]);
        slip.aB13(rows.gross[0]);
        slip.aB23(rows.gross[1]);
        slip.aB33(rows.gross[2]);
        EXPECT_TRUE(slip.pHitPjk(1));
    }
    std::unique_ptr<CF113316> openConstruction(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113316>();
        EXPECT_TRUE(slip->pGetF113316(kNpwp, q("F113316"), q("06"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    bool removeConstruction(const QString& number, int month = 3, int year = 2009) {
        CF113316 slip;
        mv::ActionScope scope;
        const bool done = slip.pDeleteF113316(kNpwp, q("F113316"), q("06"), month, year, 0, number, q("113"));
        return scope.commit() && done;
    }
    // Cells of the stored return as "v/v/v", numbers with up to 15 digits.
    QString returnCells(const std::vector<const char*>& names, int month = 3, int year = 2009) {
        const mv::Recordset r = returnOf(month, year);
        QStringList out;
        for (const char* n : names) out << QString::number(r.value(q(n)).toDouble(), 'g', 15);
        return out.join(u'/');
    }

    // ---- Stored documents written as an import writes them.
    void addSlip(const QString& form, const QString& kind, const QString& number, QVariantMap values,
                 int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        values.insert(q("NPWP"), npwp);
        values.insert(q("MS_PAJAK"), month);
        values.insert(q("TH_PAJAK"), year);
        values.insert(q("KD_PEMBETULAN_KE"), corr);
        addDocument(form, kind, number, textOf(form, values), month, year, corr, npwp);
    }
    void addEntry(bool rent, const QString& number, double gross, double tax, int month = 3,
                  int year = 2009) {
        const QString form = rent ? q("FSewaTnhBgn") : q("FJasaKonstruksi");
        const QString text = textOf(form, {{q("npwp"), kNpwp},
                                           {q("MS_PAJAK"), month},
                                           {q("TH_PAJAK"), year},
                                           {q("KD_PEMBETULAN_KE"), 0},
                                           {q("NTTP"), number},
                                           {q("SEQ"), 1},
                                           {q("JMLBRUTO"), gross},
                                           {q("PPH"), tax}});
        cn.execute(q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                     "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, ?, ?, ?, 0, ?, "
                     "'113', ?)"),
                   {kNpwp, form, rent ? q("12") : q("14"), month, year, number, text});
    }

    // ---- The import's sequence on the class of the stored layout, in one
    // action: getTaxRate, pUpdF113204, pHitPjk3204, pUpdate. With `store`
    // false the record after pUpdF113204 (after pHitPjk3204 too when
    // `totalled`) is left in `recomputed` and nothing is stored.
    mv::Recordset recomputed;
    template <class Return>
    bool importSequence(int month, int year, bool store, bool totalled) {
        Return ret;
        mv::ActionScope scope;
        bool ok = ret.pGetF113204(kNpwp, q("F113204"), q("01"), month, year, 0, q("-"), q("113")) &&
                  ret.getTaxRate() && ret.pUpdF113204(month, year, 0);
        if (ok && (store || totalled)) ok = ret.pHitPjk3204(1);
        recomputed = ret.rs4_2Form();
        if (ok && store) ok = ret.pUpdate();
        return scope.commit() && ok;
    }
    bool recompute(int month = 3, int year = 2009, bool store = true, bool totalled = false) {
        if (layout2009(month, year)) return importSequence<CF113204_2009>(month, year, store, totalled);
        return importSequence<CF113204>(month, year, store, totalled);
    }
    // Cells of the record after pUpdF113204, numbers with up to 17 digits.
    QString recomputedCells(const std::vector<const char*>& names) {
        QStringList out;
        for (const char* n : names) out << QString::number(recomputed.value(q(n)).toDouble(), 'g', 17);
        return out.join(u'/');
    }
};

}  // namespace slipfixture4_2
