/*
 * Checks the copy of a whole return into the next correction, within one NPWP or from an old NPWP
 * to a new one. source() fills correction 0 with the return, its list headers, slips, SSP inputs
 * and lines, and the copy writes correction 1. rowsOf() and linesOf() read either correction back
 * as joined texts, and expected() turns the source rows into what the target must hold. The source
 * rows stay as they were, and a copy that is refused or fails changes nothing.
 */
#include "Fixture22.h"

using namespace fixture22;

namespace {

class Copy22 : public Family22Fixture {
  protected:
    // Relies on setUp() for the return and the list headers, so the family tables have to hold no
    // other return of the period when it is called.
    void source(const QString& npwp = kNpwp, const QString& kind = kCollector) {
        ASSERT_TRUE(setUp(3, 2008, kind, npwp));
        const auto slip = [&](const char* form, const char* docKind, const char* number) {
            addDocument(q(form), q(docKind), q(number),
                        textOf(q(form), {{q("NPWP"), npwp},
                                         {q("MS_PAJAK"), 3},
                                         {q("TH_PAJAK"), 2008},
                                         {q("KD_PEMBETULAN_KE"), 0},
                                         {q("NoBukti"), q(number)},
                                         {q("NPWPLT"), q("011111111111000")},
                                         {q("JmlB5"), 25'000}}),
                        3, 2008, 0, npwp);
        };
        slip("F113303", "02", "000001/PPH22");
        slip("F113304", "03", "000002/PPH22");
        // Numbered "-", so the copy has to leave it out: the return, D113204 and three slips make
        // five rows in correction 0 and four in correction 1.
        slip("F113305", "04", "-");
        // The line names its slip twice, in the number column and inside its text. Both have to
        // come through the copy unchanged.
        addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), 1, q("000001/PPH22"),
                q("3;2008;1;011111111111000;JL A;PT B;000001/PPH22;05/03/2008;1000000;25000"));
        addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), 2, q("000002/PPH22"),
                q("3;2008;2;011111111111000;JL A;PT B;000002/PPH22;06/03/2008;2000000;50000"));
        const auto input = [&](const char* form, const char* docKind, const char* number) {
            addSsp(q(form), q(docKind), q(number),
                   textOf(q(form), {{q("NPWP"), npwp},
                                    {q("MS_PAJAK"), 3},
                                    {q("TH_PAJAK"), 2008},
                                    {q("KD_PEMBETULAN_KE"), 0},
                                    {q("NTTP"), q(number)},
                                    {q("SEQ"), 1},
                                    {q("NPWPLT"), q("022222222222000")},
                                    {q("PPH"), 3000}}),
                   3, 2008, 0, npwp);
        };
        input("PPh22MigasFinal", "05", "1234567890123456");
        addLine(q("LAMPIRAN_SSP_PPh22"), q("D113202"), 1, q("1234567890123456"),
                q("3;2008;PREMIX/SUPER TT;1;022222222222000;PT C;05/03/2008;1000000;3000;1234567890123456"));
        // Left out by the copy for its "-" as well: eight headers and two inputs are ten rows in
        // the source and nine in the target.
        input("PPh22Impor", "10", "-");
    }
    // The rows of a correction: each form, kind, number and text, in stored
    // order.
    QStringList rowsOf(const QString& table, int corr, const QString& npwp = kNpwp) {
        QStringList out;
        // expected() picks these columns by position, form 0, number 2 and text 3, so their order
        // here must stay. The table name goes in with arg() because SQL can bind values but not
        // names.
        mv::Cursor c =
            cn.cursor(q("SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP "
                        "FROM %1 WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? ORDER BY KD_FORM, "
                        "JENIS_DOKUMEN, rowid")
                          .arg(table),
                      {npwp, corr});
        while (c.next()) {
            QStringList r;
            for (int i = 0; i < 7; ++i) r << c.value(i).toString();
            // expected() splits the row at this sign again, so a stored text that contained it
            // would shift the columns.
            out << r.join(u'|');
        }
        return out;
    }
    // Lines are read without regard to the NPWP, and the columns chosen hold neither the NPWP nor
    // the correction. The lists of source and target can therefore be compared as they are, even
    // after a change of NPWP.
    QStringList linesOf(const QString& table, int corr) {
        QStringList out;
        mv::Cursor c = cn.cursor(q("SELECT KD_FORM, COLLNO, SEQ, NOBUKTI, DAT_FORM FROM %1 WHERE "
                                   "KD_PEMBETULAN_KE = ? ORDER BY rowid")
                                     .arg(table),
                                 {corr});
        while (c.next()) {
            QStringList r;
            for (int i = 0; i < 5; ++i) r << c.value(i).toString();
            out << r.join(u'|');
        }
        return out;
    }
    // The source rows as the copy must give them: the correction item 1,
    // the NPWP items the new one where they held the old, no "-" slips or
    // SSP inputs.
    static QStringList expected(const QStringList& rows, const QString& from, const QString& to) {
        QStringList out;
        for (const QString& row : rows) {
            QStringList r = row.split(u'|');
            // The return and the list headers are numbered "-" too, so the number alone cannot
            // decide. F113202 and the codes that begin with D stay, while F113305 and PPh22Impor
            // go.
            if (r[2] == u"-" && r[0] != u"F113202" && !r[0].startsWith(u'D')) continue;
            // The text needs six items or more, as the correction is the sixth: in
            // "NPWP;name;address;3;2008;0" the last 0 becomes 1.
            QStringList items = r[3].split(u';');
            items[5] = q("1");  // KD_PEMBETULAN_KE in every form of the family
            if (items[0] == from) items[0] = to;
            r[3] = items.join(u';');
            out << r.join(u'|');
        }
        return out;
    }
    // corr is the correction to copy from. The rows land in the one after it.
    bool copy(int corr = 0) {
        auto entry = ReturnClasses::instance().create(q("F113202"));
        return entry && entry->copyCorrection(kNpwp, 3, 2008, corr);
    }
};

}  // namespace

TEST_F(Copy22, TheCorrectionCopyTakesEveryDocumentAndLineButTheProvisionalOnes) {
    source();
    const QStringList docs = rowsOf(q("DS_FORM_INDUK"), 0);
    const QStringList ssps = rowsOf(q("DAT_SSP_PPh22"), 0);
    // Copied slips keep their numbers, so the copy must add no row here.
    const qint64 counter = count(q("SELECT COUNT(*) FROM SETTING_NOBUKTI_PPH"));
    ASSERT_TRUE(copy());
    EXPECT_EQ(rowsOf(q("DS_FORM_INDUK"), 1), expected(docs, kNpwp, kNpwp));
    EXPECT_EQ(rowsOf(q("DAT_SSP_PPh22"), 1), expected(ssps, kNpwp, kNpwp));
    EXPECT_EQ(rowsOf(q("DS_FORM_INDUK"), 1).size(), 4);  // return, D113204, two slips
    EXPECT_EQ(rowsOf(q("DAT_SSP_PPh22"), 1).size(), 9);  // D113203, DImporDbyrSdr, six D113202, the SSP
    QStringList lines = linesOf(q("DS_FORM_LAMPIRAN"), 0) + linesOf(q("LAMPIRAN_SSP_PPh22"), 0);
    EXPECT_EQ(linesOf(q("DS_FORM_LAMPIRAN"), 1) + linesOf(q("LAMPIRAN_SSP_PPh22"), 1), lines);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM SETTING_NOBUKTI_PPH")), counter);
    EXPECT_EQ(rowsOf(q("DS_FORM_INDUK"), 0), docs);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Copy22, ACopyThatWouldDoubleOrFindNothingIsRefused) {
    source();
    struct Case {
        const char* what;
        const char* table;
        bool line;
        const char* message;
    } cases[] = {
        {"a document in the target", "DS_FORM_INDUK", false,
         "SPT Zuvu PPh Pasal 22 3/2008 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
        {"an SSP input in the target", "DAT_SSP_PPh22", false,
         "SPT Zuvu PPh Pasal 22 3/2008 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
        {"a line in the target", "LAMPIRAN_SSP_PPh22", true,
         "SPT Zuvu PPh Pasal 22 3/2008 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak Disalin"},
    };
    // Each case must meet just its own obstacle in correction 1. DS_FORM_LAMPIRAN needs no
    // clearing, as no case puts a row there and a refused copy writes none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1"));
        cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1"));
        cn.execute(q("DELETE FROM LAMPIRAN_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1"));
        if (c.line)
            addLine(q(c.table), q("D113203"), 1, q("X"), q("x"), 3, 2008, 1);
        else if (QLatin1StringView(c.table) == u"DS_FORM_INDUK")
            addDocument(q("F113303"), q("02"), q("000009/PPH22"), q("x"), 3, 2008, 1, kOldNpwp);
        else
            addSsp(q("PPh22Impor"), q("10"), q("9"), q("x"), 3, 2008, 1, kOldNpwp);
        // Taken after the obstacle is in place, so the comparison covers that row as well.
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(copy());
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text, q(c.message));
        EXPECT_EQ(snapshot(), before);
    }
    // With the source gone the message names correction 0, the one looked for, and not the target.
    clearFamily();
    messages->clear();
    EXPECT_FALSE(copy());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text,
              q("SPT Zuvu PPh Pasal 22 3/2008 Pembetulan Ke-0 Tidak Ditemukan, Data Tidak Disalin"));
}

TEST_F(Copy22, AFailureAtAnyStatementOfEitherCopyLandsNothing) {
    source();
    int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return copy(); });
    EXPECT_GE(swept, 10);
    // Rows left in correction 1 would get the second copy refused, as the test above shows, so the
    // four tables are cleared of it between the sweeps.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1"));
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1"));
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = 1"));
    cn.execute(q("DELETE FROM LAMPIRAN_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1"));
    swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); },
        [&] {
            auto entry = ReturnClasses::instance().create(q("F113202"));
            // The source was stored under kNpwp, so this copy runs from kNpwp to kOldNpwp, the
            // reverse of the test below. The first argument is the NPWP copied from.
            return entry->copyCorrectionFromOldNpwp(kNpwp, kOldNpwp, 3, 2008, 0);
        });
    EXPECT_GE(swept, 10);
}

TEST_F(Copy22, TheMoveGivesTheNewNpwpWhereTheOldOneStood) {
    for (const QString& kind : {kCollector, q("Bukan Pemungut")}) {
        SCOPED_TRACE(kind.toStdString());
        clearFamily();
        source(kOldNpwp, kind);
        // A non-collector's import list names its collector.
        if (kind != kCollector)
            cn.execute(q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = ? WHERE KD_FORM = 'D113203'"),
                       {q("033333333333000;BANK X;JL B;3;2008;0;0")});
        // Read after the change of the import list, so that expected() starts from the text the
        // copy will meet.
        const QStringList docs = rowsOf(q("DS_FORM_INDUK"), 0, kOldNpwp);
        const QStringList ssps = rowsOf(q("DAT_SSP_PPh22"), 0, kOldNpwp);
        const QStringList lines = linesOf(q("DS_FORM_LAMPIRAN"), 0) + linesOf(q("LAMPIRAN_SSP_PPh22"), 0);
        auto entry = ReturnClasses::instance().create(q("F113202"));
        ASSERT_TRUE(entry->copyCorrectionFromOldNpwp(kOldNpwp, kNpwp, 3, 2008, 0));
        EXPECT_EQ(rowsOf(q("DS_FORM_INDUK"), 1), expected(docs, kOldNpwp, kNpwp));
        EXPECT_EQ(rowsOf(q("DAT_SSP_PPh22"), 1), expected(ssps, kOldNpwp, kNpwp));
        // The rows under the old NPWP must still be there, so the move is a copy and not a
        // renaming.
        EXPECT_EQ(rowsOf(q("DS_FORM_INDUK"), 0, kOldNpwp), docs);
        EXPECT_EQ(rowsOf(q("DAT_SSP_PPh22"), 0, kOldNpwp), ssps);
        EXPECT_EQ(linesOf(q("DS_FORM_LAMPIRAN"), 1) + linesOf(q("LAMPIRAN_SSP_PPh22"), 1), lines);
        const QString header = stored(q("DAT_SSP_PPh22"), q("D113203"), {}, 1);
        // A collector's own NPWP is replaced by the new one. For a non-collector the header names
        // somebody else, which is not the old NPWP and so must stay.
        EXPECT_EQ(header.section(u';', 0, 0), kind == kCollector ? kNpwp : q("033333333333000"));
        const QString oilGas = stored(q("DAT_SSP_PPh22"), q("D113202"), q("08"), 1);
        // The oil and gas header of a non-collector has an empty NPWP, and the copy must not fill
        // it in.
        EXPECT_EQ(oilGas.section(u';', 0, 0), kind == kCollector ? kNpwp : QString());
        // The payee stays.
        EXPECT_TRUE(stored(q("DS_FORM_INDUK"), q("F113303"), {}, 1).contains(q(";011111111111000;")));
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    }
}
