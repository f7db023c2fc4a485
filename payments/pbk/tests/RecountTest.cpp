// The number of payment documents written into the return when a payment
// list closes: the slip store and the transfer store give the same figure.

#include <QDate>

#include "CF113201.h"
#include "CPBK.h"
#include "PaymentFixture.h"
#include "ReturnClasses.h"
#include "mv/test/Faults.h"

namespace {

// Slips hold their period as one text, month then year, while transfers hold the numbers 3 and
// 2009 in two columns. Both name the same period, and the helpers below must stay in step with it.
const QString kPeriod = QStringLiteral("032009");
// The payment day lies in April although the period is March: a slip is counted by its period, not
// by its day.
const QDate kDay(2009, 4, 2);

// Runs the recount through either store and then reads cell C1 back from the stored return, so
// that the figure judged is the one written and not one held in memory.
class Recount : public PaymentFixture {
  public:
    // A return as its set-up stores it: its eight header items, every cell
    // and tick still empty.
    void bareReturn(int corr) {
        // `corr` is part of what identifies a return, so calls with 0 and 1 store two separate
        // returns of the same month.
        CF113201 ret;
        ASSERT_TRUE(ret.pCreateF113201Hdr(npwp(), QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009,
                                          corr, QStringLiteral("-"), QStringLiteral("111"),
                                          QStringLiteral("PT Maju"), QStringLiteral("Jl. Satu"),
                                          QDate(2009, 4, 1), QDate(2009, 4, 1)));
    }
    QVariant cell(const char* name, int corr = 0) {
        // A fresh object loads the return on each call; an object kept from before the recount
        // would still show the old cell.
        CF113201 ret;
        EXPECT_TRUE(ret.pGetF113201(npwp(), 3, 2009, corr));
        return ret.rs2126Form().value(QLatin1StringView(name));
    }
    // Loads, changes and saves the return of correction 0, whichever correction a test is working
    // on.
    void setCell(const char* name, const QVariant& v) {
        CF113201 ret;
        ASSERT_TRUE(ret.pGetF113201(npwp(), 3, 2009, 0));
        ret.rs2126Form().setValue(QLatin1StringView(name), v);
        ASSERT_TRUE(ret.pUpdate());
    }
    // The destination is always the return's own NPWP; `source` is the paying side, which must not
    // influence the count.
    void addTransfer(const QString& number, const QString& source) {
        db.connection().execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, npwp, "
                           "NPWPTertuju) VALUES (21, ?, 3, 2009, ?, ?)"),
            {number, source, npwp()});
    }
    // Both stores, each on a fresh return: the same answer and the same cell.
    std::pair<bool, QVariant> viaSlips(const QString& form = QStringLiteral("F113201"), int corr = 0) {
        CSSP ssp;
        const bool ok = ssp.pHitJumlahSSP(npwp(), form, 3, 2009, corr);
        return {ok, cell("C1", corr)};
    }
    std::pair<bool, QVariant> viaTransfers(const QString& form = QStringLiteral("F113201"), int corr = 0) {
        CPBK pbk;
        const bool ok = pbk.pHitJumlahPBK(npwp(), form, 3, 2009, corr);
        return {ok, cell("C1", corr)};
    }
};

}  // namespace

// The steps build on each other: rows are added and not removed, so `expected` is the running
// total 0, 0, 1, 1, 2, 2, 3. A step that repeats the total before it adds a payment that must not
// count, such as the slip of article 23 or the provisional transfer.
TEST_F(Recount, BothStoresCountTheReturnsOwnPayments) {
    bareReturn(0);
    bareReturn(1);
    struct Step {
        const char* what;
        std::function<void(Recount&)> add;
        double expected;
    } steps[] = {
        {"no payment", [](Recount&) {}, 0},
        {"a 0117 slip of article 23",
         [](Recount& t) { t.addSlip(23, kPeriod, QStringLiteral("0117"), QStringLiteral("100"), kDay); }, 0},
        {"a 0119 slip of article 21",
         [](Recount& t) { t.addSlip(21, kPeriod, QStringLiteral("0119"), QStringLiteral("100"), kDay); }, 1},
        {"a slip of another period",
         [](Recount& t) {
             t.addSlip(21, QStringLiteral("042009"), QStringLiteral("0111"), QStringLiteral("100"), kDay);
         },
         1},
        {"a transfer from another source",
         [](Recount& t) { t.addTransfer(QStringLiteral("P1"), QStringLiteral("999999999999999")); }, 2},
        {"the provisional transfer", [](Recount& t) { t.addTransfer(QStringLiteral("-"), t.npwp()); }, 2},
        {"a 0111 slip of KJS 390",
         [](Recount& t) { t.addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("390"), kDay); }, 3},
    };
    for (const Step& s : steps) {
        s.add(*this);
        // Payments carry no correction number, so the original return and its correction must
        // receive the same figure.
        for (int corr : {0, 1}) {
            const auto [okSlips, bySlips] = viaSlips(QStringLiteral("F113201"), corr);
            // Overwrites the figure the slip store left in correction 0, so that the transfer
            // store has to write its own there to match.
            setCell("C1", 99);
            const auto [okTransfers, byTransfers] = viaTransfers(QStringLiteral("F113201"), corr);
            EXPECT_TRUE(okSlips && okTransfers) << s.what;
            EXPECT_EQ(bySlips.toDouble(), s.expected) << s.what << " correction " << corr;
            EXPECT_EQ(byTransfers.toDouble(), s.expected) << s.what << " correction " << corr;
        }
        // A third way to the number: the return class counts by itself, without a correction, and
        // must agree with both stores.
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
        EXPECT_EQ(*ret->paymentDocuments(npwp(), 3, 2009), s.expected) << s.what;
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The first recount finds the tick empty and sets it to 1. A stored 0 is a value and not an empty
// cell, so the second recount leaves it.
TEST_F(Recount, TheTickOfTheCellIsSetOnlyWhenEmpty) {
    bareReturn(0);
    EXPECT_TRUE(viaSlips().first);
    EXPECT_EQ(cell("CHKC1").toDouble(), 1);
    setCell("CHKC1", 0);
    EXPECT_TRUE(viaTransfers().first);
    EXPECT_EQ(cell("CHKC1").toDouble(), 0);
}

// The form code has to match exactly: lower case, a leading blank or another number each make it a
// different form. The call still answers true, since having nothing to write is not a failure.
TEST_F(Recount, OtherFormCodesChangeNothingAndSayNothing) {
    bareReturn(0);
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay);
    // A payment is stored beforehand, so a recount run by mistake would change this snapshot.
    const QStringList before = mv::test::snapshot(db.connection(), {QStringLiteral("DS_FORM_INDUK")});
    for (const char* form : {"f113201", "F113299", " F113201", "F113206"}) {
        EXPECT_TRUE(viaSlips(QString::fromLatin1(form)).first) << form;
        EXPECT_TRUE(viaTransfers(QString::fromLatin1(form)).first) << form;
    }
    EXPECT_EQ(mv::test::snapshot(db.connection(), {QStringLiteral("DS_FORM_INDUK")}), before);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Only the table of transfers fails. The slip alone would give 1, but a partial count must not be
// stored, so C1 keeps its 7.
TEST_F(Recount, AFailedCountStoresNothing) {
    bareReturn(0);
    setCell("C1", 7);
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay);
    CSSP ssp;
    mv::FaultInjection::failTable(QStringLiteral("datGorvine"), true);
    EXPECT_FALSE(ssp.pHitJumlahSSP(npwp(), QStringLiteral("F113201"), 3, 2009, 0));
    // The fault has to be lifted before the cell is read back, or it would stay in force for the
    // statements that follow.
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(cell("C1").toDouble(), 7);
}

// No return is set up here, and the recount must not create one: the snapshot takes in the whole
// database, not just the table of returns.
TEST_F(Recount, AMissingReturnIsToldOnceAndNothingIsStored) {
    const QStringList before = mv::test::snapshot(db.connection());
    CSSP ssp;
    EXPECT_FALSE(ssp.pHitJumlahSSP(npwp(), QStringLiteral("F113201"), 3, 2009, 0));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(mv::test::snapshot(db.connection()), before);
}

// Each pass uses a new CPBK, so nothing is carried over from a failed one. The final 2 is one slip
// plus one transfer, written by a pass that ran through.
TEST_F(Recount, AFaultAtAnyStatementLeavesTheDatabaseAsItWas) {
    bareReturn(0);
    addSlip(21, kPeriod, QStringLiteral("0111"), QStringLiteral("100"), kDay);
    addTransfer(QStringLiteral("P1"), npwp());
    const int swept = mv::test::sweepFaults(
        *messages, [&] { return mv::test::snapshot(db.connection()); },
        [&] {
            CPBK pbk;
            return pbk.pHitJumlahPBK(npwp(), QStringLiteral("F113201"), 3, 2009, 0);
        });
    // Guards the sweep itself: with three statements or fewer it would have missed part of the
    // counting and writing.
    EXPECT_GT(swept, 3);
    EXPECT_EQ(cell("C1").toDouble(), 2);
}
