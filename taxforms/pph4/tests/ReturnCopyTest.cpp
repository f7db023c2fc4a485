/*
 * Copies a stored tax return with its slips, lists and self-paid records to the next correction
 * number, or from one NPWP to another, and checks what lands in the four document tables. The copy
 * tests fill a source period, run the copy through the class registry and read the target rows
 * back in storage order. Refused and failing runs are judged by comparing a snapshot of the
 * database taken before with one taken after. The later tests load a return, change a cell and
 * store it, and expect a refusal when the loaded record no longer stands for exactly one unchanged
 * row.
 */
#include "DocumentStore.h"
#include "Fixture4_2.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"

using namespace fixture4_2;

namespace {

// Adds a filled source period and readers for the copied rows to the family fixture. The copy
// helpers take the correction number of the source; the copy itself lands at that number plus one.
class Copy4_2 : public Family4_2Fixture {
  protected:
    // The source period: the return, its headers, two share-sale slips, a
    // rent slip, a provisional lottery slip, list lines and the self-paid
    // records with one numbered rent entry and its line.
    void source(bool is2009 = true, int corr = 0, const QString& npwp = kNpwp) {
        // The two layouts use different periods, March 2009 and October 2008, so one test can hold
        // both sources in the same database without their keys meeting.
        const int month = is2009 ? 3 : 10, year = is2009 ? 2009 : 2008;
        if (is2009)
            setUpReturn<CF113204_2009>(month, year, corr, npwp);
        else
            setUpReturn<CF113204>(month, year, corr, npwp);
        addSlip(q("F113311"), q("04"), q("000001/PPH4"), month, year, corr, npwp);
        addSlip(q("F113311"), q("04"), q("000002/PPH4"), month, year, corr, npwp);
        addSlip(q("F113312"), q("05"), q("000003/PPH4"), month, year, corr, npwp);
        // The number "-" marks this slip as provisional. It is there to be left behind: the
        // expected lists of copied documents have no F113309.
        addSlip(q("F113309"), q("02"), q("-"), month, year, corr, npwp);
        addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 1, q("000001/PPH4"), q("line 1"), month, year, corr);
        addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 2, q("000002/PPH4"), q("line 2"), month, year, corr);
        addLine(q("DS_FORM_LAMPIRAN"), q("D113207"), 1, q("000001/PPH4"), q("line 3"), month, year, corr);
        addSelfPaid(q("FSewaTnhBgn"), q("12"), q("12345"),
                    textOf(q("FSewaTnhBgn"), {{q("NPWP"), npwp},
                                              {q("MS_PAJAK"), month},
                                              {q("TH_PAJAK"), year},
                                              {q("KD_PEMBETULAN_KE"), corr},
                                              {q("NTTP"), q("12345")},
                                              {q("JMLBRUTO"), 1000}}),
                    month, year, corr, npwp);
        // The same form and kind as the entry above, but still without a number. A copy takes the
        // entry 12345 and leaves this one, which proves that the number decides and not the form
        // code.
        addSelfPaid(q("FSewaTnhBgn"), q("12"), q("-"), textOf(q("FSewaTnhBgn"), {{q("NPWP"), npwp}}), month,
                    year, corr, npwp);
        addLine(q("LAMPIRAN_SSP_PPh22"), q("DSewaTnhBgn"), 1, q("12345"), q("3;2009;1;1000"), month, year,
                corr);
    }
    // Gives each document as "form kind number". Ordering by rowid shows the order in which the
    // rows were inserted, so a comparison with a list also checks the order of the copy.
    QStringList documents(int corr, const QString& npwp = kNpwp) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                        "KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                      {npwp, corr});
        while (c.next())
            out << c.value(0).toString() + u' ' + c.value(1).toString() + u' ' + c.value(2).toString();
        return out;
    }
    QStringList selfPaid(int corr, const QString& npwp = kNpwp) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT KD_FORM, NOBUKTI, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP FROM DAT_SSP_PPh22 "
                        "WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                      {npwp, corr});
        while (c.next()) out << c.value(0).toString() + u' ' + c.value(1).toString();
        return out;
    }
    // An unknown key gives no object and counts as a failed copy. corr is the source, so 0 here
    // fills correction 1.
    bool copyThroughRegistry(const char* key, int month, int year, int corr) {
        auto ret = ReturnClasses::instance().create(q(key));
        return ret && ret->copyCorrection(kNpwp, month, year, corr);
    }
    // The source is looked up under the old NPWP and the copy is written under the new one, again
    // one correction higher than corr.
    bool moveThroughRegistry(const char* key, int month, int year, int corr) {
        auto ret = ReturnClasses::instance().create(q(key));
        return ret && ret->copyCorrectionFromOldNpwp(kOldNpwp, kNpwp, month, year, corr);
    }
};

}  // namespace

TEST_F(Copy4_2, ACorrectionCopiesTheFamilyInCodeOrder) {
    source();
    ASSERT_TRUE(copyThroughRegistry("F113204_2009", 3, 2009, 0));
    // The order is by form code and then kind, not the order in which source() added the rows. The
    // two D113207 headers are one per exchange, kinds 09 and 10.
    EXPECT_EQ(documents(1), (QStringList{q("D113206 08 -"), q("D113207 09 -"), q("D113207 10 -"),
                                         q("D113208 10 -"), q("F113204 01 -"), q("F113311 04 000001/PPH4"),
                                         q("F113311 04 000002/PPH4"), q("F113312 05 000003/PPH4")}));
    for (const QString& d : documents(1)) {
        // Splitting at spaces gives back the three key parts because none of the codes or numbers
        // used here contains a space.
        const QStringList key = d.split(u' ');
        const QString text =
            cn.scalar(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = ? AND JENIS_DOKUMEN = ? "
                        "AND NOBUKTI = ? AND KD_PEMBETULAN_KE = 1"),
                      {key[0], key[1], key[2]})
                .toString();
        // The correction number is also held inside the text and must be raised there, not just in
        // the key column. The return has two dates before it, which makes it the eighth item; in
        // the lists and slips it is the sixth.
        const int item = key[0] == u"F113204" ? 8 : 6;
        EXPECT_EQ(itemOf(text, item), q("1")) << d.toStdString();
    }
    const QString ret = stored(q("F113204"), 3, 2009, 1);
    EXPECT_EQ(ret.split(u';').size(), 107);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = 1")), 3);
    // Joins each source line to its copy on form, sequence, number and text. Three pairs mean that
    // the line texts were taken over unchanged and that only the key column tells the corrections
    // apart.
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN a JOIN DS_FORM_LAMPIRAN b ON a.KD_FORM = b.KD_FORM "
                "AND a.SEQ = b.SEQ AND a.NOBUKTI = b.NOBUKTI AND a.DAT_FORM = b.DAT_FORM AND "
                "a.KD_PEMBETULAN_KE = 0 AND b.KD_PEMBETULAN_KE = 1")),
        3);
    // Two list headers and the numbered rent entry are expected. The rent entry without a number
    // stays behind in correction 0.
    EXPECT_EQ(selfPaid(1), (QStringList{q("DJasaKonstruksi -"), q("DSewaTnhBgn -"), q("FSewaTnhBgn 12345")}));
    const QString entry = cn.scalar(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn' AND "
                                      "KD_PEMBETULAN_KE = 1"))
                              .toString();
    // source() wrote 0 into this item through KD_PEMBETULAN_KE, so a 1 shows that the text of a
    // self-paid entry is rewritten as well.
    EXPECT_EQ(itemOf(entry, 6), q("1"));
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn' AND KD_PEMBETULAN_KE = 1 "
                "AND TGL_REKAM = '01/04/2009' AND TGL_UBAH = '02/04/2009' AND NIP = ''")),
        1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM LAMPIRAN_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1 AND KD_FORM = "
                      "'DSewaTnhBgn' AND NOBUKTI = '12345'")),
              1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Copy4_2, AnOlderSourceIsRebuiltInTheOlderLayout) {
    source(false);
    ASSERT_TRUE(copyThroughRegistry("F113204", 10, 2008, 0));
    // The 2008 return must keep its 56 items. A copy rebuilt with the 2009 schema would have 107,
    // and later readers would take it for the other layout.
    EXPECT_EQ(stored(q("F113204"), 10, 2008, 1).split(u';').size(), 56);
}

// Each case leaves a different obstacle and expects one message and an untouched database. A null
// message means that the wording is not compared, just the number of messages.
TEST_F(Copy4_2, ACopyIsRefusedOverATargetWithDataOrFromAnEmptySource) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* message;
    } cases[] = {
        {"a list line of the target",
         [&] {
             source();
             // A single line at correction 1 is enough to refuse the copy, even though the target
             // has no return and no list header.
             addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 1, q("x"), q("x"), 3, 2009, 1);
         },
         "SPT Zuvu PPh Pasal 4 Ayat (2) 3/2009 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
        {"a self-paid row of the target",
         [&] {
             source();
             addSelfPaid(q("DSewaTnhBgn"), q("11"), q("-"), q("x"), 3, 2009, 1);
         },
         "SPT Zuvu PPh Pasal 4 Ayat (2) 3/2009 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
        {"nothing to copy", [] {},
         "SPT Zuvu PPh Pasal 4 Ayat (2) 3/2009 Pembetulan Ke-0 Tidak Ditemukan, Data Tidak Disalin"},
        {"a form without its schema",
         [&] {
             source();
             // The clearing at the start of each round does not bring refSchForm back, so this
             // case has to stay the last one. The slip F113312 exists in the source but cannot be
             // rebuilt without its schema row.
             cn.execute(q("DELETE FROM refSchForm WHERE NmForm = 'F113312'"));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so rows of the previous case would otherwise count as
        // source or target data of the next.
        for (const char* t : {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22"})
            cn.execute(q("DELETE FROM ") + q(t));
        c.prepare();
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(copyThroughRegistry("F113204_2009", 3, 2009, 0));
        ASSERT_EQ(messages->shown().size(), 1);
        if (c.message) {
            EXPECT_EQ(messages->shown()[0].text, q(c.message));
        }
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Copy4_2, AMoveCopiesUnderTheNewNpwpOnce) {
    // Starts from correction 2, so the move must write to 3. This shows that the target is derived
    // from the source and is not fixed at 1.
    source(true, 2, kOldNpwp);
    // Another family's return and lines of the period are neither copied nor
    // counted by the refusal.
    addDocument(q("F113203"), q("01"), q("-"), q("x"), 3, 2009, 3, kNpwp, q("114"));
    addLine(q("DS_FORM_LAMPIRAN"), q("D113205"), 1, q("y"), q("y"), 3, 2009, 3);
    const QStringList oldRows = documents(2, kOldNpwp);
    ASSERT_TRUE(moveThroughRegistry("F113204_2009", 3, 2009, 2));
    const QStringList moved = documents(3);
    EXPECT_EQ(moved.size(), 9);  // eight and the other family's return
    EXPECT_EQ(documents(2, kOldNpwp), oldRows);
    // Eight documents of tax kind 113 and three self-paid rows give the eleven texts counted
    // below. The first item of each must be the new NPWP, since changing the key column alone
    // would leave the old one inside the text.
    mv::Cursor c =
        cn.cursor(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 3 AND KD_JENIS_PAJAK = "
                    "'113' UNION ALL SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 3"));
    int texts = 0;
    while (c.next()) {
        ++texts;
        EXPECT_EQ(itemOf(c.value(0).toString(), 1), kNpwp);
    }
    EXPECT_EQ(texts, 11);
    // This other number inside both share-sale slips must survive the move, because the new NPWP
    // belongs in the first item alone.
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 3 AND KD_FORM = 'F113311' AND "
                "DAT_FORM LIKE '%011111111111000%'")),
        2);
    const QStringList after = snapshot();
    // The first move has filled correction 3, so repeating it meets a target with data and must
    // change nothing.
    EXPECT_FALSE(moveThroughRegistry("F113204_2009", 3, 2009, 2));
    EXPECT_EQ(snapshot(), after);
}

TEST_F(Copy4_2, AFailureAtAnyStatementOfACopyLandsNothing) {
    source();
    source(false);
    // The last two paths call the inner copy steps directly. They have to be all-or-nothing by
    // themselves, not just when copyCorrection wraps them.
    struct Path {
        const char* what;
        std::function<bool()> run;
    } paths[] = {
        {"2009 correction", [&] { return copyThroughRegistry("F113204_2009", 3, 2009, 0); }},
        {"older correction", [&] { return copyThroughRegistry("F113204", 10, 2008, 0); }},
        {"2009 data copy alone",
         [&] {
             CF113204_2009 r;
             return r.pCopyAllData(kNpwp, q("113"), 3, 2009, 0);
         }},
        {"older self-paid copy alone",
         [&] {
             CF113204 r;
             return r.pCopyAllDataSSP(kNpwp, q("113"), 10, 2008, 0);
         }},
    };
    // Removes whatever a completed run left at a higher correction. Without this the next path
    // would be refused for a filled target and its statements would never be reached.
    const auto clearTargets = [&] {
        for (const char* t : {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22"})
            cn.execute(q("DELETE FROM %1 WHERE KD_PEMBETULAN_KE > 0").arg(q(t)));
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        clearTargets();
        messages->clear();
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); }, p.run);
        // A lower bound on the count the sweep returns, so that a path stopping early cannot pass
        // as tested.
        EXPECT_GE(swept, 3);
    }
    for (const char* key : {"F113204_2009", "F113204"}) {
        // The moves read from the old NPWP, so the sources are handed over to it here. This must
        // come after the correction paths above, which look for the same rows under kNpwp.
        cn.execute(q("UPDATE DS_FORM_INDUK SET NPWP = ? WHERE KD_PEMBETULAN_KE = 0"), {kOldNpwp});
        cn.execute(q("UPDATE DAT_SSP_PPh22 SET NPWP = ? WHERE KD_PEMBETULAN_KE = 0"), {kOldNpwp});
        clearTargets();
        SCOPED_TRACE(key);
        const bool is2009 = QLatin1StringView(key) == u"F113204_2009";
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); },
            [&] { return moveThroughRegistry(key, is2009 ? 3 : 10, is2009 ? 2009 : 2008, 0); });
        EXPECT_GE(swept, 3);
    }
}

using Store4_2 = Family4_2Fixture;

// Two connections on one file: a store over a row another program changed or
// deleted since the load is refused.
TEST_F(Store4_2, AStoreOverARowChangedOrDeletedSinceTheLoadIsRefused) {
    setUp2009();
    const struct {
        const char* what;
        bool deleted;
    } cases[] = {{"changed", false}, {"deleted", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The return is still there after the "changed" case. This sets it up again if a case that
        // deletes it has run before.
        if (stored(q("F113204")).isEmpty()) setUp2009();
        CF113204_2009 a;
        ASSERT_TRUE(load(a, 3, 2009));
        // Puts ";100;" into the stored text, which is the piece the other connection replaces
        // further down.
        a.aB53(100);
        ASSERT_TRUE(a.pUpdate());  // its own saves pass
        // Another program on a connection of its own.
        const mv::Connection other = db.connection();
        if (c.deleted)
            other.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113204'"));
        else
            other.execute(
                q("UPDATE DS_FORM_INDUK SET DAT_FORM = REPLACE(DAT_FORM, ';100;', ';555;') WHERE "
                  "KD_FORM = 'F113204'"));
        const QString theirs = stored(q("F113204"));
        // Makes sure that the other connection's write really arrived: the replaced value is
        // present in the first case, and in the second the row is gone and the text empty.
        EXPECT_EQ(theirs.contains(q(";555;")), !c.deleted);
        const QStringList before = snapshot();
        messages->clear();
        a.aB53(200);
        EXPECT_FALSE(a.pUpdate());
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text, DocumentStore::changedByOtherText());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(stored(q("F113204")), theirs);
    }
}

TEST_F(Store4_2, AStoreAfterLoadingSeveralReturnsIsRefused) {
    setUp2009();
    setUpReturn<CF113204_2009>(4, 2009);
    CF113204_2009 ret;
    // Searches by number and correction without a period, so both the March and the April return
    // match. With two records loaded there is no single row to store to, and pUpdate must refuse.
    ASSERT_TRUE(ret.pGetBukti(kNpwp, q("-"), q("0")));
    EXPECT_EQ(ret.rs4_2Form().recordCount(), 2);
    const QStringList before = snapshot();
    EXPECT_FALSE(ret.pUpdate());
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(snapshot(), before);

    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113204' AND MS_PAJAK = 4"));
    // The same object is loaded again with one match left and can store once more, so the earlier
    // refusal does not stick to it.
    ASSERT_TRUE(ret.pGetBukti(kNpwp, q("-"), q("0")));
    ret.aB53(42);
    ASSERT_TRUE(ret.pUpdate());
    EXPECT_EQ(itemOf(stored(q("F113204")), 30), q("42"));
}

TEST_F(Store4_2, StoringAndDeletingAreActionsThatReportFailures) {
    setUp2009();
    CF113204_2009 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    ret.aB53(7);
    messages->clear();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return ret.pUpdate(); });
    EXPECT_GE(swept, 1);
    // No table DAT_FORM: the database's error, nothing created.
    messages->clear();
    EXPECT_FALSE(ret.pDelete(q("F113204"), 3, 2009, 0));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM sqlite_master WHERE name = 'DAT_FORM'")), 0);
    // A period without a return: an empty record, and the store fails.
    CF113204_2009 none;
    messages->clear();
    ASSERT_TRUE(load(none, 7, 2009));
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_FALSE(none.pUpdate());
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(stored(q("F113204"), 7, 2009).isEmpty());
}
