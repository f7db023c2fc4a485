/*
 * Checks what setting up a return stores: the return with default rates and ticks, and the headers
 * of its lists, with one D113202 header for each commodity. The expected texts are written out
 * item by item, so they fix the order and number format of the stored record. Further tests cover
 * creating over existing lists, and show that a refused or failed set-up leaves the database as it
 * was.
 */
#include <clocale>

#include "Fixture22.h"
#include "mv/test/Locale.h"

using namespace fixture22;

namespace {

using Create22 = Family22Fixture;

// The six leading items shared by the return and the headers that name the agent: NPWP, name,
// address, month, year and correction.
const QString kHead = QStringLiteral("012345674123000;PT MAJU JAYA;JL MERDEKA 1;3;2008;0");
// In the order of their codes, since the check of the seeded table takes entry i for code i + 1.
const char* const kCommodities[] = {"PREMIX/SUPER TT", "SOLAR",   "PREMIUM",
                                    "MINYAK TANAH",    "GAS LPG", "PELUMAS"};

}  // namespace

TEST_F(Create22, TheSetUpCreatesTheReturnAndTheHeadersOfEveryList) {
    auto ret = ReturnClasses::instance().create(q("F113202"));
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->formCode(), q("F113202"));
    EXPECT_EQ(ret->taxKind(), q("112"));
    EXPECT_EQ(ret->paymentCountCell(), q("C3"));
    EXPECT_EQ(ret->paymentCountTickCell(), q("CHKC3"));
    EXPECT_EQ(ret->proxyTickCell(), q("CHKC4"));
    EXPECT_EQ(ret->reportDateCell(), q("TGL_LAPOR"));
    ASSERT_TRUE(setUp());

    // After the head come two dates, day first, and an empty B11. The three rates that are not 0
    // are B24 with 0.15, B4a4 with 2.5 and B4b4 with 7.5, and the last eight items are the ticks.
    EXPECT_EQ(storedReturn(),
              kHead + q(";01/04/2008;01/04/2008;;0;0;0;0;0.15;0;0;0;0;0;2.5;0;0;7.5;0;0;0;0;0;"
                        "0;0;0;0;0;0;1;1;1;0;1;1;0;0"));
    // Form and kind identify a row only together: D113203 and the SOLAR header share kind 08,
    // DImporDbyrSdr and the PELUMAS header kind 12. An empty text leaves the text out of the
    // check, as for the return, which is compared above.
    const struct {
        const char* table;
        const char* form;
        const char* kind;
        QString text;
    } rows[] = {
        {"DS_FORM_INDUK", "F113202", "01", {}},
        {"DS_FORM_INDUK", "D113204", "09", kHead + q(";0;0")},
        {"DAT_SSP_PPh22", "D113203", "08", kHead + q(";0")},
        {"DAT_SSP_PPh22", "DImporDbyrSdr", "12", kHead + q(";0;0")},
        {"DAT_SSP_PPh22", "D113202", "07", kHead + q(";PREMIX/SUPER TT;0.3;0;0;0;0")},
        {"DAT_SSP_PPh22", "D113202", "08", kHead + q(";SOLAR;0.3;0;0;0;0")},
        {"DAT_SSP_PPh22", "D113202", "09", kHead + q(";PREMIUM;0.3;0;0;0;0")},
        {"DAT_SSP_PPh22", "D113202", "10", kHead + q(";MINYAK TANAH;0.3;0;0;0;0")},
        {"DAT_SSP_PPh22", "D113202", "11", kHead + q(";GAS LPG;0.3;0;0;0;0")},
        {"DAT_SSP_PPh22", "D113202", "12", kHead + q(";PELUMAS;0.3;0;0;0;0")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND "
                          "MS_PAJAK = 3 AND TH_PAJAK = 2008 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = '-' AND "
                          "KD_JENIS_PAJAK = '112' AND TGL_REKAM = '10/04/2008' AND TGL_UBAH = '10/04/2008' "
                          "AND NIP = ''%2")
                            .arg(q(r.table), r.text.isEmpty() ? QString() : q(" AND DAT_FORM = ?")),
                        r.text.isEmpty() ? mv::Params{kNpwp, q(r.form), q(r.kind)}
                                         : mv::Params{kNpwp, q(r.form), q(r.kind), r.text}),
                  1)
            << r.form << " " << r.kind;
    // Ten rows in total means that nothing was stored besides those listed.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK")) + count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22")),
              10);
    // The seeded commodities, their rate the number 0.3.
    mv::Cursor c =
        cn.cursor(q("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, typeof(TARIF_NETTO) FROM "
                    "JENIS_KOMODITI WHERE PASAL = 22 ORDER BY KODE_KOMODITI"));
    int i = 0;
    while (c.next()) {
        // The code is the running number padded to two digits, so i = 0 gives "01".
        EXPECT_EQ(c.value(0).toString(), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(c.value(1).toString(), q(kCommodities[i]));
        EXPECT_EQ(c.value(2).toDouble(), 0.3);
        EXPECT_EQ(c.value(3).toString(), q("real"));
        ++i;
    }
    EXPECT_EQ(i, 6);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Create22, OnlyAnAgentOfExactlyTheCollectorKindIsNamedOnTheSspLists) {
    // The comparison is exact, letter case included. Any other kind leaves NPWP, name and address
    // empty on D113203 and D113202, while D113204 and DImporDbyrSdr still name the agent.
    for (const char* kind : {"Bukan Pemungut", "pemungut", "", "PEMUNGUT"}) {
        SCOPED_TRACE(kind);
        clearFamily();
        ASSERT_TRUE(setUp(3, 2008, q(kind)));
        EXPECT_EQ(stored(q("DAT_SSP_PPh22"), q("D113203")), q(";;;3;2008;0;0"));
        EXPECT_EQ(stored(q("DAT_SSP_PPh22"), q("D113202"), q("08")), q(";;;3;2008;0;SOLAR;0.3;0;0;0;0"));
        EXPECT_EQ(stored(q("DS_FORM_INDUK"), q("D113204")), kHead + q(";0;0"));
        EXPECT_EQ(stored(q("DAT_SSP_PPh22"), q("DImporDbyrSdr")), kHead + q(";0;0"));
        // The empty items are in the text alone: the NPWP column of the eight rows still holds the
        // agent's, or they could not be found for the return.
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NPWP = ?"), {kNpwp}), 8);
    }
}

TEST_F(Create22, TheOilAndGasHeadersFollowTheCommoditiesInCodeOrder) {
    // Inserted before the set-up and out of order. As commodities exist already, the six usual
    // ones are not seeded, and the count at the end stays 4.
    cn.execute(
        q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES "
          "('09', 'AVTUR', 22, 0.3), ('01', 'PREMIUM', 22, 0.3), ('07', ' SOLAR ', 22, 0.3), "
          "('03', 'MINYAK BAKAR', 22, 0.5)"));
    ASSERT_TRUE(setUp());
    QStringList headers;
    mv::Cursor c =
        cn.cursor(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' "
                    "ORDER BY JENIS_DOKUMEN"));
    while (c.next()) headers << c.value(0).toString() + u' ' + c.value(1).toString().mid(kHead.size() + 1);
    // The kinds count up from 07 in code order, not by the code itself: 01 gets 07, 03 gets 08, 07
    // gets 09 and 09 gets 10. The blanks around SOLAR are trimmed, and the rate is the commodity's
    // own, 0.5 for MINYAK BAKAR.
    EXPECT_EQ(headers, (QStringList{q("07 PREMIUM;0.3;0;0;0;0"), q("08 MINYAK BAKAR;0.5;0;0;0;0"),
                                    q("09 SOLAR;0.3;0;0;0;0"), q("10 AVTUR;0.3;0;0;0;0")}));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = 22")), 4);
}

TEST_F(Create22, CreatingAgainKeepsTheListsInUseAndReplacesABareLeftover) {
    ASSERT_TRUE(setUp());
    const QString used = kHead + q(";1000000;25000");
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113204'"), {used});
    addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), 1, q("000001/PPH22"), q("a"));
    // No return, but a line of the list: the header stays.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
    {
        CF113202 ret;
        // The form "X" and the number "Y" are not what gets stored: the row is found below as
        // F113202 with the number "-".
        ASSERT_TRUE(ret.pCreateF113202Hdr(kNpwp, q("X"), q("01"), 3, 2008, 0, q("Y"), q("112"), kName,
                                          kAddress, QDate(2008, 4, 1), kToday, kCollector));
    }
    EXPECT_EQ(stored(q("DS_FORM_INDUK"), q("D113204")), used);
    // The creation by itself writes eight items and no rates.
    EXPECT_EQ(storedReturn(), kHead + q(";01/04/2008;01/04/2008"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202' AND NOBUKTI = '-'")), 1);

    // A bare leftover header: replaced with zero totals.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
    // The totals in the header are still 1000000 and 25000, yet it now counts as unused. The lines
    // decide, not the amounts.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
    {
        CF113202 ret;
        ASSERT_TRUE(ret.pCreateF113202Hdr(kNpwp, q("F113202"), q("01"), 3, 2008, 0, q("-"), q("112"), kName,
                                          kAddress, QDate(2008, 4, 1), kToday, kCollector));
    }
    EXPECT_EQ(stored(q("DS_FORM_INDUK"), q("D113204")), kHead + q(";0;0"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'")), 1);
    // Creating again must not double the commodity headers.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202'")), 6);
}

TEST_F(Create22, ARefusedCreationStoresNothing) {
    struct Case {
        const char* what;
        bool otherNpwp;
        bool unnamedCommodity;
        QString name;
        const char* message;
    } cases[] = {
        {"a commodity without a name", false, true, kName,
         "Komoditi PPh Pasal 22 Kode 02 Tidak Mempunyai Nama"},
        {"the period held under another NPWP", true, false, kName,
         "SPT Zuvu PPh Pasal 22 3/2008 Pembetulan Ke-0 Sudah Ada Dengan NPWP 098765432123000"},
        {"a name the stored text cannot hold", false, false, q("PT A;B"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearFamily();
        if (c.otherNpwp) {
            ASSERT_TRUE(setUp(3, 2008, kCollector, kOldNpwp));
            cn.execute(q("DELETE FROM JENIS_KOMODITI"));
        }
        // The commodity without a name stands between two good ones, so a set-up that stored
        // header by header would leave the first behind.
        if (c.unnamedCommodity)
            cn.execute(
                q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES "
                  "('01', 'SOLAR', 22, 0.3), ('02', NULL, 22, 0.3), ('03', 'PREMIUM', 22, 0.3)"));
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(setUp(3, 2008, kCollector, kNpwp, c.name));
        ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
        // For the name with ";", the sign that separates the stored items, just the number of
        // messages is checked and not the wording.
        if (c.message) {
            EXPECT_EQ(messages->shown()[0].text, q(c.message));
        }
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Create22, AFailureAtAnyStatementOfTheSetUpLandsNothing) {
    // The set-up writes to several tables, so a failure half way has to take back the rows already
    // written.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return setUp(); });
    EXPECT_GE(swept, 10);
}

TEST_F(Create22, AFailedRateReadFailsTheSetUp) {
    cn.execute(q("ALTER TABLE SETTING_TARIF_PPH RENAME TO SETTING_TARIF_PPH_GONE"));
    const QStringList before = snapshot();
    // A rate that cannot be read is not the same as no rate, which would give 0. The whole set-up
    // fails and leaves no return behind.
    EXPECT_FALSE(setUp());
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);
}

// Stored texts keep the "." decimal whatever the process's and the display's
// locale.
TEST_F(Create22, ADecimalCommaLocaleChangesNoStoredText) {
    // Clearing first gives both runs the same start. The lambda returns a value, so it cannot use
    // ASSERT_TRUE, which needs a void function.
    const auto run = [&] {
        clearFamily();
        EXPECT_TRUE(setUp());
        return snapshot();
    };
    // Has to run before the locale changes, as it is the text to compare with.
    const QStringList plain = run();
    if (!mv::test::useProcessLocale("de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale here";
    QStringList comma;
    {
        mv::test::DisplayLocale display("de_DE");
        comma = run();
    }
    // The locale belongs to the whole process, so without this the tests that follow would run
    // with a decimal comma.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(comma, plain);
    // Makes sure that the texts hold a decimal at all, without which the comparison above would
    // prove nothing.
    EXPECT_TRUE(plain.join(u'|').contains(q(";0.15;")));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
