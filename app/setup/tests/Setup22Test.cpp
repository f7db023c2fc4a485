// The set-up of PPh 22 returns through the family's real class: a new return
// with the headers of its lists, and the next correction as a copy.

#include "SetupFixture.h"
#include "Shell.h"

using SetingSPT::Outcome;

namespace {

using Setup22 = SetupFixture;

// The second pass depends on the first: correction 1 is a copy of correction 0, so the order of
// the two must stay. The rates and row counts are the same for both, which shows that the copy
// carries the lists along with the return.
TEST_F(Setup22, ANewReturnAndItsCorrection) {
    shell().gJenisWP = QStringLiteral("Pemungut");
    for (const char* corr : {"0", "1"}) {
        messages->clear();
        EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 3, 2008, corr, 22)), Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        const int c = QByteArray(corr).toInt();
        const QStringList items =
            cn.scalar(
                  QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113202' "
                                 "AND MS_PAJAK = 3 AND TH_PAJAK = 2008 AND KD_PEMBETULAN_KE = ?"),
                  {kNpwp, c})
                .toString()
                .split(u';');
        // Guards the indexing below, since a return not found would split into a single empty
        // item.
        ASSERT_EQ(items.size(), 42) << corr;
        EXPECT_EQ(items[5], QString::fromLatin1(corr));
        EXPECT_EQ(items[13], QStringLiteral("0.15"));  // B24
        EXPECT_EQ(items[19], QStringLiteral("2.5"));   // B4a4
        // The pattern asks for rows whose stored text begins with the taxpayer's number and a
        // semicolon. There must be six for each correction.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = ? AND "
                                       "KD_FORM = 'D113202' AND DAT_FORM LIKE ?"),
                        {c, kNpwp + QStringLiteral(";%")}),
                  6);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = ? AND "
                                       "KD_FORM = 'D113204'"),
                        {c}),
                  1);
    }
}

}  // namespace
