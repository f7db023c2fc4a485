// The 2009 PPh 23/26 return's default rates, its correction copies and the
// counts of its period.

#include "CGeneralClass.h"
#include "Fixture2326.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"

using namespace fixture2326;

namespace {

using Rates2009 = Family2326Test;

// The rate cells, the services' nets and the free line after a rate fill.
constexpr const char* kRateCells[] = {"B115",  "B125",  "B135",  "B145",  "B155",  "B165",  "B175a",
                                      "B175b", "B185a", "B185b", "B185c", "B19A5", "B19B5", "B19C5",
                                      "B184a", "B184b", "B184c", "B1105", "B215",  "B225",  "B235",
                                      "B245",  "B255",  "B265",  "B275",  "B285",  "B295",  "B2105"};

// Joins the 28 cells in the order of kRateCells: eight article 23 rates, six service rates, three
// nets, the free line B1105 and ten article 26 rates. The expected strings below are read by these
// positions.
QString cellsOf(const mv::Recordset& rs) {
    QStringList l;
    for (const char* c : kRateCells) l << mv::vb::CStr(rs.value(q(c)));
    return l.join(u' ');
}

// The cases share one database and their statements add up, so their order matters: the A85 row
// deleted in the fourth case is still gone in the fifth, where the service cells therefore keep
// their 7.
TEST_F(Rates2009, TheRateFillFollowsTheSettingsAndTheTaxYear) {
    // Gives each service code a net of its own: 01 becomes 31, 02 becomes 32 and 03 becomes 33, so
    // a net in the wrong cell shows.
    cn.execute(q("UPDATE REF_JASA_PER70_2007 SET TARIF_NETTO = CAST(KODE_KOMODITI AS INTEGER) + 30"));
    // A rate that no expected string contains: if the fill took this row for a line, 99 would turn
    // up in the cells.
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 99 WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A75'"));
    // The services' setting. The late 2008 cases show this 4, while the 2009 case shows 2 in spite
    // of it.
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 4 WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
    struct Case {
        const char* what;
        const char* sql;  // run before the fill
        int month, year;
        const char* cells;
    } cases[] = {
        {"from 2009: services at 2, nets 0, whatever the setting", "", 5, 2009,
         "15 15 15 15 15 15 15 15 2 2 2 2 2 2 0 0 0 7 20 20 20 20 20 20 20 20 20 20"},
        {"late 2008: the setting's rate, the older nets", "", 11, 2008,
         "15 15 15 15 15 15 15 15 4 4 4 4 4 4 31 32 33 7 20 20 20 20 20 20 20 20 20 20"},
        {"late 2008, the services table holding only 01: that net set, the others as read before",
         "DELETE FROM REF_JASA_PER70_2007 WHERE KODE_KOMODITI IN ('02', '03')", 11, 2008,
         "15 15 15 15 15 15 15 15 4 4 4 4 4 4 31 0 0 7 20 20 20 20 20 20 20 20 20 20"},
        {"no services row: the lines keep theirs",
         "DELETE FROM SETTING_TARIF_PPH WHERE ITEM_PENGHASILAN = 'A85'", 5, 2009,
         "15 15 15 15 15 15 15 15 7 7 7 7 7 7 7 7 7 7 20 20 20 20 20 20 20 20 20 20"},
        {"a later row of an item wins, another spelling or article is none",
         "INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, KODE_FORM) VALUES "
         "(23, 'A15', 10, 'F113203'), (23, 'a25', 77, 'F113203'), (26, 'A65', 55, 'F113203')",
         5, 2009, "10 15 15 15 15 15 15 15 7 7 7 7 7 7 7 7 7 7 20 20 20 20 20 20 20 20 20 20"},
        {"no row of either article: the rates 0, nets and the free line kept",
         "DELETE FROM SETTING_TARIF_PPH WHERE PASAL IN (23, 26)", 5, 2009,
         "0 0 0 0 0 0 0 0 0 0 0 0 0 0 7 7 7 7 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty statement means that the case runs on what the earlier ones left.
        if (*c.sql) cn.execute(q(c.sql));
        cf113203_2009 ret;
        ASSERT_TRUE(create(ret, c.month, c.year));
        ASSERT_TRUE(load(ret, c.month, c.year));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        // The 7 is a marker, put in after the calculation and just before the fill: a cell still
        // at 7 afterwards was not written. In the last case the rates turn 0 while the three nets
        // and B1105 stay 7.
        for (const char* cell : kRateCells) ret.rs2326Form().setValue(q(cell), 7.0);
        ASSERT_TRUE(ret.getTaxRate());
        EXPECT_EQ(cellsOf(ret.rs2326Form()), q(c.cells));
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    }
}

TEST_F(Rates2009, TheSingleLookupsTakeTheFirstRowAndFailClosed) {
    // A second A85 row with another rate. The lookup must still answer 15 from the row stored
    // first, whereas the fill in the test above lets the later row win.
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, KODE_FORM) VALUES "
          "(23, 'A85', 4, 'F113203')"));
    cf113203_2009 ret;
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A85")), 15);  // the first row by storing
    EXPECT_EQ(ret.pGetDefaultTaxRatePMK(26, q("A14")), 20);
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A14")), 0);  // an item of the other article
    // With no return stored the answer is -1, which keeps "none" apart from correction 0. Once
    // corrections 0 and 1 exist it is 1, the highest.
    EXPECT_EQ(ret.getLatestCorrSeq(kNpwp, q("F113203"), 5, 2009), -1);
    setUpReturn(5, 2009, 0);
    setUpReturn(5, 2009, 1);
    EXPECT_EQ(ret.getLatestCorrSeq(kNpwp, q("F113203"), 5, 2009), 1);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A failed read answers nothing: 0 would reset a tariff.
    struct Case {
        const char* table;
        // The check is held as a function so that it runs after the fault is armed in the loop,
        // not while the table of cases is built.
        std::function<bool()> failedClosed;
    } cases[] = {
        {"SETTING_TARIF_PPH", [&] { return !ret.pGetDefaultTaxRate(23, q("A15")); }},
        {"SETTING_TARIF_PPH",
         [&] {
             // A return is loaded first because getTaxRate also answers false without one, as the
             // end of this test shows; here the fault in the settings table is what is wanted.
             load(ret, 5, 2009);
             return !ret.getTaxRate();
         }},
        {"REF_JASA_PER70_2007", [&] { return !cf113203_2009().pGetDefaultTaxRateTeknik(23, q("01")); }},
        {"REF_JASA_PMK244",
         [&] {
             load(ret, 5, 2009);
             return !ret.getjasateknik();
         }},
        {"DS_FORM_INDUK",
         [&] { return ret.getLatestCorrSeq(kNpwp, q("F113203"), 5, 2009) == CGeneralClass::kQueryFailed; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        messages->clear();
        mv::FaultInjection::failTable(q(c.table), true);
        EXPECT_TRUE(c.failedClosed());
        // Lifted before the next case, so that each one meets just the fault of its own table.
        mv::FaultInjection::clear();
        EXPECT_GE(messages->shown().size(), 1);
    }
    // Without a loaded return the fill writes nothing and says so.
    messages->clear();
    // Never loaded, so there are no cells to fill: the call must answer false and show exactly one
    // message.
    cf113203_2009 none;
    EXPECT_FALSE(none.getTaxRate());
    EXPECT_EQ(messages->shown().size(), 1);
}

using Copy2009 = Family2326Test;

// The period of correction 0 the copy tests start from.
class CopyTest : public Family2326Test {
  protected:
    // Builds the source the copies are checked against: a calculated return with an amount and a
    // tick, three list lines, three numbered slips and a services list. The last statements add
    // what must stay out of the copy.
    void SetUp() override {
        setUpReturn(5, 2009, 0, source);
        cf113203_2009 ret;
        ASSERT_TRUE(load(ret, 5, 2009, 0, source));
        // Values other than zero, stored through pUpdate, so that a copy that lost its amounts or
        // ticks would differ from its source.
        ret.aB113(1000);
        ret.aCHKC2(1);
        ASSERT_TRUE(ret.pHitPjk3203(1) && ret.pUpdate());
        // Two lines in collection 0 and one in collection 1, matching the two F113306 slips and
        // the F113308 slip by number. The copy has to keep both collection and sequence.
        addLine(q("D113205"), 0, 1, q("000001/PPH23"), q("5;2009;1;011111111111000"));
        addLine(q("D113205"), 0, 2, q("000002/PPH23"), q("5;2009;2;011111111111000"));
        addLine(q("D113205"), 1, 1, q("000003/PPH23"), q("5;2009;1;-"));
        addSlip(q("F113306"), q("000001/PPH23"), {{q("A13"), 500.0}}, 5, 2009, 0, source);
        addSlip(q("F113306"), q("000002/PPH23"), {}, 5, 2009, 0, source);
        addSlip(q("F113308"), q("000003/PPH23"), {}, 5, 2009, 0, source);
        addDocument(
            q("frmListJasa"), q("02"), q("-"),
            textOf(q("frmListJasa"), {{q("NPWP"), source}, {q("KD_PEMBETULAN_KE"), 0}, {q("JmlPhsl"), 9.0}}),
            5, 2009, 0, source);
        // Left behind: a slip being entered, another family, another period.
        addSlip(q("F113306"), q("-"), {}, 5, 2009, 0, source);
        // With the slip above and the lines below, four documents and one line lie outside the
        // copy: two slips numbered "-", a form of tax code 111, a slip of June and a line of
        // D113201. The copy test expects six documents and three lines, so one taken by mistake
        // changes its result.
        addSlip(q("F113318"), q("-"), {}, 5, 2009, 0, source);
        addDocument(q("F113201"), q("01"), q("-"), q("x"), 5, 2009, 0, source, q("111"));
        addSlip(q("F113306"), q("000009/PPH23"), {}, 6, 2009, 0, source);
        addLine(q("D113201"), 0, 1, q("1"), q("x"));
    }
    // The NPWP the source is stored under. A derived fixture may change it, but only before SetUp
    // runs, since SetUp writes it into the keys and the services list.
    QString source = kNpwp;
};

// move selects both the NPWP the source is stored under and the method that copies it; the target
// is kNpwp either way.
struct CopyCase {
    const char* what;
    bool move;
};

class CorrectionCopy : public CopyTest, public ::testing::WithParamInterface<CopyCase> {
  protected:
    void SetUp() override {
        // Must come before CopyTest::SetUp, which stores the documents under source. Set later,
        // the move would look for documents under kOldNpwp and find none.
        if (GetParam().move) source = kOldNpwp;
        CopyTest::SetUp();
    }
    // Uses a new return object on each call, so a repeated copy depends on what is stored and not
    // on state left in the object. The 0 is the correction copied from; the copy is expected under
    // correction 1.
    bool copyNow() {
        cf113203_2009 ret;
        return GetParam().move ? ret.pCopyAllDataOldKPP(kOldNpwp, kNpwp, q("114"), 5, 2009, 0)
                               : ret.pCopyAllData(kNpwp, q("114"), 5, 2009, 0);
    }
};

TEST_P(CorrectionCopy, CopiesEveryDocumentAndLineOnceIntoTheNextCorrection) {
    // Taken before the copy, to show at the end that the source rows are unchanged.
    const QStringList before = snapshot();
    ASSERT_TRUE(copyNow());
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    // Six documents and three lines, forms in code order, under the new NPWP.
    EXPECT_EQ(
        cn.scalar(q("SELECT group_concat(KD_FORM || ' ' || NOBUKTI || ' ' || NPWP, ', ') FROM (SELECT * FROM "
                    "DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1 ORDER BY rowid)"))
            .toString(),
        q("D113205 - 012345678901000, F113203 - 012345678901000, F113306 000001/PPH23 012345678901000, "
          "F113306 000002/PPH23 012345678901000, F113308 000003/PPH23 012345678901000, frmListJasa - "
          "012345678901000"));
    // Reading in rowid order checks the order of writing too: collection 0 with sequences 1 and 2,
    // then collection 1. The texts are compared whole, so the payee number inside each must
    // survive, also after a move.
    EXPECT_EQ(
        cn.scalar(q("SELECT group_concat(COLLNO || ' ' || SEQ || ' ' || NOBUKTI || ' ' || DAT_FORM, ', ') "
                    "FROM (SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = 1 ORDER BY rowid)"))
            .toString(),
        q("0 1 000001/PPH23 5;2009;1;011111111111000, 0 2 000002/PPH23 5;2009;2;011111111111000, "
          "1 1 000003/PPH23 5;2009;1;-"));
    // Each text carries the new correction and agent, the payees stay, the
    // amounts and ticks are those of correction 0.
    const mv::Recordset copied = record(5, 2009, 1);
    // Stops here if nothing was stored, before the values of an empty record are compared one by
    // one.
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_EQ(copied.value(q("KD_PEMBETULAN_KE")).toInt(), 1);
    EXPECT_EQ(copied.value(q("NPWP")).toString(), kNpwp);
    EXPECT_EQ(copied.value(q("B113")).toDouble(), 1000);
    EXPECT_EQ(copied.value(q("CHKC2")).toDouble(), 1);
    // Empty items count as well, since split keeps them; a copy that dropped trailing empty cells
    // would give fewer than 115.
    EXPECT_EQ(stored(q("F113203"), 5, 2009, 1).split(u';').size(), 115);
    // Apart from the correction (and the agent after a move) each text is
    // its source's: amounts, ticks, counts and dates.
    for (const char* form : {"F113203", "D113205", "frmListJasa"}) {
        // Item 0 is the agent and item 5 the correction. Both are overwritten in the source's list
        // before the comparison, so the correction is checked on its own first; every other item
        // must then match as text.
        QStringList from = stored(q(form), 5, 2009, 0, q("-"), source).split(u';');
        QStringList to = stored(q(form), 5, 2009, 1).split(u';');
        ASSERT_EQ(to.size(), from.size()) << form;
        EXPECT_EQ(to[5], q("1")) << form;
        from[5] = to[5];
        from[0] = kNpwp;
        EXPECT_EQ(to, from) << form;
    }
    // The document is keyed by F113306 but read with the schema F113306_2009, the 2009 layout of
    // that slip.
    const mv::Recordset slip =
        mv::test::stored(cn, {kNpwp, q("F113306"), 5, 2009, 1, q("000001/PPH23")}, q("F113306_2009"));
    EXPECT_EQ(slip.value(q("KD_PEMBETULAN_KE")).toInt(), 1);
    EXPECT_EQ(slip.value(q("NPWP")).toString(), kNpwp);
    // The payee's number must not follow the agent's: after a move NPWP changes to the new one
    // while NPWPLT keeps its value.
    EXPECT_EQ(slip.value(q("NPWPLT")).toString(), q("011111111111000"));
    EXPECT_EQ(slip.value(q("A13")).toDouble(), 500);
    EXPECT_TRUE(stored(q("D113205"), 5, 2009, 1).startsWith(kNpwp + u';'));
    EXPECT_TRUE(stored(q("frmListJasa"), 5, 2009, 1).startsWith(kNpwp + u';'));
    // The source stays as it was.
    const QStringList after = snapshot();
    // Looks up each old row in the new snapshot rather than comparing the two, because the copy
    // has added rows of its own.
    for (const QString& row : before) EXPECT_TRUE(after.contains(row)) << row.toStdString();

    // A second copy is refused: the target holds the family.
    messages->clear();
    // Taken after the first copy: the refused one must neither add to these rows nor replace them.
    const QStringList copiedOnce = snapshot();
    EXPECT_FALSE(copyNow());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text,
              q("SPT Zuvu PPh Pasal 23/26 5/2009 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"));
    EXPECT_EQ(snapshot(), copiedOnce);
}

TEST_P(CorrectionCopy, EveryFailedStatementLeavesTheStoreAsItWas) {
    // The sweep gets the snapshot to compare and the copy to repeat. Each attempt must start from
    // a store without correction 1, because a copy left behind would make the next one refuse.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [this] { return copyNow(); });
    // A lower bound, so that a sweep which hardly reached any statement cannot pass. The count
    // after it must be 6: a copy was completed in the end, and the failed attempts left no
    // documents of their own.
    EXPECT_GE(swept, 8);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")), 6);
}

// The names come from move because gtest allows only letters, digits and underscores in them, and
// the texts in what contain spaces.
INSTANTIATE_TEST_SUITE_P(Copies, CorrectionCopy,
                         ::testing::Values(CopyCase{"within one NPWP", false},
                                           CopyCase{"after a move", true}),
                         [](const auto& info) { return info.param.move ? "AfterAMove" : "WithinOneNpwp"; });

// In the first two cases the source is empty as well, yet the message is the one about the target,
// so the target is checked before the source. The first case holds a single line and no document,
// which is already enough to refuse.
TEST_F(Copy2009, ACopyIsRefusedWhenTheTargetHoldsALineOrTheSourceIsEmptyOrUnreadable) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* message;
    } cases[] = {
        {"a line of the target", [&] { addLine(q("D113205"), 0, 1, q("1"), q("x"), 5, 2009, 1); },
         "SPT Zuvu PPh Pasal 23/26 5/2009 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
        {"a document of the target under another NPWP", [&] { setUpReturn(5, 2009, 1, kOldNpwp); },
         "SPT Zuvu PPh Pasal 23/26 5/2009 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
        {"nothing to copy", [] {},
         "SPT Zuvu PPh Pasal 23/26 5/2009 Pembetulan Ke-0 Tidak Ditemukan, Data Tidak Disalin"},
        {"a form without its schema",
         [&] {
             setUpReturn();
             addSlip(q("F113307"), q("000004/PPH23"));
             cn.execute(q("DELETE FROM refSchForm WHERE NmForm = 'F113307'"));
         },
         nullptr},
    };
    // Documents and lines are emptied before each case, but the schema table is not restored. The
    // case that deletes a schema row therefore stands last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        c.prepare();
        // Taken after prepare, so it holds what the case set up and a partial copy would show
        // against it.
        const QStringList before = snapshot();
        messages->clear();
        cf113203_2009 ret;
        EXPECT_FALSE(ret.pCopyAllData(kNpwp, q("114"), 5, 2009, 0));
        ASSERT_EQ(messages->shown().size(), 1);
        // A null message means that the case fixes only the number of messages, not the wording.
        if (c.message) {
            EXPECT_EQ(messages->shown()[0].text, q(c.message));
        }
        EXPECT_EQ(snapshot(), before);
    }
}

using Counts2009 = Family2326Test;

TEST_F(Counts2009, PaymentsByPeriodSlipsByCorrection) {
    // Joins period, account and article into the payment's NTPP, so each row gets its own: 052009,
    // 0114 and 23 give 052009011423.
    const auto ssp = [&](const char* period, int article, const char* map, const QVariant& amount) {
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, ?, ?, ?, '100', ?, '2009-06-05', ?)"),
            {kNpwp, q(period), article, q(map), q(period) + q(map) + QString::number(article), amount});
    };
    // Only the first two payments meet period, article and account together, hence the count of 2
    // and the total of 150 below. Each other row fails on one of the three, and its amount would
    // show in the total.
    ssp("052009", 23, "0114", 100.0);
    ssp("052009", 23, "0173", 50.0);
    ssp("052009", 23, "0118", 7.0);  // no PPh 23/26 account
    ssp("052009", 21, "0117", 9.0);  // another article
    ssp("062009", 23, "0114", 3.0);  // another month
    const auto pbk = [&](const char* number, const char* npwp, int article, double amount) {
        cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                     "VALUES (?, ?, ?, 5, 2009, ?)"),
                   {q(number), q(npwp), article, amount});
    };
    // Only this transfer counts, with its 20. The next three differ from it in the article, the
    // receiving NPWP and the number "-", one apiece.
    pbk("PBK-1", "012345678901000", 23, 20);
    pbk("PBK-2", "012345678901000", 21, 1);
    pbk("PBK-3", "099999999999000", 23, 1);
    pbk("-", "012345678901000", 23, 1);  // a transfer being entered
    // Both corrections exist, so a count that ignored the correction would mix the slip 000004
    // into the others.
    for (int corr : {0, 1}) setUpReturn(5, 2009, corr);
    addSlip(q("F113306"), q("000001/PPH23"));
    addSlip(q("F113308"), q("000002/PPH23"));
    addSlip(q("F113307"), q("000003/PPH23"));
    addSlip(q("F113318"), q("000001/PPH23"));
    addSlip(q("F113306"), q("-"));
    addSlip(q("F113307"), q("-"));
    addSlip(q("F113306"), q("000004/PPH23"), {}, 5, 2009, 1);

    cf113203_2009 ret;
    // The month is accepted with or without its leading zero; both must find the payments stored
    // under 052009.
    for (const char* month : {"5", "05"}) {
        EXPECT_EQ(ret.aJumlahSSP(kNpwp, q(month), q("2009")), 2) << month;
        EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q(month), q("2009")), 150) << month;
    }
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 23, 5, 2009), 1);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 23, 5, 2009), 20);
    // Correction 0 holds four numbered slips, and the two counts come to 2 and 1. The slips
    // numbered "-" are in neither count, and correction 1 adds just its one F113306 slip.
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 0, 5, 2009), 2);
    EXPECT_EQ(ret.aJumlahBPKoperasi(kNpwp, 0, 5, 2009), 1);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 1, 5, 2009), 1);
    EXPECT_EQ(ret.aJumlahBPKoperasi(kNpwp, 1, 5, 2009), 0);
    // A month without payments is a plain 0 and shows no message, unlike the failures below.
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, q("7"), q("2009")), 0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // Fail closed: a failed read, an empty amount.
    ssp("052009", 23, "0117", QVariant());
    // One payment without an amount makes the whole total fail, instead of giving the 150 of the
    // others as if it were complete.
    EXPECT_FALSE(ret.aTotalNominalSSP(kNpwp, q("5"), q("2009")));
    EXPECT_EQ(messages->shown().size(), 1);
    messages->clear();
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    // The same count gave 2 above, so a false answer here comes from the failed read. Together
    // with the failed transfer count it must bring two messages, one for each call.
    EXPECT_FALSE(ret.aJumlahBP(kNpwp, 0, 5, 2009));
    mv::FaultInjection::failTable(q("datGorvine"), true);
    EXPECT_FALSE(ret.aJumlahPBK(kNpwp, 23, 5, 2009));
    EXPECT_EQ(messages->shown().size(), 2);
}

}  // namespace
