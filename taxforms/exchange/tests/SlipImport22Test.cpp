// The slip import of PPh 22 files: the commodities a file names, the
// headers of the period with one oil and gas list per commodity, the
// collection slips and payments of a collector and of a non-collector with
// their lines, the recomputation, and that a failure or a cancel leaves the
// store as it was.

#include <gtest/gtest.h>

#include "CImporBP.h"
#include "SlipImport.h"
#include "SlipImportFixture.h"
#include "mv/ActionScope.h"

using namespace slipimporttest;
using Kind = SlipImport::Result::Kind;

namespace {

// Both parties are written as number;name;address, the order in which the document texts hold a
// party. Some list lines use another order (those of D113203 put the address before the name), so
// they are spelled out where they are checked.
const QString kProfile = QStringLiteral("012345674123000;PT CONTOH;JL MERDEKA 1");
// Must agree with columns 5 to 7 that row22 fills in, since the payment tests look for the row's
// other party under this text.
const QString kOther = QStringLiteral("987654324012000;PT MINYAK;JL KILANG 2");

// A PPh 22 row as the screens hand it over: "0" in every number column, the
// other party, number and date, the given columns (counted from 1) set.
QStringList row22(const char* form, const char* number,
                  std::initializer_list<std::pair<int, const char*>> at = {}) {
    // All 39 columns exist from the start, so a column given in `at` must lie between 1 and 39;
    // nothing here checks it.
    QStringList r(39, q("0"));
    r[0] = q(form);
    r[4] = kPayee;
    r[5] = q("PT MINYAK");
    r[6] = q("JL KILANG 2");
    r[7] = q(number);
    r[8] = q("10/03/2009");
    r[9] = q("SOLAR");
    // These columns hold text, so they start empty instead of "0".
    for (int c : {12, 26, 30, 34, 39}) r[c - 1] = QString();
    // Applied last, so a test can also replace a default: {10, "PREMIUM"} overwrites the SOLAR set
    // above at index 9.
    for (const auto& [column, text] : at) r[column - 1] = q(text);
    return r;
}

// Runs whole imports for March 2009, correction 0, and reads back the documents, list headers and
// lines they leave in the tables.
class SlipImport22Test : public SlipImportTest {
  protected:
    // Codes are given out after the highest one stored, so the table must hold no commodity of
    // this article for the expected codes to start at 02.
    SlipImport22Test() { cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22")); }
    // A commodity that a row names beyond SOLAR and PREMIUM has to be passed in `commodities`, as
    // the tests with PERTAMAX do.
    SlipImport::Result import22(const QList<QStringList>& rows, bool collector,
                                const QStringList& commodities = {q("SOLAR"), q("PREMIUM")}) {
        QList<SlipImport::Row> numbered;
        int line = 1;
        for (const QStringList& r : rows) numbered << SlipImport::Row{r, line++};
        SlipImport::Lists lists;
        lists.commodities = commodities;
        lists.collector = collector;
        return SlipImport::run(q("22"), {kNpwp, 3, 2009, 0}, numbered, CodeSets::Layout{}, lists);
    }
    // One string per record, its cells joined by spaces. Names contain spaces too, so the result
    // is good for comparing whole, not for splitting back into cells.
    QStringList rows(const QString& sql, const mv::Params& p = {}) {
        QStringList out;
        mv::Recordset rs = cn.query(sql, p);
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.value(c).toString();
            out << cells.join(u' ');
        }
        return out;
    }
    // The default number "-" is the one the period's headers are stored under. Where several
    // documents match, as with one D113202 per commodity, the one with the lowest rowid is
    // returned.
    QString text(const char* table, const char* form, const char* number = "-") {
        return cn
            .scalar(q("SELECT DAT_FORM FROM %1 WHERE KD_FORM = ? AND NOBUKTI = ? ORDER BY rowid LIMIT 1")
                        .arg(QLatin1StringView(table)),
                    {q(form), q(number)})
            .toString();
    }
    // Gives "COLLNO SEQ DAT_FORM" in rowid order. Lines of payments are in the default table;
    // those of the collection slips' list D113204 need DS_FORM_LAMPIRAN named.
    QStringList linesOf(const char* form, const char* table = "LAMPIRAN_SSP_PPh22") {
        return rows(q("SELECT COLLNO, SEQ, DAT_FORM FROM %1 WHERE KD_FORM = ? ORDER BY rowid")
                        .arg(QLatin1StringView(table)),
                    {q(form)});
    }
    // The last message shown, or an empty string if there was none; it is streamed into the
    // assertions so that a failed import tells its reason.
    QString failure() { return messages->shown().isEmpty() ? QString() : messages->shown().last().text; }
};

// Imports with no rows at all, so that what changes in the commodity table comes from the names in
// the lists alone.
class Commodities22Test : public SlipImportTest {
  protected:
    Commodities22Test() { cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22")); }
    // Stored with a net tariff of 1, while the import adds a commodity with 0: the last cell in
    // commodities() thus tells a row that was there before from one the import wrote.
    void stored(const char* code, const char* name) {
        cn.execute(
            q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES (?, "
              "?, 22, 1)"),
            {q(code), q(name)});
    }
    // An import that names the commodities; whether it landed.
    bool add(const QStringList& names) {
        SlipImport::Lists lists;
        lists.commodities = names;
        return SlipImport::run(q("22"), {kNpwp, 3, 2009, 0}, {}, CodeSets::Layout{}, lists).kind ==
               SlipImport::Result::Kind::Landed;
    }
    // Each entry reads "code name article tariff". The order is by rowid, not by code, so that
    // last() gives the commodity added most recently.
    QStringList commodities() {
        QStringList out;
        mv::Recordset rs =
            cn.query(q("SELECT KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO FROM "
                       "JENIS_KOMODITI WHERE PASAL = 22 ORDER BY rowid"));
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               rs.value(3).toString()}
                       .join(u' ');
        }
        return out;
    }
};

}  // namespace

TEST_F(Commodities22Test, ANewCommodityTakesTheNextTwoDigitCode) {
    // The blanks around the name are not stored, and with an empty table the first code given is
    // 02, not 01.
    ASSERT_TRUE(add({q(" SOLAR ")}));
    EXPECT_EQ(commodities(), QStringList{q("02 SOLAR 22 0")});

    struct Case {
        const char* highest;
        const char* next;
    };
    // 08 to 09 must keep its leading zero, 09 to 10 carries into the first digit, and 98 to 99
    // reaches the last code there is.
    for (const Case& c : {Case{"08", "09"}, Case{"09", "10"}, Case{"98", "99"}}) {
        SCOPED_TRACE(c.highest);
        // Without this, PREMIUM from the round before would be known by its name and get no new
        // code.
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        stored(c.highest, "AVTUR");
        ASSERT_TRUE(add({q("PREMIUM")}));
        EXPECT_EQ(commodities().last(), q("%1 PREMIUM 22 0").arg(QLatin1StringView(c.next)));
    }
}

TEST_F(Commodities22Test, ACommodityIsKnownByItsNameInAnyCase) {
    stored("03", "SOLAR");
    // The list's provisional code is not stored.
    ASSERT_TRUE(add({q("solar")}));
    // Code 03, the capitals and the tariff of 1 are all unchanged: the match neither adds a second
    // row nor rewrites the stored one.
    EXPECT_EQ(commodities(), QStringList{q("03 SOLAR 22 1")});
    // With the codes used up, names already stored need none.
    stored("99", "AVTUR");
    ASSERT_TRUE(add({q("Avtur"), q("SOLAR")}));
    // The limit matters only when a name needs a new code; a highest code of 99 alone raises no
    // message.
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Commodities22Test, NoCodePastNinetyNine) {
    const QString full = q("Kode Komoditi Sudah Mencapai 99, Komoditi Tidak Dapat Ditambahkan");
    struct Case {
        const char* highest;
        QStringList names;
    };
    // From 98, PREMIUM could still take 99 but AVTUR finds no code left, so the first name must be
    // undone with the second. A stored code already past the limit, 100, is refused like 99.
    const Case cases[] = {
        {"98", {q("PREMIUM"), q("AVTUR")}}, {"99", {q("PREMIUM")}}, {"100", {q("PREMIUM")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        stored(c.highest, "SOLAR");
        // Taken after the case's own row is in place, so the comparison shows only what the import
        // did.
        const QStringList before = store();
        // Exactly one message is expected per case, so those of the round before must go first.
        messages->clear();
        EXPECT_FALSE(add(c.names));
        EXPECT_EQ(store(), before);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown().first().text, full);
    }
}

// ---------------------------------------------------------------------------
// Header build

TEST_F(SlipImport22Test, TheHeaderBuildOfANonCollectorLeavesTheCollectorOpen) {
    // No rows are given: the commodities and the period's headers are stored even when there is no
    // slip to import.
    ASSERT_EQ(import22({}, false, {q("SOLAR"), q("PREMIUM"), q("AVTUR")}).kind, Kind::Landed)
        << failure().toStdString();
    EXPECT_EQ(
        rows(q("SELECT KODE_KOMODITI, NAMA_KOMODITI FROM JENIS_KOMODITI WHERE PASAL = 22 ORDER BY rowid")),
        (QStringList{q("02 SOLAR"), q("03 PREMIUM"), q("04 AVTUR")}));
    // One list per commodity, in the order the names were given, each with its own document type
    // from 09 to 11. The three empty fields in front are the number, name and address of the
    // collector, who is not known here.
    EXPECT_EQ(
        rows(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' ORDER BY rowid")),
        (QStringList{q("09 ;;;3;2009;0;SOLAR;0.3;0;0;0;0"), q("10 ;;;3;2009;0;PREMIUM;0.3;0;0;0;0"),
                     q("11 ;;;3;2009;0;AVTUR;0.3;0;0;0;0")}));
    // The NPWP column still holds the taxpayer's number, although the text leaves the party empty.
    EXPECT_EQ(rows(q("SELECT NPWP, JENIS_DOKUMEN, DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113203'")),
              QStringList{kNpwp + q(" 08 ;;;3;2009;0;0")});
    // The list of self-paid imports, and the list of collection slips below, name the taxpayer
    // even with the collector flag off.
    EXPECT_EQ(rows(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DImporDbyrSdr'")),
              QStringList{q("12 ") + kProfile + q(";3;2009;0;0;0")});
    EXPECT_EQ(rows(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'")),
              QStringList{q("09 ") + kProfile + q(";3;2009;0;0;0")});
}

TEST_F(SlipImport22Test, TheHeadersOfACollectorNameTheAgent) {
    CImporBP imp;
    mv::ActionScope scope;
    // The build is called directly, inside the test's own scope. With the flag on, the fields that
    // stay empty for a non-collector hold the taxpayer's profile.
    ASSERT_TRUE(imp.pBuildSPTPPh22(kNpwp, 3, 2009, 0, {q("SOLAR")}, true));
    EXPECT_EQ(text("DAT_SSP_PPh22", "D113202"), kProfile + q(";3;2009;0;SOLAR;0.3;0;0;0;0"));
    EXPECT_EQ(text("DAT_SSP_PPh22", "D113203"), kProfile + q(";3;2009;0;0"));
    EXPECT_EQ(text("DS_FORM_INDUK", "F113202"), kProfile + q(";3;2009;0;20/06/2009;20/06/2009"));
    // A second build writes nothing.
    const QStringList before = store();
    ASSERT_TRUE(imp.pBuildSPTPPh22(kNpwp, 3, 2009, 0, {q("SOLAR")}, true));
    EXPECT_EQ(store(), before);
    // Both builds were only looked at from within the scope, and are undone here.
    scope.rollback();
}

// ---------------------------------------------------------------------------
// Collection slips

TEST_F(SlipImport22Test, CollectionSlipsStoreWhatTheirFormsHold) {
    QStringList imports = row22("F113303", "P1", {{14, "1000"}, {17, "500"}, {38, "75"}});
    // Columns 20 to 37 get a 9 that an F113303 has no place for. None may turn up in the stored
    // text or in the line's gross, which stays 1000 + 500 = 1500.
    for (int c = 20; c <= 37; ++c) imports[c - 1] = q("9");
    QStringList industry = row22("F113304", "P2",
                                 {{14, "1"},
                                  {17, "2"},
                                  {20, "3"},
                                  {23, "4"},
                                  {26, "SEMEN"},
                                  {27, "5"},
                                  {30, "KERTAS"},
                                  {31, "6"},
                                  {34, "BAJA"},
                                  {35, "7"}});
    // Replaces SEMEN in column 26. The gross of P2 is the sum of columns 14, 17, 20, 23, 27, 31
    // and 35: 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28, and would be 128 if this text were counted.
    industry[25] = q("100");  // a sector text that reads as a number is not an amount
    // The tax of an F113305 comes from column 16: the line of P3 must show 64, not the 99 in
    // column 38, which is where the F113303 row has its tax.
    const auto r =
        import22({imports, industry, row22("F113305", "P3", {{14, "800"}, {16, "64"}, {38, "99"}})}, true);
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(r.stored, 3);
    const QStringList s = text("DS_FORM_INDUK", "F113303", "P1").split(u';');
    ASSERT_EQ(s.size(), 50);
    // The last 27 of the 50 fields. The values 10, 20 and so on to 60 are the form's own, as the
    // row gives no such amounts; only the 75 comes from column 38.
    EXPECT_EQ(s.mid(23).join(u';'), q("0;10;0;0;10;0;0;20;0;0;30;0;0;40;0;0;50;0;0;60;0;0;75;0;0;0;0"));
    EXPECT_EQ(linesOf("D113204", "DS_FORM_LAMPIRAN"),
              (QStringList{q("0 1 3;2009;1;987654324012000;JL KILANG 2;PT MINYAK;P1;10/03/2009;1500;75"),
                           q("0 2 3;2009;2;987654324012000;JL KILANG 2;PT MINYAK;P2;10/03/2009;28;0"),
                           q("0 3 3;2009;3;987654324012000;JL KILANG 2;PT MINYAK;P3;10/03/2009;800;64")}));
    // The list header is stored by its class with the totals of its lines.
    const mv::Recordset list = mv::test::stored(cn, {kNpwp, q("D113204"), 3, 2009, 0});
    // The gross is 1500 + 28 + 800 = 2328, and the tax below is 75 + 0 + 64 = 139.
    EXPECT_EQ(list.value(q("TotObjPPh22")).toDouble(), 2328);
    EXPECT_EQ(list.value(q("TotPPh22")).toDouble(), 139);
}

// ---------------------------------------------------------------------------
// Payments

TEST_F(SlipImport22Test, FinalOilAndGasLinesAreNumberedAcrossCommodities) {
    // SOLAR, PREMIUM, then SOLAR again: numbering by commodity would give 1, 1, 2 instead of the
    // 1, 2, 3 expected.
    const auto r = import22({row22("PPh22MigasFinal", "N1", {{14, "100"}, {16, "1"}}),
                             row22("PPh22MigasFinal", "N2", {{10, "PREMIUM"}, {14, "200"}, {16, "2"}}),
                             row22("PPh22MigasFinal", "N3", {{14, "300"}, {16, "3"}})},
                            true);
    ASSERT_EQ(r.kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(rows(q("SELECT SEQ FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'D113202' ORDER BY rowid")),
              (QStringList{q("1"), q("2"), q("3")}));
    const QStringList solar =
        rows(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' AND DAT_FORM LIKE '%;SOLAR;%'"));
    ASSERT_EQ(solar.size(), 1);
    // Fields 8 and 9 of the header are its gross and tax. They sum only the commodity's own lines,
    // N1 and N3: 100 + 300 = 400 and 1 + 3 = 4.
    EXPECT_EQ(solar.first().split(u';').mid(8, 2), (QStringList{q("400"), q("4")}));
}

TEST_F(SlipImport22Test, ThePartiesOfAPaymentFollowTheCollectorFlag) {
    const QStringList sale = row22("PPh22MigasFinal", "N1", {{14, "100"}, {16, "1"}, {39, "INV"}});
    const QStringList import = row22("PPh22Impor", "I1", {{14, "500"}, {16, "25"}, {39, "PIB"}});
    ASSERT_EQ(import22({sale, import}, true).kind, Kind::Landed) << failure().toStdString();
    // For a collector the taxpayer stands first in the document and the row's other party second,
    // and the list line names the other party.
    EXPECT_EQ(text("DAT_SSP_PPh22", "PPh22MigasFinal", "N1"),
              kProfile + q(";3;2009;0;SOLAR;10/03/2009;N1;1;") + kOther + q(";100;1;INV"));
    EXPECT_EQ(linesOf("D113202"),
              QStringList{q("0 1 3;2009;SOLAR;1;987654324012000;PT MINYAK;10/03/2009;100;1;N1")});
    EXPECT_EQ(text("DAT_SSP_PPh22", "PPh22Impor", "I1"),
              kProfile + q(";3;2009;0;10/03/2009;I1;1;") + kOther + q(";500;25;PIB"));
    // This line carries the tax of 25 but not the gross of 500, and ends with the text of column
    // 39; the oil and gas line above leaves that text out.
    EXPECT_EQ(linesOf("D113203"),
              QStringList{q("0 1 3;2009;1;987654324012000;JL KILANG 2;PT MINYAK;25;I1;PIB")});

    // The same two payments are imported again, so their documents and lines must go first, or
    // they would count as already stored. The list headers in this table go with them and are
    // built anew, this time for a non-collector.
    cn.execute(q("DELETE FROM DAT_SSP_PPh22"));
    cn.execute(q("DELETE FROM LAMPIRAN_SSP_PPh22"));
    ASSERT_EQ(import22({sale, import}, false).kind, Kind::Landed) << failure().toStdString();
    // With the flag off the two parties change places, and the list lines below name the taxpayer
    // instead.
    EXPECT_EQ(text("DAT_SSP_PPh22", "PPh22MigasFinal", "N1"),
              kOther + q(";3;2009;0;SOLAR;10/03/2009;N1;1;") + kProfile + q(";100;1;INV"));
    EXPECT_EQ(linesOf("D113202"),
              QStringList{q("0 1 3;2009;SOLAR;1;012345674123000;PT CONTOH;10/03/2009;100;1;N1")});
    EXPECT_EQ(linesOf("D113203"),
              QStringList{q("0 1 3;2009;1;012345674123000;JL MERDEKA 1;PT CONTOH;25;I1;PIB")});
}

TEST_F(SlipImport22Test, APaymentWhoseDocumentWasDeletedTakesItsLinesNumber) {
    const QStringList first = row22("PPh22MigasFinal", "N1", {{14, "100"}, {16, "1"}});
    ASSERT_EQ(import22({first, row22("PPh22MigasFinal", "N2", {{14, "5"}, {16, "1"}})}, true).kind,
              Kind::Landed);
    // Only the document goes; its line in D113202 stays behind with number 1.
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal' AND NOBUKTI = 'N1'"));
    const auto r = import22({first}, true);
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 1);
    // Field 9 is the document's number within the list. It is 1 again, taken from the line left
    // behind, where a fresh number after N2 would be 3; the line count below shows that no second
    // line was written.
    EXPECT_EQ(text("DAT_SSP_PPh22", "PPh22MigasFinal", "N1").split(u';').value(9), q("1"));
    EXPECT_EQ(linesOf("D113202").size(), 2);
}

TEST_F(SlipImport22Test, ASelfPaidImportIsStoredOnceAndNotCountedInTheReturn) {
    // Amounts with a decimal comma. The fraction is dropped, not rounded: 10,75 is stored as 10
    // and 2,5 as 2, in the document and its line alike.
    const QStringList paid = row22("PPh22ImporDbyrSdr", "S1", {{14, "10,75"}, {16, "2,5"}, {39, "PIB-1"}});
    const QStringList import = row22("PPh22Impor", "I1", {{14, "500"}, {16, "25"}});
    ASSERT_EQ(import22({paid, import}, false).kind, Kind::Landed) << failure().toStdString();
    EXPECT_EQ(text("DAT_SSP_PPh22", "PPh22ImporDbyrSdr", "S1"),
              kProfile + q(";3;2009;0;10/03/2009;S1;1;10;2;PIB-1"));
    // The line's gross is its SSP's, whole.
    EXPECT_EQ(linesOf("DImporDbyrSdr"), QStringList{q("0 1 3;2009;1;10;2;S1;10/03/2009;PIB-1")});
    const auto again = import22({paid}, false);
    ASSERT_EQ(again.kind, Kind::Landed);
    EXPECT_EQ(again.alreadyStored, 1);
    EXPECT_EQ(linesOf("DImporDbyrSdr").size(), 1);
    // Two payments were stored, but the return counts only I1; S1 stays in its own list.
    EXPECT_EQ(mv::test::stored(cn, {kNpwp, q("F113202"), 3, 2009, 0}).value(q("C2")).toDouble(), 1);
}

// ---------------------------------------------------------------------------
// Failure and cancel

namespace {

// One row of each form these tests import, every one with its own number and amount. A4 names
// PERTAMAX, which is not in the default list, so the callers pass it and the import has a
// commodity to add.
QList<QStringList> everyForm22() {
    return {row22("F113303", "A1", {{14, "10"}}),
            row22("F113304", "A2", {{14, "20"}}),
            row22("F113305", "A3", {{14, "30"}}),
            row22("PPh22MigasFinal", "A4", {{10, "PERTAMAX"}, {14, "40"}}),
            row22("PPh22MigasTdkFinal", "A5", {{14, "50"}}),
            row22("PPh22Impor", "A6", {{14, "60"}}),
            row22("PPh22ImporDbyrSdr", "A7", {{14, "70"}})};
}

}  // namespace

TEST_F(SlipImport22Test, EveryFailureLeavesTheStoreAsItWas) {
    const QList<QStringList> file = everyForm22();
    const auto state = [&] { return store(); };
    // The flag decides which party the headers and payments name, so the sweep goes over both ways
    // of building them.
    for (const bool collector : {true, false}) {
        SCOPED_TRACE(collector);
        // The lower bound keeps a sweep that got through hardly anything from passing.
        EXPECT_GT(mv::test::sweepFaults(
                      *messages, state,
                      [&] {
                          return import22(file, collector, {q("SOLAR"), q("PERTAMAX")}).kind == Kind::Landed;
                      }),
                  20);
    }
}

TEST_F(SlipImport22Test, ACancelAddsNoCommodity) {
    const QList<QStringList> file = everyForm22();
    const QStringList before = store();
    // A cancel at the first step and one further on, when earlier steps have already gone through.
    for (qint64 at : {1, 4}) {
        SCOPED_TRACE(at);
        // A new object for each round, so that no state of the cancel before carries over.
        auto progress = std::make_shared<mv::ScriptedProgress>();
        progress->cancelAt(at);
        mv::setProgress(progress);
        EXPECT_EQ(import22(file, true, {q("PERTAMAX")}).kind, Kind::Cancelled);
        EXPECT_EQ(store(), before);
    }
    // Lets the first progress run pass in full and refuses the first step after a second start(),
    // so the cancel falls in a later stage of the import than the start of its work.
    class CancelSecond : public mv::Progress {
      public:
        void start(const QString&, qint64) override { ++starts; }
        bool step(qint64) override { return starts < 2; }
        void finish() override {}
        int starts = 0;
    };
    mv::setProgress(std::make_shared<CancelSecond>());
    // This round runs with the collector flag off; the commodity and the headers must be gone here
    // as well.
    EXPECT_EQ(import22(file, false, {q("PERTAMAX")}).kind, Kind::Cancelled);
    EXPECT_EQ(store(), before);
    // A cancel is not reported as a failure: none of the three rounds may show a message.
    EXPECT_TRUE(messages->shown().isEmpty());
}
