// The set-up of PPh 4(2) returns through the family's real classes: a new
// return in either layout, and a correction copied through the class its
// source's stored layout chooses.

#include "CF113204.h"
#include "SetupFixture.h"

using SetingSPT::Outcome;

namespace {

// A layout is recognised here by the number of items in the stored text: 107 in the newer one and
// 56 in the older. items() gives that count.
class Setup4_2 : public SetupFixture {
  protected:
    Setup4_2() {
        // The list headers' schemas, until their classes ship them.
        const QString head = QStringLiteral(
            "Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, "
            "NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE");
        // Each schema is the common head followed by the form's own fields, so a tail must begin
        // with a comma.
        const struct {
            const char* form;
            const char* tail;
        } schemas[] = {
            {"D113206", ", NEW adDouble AS A6, NEW adDouble AS A7, NEW adDouble AS B6, NEW adDouble AS B7"},
            {"D113208", ", NEW adDouble AS A, NEW adDouble AS B, NEW adDouble AS C, NEW adDouble AS D"},
            {"D113207",
             ", NEW adVarChar(50) AS BURSA, NEW adDouble AS A, NEW adDouble AS B, NEW adDouble AS C, "
             "NEW adDouble AS D"},
            {"DSewaTnhBgn", ", NEW adDouble AS JmlPHSL, NEW adDouble AS JmlPPh"},
            {"DJasaKonstruksi", ", NEW adDouble AS JmlPHSL, NEW adDouble AS JmlPPh"},
        };
        // OR IGNORE keeps a schema that is already stored, so these rows fill gaps and do not
        // replace anything.
        for (const auto& s : schemas)
            cn.execute(QStringLiteral("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                       {QLatin1StringView(s.form), head + QLatin1StringView(s.tail)});
    }
    // An empty text still splits into one item, so a return that is not stored gives 1, which
    // matches neither layout.
    int items(int month, int year, int corr) {
        return cn
            .scalar(QStringLiteral(
                        "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113204' AND "
                        "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                    {kNpwp, month, year, corr})
            .toString()
            .split(u';')
            .size();
    }
};

TEST_F(Setup4_2, NewReturnsAndCorrectionsInEitherLayout) {
    // March 2009 falls in the newer layout and October 2008 in the older one, which ends with that
    // month.
    const struct { int month, year, items; } cases[] = {{3, 2009, 107}, {10, 2008, 56}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // Correction 0 comes first because correction 1 is copied from it.
        for (const char* corr : {"0", "1"}) {
            messages->clear();
            EXPECT_EQ(SetingSPT::SetupSPT(choice("New", c.month, c.year, corr, 4)), Outcome::Done)
                << messages->texts().join(u'|').toStdString();
            EXPECT_EQ(items(c.month, c.year, QByteArray(corr).toInt()), c.items) << corr;
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113207' AND "
                                       "KD_PEMBETULAN_KE = 1 AND MS_PAJAK = ?"),
                        {c.month}),
                  2);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1 AND "
                                       "MS_PAJAK = ?"),
                        {c.month}),
                  2);
    }
}

// A 2009 period whose return is stored with the older count is copied in
// the older layout.
TEST_F(Setup4_2, ACorrectionFollowsTheStoredLayoutNotThePeriod) {
    {
        // The older class is used directly because the set-up itself would choose the newer layout
        // for December 2008. The order matters: the return is created, read back, computed and
        // rated, and then stored. The && stops at the first step that fails.
        CF113204 ret;
        ASSERT_TRUE(ret.pCreateF113204Hdr(kNpwp, QStringLiteral("F113204"), QStringLiteral("01"), 12, 2008, 0,
                                          QStringLiteral("-"), QStringLiteral("113"),
                                          QStringLiteral("PT MAJU"), QStringLiteral("JL. SATU"),
                                          QDate(2009, 1, 1), QDate(2009, 6, 10)));
        ASSERT_TRUE(ret.pGetF113204(kNpwp, QStringLiteral("F113204"), QStringLiteral("01"), 12, 2008, 0,
                                    QStringLiteral("-"), QStringLiteral("113")));
        ASSERT_TRUE(ret.pHitPjk3204(1) && ret.getTaxRate() && ret.pUpdate());
    }
    ASSERT_EQ(items(12, 2008, 0), 56);
    EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 12, 2008, "1", 4)), Outcome::Done)
        << messages->texts().join(u'|').toStdString();
    // The period's flag says 2009 layout, yet the copy below has 56 items. The class was therefore
    // chosen by the source's item count and not by the flag.
    EXPECT_FALSE(shell().gSkema2009.isFirst());
    EXPECT_EQ(items(12, 2008, 1), 56);
}

}  // namespace
