// The slip import's accumulation: imported PPh 23/26 slip rows added into the
// return of their period through the per-row entry and the class members, on
// returns set up as the set-up makes them.

#include <QVariantMap>

#include "Family2326.h"
#include "ImportAccumulation23.h"
#include "ImportRow23.h"
#include "LineRates2326.h"
#include "ReturnUpdateFixture.h"
#include "ServicesList.h"
#include "SlipRows2326.h"
#include "mv/ActionScope.h"
#include "mv/test/Layouts.h"

using namespace slips23;
using ImportAccumulation23::Outcome;

namespace {

// Rows as the import screens hand them over: amount, rate and percentage
// positions from 10 on "0", code positions "00", the given positions set.
QStringList importRow(const QString& form, bool layout2009, const QVariantMap& at = {}, int month = 5,
                      int year = 2009) {
    // The two layouts differ in width and in where the three service codes stand: 46, 51 and 56 in
    // the 2009 rows, 34, 39 and 44 in the older ones. Filling the whole row with "0" first means
    // that a test names just the positions it is about.
    const int width = layout2009 ? ImportRow23::kColumns2009 : ImportRow23::kColumnsOlder;
    QStringList r(width, q("0"));
    r[0] = form;
    r[1] = QString::number(month);
    r[2] = QString::number(year);
    r[3] = q("0");
    r[4] = kPayee;
    r[5] = q("CV SUMBER");
    r[6] = q("JL MAWAR 2");
    r[7] = q("000001/PPH23");
    r[8] = QDate(year, month, 10).toString(q("dd/MM/yyyy"));
    r[9] = QString();
    const int first = layout2009 ? 46 : 34;
    for (int code = first; code <= first + 10; code += 5) r[code] = q("00");
    // The given cells go in last, so they can replace the header defaults too: tests override the
    // payee at 4 and the slip date at 8 this way. An entry with an empty string makes the position
    // empty, which is not the same as the "0" it had.
    for (auto it = at.begin(); it != at.end(); ++it) r[it.key().toInt()] = it.value().toString();
    return r;
}

// A QVariantMap has text keys, so the positions are stored as decimal text and importRow turns
// them back into numbers. When a position is listed twice, the later entry replaces the earlier
// one.
QVariantMap at(std::initializer_list<std::pair<int, QString>> cells) {
    QVariantMap m;
    for (const auto& [pos, text] : cells) m.insert(QString::number(pos), text);
    return m;
}

// The helpers take the return class as a template parameter: cf113203_2009 by default, cf113203
// for returns in the older layout. A test has to name the class that its return was set up with,
// in reading and in writing alike.
class ImportAccumulationTest : public ReturnUpdateFixture {
  protected:
    template <class Face = cf113203_2009>
    QVariant cell(const char* name, int month = 5, int year = 2009) {
        // A new object is loaded from the store for each cell, so the expectations see what was
        // really stored and not what an earlier object still holds in memory.
        Face r;
        EXPECT_TRUE(r.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        return r.rs2326Form().value(QString::fromLatin1(name));
    }
    template <class Face = cf113203_2009>
    double num(const char* name, int month = 5, int year = 2009) {
        return mv::vb::CDbl(cell<Face>(name, month, year));
    }
    template <class Face = cf113203_2009>
    void setCells(const QVariantMap& cells, int month = 5, int year = 2009) {
        // Puts a line into a chosen state without going through the accumulation. Cells that are
        // not named keep what is stored, and several tests rely on that to carry a rate from one
        // pass to the next. The values set through rs have to reach the record of r, because it is
        // r that stores them.
        Face r;
        ASSERT_TRUE(r.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        mv::Recordset rs = r.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(r.pUpdate());
    }
    // The period goes in twice, once inside the row and once as arguments, and the arguments pick
    // the return. Tests for another month therefore pass it both to importRow and here.
    Outcome add(const QStringList& row, int month = 5, int year = 2009) {
        return ImportAccumulation23::addRow(row, kNpwp, month, year, 0);
    }
    // This is an UPDATE, so it changes a setting that exists and does nothing once a test has
    // deleted the row. Called after the set-up, it leaves the return with the rates it was made
    // with, which lets a test see whether a setting is read again.
    void setSetting(int article, const char* item, double rate) {
        cn.execute(
            q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = ? AND ITEM_PENGHASILAN = ?"),
            {rate, article, q(item)});
    }
    QString listText(int month = 5, int year = 2009) {
        return cn
            .scalar(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa' AND MS_PAJAK = ? "
                      "AND TH_PAJAK = ?"),
                    {month, year})
            .toString();
    }
    // Counts the lists of all periods together, so a test that uses it has to know which of its
    // periods have one.
    qint64 lists() { return count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa'")); }
};

// ---------------------------------------------------------------------------
// Dispatch

TEST_P(ImportAccumulationTest, FormCodesAreTrimmedAndComparedExactly) {
    setUpFace<cf113203_2009>(5, 2009);
    struct Case {
        const char* form;
        Outcome outcome;
        double c4, c5;
    };
    // The expected counts run on from row to row: F113306 raises C4 to 1, F113307 raises C5 to 1,
    // F113308 raises C4 to 2, and the remaining codes leave 2 and 1. Blanks around a code are
    // ignored, but its case matters here.
    const Case cases[] = {
        {" F113306 ", Outcome::Added, 1, 0},        {" F113307 ", Outcome::Added, 1, 1},
        {" F113308 ", Outcome::Added, 2, 1},        {"f113306", Outcome::NotAccumulated, 2, 1},
        {"f113307", Outcome::NotAccumulated, 2, 1}, {"f113308", Outcome::NotAccumulated, 2, 1},
        {"F113309", Outcome::NotAccumulated, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(add(importRow(q(c.form), true)), c.outcome);
        EXPECT_EQ(num("C4"), c.c4);
        EXPECT_EQ(num("C5"), c.c5);
    }
    // A code that is not accumulated is an ordinary outcome and not an error, so it shows no
    // message.
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Each member on its own, on the record as the import loads it: the trimmed
// code of its forms runs, another code changes and counts nothing.
TEST_P(ImportAccumulationTest, EachMemberDispatchesOnTheTrimmedFormCode) {
    // The record is loaded first, because the rates and the computing work on it. The && stops at
    // the first step that fails.
    const auto load = [](auto& r, int year) {
        return r.pGetF113203(kNpwp, q("F113203"), q("01"), 5, year, 0, q("-"), q("114")) && r.getTaxRate() &&
               r.pHitPjk3203(1);
    };
    // Loads the return afresh, lets one member work on it and reads the counts from the record in
    // memory. Nothing is stored in between, so each form starts from zero, unlike in the test
    // above, where the counts add up. The member has to return true for a code it does not take as
    // well.
    const auto run = [&](auto& r, int year, const QStringList& row, auto member) {
        EXPECT_TRUE(load(r, year));
        EXPECT_TRUE(member(r, row));
        const mv::Recordset rs = r.rs2326Form();
        return std::pair{mv::vb::CDbl(rs.value(q("C4"))), mv::vb::CDbl(rs.value(q("C5")))};
    };
    // The members belong to different years, so each needs a return of its own: 2009 for the PMK
    // member, 2008 for the pair that shares the work by form, and 2007 in the older class.
    setUpFace<cf113203_2009>(5, 2009);
    setUpFace<cf113203_2009>(5, 2008);
    setUpFace<cf113203>(5, 2007);
    struct Form {
        const char* code;
        double c4, c5;
    };
    const Form forms[] = {{" F113306 ", 1, 0}, {" F113307 ", 0, 1}, {" F113308 ", 1, 0}, {"f113306", 0, 0},
                          {"f113307", 0, 0},   {"f113308", 0, 0},   {"F113309", 0, 0}};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.code);
        const QString code = q(f.code);
        cf113203_2009 pmk, y2008, y2008other;
        cf113203 older;
        // The 2008 PPh 23 member takes F113306 alone, the other 2008 member
        // the final and PPh 26 forms alone.
        const bool is23 = code.trimmed() == u"F113306";
        // A member that takes the form gives that form's counts, and one that does not gives zero
        // for both. For 2008 the two expectations are opposites, so a slip counted by both
        // members, or F113306 counted by neither, would fail.
        const auto expected = [&](bool taken) { return taken ? std::pair{f.c4, f.c5} : std::pair{0.0, 0.0}; };
        EXPECT_EQ(run(pmk, 2009, importRow(code, true),
                      [](auto& r, const QStringList& row) { return r.pUpdF113203PMK(row, 5, 2009, 0); }),
                  expected(true))
            << "pUpdF113203PMK";
        EXPECT_EQ(run(y2008, 2008, importRow(code, true, {}, 5, 2008),
                      [](auto& r, const QStringList& row) { return r.pUpdF113306(row, 5, 2008, 0); }),
                  expected(is23))
            << "pUpdF113306";
        EXPECT_EQ(run(y2008other, 2008, importRow(code, true, {}, 5, 2008),
                      [](auto& r, const QStringList& row) { return r.pUpdF113203(row, 5, 2008, 0); }),
                  expected(!is23))
            << "cf113203_2009::pUpdF113203";
        EXPECT_EQ(run(older, 2007, importRow(code, false, {}, 5, 2007),
                      [](auto& r, const QStringList& row) { return r.pUpdF113203(row, 5, 2007, 0); }),
                  expected(true))
            << "cf113203::pUpdF113203";
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_P(ImportAccumulationTest, AnAttachmentRowLeavesTheStoreAsItWas) {
    setUpFace<cf113203_2009>(5, 2009);
    // The snapshot covers both document tables, so it would also show a changed return or a new
    // services list, not just a changed count.
    const QStringList before = snapshot();
    EXPECT_EQ(add(importRow(q("F113318"), true)), Outcome::NotAccumulated);
    EXPECT_EQ(snapshot(), before);
}

// ---------------------------------------------------------------------------
// PMK-244 rows

TEST_P(ImportAccumulationTest, AZeroPmkRowGivesTheDefaults) {
    setUpFace<cf113203_2009>(5, 2009);
    // The row is zero in its amounts and its rates, yet it is still a slip and C4 becomes 1. The
    // 15 and 2 below cannot come from the row; a line without a gross shows its default rate.
    ASSERT_EQ(add(importRow(q("F113306"), true)), Outcome::Added);
    for (const char* c : {"B115", "B125", "B145", "B155", "B165", "B175a", "B175b"})
        EXPECT_EQ(num(c), 15) << c;
    EXPECT_EQ(num("B174a"), 0);
    EXPECT_EQ(num("B174b"), 0);
    // The services lines without a gross: no net %, as the window's update.
    for (const char* c : {"B184a", "B184b", "B184c"}) EXPECT_EQ(num(c), 0) << c;
    for (const char* c : {"B185a", "B185b", "B185c"}) EXPECT_EQ(num(c), 2) << c;
    EXPECT_EQ(num("C4"), 1);
}

// A return does not depend on the path that carried its slips: the same
// slips imported, and saved through the window's return update, leave the
// same stored return. A line that a later slip does not carry keeps the
// rates of its own slips on both paths, not the rate settings.
TEST_P(ImportAccumulationTest, TheImportStoresTheReturnTheWindowsUpdateStores) {
    struct Case {
        const char* what;
        std::vector<QVariantMap> slips;  // cells of the slip
        int month = 5, year = 2009;
        bool older = false;  // the older layout, else the 2009 one
    };
    // The interest slip agrees with itself, 15 % of 1,000,000 being 150,000. It serves as the
    // later slip that does not touch the rent line, whose rates must then stay as they were.
    const QVariantMap interest{{q("A23"), 1000000}, {q("A25"), 15}, {q("A26"), 150000}};
    const Case cases[] = {
        {"a slip without a gross", {{}}},
        {"rent and management services",
         {{{q("A63a"), 10000000},
           {q("A65a"), 2},
           {q("A66a"), 200000},
           {q("A73b"), 5000000},
           {q("A75b"), 2},
           {q("A76b"), 100000}}}},
        {"two slips of different rates on one line",
         {{{q("A73a"), 1000000}, {q("A75a"), 2}, {q("A76a"), 20000}},
          {{q("A73a"), 3000000}, {q("A75a"), 4}, {q("A76a"), 120000}}}},
        {"an other service",
         {{{q("A8a2"), q("05")}, {q("A8a3"), 1000000}, {q("A8a5"), 2}, {q("A8a6"), 20000}}}},
        {"a rent line at 2 %, then a slip of another line",
         {{{q("A63a"), 10000000}, {q("A65a"), 2}, {q("A66a"), 200000}}, interest}},
        {"a rent line of December 2008, then a slip of another line",
         {{{q("A63a"), 10000000}, {q("A64a"), 100}, {q("A65a"), 2}, {q("A66a"), 200000}}, interest},
         12,
         2008},
        {"a slip without a gross in December 2008", {{}}, 12, 2008},
        {"an older rent line, then a slip of another line",
         {{{q("A63"), 5000000}, {q("A64"), 40}, {q("A65"), 10}, {q("A66"), 200000}}, interest},
         10,
         2007,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // slipRowCells gives the cell names in column order, so a case can name its cells once and
        // use them for both paths: as row positions for the import and as fields for the slip.
        const QStringList columns = slipRowCells(q("F113306"), mv::test::layoutOf(q("F113306"), !c.older));
        const mv::test::DocumentKey key{kNpwp, q("F113203"), c.month, c.year, 0, q("-")};
        // Both paths use the same period and the same document key, so the second must start from
        // a return made anew. Otherwise the slips of the first path would be counted twice.
        const auto setUp = [&] {
            cn.execute(q("DELETE FROM DS_FORM_INDUK"));
            if (c.older)
                setUpFace<cf113203>(c.month, c.year);
            else
                setUpFace<cf113203_2009>(c.month, c.year);
        };
        setUp();
        for (const QVariantMap& cells : c.slips) {
            QVariantMap row;
            for (auto it = cells.begin(); it != cells.end(); ++it) {
                // The first four positions hold the form, month, year and correction, so column 0
                // of the slip stands at position 4. A name missing from the layout would give -1 +
                // 4 = 3 and overwrite the correction number without notice, hence the check.
                ASSERT_GE(columns.indexOf(it.key()), 0) << it.key().toStdString();
                row.insert(QString::number(columns.indexOf(it.key()) + 4), it.value().toString());
            }
            ASSERT_EQ(add(importRow(q("F113306"), !c.older, row, c.month, c.year), c.month, c.year),
                      Outcome::Added);
        }
        // The text has to be taken before the next setUp, which deletes the documents.
        const QString imported = mv::test::datForm(cn, key);
        setUp();
        for (const QVariantMap& cells : c.slips) {
            std::unique_ptr<Slip2326> s;
            if (c.older)
                s = older(c.month, c.year);
            else
                s = slip(c.month, c.year);
            set(*s, cells);
            ASSERT_TRUE(update(*s)) << messages->texts().join(u'|').toStdString();
        }
        // Compares the whole stored text and not chosen cells, so a difference in a rate, a count
        // or the way a number is written shows as well. With the two slips of 2 % and 4 %, for
        // example, both paths hold 140,000 on 4,000,000 and must describe it alike.
        EXPECT_EQ(mv::test::datForm(cn, key), imported);
    }
}

TEST_P(ImportAccumulationTest, FlatLineRates) {
    struct Case {
        int month;
        const char* slipRate;
        double expected;
    };
    // The line starts at 500,000 with a tax of 75,000, and each slip adds the same again, so
    // 150,000 of 1,000,000 is 15 in both cases. The second slip states 10 although its tax is 15
    // %; the line follows its amounts and takes neither 10 nor a mean of 12.5. A month for each
    // case keeps the returns apart.
    for (const Case& c : {Case{5, "15", 15}, Case{6, "10", 15}}) {
        SCOPED_TRACE(c.slipRate);
        setUpFace<cf113203_2009>(c.month, 2009);
        setCells({{q("B113"), 500000}, {q("B116"), 75000}, {q("B115"), 15}}, c.month);
        ASSERT_EQ(add(importRow(q("F113306"), true,
                                at({{10, q("500000")}, {11, q(c.slipRate)}, {12, q("75000")}}), c.month),
                      c.month),
                  Outcome::Added);
        EXPECT_EQ(num("B113", c.month), 1000000);
        EXPECT_EQ(num("B115", c.month), c.expected);
    }
}

TEST_P(ImportAccumulationTest, RentTaxOfAPayeeWithoutNpwp) {
    struct Case {
        const char* payee;
        double share;
    };
    double a = 0, a2 = 0;
    setUpFace<cf113203_2009>(5, 2009);
    // Fifteen plain zeros mark a payee without NPWP, and the rent tax then goes into B176a2 as
    // well as B176a. The same zeros with punctuation do not count as that mark. The sums run on:
    // 40,000 and 40,000 after the first slip, 80,000 and 40,000 after the second.
    for (const Case& c : {Case{"000000000000000", 40000}, Case{"00.000.000.0-000.000", 0}}) {
        SCOPED_TRACE(c.payee);
        ASSERT_EQ(
            add(importRow(
                q("F113306"), true,
                at({{4, q(c.payee)}, {26, q("1000000")}, {27, q("100")}, {28, q("2")}, {29, q("40000")}}))),
            Outcome::Added);
        a += 40000;
        a2 += c.share;
        EXPECT_EQ(num("B176a"), a);
        EXPECT_EQ(num("B176a2"), a2);
    }
}

TEST_P(ImportAccumulationTest, RentNetIncomeWithTheNoNpwpShare) {
    setUpFace<cf113203_2009>(5, 2009);
    setSetting(23, "A65", 2);
    // Stored: G 1,000,000, T 30,000, T2 20,000, R 2, N 100; a slip without
    // a gross there, at rate 2 and net 50, leaves the line's rates whatever
    // its no-NPWP share.
    for (const auto& [t2, expected] : {std::pair{20000.0, 100.0}, std::pair{0.0, 100.0}}) {
        // All five cells are written again on each pass, so the second pass starts from the same
        // line and differs from the first in the no-NPWP share alone. The expected 100 is the
        // line's own net %, not the 50 of the slip.
        setCells({{q("B173a"), 1000000},
                  {q("B176a"), 30000},
                  {q("B176a2"), t2},
                  {q("B175a"), 2},
                  {q("B174a"), 100}});
        ASSERT_EQ(add(importRow(q("F113306"), true, at({{27, q("50")}, {28, q("2")}}))), Outcome::Added);
        EXPECT_EQ(num("B174a"), expected);
    }
}

TEST_P(ImportAccumulationTest, FinalSlips) {
    setUpFace<cf113203_2009>(5, 2009);
    // With the setting at 0, a rate taken from it would show at once. The 10 expected below can
    // therefore only come from the slip.
    setSetting(23, "TARIFPHSL", 0);
    ASSERT_EQ(add(importRow(q("F113307"), true, at({{10, q("1000000")}, {11, q("10")}, {12, q("100000")}}))),
              Outcome::Added);
    EXPECT_EQ(num("B135"), 10);
    EXPECT_EQ(num("C5"), 1);
    // The slips differ in rate, so the line takes the tariff of its sums: 175,000 of 1,500,000 is
    // 11.666..., stored as 11.67. A plain mean of 10 and 15 would give 12.5.
    ASSERT_EQ(add(importRow(q("F113307"), true, at({{10, q("500000")}, {11, q("15")}, {12, q("75000")}}))),
              Outcome::Added);
    EXPECT_EQ(num("B133"), 1500000);
    EXPECT_EQ(num("B136"), 175000);
    EXPECT_EQ(num("B135"), 11.67);
    EXPECT_EQ(num("C4"), 0);
}

TEST_P(ImportAccumulationTest, AZeroFinalSlipTakesTheSetting) {
    setUpFace<cf113203_2009>(5, 2009);
    // The line has no gross, so the slip has no rate to give and the setting of 15 is used. Once
    // the setting's row is deleted the same slip leaves 0, and the row is still added: a missing
    // setting reads as zero here and is no error.
    ASSERT_EQ(add(importRow(q("F113307"), true)), Outcome::Added);
    EXPECT_EQ(num("B135"), 15);
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE ITEM_PENGHASILAN = 'TARIFPHSL'"));
    ASSERT_EQ(add(importRow(q("F113307"), true)), Outcome::Added);
    EXPECT_EQ(num("B135"), 0);
}

TEST_P(ImportAccumulationTest, Pph26LineEightOfDifferingRatesTakesItsOwnTariff) {
    struct Case {
        const char *net, *rate, *tax;
        double b286, b284, b285;
    };
    setUpFace<cf113203_2009>(5, 2009);
    // The stored line is 1,000,000 at net 50 and rate 20, a tax of 100,000. The first slip differs
    // in both rates, and 140,000 of 2,000,000 gives 7. The second shares the rate of 20 but not
    // the net %, and that is not enough to keep the rates: 180,000 of 2,000,000 gives 9.
    for (const Case& c : {Case{"40", "10", "40000", 140000, 0, 7}, Case{"40", "20", "80000", 180000, 0, 9}}) {
        SCOPED_TRACE(c.tax);
        setCells({{q("B283"), 1000000}, {q("B284"), 50}, {q("B285"), 20}, {q("B286"), 100000}});
        ASSERT_EQ(add(importRow(q("F113308"), true,
                                at({{47, q("1000000")}, {48, q(c.net)}, {49, q(c.rate)}, {50, q(c.tax)}}))),
                  Outcome::Added);
        EXPECT_EQ(num("B283"), 2000000);
        EXPECT_EQ(num("B286"), c.b286);
        EXPECT_EQ(num("B284"), c.b284);
        EXPECT_EQ(num("B285"), c.b285);
    }
}

TEST_P(ImportAccumulationTest, Pph26BothDifferWithoutAGrossAddOnlyTheTax) {
    setUpFace<cf113203_2009>(5, 2009);
    setCells({{q("B283"), 1000000}, {q("B284"), 50}, {q("B285"), 20}, {q("B286"), 100000}});
    // Position 47, the gross, stays "0" while the tax is 5,000. The tax is still added, 100,000 to
    // 105,000, but without a gross the slip has no say in the rates, and 50 and 20 stay.
    ASSERT_EQ(add(importRow(q("F113308"), true, at({{48, q("40")}, {49, q("10")}, {50, q("5000")}}))),
              Outcome::Added);
    EXPECT_EQ(num("B286"), 105000);
    EXPECT_EQ(num("B284"), 50);
    EXPECT_EQ(num("B285"), 20);
}

// Imported PPh 26 slips leave lines 8 and 9 as their saves would: a lone
// slip's own rates, the rates its slips share, else no net % and the tariff
// of the line's own amounts; a slip with no gross on a line leaves it. Every
// state multiplies out.
TEST_P(ImportAccumulationTest, Pph26LinesEightAndNineDescribeTheImportedSlips) {
    // One imported slip and what both lines must show after it, each as net % and rate. A line
    // that no slip has touched reads 0 and 20.
    struct Step {
        int line;  // 8 or 9
        double gross, net, rate;
        double line8[2], line9[2];
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a lone slip, then one of equal rates",
         {{8, 3000000, 33.33, 10, {33.33, 10}, {0, 20}}, {8, 1500000, 33.33, 10, {33.33, 10}, {0, 20}}}},
        {"rates that differ, then a third",
         {{9, 3000000, 40, 10, {0, 20}, {40, 10}},
          {9, 2000000, 50, 15, {0, 20}, {0, 5.4}},
          {9, 1000000, 100, 10, {0, 20}, {0, 6.17}}}},
        {"a slip on one line leaves the other",
         {{8, 1000000, 50, 15, {50, 15}, {0, 20}}, {9, 1000000, 100, 11, {50, 15}, {100, 11}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        setUpFace<cf113203_2009>(5, 2009);
        for (const Step& st : c.steps) {
            const int first = st.line == 8 ? 47 : 52;
            // Both rates are percentages, hence the division by 100 twice: 3,000,000 at 33.33 and
            // 10 gives 99,990.
            const double tax = st.gross * st.net * st.rate / 10000;
            ASSERT_EQ(add(importRow(q("F113308"), true,
                                    at({{first, QString::number(st.gross, 'f', 0)},
                                        {first + 1, QString::number(st.net)},
                                        {first + 2, QString::number(st.rate)},
                                        {first + 3, QString::number(tax, 'f', 0)}}))),
                      Outcome::Added);
            EXPECT_EQ(num("B284"), st.line8[0]) << st.gross;
            EXPECT_EQ(num("B285"), st.line8[1]) << st.gross;
            EXPECT_EQ(num("B294"), st.line9[0]) << st.gross;
            EXPECT_EQ(num("B295"), st.line9[1]) << st.gross;
            for (const char* l : {"B28", "B29"}) {
                // Builds the cell name from the line and the last digit, such as B28 and 3 for
                // B283. The digits 3, 4, 5 and 6 stand for gross, net %, rate and tax. Both lines
                // are checked after each step, the untouched one included.
                const auto cell = [&](char k) { return num((QLatin1String(l) + QChar(k)).toLatin1()); };
                EXPECT_TRUE(multipliesOut(cell('3'), cell('4'), cell('5'), cell('6'))) << l;
            }
        }
    }
}

TEST_P(ImportAccumulationTest, AnEmptyRateOnALineWithoutGrossIsNotRead) {
    setUpFace<cf113203_2009>(5, 2009);
    // Position 24 is empty and not "0". The row is still added because the rate of a line without
    // a gross is left unread; an empty tax position, by contrast, refuses the whole row in
    // AnEmptyTaxPositionStoresNothing.
    EXPECT_EQ(add(importRow(q("F113306"), true, at({{24, QString()}}))), Outcome::Added);
}

// ---------------------------------------------------------------------------
// Other services

TEST_P(ImportAccumulationTest, ServicesFillTheLinesThenTheList) {
    setUpFace<cf113203_2009>(5, 2009);
    // Each call gives one service of 1,000,000 at 2 %, a tax of 20,000, so the sums below are
    // simply the number of calls for a code.
    const auto service = [](const char* code) {
        return importRow(
            q("F113306"), true,
            at({{46, q(code)}, {47, q("1000000")}, {48, q("0")}, {49, q("2")}, {50, q("20000")}}));
    };
    // The stored key is the code with a digit added, 07 becoming 072. The digit follows the slip
    // date, here 10/05/2009. A second slip with the same key adds to the line that holds it; a new
    // key takes the next free line, and three lines are there to take.
    ASSERT_EQ(add(service("07")), Outcome::Added);
    EXPECT_EQ(cell("B19A1").toString(), q("072"));
    EXPECT_EQ(num("B19A3"), 1000000);
    EXPECT_EQ(num("B19A6"), 20000);
    EXPECT_EQ(num("B19A5"), 2);
    EXPECT_EQ(num("B19A4"), 0);
    ASSERT_EQ(add(service("07")), Outcome::Added);
    EXPECT_EQ(num("B19A3"), 2000000);
    ASSERT_EQ(add(service("08")), Outcome::Added);
    ASSERT_EQ(add(service("45")), Outcome::Added);
    EXPECT_EQ(cell("B19B1").toString(), q("082"));
    EXPECT_EQ(cell("B19C1").toString(), q("452"));
    // Two entries with one code: one slot, one kind.
    ASSERT_EQ(add(importRow(q("F113306"), true,
                            at({{46, q("08")},
                                {47, q("1000000")},
                                {49, q("2")},
                                {50, q("20000")},
                                {51, q("08")},
                                {52, q("1000000")},
                                {54, q("2")},
                                {55, q("20000")}}))),
              Outcome::Added);
    // Line B held 1,000,000 from one slip, and both entries of this row add to it: 3,000,000 with
    // a tax of 60,000. Line C keeps 452, so the repeated code has not taken a second line.
    EXPECT_EQ(num("B19B3"), 3000000);
    EXPECT_EQ(num("B19B6"), 60000);
    EXPECT_EQ(cell("B19C1").toString(), q("452"));
    EXPECT_EQ(lists(), 0);
    // A fourth kind does not fit on three lines, so the services list is made. Line A becomes the
    // summary of all kinds, 2 + 3 + 1 + 1 = 7 million with a tax of 140,000, and line B goes back
    // to "00".
    ASSERT_EQ(add(service("09")), Outcome::Added);
    EXPECT_EQ(lists(), 1);
    EXPECT_EQ(cell("B19A1").toString(), q("Jasa Lain"));
    EXPECT_EQ(num("B19A3"), 7000000);
    EXPECT_EQ(num("B19A6"), 140000);
    EXPECT_EQ(num("B19A5"), 2);
    EXPECT_EQ(cell("B19B1").toString(), q("00"));
    EXPECT_EQ(num("B19B5"), 2);
    // The kinds begin at field 8 and take three fields each: key, gross and tax. They stand in the
    // order in which they first came. Field 6 holds the total gross and has to agree with line A.
    const QStringList items = listText().split(u';');
    ASSERT_EQ(items.size(), ServicesList::kItems);
    EXPECT_EQ(items.mid(8, 12),
              (QStringList{q("072"), q("2000000"), q("40000"), q("082"), q("3000000"), q("60000"), q("452"),
                           q("1000000"), q("20000"), q("092"), q("1000000"), q("20000")}));
    EXPECT_EQ(items[6], q("7000000"));
}

TEST_P(ImportAccumulationTest, AThirtyEighthKeyIsRefused) {
    setUpFace<cf113203_2009>(5, 2009);
    QStringList codes;
    // Each row carries up to three services, so twelve full rows and a last one with a single
    // entry bring in the 37 codes. The inner bound on i + e keeps that last row from reading past
    // the end of codes.
    for (int i = 1; i <= 37; ++i) codes << QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
    // 37 kinds fill the list.
    for (int i = 0; i < 37; i += 3) {
        QVariantMap m;
        const int positions[3] = {46, 51, 56};
        for (int e = 0; e < 3 && i + e < 37; ++e) {
            m.insert(QString::number(positions[e]), codes[i + e]);
            m.insert(QString::number(positions[e] + 1), q("1000"));
            m.insert(QString::number(positions[e] + 4), q("20"));
        }
        ASSERT_EQ(add(importRow(q("F113306"), true, m)), Outcome::Added) << i;
    }
    const QStringList before = snapshot();
    messages->clear();
    // The same code under another regulation digit is a 38th key.
    EXPECT_EQ(add(importRow(q("F113306"), true,
                            at({{8, q("15/03/2007")}, {46, q("01")}, {47, q("1000")}, {50, q("20")}}))),
              Outcome::Failed);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().front().text,
              q("Daftar Jasa Lain Sudah Berisi 37 Jenis Jasa, Kode Jasa 011 Tidak Dapat Ditambahkan"));
}

// The services lines without a gross take no net % and the other-services
// setting "A85", as the window's save of a December 2008 slip gives them.
TEST_P(ImportAccumulationTest, The2008ZeroRow) {
    setUpFace<cf113203_2009>(12, 2008);
    // The setting is changed after the return was made, so the 12 expected on the lines without a
    // gross shows that it is read again when the slip is added.
    setSetting(23, "A85", 12);
    ASSERT_EQ(add(importRow(q("F113306"), true, {}, 12, 2008), 12, 2008), Outcome::Added);
    for (const char* c : {"B184a", "B184b", "B184c"}) EXPECT_EQ(num(c, 12, 2008), 0) << c;
    for (const char* c : {"B185a", "B185b", "B185c"}) EXPECT_EQ(num(c, 12, 2008), 12) << c;
    EXPECT_EQ(num("C4", 12, 2008), 1);
}

TEST_P(ImportAccumulationTest, A2008PayeeWithoutNpwpHasNoShare) {
    setUpFace<cf113203_2009>(12, 2008);
    // The payee is the one without NPWP and the tax of 150,000 reaches the line, but for 2008 the
    // share in B176a2 stays 0. In the 2009 test above the same kind of payee fills it.
    ASSERT_EQ(
        add(importRow(
                q("F113306"), true,
                at({{4, kNoNpwp}, {26, q("1000000")}, {27, q("100")}, {28, q("15")}, {29, q("150000")}}), 12,
                2008),
            12, 2008),
        Outcome::Added);
    EXPECT_EQ(num("B176a", 12, 2008), 150000);
    EXPECT_EQ(num("B176a2", 12, 2008), 0);
}

TEST_P(ImportAccumulationTest, TwoSlipsOnA2008Line) {
    setUpFace<cf113203_2009>(12, 2008);
    const auto row = [](const char* gross, const char* rate, const char* tax) {
        return importRow(q("F113306"), true, at({{14, q(gross)}, {15, q(rate)}, {16, q(tax)}}), 12, 2008);
    };
    // The first slip is alone on the line and gives its own 15. After the second, at 10, the line
    // shows 250,000 of 2,000,000 = 12.5.
    ASSERT_EQ(add(row("1000000", "15", "150000"), 12, 2008), Outcome::Added);
    EXPECT_EQ(num("B125", 12, 2008), 15);
    ASSERT_EQ(add(row("1000000", "10", "100000"), 12, 2008), Outcome::Added);
    EXPECT_EQ(num("B123", 12, 2008), 2000000);
    EXPECT_EQ(num("B126", 12, 2008), 250000);
    EXPECT_EQ(num("B125", 12, 2008), 12.5);
}

TEST_P(ImportAccumulationTest, AFifthKindKeepsOneListAndAFallToThreeDeletesIt) {
    setUpFace<cf113203_2009>(5, 2009);
    const auto service = [](const char* code, const char* gross, const char* tax) {
        return importRow(q("F113306"), true, at({{46, q(code)}, {47, q(gross)}, {49, q("2")}, {50, q(tax)}}));
    };
    // The fourth code makes the list and the fifth is added to it, so there is still one list. The
    // codes take slots 1 to 5 in this order.
    for (const char* code : {"07", "08", "45", "09", "10"})
        ASSERT_EQ(add(service(code, "1000000", "20000")), Outcome::Added) << code;
    EXPECT_EQ(lists(), 1);
    // Negative correction rows empty two kinds: three remain, the list goes
    // and the lines take the kinds left, in slot order.
    ASSERT_EQ(add(service("08", "-1000000", "-20000")), Outcome::Added);
    EXPECT_EQ(lists(), 1);
    ASSERT_EQ(add(service("09", "-1000000", "-20000")), Outcome::Added);
    EXPECT_EQ(lists(), 0);
    EXPECT_EQ(cell("B19A1").toString(), q("072"));
    EXPECT_EQ(cell("B19B1").toString(), q("452"));
    EXPECT_EQ(cell("B19C1").toString(), q("102"));
    EXPECT_EQ(num("B19C3"), 1000000);
    EXPECT_EQ(num("B19A5"), 2);
}

TEST_P(ImportAccumulationTest, ServicesOfDecember2008) {
    setUpFace<cf113203_2009>(12, 2008);
    const auto service = [](const char* rate, const char* tax) {
        return importRow(q("F113306"), true,
                         at({{8, q("15/12/2008")},
                             {46, q("07")},
                             {47, q("1000000")},
                             {48, q("100")},
                             {49, q(rate)},
                             {50, q(tax)}}),
                         12, 2008);
    };
    // Alone on the line, the slip gives its own 15 and net 100. Lines B and C have no gross and
    // show the default rate, which is also 15 here.
    ASSERT_EQ(add(service("15", "150000"), 12, 2008), Outcome::Added);
    EXPECT_EQ(cell("B19A1", 12, 2008).toString(), q("072"));
    EXPECT_EQ(num("B19A5", 12, 2008), 15);
    EXPECT_EQ(num("B19A4", 12, 2008), 100);
    EXPECT_EQ(num("B19B5", 12, 2008), 15);
    EXPECT_EQ(num("B19C5", 12, 2008), 15);
    // A second slip of another tariff: no net %, the tariff of the line.
    ASSERT_EQ(add(service("10", "100000"), 12, 2008), Outcome::Added);
    EXPECT_EQ(num("B19A5", 12, 2008), 12.5);
    EXPECT_EQ(num("B19A4", 12, 2008), 0);
}

TEST_P(ImportAccumulationTest, WithoutTheOtherServicesSettingNothingIsDividedByZero) {
    // The setting goes before the return is made, so it is absent for the set-up as well as for
    // the slip.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
    setUpFace<cf113203_2009>(12, 2008);
    ASSERT_EQ(
        add(importRow(
                q("F113306"), true,
                at({{46, q("07")}, {47, q("1000000")}, {48, q("100")}, {49, q("15")}, {50, q("150000")}}), 12,
                2008),
            12, 2008),
        Outcome::Added);
    // The slip alone on the line gives its own rates; no default is asked.
    EXPECT_EQ(num("B19A5", 12, 2008), 15);
    EXPECT_EQ(num("B19A4", 12, 2008), 100);
}

TEST_P(ImportAccumulationTest, OlderSummaryCaptionsAndDigits) {
    struct Case {
        int month, year;
        const char* date;
        const char* caption;
        const char* firstKey;
    };
    // The caption follows the period of the return and the digit follows the slip date. 08/04/2007
    // still gives 1 and 09/04/2007 already gives 2. The last case has the date of the first, but
    // its return is of June 2008: it takes the later caption and a digit, 0, where the first case
    // has a bare "01".
    const Case cases[] = {
        {12, 2006, "31/12/2006", "Jasa Lain ex. SK Orvenda No. KEP-170/PJ./2002", "01"},
        {3, 2007, "08/03/2007", "Jasa Lain ex. PER Orvenda No. PER-178/PJ./2006", "01"},
        {4, 2007, "08/04/2007", "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007", "011"},
        {5, 2008, "09/04/2007", "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007", "012"},
        {6, 2008, "31/12/2006", "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007", "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        setUpFace<cf113203>(c.month, c.year);
        // A row has room for three services, so two rows are needed to get past the three lines
        // and make a list. Six kinds of 1,000 with a tax of 15 each give the totals of 6,000 and
        // 90.
        for (const char* codes : {"01 02 03", "04 05 06"}) {
            const QStringList k = q(codes).split(u' ');
            ASSERT_EQ(add(importRow(q("F113306"), false,
                                    at({{8, q(c.date)},
                                        {34, k[0]},
                                        {35, q("1000")},
                                        {38, q("15")},
                                        {39, k[1]},
                                        {40, q("1000")},
                                        {43, q("15")},
                                        {44, k[2]},
                                        {45, q("1000")},
                                        {48, q("15")}}),
                                    c.month, c.year),
                          c.month, c.year),
                      Outcome::Added);
        }
        EXPECT_EQ(cell<cf113203>("B19A1", c.month, c.year).toString(), q(c.caption));
        EXPECT_EQ(num<cf113203>("B19A3", c.month, c.year), 6000);
        EXPECT_EQ(num<cf113203>("B19A6", c.month, c.year), 90);
        EXPECT_EQ(num<cf113203>("B19A5", c.month, c.year), 15);
        EXPECT_EQ(num<cf113203>("B19C5", c.month, c.year), 15);
        const QStringList items = listText(c.month, c.year).split(u';');
        ASSERT_EQ(items.size(), ServicesList::kItems);
        EXPECT_EQ(items[ServicesList::codeField(1)], q(c.firstKey));
        EXPECT_EQ(items[ServicesList::grossField(1)], q("1000"));
    }
}

// A line of two slips of different rates: no net %, the tariff of its own
// amounts; a row without gross there leaves it. The line keeps the tariff
// the first row gave it (5.85), as the window's save keeps it: the rate
// setting (15) is not read again for a line that the row does not carry.
TEST_P(ImportAccumulationTest, A2008RentLineOfMixedSlipsTakesTheTariffOfItsAmounts) {
    setUpFace<cf113203_2009>(12, 2008);
    struct Case {
        const char* gross;
        double rate, net;
    };
    for (const Case& c : {Case{"1000000", 5.85, 0}, Case{"0", 5.85, 50}}) {
        SCOPED_TRACE(c.gross);
        // B175a is left out on purpose, so the second pass still has the rate stored by the first.
        // In the first pass 75,000 + 42,000 on 2,000,000 is 5.85. In the second the row has no
        // gross, so that rate stays, and so does the net 50 written here.
        setCells({{q("B173a"), 1000000}, {q("B174a"), 50}, {q("B176a"), 75000}}, 12, 2008);
        ASSERT_EQ(
            add(importRow(q("F113306"), true,
                          at({{26, q(c.gross)}, {27, q("40")}, {28, q("10.5")}, {29, q("42000")}}), 12, 2008),
                12, 2008),
            Outcome::Added);
        EXPECT_EQ(num("B175a", 12, 2008), c.rate);
        EXPECT_EQ(num("B174a", 12, 2008), c.net);
    }
}

TEST_P(ImportAccumulationTest, AGrossWithoutAServiceIsRefused) {
    setUpFace<cf113203_2009>(5, 2009);
    const QStringList before = snapshot();
    messages->clear();
    // The service code keeps the default "00" while its gross and tax are filled in. Such an
    // amount belongs to no kind, so the row as a whole is refused, with one message and an
    // unchanged store.
    EXPECT_EQ(add(importRow(q("F113306"), true, at({{47, q("1000000")}, {50, q("20000")}}))),
              Outcome::Failed);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().front().text, q("Jenis Jasa Harus Diisi"));
}

TEST_P(ImportAccumulationTest, The2009ClassUpTo2008ReadsPph26LineSevenAt34) {
    setUpFace<cf113203_2009>(12, 2008);
    ASSERT_EQ(add(importRow(q("F113308"), true,
                            at({{30, q("1000")},
                                {31, q("20")},
                                {32, q("20")},
                                {33, q("200")},
                                {47, q("1000")},
                                {48, q("50")},
                                {49, q("20")},
                                {50, q("100")}}),
                            12, 2008),
                  12, 2008),
              Outcome::Added);
    EXPECT_EQ(num("B273", 12, 2008), 0);
    EXPECT_EQ(num("B276", 12, 2008), 0);
    EXPECT_EQ(num("B283", 12, 2008), 1000);
    EXPECT_EQ(num("B286", 12, 2008), 100);
    EXPECT_EQ(num("C4", 12, 2008), 1);
    EXPECT_EQ(num("C5", 12, 2008), 0);
}

// ---------------------------------------------------------------------------
// Older rows

// The return was made at the setting 15; the setting changed to 10 since
// is not read again for a line with a gross, so the slip's rate 15 is the
// line's and the line keeps it, as the window's save keeps it.
TEST_P(ImportAccumulationTest, OlderLineTwo) {
    setUpFace<cf113203>(10, 2007);
    setSetting(23, "A25", 10);
    // The tax is a little less than 15 % of 300,000, which would be 45,000. A rate worked out from
    // the amounts would be 14.67, so the 15 expected here shows that the lone slip's stated rate
    // is kept.
    ASSERT_EQ(add(importRow(q("F113306"), false, at({{14, q("300000")}, {15, q("15")}, {16, q("44000")}}), 10,
                            2007),
                  10, 2007),
              Outcome::Added);
    EXPECT_EQ(num<cf113203>("B125", 10, 2007), 15);
    EXPECT_EQ(num<cf113203>("C4", 10, 2007), 1);
}

TEST_P(ImportAccumulationTest, OlderFinalAndPph26) {
    setUpFace<cf113203>(10, 2007);
    // The slip states 10, but a tax of 150 on 1,000 is 15, and the final line shows 15.
    ASSERT_EQ(
        add(importRow(q("F113307"), false, at({{10, q("1000")}, {11, q("10")}, {12, q("150")}}), 10, 2007),
            10, 2007),
        Outcome::Added);
    EXPECT_EQ(num<cf113203>("B135", 10, 2007), 15);
    setCells<cf113203>({{q("B283"), 1000}, {q("B284"), 50}, {q("B285"), 20}, {q("B286"), 100}}, 10, 2007);
    // The slip's 40 / 10 differs from the line's 50 / 20, so the line is settled from its sums:
    // 140 of 2,000 is 7, with no net %.
    ASSERT_EQ(add(importRow(q("F113308"), false,
                            at({{35, q("1000")}, {36, q("40")}, {37, q("10")}, {38, q("40")}}), 10, 2007),
                  10, 2007),
              Outcome::Added);
    EXPECT_EQ(num<cf113203>("B284", 10, 2007), 0);
    EXPECT_EQ(num<cf113203>("B285", 10, 2007), 7);
    EXPECT_EQ(num<cf113203>("C4", 10, 2007), 1);
    EXPECT_EQ(num<cf113203>("C5", 10, 2007), 1);
    // Totals 3 / 1 of a new period: the rate rounded to two places.
    setUpFace<cf113203>(11, 2007);
    ASSERT_EQ(add(importRow(q("F113307"), false, at({{10, q("3")}, {11, q("10")}, {12, q("1")}}), 11, 2007),
                  11, 2007),
              Outcome::Added);
    EXPECT_EQ(num<cf113203>("B135", 11, 2007), 33.33);
}

TEST_P(ImportAccumulationTest, OlderNumberedServicesMergeByNumber) {
    setUpFace<cf113203>(2, 2007);
    // For February 2007 the key is the bare number without a digit for the regulation. "05" and
    // "5" are the same number, so both entries go to line A, 1,000 + 500, and line B stays at
    // "00".
    ASSERT_EQ(add(importRow(q("F113306"), false,
                            at({{34, q("05")},
                                {35, q("1000")},
                                {38, q("100")},
                                {39, q("5")},
                                {40, q("500")},
                                {43, q("50")}}),
                            2, 2007),
                  2, 2007),
              Outcome::Added);
    EXPECT_EQ(cell<cf113203>("B19A1", 2, 2007).toString(), q("05"));
    EXPECT_EQ(num<cf113203>("B19A3", 2, 2007), 1500);
    EXPECT_EQ(num<cf113203>("B19A6", 2, 2007), 150);
    EXPECT_EQ(cell<cf113203>("B19B1", 2, 2007).toString(), q("00"));
}

TEST_P(ImportAccumulationTest, OlderLineSevenTakesALoneSlipsRates) {
    setUpFace<cf113203>(10, 2007);
    // Line 7 at net 40 and the tariff the rows before left. A row without a
    // gross there leaves the line at 40 / 10, which gives its tax of 200,000
    // from its gross, as the window's save leaves it: the default tariff 15
    // is not read again.
    struct Case {
        double storedGross;
        const char *gross, *net;
        double n, r;
    };
    // The order of the cases matters. The first two start from a line without a gross, where the
    // slip gives its own rates, 40 / 10 and then 50 / 10. The third puts 5,000,000 on the line and
    // brings no gross, so it must find the rate of 10 that the cases before it stored.
    const Case cases[] = {
        {0, "5000000", "40", 40, 10},
        {0, "5000000", "50", 50, 10},
        {5000000, "0", "50", 40, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        // B175 is not among the cells, so the tariff is carried over from the case before. The tax
        // of 200,000 fits the line at 40 / 10: 5,000,000 x 40 % x 10 %.
        setCells<cf113203>(
            {{q("B173"), c.storedGross}, {q("B176"), c.storedGross ? 200000 : 0}, {q("B174"), 40}}, 10, 2007);
        ASSERT_EQ(add(importRow(q("F113306"), false,
                                at({{26, q(c.gross)},
                                    {27, q(c.net)},
                                    {28, q("10")},
                                    {29, c.storedGross ? q("0") : q("200000")}}),
                                10, 2007),
                      10, 2007),
                  Outcome::Added);
        EXPECT_EQ(num<cf113203>("B174", 10, 2007), c.n);
        EXPECT_EQ(num<cf113203>("B175", 10, 2007), c.r);
    }
}

TEST_P(ImportAccumulationTest, OlderLineRateSettlement) {
    // Each entry adds 1,000 of gross to a line that held 1,000 of another
    // slip: the lines keep rates the entry shares, else take no net % and
    // the tariff of their own amounts.
    struct Case {
        double a85, net, rate, gross, tax;
        const char *entryNet, *entryRate, *entryTax;
        double n, r;
    };
    // The line ends at 2,000 of gross each time. In the second case 75 + 40 = 115 gives 5.75. In
    // the fourth the net % agrees but not the rate, and 140 gives 7; in the fifth the rate agrees
    // but not the net %, and 150 gives 7.5. Only the third case shares both and keeps 50 / 15. The
    // last case repeats the first without the setting and gets the same 0.6, so the setting plays
    // no part in settling a line.
    const Case cases[] = {
        {2, 0, 0, 1000, 6, "7", "9", "6", 0, 0.60},
        {15, 50, 15, 1000, 75, "40", "10", "40", 0, 5.75},
        {15, 50, 15, 1000, 75, "50", "15", "75", 50, 15},
        {15, 50, 15, 1000, 90, "50", "10", "50", 0, 7},
        {15, 50, 15, 1000, 90, "40", "15", "60", 0, 7.5},
        {2, 0, 2, 1000, 10, "7", "9", "6", 0, 0.8},
        // No "A85" row at all (it stays deleted from here on).
        {-1, 0, 0, 1000, 6, "7", "9", "6", 0, 0.6},
    };
    int month = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        // Each case gets a month of its own, from May to November 2008, and so a return that no
        // earlier case has touched.
        ++month;
        if (c.a85 < 0)
            cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
        else
            setSetting(23, "A85", c.a85);
        setUpFace<cf113203>(month, 2008);
        // Lines A and B alike: the later entry is settled as well.
        setCells<cf113203>({{q("B19A1"), q("052")},
                            {q("B19A3"), c.gross},
                            {q("B19A4"), c.net},
                            {q("B19A5"), c.rate},
                            {q("B19A6"), c.tax},
                            {q("B19B1"), q("062")},
                            {q("B19B3"), c.gross},
                            {q("B19B4"), c.net},
                            {q("B19B5"), c.rate},
                            {q("B19B6"), c.tax}},
                           month, 2008);
        // The code " 05 " has to find the stored 052: the blanks are dropped, and a slip date in
        // 2008 adds the digit 2. Had the key not matched, the entry would have taken line C and
        // line A would still hold 1,000.
        ASSERT_EQ(add(importRow(q("F113306"), false,
                                at({{34, q(" 05 ")},
                                    {35, q("1000")},
                                    {36, q(c.entryNet)},
                                    {37, q(c.entryRate)},
                                    {38, q(c.entryTax)},
                                    {39, q("06")},
                                    {40, q("1000")},
                                    {41, q(c.entryNet)},
                                    {42, q(c.entryRate)},
                                    {43, q(c.entryTax)}}),
                                month, 2008),
                      month, 2008),
                  Outcome::Added);
        EXPECT_EQ(num<cf113203>("B19A4", month, 2008), c.n);
        EXPECT_EQ(num<cf113203>("B19A5", month, 2008), c.r);
        EXPECT_EQ(num<cf113203>("B19A3", month, 2008), c.gross + 1000);
        EXPECT_EQ(num<cf113203>("B19B4", month, 2008), c.n);
        EXPECT_EQ(num<cf113203>("B19B5", month, 2008), c.r);
        EXPECT_EQ(num<cf113203>("B19B3", month, 2008), c.gross + 1000);
    }
}

TEST_P(ImportAccumulationTest, OlderNumberedLinesWithoutAList) {
    setUpFace<cf113203>(2, 2007);
    setCells<cf113203>({{q("B19A1"), q("05")},
                        {q("B19A3"), 1000},
                        {q("B19A6"), 100},
                        {q("B19B1"), q("12")},
                        {q("B19B3"), 2000},
                        {q("B19B6"), 200}},
                       2, 2007);
    // The row has three entries for a return that already holds two kinds. The first merges into
    // 05, the second has a tax but no gross, and the third is new. That leaves exactly three
    // kinds, so no list is made; counting 20 as a kind would have made four.
    ASSERT_EQ(add(importRow(q("F113306"), false,
                            at({{34, q("5")},
                                {35, q("500")},
                                {38, q("50")},
                                {39, q("20")},
                                {40, q("0")},
                                {43, q("30")},
                                {44, q("21")},
                                {45, q("300")},
                                {48, q("30")}}),
                            2, 2007),
                  2, 2007),
              Outcome::Added);
    // 05 and "5" are one kind; 20 with a tax and no gross is no kind.
    EXPECT_EQ(cell<cf113203>("B19A1", 2, 2007).toString(), q("05"));
    EXPECT_EQ(num<cf113203>("B19A3", 2, 2007), 1500);
    EXPECT_EQ(cell<cf113203>("B19B1", 2, 2007).toString(), q("12"));
    EXPECT_EQ(cell<cf113203>("B19C1", 2, 2007).toString(), q("21"));
    EXPECT_EQ(lists(), 0);
}

TEST_P(ImportAccumulationTest, OlderPph26Lines) {
    setUpFace<cf113203>(10, 2007);
    setSetting(26, "A84", 5);
    // Line 8 holds 1,000 / 10 at net 40 and the tariff 20 of the return's
    // making; the setting changed to 5 since is not read again for a line
    // with a gross, as the window's save does not read it. A slip with no
    // gross there whose net % and tariff both differ leaves the line. The
    // lines without a gross take the settings.
    setCells<cf113203>({{q("B283"), 1000}, {q("B284"), 40}, {q("B286"), 10}}, 10, 2007);
    ASSERT_EQ(add(importRow(q("F113308"), false,
                            at({{23, q("1000")}, {24, q("20")}, {25, q("200")}, {36, q("50")}, {37, q("5")}}),
                            10, 2007),
                  10, 2007),
              Outcome::Added);
    EXPECT_EQ(num<cf113203>("B284", 10, 2007), 40);
    EXPECT_EQ(num<cf113203>("B285", 10, 2007), 20);
    EXPECT_EQ(num<cf113203>("B253", 10, 2007), 1000);
    EXPECT_EQ(num<cf113203>("B255", 10, 2007), 20);
    // These lines have no gross, and their own settings are still at 20. The change to "A84" must
    // not spill over to them.
    for (const char* c : {"B215", "B225", "B235", "B245", "B265", "B275", "B2105", "B295"})
        EXPECT_EQ(num<cf113203>(c, 10, 2007), 20) << c;
    EXPECT_EQ(num<cf113203>("C4", 10, 2007), 1);
}

// ---------------------------------------------------------------------------
// Failure

TEST_P(ImportAccumulationTest, AnEmptyTaxPositionStoresNothing) {
    struct Case {
        bool layout2009;
        int month, year, position;
    };
    for (const Case& c : {Case{true, 5, 2009, 20}, Case{false, 10, 2007, 12}}) {
        SCOPED_TRACE(c.position);
        if (c.layout2009)
            setUpFace<cf113203_2009>(c.month, c.year);
        else
            setUpFace<cf113203>(c.month, c.year);
        const QStringList before = snapshot();
        messages->clear();
        // The entry for c.position comes last, and at() lets a later entry replace an earlier one.
        // In the older case it therefore empties position 12, which was just given as "150"; in
        // the 2009 case it empties position 20, on a line after those with valid amounts. Either
        // way nothing of the row may remain in the store.
        EXPECT_EQ(add(importRow(q("F113306"), c.layout2009,
                                at({{10, q("1000")},
                                    {12, q("150")},
                                    {14, q("1000")},
                                    {16, q("150")},
                                    {c.position, QString()}}),
                                c.month, c.year),
                      c.month, c.year),
                  Outcome::Failed);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messages->shown().size(), 1);
    }
}

TEST_P(ImportAccumulationTest, LayoutAndMissingReturn) {
    setUpFace<cf113203>(11, 2008);  // a 101-item return of November 2008
    setUpFace<cf113203>(10, 2007);
    setUpFace<cf113203_2009>(5, 2009);
    struct Case {
        bool layout2009;
        int month, year;
        QString text;
    };
    // The first three cases meet a stored return whose layout is not that of the row, in both
    // directions. The last has no return at all for June 2009. The two refusals have different
    // texts, so the user can tell a wrong file from a missing return.
    const Case cases[] = {
        {true, 11, 2008, Family2326::layoutMismatchText(11, 2008, 0)},
        {true, 10, 2007, Family2326::layoutMismatchText(10, 2007, 0)},
        {false, 5, 2009, Family2326::layoutMismatchText(5, 2009, 0)},
        {true, 6, 2009, Family2326::missingReturnText(6, 2009, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_EQ(
            add(importRow(q("F113306"), c.layout2009, at({{10, q("1000")}, {12, q("150")}}), c.month, c.year),
                c.month, c.year),
            Outcome::Failed);
        EXPECT_EQ(snapshot(), before);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown().front().text, c.text);
    }
}

TEST_P(ImportAccumulationTest, NumbersInTheStoredForm) {
    setUpFace<cf113203_2009>(5, 2009);
    // The return keeps whole rupiah: "1500,4" is 1500, never 15004.
    ASSERT_EQ(add(importRow(q("F113306"), true, at({{10, q(" 1500,4 ")}, {12, q("0")}}))), Outcome::Added);
    EXPECT_EQ(num("B113"), 1500);
    // Points are not read as thousands separators, so "1.000.000" refuses the row instead of
    // giving some other amount, and the 1,500 already stored stays as it is.
    messages->clear();
    EXPECT_EQ(add(importRow(q("F113306"), true, at({{10, q("1.000.000")}}))), Outcome::Failed);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(num("B113"), 1500);
}

TEST_P(ImportAccumulationTest, SlipDatesAreStrictlyDayMonthYear) {
    setUpFace<cf113203_2009>(5, 2009);
    // Three ways to miss the pattern: year first, a month of one digit, and text after a valid
    // date. Blanks around a valid date are accepted, as the last line of the test shows.
    for (const char* date : {"2009-05-10", "10/5/2009", "10/05/2009 x"}) {
        SCOPED_TRACE(date);
        messages->clear();
        EXPECT_EQ(add(importRow(q("F113306"), true, at({{8, q(date)}}))), Outcome::Failed);
        EXPECT_EQ(messages->shown().size(), 1);
    }
    EXPECT_EQ(add(importRow(q("F113306"), true, at({{8, q(" 10/05/2009 ")}}))), Outcome::Added);
}

TEST_P(ImportAccumulationTest, EveryStatementFailedInTurn) {
    struct Case {
        const char* name;
        bool layout2009;
        int month, year;
        QStringList row;
    };
    // One row for each way through the accumulation: the PMK rows, final slips, PPh 26, the two
    // 2008 members and the older class, with a numbered service for early 2007. Each path runs its
    // own statements, so each has to be swept.
    const Case cases[] = {
        {"pmk", true, 5, 2009,
         importRow(q("F113306"), true,
                   at({{10, q("1000")}, {12, q("150")}, {46, q("07")}, {47, q("1000")}, {50, q("20")}}))},
        {"final", true, 5, 2009, importRow(q("F113307"), true, at({{10, q("1000")}, {12, q("150")}}))},
        {"26", true, 5, 2009, importRow(q("F113308"), true, at({{47, q("1000")}, {50, q("150")}}))},
        {"2008", true, 12, 2008,
         importRow(q("F113306"), true, at({{10, q("1000")}, {12, q("150")}}), 12, 2008)},
        {"2008 26", true, 12, 2008,
         importRow(q("F113308"), true, at({{10, q("1000")}, {12, q("150")}}), 12, 2008)},
        {"older", false, 10, 2007,
         importRow(q("F113306"), false, at({{34, q("07")}, {35, q("1000")}}), 10, 2007)},
        {"older numbered", false, 2, 2007,
         importRow(q("F113306"), false, at({{34, q("07")}, {35, q("1000")}}), 2, 2007)},
        {"older final", false, 10, 2007, importRow(q("F113307"), false, at({{10, q("1000")}}), 10, 2007)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.layout2009)
            setUpFace<cf113203_2009>(c.month, c.year);
        else
            setUpFace<cf113203>(c.month, c.year);
        messages->clear();
        // The helper gets a way to read the store and an action that counts as done only when the
        // row was added. The lower bound on the number it returns keeps the test from passing when
        // the sweep reached hardly any statement.
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); },
            [&] { return add(c.row, c.month, c.year) == Outcome::Added; });
        EXPECT_GT(swept, 3);
    }
}

// ---------------------------------------------------------------------------
// Cross-check with the slip windows' carry

TEST_P(ImportAccumulationTest, ExportedSlipsAddedOneByOneGiveTheSameReturn) {
    // May receives the slips through the slip windows, and June receives the same slips as
    // exported rows. The two returns can then be compared cell by cell.
    setUpFace<cf113203_2009>(5, 2009);
    setUpFace<cf113203_2009>(6, 2009);
    struct Slip {
        double a13, a63a, a73b;
        const char *code1, *code2;
    };
    // The codes come to six different kinds, 07 appearing twice, so both paths also have to make a
    // services list and merge into it.
    const Slip slips[] = {
        {1000000, 0, 500000, "07", "08"},
        {250000, 2000000, 0, "45", "00"},
        {0, 300000, 700000, "09", "07"},
        {400000, 0, 0, "10", "11"},
    };
    QStringList numbers;
    for (int i = 0; i < 4; ++i) {
        const Slip& sl = slips[i];
        const QString number = QStringLiteral("%1/PPH23").arg(42 + i, 6, 10, QChar(u'0'));
        numbers << number;
        saveNew(5, 2009, number, [&](CF113306_2009& s) {
            s.aA13(sl.a13);
            s.aA63a(sl.a63a);
            s.aA73b(sl.a73b);
            s.aA8a2(q(sl.code1));
            // Each first service has a slightly different gross, 1,000,000 to 1,000,003, so
            // amounts put under the wrong kind would not compare equal by chance.
            s.aA8a3(1000000.0 + i);
            if (QLatin1StringView(sl.code2) != QLatin1StringView("00")) {
                s.aA8b2(q(sl.code2));
                s.aA8b3(300000.0);
            }
        });
    }
    for (const QString& number : numbers) {
        const mv::Recordset rec =
            mv::test::stored(cn, {kNpwp, q("F113306"), 5, 2009, 0, number}, q("F113306_2009"));
        QStringList row = pRowF113306_2009(q("F113306"), rec, q("5"), q("2009"), 0).split(u';');
        ASSERT_EQ(row.size(), ImportRow23::kColumns2009);
        // As the screens hand a row over.
        for (int i = 10; i < row.size(); ++i)
            if (row[i].isEmpty() && i != 13 && i < 61) row[i] = q("0");
        // The loop above has already turned an empty code into "0", and padding it makes "00", the
        // mark for no service. A code of one digit gains its leading zero in the same way, 7
        // becoming 07.
        for (int c : {46, 51, 56}) {
            if (row[c].isEmpty()) row[c] = q("00");
            if (row[c].size() == 1) row[c].prepend(u'0');
        }
        // The row was written for May, but it goes into the June return: the period arguments
        // decide.
        ASSERT_EQ(add(row, 6, 2009), Outcome::Added) << number.toStdString();
    }
    for (const char* c :
         {"B113",  "B116",  "B123",  "B126",   "B143",  "B146",  "B153",  "B156",  "B163",  "B166",  "B173a",
          "B176a", "B173b", "B176b", "B176a2", "B183a", "B186a", "B183b", "B186b", "B183c", "B186c", "B19A1",
          "B19A3", "B19A6", "B19B1", "B19B3",  "B19B6", "B19C1", "B19C3", "B19C6", "C4"})
        EXPECT_EQ(cell(c, 6, 2009), cell(c, 5, 2009)) << c;
    // The first six fields are the header of the list, and the month among them differs between
    // the two periods. From field 6 on come the totals and the kinds, which must be equal.
    const QStringList a = listText(5, 2009).split(u';'), b = listText(6, 2009).split(u';');
    ASSERT_EQ(a.size(), ServicesList::kItems);
    EXPECT_EQ(b.mid(6), a.mid(6));
}

TEST_P(ImportAccumulationTest, EveryStatementFailedInTurnOnTheServicesList) {
    const auto service = [](int month, const char* code, const char* gross) {
        return importRow(q("F113306"), true, at({{46, q(code)}, {47, q(gross)}, {49, q("2")}, {50, q("0")}}),
                         month);
    };
    struct Case {
        const char* name;
        int month;
        std::vector<const char*> before;
        const char *code, *gross;
    };
    // Three ways in which a row touches the list. A fourth kind creates it, a fifth rewrites it,
    // and a row of -1,000 empties kind 09, so that three are left and the list is deleted. Each
    // case has its own month, so the lists do not mix.
    const Case cases[] = {
        {"created", 5, {"07", "08", "45"}, "09", "1000"},
        {"rewritten", 6, {"07", "08", "45", "09"}, "10", "1000"},
        {"deleted", 7, {"07", "08", "45", "09"}, "09", "-1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpFace<cf113203_2009>(c.month, 2009);
        for (const char* code : c.before)
            ASSERT_EQ(add(service(c.month, code, "1000"), c.month), Outcome::Added);
        messages->clear();
        const QStringList row = service(c.month, c.code, c.gross);
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); }, [&] { return add(row, c.month) == Outcome::Added; });
        // The bound is higher than in the sweep without a list, because these rows have statements
        // for the list to run as well as those for the return.
        EXPECT_GT(swept, 5);
    }
}

TEST_P(ImportAccumulationTest, AKindInALaterSlotIsNotCountedTwice) {
    setUpFace<cf113203_2009>(5, 2009);
    const auto service = [](const char* code, const char* gross) {
        return importRow(q("F113306"), true, at({{46, q(code)}, {47, q(gross)}, {49, q("2")}, {50, q("0")}}));
    };
    for (const char* code : {"07", "08", "45", "09", "10"})
        ASSERT_EQ(add(service(code, "1000")), Outcome::Added);
    // Slot 1 is freed while four kinds remain; 45 stays in slot 3.
    ASSERT_EQ(add(service("07", "-1000")), Outcome::Added);
    ASSERT_EQ(add(service("45", "500")), Outcome::Added);
    // Kind 45 has grown to 1,500 in its old slot and occurs once. The total is 5 x 1,000 - 1,000 +
    // 500 = 4,500.
    const QStringList items = listText().split(u';');
    EXPECT_EQ(items[ServicesList::codeField(1)], q("00"));
    EXPECT_EQ(items[ServicesList::codeField(3)], q("452"));
    EXPECT_EQ(items[ServicesList::grossField(3)], q("1500"));
    EXPECT_EQ(items.count(q("452")), 1);
    EXPECT_EQ(items[6], q("4500"));
}

// A batch keeps the services list and the return in memory between rows:
// what it stores at the end is what the rows store one by one, through a
// list the rows create halfway and amounts whose sums the stored text
// rounds.
TEST_P(ImportAccumulationTest, ABatchStoresWhatItsRowsStoreOneByOne) {
    struct Slip {
        const char *form, *code, *gross, *tax;
    };
    // The fifth row brings the fourth kind and so creates the list in the middle of the batch. The
    // two slips of code 12 test the rounding: stored one by one, the first tax is cut to
    // 0.123456789012345, and adding the second does not change its fifteen digits. A batch that
    // kept the full value in memory would reach ...3456 and store ...346.
    const Slip slips[] = {
        {"F113306", "07", "1000", "0,1"},
        {"F113306", "08", "2000", "0,2"},
        {"F113306", "45", "3000", "0"},
        {"F113306", "07", "1000", "0,2"},
        {"F113306", "09", "4000", "0,7"},
        {"F113307", "00", "500", "0"},
        {"F113306", "10", "1000,5", "0,1"},
        {"F113306", "09", "4000", "0,2"},
        {"F113306", "11", "250", "5"},
        // Sixteen digits: the stored text keeps fifteen of them.
        {"F113306", "12", "100", "0,1234567890123454"},
        {"F113306", "12", "100", "0,0000000000000002"},
        // PPh 26 on a net income, in the return's second section.
        {"F113308", "00", "1000,5", "80,4"},
        {"F113308", "00", "2000", "160,7"},
    };
    // The positions depend on the form. The final slip does not use the tax of its table entry: it
    // takes 75, which is 15 % of its gross of 500.
    const auto row = [](const Slip& sl, int month) {
        const QLatin1StringView form(sl.form);
        return importRow(q(sl.form), true,
                         form == QLatin1StringView("F113306")
                             ? at({{46, q(sl.code)}, {47, q(sl.gross)}, {49, q("2")}, {50, q(sl.tax)}})
                         : form == QLatin1StringView("F113308")
                             ? at({{47, q(sl.gross)}, {48, q("40")}, {49, q("20")}, {50, q(sl.tax)}})
                             : at({{10, q(sl.gross)}, {11, q("15")}, {12, q("75")}}),
                         month);
    };
    setUpFace<cf113203_2009>(5, 2009);
    setUpFace<cf113203_2009>(6, 2009);
    for (const Slip& sl : slips) ASSERT_EQ(add(row(sl, 5), 5), Outcome::Added) << sl.code;
    {
        // The order is fixed: the scope is opened first, the batch begins before its first row,
        // and finish comes before the commit, so that what the batch still holds in memory is
        // stored within the scope. The batch is declared after the scope and is therefore
        // destroyed before it.
        mv::ActionScope scope;
        ImportAccumulation23::Batch batch(kNpwp, 6, 2009, 0);
        ASSERT_TRUE(batch.begin());
        for (const Slip& sl : slips) ASSERT_EQ(batch.add(row(sl, 6)), Outcome::Added) << sl.code;
        ASSERT_TRUE(batch.finish());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_TRUE(messages->shown().isEmpty());
    const QStringList a = listText(5, 2009).split(u';'), b = listText(6, 2009).split(u';');
    ASSERT_EQ(a.size(), ServicesList::kItems);
    EXPECT_EQ(b.mid(6), a.mid(6));
    const auto returnText = [&](int month) {
        return cn
            .scalar(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203' AND MS_PAJAK = ?"),
                    {month})
            .toString()
            .split(u';');
    };
    // Past the header and the period's due dates.
    const QStringList ra = returnText(5), rb = returnText(6);
    ASSERT_GT(ra.size(), 8);
    EXPECT_EQ(rb.mid(8), ra.mid(8));
}

// ---------------------------------------------------------------------------
// Services-list members

TEST_P(ImportAccumulationTest, ANewServicesList) {
    // Without a profile row, the second and third fields of a new list are expected to be empty.
    cn.execute(q("DELETE FROM PROFILE"));
    // The members of each class one by one, as the engine calls them.
    const auto check = [&](auto& face, const char* name) {
        SCOPED_TRACE(name);
        ImportRow23::FaceList list(face, kNpwp, 3, 2007, 0);
        // The answer is an optional, so comparing it with a filled one tells a plain "no" from a
        // query that gave no answer.
        EXPECT_EQ(list.exists(), std::optional<bool>(false));
        ASSERT_TRUE(list.create());
        EXPECT_EQ(list.exists(), std::optional<bool>(true));
        // Creating twice gives one row.
        ASSERT_TRUE(list.create());
        EXPECT_EQ(lists(), 1);
        EXPECT_FALSE(list.read().isEmpty());
        const QStringList items = listText(3, 2007).split(u';');
        // Eight fields of header and totals and 37 kinds of three fields each make 119. Slot n has
        // its code at 8 + 3 x (n - 1), which gives 8 for the first, 11 for the second and 116 for
        // the last. A new list numbers its slots 01 to 37.
        ASSERT_EQ(items.size(), 119);
        EXPECT_EQ(items.mid(0, 8),
                  (QStringList{kNpwp, QString(), QString(), q("3"), q("2007"), q("0"), q("0"), q("0")}));
        EXPECT_EQ(items[8], q("01"));
        EXPECT_EQ(items[11], q("02"));
        EXPECT_EQ(items[116], q("37"));
        EXPECT_EQ(items[118], q("0"));
        // Removing a list that is already gone succeeds as well. It also leaves the period without
        // a list, which the check of the second class needs, since it starts by expecting none.
        EXPECT_TRUE(list.remove());
        EXPECT_TRUE(list.remove());
        EXPECT_EQ(lists(), 0);
        EXPECT_TRUE(messages->shown().isEmpty());
    };
    cf113203_2009 pmk;
    check(pmk, "cf113203_2009");
    cf113203 older;
    check(older, "cf113203");
    // The document key refuses a second list of the period, with one message.
    ASSERT_TRUE(ImportRow23::insertList(kNpwp, 3, 2007, 0));
    EXPECT_FALSE(ImportRow23::insertList(kNpwp, 3, 2007, 0));
    EXPECT_EQ(lists(), 1);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_P(ImportAccumulationTest, ARewriteOfTheServicesList) {
    ASSERT_TRUE(ImportRow23::insertList(kNpwp, 5, 2009, 0));
    // Sets the date to a value that can be recognised; the count at the end shows that the rewrite
    // has left it alone.
    cn.execute(q("UPDATE DS_FORM_INDUK SET TGL_UBAH = '01/01/2009' WHERE KD_FORM = 'frmListJasa'"));
    Slip2326::ServicesRows rows;
    for (auto& r : rows) r = {q("00"), q("0"), q("0")};
    // Row 0 is the summary, and its 999 and 99 must not be trusted: the totals are added up from
    // the other rows, 1,000 - 300 + 1.5 = 701.5 and 20 - 6 = 14. A row with the code "00" still
    // counts with its amounts. The decimal comma of "1,5" is stored as a point.
    rows[0] = {q("Jasa Lain"), q("999"), q("99")};
    rows[1] = {q("072"), q("1000"), q("20")};
    rows[2] = {q("00"), q("-300"), q("-6")};
    rows[37] = {q("452"), q("1,5"), q("0")};
    ASSERT_TRUE(ImportRow23::updList(rows, kNpwp, 5, 2009, 0));
    const QStringList items = listText().split(u';');
    EXPECT_EQ(items.mid(6, 8),
              (QStringList{q("701.5"), q("14"), q("072"), q("1000"), q("20"), q("00"), q("-300"), q("-6")}));
    EXPECT_EQ(items.mid(116), (QStringList{q("452"), q("1.5"), q("0")}));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa' AND TGL_UBAH = "
                      "'01/01/2009'")),
              1);
}

TEST_P(ImportAccumulationTest, PmkServiceRatesTakeTheTariffOfTheLineAndNoNetPercentage) {
    setUpFace<cf113203_2009>(5, 2009);
    struct Case {
        double storedNet;
        const char *net, *rate;
        double n, r;
    };
    // Both cases end at 60,000 on 2,000,000, a rate of 3. The stored 2 and the slip's 4 differ, so
    // the line is settled from its sums, and a stored net % of 50 is dropped to 0 as well.
    for (const Case& c : {Case{0, "0", "4", 0, 3}, Case{50, "40", "4", 0, 3}}) {
        SCOPED_TRACE(c.storedNet);
        setCells({{q("B19A1"), q("072")},
                  {q("B19A3"), 1000000},
                  {q("B19A4"), c.storedNet},
                  {q("B19A5"), 2},
                  {q("B19A6"), 20000}});
        ASSERT_EQ(
            add(importRow(
                q("F113306"), true,
                at({{46, q("07")}, {47, q("1000000")}, {48, q(c.net)}, {49, q(c.rate)}, {50, q("40000")}}))),
            Outcome::Added);
        EXPECT_EQ(num("B19A4"), c.n);
        EXPECT_EQ(num("B19A5"), c.r);
    }
}

// The row reader keeps the date and the cell positions it last found: each
// row still reads its own date, and a wrong one is refused every time.
TEST_P(ImportAccumulationTest, EachRowReadsItsOwnDateAndCells) {
    struct Case {
        const char* date;
        const char* gross;
        QDate expected;  // invalid: refused (error 13)
    };
    // The order is chosen to catch a date kept too long: the same date twice, a new one, a refused
    // one and then the accepted one again. "1/3/2009" lacks its leading zeros, and "31/02/2009"
    // has the right form but names no day.
    const Case cases[] = {
        {"10/03/2009", "100", QDate(2009, 3, 10)},   {"10/03/2009", "200", QDate(2009, 3, 10)},
        {" 11/03/2009 ", "300", QDate(2009, 3, 11)}, {"1/3/2009", "400", {}},
        {"11/03/2009", "500", QDate(2009, 3, 11)},   {"31/02/2009", "600", {}},
        {"10/03/2009", "700", QDate(2009, 3, 10)},
    };
    for (const bool layout2009 : {false, true}) {
        // The gross of the slip's first line, where the file's columns put it.
        const QStringList cells = slipRowCells(q("F113306"), mv::test::layoutOf(q("F113306"), layout2009));
        const int gross = int(cells.indexOf(q("A13"))) + 4;
        // indexOf gives -1 for an unknown name, which would make the position 3, so anything below
        // 4 means that the cell was not found.
        ASSERT_GE(gross, 4);
        for (const Case& c : cases) {
            SCOPED_TRACE(
                (QString::fromLatin1(c.date) + (layout2009 ? q(" 2009") : q(" older"))).toStdString());
            const QStringList fields =
                importRow(q("F113306"), layout2009, at({{8, q(c.date)}, {gross, q(c.gross)}}));
            const ImportRow23::Row row(fields, q("F113306"), mv::test::layoutOf(q("F113306"), layout2009));
            // The gross is read before the date and is right even in the rows whose date is
            // refused, since the date is not checked until tglPotong is called.
            EXPECT_EQ(row.amount("A13"), QString::fromLatin1(c.gross).toDouble());
            if (c.expected.isValid()) {
                EXPECT_EQ(row.tglPotong().toDate(), c.expected);
            } else {
                try {
                    (void)row.tglPotong();
                    ADD_FAILURE() << "the date was taken";
                } catch (const mv::Error& e) {
                    EXPECT_EQ(e.number(), 13);
                }
            }
            // An unknown cell name is an error and does not read as zero, so a misspelt name
            // cannot pass as an empty line.
            EXPECT_THROW((void)row.amount("NOSUCHCELL"), mv::Error);
        }
    }
}

// Runs each test above once for every entry of kLocales. Amounts and dates in the rows have one
// fixed form, so the results must not change with the locale's decimal sign or date order.
INSTANTIATE_TEST_SUITE_P(Locales, ImportAccumulationTest, ::testing::ValuesIn(kLocales));

}  // namespace
