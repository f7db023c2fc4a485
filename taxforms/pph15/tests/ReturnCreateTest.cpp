/*
 * Tests what creating a return writes: the return row and three list headers, their exact texts,
 * and the rates and defaults the full set-up adds. createReturn is run inside an action scope that
 * is committed before the rows are read. Further tests repeat the set-up over existing data, under
 * another NPWP, with faults and in a locale with a decimal comma, and compare snapshots of the
 * tables.
 */
#include <clocale>

#include "Fixture15.h"
#include "mv/test/Locale.h"

using namespace fixture15;

namespace {

using Create15 = Family15Fixture;

// The five leading items that all four created texts share; each test appends the rest.
const QString kHead = QStringLiteral("012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009");

// Whether exactly one row of the period holds the text with the set-up's
// columns.
qint64 rowsOf(mv::Connection& cn, const char* table, const char* form, const char* kind,
              const QString& text) {
    // The whole text is compared, not parts of it. The record columns hold 10/04/2009 while the
    // texts carry 01/04/2009, so swapping the two dates given to createReturn would be noticed.
    return cn
        .scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? "
                           "AND MS_PAJAK = 3 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = '-' "
                           "AND KD_JENIS_PAJAK = '118' AND TGL_REKAM = '10/04/2009' AND "
                           "TGL_UBAH = '10/04/2009' AND NIP = '' AND DAT_FORM = ?")
                .arg(q(table)),
            {kNpwp, q(form), q(kind), text})
        .toLongLong();
}

}  // namespace

TEST_F(Create15, TheRegistryEntryNamesTheReturnsCells) {
    auto ret = ReturnClasses::instance().create(q("F113205"));
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->formCode(), q("F113205"));
    EXPECT_EQ(ret->taxKind(), q("118"));
    // The registry spells this cell "C1" where other tests write "c1"; both reach the same cell
    // because lookup ignores letter case.
    EXPECT_EQ(ret->paymentCountCell(), q("C1"));
    EXPECT_EQ(ret->paymentCountTickCell(), q("CHKC1"));
    EXPECT_EQ(ret->proxyTickCell(), q("CHKC2"));
    EXPECT_EQ(ret->reportDateCell(), q("DtL"));
}

TEST_F(Create15, CreatingWritesTheReturnAndTheThreeHeaders) {
    auto ret = ReturnClasses::instance().create(q("F113205"));
    ASSERT_TRUE(ret);
    {
        mv::ActionScope scope;
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), kToday));
        ASSERT_TRUE(scope.commit());
    }
    // At this stage the return has only its first eight items. The amounts, rates and ticks come
    // with the full set-up.
    EXPECT_EQ(rowsOf(cn, "DS_FORM_INDUK", "F113205", "01", kHead + q(";01/04/2009;01/04/2009;0")), 1);
    EXPECT_EQ(rowsOf(cn, "DAT_SSP_PPh22", "DWklDagang", "09", kHead + q(";0;01/04/2009;01/04/2009;0;0")), 1);
    EXPECT_EQ(rowsOf(cn, "DAT_SSP_PPh22", "DImblnPelPenLN", "07", kHead + q(";0;0;0")), 1);
    // The correction is followed by seven totals, all 0.
    EXPECT_EQ(rowsOf(cn, "DS_FORM_INDUK", "D113209", "06", kHead + q(";0;0;0;0;0;0;0;0")), 1);
    // Counts every row of both tables, so a fifth row under any form would fail the test.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK")) + count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22")),
              4);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Create15, TheSetUpStoresTheNormalisedReturnWithItsRates) {
    ASSERT_TRUE(setUp());
    const QString text = storedReturn();
    const QStringList items = text.split(u';');
    ASSERT_EQ(items.size(), 41) << text.toStdString();
    EXPECT_EQ(items.mid(0, 8).join(u';'), kHead + q(";01/04/2009;01/04/2009;0"));
    // itemOf counts from 1, so 10, 13 and 16 are B14, B2a4 and B2b4, which take the F113313 rate.
    // Items 22, 25 and 28 are B34, B4a4 and B4b4.
    for (int i : {10, 13, 16}) EXPECT_EQ(itemOf(text, i), q("1.2")) << i;
    for (int i : {22, 25, 28}) EXPECT_EQ(itemOf(text, i), q("2.64")) << i;
    EXPECT_EQ(itemOf(text, 31), q("1.8"));
    // mid counts from 0, so this starts at item 34, CHKC1, and ends at item 40, CHKC5.
    EXPECT_EQ(items.mid(33, 7).join(u';'), q("1;0;0;1;1;0;0"));
    EXPECT_EQ(itemOf(text, 20), q("0"));
    EXPECT_EQ(itemOf(text, 33), q("0"));
    // The last item, Tanggal, stays empty, but its separator is still written; without it there
    // would be 40 items.
    EXPECT_EQ(itemOf(text, 41), QString());
    for (int i : {9, 11, 12, 14, 15, 17, 18, 19, 21, 23, 24, 26, 27, 29, 30, 32})
        EXPECT_EQ(itemOf(text, i), q("0")) << i;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Create15, DecemberIsDepositedOnTheFirstOfJanuary) {
    ASSERT_TRUE(setUp(12, 2009));
    const QString text = stored(q("DS_FORM_INDUK"), q("F113205"), {}, 0, kNpwp, 12, 2009);
    // The month after 12/2009 is 1/2010, so the year has to move on with the month.
    EXPECT_EQ(itemOf(text, 6), q("01/01/2010"));
    EXPECT_EQ(itemOf(text, 7), q("01/01/2010"));
}

// A list in use keeps its header and totals; a bare leftover is replaced.
TEST_F(Create15, AHeaderInUseIsKeptAndABareLeftoverReplaced) {
    ASSERT_TRUE(setUp());
    // The totals agree with the two lines added next: 1,000,000 + 2,000,000 and 12,000 + 24,000.
    // The set-up must leave both header and lines untouched.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113209'"),
               {kHead + q(";0;0;0;3000000;36000;0;0;0")});
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 1, q("000001/PPH15"),
            q("3;2009;1;987654324012000;PT KAPAL;000001/PPH15;1000000;12000"), 3, 2009, 0, 1);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 2, q("000002/PPH15"),
            q("3;2009;2;987654324012000;PT KAPAL;000002/PPH15;2000000;24000"), 3, 2009, 0, 1);
    const QStringList before = snapshot();
    EXPECT_TRUE(setUp());
    EXPECT_EQ(snapshot(), before);

    clearFamily();
    // A header with totals but no lines is not in use: its fives must be replaced by zeros, and no
    // second header may appear.
    addDocument(q("D113209"), q("06"), q("-"), kHead + q(";0;5;5;5;5;5;5;5"));
    auto ret = ReturnClasses::instance().create(q("F113205"));
    {
        mv::ActionScope scope;
        ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), kToday));
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113209'")), 1);
    EXPECT_EQ(rowsOf(cn, "DS_FORM_INDUK", "D113209", "06", kHead + q(";0;0;0;0;0;0;0;0")), 1);
}

TEST_F(Create15, APeriodHeldUnderAnotherNpwpIsRefused) {
    ASSERT_TRUE(setUp(3, 2009, kOldNpwp));
    const QStringList before = snapshot();
    // The period counts as taken whoever holds it, and the message names the holder's NPWP.
    EXPECT_FALSE(setUp());
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text,
              q("SPT Zuvu PPh Pasal 15 3/2009 Pembetulan Ke-0 Sudah Ada Dengan NPWP 098765432123000"));
}

// Every statement of the set-up made to fail in turn leaves nothing behind.
TEST_F(Create15, AFailureAnywhereInTheSetUpLeavesNothing) {
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); }, [&] { return setUp(); });
    EXPECT_GT(faults, 4);
}

// Stored texts keep the "." decimal whatever the process's and the display's
// locale.
TEST_F(Create15, ADecimalCommaLocaleChangesNoStoredText) {
    const auto run = [&] {
        clearFamily();
        EXPECT_TRUE(setUp());
        return snapshot();
    };
    const QStringList plain = run();
    // The plain run comes first, as the locale stays changed for the process from here on.
    if (!mv::test::useProcessLocale("de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale here";
    QStringList comma;
    {
        mv::test::DisplayLocale display("de_DE");
        comma = run();
    }
    // Put back before the checks, so that later tests do not run under the comma locale.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(comma, plain);
    // Shows that the compared texts contain a decimal at all; otherwise the comparison would prove
    // nothing.
    EXPECT_TRUE(plain.join(u'|').contains(q(";2.64;")));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
