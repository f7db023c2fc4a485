/*
 * Runs CGeneralClass against a temporary database and checks three things: what a call returns,
 * which rows it leaves behind, and which messages it shows. The tests seed their rows through the
 * helpers of GeneralClassTest, and DeletionTest adds a full set of documents, lines and payments
 * on top of it. Messages are captured by a scripted service instead of being shown, so the tests
 * can count them. Database errors are provoked through mv::FaultInjection, whose settings stay in
 * force until they are cleared. Many tests walk a table of cases, with a trace that names the case
 * that failed.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <memory>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "FormSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

// Two taxpayers: the deletion tests delete for kNpwp and seed rows of kOtherNpwp beside them,
// which have to survive.
const QString kNpwp = QStringLiteral("012345678901000");
const QString kOtherNpwp = QStringLiteral("098765432109000");

using mv::test::q;

// Gives a test its own database, captured messages and a connection. The test framework builds a
// new fixture object for each test, so rows and messages do not carry over from one test to the
// next.
class GeneralClassTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    // Initialised from db, so it has to stay declared after it: members are built in the order of
    // their declaration.
    mv::Connection cn = db.connection();

    // Injected faults belong to no fixture object. Without this a fault left by one test, also one
    // that stopped early at an ASSERT, would hit the statements of the next.
    ~GeneralClassTest() override { mv::FaultInjection::clear(); }

    // For COUNT queries and the like. A NULL result would read as 0, because toInt turns it into
    // that.
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }

    // Stores one document row. The table name goes into the text of the statement because a
    // placeholder can only stand for a value; the rest is bound. Passing a null QVariant for
    // datForm stores a document without form data, which the layout test uses.
    void addDoc(const QString& table, const QString& npwp, const QString& form, const QString& kind,
                int month, int year, int corr, const QString& number, const QString& taxKind,
                const QVariant& datForm = q("x")) {
        cn.execute(QStringLiteral(
                       "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                       "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '01/03/2009', '01/03/2009', '-')")
                       .arg(table),
                   {npwp, form, kind, month, year, corr, number, taxKind, datForm});
    }
    // A return, unlike a slip, has no number: it is stored with "-" as NOBUKTI and with document
    // kind "01".
    void addReturn(const QString& form, const QString& taxKind, int month, int year, int corr,
                   const QVariant& datForm) {
        addDoc(q("DS_FORM_INDUK"), kNpwp, form, q("01"), month, year, corr, q("-"), taxKind, datForm);
    }
    // Line rows hold no taxpayer, only the list, the period and the correction. That is why the
    // checks on line tables further down do not filter by NPWP.
    void addLine(const QString& table, const QString& list, int month, int year, int corr) {
        cn.execute(QStringLiteral(
                       "INSERT INTO %1 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                       "DAT_FORM) VALUES (?, ?, ?, ?, 0, 1, '-', 'x')")
                       .arg(table),
                   {list, month, year, corr});
    }
    // Stores one payment slip. The values are bound by position, without column names, so their
    // order has to match the columns of datSSP. The period is one text of month and year, such as
    // "032009"; key lets a test tell afterwards which slip is still there.
    void addSsp(int article, const QString& npwp, const QString& period, const QString& map,
                const QString& kjs, double key = 0) {
        cn.execute(q("INSERT INTO datSSP VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {key, article, npwp, period, map, kjs, QDate(2009, 4, 10), q("0000000000000000"), 1000.0});
    }
    // Stores one transfer booking. Here month and year are two numbers, whereas datSSP keeps them
    // together in one text, so a deletion has to match the same period in two forms.
    void addPbk(int article, const QString& npwp, int month, int year) {
        cn.execute(q("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, JumlahPBK) "
                     "VALUES (?, ?, ?, ?, ?, ?)"),
                   {article, q("PBK-1"), month, year, npwp, 500.0});
    }
    // Items of a form data text with `n` items.
    static QString datForm(int n) { return QStringList(n, q("0")).join(u';'); }
};

// ---------------------------------------------------------------------------
// Slip numbering

struct NumberStep {
    // Propose calls pGetNoBuktiHdr and compares the result with expected; Save calls
    // pUpdateNoNuktiHdr with number and then compares the stored counter with counterAfter.
    enum Op { Propose, Save } op;
    QString number;         // Save: the slip number just saved
    QStringList expected;   // Propose: the proposal; empty = no proposal, after a message
    QVariant counterAfter;  // Save: NO_URUT afterwards
};

// The steps of a scenario run in order on one counter row, so a step starts from what the one
// before it left. Reordering them changes the expected values.
struct NumberScenario {
    const char* name;
    int pasal;
    // When false, the table stays empty and noUrut and suffix are not used.
    bool hasRow;
    QVariant noUrut, suffix;  // the counter row before the steps
    std::vector<NumberStep> steps;
    QVariant suffixAfter = {};  // FORMAT_STRING at the end, when checked
    bool checkSuffix = false;
};

TEST_F(GeneralClassTest, SlipNumbersFollowTheCounterRules) {
    using S = NumberStep;
    // Stands for SQL NULL, which the counter treats differently from an empty text. With a NULL
    // suffix a bare six-character number sets the counter, even from 000100 down to 000007, but
    // there is no proposal. With an empty suffix no number moves the counter, and a proposal is
    // made.
    const QVariant null;
    // In the first scenario there is no row, so 000001 is proposed. The first save creates the row
    // at 000000 instead of 000001, hence the same proposal again. The second save finds the row
    // and moves it to 000001, and only then does the proposal become 000002. In the second
    // scenario, starting at 000041, a lower number, another letter case, a trailing blank, too few
    // digits and a missing suffix all leave the counter at 000042.
    const std::vector<NumberScenario> scenarios{
        {"first save of an article only creates its counter",
         21,
         false,
         {},
         {},
         {{S::Propose, {}, {q("000001"), q("/PPH21"), q("")}, {}},
          {S::Save, q("000001/PPH21"), {}, q("000000")},
          {S::Propose, {}, {q("000001"), q("/PPH21"), q("")}, {}},
          {S::Save, q("000001/PPH21"), {}, q("000001")},
          {S::Propose, {}, {q("000002"), q("/PPH21"), q("")}, {}}},
         q("/PPH21"),
         true},
        {"only a higher number with the exact suffix moves the counter",
         21,
         true,
         q("000041"),
         q("/PPH21"),
         {{S::Save, q("000042/PPH21"), {}, q("000042")},
          {S::Save, q("000040/PPH21"), {}, q("000042")},
          {S::Save, q("000050/pph21"), {}, q("000042")},
          {S::Save, q("000050/PPH21 "), {}, q("000042")},
          {S::Save, q("12/PPH21"), {}, q("000042")},
          {S::Save, q("000042"), {}, q("000042")},
          {S::Save, q("000043/PPH21"), {}, q("000043")},
          {S::Propose, {}, {q("000044"), q("/PPH21"), q("")}, {}}}},
        {"past 999999 the sequence grows a seventh digit",
         22,
         true,
         q("999999"),
         q("/PPH22"),
         {{S::Propose, {}, {q("1000000"), q("/PPH22"), q("")}, {}}}},
        {"without a suffix a bare six-character number sets the counter, even lower",
         23,
         true,
         q("000100"),
         null,
         {{S::Save, q("-00001"), {}, q("000100")},
          {S::Save, q("0001.5"), {}, q("000100")},
          {S::Save, q("000007"), {}, q("000007")},
          {S::Save, q("000007/X"), {}, q("000007")},
          {S::Save, q("12345"), {}, q("000007")},
          {S::Propose, {}, {}, {}}}},
        {"only a whole sequence counts: a fraction or a sign leaves the counter",
         22,
         true,
         q("000000"),
         q("/PPH22"),
         {{S::Save, q("0001.5/PPH22"), {}, q("000000")},
          {S::Save, q("00,005/PPH22"), {}, q("000000")},
          {S::Save, q("-00009/PPH22"), {}, q("000000")},
          {S::Save, q("000003/PPH22"), {}, q("000003")},
          {S::Propose, {}, {q("000004"), q("/PPH22"), q("")}, {}}}},
        {"an empty suffix never matches",
         4,
         true,
         q("000010"),
         q(""),
         {{S::Save, q("000020"), {}, q("000010")},
          {S::Save, q("000020/X"), {}, q("000010")},
          {S::Propose, {}, {q("000011"), q(""), q("")}, {}}}},
        {"a suffix with blanks around it is trimmed",
         15,
         true,
         q(" 000005 "),
         q("  /PPH15 "),
         {{S::Propose, {}, {q("000006"), q("/PPH15"), q("")}, {}},
          {S::Save, q("000006/PPH15"), {}, q("000006")}}},
        {"a counter without a value gives no proposal",
         21,
         true,
         null,
         q("/PPH21"),
         {{S::Propose, {}, {}, {}}}},
        {"an article without a default suffix",
         99,
         false,
         {},
         {},
         {{S::Propose, {}, {q("000001"), q(""), q("")}, {}}, {S::Save, q("000001/X"), {}, q("000000")}},
         null,
         true},
    };
    for (const auto& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        // Clears the row of the scenario before, and any rows the database came with, so that
        // hasRow alone decides whether a counter exists.
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH"));
        if (sc.hasRow)
            cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (?, ?, ?)"),
                       {sc.pasal, sc.noUrut, sc.suffix});
        CGeneralClass gc;
        for (size_t i = 0; i < sc.steps.size(); ++i) {
            const auto& st = sc.steps[i];
            SCOPED_TRACE(::testing::Message() << "step " << i + 1 << " " << st.number.toStdString());
            // The counts below are for one step, so messages of earlier steps must be gone.
            messages->clear();
            if (st.op == S::Propose) {
                const auto proposal = gc.pGetNoBuktiHdr(sc.pasal);
                if (st.expected.isEmpty()) {
                    EXPECT_FALSE(proposal.has_value());
                    EXPECT_EQ(messages->shown().size(), 1);
                } else {
                    // ASSERT rather than EXPECT, because the next line reads the value and must
                    // not run without one.
                    ASSERT_TRUE(proposal.has_value());
                    EXPECT_EQ(*proposal, st.expected);
                    EXPECT_TRUE(messages->shown().isEmpty());
                }
            } else {
                // A number that does not move the counter is still a successful save: true and no
                // message. Only the stored value tells the two outcomes apart.
                EXPECT_TRUE(gc.pUpdateNoNuktiHdr(sc.pasal, st.number));
                EXPECT_TRUE(messages->shown().isEmpty());
                EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {sc.pasal}),
                          st.counterAfter);
            }
        }
        if (sc.checkSuffix) {
            const QVariant suffix =
                cn.scalar(q("SELECT FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {sc.pasal});
            // NULL is compared on its own because a null QVariant also reads as "", which would
            // hide the difference between no suffix and an empty one. Article 99 depends on this:
            // its proposal shows "" while the stored FORMAT_STRING is NULL.
            EXPECT_EQ(suffix.isNull(), sc.suffixAfter.isNull());
            if (!sc.suffixAfter.isNull()) {
                EXPECT_EQ(suffix.toString(), sc.suffixAfter.toString());
            }
        }
    }
}

// A save moves the counter as the counter rules read its row, whatever the
// row holds: blanks, a seventh digit, a sequence that is no number, no
// sequence at all, a suffix that only differs in case or by blanks.
TEST_F(GeneralClassTest, ASaveMovesOrKeepsTheCounterAsItsStoredRowReads) {
    const QVariant null;
    // A case gives the stored row, the number being saved, whether raiseCounter returns without an
    // error, and the NO_URUT expected afterwards. The comparison is by value: 41.5 is below 42 and
    // becomes 000042, while 42.5 is above and stays as it was written. A sequence of "ABC" makes
    // the call throw. A NULL sequence does so only when the suffix matches; "000042/X" does not
    // match and passes.
    struct Case {
        const char* name;
        QVariant noUrut, suffix;
        const char* number;
        bool saved;
        QVariant after;
    } cases[] = {
        {"plain digits below", q("000041"), q("/PPH21"), "000042/PPH21", true, q("000042")},
        {"plain digits equal", q("000042"), q("/PPH21"), "000042/PPH21", true, q("000042")},
        {"plain digits above", q("000043"), q("/PPH21"), "000042/PPH21", true, q("000043")},
        {"seven digits above", q("1000000"), q("/PPH21"), "999999/PPH21", true, q("1000000")},
        {"short digits below", q("41"), q("/PPH21"), "000042/PPH21", true, q("000042")},
        // A head that reads as a number without being six digits is
        // written as the counter writes its sequence.
        {"a signed head", q("000041"), q("/PPH21"), "+00042/PPH21", true, q("000042")},
        {"a head with a blank", q("000041"), q("/PPH21"), " 00042/PPH21", true, q("000042")},
        {"blanks around the sequence", q(" 000041 "), q("/PPH21"), "000042/PPH21", true, q("000042")},
        {"blanks around the suffix", q("000041"), q(" /PPH21 "), "000042/PPH21", true, q("000042")},
        {"a suffix of another case", q("000041"), q("/pph21"), "000042/PPH21", true, q("000041")},
        {"a number with a blank at its end", q("000041"), q("/PPH21"), "000042/PPH21 ", true, q("000041")},
        {"a sequence that is a fraction", q("41.5"), q("/PPH21"), "000042/PPH21", true, q("000042")},
        {"a sequence above as a fraction", q("42.5"), q("/PPH21"), "000042/PPH21", true, q("42.5")},
        {"a sequence that is no number", q("ABC"), q("/PPH21"), "000042/PPH21", false, q("ABC")},
        {"six characters below that are no number", q("00003X"), q("/PPH21"), "000042/PPH21", false,
         q("00003X")},
        {"no sequence", null, q("/PPH21"), "000042/PPH21", false, null},
        {"no sequence, a number that does not match", null, q("/PPH21"), "000042/X", true, null},
    };
    // A slip's save tells whether the number is new to the slip; the move
    // is the same either way.
    for (const Case& c : cases)
        for (const bool newNumber : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << (newNumber ? ", new number" : ", its number"));
            // The row is built anew for both values of newNumber, since the first run may already
            // have moved it.
            cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH"));
            cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, ?, ?)"),
                       {c.noUrut, c.suffix});
            bool saved = true;
            try {
                // This function reports failure by throwing, so the test turns the exception into
                // a flag that can be compared with the case.
                CGeneralClass::raiseCounter(cn, 21, QString::fromLatin1(c.number), newNumber);
            } catch (const mv::Error&) {
                saved = false;
            }
            EXPECT_EQ(saved, c.saved);
            const QVariant after = cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21"));
            // As with the suffix above, NULL is checked apart from the text, because both would
            // read as "".
            EXPECT_EQ(after.isNull(), c.after.isNull());
            if (!c.after.isNull()) {
                EXPECT_EQ(after.toString(), c.after.toString());
            }
            // The counter has to be changed in place; a second row for the article would mean that
            // the save had inserted one.
            EXPECT_EQ(count(q("SELECT COUNT(*) FROM SETTING_NOBUKTI_PPH")), 1);
        }
}

// ---------------------------------------------------------------------------
// Whole-return deletion

struct Payment {
    // One seeded row of datSSP. Its position in kPayments becomes its TableKey, and the label
    // names it when a check fails.
    const char* label;
    int article;
    const char* map;
    const char* kjs;
    const char* deletedWith;  // the tax kind whose first submission takes it along; "" = none
    // nullptr means kNpwp. It also serves as a filler where a payment of kNpwp needs another
    // period, as in the "042009" row.
    const char* npwp = nullptr;
    const char* period = "032009";
};

// Each article's payments by the one set of codes the payment store lists
// and counts a return's payments by.
const std::vector<Payment> kPayments{
    {"PPh 21, MAP 0111", 21, "0111", "100", "111"},
    {"PPh 21, MAP 0111, second slip without receipt number", 21, "0111", "100", "111"},
    {"PPh 21, MAP 0119", 21, "0119", "100", "111"},
    {"PPh 21, MAP 0173", 21, "0173", "100", "111"},
    {"PPh 21 row with a PPh 22 MAP code", 21, "0112", "100", ""},
    {"PPh 21 of another taxpayer", 21, "0111", "100", "", "098765432109000"},
    {"PPh 21 of another period", 21, "0111", "100", "", nullptr, "042009"},
    {"PPh 22, MAP 0119", 22, "0119", "100", "112"},
    {"PPh 22, MAP 0129", 22, "0129", "100", "112"},
    {"PPh 22 row with a PPh 21 MAP code", 22, "0111", "100", ""},
    {"PPh 23, MAP 0114", 23, "0114", "100", "114"},
    {"PPh 23, MAP 0117", 23, "0117", "100", "114"},
    {"PPh 23 row with a PPh 22 MAP code", 23, "0112", "100", ""},
    {"PPh 4(2), 0118 / 310", 4, "0118", "310", "113"},
    {"PPh 4(2), 0172 / 416", 4, "0172", "416", "113"},
    {"PPh 4(2), 0118 / 390", 4, "0118", "390", "113"},
    {"PPh 4(2), 0118 / 311 (a PPh 15 payment type)", 4, "0118", "311", ""},
    {"PPh 4(2), 0111 / 100", 4, "0111", "100", ""},
    {"PPh 15, 0118 / 311", 15, "0118", "311", "118"},
    {"PPh 15, 0171 / 390", 15, "0171", "390", "118"},
    {"PPh 15, 0118 / 310 (a PPh 4(2) payment type)", 15, "0118", "310", ""},
};

// Fills the database with documents, lines and payments of several tax kinds, periods, corrections
// and taxpayers at once. A deletion that reaches too far then removes a row some check expects to
// find, and one that stops short leaves a row behind.
class DeletionTest : public GeneralClassTest {
  protected:
    // Builds the target of the deletions, March 2009 of kNpwp with correction 0, and surrounds it
    // with rows that differ from it in one respect: correction 1, the other taxpayer, or April.
    void SetUp() override {
        for (const auto& f : CodeSets::kForms) {
            const QString table = CodeSets::tableName(f.table);
            // Forms that take no slip number get "-"; the others share one number, since these
            // tests do not look at numbers.
            const QString number = f.number == CodeSets::NumberKind::None ? q("-") : q("000001/X");
            for (int corr : {0, 1}) addDoc(table, kNpwp, f.form, f.kind, 3, 2009, corr, number, f.taxKind);
            addDoc(table, kOtherNpwp, f.form, f.kind, 3, 2009, 0, number, f.taxKind);
            addDoc(table, kNpwp, f.form, f.kind, 4, 2009, 0, number, f.taxKind);
        }
        // A PPh 26 document: it goes with the PPh 21/26 and the PPh 23/26 return.
        for (int corr : {0, 1})
            addDoc(q("DS_FORM_INDUK"), kNpwp, q("F113308"), q("05"), 3, 2009, corr, q("000117"), q("117"));
        // Three lines per list: March with corrections 0 and 1, and April with correction 0. There
        // is none for the other taxpayer, as the rows could not show whose they are.
        for (const auto& l : CodeSets::kLists) {
            const QString table = CodeSets::tableName(l.table);
            for (int corr : {0, 1}) addLine(table, l.list, 3, 2009, corr);
            addLine(table, l.list, 4, 2009, 0);
        }
        // The expectations for tax kind 118 name DWklDagang in both line tables; these rows supply
        // the DS_FORM_LAMPIRAN side.
        for (int corr : {0, 1}) addLine(q("DS_FORM_LAMPIRAN"), q("DWklDagang"), 3, 2009, corr);
        // Counts up in step with kPayments, so the 21 payments get the keys 0 to 20. The test of
        // the first submission turns a key back into an index.
        int key = 0;
        for (const auto& p : kPayments)
            addSsp(p.article, p.npwp ? q(p.npwp) : kNpwp, q(p.period), q(p.map), q(p.kjs), key++);
        // Three bookings for each of the five articles: the target, one for the other taxpayer and
        // one in April. Of the 15 rows 10 are therefore outside the target.
        for (int article : {21, 22, 23, 4, 15}) {
            addPbk(article, kNpwp, 3, 2009);
            addPbk(article, kOtherNpwp, 3, 2009);
            addPbk(article, kNpwp, 4, 2009);
        }
    }

    // Collects the first column as a set, so duplicates and row order play no part in the
    // comparisons.
    QSet<QString> values(const QString& sql, const mv::Params& params = {}) {
        QSet<QString> out;
        auto rs = cn.query(sql, params);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
        return out;
    }
    // Documents are spread over two tables, so the tax kinds of both are joined. The year is not
    // part of the filter, which is enough because the fixture seeds 2009 alone.
    QSet<QString> documentKinds(int corr) {
        return values(q("SELECT KD_JENIS_PAJAK FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = 3 AND "
                        "KD_PEMBETULAN_KE = ? "
                        "UNION SELECT KD_JENIS_PAJAK FROM DAT_SSP_PPh22 WHERE NPWP = ? AND MS_PAJAK = 3 AND "
                        "KD_PEMBETULAN_KE = ?"),
                      {kNpwp, corr, kNpwp, corr});
    }
    QSet<QString> lineLists(const QString& table, int corr) {
        return values(
            QStringLiteral("SELECT KD_FORM FROM %1 WHERE MS_PAJAK = 3 AND KD_PEMBETULAN_KE = ?").arg(table),
            {corr});
    }
    // Everything outside the period and correction being deleted.
    int untouchedRows() {
        // Adds up four counts in one number that has to be the same before and after a deletion.
        // The two line tables are filtered by period and correction only, and payments are left
        // out because they have checks of their own.
        return count(
            q("SELECT (SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP <> ? OR MS_PAJAK <> 3 OR "
              "KD_PEMBETULAN_KE <> 0)"
              " + (SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NPWP <> ? OR MS_PAJAK <> 3 OR KD_PEMBETULAN_KE "
              "<> 0)"
              " + (SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE MS_PAJAK <> 3 OR KD_PEMBETULAN_KE <> 0)"
              " + (SELECT COUNT(*) FROM LAMPIRAN_SSP_PPh22 WHERE MS_PAJAK <> 3 OR KD_PEMBETULAN_KE <> 0)"),
            {kNpwp, kNpwp});
    }
    // Rows of the six tables the deletion works on. A test compares the sum before and after to
    // show that a failed deletion removed nothing.
    int allRows() {
        return count(
            q("SELECT (SELECT COUNT(*) FROM DS_FORM_INDUK) + (SELECT COUNT(*) FROM DAT_SSP_PPh22)"
              " + (SELECT COUNT(*) FROM DS_FORM_LAMPIRAN) + (SELECT COUNT(*) FROM LAMPIRAN_SSP_PPh22)"
              " + (SELECT COUNT(*) FROM datSSP) + (SELECT COUNT(*) FROM datGorvine)"));
    }
    // The articles that still have a booking of kNpwp in March, whatever the year.
    QSet<int> pbkArticles() {
        QSet<int> out;
        for (const QString& a :
             values(q("SELECT PASAL FROM datGorvine WHERE NPWPTertuju = ? AND MsPjkPBK = 3"), {kNpwp}))
            out << a.toInt();
        return out;
    }
    // The keys come back as text, which is why the checks convert an index with QString::number
    // before looking it up.
    QSet<QString> sspKeys() { return values(q("SELECT TableKey FROM datSSP")); }
};

struct FamilyCase {
    // What one tax kind is expected to take along. The sets list what disappears, and the test
    // subtracts them from what it saw before the call, so a list missing here has to be still
    // present afterwards.
    const char* taxKind;
    int article;
    QSet<QString> documentKinds;  // the tax kinds of the documents deleted
    QSet<QString> lampiran;       // lists whose lines go, DS_FORM_LAMPIRAN
    QSet<QString> lampiranSsp;    // lists whose lines go, LAMPIRAN_SSP_PPh22
};

// Deletes correction 0 of March 2009 once per tax kind and compares documents, lines and payments
// with the state just before. Besides what must go, it checks what must stay: other corrections,
// periods and taxpayers, and the payments of other articles.
TEST_F(DeletionTest, FirstSubmissionTakesItsDocumentsLinesAndPaymentsAlong) {
    // Kind 117, the PPh 26 document, appears under both 111 and 114, so whichever of the two
    // returns is deleted takes it along. The cases can share it because each one is rolled back at
    // its end.
    const std::vector<FamilyCase> cases{
        {"111", 21, {q("111"), q("117")}, {q("D113201")}, {}},
        {"112", 22, {q("112")}, {q("D113204")}, {q("D113202"), q("D113203"), q("DImporDbyrSdr")}},
        {"114", 23, {q("114"), q("117")}, {q("D113205")}, {}},
        {"113",
         4,
         {q("113")},
         {q("D113206"), q("D113207"), q("D113208")},
         {q("DSewaTnhBgn"), q("DJasaKonstruksi")}},
        {"118", 15, {q("118")}, {q("D113209"), q("DWklDagang")}, {q("DImblnPelPenLN"), q("DWklDagang")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxKind);
        // Each case on the same seeded state.
        mv::ActionScope undo;
        // Read inside the scope and before the call, so the expectations are the seeded state less
        // the sets of the case, whatever forms and lists CodeSets names.
        const QSet<QString> kindsBefore = documentKinds(0);
        const QSet<QString> dflBefore = lineLists(q("DS_FORM_LAMPIRAN"), 0);
        const QSet<QString> lspBefore = lineLists(q("LAMPIRAN_SSP_PPh22"), 0);
        const int untouched = untouchedRows();

        {
            // The instance lives in a block of its own, so it is gone before the results are read.
            CGeneralClass gc;
            ASSERT_TRUE(gc.pDelete(kNpwp, q(c.taxKind), 3, 2009, 0));
        }
        EXPECT_TRUE(messages->shown().isEmpty());
        EXPECT_EQ(documentKinds(0), kindsBefore - c.documentKinds);
        EXPECT_EQ(lineLists(q("DS_FORM_LAMPIRAN"), 0), dflBefore - c.lampiran);
        EXPECT_EQ(lineLists(q("LAMPIRAN_SSP_PPh22"), 0), lspBefore - c.lampiranSsp);
        EXPECT_EQ(untouchedRows(), untouched);

        // Builds the keys expected to survive. For "111" the keys 0 to 3 go; 4 has a code of
        // another article, 5 another taxpayer and 6 another period, so these three stay.
        QSet<QString> keptPayments;
        for (int i = 0; i < static_cast<int>(kPayments.size()); ++i) {
            if (QLatin1StringView(kPayments[i].deletedWith) != QLatin1StringView(c.taxKind))
                keptPayments << QString::number(i);
        }
        const QSet<QString> remaining = sspKeys();
        // Compares payment by payment instead of set with set, so that a failure prints the label
        // of the payment concerned.
        for (int i = 0; i < static_cast<int>(kPayments.size()); ++i)
            EXPECT_EQ(remaining.contains(QString::number(i)), keptPayments.contains(QString::number(i)))
                << kPayments[i].label;
        // In the target period the bookings of the deleted article alone are gone; the other four
        // articles keep theirs.
        EXPECT_EQ(pbkArticles(), (QSet<int>{21, 22, 23, 4, 15} - QSet<int>{c.article}));
        // The control bookings: five articles with one row for the other taxpayer and one for
        // April make 10.
        EXPECT_EQ(
            count(q("SELECT COUNT(*) FROM datGorvine WHERE NPWPTertuju <> ? OR MsPjkPBK <> 3"), {kNpwp}), 10);
        // Brings back the seeded state for the next case; without it the second case would start
        // with the documents of the first already missing.
        undo.rollback();
    }
}

// Deleting correction 1 takes the documents and lines of that correction and nothing from
// correction 0. The payments stay as well, because they go with the first submission only.
TEST_F(DeletionTest, ACorrectionLeavesTheEarlierOneAndThePayments) {
    // Slips and bookings are counted together, since here neither kind may lose a row.
    const int payments = count(q("SELECT (SELECT COUNT(*) FROM datSSP) + (SELECT COUNT(*) FROM datGorvine)"));
    const QSet<QString> first = documentKinds(0);
    CGeneralClass gc;
    ASSERT_TRUE(gc.pDelete(kNpwp, q("111"), 3, 2009, 1));
    EXPECT_EQ(documentKinds(1), (first - QSet<QString>{q("111"), q("117")}));
    EXPECT_EQ(documentKinds(0), first);
    EXPECT_FALSE(lineLists(q("DS_FORM_LAMPIRAN"), 1).contains(q("D113201")));
    EXPECT_TRUE(lineLists(q("DS_FORM_LAMPIRAN"), 0).contains(q("D113201")));
    EXPECT_EQ(count(q("SELECT (SELECT COUNT(*) FROM datSSP) + (SELECT COUNT(*) FROM datGorvine)")), payments);
}

// June 2009 has a slip and a booking but no document, so the deletion finds nothing among the
// documents. It still has to go on to the payments and report success.
TEST_F(DeletionTest, APeriodWithoutDocumentsStillLosesItsPayments) {
    // Key 100 lies clear of the keys 0 to 20 that the fixture has given out.
    addSsp(21, kNpwp, q("062009"), q("0111"), q("100"), 100);
    addPbk(21, kNpwp, 6, 2009);
    CGeneralClass gc;
    ASSERT_TRUE(gc.pDelete(kNpwp, q("111"), 6, 2009, 0));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM datSSP WHERE MsPjk = '062009'")), 0);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM datGorvine WHERE MsPjkPBK = 6")), 0);
}

// Makes the first statement fail, then the second and so on, until a deletion gets through
// undisturbed. Each failed run must leave the row count unchanged, which shows that the work of
// the statements before the fault was undone too.
TEST_F(DeletionTest, AnyFailedStepDeletesNothing) {
    const int before = allRows();
    int failedSteps = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "statement " << n);
        messages->clear();
        mv::FaultInjection::clear();
        // The fault is set before the instance is built, so statements the constructor might run
        // would count as well.
        mv::FaultInjection::failStatement(n);
        CGeneralClass gc;
        const bool ok = gc.pDelete(kNpwp, q("112"), 3, 2009, 0);
        // Cleared before the checks, because allRows runs a statement of its own that must not
        // meet the fault.
        mv::FaultInjection::clear();
        if (ok) break;  // n is past the last statement
        ++failedSteps;
        EXPECT_EQ(allRows(), before);
        // However far the deletion got, the user sees one message and not one per step undone.
        EXPECT_EQ(messages->shown().size(), 1);
        // Keeps the loop from running on for ever should the deletion fail at whatever n is set.
        ASSERT_LT(n, 50);
    }
    // The check, three document and line statements, both line tables and
    // the two payment tables.
    EXPECT_GE(failedSteps, 6);
    // The last run had no fault; rows must be gone after it, or the loop would have proved
    // nothing.
    EXPECT_LT(allRows(), before);
}

// 117 is seeded as the kind of a document but is not a kind of return that can be deleted by
// itself. Its rows exist, so a deletion that went ahead by mistake would show in the count.
TEST_F(DeletionTest, AnUnknownTaxKindDeletesNothing) {
    const int before = allRows();
    CGeneralClass gc;
    EXPECT_FALSE(gc.pDelete(kNpwp, q("117"), 3, 2009, 0));
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(DeletionTest, InsideTheCallersActionItFailsTheAction) {
    const int before = allRows();
    {
        // With an action already open, the deletion becomes part of it. Its failure returns false
        // but shows nothing yet, and commit() then refuses the whole action. The message and the
        // row count are checked after the block, when the action has ended.
        mv::ActionScope action;
        mv::FaultInjection::failTable(q("datGorvine"));
        CGeneralClass gc;
        EXPECT_FALSE(gc.pDelete(kNpwp, q("111"), 3, 2009, 0));
        EXPECT_TRUE(messages->shown().isEmpty());  // shown once, by the action
        EXPECT_FALSE(action.commit());
    }
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(allRows(), before);
}

// ---------------------------------------------------------------------------
// Lookups

TEST_F(GeneralClassTest, LatestCorrectionOfAReturn) {
    // The highest correction is the answer, so three are stored and 2 is expected. The row with
    // correction 5 carries another tax kind and would win if the kind were not part of the search.
    for (int corr : {0, 1, 2}) addReturn(q("F113201"), q("111"), 3, 2009, corr, q("x"));
    addReturn(q("F113201"), q("117"), 3, 2009, 5, q("x"));  // never read with "117"
    struct Case {
        const char* name;
        const char* taxKind;
        int month;
        const char* form;
        // The expected value is -1 where no such return is stored, which is a normal answer and
        // shows no message.
        int expected;
    };
    const Case cases[]{
        {"corrections 0, 1 and 2", "111", 3, "F113201", 2},
        {"a return never created", "111", 4, "F113201", -1},
        {"another form code", "111", 3, "F113202", -1},
    };
    CGeneralClass gc;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gc.aMaxKdPembetulan(kNpwp, q(c.taxKind), c.month, q(c.form), 2009), c.expected);
    }
    EXPECT_TRUE(messages->shown().isEmpty());

    // A failed query is no correction at all, after its message.
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_EQ(gc.aMaxKdPembetulan(kNpwp, q("111"), 3, q("F113201"), 2009), CGeneralClass::kQueryFailed);
    EXPECT_EQ(messages->shown().size(), 1);
}

// Looks up the form of a slip by its number. An empty text means that no form could be settled on,
// because no slip or more than one matches; an optional without a value is kept for a failed
// query.
TEST_F(GeneralClassTest, FormCodeOfASlipByNumberAndArticle) {
    const auto slip = [this](const char* form, const char* kind, const char* number, const char* taxKind) {
        addDoc(q("DS_FORM_INDUK"), kNpwp, q(form), q(kind), 3, 2009, 0, q(number), q(taxKind));
    };
    // The first two slips share a number on different forms, which gives the ambiguous case. The
    // PPH23 pair differs in form: F113318 is passed over when article 23 is asked for, but found
    // with article 0.
    slip("F113301", "02", "000001/PPH21", "111");
    slip("F113302", "03", "000001/PPH21", "111");
    slip("F113301", "02", "000002/PPH21", "111");
    slip("F113306", "03", "000003/PPH23", "114");
    slip("F113318", "06", "000009/PPH23", "114");
    slip("PPh24", "05", "LN-1", "118");
    struct Case {
        const char* name;
        int article;
        const char* number;
        const char* expected;
    };
    const Case cases[]{
        {"one slip holds the number", 21, "000002/PPH21", "F113301"},
        {"two slips share the number", 21, "000001/PPH21", ""},
        {"the number of another article's slip", 22, "000002/PPH21", ""},
        {"a PPh 23 slip", 23, "000003/PPH23", "F113306"},
        {"the bond attachment is no PPh 23 slip", 23, "000009/PPH23", ""},
        {"any other article searches every form", 0, "000009/PPH23", "F113318"},
        {"the PPh 24 credit sheet", 15, "LN-1", "PPh24"},
    };
    CGeneralClass gc;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = gc.pGetKdForm(kNpwp, q(c.number), 3, 2009, 0, c.article);
        // Even the cases that expect "" have to return a value here, as their query itself
        // succeeded.
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(*form, q(c.expected));
    }
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    // The same arguments found F113301 above, so the missing value comes from the injected fault
    // alone.
    EXPECT_FALSE(gc.pGetKdForm(kNpwp, q("000002/PPH21"), 3, 2009, 0, 21).has_value());
    EXPECT_EQ(messages->shown().size(), 1);
}

// Checks which documents a family list holds, their order and the description joined to each.
TEST_F(GeneralClassTest, DocumentListOfAFamilyWithDescriptions) {
    addReturn(q("F113201"), q("111"), 3, 2009, 0, q("x"));
    // Number 000002 is stored before 000001, so the expected order cannot come from the order of
    // insertion. The slip with correction 1 must not appear in the list of correction 0.
    addDoc(q("DS_FORM_INDUK"), kNpwp, q("F113301"), q("02"), 3, 2009, 0, q("000002/PPH21"), q("111"));
    addDoc(q("DS_FORM_INDUK"), kNpwp, q("F113301"), q("02"), 3, 2009, 0, q("000001/PPH21"), q("111"));
    addDoc(q("DS_FORM_INDUK"), kNpwp, q("F113301"), q("02"), 3, 2009, 1, q("000003/PPH21"), q("111"));
    CGeneralClass gc;
    auto rs = gc.aGetList(kNpwp, q("111"), 3, 2009, 0);
    ASSERT_FALSE(rs.isNull());
    // Form, number and description are put into one text per row, so a single comparison covers
    // content and order.
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << rs[q("KD_FORM")].toString() + u' ' + rs[q("NOBUKTI")].toString() + u' ' +
                    rs[q("URAIAN")].toString();
    EXPECT_EQ(rows, (QStringList{q("F113201 - Surat Pemberitahuan (SPT) Zuvu PPh Pasal 21 Dan Atau 26"),
                                 q("F113301 000001/PPH21 Bukti Potong PPh Pasal 21"),
                                 q("F113301 000002/PPH21 Bukti Potong PPh Pasal 21")}));
}

// An NPWP without a partner gives a record set with no rows and is not treated as a failure.
TEST_F(GeneralClassTest, PartnerOfAnNpwp) {
    cn.execute(q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER, JENIS_WP_PARTNER) "
                 "VALUES (?, ?, ?, 2)"),
               {kOtherNpwp, q("PT Contoh"), q("Jl. Contoh 1")});
    CGeneralClass gc;
    auto found = gc.pCheckNPWP(kOtherNpwp);
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found[q("NAMA_WP_PARTNER")].toString(), q("PT Contoh"));
    EXPECT_EQ(gc.pCheckNPWP(kNpwp).recordCount(), 0);
}

// ---------------------------------------------------------------------------
// General statements

TEST_F(GeneralClassTest, StatementsReportSuccessAndRowsWithoutAMessage) {
    // Held by pointer so that it can be destroyed in the middle of the test, while a record set it
    // returned is still in use.
    auto gc = std::make_unique<CGeneralClass>();
    // The apostrophe in A'B has to arrive unchanged, which the bound placeholder provides; pasted
    // into the statement it would end the text early.
    const auto insert = gc->pExecQuery(
        q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) VALUES (?, ?, ?)"),
        {kOtherNpwp, q("A'B"), q("Alamat")});
    EXPECT_TRUE(insert.ok);
    EXPECT_EQ(insert.rows, 1);
    // Repeats the NPWP just stored and gives no address, so the table turns it down. The failure
    // comes back in ok and error instead of as a message.
    const auto refused =
        gc->pExecQuery(q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER) VALUES (?, ?)"),
                       {kOtherNpwp, q("Other")});
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    QString error;
    // A failed read gives a null record set and fills error; a read that merely finds nothing
    // would give a set without rows.
    EXPECT_TRUE(gc->pGetRecordDbase(q("SELECT * FROM NO_SUCH_TABLE"), {}, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(messages->shown().isEmpty());

    // The record set outlives the instance and still writes back.
    auto rs = gc->pGetRecordDbase(q("SELECT * FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kOtherNpwp});
    // From here on the record set has to manage without the object that made it, both for reading
    // and for the update below.
    gc.reset();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs[q("NAMA_WP_PARTNER")].toString(), q("A'B"));
    rs.setValue(q("NAMA_WP_PARTNER"), q("Baru"));
    rs.update();
    // Read back over the fixture's own connection, so the check sees the table and not the record
    // set's copy.
    EXPECT_EQ(cn.scalar(q("SELECT NAMA_WP_PARTNER FROM PARTNER_INFO")).toString(), q("Baru"));
}

// Builds an instance that cannot find its database and then uses it. The constructor shows the
// first message, aMaxKdPembetulan the second, and pExecQuery adds none because it reports through
// its result, so the count ends at 2.
TEST_F(GeneralClassTest, WithoutADatabaseEveryMemberFailsWithItsOwnMessage) {
    const QByteArray ini = qgetenv("ODBCINI");
    // Points ODBC at a file name that does not exist, for as long as the constructor runs. The
    // fixture's connection was opened earlier, and the variable is put back at once because it
    // applies to the whole process.
    qputenv("ODBCINI", QByteArray(ini + ".missing"));
    CGeneralClass gc;
    qputenv("ODBCINI", ini);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains(q(": Class_Initialize Sub: ")));
    EXPECT_EQ(gc.aMaxKdPembetulan(kNpwp, q("111"), 3, q("F113201"), 2009), CGeneralClass::kQueryFailed);
    EXPECT_FALSE(gc.pExecQuery(q("DELETE FROM datSSP")).ok);
    EXPECT_EQ(messages->shown().size(), 2);
}

// ---------------------------------------------------------------------------
// Layout test

TEST_F(GeneralClassTest, LayoutFollowsThePeriodAndTheStoredItemCount) {
    // The items of DAT_FORM are separated by semicolons and their number tells the layouts apart:
    // for F113203 115 items are the newer layout and 101 the older, for F113204 107 items are the
    // newer. datForm(115) builds such a text of 115 zeros.
    addReturn(q("F113203"), q("114"), 11, 2008, 0, datForm(115));
    addReturn(q("F113203"), q("114"), 12, 2008, 0, datForm(101));
    addReturn(q("F113203"), q("114"), 5, 2009, 0, QVariant());
    addReturn(q("F113204"), q("113"), 1, 2009, 0, datForm(107));
    addReturn(q("F113204"), q("113"), 2, 2009, 0, datForm(106));
    addReturn(q("F113201"), q("111"), 1, 2009, 0, datForm(3));
    // Period and correction are passed as text, so blanks around them and text that is no number
    // are cases too. message says whether a message is due: false is the answer for an older
    // layout and for a failure alike, and only the message separates them.
    struct Case {
        const char* name;
        const char* month;
        const char* year;
        const char* corr;
        const char* form;
        bool expected;
        bool message;
    };
    // The period is looked at first: October 2008 is older without a stored return being needed.
    // From November 2008 on the stored item count decides for F113203 and F113204, while F113201
    // with 3 items is new by its period. With an empty form code the period alone decides.
    const Case cases[]{
        {"2007: older, nothing read", "1", "2007", "0", "F113203", false, false},
        {"October 2008: older", "10", "2008", "0", "F113203", false, false},
        {"November 2008, 115 items", "11", "2008", "0", "F113203", true, false},
        {"December 2008, 101 items: the older layout stays", "12", "2008", "0", "F113203", false, false},
        {"F113204 with 107 items", "1", "2009", "0", "F113204", true, false},
        {"F113204 with another count", "2", "2009", "0", "F113204", false, false},
        {"any other return of a 2009 period", "1", "2009", "0", "F113201", true, false},
        {"no stored return", "3", "2009", "0", "F113203", false, true},
        {"no stored return of that correction", "11", "2008", "1", "F113203", false, true},
        {"a stored return without form data", "5", "2009", "0", "F113203", false, true},
        {"no form: November 2008", "11", "2008", "0", "", true, false},
        {"no form: October 2008", "10", "2008", "0", "", false, false},
        {"no form: a later year", "1", "2010", "0", "", true, false},
        {"blanks around the numbers", " 11 ", " 2008 ", " 0 ", "F113203", true, false},
        {"a month that is no number", "xi", "2009", "0", "", false, true},
    };
    // One instance answers all the cases in turn, so an answer must not depend on the question
    // before it.
    CGeneralClass gc;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        EXPECT_EQ(gc.IsNewSchema(q(c.month), q(c.year), q(c.corr), kNpwp, q(c.form)), c.expected);
        EXPECT_EQ(messages->shown().size(), c.message ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------
// Reference lists

TEST_F(GeneralClassTest, ServiceListFollowsTheSlipDate) {
    CGeneralClass gc;
    // The two tables are created here, since a line can be inserted only once its table exists.
    ASSERT_TRUE(gc.CreateNewRefJasa());
    ASSERT_TRUE(gc.CreateNewRefJasaPer70_2007());
    // A line has the form code;name;article;rate. Each list gets a name of its own, so the test
    // can see from the rows which table was read.
    ASSERT_TRUE(gc.InsertDataNewRefJasa(q("01;list PER-178;23;10")));
    ASSERT_TRUE(gc.InsertDataNewRefJasaPer70_2007(q("01;list PER-70;23;10")));
    ASSERT_TRUE(gc.InsertDataNewRefJasaPer70_2007(q("05;list PER-70 from code 5;23;10")));
    cn.execute(
        q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES ('98', 'list "
          "KEP-170', 23, 10)"));
    struct Case {
        int day, month, year;
        const char* list;  // a name the chosen list holds; nullptr: no list
    };
    // The dates sit on both sides of a change: 31 December 2006 and 1 January 2007, then 8 and 9
    // April 2007. 31 April is no date and must give a null set with one message, not the list of a
    // neighbouring day.
    const Case cases[]{
        {31, 12, 2006, "list KEP-170"}, {1, 1, 2007, "list PER-178"}, {8, 4, 2007, "list PER-178"},
        {9, 4, 2007, "list PER-70"},    {31, 4, 2007, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.day << "/" << c.month << "/" << c.year);
        messages->clear();
        auto rs = gc.rsListJasa(c.day, c.month, c.year);
        if (!c.list) {
            EXPECT_TRUE(rs.isNull());
            EXPECT_EQ(messages->shown().size(), 1);
            continue;
        }
        ASSERT_FALSE(rs.isNull());
        QStringList names;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) names << rs[q("NAMA_KOMODITI")].toString();
        // Looks for the one telling name rather than comparing the whole list, so other rows in
        // the table do not matter.
        EXPECT_TRUE(names.contains(q(c.list))) << names.join(u'|').toStdString();
    }
    // Both codes 01 and 05 are stored for article 23 in the PER-70 table; this list leaves out 01
    // and keeps 05.
    auto from5 = gc.rsListJasa_PER70_2009();
    ASSERT_EQ(from5.recordCount(), 1);
    EXPECT_EQ(from5[q("KODE_KOMODITI")].toString(), q("05"));
}

// Checks two choices in rsJasaLain: which table a tax year reads, and which rows of it count as
// other services.
TEST_F(GeneralClassTest, OtherServicesFollowTheTaxYearWithoutTheFirstThreeCodes) {
    CGeneralClass gc;
    messages->clear();
    // A table that has not been created is an expected state here, so the result is null without a
    // message.
    EXPECT_TRUE(gc.rsJasaLain(2009).isNull());  // no table yet: nothing shown
    EXPECT_TRUE(messages->shown().isEmpty());
    ASSERT_TRUE(gc.CreateNewRefJasaPMK244());
    ASSERT_TRUE(gc.CreateNewRefJasaPer70_2007());
    // The lines are stored out of order, and among them are codes 01 and 03 and one line of
    // article 22, none of which may come back.
    for (const char* line : {"05;PMK five;23;10", "00;PMK none;23;0", "03;PMK three;23;10",
                             "01;PMK one;23;10", "04;PMK four;23;10", "06;PMK other article;22;10"})
        ASSERT_TRUE(gc.InsertDataNewRefJasaPMK244(q(line)));
    for (const char* line : {"02;PER two;23;10", "42;PER forty-two;23;10", "10;PER ten;23;10"})
        ASSERT_TRUE(gc.InsertDataNewRefJasaPer70_2007(q(line)));
    struct Case {
        int year;
        const char* codes;
    };
    // For 2009 and later the PMK244 table gives 00, 04 and 05: 01 and 03 are left out, 06 belongs
    // to article 22, and 00 stays although it is below them. For 2008 and earlier the other table
    // gives 10 and 42 without 02. Both lists come sorted by code.
    const Case cases[]{{2009, "00|04|05"}, {2026, "00|04|05"}, {2008, "10|42"}, {2006, "10|42"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        auto rs = gc.rsJasaLain(c.year);
        ASSERT_FALSE(rs.isNull());
        QStringList codes;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) codes << rs[q("KODE_KOMODITI")].toString();
        EXPECT_EQ(codes.join(u'|'), q(c.codes));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Follows one table from missing to created to filled. Refused lines return false without a
// message, so the caller has to look at the result.
TEST_F(GeneralClassTest, ServiceTableLinesAreStoredOrRefused) {
    CGeneralClass gc;
    EXPECT_FALSE(gc.CheckNewRefJasaPMK244());
    EXPECT_TRUE(gc.CreateNewRefJasaPMK244());
    EXPECT_TRUE(gc.CheckNewRefJasaPMK244());  // empty, but there
    // Creating a table that already exists fails, and the result is the only sign of it.
    EXPECT_FALSE(gc.CreateNewRefJasaPMK244());
    // code, name and rate are read only when stored is true; refused lines leave them at their
    // defaults.
    struct Case {
        const char* line;
        bool stored;
        const char* code = nullptr;
        const char* name = nullptr;
        double rate = 0;
    };
    // A rate may use a comma or a point, so "0,3" and "0.3" both store 0.3. A fifth item is
    // ignored, but three items are too few. Among the refused lines are a repeated code and
    // article, a code of three characters, and an article or rate that is no number.
    const Case cases[]{
        {"01;Jasa satu;23;0,3", true, "01", "Jasa satu", 0.3},
        {"02;Jasa dua;23;0.3", true, "02", "Jasa dua", 0.3},
        {"03;Jasa O'Neil;23;15", true, "03", "Jasa O'Neil", 15},
        {"04;Jasa empat;23;2;ignored", true, "04", "Jasa empat", 2},
        {"05;three items;23", false},
        {"01;same code and article;23;1", false},
        {"123;code too long;23;1", false},
        {"06;article no number;xx;1", false},
        {"07;rate empty;23;", false},
        {"08;rate no number;23;abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(gc.InsertDataNewRefJasaPMK244(q(c.line)), c.stored);
        if (!c.stored) continue;
        auto rs = cn.query(q("SELECT * FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = ?"), {q(c.code)});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs[q("NAMA_KOMODITI")].toString(), q(c.name));
        EXPECT_EQ(rs[q("PASAL")].toInt(), 23);
        EXPECT_DOUBLE_EQ(rs[q("TARIF_NETTO")].toDouble(), c.rate);
    }
    // Four lines were accepted; a higher count would mean that a refused line had left a row
    // behind.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM REF_JASA_PMK244")), 4);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// UpdateSchemaF113203 changes an existing row and never adds one. The first half removes the row
// and expects success with the table still without it; the second half puts in a short text and
// expects it to be replaced.
TEST_F(GeneralClassTest, OlderReturnSchemaIsRewrittenOnlyWhereItExists) {
    cn.execute(q("DELETE FROM refSchForm WHERE NmForm = 'F113203'"));
    CGeneralClass gc;
    EXPECT_TRUE(gc.UpdateSchemaF113203());
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM refSchForm WHERE NmForm = 'F113203'")), 0);

    // A schema of one field is enough as the old text: any field found beyond it must come from
    // the rewrite.
    cn.execute(
        q("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203', 'Shape Append NEW adDouble AS X')"));
    EXPECT_TRUE(gc.UpdateSchemaF113203());
    const auto fields = FormSchema::parse(
        cn.scalar(q("SELECT FrmSchema FROM refSchForm WHERE NmForm = 'F113203'")).toString());
    // The same count as the 101 items of the older F113203 layout in the layout test, one field
    // per stored item. ASSERT protects the indexing below.
    ASSERT_EQ(fields.size(), 101);
    // Samples positions instead of listing all fields. A field added or dropped near the start
    // would shift the later names, so index 100 guards the whole sequence.
    const struct {
        int index;
        const char* name;
        mv::FieldType type;
        int size;
    } spots[]{{0, "NPWP", mv::FieldType::Text, 15},
              {2, "ALM", mv::FieldType::Text, 255},
              {5, "KD_PEMBETULAN_KE", mv::FieldType::Integer, 0},
              {7, "TGL_LAPOR", mv::FieldType::Date, 0},
              {34, "B19A1", mv::FieldType::Text, 255},
              {35, "B19A2", mv::FieldType::Text, 10},
              {57, "B1106", mv::FieldType::Double, 0},
              {58, "JMLB16", mv::FieldType::Double, 0},
              {91, "JMLB26", mv::FieldType::Double, 0},
              {100, "CHKC6", mv::FieldType::Double, 0}};
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(fields[s.index].name, q(s.name));
        EXPECT_EQ(fields[s.index].type, s.type);
        // A size of 0 in the table means that the size is not compared, as for dates and numbers.
        if (s.size) {
            EXPECT_EQ(fields[s.index].size, s.size);
        }
    }
}

// A new database ships the row that start-up only rewrites: without it no
// older return could be read. Its text is the upgrade's, byte for byte, so
// the first start changes nothing.
TEST_F(GeneralClassTest, ANewDatabaseShipsTheOlderReturnSchemaAsTheUpgradeWritesIt) {
    // Read before the update runs, so it is the text the database came with that is compared, not
    // the one just written.
    const QString shipped =
        cn.scalar(q("SELECT FrmSchema FROM refSchForm WHERE NmForm = 'F113203'")).toString();
    EXPECT_EQ(shipped.toUtf8(), CGeneralClass::schemaF113203().toUtf8());
    CGeneralClass gc;
    EXPECT_TRUE(gc.UpdateSchemaF113203());
    // One row before and one after, with the same text: running the update on a new database has
    // no visible effect.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM refSchForm WHERE NmForm = 'F113203'")), 1);
    EXPECT_EQ(cn.scalar(q("SELECT FrmSchema FROM refSchForm WHERE NmForm = 'F113203'")).toString(), shipped);
}

// A name counts as taken when at least one row holds it. Bensin is stored under two articles,
// which covers a check that would expect exactly one row.
TEST_F(GeneralClassTest, CommodityNamesAreFreeOnlyWhenNoRowHoldsThem) {
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('90', 'Bensin', 22, 0.3)"));
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('90', 'Bensin', 23, 10)"));
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('91', 'Solar', 22, 0.3)"));
    CGeneralClass gc;
    EXPECT_FALSE(gc.checkKomoditi(q("Bensin")));  // held by two rows: still taken
    EXPECT_FALSE(gc.checkKomoditi(q("Solar")));
    EXPECT_FALSE(gc.pCheckPenjualan(q("solar")));  // names compare without case
    EXPECT_TRUE(gc.checkKomoditi(q("Avtur")));
    mv::FaultInjection::failTable(q("JENIS_KOMODITI"), true);
    EXPECT_FALSE(gc.checkKomoditi(q("Avtur")));  // a failed check never frees a name
    EXPECT_EQ(messages->shown().size(), 1);
}

// Follows addKomoditi through adding, changing and refusing. The third argument selects a change,
// and the fourth then names the commodity to be changed.
TEST_F(GeneralClassTest, NewCommoditiesAreNumberedAndRatesReadWithEitherSeparator) {
    // Starts article 22 with no rows, since the codes expected below depend on the highest one
    // stored.
    cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
    CGeneralClass gc;
    // Codes are read back by name, because the function returns only whether it succeeded.
    const auto code = [this](const char* name) {
        return cn
            .scalar(q("SELECT KODE_KOMODITI FROM JENIS_KOMODITI WHERE PASAL = 22 AND NAMA_KOMODITI = ?"),
                    {q(name)})
            .toString();
    };
    const auto rate = [this](const char* name) {
        return cn
            .scalar(q("SELECT TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = 22 AND NAMA_KOMODITI = ?"),
                    {q(name)})
            .toDouble();
    };
    // The codes follow the highest one present: nothing gives 02, then 03, and after a 09 is
    // stored by hand the next is 10, so gaps are not filled. "2,5" and "0.3" are both understood
    // as rates.
    ASSERT_TRUE(gc.addKomoditi(q("Premium"), q("2,5"), false, {}));
    EXPECT_EQ(code("Premium"), q("02"));  // the first code of an empty list
    EXPECT_DOUBLE_EQ(rate("Premium"), 2.5);
    ASSERT_TRUE(gc.addKomoditi(q("Solar"), q("0.3"), false, {}));
    EXPECT_EQ(code("Solar"), q("03"));
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('09', 'Avtur', 22, 1)"));
    ASSERT_TRUE(gc.addKomoditi(q("Minyak Tanah"), q("1"), false, {}));
    EXPECT_EQ(code("Minyak Tanah"), q("10"));

    // A change replaces name and rate but keeps the code, so Pertamax is found under Premium's 02.
    ASSERT_TRUE(gc.addKomoditi(q("Pertamax"), q("1,5"), true, q("Premium")));
    EXPECT_EQ(code("Pertamax"), q("02"));
    EXPECT_DOUBLE_EQ(rate("Pertamax"), 1.5);
    EXPECT_TRUE(messages->shown().isEmpty());

    EXPECT_FALSE(gc.addKomoditi(q("solar"), q("1"), false, {}));  // the name is taken
    // A code far above two digits, stored directly. Asking for the next one must end in a message
    // and must not store a row under a wrapped number.
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('32767', 'Last', 22, 1)"));
    EXPECT_FALSE(gc.addKomoditi(q("Beyond"), q("1"), false, {}));  // the next code would overflow
    EXPECT_EQ(messages->shown().size(), 2);
}

// pAddPenjualan takes a name alone and leaves the rate NULL. Its numbering begins at 01, whereas
// addKomoditi begins at 02 on an empty list.
TEST_F(GeneralClassTest, CommoditiesAddedWithoutARate) {
    cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
    CGeneralClass gc;
    const struct {
        const char* name;
        const char* code;
    } steps[]{{"Satu", "01"}, {"Dua", "02"}};
    for (const auto& s : steps) {
        ASSERT_TRUE(gc.pAddPenjualan(q(s.name)));
        EXPECT_EQ(
            cn.scalar(q("SELECT KODE_KOMODITI FROM JENIS_KOMODITI WHERE NAMA_KOMODITI = ?"), {q(s.name)})
                .toString(),
            q(s.code));
    }
    // With 09 as the highest code the next has to be 10: the code is counted as a number and
    // padded to two digits only where needed.
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('09', 'Sembilan', 22, 1)"));
    ASSERT_TRUE(gc.pAddPenjualan(q("Sepuluh")));
    EXPECT_EQ(
        cn.scalar(q("SELECT KODE_KOMODITI FROM JENIS_KOMODITI WHERE NAMA_KOMODITI = 'Sepuluh'")).toString(),
        q("10"));
    EXPECT_TRUE(
        cn.scalar(q("SELECT TARIF_NETTO FROM JENIS_KOMODITI WHERE NAMA_KOMODITI = 'Sepuluh'")).isNull());
    // The three added names and the one inserted by hand make four. In order of name Dua comes
    // first, although its code is 02.
    auto list = gc.pGetKomoditi();
    ASSERT_EQ(list.recordCount(), 4);
    EXPECT_EQ(list[q("NAMA_KOMODITI")].toString(), q("Dua"));  // by name
}

// A stored DAT_FORM text is only values between semicolons; the schema in refSchForm gives them
// names and types. The test stores short schemas and checks that both list functions return
// records that can be read by those names.
TEST_F(GeneralClassTest, ListHeadersAsFormRecords) {
    // OR REPLACE puts these short schemas in place of rows that may already exist, so the three
    // and two items stored below fit them.
    cn.execute(q(
        "INSERT OR REPLACE INTO refSchForm (NmForm, FrmSchema) VALUES ('D113202', "
        "'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS PENJUALAN, NEW adDouble AS TARIF')"));
    cn.execute(
        q("INSERT OR REPLACE INTO refSchForm (NmForm, FrmSchema) VALUES ('D113207', "
          "'Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS BURSA')"));
    // Stored as Solar, then Avtur, and expected the other way round, so neither the insertion
    // order nor the document kinds 07 and 08 explain the result; the names do.
    addDoc(q("DAT_SSP_PPh22"), kNpwp, q("D113202"), q("07"), 3, 2009, 0, q("-"), q("112"),
           q("012345678901000;Solar;0.3"));
    addDoc(q("DAT_SSP_PPh22"), kNpwp, q("D113202"), q("08"), 3, 2009, 0, q("-"), q("112"),
           q("012345678901000;Avtur;0.3"));
    // Here the kinds decide: 09 holds Pertama and 10 holds Kedua, and Pertama is expected first.
    // By name it would be second.
    addDoc(q("DS_FORM_INDUK"), kNpwp, q("D113207"), q("10"), 3, 2009, 0, q("-"), q("113"),
           q("012345678901000;Kedua"));
    addDoc(q("DS_FORM_INDUK"), kNpwp, q("D113207"), q("09"), 3, 2009, 0, q("-"), q("113"),
           q("012345678901000;Pertama"));
    CGeneralClass gc;
    const auto column = [](mv::Recordset rs, const char* field) {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs[q(field)].toString();
        return out;
    };
    EXPECT_EQ(column(gc.aListKomoditi(kNpwp, 3, 2009, 0), "PENJUALAN"),
              (QStringList{q("Avtur"), q("Solar")}));
    EXPECT_EQ(column(gc.aListBursa(kNpwp, 3, 2009, 0), "BURSA"), (QStringList{q("Pertama"), q("Kedua")}));
    // April has no such documents. The result must be a set that exists and is empty, which a
    // caller can loop over like a filled one.
    const auto none = gc.aListKomoditi(kNpwp, 4, 2009, 0);
    ASSERT_FALSE(none.isNull());
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// A PTKP period (1 and 2) and a minimum-wage period (3), both the year 2100.
void addPeriodsOf2100(const mv::Connection& cn) {
    // The callers expect exactly one row for a day, so the period is one that no other stored row
    // may cover. The values 1, 2 and 3 differ so that mixed-up columns are noticed.
    cn.execute(
        q("INSERT INTO RefPTKP (KdPTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES (900, 1, 2, ?, ?)"),
        {QDate(2100, 1, 1), QDate(2100, 12, 31)});
    cn.execute(q("INSERT INTO SETTING_UMP_PPH_ZUVU (KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR) "
                 "VALUES (900, 3, ?, ?)"),
               {QDate(2100, 1, 1), QDate(2100, 12, 31)});
}

// The first and the last day both belong to a period. The day after its end and the day before its
// start find no row, which would fail if the limits were one day too wide.
TEST_F(GeneralClassTest, PtkpAndMinimumWageOnThePeriodsEnds) {
    addPeriodsOf2100(cn);
    CGeneralClass gc;
    for (const QDate& day : {QDate(2100, 1, 1), QDate(2100, 12, 31)}) {
        SCOPED_TRACE(day.toString().toStdString());
        auto ptkp = gc.pGetPTKP(day);
        ASSERT_EQ(ptkp.recordCount(), 1);
        EXPECT_EQ(ptkp[q("KdPTKP")].toInt(), 900);
        auto ump = gc.pGetUMP(day);
        ASSERT_EQ(ump.recordCount(), 1);
        EXPECT_EQ(ump[q("KODE_UMP")].toInt(), 900);
    }
    EXPECT_EQ(gc.pGetPTKP(QDate(2101, 1, 1)).recordCount(), 0);
    EXPECT_EQ(gc.pGetUMP(QDate(2099, 12, 31)).recordCount(), 0);
}

// Runs the two row lookups on days with and without a period. A missing period must be announced
// once per table, with the date in the text, while a failed read has its own error as the message.
TEST_F(GeneralClassTest, AComputationFindsNoPeriodOnlyWithOneMessage) {
    addPeriodsOf2100(cn);
    struct Case {
        const char* what;
        QDate day;
        bool found;
    } cases[] = {
        {"inside the period", QDate(2100, 6, 30), true},
        {"the period's last day", QDate(2100, 12, 31), true},
        {"after the last period", QDate(2101, 1, 1), false},
    };
    CGeneralClass gc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString day = c.day.toString(q("dd/MM/yyyy"));
        messages->clear();
        // Starts with the opposite of the expected answer, so the check passes only if ptkpRowOn
        // really writes the flag.
        bool missing = !c.found;
        const auto ptkp = gc.ptkpRowOn(c.day, &missing);
        const auto ump = gc.umpRowOn(c.day);
        EXPECT_EQ(missing, !c.found);
        ASSERT_EQ(ptkp.has_value(), c.found);
        ASSERT_EQ(ump.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(ptkp->value(q("PTKP")).toDouble(), 1);
            EXPECT_EQ(ptkp->value(q("PTKPTanggungan")).toDouble(), 2);
            EXPECT_EQ(ump->value(q("UMP_PER_BULAN")).toDouble(), 3);
            EXPECT_TRUE(messages->shown().isEmpty());
        } else {
            // One message from each lookup, in the order of the calls: first PTKP, then UMP.
            ASSERT_EQ(messages->shown().size(), 2);
            EXPECT_EQ(messages->shown()[0].text,
                      q("Tabel PTKP Untuk Tanggal %1 Belum Ada, Silahkan Lengkapi Tabel PTKP").arg(day));
            EXPECT_EQ(messages->shown()[1].text,
                      q("Tabel UMP Untuk Tanggal %1 Belum Ada, Silahkan Lengkapi Tabel UMP").arg(day));
        }
    }
    // A read that fails is no missing period: its error was the message.
    messages->clear();
    mv::FaultInjection::failTable(q("RefPTKP"), true);
    // Starts as true and has to come back false. The day is one for which no period is stored, so
    // reporting it as missing would hide that the table was never read.
    bool missing = true;
    EXPECT_FALSE(gc.ptkpRowOn(QDate(2101, 1, 1), &missing).has_value());
    mv::FaultInjection::clear();
    EXPECT_FALSE(missing);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(messages->texts().join(u'|').contains(q("Belum Ada")));
    // Before the first period of the minimum wage (the shipped table may
    // hold none at all).
    messages->clear();
    // Only the 2100 period is left, which makes the last day of 2099 certain to lie before the
    // first period.
    cn.execute(q("DELETE FROM SETTING_UMP_PPH_ZUVU WHERE KODE_UMP <> 900"));
    EXPECT_FALSE(gc.umpRowOn(QDate(2099, 12, 31)).has_value());
    EXPECT_EQ(messages->shown().size(), 1);
}

// On the day one period ends and the next begins, the newer one comes first
// whatever order the rows were stored in.
TEST_F(GeneralClassTest, OnADayTwoPeriodsShareTheNewerComesFirst) {
    // Leaves the two periods below as the only ones, because the cases list the complete result
    // for a day.
    cn.execute(q("DELETE FROM SETTING_UMP_PPH_ZUVU"));
    cn.execute(q("INSERT INTO SETTING_UMP_PPH_ZUVU (KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR) "
                 "VALUES (2, 1100000, ?, ?), (1, 1000000, ?, ?)"),
               {QDate(2009, 12, 31), QDate(2010, 6, 30), QDate(2009, 1, 1), QDate(2009, 12, 31)});
    cn.execute(q("INSERT INTO RefPTKP (KdPTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES "
                 "(902, 54000000, 4500000, ?, ?), (901, 15840000, 1320000, ?, ?)"),
               {QDate(2016, 12, 31), QDate(2099, 12, 31), QDate(2009, 1, 1), QDate(2016, 12, 31)});
    CGeneralClass gc;
    // Period 1 covers 2009 and period 2 runs from 31 December 2009 to 30 June 2010. The shared day
    // gives both, with 2 first; 30 June gives 2 alone, and the day after gives nothing.
    struct Case {
        QDate day;
        QList<int> codes;
    } ump[] = {{QDate(2009, 1, 1), {1}},
               {QDate(2009, 12, 31), {2, 1}},
               {QDate(2010, 6, 30), {2}},
               {QDate(2010, 7, 1), {}}};
    for (const Case& c : ump) {
        SCOPED_TRACE(c.day.toString().toStdString());
        QList<int> codes;
        for (mv::Recordset rs = gc.pGetUMP(c.day); !rs.eof(); rs.moveNext())
            codes << rs[q("KODE_UMP")].toInt();
        EXPECT_EQ(codes, c.codes);
    }
    QList<int> codes;
    for (mv::Recordset rs = gc.pGetPTKP(QDate(2016, 12, 31)); !rs.eof(); rs.moveNext())
        codes << rs[q("KdPTKP")].toInt();
    EXPECT_EQ(codes, (QList<int>{902, 901}));
    // The lookup for a single row takes the first of the two, so on the shared day the newer
    // amount of 54000000 applies and not 15840000.
    EXPECT_EQ(gc.ptkpRowOn(QDate(2016, 12, 31))->value(q("PTKP")).toDouble(), 54000000);
}

// A commodity that an oil and gas SSP holds keeps its name; its rate may
// change. A change that finds no row says so.
TEST_F(GeneralClassTest, ACommodityInUseKeepsItsNameAndAMissingOneIsNoChange) {
    cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
    // SOLAR will be in use and PREMIUM will not, so both outcomes can be checked in one list.
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('06', 'SOLAR', 22, 0.3), ('04', 'PREMIUM', 22, 0.3)"));
    // The commodity's name is the seventh item of the form data. It is written " solar ", in small
    // letters and with blanks, and must still count as a use of SOLAR.
    cn.execute(
        q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
          "DAT_FORM) VALUES ('1', 'D113202', '6', 1, 2009, 0, '1;2;3;4;5;6; solar ;8')"));
    CGeneralClass gc;
    // Name and rate in one text, so a check sees at once whether either of them changed; a missing
    // row gives an empty text.
    const auto row = [this](const char* code) {
        mv::Recordset rs = cn.query(
            q("SELECT NAMA_KOMODITI, TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = 22 AND KODE_KOMODITI = ?"),
            {q(code)});
        return rs.eof() ? QString() : rs.value(0).toString() + q(" ") + rs.value(1).toString();
    };
    EXPECT_EQ(gc.komoditiDipakai(q("SOLAR")), true);
    EXPECT_EQ(gc.komoditiDipakai(q("PREMIUM")), false);
    // Name and rate come in one call, and the refused name stops both: the row keeps its rate of
    // 0.3 as well.
    EXPECT_FALSE(gc.addKomoditi(q("SOLAR B"), q("0.35"), true, q("SOLAR")));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Nama Komoditi Tersebut Telah Dipakai, Nama Tidak Dapat Diubah")});
    EXPECT_EQ(row("06"), q("SOLAR 0.3"));
    messages->clear();
    // The same name with a new rate is no renaming, so the use in the payment document does not
    // stand in the way.
    EXPECT_TRUE(gc.addKomoditi(q("SOLAR"), q("0.35"), true, q("SOLAR")));  // the rate alone
    EXPECT_EQ(row("06"), q("SOLAR 0.35"));
    EXPECT_TRUE(gc.addKomoditi(q("PERTAMAX"), q("1"), true, q("PREMIUM")));
    EXPECT_EQ(row("04"), q("PERTAMAX 1"));
    EXPECT_TRUE(messages->shown().isEmpty());
    // PREMIUM became PERTAMAX just above, so no row answers to the old name. The change must say
    // so and not pass as done.
    EXPECT_FALSE(gc.addKomoditi(q("AVTUR"), q("1"), true, q("PREMIUM")));  // gone since
    EXPECT_EQ(messages->texts(), QStringList{q("Tidak Ada Data Yang Dapat Diubah!")});
    messages->clear();
    // When the documents cannot be read, it is unknown whether the name is in use. The change is
    // then refused and the row stays as it was.
    mv::FaultInjection::failTable(q("DAT_SSP_PPh22"), true);
    EXPECT_FALSE(gc.addKomoditi(q("SOLAR C"), q("1"), true, q("SOLAR")));  // fails closed
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(row("06"), q("SOLAR 0.35"));
}

// Codes are numbers of two digits: past 99 (or a "100" an older release
// left) nothing is added.
TEST_F(GeneralClassTest, CommodityCodesStopAt99) {
    // Tries the limit itself and a value already past it. Both must lead to the same refusal, so
    // the check cannot be one for exactly 99.
    for (const char* top : {"99", "100"}) {
        SCOPED_TRACE(top);
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES (?, 'SOLAR', 22, 0.3)"), {q(top)});
        messages->clear();
        EXPECT_FALSE(CGeneralClass().addKomoditi(q("AVTUR"), q("1"), false, {}));
        EXPECT_EQ(messages->texts(),
                  QStringList{q("Kode Komoditi Sudah Mencapai 99, Komoditi Tidak Dapat Ditambahkan")});
        // The row inserted above is still the only one, so the refused commodity was not stored
        // under some other code.
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = 22")), 1);
    }
}

}  // namespace
