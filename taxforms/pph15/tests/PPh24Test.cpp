#include <array>

#include "CD113209.h"
#include "CF113205.h"
#include "CFPPh24.h"
#include "DocumentStore.h"
#include "Fixture15.h"
#include "mv/StoredText.h"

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
    bool save(CFPPh24& e, double credit, const QString& openedUnder) {
        mv::ActionScope scope;
        e.aNegSP(q("JEPANG"));
        e.ajmlBruto(10'000'000);
        e.aJmlPjkLN(2'000'000);
        e.aPPh24(credit);
        const std::optional<double> seq = e.pGetMaxSeqNo(3, 2009, 0, 2);
        if (!seq) return false;
        e.aSequence(*seq);
        if (!e.pUpdate()) return false;
        const mv::Recordset r = e.rs15Form();
        const QString tail = kIdentity + u';' + r.value(q("NegSP")).toString() + u';' +
                             mv::stored::itemText(r.value(q("JmlBruto"))) + u';' +
                             mv::stored::itemText(r.value(q("JmlPjkLN"))) + u';' +
                             mv::stored::itemText(r.value(q("PPh24")));
        if (!e.pCreateD113209Br(*seq, 3, 2009, 0, 2, openedUnder, q("3;2009"), tail,
                                openedUnder.isEmpty() ? 0 : 1))
            return false;
        CD113209 list;
        return list.pGetD113209(kNpwp, 3, 2009, 0) && list.pHitJmlBrutoPPh24() && list.pHitJmlPjkLNPPh24() &&
               list.pHitPPh24() && list.pUpdateInduk() && scope.commit();
    }
    bool saveNew(double credit) {
        CFPPh24 e;
        return start(e) && save(e, credit, q(""));
    }
    bool edit(const QString& number, double credit) {
        CFPPh24 e;
        if (!e.pGetPPh24(kNpwp, 3, 2009, 0, number)) return false;
        e.pAssignStatus(false, true, false);
        return e.pAssignOldValues() && save(e, credit, number);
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
