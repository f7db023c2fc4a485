#include <array>

#include "CD113209.h"
#include "CF113205.h"
#include "CFPPh24.h"
#include "DocumentStore.h"
#include "Fixture15.h"

using namespace fixture15;

namespace {

const QString kIdentity = QStringLiteral("012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1");

class PPh24Test : public Family15Fixture {
  protected:
    void SetUp() override { ASSERT_TRUE(setUp()); }

    bool start(CFPPh24& e) {
        return e.pCreatePPh24Hdr(kNpwp, kName, 3, 2009, 0, q(""), q("3;2009;;") + kIdentity + q(";0")) &&
               e.pGetPPh24(kNpwp, 3, 2009, 0, q("")) && (e.pAssignStatus(true, false, false), true) &&
               e.pAssignOldValues() && e.Inisialisasi();
    }
    // The window's save: the document and the return, the list line, the
    // list's totals, in one action.
    bool save(CFPPh24& e, double credit, const QString& openedUnder, double gross = 10'000'000,
              double foreignTax = 2'000'000) {
        e.aNegSP(q("JEPANG"));
        e.ajmlBruto(gross);
        e.aJmlPjkLN(foreignTax);
        e.aPPh24(credit);
        return e.storeEntry(kNpwp, kName, kAddress, 3, 2009, 0, openedUnder, openedUnder.isEmpty() ? 0 : 1);
    }
    bool saveNew(double credit, double gross = 10'000'000, double foreignTax = 2'000'000) {
        CFPPh24 e;
        return start(e) && save(e, credit, q(""), gross, foreignTax);
    }
    bool edit(const QString& number, double credit, double gross = 10'000'000,
              double foreignTax = 2'000'000) {
        CFPPh24 e;
        if (!e.pGetPPh24(kNpwp, 3, 2009, 0, number)) return false;
        e.pAssignStatus(false, true, false);
        return e.pAssignOldValues() && save(e, credit, number, gross, foreignTax);
    }
    bool remove(const QString& number) {
        CFPPh24 e;
        return e.pDelete(kNpwp, q("PPh24"), q("05"), 3, 2009, 0, number, q("118"));
    }
    QString returnCells(std::initializer_list<const char*> names) {
        CF113205 ret;
        if (!load(ret)) return {};
        QStringList out;
        for (const char* n : names) out << QString::number(ret.rs15Form().value(q(n)).toDouble(), 'g', 16);
        return out.join(u' ');
    }
    QStringList entries() {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT NOBUKTI, NIP, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'PPh24' AND "
                        "JENIS_DOKUMEN = '05' ORDER BY rowid"));
        while (c.next())
            out << c.value(0).toString() + u'|' + c.value(1).toString() + u'|' + c.value(2).toString();
        return out;
    }
    QStringList lines() {
        QStringList out;
        mv::Cursor c = cn.cursor(
            q("SELECT SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209' AND COLLNO = 2 "
              "ORDER BY rowid"));
        while (c.next())
            out << c.value(0).toString() + u'|' + c.value(1).toString() + u'|' + c.value(2).toString();
        return out;
    }
    QString listTotals() { return stored(q("DS_FORM_INDUK"), q("D113209")).section(u';', 10); }
    // The stored II3, II4 and II5 are what their recount from the stored
    // lines stores.
    void expectRecountStored() {
        const QString totals = listTotals();
        CD113209 recounted;
        ASSERT_TRUE(recounted.pGetD113209Induk(kNpwp, 3, 2009, 0) && recounted.pHitStoredPPh24() &&
                    recounted.pUpdateInduk());
        EXPECT_EQ(listTotals(), totals);
    }
};

}  // namespace

TEST_F(PPh24Test, AnEntryIsSavedRenumberedAndDeletedInStepWithTheReturn) {
    ASSERT_TRUE(saveNew(1'500'000));
    EXPECT_EQ(entries().value(1), q("1||3;2009;1;") + kIdentity + q(";0;JEPANG;10000000;2000000;1500000;"));
    EXPECT_EQ(entries().value(0).section(u'|', 0, 0), QString());  // the provisional one stays
    EXPECT_EQ(lines(), QStringList{q("1|1|3;2009;1;") + kIdentity + q(";JEPANG;10000000;2000000;1500000")});
    EXPECT_EQ(returnCells({"B2C5", "C4", "B2D1"}), q("1500000 1 -1500000"));
    EXPECT_EQ(listTotals(), q("10000000;2000000;1500000"));

    ASSERT_TRUE(edit(q("1"), 2'000'000));
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(entries().value(1).section(u'|', 0, 0), q("2"));
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(lines().value(0).section(u'|', 0, 1), q("2|2"));
    EXPECT_EQ(returnCells({"B2C5", "C4"}), q("2000000 1"));

    ASSERT_TRUE(remove(q("2")));
    EXPECT_EQ(entries().size(), 1);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(returnCells({"B2C5", "C4", "B2D1"}), q("0 0 0"));
    EXPECT_EQ(listTotals(), q("0;0;0"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(PPh24Test, ASavedEntryMovesAboveEveryNumberOfItsChapter) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(saveNew(1'000));
    ASSERT_TRUE(edit(q("2"), 1'000));
    QStringList numbers;
    for (const QString& l : lines()) numbers << l.section(u'|', 1, 1);
    EXPECT_EQ(numbers, (QStringList{q("1"), q("3"), q("4")}));
    EXPECT_EQ(returnCells({"B2C5", "C4"}), q("3000 3"));
}

TEST_F(PPh24Test, TheProvisionalEntryIsStartedOnceAndALeftoverCleared) {
    {
        CFPPh24 a;
        ASSERT_TRUE(start(a));
        ASSERT_TRUE(a.pCreatePPh24Hdr(kNpwp, kName, 3, 2009, 0, q(""), q("3;2009;;") + kIdentity + q(";0")));
        EXPECT_EQ(entries().size(), 1);
        // Another window meanwhile keeps it.
        CFPPh24 b;
        ASSERT_TRUE(start(b));
        EXPECT_EQ(entries().size(), 1);
    }
    // A leftover nobody holds, with amounts of an earlier run, is cleared.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'PPh24'"),
               {q("3;2009;;") + kIdentity + q(";0;X;1;1;1;")});
    CFPPh24 c;
    ASSERT_TRUE(start(c));
    EXPECT_EQ(entries(), QStringList{q("|-|3;2009;;") + kIdentity + q(";0")});
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// An earlier release stored entries under numbers of any size. The
// return's rebuild and the list's recount read no number: they land; a new
// entry after a number past what the list's lines hold finds the list full.
TEST_F(PPh24Test, AnEntryNumberOfAnySizeLeavesTheRecountsWhole) {
    const struct {
        const char* number;
        const char* credit;
    } stored[] = {{"3000000000", "10.5"}, {"7", "-0.25"}};
    for (const auto& e : stored) {
        addDocument(q("PPh24"), q("05"), q(e.number),
                    q("3;2009;%1;%2;PT;JL;0;JEPANG;1000;100;%3;").arg(q(e.number), kNpwp, q(e.credit)));
        cn.execute(q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                     "SEQ, NOBUKTI, DAT_FORM) VALUES ('D113209', 3, 2009, 0, 2, ?, ?, ?)"),
                   {q(e.number).toLongLong(), q(e.number),
                    q("3;2009;%1;N;PT;JL;NEG;1000;100;%2").arg(q(e.number), q(e.credit))});
    }
    {
        CF113205 ret;
        ASSERT_TRUE(load(ret));
        ASSERT_TRUE(ret.pUpdF113205(3, 2009, 0));
        EXPECT_EQ(ret.rs15Form().value(q("B2C5")).toDouble(), 10.5 + -0.25);
        EXPECT_EQ(ret.rs15Form().value(q("C4")).toDouble(), 2);
    }
    CD113209 list;
    ASSERT_TRUE(list.pGetD113209Induk(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(list.pHitStoredPPh24());
    EXPECT_EQ(list.rs15Form().value(q("II5")).toDouble(), 10.5 + -0.25);
    EXPECT_EQ(list.rs15Form().value(q("II3")).toDouble(), 2000);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    // The deletion of the small one, a fraction, recounts over the large one.
    ASSERT_TRUE(remove(q("7")));
    CD113209 after;
    ASSERT_TRUE(after.pGetD113209Induk(kNpwp, 3, 2009, 0));
    EXPECT_EQ(after.rs15Form().value(q("II5")).toDouble(), 10.5);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_FALSE(saveNew(5));
    EXPECT_EQ(messages->texts(), QStringList{q("Daftar D113209 Masa Pajak 3/2009 Sudah Penuh")});
}

// A deletion takes what the entry's line held out of II3, II4 and II5
// instead of recounting the lines left: the very doubles the recount gives,
// a fraction among the amounts too.
TEST_F(PPh24Test, ADeletionLeavesTheTotalsTheRecountGives) {
    for (const double credit : {1'500'000.0, 700'000.0, 0.5, 300'000.0}) ASSERT_TRUE(saveNew(credit));
    for (const char* number : {"2", "3", "1"}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(remove(q(number)));
        CD113209 recounted;
        ASSERT_TRUE(recounted.pGetD113209Induk(kNpwp, 3, 2009, 0) && recounted.pHitStoredPPh24());
        const QStringList totals = listTotals().split(u';');
        ASSERT_EQ(totals.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const char* cell = std::array{"II3", "II4", "II5"}[size_t(k)];
            EXPECT_EQ(totals[k].toDouble(), recounted.rs15Form().value(q(cell)).toDouble()) << cell;
        }
    }
    EXPECT_EQ(listTotals(), q("10000000;2000000;300000"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A save moves II3, II4 and II5 by the line it took out and the one it
// stored instead of recounting the lines left: after every save the totals
// are the recount's, an entry whose line went missing and amounts that are
// no whole number (whose move could miss the last digit) too.
TEST_F(PPh24Test, ASaveLeavesTheTotalsTheRecountGives) {
    const double kLarge = 12'345'678'901'234;
    const struct {
        const char* what;
        const char* edited;  // the entry saved again, "" for a new one
        double gross, foreignTax, credit;
        bool lineLost;  // its line deleted and the totals recounted before
    } steps[] = {
        {"a new entry", "", kLarge, kLarge, kLarge, false},            // 1
        {"a new entry with a fraction", "", 0.15, 0.15, 0.15, false},  // 2
        // Moved by the fractions, the stored totals would miss the recount's
        // last digit in the next two saves (.9 for .8, then .8 for .7).
        {"a new entry with another fraction", "", 0.7, 0.7, 0.7, false},                   // 3
        {"an edit of the first fraction", "2", 2, 2, 2, false},                            // 4
        {"an edit of the other", "3", 1, 1, 1, false},                                     // 5
        {"a new entry over whole totals", "", 10'000'000, 2'000'000, 1'500'000, false},    // 6
        {"another", "", 5'000'000, 1'000'000, 700'000, false},                             // 7
        {"an edit", "6", 8'000'000, 1'600'000, 1'200'000, false},                          // 8
        {"an edit of the edited", "8", 4'000'000, 900'000, 100'000, false},                // 9
        {"an edit of an entry without its line", "7", 3'000'000, 500'000, 400'000, true},  // 10
        {"a last new entry", "", 700'000, 70'000, 7'000, false},                           // 11
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.lineLost) {
            cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE COLLNO = 2 AND NOBUKTI = ?"), {q(step.edited)});
            CD113209 list;
            ASSERT_TRUE(list.pGetD113209Induk(kNpwp, 3, 2009, 0) && list.pHitStoredPPh24() &&
                        list.pUpdateInduk());
        }
        ASSERT_TRUE(*step.edited ? edit(q(step.edited), step.credit, step.gross, step.foreignTax)
                                 : saveNew(step.credit, step.gross, step.foreignTax));
        expectRecountStored();
    }
    EXPECT_EQ(lines().size(), 6);
    EXPECT_EQ(listTotals(), q("12345686601237;12345680371237;12345679408237"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(PPh24Test, DeletingANumberWithoutAnEntryChangesNothing) {
    ASSERT_TRUE(saveNew(1'500'000));
    const QStringList before = snapshot();
    EXPECT_FALSE(remove(q("7")));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text, q("Data PPh Pasal 24 Nomor 7 Tidak Ditemukan"));
}

TEST_F(PPh24Test, AFailureAnywhereInASaveOrADeleteLeavesNothing) {
    CFPPh24 e;
    ASSERT_TRUE(start(e));
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return save(e, 1'500'000, q("")); }),
              4);
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return remove(q("1")); }),
              4);
}
