#pragma once
// The share-sale, bond and rent slips as their windows start them, on the
// period fixture of the PPh 4(2) slips (SlipFixture4_2.h).

#include "CF113311.h"
#include "CF113312.h"
#include "CF113317.h"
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
