// The slip number series seen from outside one NPWP, year and correction,
// and the record dates a save leaves alone.

#include "SaveFixture4_2.h"

using namespace slipfixture4_2;

namespace {

class SlipSeries4_2Test : public SaveTest4_2 {
  protected:
    std::unique_ptr<CF113309> openPrize(const QString& number) {
        auto slip = std::make_unique<CF113309>();
        EXPECT_TRUE(slip->pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    QString recordDates(const QString& number) {
        return cn
            .scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH || '|' || NIP FROM DS_FORM_INDUK WHERE "
                      "KD_FORM = 'F113309' AND NOBUKTI = ?"),
                    {number})
            .toString();
    }
};

// The proposal counts a number borne by any NPWP and by any of the six slip
// forms in any month of the year and correction; numbers of another year or
// correction stay free.
TEST_F(SlipSeries4_2Test, TheProposalSkipsNumbersOfEveryNpwpAndFormButNotOfAnotherYearOrCorrection) {
    struct Case {
        const char* name;
        QString npwp;
        const char* form;
        const char* kind;
        int month, year, corr;
        const char* expected;
    };
    const QString other = q("098765432123000");
    const Case cases[] = {
        {"another NPWP", other, "F113309", "02", 3, 2009, 0, "000043/PPH4"},
        {"a bond slip of July", kNpwp, "F113317", "07", 7, 2009, 0, "000043/PPH4"},
        {"a construction slip of January", kNpwp, "F113316", "06", 1, 2009, 0, "000043/PPH4"},
        {"another year", kNpwp, "F113309", "02", 3, 2008, 0, "000042/PPH4"},
        {"another correction", kNpwp, "F113309", "02", 3, 2009, 1, "000042/PPH4"},
    };
    for (const Case& c : cases) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = '000042/PPH4'"));
        addDocument(q(c.form), q(c.kind), q("000042/PPH4"),
                    textOf(q(c.form), {{q("NPWP"), c.npwp}, {q("NOBUKTI"), q("000042/PPH4")}}), c.month,
                    c.year, c.corr, c.npwp);
        CF113309 slip;
        EXPECT_EQ(slip.getNoBuktiHdr(2009, 0), q(c.expected)) << c.name;
    }
}

// A save renumbers the provisional row and edits a stored one without
// touching its record dates or NIP.
TEST_F(SlipSeries4_2Test, SavesKeepTheRecordDates) {
    createReturns();
    auto slip = startPrize();
    const QString provisional = recordDates(q("-"));
    EXPECT_EQ(provisional, q("10/04/2009|10/04/2009|-"));
    payee(*slip, q("000042/PPH4"));
    slip->aB13(1000);
    ASSERT_TRUE(slip->pHitPjk(1));
    // A later day: the save still keeps the dates the row was made with.
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 20), QTime(8, 0))));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(recordDates(q("000042/PPH4")), provisional);

    // An imported slip with its own record dates, edited.
    addDocument(q("F113309"), q("02"), q("000050/PPH4"),
                textOf(q("F113309"), {{q("NPWP"), kNpwp},
                                      {q("MS_PAJAK"), 3},
                                      {q("TH_PAJAK"), 2009},
                                      {q("KD_PEMBETULAN_KE"), 0},
                                      {q("TGL_POTONG"), QDate(2009, 3, 15)},
                                      {q("NOBUKTI"), q("000050/PPH4")},
                                      {q("NPWPLT"), kPayee},
                                      {q("NMWPLT"), kPayeeName},
                                      {q("ALMLT"), kPayeeAddress},
                                      {q("B13"), 100},
                                      {q("B14"), 25},
                                      {q("B15"), 25},
                                      {q("JmlB5"), 25}}));
    const QString imported = recordDates(q("000050/PPH4"));
    auto edited = openPrize(q("000050/PPH4"));
    edited->aB13(200);
    ASSERT_TRUE(edited->pHitPjk(1));
    ASSERT_TRUE(save(*edited)) << shown().toStdString();
    EXPECT_EQ(recordDates(q("000050/PPH4")), imported);
    // The return moves by the edit's difference.
    EXPECT_EQ(ret("B43"), 1000 + 100);
}

}  // namespace
