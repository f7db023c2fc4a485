// The set-up of PPh 15 returns through the family's real class: a new return
// with the headers of its three lists, and the next correction as a copy.

#include "SetupFixture.h"
#include "Shell.h"

using SetingSPT::Outcome;

namespace {

using Setup15 = SetupFixture;

// Correction 0 must be created first, since correction 1 is copied from it. Both passes then
// expect the same contents apart from the correction's own number in item 7.
TEST_F(Setup15, ANewReturnAndItsCorrection) {
    for (const char* corr : {"0", "1"}) {
        messages->clear();
        EXPECT_EQ(SetingSPT::SetupSPT(choice("New", 3, 2009, corr, 15)), Outcome::Done)
            << messages->texts().join(u'|').toStdString();
        const int c = QByteArray(corr).toInt();
        const QStringList items =
            cn.scalar(
                  QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113205' "
                                 "AND MS_PAJAK = 3 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = ?"),
                  {kNpwp, c})
                .toString()
                .split(u';');
        // A missing return gives an empty text, which splits into one item. The ASSERT stops
        // there, before the items are indexed.
        ASSERT_EQ(items.size(), 41) << corr;
        EXPECT_EQ(items[7], QString::fromLatin1(corr));
        // The first day of the month after the period: 3/2009 gives 01/04/2009.
        EXPECT_EQ(items[5], QStringLiteral("01/04/2009"));
        EXPECT_EQ(items.mid(33, 7).join(u';'), QStringLiteral("1;0;0;1;1;0;0"));
        for (const char* form : {"D113209"})
            EXPECT_EQ(
                count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = ? AND "
                                     "KD_FORM = ?"),
                      {c, QString::fromLatin1(form)}),
                1);
        // These two list headers are kept in DAT_SSP_PPh22, while D113209 above is in
        // DS_FORM_INDUK. Each correction must own exactly one of each.
        for (const char* form : {"DImblnPelPenLN", "DWklDagang"})
            EXPECT_EQ(
                count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = ? AND "
                                     "KD_FORM = ?"),
                      {c, QString::fromLatin1(form)}),
                1)
                << form;
    }
}

}  // namespace
