#pragma once
// The share-sale, bond and rent slips as their windows start them, on the
// period fixture of the PPh 4(2) slips (SlipFixture4_2.h).

#include "CF113311.h"
#include "CF113312.h"
#include "CF113317.h"
#include "CSPTBuilder.h"
#include "CodeSets.h"
#include "ReturnClasses.h"
#include "SlipFixture4_2.h"
#include "mv/Vb.h"

namespace slipfixture4_2 {

class SaleRentTest4_2 : public SlipTest4_2 {
  protected:
    static QDate shareDate() { return QDate(2008, 6, 16); }

    // The rest of a window's start of a new slip once it is loaded.
    template <class Slip>
    static std::unique_ptr<Slip> asNew(std::unique_ptr<Slip> slip) {
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }

    std::unique_ptr<CF113311> startShare(int month = 6, int year = 2008, const QDate& date = shareDate()) {
        auto slip = std::make_unique<CF113311>();
        EXPECT_TRUE(slip->pCreateF113311Hdr(kNpwp, q("F113311"), q("04"), month, year, 0, q("-"), q("113"),
                                            {}, kName, kAddress, date));
        EXPECT_TRUE(slip->pGetF113311(kNpwp, q("F113311"), q("04"), month, year, 0, q("-")));
        return asNew(std::move(slip));
    }
    std::unique_ptr<CF113317> startBond(int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113317>();
        EXPECT_TRUE(slip->pCreateF113317Hdr(kNpwp, q("F113317"), q("07"), month, year, 0, q("-"), q("113"),
                                            {}, kName, kAddress, withheld(month, year)));
        EXPECT_TRUE(slip->pGetF113317(kNpwp, q("F113317"), q("07"), month, year, 0, q("-")));
        return asNew(std::move(slip));
    }
    std::unique_ptr<CF113312> startRent(int mode = 1, int month = 6, int year = 2008,
                                        const QDate& date = shareDate()) {
        auto slip = std::make_unique<CF113312>();
        EXPECT_TRUE(slip->pCreateF113312Hdr(kNpwp, q("F113312"), q("05"), month, year, 0, q("-"), q("113"),
                                            mode, kName, kAddress, date));
        EXPECT_TRUE(slip->pGetF113312(kNpwp, q("F113312"), q("05"), month, year, 0, q("-")));
        return asNew(std::move(slip));
    }
    // ---- The period: its return in the layout of its period, created as
    // the set-up creates it (with the list headers and, for an empty BURSA,
    // JAKARTA and SURABAYA), totalled, given its rates and stored.
    static bool layout2009(int month, int year) { return year > 2008 || (year == 2008 && month >= 11); }
    void addPeriod(int month, int year, std::optional<bool> layout = {}) {
        const bool l2009 = layout.value_or(layout2009(month, year));
        auto ret = ReturnClasses::instance().create(l2009 ? q("F113204_2009") : q("F113204"));
        ASSERT_TRUE(ret);
        mv::ActionScope scope;
        ASSERT_TRUE(ret->createReturn(kNpwp, month, year, 0, kName, kAddress,
                                      QDate(year, month, 1).addMonths(1), kToday));
        ASSERT_TRUE(ret->load(kNpwp, month, year, 0));
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->defaultRates());
        ASSERT_TRUE(ret->store());
        ASSERT_TRUE(scope.commit());
    }
    // The stored return of a period, read by the schema of its stored
    // layout, and its item count.
    mv::Recordset returnOf(int month, int year) {
        const QString text = datForm(q("F113204"), month, year);
        const bool l2009 = !CodeSets::layoutOf(q("F113204"), month, year, text.count(u';') + 1).isFirst();
        return mv::test::stored(cn, {kNpwp, q("F113204"), month, year, 0, q("-")},
                                l2009 ? q("F113204_2009") : q("F113204"));
    }
    int returnItems(int month, int year) { return datForm(q("F113204"), month, year).count(u';') + 1; }
    double returnCell(int month, int year, const char* name) {
        return returnOf(month, year).value(QString::fromLatin1(name)).toDouble();
    }
    // Sets cells of the stored return.
    void setReturnCells(int month, int year, const QVariantMap& cells) {
        mv::Recordset r = returnOf(month, year);
        for (auto it = cells.begin(); it != cells.end(); ++it) r.setValue(it.key(), it.value());
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113204' AND MS_PAJAK = ? AND "
                     "TH_PAJAK = ?"),
                   {CSPTBuilder().pConvertToString(r), month, year});
    }
    // The totals of a list header of the period, as their items joined by
    // ";" (D113207: of the exchange's header, and its document kind).
    QString totalsOf(const QString& form, int month, int year, const QString& exchange = {},
                     QString* kind = nullptr) {
        mv::Cursor c = cn.cursor(q("SELECT DAT_FORM, JENIS_DOKUMEN FROM DS_FORM_INDUK WHERE KD_FORM = ? AND "
                                   "MS_PAJAK = ? AND TH_PAJAK = ? ORDER BY rowid"),
                                 {form, month, year});
        while (c.next()) {
            const QStringList items = c.value(0).toString().split(u';');
            if (form == u"D113207" && items.value(6) != exchange) continue;
            if (kind) *kind = c.value(1).toString();
            return items.mid(form == u"D113207" ? 7 : 6).join(u';');
        }
        return {};
    }
    // The lines of a list in storage order, as "SEQ:DAT_FORM".
    QStringList lines(const QString& form, int month, int year, int collNo = 0) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT SEQ || ':' || DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND "
                        "MS_PAJAK = ? AND TH_PAJAK = ? AND COLLNO = ? ORDER BY rowid"),
                      {form, month, year, collNo});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    template <class Slip>
    static double cell(const Slip& slip, const char* name) {
        return slip.rs4_2Form().value(QString::fromLatin1(name)).toDouble();
    }
    template <class Slip>
    static bool isNull(const Slip& slip, const char* name) {
        return mv::vb::IsNull(slip.rs4_2Form().value(QString::fromLatin1(name)));
    }
    void dropRates(const QString& form) {
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND KODE_FORM = ?"), {form});
    }
    void addRate(const QString& form, const QString& item, double rate) {
        cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                     "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (4, ?, ?, 0, ?)"),
                   {item, rate, form});
    }
};

}  // namespace slipfixture4_2
