/*
 * Drives a CF113308_A slip the way its windows do, against the fixture's database, and checks what
 * ends up in the slip, the list (D113201) and the return (F113201). Tests start from startSlip or
 * openSlip, change cells through the setters, let pHitPjk normalise them and then save with
 * pUpdate or remove with pDel. The old values taken while a slip is being set up let a later save
 * move list and return by a difference. The fixture's message box records each refusal, so tests
 * count messages as well as rows and clear them between stages. The last two tests cover slip
 * numbers: which one is proposed next, and which count as taken.
 */
#include <memory>

#include "CF113308_A.h"
#include "Fixture2126.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"

using namespace fixture2126;

namespace {

// A new slip is stored under this placeholder until it is given a real number. pUpdate refuses to
// save while the slip still bears it.
const QString kProvisional = QStringLiteral("TempleteKodeNoBukti");
const QString kPayee = QStringLiteral("888888888888000");

class Pph26SlipTest : public Family2126Test {
  protected:
    // A new slip as its window starts it.
    std::unique_ptr<CF113308_A> startSlip() {
        // The order matters: the header row has to exist before it can be loaded, and the tariffs
        // go into the loaded record. The old values are taken before a test changes anything, so
        // they describe the untouched slip. EXPECT is used instead of ASSERT because an ASSERT
        // cannot return from a function that has a result.
        auto slip = std::make_unique<CF113308_A>();
        EXPECT_TRUE(slip->pCreateF113308Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress));
        EXPECT_TRUE(slip->pGetDataF113308(kNpwp, 3, 2009, kProvisional, 0));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // A stored slip as the list window opens it.
    std::unique_ptr<CF113308_A> openSlip(const QString& number) {
        auto slip = std::make_unique<CF113308_A>();
        EXPECT_TRUE(slip->pGetEditF113308(kNpwp, 3, 2009, number, 0));
        // The first flag marks a new slip and the second an edited one. The old values taken next
        // are the stored amounts, which a later pUpdate subtracts from what it carries into list
        // and return.
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // Fills the first income row and leaves its tariff at the default from startSlip. With the
    // rate of 20, a gross of 1000000 gives a tax of 200000. The ASSERT ends this helper, not the
    // test that called it.
    void fill(CF113308_A& slip, const QString& number, double gross) {
        slip.aNoBukti(number);
        slip.aNPWPLT(kPayee);
        slip.aNMWPLT(QStringLiteral("JOHN DOE"));
        slip.aALM(QStringLiteral("1 MAIN STREET, SINGAPORE"));
        slip.aA52(gross);
        ASSERT_TRUE(slip.pHitPjk(1));
    }
    // Adds a row without removing an earlier one, so a test that sets the counter repeatedly has
    // to empty the table first.
    void useCounter(const QString& last) {
        cn.execute(
            QStringLiteral(
                "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, ?, '/PPH21')"),
            {last});
    }
    QString counter() {
        return cn.scalar(QStringLiteral("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21"))
            .toString();
    }
    // Drops the six leading header fields and leaves three pairs of gross and tax. Slips of this
    // form show up in the second pair and again in the third, which covers both chapters.
    QStringList listTotals() { return datForm(QStringLiteral("D113201")).split(u';').mid(6); }
    // Gives one text line per stored list line, as number, sequence and cell text. The line breaks
    // stand only between rows, so a count of 0 breaks means there is at most one row.
    QString lines(int collNo) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT NOBUKTI, SEQ, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE COLLNO = ? "
                                     "ORDER BY rowid"),
                      {collNo});
        while (c.next())
            out << c.value(0).toString() + u'|' + c.value(1).toString() + u'|' + c.value(2).toString();
        return out.join(u'\n');
    }
    int slipRows() {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308_A'"));
    }
    // B153 to B155 form the fourteenth row of the return's part B, because the row numbers skip
    // from B13 to B33. JmlB165 totals the tax of all those rows and equals this row's tax here
    // only because the tests fill no other row.
    void expectRow14(double payees, double gross, double tax, double slips) {
        EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("B153")), payees);
        EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("B154")), gross);
        EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("B155")), tax);
        EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("C4")), slips);
        EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("JmlB165")), tax);
    }
};

// ---------------------------------------------------------------------------
// Cells and tax

TEST_F(Pph26SlipTest, ARowsTaxIsItsGrossTimesItsTariffTruncatedOnNormalising) {
    // The expected tax is written as gross * (tariff / 100) because doubles are compared exactly.
    // For 360 at 17.5 that order gives slightly less than 63, which truncates to 62, whereas 360 *
    // 17.5 / 100 would be exactly 63. Typed text may use dots for thousands, so "1.500.000" is
    // 1500000, while "999.9" is read as a decimal.
    struct Case {
        QVariant gross;
        double tariff;
        double taxSet;   // as the setter leaves it
        double taxKept;  // after pHitPjk
    } cases[] = {
        {1000000.0, 20, 200000, 200000},
        {1234567.0, 20, 1234567 * (20.0 / 100), 246913},
        {360.0, 17.5, 360 * (17.5 / 100), 62},              // a little under 63
        {QStringLiteral("1.500.000"), 20, 300000, 300000},  // as typed on screen
        {QStringLiteral("999.9"), 10, 999.9 * (10.0 / 100), 99},
    };
    addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"), QStringLiteral("x"));
    auto slip = startSlip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tariff);
        slip->aA64(c.tariff);
        slip->aA62(c.gross);
        EXPECT_EQ(slip->aA65().toDouble(), c.taxSet);
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(slip->aA65().toDouble(), c.taxKept);
        // The cases fill just the second income row, so the slip's total tax has to match that
        // row's tax.
        EXPECT_EQ(slip->aJmlA5().toDouble(), c.taxKept);
        EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("A64")).toDouble(),
                  c.tariff);  // tariffs keep decimals
    }
    EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("A62")).toDouble(),
              999);  // gross truncated, tax not redone
    EXPECT_TRUE(messages->shown().isEmpty());

    // Refused values leave the row as it was.
    for (const QVariant& bad : {QVariant(QStringLiteral("")), QVariant(QStringLiteral("abc")), QVariant()}) {
        // A52 has been 0 since the slip was started, so a refused value must leave it at 0 and
        // show one message.
        slip->aA52(bad);
        EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("A52")).toDouble(), 0);
    }
    EXPECT_EQ(messages->shown().size(), 3);
    messages->clear();
    // Rows the record does not hold fail as a missing cell does.
    slip->aA12(5);
    // Two writes and one read of absent rows give three messages, and the failed read returns
    // Empty.
    slip->aA82(5);
    EXPECT_TRUE(mv::vb::IsEmpty(slip->aA15()));
    EXPECT_EQ(messages->shown().size(), 3);
    // The payee's address, never the agent's.
    slip->aALM(QStringLiteral("PAYEE ST"));
    EXPECT_EQ(slip->aALMLT(), u"PAYEE ST");
    // The setter aALM writes the cell ALMLT. The record's own ALM cell keeps the agent's address
    // given when the slip was created.
    EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("ALM")).toString(), kAddress);
}

TEST_F(Pph26SlipTest, DefaultTariffsComeFromTheRateSettings) {
    struct Case {
        const char* what;
        const char* rows;  // SQL after the delete; empty for none
        double expected;
    } cases[] = {
        {"the installation's rates", nullptr, 20},
        {"no rate row: 0", "", 0},
        {"rows of other cells only: unchanged, then 0", "('A14', 15), ('A84', 15)", 0},
        {"the item is compared with its letter case", "('a54', 15), ('A64', 12.5)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null pointer keeps the installed rates, while an empty string deletes them and puts
        // nothing back.
        if (c.rows) {
            cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 26"));
            // The leading SELECT of NULLs exists to name the columns i and r for the VALUES rows,
            // and the WHERE then drops it again.
            if (*c.rows)
                cn.execute(
                    QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, KODE_FORM, ITEM_PENGHASILAN, "
                                   "TARIF_JML_BRUTO) SELECT 26, 'F113308', i, r FROM (SELECT NULL AS i, "
                                   "NULL AS r UNION ALL VALUES %1) WHERE i IS NOT NULL")
                        .arg(QString::fromLatin1(c.rows)));
        }
        // The slip must be started after the settings are changed, since startSlip is where the
        // rates are read.
        auto slip = startSlip();
        EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("A54")).toDouble(), c.expected);
        // The row 'a54' does not match A54, which therefore gets 0 and not 15, while 'A64' matches
        // exactly and yields 12.5.
        if (QString::fromLatin1(c.what).startsWith(u"the item")) {
            EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("A64")).toDouble(), 12.5);
        }
    }
}

TEST_F(Pph26SlipTest, ANewSlipStartsEmptyEvenOverALeftoverProvisionalSlip) {
    addSlip(QStringLiteral("F113308_A"), kProvisional, {{QStringLiteral("A52"), 5000.0}});
    auto slip = startSlip();
    // One row means the leftover was replaced and its gross of 5000 did not survive into the new
    // slip.
    EXPECT_EQ(slipRows(), 1);
    const QString text = datForm(QStringLiteral("F113308_A"), 3, 2009, 0, kProvisional);
    EXPECT_EQ(text, QStringLiteral("012345678901000;10/04/2009;TempleteKodeNoBukti;PT MAJU MUNDUR;"
                                   "JL. MERDEKA NO. 1, JAKARTA;3;2009;0;;;;;;;;;;;;;;"));
    // 21 separators make 22 fields: eight filled header fields and 14 empty ones. The tariffs that
    // startSlip loaded are thus still in the record alone, not in the stored text.
    EXPECT_EQ(text.count(u';'), 21);
    EXPECT_EQ(slip->aDtP(), kToday);
    EXPECT_EQ(slip->rs2126Form().value(QStringLiteral("A52")).toDouble(), 0);
    // The joined text reads as "04", "111", "-" and the date. A NULL in one of the columns would
    // make the whole result NULL and fail the comparison.
    EXPECT_EQ(cn.scalar(QStringLiteral(
                            "SELECT JENIS_DOKUMEN || KD_JENIS_PAJAK || NIP || TGL_REKAM FROM DS_FORM_INDUK"))
                  .toString(),
              u"04111-10/04/2009");

    // A discarded slip goes without touching anything else.
    ASSERT_TRUE(slip->pDelF113308_A(kNpwp, 3, 2009, 0, kProvisional));
    EXPECT_EQ(slipRows(), 0);
    // Discarding a slip that does not exist succeeds silently, unlike pDel, which refuses an
    // unknown number with a message.
    ASSERT_TRUE(slip->pDelF113308_A(kNpwp, 3, 2009, 0, QStringLiteral("nothing")));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// Saving, editing, deleting

TEST_F(Pph26SlipTest, SaveEditAndDeleteCarryTheSlipIntoListAndReturn) {
    createReturn();
    useCounter(QStringLiteral("000000"));

    auto slip = startSlip();
    fill(*slip, QStringLiteral("000001/PPH21"), 1000000);
    EXPECT_EQ(slip->aA55().toDouble(), 200000);
    {
        // The save runs inside an outer scope, as it does from a window, and that scope has to be
        // committed as well.
        mv::ActionScope scope;
        ASSERT_TRUE(slip->pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    slip.reset();
    EXPECT_EQ(slipRows(), 1);
    // The provisional row must be gone, because the save turns it into the numbered slip and does
    // not leave both behind.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = ?"), {kProvisional}),
              0);
    EXPECT_EQ(lines(1),
              QStringLiteral("000001/PPH21|0|3;2009;0;888888888888000;1 MAIN STREET, SINGAPORE;JOHN DOE;"
                             "000001/PPH21;10/04/2009;1000000;200000"));
    EXPECT_EQ(lines(0), QString());
    EXPECT_EQ(listTotals().join(u';'), QStringLiteral("0;0;1000000;200000;1000000;200000"));
    expectRow14(1, 1000000, 200000, 1);
    EXPECT_EQ(counter(), u"000001");

    // An edit carries only the difference, and a changed number moves the
    // slip and its line instead of adding a second one.
    slip = openSlip(QStringLiteral("000001/PPH21"));
    slip->aNoBukti(QStringLiteral("000002/PPH21"));
    // At a tariff of 20 the tax becomes 300000. Against the old 1000000 and 200000, the save
    // carries 500000 and 100000, so the totals reach 1500000 and 300000; carrying the full amounts
    // would give 2500000 and 500000.
    slip->aA52(1500000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(slip->pUpdate());
    slip.reset();
    EXPECT_EQ(slipRows(), 1);
    EXPECT_EQ(datForm(QStringLiteral("F113308_A"), 3, 2009, 0, QStringLiteral("000001/PPH21")), QString());
    EXPECT_TRUE(lines(1).startsWith(u"000002/PPH21|0|"));
    EXPECT_EQ(lines(1).count(u'\n'), 0);
    EXPECT_EQ(listTotals().join(u';'), QStringLiteral("0;0;1500000;300000;1500000;300000"));
    expectRow14(1, 1500000, 300000, 1);
    // The counter follows a number changed by an edit too, not just the number of a new slip.
    EXPECT_EQ(counter(), u"000002");
    // The stored row keeps its first dates.
    EXPECT_EQ(cn.scalar(QStringLiteral(
                            "SELECT TGL_REKAM || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308_A'"))
                  .toString(),
              u"10/04/200910/04/2009");

    // A second slip with no gross counts as a slip, not as a payee.
    slip = startSlip();
    fill(*slip, QStringLiteral("000003/PPH21"), 0);
    ASSERT_TRUE(slip->pUpdate());
    expectRow14(1, 1500000, 300000, 2);

    // Deleting takes the stored amounts out again.
    CF113308_A del;
    // This object never loaded a slip, so pDel has to find the amounts to take out from the key it
    // is given.
    ASSERT_TRUE(del.pDel(kNpwp, QStringLiteral("F113308_A"), QStringLiteral("04"), 3, 2009, 0,
                         QStringLiteral("000002/PPH21"), QStringLiteral("111")));
    EXPECT_TRUE(del.rs2126Form().isNull());
    EXPECT_EQ(slipRows(), 1);
    EXPECT_TRUE(lines(1).startsWith(u"000003/PPH21|"));
    EXPECT_EQ(listTotals().join(u';'), QStringLiteral("0;0;0;0;0;0"));
    // The slip without gross is still stored, so one slip remains while payees, gross and tax are
    // back at 0.
    expectRow14(0, 0, 0, 1);
    ASSERT_TRUE(del.pDel(kNpwp, QStringLiteral("F113308_A"), QStringLiteral("04"), 3, 2009, 0,
                         QStringLiteral("000003/PPH21"), QStringLiteral("111")));
    expectRow14(0, 0, 0, 0);
    EXPECT_EQ(lines(1), QString());
    EXPECT_TRUE(messages->shown().isEmpty());

    // A slip that is not stored is refused and changes nothing.
    const QStringList before = snapshot();
    EXPECT_FALSE(del.pDel(kNpwp, QStringLiteral("F113308_A"), QStringLiteral("04"), 3, 2009, 0,
                          QStringLiteral("000009/PPH21"), QStringLiteral("111")));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);
}

// Every statement of a save or a deletion, made to fail in turn, leaves the
// slip, its line, the list header, the return and the counter as they were.
TEST_F(Pph26SlipTest, AFailureAnywhereLeavesEverythingAsItWas) {
    createReturn();
    useCounter(QStringLiteral("000000"));
    auto slip = startSlip();
    fill(*slip, QStringLiteral("000001/PPH21"), 1000000);

    // Runs the action again and again with statement 1, 2, 3 and so on failing, until a run gets
    // through. With 12 statements, runs 1 to 12 fail, run 13 succeeds and 12 is returned. The
    // successful run takes effect, so the action has been carried out once when the sweep ends.
    const auto sweep = [this](const std::function<bool()>& action) {
        const QStringList before = snapshot();
        int n = 1;
        for (;; ++n) {
            messages->clear();
            mv::FaultInjection::failStatement(n);
            const bool ok = action();
            // The injected fault has to be lifted before snapshot runs, or it could hit the test's
            // own queries.
            mv::FaultInjection::clear();
            if (ok) break;
            EXPECT_EQ(snapshot(), before) << "statement " << n;
            EXPECT_EQ(messages->shown().size(), 1) << "statement " << n;
        }
        return n - 1;  // statements that were made to fail
    };
    // The same slip object is saved on each attempt, so a failed pUpdate must also leave the
    // object fit to be saved again.
    const int saveSteps = sweep([&] { return slip->pUpdate(); });
    // The lower bound catches a sweep that stops early: if pUpdate reported success despite a
    // failed statement, the loop would end there with a small count.
    EXPECT_GE(saveSteps, 10);  // slip, counter, line, header and return were all reached
    expectRow14(1, 1000000, 200000, 1);

    const int deleteSteps = sweep([this] {
        CF113308_A del;
        return del.pDel(kNpwp, QStringLiteral("F113308_A"), QStringLiteral("04"), 3, 2009, 0,
                        QStringLiteral("000001/PPH21"), QStringLiteral("111"));
    });
    EXPECT_GE(deleteSteps, 8);
    expectRow14(0, 0, 0, 0);
}

TEST_F(Pph26SlipTest, NoStepRunsOnAfterAFailedOne) {
    createReturn();
    useCounter(QStringLiteral("000000"));
    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113201'"));  // the return is gone
    auto slip = startSlip();
    fill(*slip, QStringLiteral("000001/PPH21"), 1000000);
    const QStringList before = snapshot();
    mv::ActionScope scope;  // the window's
    EXPECT_FALSE(slip->pUpdate());
    // The failed save inside makes the outer scope fail as well, so its commit reports false and
    // nothing is kept.
    EXPECT_FALSE(scope.commit());
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages->shown().size(), 1);  // one message, from the outermost scope

    // A save without a status, or under the provisional number, is refused.
    messages->clear();
    // The return is put back so that the refusals below come from the status and the number, not
    // from a missing return.
    createReturn();
    auto unset = startSlip();
    fill(*unset, QStringLiteral("000001/PPH21"), 10);
    unset->pAssignStatus(false, false, false);
    EXPECT_FALSE(unset->pUpdate());
    // With a valid status restored, the provisional number is the one remaining reason for a
    // refusal.
    unset->pAssignStatus(true, false, false);
    unset->aNoBukti(kProvisional);
    EXPECT_FALSE(unset->pUpdate());
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(cell(QStringLiteral("F113201"), QStringLiteral("C4")), 0);
}

// ---------------------------------------------------------------------------
// Slip numbers

TEST_F(Pph26SlipTest, ProposesTheNextNumberOfTheFamilysRun) {
    // In the first case the search starts after 41 and finds 42 and 43 taken. 44 exists only with
    // the suffix /PPH23, so it is free, and the higher 45 does not matter. Six digits are a
    // minimum width, so "41" leads to "000044" and 999999 is followed by seven digits.
    struct Case {
        const char* what;
        const char* counter;  // null: no settings row
        QStringList stored;
        const char* expected;
    } cases[] = {
        {"first number from the counter that no slip bears",
         "41",
         {"000038/PPH21", "000042/PPH21", "000043/PPH21", "000045/PPH21", "000044/PPH23", "0000500/PPH21",
          "TempleteKodeNoBukti", "-"},
         "000044/PPH21"},
        {"no settings row: the article's suffix", nullptr, {"000001", "000001/PPH21"}, "000002/PPH21"},
        {"past five digits", "99999", {}, "100000/PPH21"},
        {"past six digits", "999999", {}, "1000000/PPH21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH"));
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        if (c.counter) useCounter(QString::fromLatin1(c.counter));
        // Successive numbers land in successive months and rotate through the forms: month 1 gives
        // F113302, month 2 F113308_A and month 3 F113301. In the first case 000042 and 000043 are
        // therefore found under different forms and months.
        int month = 1;
        for (const QString& number : c.stored) {
            // Every month of the year and the three slip forms share the run.
            const QString form = month % 3 == 0   ? QStringLiteral("F113301")
                                 : month % 3 == 1 ? QStringLiteral("F113302")
                                                  : QStringLiteral("F113308_A");
            addSlip(form, number, {}, month++, 2009, 0);
        }
        // If these two slips counted towards a highest number, the first two cases would be pushed
        // up to 000902.
        addSlip(QStringLiteral("F113301"), QStringLiteral("000900/PPH21"), {}, 3, 2008, 0);  // another year
        addSlip(QStringLiteral("F113301"), QStringLiteral("000901/PPH21"), {}, 3, 2009,
                1);  // another correction
        CF113308_A slip;
        EXPECT_EQ(slip.getNoBuktiHdr(2009, 0), QString::fromLatin1(c.expected));
    }
    // A settings row without a format gives no number and one message, whereas a missing row falls
    // back to the article's suffix.
    cn.execute(QStringLiteral("UPDATE SETTING_NOBUKTI_PPH SET FORMAT_STRING = NULL"));
    CF113308_A slip;
    EXPECT_FALSE(slip.getNoBuktiHdr(2009, 0).has_value());
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(Pph26SlipTest, ANumberIsTakenWithinTheAgentYearAndCorrection) {
    addSlip(QStringLiteral("F113302"), QStringLiteral("000045/PPH21"), {}, 7, 2009, 0);  // another month
    addSlip(QStringLiteral("F113301"), QStringLiteral("000046/PPH21"), {}, 3, 2009, 0,
            QStringLiteral("099999999999000"));
    addSlip(QStringLiteral("F113301"), QStringLiteral("000047/PPH21"), {}, 3, 2008, 0);
    addSlip(QStringLiteral("F113301"), QStringLiteral("000048/PPH21"), {}, 3, 2009, 1);
    addSlip(QStringLiteral("F113301"), QStringLiteral("000049/PPH23"), {});
    CF113308_A slip;
    // Each stored slip that must not be found differs from the search in one respect: agent, year,
    // correction or suffix. The month is not part of the key, so 000045 from month 7 counts as
    // taken.
    const struct {
        const char* number;
        int found;
    } cases[] = {{"000045/PPH21", 1}, {"000046/PPH21", 0}, {"000047/PPH21", 0},
                 {"000048/PPH21", 0}, {"000049/PPH21", 0}, {"000049/PPH23", 1}};
    for (const auto& c : cases) {
        const mv::Recordset rs = slip.pCheckNoBukti(kNpwp, 2009, QString::fromLatin1(c.number), 0);
        // A free number gives a recordset with no rows, not a null one, so this check keeps a
        // failed query from passing as "not found".
        ASSERT_FALSE(rs.isNull());
        EXPECT_EQ(rs.recordCount(), c.found) << c.number;
    }
}

}  // namespace
