/*
 * Tests the copy of a whole return, with its documents, payments and list lines, into the next
 * correction, and the same copy from an old NPWP to a new one. The fixture stores correction 0
 * with both finished and provisional rows. Each test then runs the copy through the class
 * registered for F113205 and compares the rows of corrections 0 and 1. Refusals and injected
 * faults must leave the tables as they were.
 */
#include <algorithm>

#include "Fixture15.h"

using namespace fixture15;

namespace {

class Copy15 : public Family15Fixture {
  protected:
    // Stores one example of each kind of row the copy has to handle. The slip taxes follow the
    // default rates, for example 1.2 percent of 800,000 is 9,600 and 2.64 percent of 3,000,000 is
    // 79,200.
    void SetUp() override {
        ASSERT_TRUE(setUp());
        addSlip("F113313", q("000001/PPH15"), 1, 1'000'000.0, 12'000.0);
        addSlip("F113313", q("000004/PPH15"), 4, 800'000.0, 9'600.0);
        addSlip("F113314", q("000005/PPH15"), 1, 3'000'000.0, 79'200.0);
        addSlip("F113315", q("000008/PPH15"), 1, 1'000'000.0, 18'000.0);
        addPPh24(q("1"), 100'000, 20'000, 10'000.0);
        addSelfPaid("FImblnPelPenLN", q("NTPP-1"), 4'700'000, 130'000);
        addSelfPaid("FWklDagang", q("NTPP-2"), 1'000, 10);
        // The next three rows are provisional: two documents with an empty number and a payment
        // numbered "-". The copy has to leave them out.
        addDocument(q("F113313"), q("02"), q(""), kNpwp + q(";N;A;;;;3;2009;0;;1;;0;0;0;"));
        addDocument(q("PPh24"), q("05"), q(""), q("3;2009;;") + kNpwp + q(";N;A;0"));
        addSelfPaid("FImblnPelPenLN", q("-"), 9, 9);
        const QString d = q("DS_FORM_LAMPIRAN");
        addLine(d, q("D113209"), 1, q("000004/PPH15"), q("3;2009;1;1;N;000004/PPH15;800000;9600"), 3, 2009, 0,
                0);
        addLine(d, q("D113209"), 2, q("X"), q("3;2009;2;1;N;X;1;1"), 3, 2009, 0, 0);
        // These lines start at 3, so a copy that numbered them afresh from 1 would show up in
        // lineRows.
        for (int s = 3; s <= 7; ++s)
            addLine(d, q("D113209"), s, QString::number(s), q("3;2009;%1;1;N;%1;1;1").arg(s), 3, 2009, 0, 1);
        addLine(d, q("D113209"), 1, q("1"), q("3;2009;1;1;N;A;JEPANG;100000;20000;10000"), 3, 2009, 0, 2);
        addLine(q("LAMPIRAN_SSP_PPh22"), q("DImblnPelPenLN"), 1, q("NTPP-1"),
                q("3;2009;1;NTPP-1;4700000;130000"));
        addLine(q("LAMPIRAN_SSP_PPh22"), q("DWklDagang"), 1, q("NTPP-2"), q("3;2009;1;NTPP-2;1000;10"));
    }
    // Copies the given correction into the one after it, so the default goes from 0 to 1. An
    // F113205 that is not registered counts as a failed copy.
    bool copy(int correction = 0) {
        auto ret = ReturnClasses::instance().create(q("F113205"));
        return ret && ret->copyCorrection(kNpwp, 3, 2009, correction);
    }
    // "table KD_FORM NOBUKTI DAT_FORM" of a correction's rows.
    QStringList rows(const char* table, int corr, const QString& npwp = kNpwp) {
        QStringList out;
        // Read in storing order, and without the correction column, so that rows of two
        // corrections can be compared.
        mv::Cursor c =
            cn.cursor(q("SELECT KD_FORM, NOBUKTI, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP, JENIS_DOKUMEN FROM %1 "
                        "WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid")
                          .arg(q(table)),
                      {npwp, corr});
        while (c.next()) {
            QStringList r;
            for (int i = 0; i < 7; ++i) r << c.value(i).toString();
            out << r.join(u'|');
        }
        return out;
    }
    // The line texts carry no correction item, so the lines of a copy must equal their source
    // completely, order and SEQ included.
    QStringList lineRows(const char* table, int corr) {
        QStringList out;
        mv::Cursor c = cn.cursor(q("SELECT KD_FORM, COLLNO, SEQ, NOBUKTI, DAT_FORM FROM %1 WHERE "
                                   "KD_PEMBETULAN_KE = ? ORDER BY rowid")
                                     .arg(q(table)),
                                 {corr});
        while (c.next()) {
            QStringList r;
            for (int i = 0; i < 5; ++i) r << c.value(i).toString();
            out << r.join(u'|');
        }
        return out;
    }
};

}  // namespace

TEST_F(Copy15, TheCorrectionGetsEveryDocumentButTheProvisionalOnes) {
    ASSERT_TRUE(copy());
    for (const char* table : {"DS_FORM_INDUK", "DAT_SSP_PPh22"}) {
        SCOPED_TRACE(table);
        QStringList want;
        for (const QString& r : rows(table, 0)) {
            const QStringList parts = r.split(u'|');
            // An empty number marks a provisional document. The number "-" does so only for forms
            // that begin with F, and F113205 is excepted: the return itself and the D list headers
            // are stored under "-" too and must be copied.
            if (parts[1].isEmpty() ||
                (parts[1] == u"-" && parts[0].startsWith(u'F') && parts[0] != u"F113205"))
                continue;
            want << r;
        }
        QStringList got = rows(table, 1);
        ASSERT_EQ(got.size(), want.size());
        // Sorting pairs each copy with its source, so the order in which these rows are copied is
        // left open.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        // Each text differs in its correction item alone.
        for (qsizetype i = 0; i < got.size(); ++i) {
            const QStringList g = got[i].split(u'|'), w = want[i].split(u'|');
            EXPECT_EQ(g[0], w[0]);
            EXPECT_EQ(g[1], w[1]);
            const QStringList gi = g[2].split(u';'), wi = w[2].split(u';');
            ASSERT_EQ(gi.size(), wi.size()) << g[0].toStdString();
            // Exactly one item may differ, and it must go from 0 to 1. This catches a correction
            // item left alone as well as another item overwritten by mistake.
            int changed = 0;
            for (qsizetype k = 0; k < gi.size(); ++k)
                if (gi[k] != wi[k]) {
                    ++changed;
                    EXPECT_EQ(wi[k], q("0"));
                    EXPECT_EQ(gi[k], q("1"));
                }
            EXPECT_EQ(changed, 1) << g[0].toStdString();
            // Both dates, NIP and the document kind are carried over and not stamped anew.
            EXPECT_EQ(g.mid(3), w.mid(3));
        }
    }
    EXPECT_EQ(lineRows("DS_FORM_LAMPIRAN", 1), lineRows("DS_FORM_LAMPIRAN", 0));
    EXPECT_EQ(lineRows("LAMPIRAN_SSP_PPh22", 1), lineRows("LAMPIRAN_SSP_PPh22", 0));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1 AND NOBUKTI = ''")), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Copy15, AFilledTargetOrAnEmptySourceIsRefused) {
    // A single list line under correction 1 is enough for the target to count as filled.
    addLine(q("DS_FORM_LAMPIRAN"), q("D113209"), 99, q("Z"), q("3;2009;99;;;Z;1;1"), 3, 2009, 1, 1);
    const QStringList before = snapshot();
    EXPECT_FALSE(copy());
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text,
              q("SPT Zuvu PPh Pasal 15 3/2009 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"));
    // Correction 4 has no rows, so the message names the missing source and not the target 5.
    EXPECT_FALSE(copy(4));
    EXPECT_EQ(messages->shown().value(1).text,
              q("SPT Zuvu PPh Pasal 15 3/2009 Pembetulan Ke-4 Tidak Ditemukan, Data Tidak Disalin"));
    // The next correction would be 32768, one more than a signed 16-bit number holds.
    EXPECT_FALSE(copy(32767));
    EXPECT_EQ(messages->shown().value(2).text, mv::overflowError().description());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Copy15, AMoveTakesTheNewNpwpIntoEveryCopiedText) {
    auto ret = ReturnClasses::instance().create(q("F113205"));
    // Turns the stored period into one of the old NPWP, in the column and inside the texts alike.
    cn.execute(q("UPDATE DS_FORM_INDUK SET NPWP = ?, DAT_FORM = REPLACE(DAT_FORM, ?, ?)"),
               {kOldNpwp, kNpwp, kOldNpwp});
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET NPWP = ?, DAT_FORM = REPLACE(DAT_FORM, ?, ?)"),
               {kOldNpwp, kNpwp, kOldNpwp});
    const QStringList old = rows("DS_FORM_INDUK", 0, kOldNpwp) + rows("DAT_SSP_PPh22", 0, kOldNpwp);
    ASSERT_TRUE(ret->copyCorrectionFromOldNpwp(kOldNpwp, kNpwp, 3, 2009, 0));
    // The move copies: the rows of the old NPWP must still be there, unchanged.
    EXPECT_EQ(rows("DS_FORM_INDUK", 0, kOldNpwp) + rows("DAT_SSP_PPh22", 0, kOldNpwp), old);
    const QStringList moved = rows("DS_FORM_INDUK", 1) + rows("DAT_SSP_PPh22", 1);
    // Seven come from DS_FORM_INDUK (the return, the list header, four slips, one PPh24) and four
    // from DAT_SSP_PPh22 (two list headers, two payments).
    EXPECT_EQ(moved.size(), 11);
    for (const QString& r : moved) {
        EXPECT_FALSE(r.contains(kOldNpwp)) << r.toStdString();
        EXPECT_TRUE(r.contains(kNpwp)) << r.toStdString();
        // A slip also names the other party, whose NPWP must survive the replacement.
        if (r.startsWith(u"F11331")) {
            EXPECT_TRUE(r.contains(q("987654324012000"))) << r.toStdString();
        }
    }
}

TEST_F(Copy15, AFailureAnywhereInTheCopyLeavesNothing) {
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); }, [&] { return copy(); });
    EXPECT_GT(faults, 4);
}

// Two payments under one number keep their own texts.
TEST_F(Copy15, RowsSharingANumberAreEachCopiedFromTheirOwnText) {
    addSelfPaid("FImblnPelPenLN", q("NTPP-9"), 1'000, 10);
    // Makes a second row with the same form and number but kind 88 and other amounts. A copy that
    // looked its text up by number alone would write one text twice.
    cn.execute(q(
        "INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) SELECT NPWP, KD_FORM, '88', MS_PAJAK, "
        "TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, REPLACE(DAT_FORM, ';1000;10', ';2000;20'), "
        "TGL_REKAM, TGL_UBAH, NIP FROM DAT_SSP_PPh22 WHERE NOBUKTI = 'NTPP-9'"));
    ASSERT_TRUE(copy());
    QStringList texts;
    mv::Cursor c =
        cn.cursor(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE NOBUKTI = 'NTPP-9' AND KD_PEMBETULAN_KE = 1 "
                    "ORDER BY rowid"));
    while (c.next()) texts << c.value(0).toString().section(u';', 9, 10);
    EXPECT_EQ(texts, (QStringList{q("1000;10"), q("2000;20")}));
}

TEST_F(Copy15, AFailureAnywhereInTheMoveLeavesNothing) {
    // Only the column is moved to the old NPWP here, as this test compares table states and not
    // texts.
    cn.execute(q("UPDATE DS_FORM_INDUK SET NPWP = ?"), {kOldNpwp});
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET NPWP = ?"), {kOldNpwp});
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); },
        [&] {
            auto ret = ReturnClasses::instance().create(q("F113205"));
            return ret && ret->copyCorrectionFromOldNpwp(kOldNpwp, kNpwp, 3, 2009, 0);
        });
    EXPECT_GT(faults, 4);
}
