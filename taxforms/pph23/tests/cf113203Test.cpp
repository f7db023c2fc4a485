/*
 * Runs the return object cf113203 and the code around it against a test database: creation,
 * totals, default rates, counts, correction copies, payment recounts and the reporting file. A
 * return starts as a row with a short text, is loaded into the object, totalled by pHitPjk3203,
 * rated by getTaxRate and stored by pUpdate as a text of 101 items. Those calls build on each
 * other in that order. The fixtures set up such periods, and the tests read the stored rows back.
 * Refusals and faults are checked by comparing snapshots of the database and counting messages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "CGeneralClass.h"
#include "CImporSSPPBK.h"
#include "CLaporData.h"
#include "CSSP.h"
#include "DocumentStore.h"
#include "Fixture2326.h"
#include "PaymentRecount.h"
#include "ReportingAmounts.h"
#include "ReportingFile.h"
#include "ReturnClasses.h"
#include "cf113203.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;
namespace vb = mv::vb;

const QString kNpwp = QStringLiteral("012345674123000");
const QString kOtherNpwp = QStringLiteral("098765432123000");
const QString kName = QStringLiteral("PT CONTOH");
const QString kAddress = QStringLiteral("JL MERDEKA 1");
const QDate kToday(2008, 11, 10);

// Step 16's fixture (the service tables, the slip forms' schemas), today 10
// November 2008 and an agent of its own.
class OlderReturnTest : public fixture2326::Family2326Test {
  protected:
    // The clock is fixed so that dates taken from the current day are the same on every run and
    // can be compared with constants such as 10/11/2008.
    OlderReturnTest() { mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30)))); }

    // The defaults name the return of 10/2008, correction 0. A return is stored under the number
    // "-", the same number that marks a slip still being entered.
    static mv::test::DocumentKey key(const QString& form, int month = 10, int year = 2008, int corr = 0,
                                     const QString& number = QStringLiteral("-"),
                                     const QString& npwp = kNpwp) {
        return {npwp, form, month, year, corr, number};
    }
    QString datForm(const QString& form, int month = 10, int year = 2008, int corr = 0,
                    const QString& number = QStringLiteral("-"), const QString& npwp = kNpwp) {
        return mv::test::datForm(cn, key(form, month, year, corr, number, npwp));
    }
    // The list counts from 0, so item 94 of the text is items()[93].
    QStringList items(int month = 10, int year = 2008, int corr = 0) {
        return datForm(QStringLiteral("F113203"), month, year, corr).split(u';');
    }

    // The return of a period as the set-up leaves it: created, totalled,
    // rated and stored.
    void createReturn(int month = 10, int year = 2008, int corr = 0, const QString& npwp = kNpwp) {
        cf113203 ret;
        // Creation writes the rows but does not fill this object, so the load below is needed
        // before the totals. The last argument is the first day of the following month; addMonths
        // carries December 2008 over to 01/01/2009. A failed ASSERT leaves this helper and not the
        // calling test.
        ASSERT_TRUE(ret.pCreateF113203Hdr(npwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114"),
                                          kToday, kName, kAddress, QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(load(ret, month, year, corr, npwp));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.getTaxRate());
        ASSERT_TRUE(ret.pUpdate());
    }
    static bool load(cf113203& ret, int month = 10, int year = 2008, int corr = 0,
                     const QString& npwp = kNpwp) {
        return ret.pGetF113203(npwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114"));
    }
    // The stored return with these cells, totalled and stored.
    void storeCells(const QVariantMap& cells, int month = 10, int year = 2008, int corr = 0) {
        cf113203 ret;
        ASSERT_TRUE(load(ret, month, year, corr));
        // The Recordset taken here shares its record with the object, so what is set on it is what
        // pHitPjk3203 totals and pUpdate stores. It goes past the cell members, so setting a
        // factor this way does not work out the free line's tax.
        mv::Recordset rs = ret.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.pUpdate());
    }

    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 10, int year = 2008, int corr = 0, const QString& npwp = kNpwp,
                     const QString& taxKind = QStringLiteral("114")) {
        mv::test::addDocument(cn, key(form, month, year, corr, number, npwp), kind, taxKind, text);
    }
    // An older PPh 23 slip (or any slip of the family) by field name.
    void addSlip(const QString& form, const QString& kind, const QString& number, QVariantMap values,
                 int month = 10, int year = 2008, int corr = 0, const QString& npwp = kNpwp) {
        // The key values replace the caller's, so the text of a slip agrees with the columns of
        // its row. The form code serves as the schema name too, which gives an F113306 slip the
        // older layout.
        values.insert(q("NPWP"), npwp);
        values.insert(q("MS_PAJAK"), month);
        values.insert(q("TH_PAJAK"), year);
        values.insert(q("KD_PEMBETULAN_KE"), corr);
        values.insert(q("NOBUKTI"), number);
        addDocument(form, kind, number, mv::test::textOf(cn, form, values), month, year, corr, npwp);
    }
    // Adds one line of the list D113205. The table is filled without an NPWP, and SEQ is 1 for
    // each line, so lines are told apart by collNo and number.
    void addLine(int collNo, const QString& number, const QString& text, int month = 10, int year = 2008,
                 int corr = 0) {
        cn.execute(q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                     "SEQ, NOBUKTI, DAT_FORM) VALUES ('D113205', ?, ?, ?, ?, 1, ?, ?)"),
                   {month, year, corr, collNo, number, text});
    }
    // The period is one text of month and year, such as 012008 for January 2008. The amount is a
    // QVariant so that it is handed to the query as given.
    void addSsp(const QString& period, int article, const QString& map, const QVariant& amount,
                const QString& npwp = kNpwp) {
        cn.execute(q("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                     "JmlByr) VALUES (1, ?, ?, ?, ?, '100', ?, '1234567890123456', ?)"),
                   {article, npwp, period, map, QDate(2008, 11, 5), amount});
    }
    // Unlike the payments added by addSsp, a transfer holds its month and year in two columns. Its
    // tax code is 411124 unless a test changes it afterwards.
    void addPbk(int article, int month, int year, const QString& number, double amount,
                const QString& npwp = kNpwp) {
        cn.execute(q("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                     "TanggalBerlaku, JumlahPBK, KodeJnsPjk) VALUES (?, ?, ?, ?, ?, ?, ?, '411124')"),
                   {article, number, month, year, npwp, QDate(2008, 11, 6), amount});
    }

    // Runs members as one unit of work. When they return false the commit is skipped, and the
    // tests expect the database to be as it was before the scope was opened.
    static bool action(const std::function<bool()>& members) {
        mv::ActionScope scope;
        return members() && scope.commit();
    }
};

// ---------------------------------------------------------------------------
// The set-up's sequence through the registry

TEST_F(OlderReturnTest, TheSetUpCreatesLoadsTotalsRatesAndStoresThroughTheRegistry) {
    // Works through the ReturnClass interface, as a caller that knows just the form code would,
    // and checks that the registry hands out an object with this form's cell names.
    std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(q("F113203"));
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->formCode(), q("F113203"));
    EXPECT_EQ(ret->taxKind(), q("114"));
    EXPECT_EQ(ret->paymentCountCell(), q("C1"));
    EXPECT_EQ(ret->paymentCountTickCell(), q("CHKC1"));
    EXPECT_EQ(ret->proxyTickCell(), q("CHKC2"));
    EXPECT_EQ(ret->reportDateCell(), q("TGL_LAPOR"));

    // Creation stores two documents: the return with its first eight items, and the list header
    // D113205 with four amounts of 0. The count below expects both rows to carry today as record
    // and change date and an empty NIP.
    ASSERT_TRUE(ret->createReturn(kNpwp, 10, 2008, 0, kName, kAddress, QDate(2008, 11, 1), kToday));
    EXPECT_EQ(datForm(q("F113203")),
              q("012345674123000;PT CONTOH;JL MERDEKA 1;10;2008;0;01/11/2008;01/11/2008"));
    EXPECT_EQ(datForm(q("D113205")), q("012345674123000;PT CONTOH;JL MERDEKA 1;10;2008;0;0;0;0;0"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE TGL_REKAM = '10/11/2008' AND TGL_UBAH = "
                      "'10/11/2008' AND NIP = '' AND KD_JENIS_PAJAK = '114'")),
              2);

    // The order matters: totals need a loaded record, the default rates are put into the same
    // record, and nothing reaches the database until store. The stored text grows from 8 to 101
    // items.
    ASSERT_TRUE(ret->load(kNpwp, 10, 2008, 0));
    ASSERT_TRUE(ret->total());
    ASSERT_TRUE(ret->defaultRates());
    ASSERT_TRUE(ret->store());
    const QStringList it = items();
    ASSERT_EQ(it.size(), 101);
    const struct {
        int item;  // counted from 1
        const char* text;
    } expected[]{{10, "15"}, {29, "15"}, {33, "15"}, {36, "411124/104"}, {39, "15"}, {57, "0"}, {61, "20"}};
    // Items count from 1 here, hence the - 1. Item 57 is the rate of the free line and stays 0, as
    // that line gets no default rate, while item 61 is the first Pasal 26 rate with 20.
    for (const auto& e : expected) EXPECT_EQ(it[e.item - 1], q(e.text)) << e.item;
    // The nine items from the 93rd on are the ticks and counts of the attachments. The first two
    // are CHKC1 with its default 1 and C1 with 0.
    EXPECT_EQ(it.mid(92).join(u';'), q("1;0;0;1;1;0;1;0;0"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();

    // A return of 2006 takes the older account codes.
    ASSERT_TRUE(ret->createReturn(kNpwp, 6, 2006, 0, kName, kAddress, QDate(2006, 7, 1), kToday));
    ASSERT_TRUE(ret->load(kNpwp, 6, 2006, 0) && ret->total() && ret->defaultRates() && ret->store());
    const QStringList old = items(6, 2006);
    for (int item : {36, 42, 48, 54}) EXPECT_EQ(old[item - 1], q("0114/104")) << item;
}

TEST_F(OlderReturnTest, APeriodHeldUnderAnotherNpwpIsRefused) {
    // The text is a bare "x", so the refusal has to come from the columns of the row and not from
    // the items in its text.
    addDocument(q("F113203"), q("01"), q("-"), q("x"), 10, 2008, 0, kOtherNpwp);
    const QStringList before = snapshot();
    std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(q("F113203"));
    EXPECT_FALSE(action(
        [&] { return ret->createReturn(kNpwp, 10, 2008, 0, kName, kAddress, QDate(2008, 11, 1), kToday); }));
    // The refusal must come before anything is written, or else be undone by the scope: either way
    // the rows are the same as before.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(),
              QStringList{q("SPT Zuvu PPh Pasal 23/26 10/2008 Pembetulan Ke-0 Sudah Ada Dengan NPWP "
                            "098765432123000")});
}

TEST_F(OlderReturnTest, AFaultAnywhereInTheSetUpLeavesNothing) {
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); },
        [&] {
            // The object is made anew inside the closure, so a run that was broken off leaves no
            // loaded record behind for the next one.
            std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(q("F113203"));
            return action([&] {
                return ret->createReturn(kNpwp, 10, 2008, 0, kName, kAddress, QDate(2008, 11, 1), kToday) &&
                       ret->load(kNpwp, 10, 2008, 0) && ret->total() && ret->defaultRates() && ret->store();
            });
        });
    // More than four points of failure must have been tried, which guards against a sweep that
    // hits nothing. The 101 items afterwards show that a run without a fault went through in the
    // end.
    EXPECT_GT(swept, 4);
    EXPECT_EQ(items().size(), 101);
}

// ---------------------------------------------------------------------------
// Creation and storing

TEST_F(OlderReturnTest, CreationKeepsAStoredReturnAndAListInUse) {
    createReturn();
    const QString stored = datForm(q("F113203"));
    // A header with totals and a line: a second creation keeps both.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113205'"),
               {q("012345674123000;PT CONTOH;JL MERDEKA 1;10;2008;0;1000;150;0;0")});
    addLine(0, q("000001"), q("10;2008;1;x;y;z;000001;05/10/2008;1000;150;TF"));
    cf113203 ret;
    // Creating over a return that is already there succeeds and leaves it alone. The header keeps
    // its 1000 and 150, since resetting it to zeros would lose the totals of a list in use.
    ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("114"), kToday,
                                      kName, kAddress, QDate(2008, 11, 1)));
    EXPECT_EQ(datForm(q("F113203")), stored);
    EXPECT_EQ(datForm(q("D113205")), q("012345674123000;PT CONTOH;JL MERDEKA 1;10;2008;0;1000;150;0;0"));
    // Under another tax kind the return's place is taken (the document key
    // has no tax kind): nothing is written.
    const QStringList before = snapshot();
    // Cleared so that the count of one message below belongs to the refused creation alone.
    messages->clear();
    EXPECT_FALSE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("117"), kToday,
                                       kName, kAddress, QDate(2008, 11, 1)));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->shown().size(), 1);
    // A bare leftover header is replaced, always under "114", and looked for
    // under any tax kind.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'"));
    // With its lines gone the header is no longer in use. As long as one line or a total stood
    // there, creation would keep it.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
    cn.execute(q("UPDATE DS_FORM_INDUK SET KD_JENIS_PAJAK = '117' WHERE KD_FORM = 'D113205'"));
    ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("117"), kToday,
                                      kName, kAddress, QDate(2008, 11, 1)));
    EXPECT_EQ(datForm(q("D113205")), q("012345674123000;PT CONTOH;JL MERDEKA 1;10;2008;0;0;0;0;0"));
    // The two counts belong together: one header in all and one under 114 show that the row stored
    // under 117 was replaced and not joined by a second one.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'")), 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205' AND KD_JENIS_PAJAK = "
                      "'114'")),
              1);
}

TEST_F(OlderReturnTest, LoadingIgnoresFormAndNumberAndAnEmptyPeriodSaysNothing) {
    createReturn();
    cf113203 ret;
    // The form "XYZ" and the number 000123 do not match the stored return, yet it is loaded: NPWP,
    // period and correction find it.
    ASSERT_TRUE(ret.pGetF113203(kNpwp, q("XYZ"), q("01"), 10, 2008, 0, q("000123"), q("114")));
    EXPECT_EQ(ret.rs2326Form().value(q("NPWP")).toString(), kNpwp);
    // A period without a return still answers true and leaves an empty record set. A caller has to
    // look at isEmpty(), because the return value alone does not tell the two cases apart.
    ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), 9, 2008, 0, q("-"), q("114")));
    EXPECT_TRUE(ret.rs2326Form().isEmpty());
    EXPECT_TRUE(messages->shown().isEmpty());
    // With nothing loaded there is nothing to store, and it is here, not at the load, that the
    // user sees a message.
    EXPECT_FALSE(ret.pUpdate());
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(OlderReturnTest, SavesKeepTheRecordDatesAndDeleteTakesTheReturnRowOnly) {
    createReturn();
    // Puts dates into the rows that differ from today and from each other, so that a store which
    // set either of them again would be noticed.
    cn.execute(q("UPDATE DS_FORM_INDUK SET TGL_REKAM = '01/10/2008', TGL_UBAH = '02/10/2008'"));
    storeCells({{q("B113"), 1000.0}});
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203' AND TGL_REKAM = "
                      "'01/10/2008' AND TGL_UBAH = '02/10/2008'")),
              1);
    addSlip(q("F113306"), q("03"), q("000001/PPH23"), {{q("A13"), 1000.0}});
    cf113203 ret;
    ASSERT_TRUE(ret.pDelete(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("114"), q("ADMIN"), kName,
                            kAddress, QDate(2008, 11, 1)));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'")), 0);
    // The list header and the slip outlive the return. pDelete takes away the one F113203 row, so
    // a caller that wants the whole period gone must remove the rest separately.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM IN ('D113205', 'F113306')")), 2);
}

TEST_F(OlderReturnTest, AFaultInAnyWriteLeavesBothTablesAsTheyWere) {
    createReturn();
    addSlip(q("F113306"), q("03"), q("000001/PPH23"), {{q("A13"), 1000.0}});
    addLine(0, q("000001/PPH23"), q("10;2008;1;x;y;z;000001/PPH23;05/10/2008;1000;150;TF"));
    const struct {
        const char* name;
        // Each write makes its own object and runs inside action, so a fault at any point has to
        // undo the whole write, the total and the store together.
        std::function<bool()> write;
    } writes[]{
        {"pUpdate",
         [&] {
             cf113203 ret;
             return action([&] {
                 if (!load(ret)) return false;
                 ret.aB113(5000.0);
                 return ret.pHitPjk3203(1) && ret.pUpdate();
             });
         }},
        {"pDelete",
         [&] {
             cf113203 ret;
             return action([&] {
                 return ret.pDelete(kNpwp, q("F113203"), q("01"), 10, 2008, 0, q("-"), q("114"), q("ADMIN"),
                                    kName, kAddress, QDate(2008, 11, 1));
             });
         }},
        {"pCopyAllData",
         [&] {
             cf113203 ret;
             return action([&] { return ret.pCopyAllData(kNpwp, q("114"), 10, 2008, 0); });
         }},
        {"pCopyAllDataOldKPP",
         [&] {
             cf113203 ret;
             return action([&] { return ret.pCopyAllDataOldKPP(kNpwp, kOtherNpwp, q("114"), 10, 2008, 0); });
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        messages->clear();
        // At least two points of failure must be hit for each write; a smaller count would mean
        // that the sweep did not reach the statements that change the tables.
        EXPECT_GT(mv::test::sweepFaults(
                      *messages, [this] { return snapshot(); }, w.write),
                  1);
        // Put the period back for the next write.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        // A sweep ends with the write carried out. Without this rebuild pCopyAllData would start
        // from a period whose return pDelete had taken away, and the last copy would meet the rows
        // of the one before it.
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        createReturn();
        addSlip(q("F113306"), q("03"), q("000001/PPH23"), {{q("A13"), 1000.0}});
        addLine(0, q("000001/PPH23"), q("10;2008;1;x;y;z;000001/PPH23;05/10/2008;1000;150;TF"));
    }
}

TEST_F(OlderReturnTest, AStoreOverAChangeOfAnotherObjectIsRefused) {
    createReturn();
    // Both objects load the same stored text before either stores. Once b has written, a holds an
    // outdated copy, and storing it would silently throw away the 2000 that b entered in B113.
    cf113203 a, b;
    ASSERT_TRUE(load(a));
    ASSERT_TRUE(load(b));
    b.aB113(2000.0);
    ASSERT_TRUE(action([&] { return b.pHitPjk3203(1) && b.pUpdate(); }));
    const QStringList before = snapshot();
    messages->clear();
    a.aB113(3000.0);
    EXPECT_FALSE(action([&] { return a.pHitPjk3203(1) && a.pUpdate(); }));
    EXPECT_EQ(snapshot(), before);
    // The refusal uses the common text of DocumentStore, so the wording is compared through its
    // function and not repeated here.
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
}

// ---------------------------------------------------------------------------
// Cells

TEST_F(OlderReturnTest, CellMembers) {
    createReturn();
    // Gives each case a fresh object over the same stored return. The cases do not call pUpdate,
    // so what one case sets is not seen by the next.
    const auto loaded = [this] {
        auto ret = std::make_unique<cf113203>();
        EXPECT_TRUE(load(*ret));
        return ret;
    };
    const auto cell = [](const cf113203& ret, const char* name) { return ret.rs2326Form().value(q(name)); };
    // edit changes cells through the members, check looks at the record afterwards, and messages
    // is the number expected from both steps together.
    struct Case {
        const char* name;
        std::function<void(cf113203&)> edit;
        std::function<void(cf113203&)> check;
        int messages;
    };
    const std::vector<Case> cases{
        {"the free line's tax follows its factors, unrounded until the totals",
         [](cf113203& r) {
             // The tax is gross times net percentage times rate: 999 * 30% = 299.7, and 15% of
             // that is 44.955. It keeps its fraction until pHitPjk3203 rounds it down to 44.
             r.aB1104(30.0);
             r.aB1105(15.0);
             r.aB1103(999.0);
         },
         [&](cf113203& r) {
             // Multiplies in this order because doubles are compared exactly; another order of the
             // factors could differ in the last bits.
             EXPECT_EQ(cell(r, "B1106").toDouble(), 999.0 * 30.0 * 15.0 * 0.01 * 0.01);
             EXPECT_EQ(cell(r, "B1106").toDouble(), 44.955);
             ASSERT_TRUE(r.pHitPjk3203(1));
             EXPECT_EQ(cell(r, "B1106").toDouble(), 44.0);
         },
         0},
        {"a net of 0 gives no tax",
         [](cf113203& r) {
             r.aB1103(999.0);
             r.aB1105(15.0);
             // The net is a percentage, so 0 means a tax of 0. It is not taken as a net left out,
             // which would have given 999 * 15% = 149.85.
             r.aB1104(0.0);
         },
         [&](cf113203& r) { EXPECT_EQ(cell(r, "B1106").toDouble(), 0.0); }, 0},
        {"the tax set directly stands until a factor is set again",
         [](cf113203& r) {
             r.aB1104(30.0);
             r.aB1105(15.0);
             r.aB1103(999.0);
             r.aB1106(10.0);
         },
         [&](cf113203& r) {
             EXPECT_EQ(cell(r, "B1106").toDouble(), 10.0);
             // Setting the rate to the 15 it already has is enough to work out the tax again, so a
             // tax typed in by hand is lost whenever a factor is set after it.
             r.aB1105(15.0);
             EXPECT_EQ(cell(r, "B1106").toDouble(), 44.955);
         },
         0},
        {"a Null factor writes its own cell and keeps the tax",
         [&](cf113203& r) {
             mv::Recordset rs = r.rs2326Form();
             rs.setValue(q("B1106"), 7.0);
             // The rate is made Null through the record, as the members for numbers refuse Null.
             // The gross is then written, the tax cannot be worked out and stays 7, and one
             // message is shown.
             rs.setValue(q("B1105"), QVariant());
             r.aB1103(1000.0);
         },
         [&](cf113203& r) {
             EXPECT_EQ(cell(r, "B1103").toDouble(), 1000.0);
             EXPECT_EQ(cell(r, "B1106").toDouble(), 7.0);
         },
         1},
        {"a numeric text and Empty are numbers",
         [](cf113203& r) {
             // A text that reads as a number is stored as a double, and Empty counts as 0. Neither
             // one causes a message.
             r.aB113(q("1000"));
             r.aB213(vb::Empty());
         },
         [&](cf113203& r) {
             EXPECT_EQ(cell(r, "B113"), QVariant(1000.0));
             EXPECT_EQ(cell(r, "B213"), QVariant(0.0));
         },
         0},
        {"the empty text and Null are refused and keep the cell",
         [](cf113203& r) {
             r.aB113(500.0);
             // Three refusals follow, the empty text, Null and "abc", with one message each. The
             // cells keep what they held before: 500 in B113 and 0 in B19B3.
             r.aB113(q(""));
             r.aB113(QVariant());
             r.aB19b3(q("abc"));
         },
         [&](cf113203& r) {
             EXPECT_EQ(cell(r, "B113"), QVariant(500.0));
             EXPECT_EQ(cell(r, "B19B3"), QVariant(0.0));
         },
         3},
        {"the sub-line members address their cells",
         [](cf113203& r) {
             r.aB19b2(q("0114/104"));
             r.aB19b5(2.5);
             r.aB19c4(30.5);
             r.aB19c2(q("411124/104"));
         },
         [&](cf113203& r) {
             EXPECT_EQ(cell(r, "B19B2").toString(), q("0114/104"));
             EXPECT_EQ(cell(r, "B19B5").toDouble(), 2.5);
             EXPECT_EQ(cell(r, "B19C4").toDouble(), 30.5);
             EXPECT_EQ(cell(r, "B19C2").toString(), q("411124/104"));
         },
         0},
        {"a Null tick reads Null without a message; a Null tax shows one and reads 0",
         [](cf113203& r) {
             // The two getters treat Null differently. The tick is returned as a QVariant and can
             // pass Null on, while the tax is returned as a number and has to fall back to 0,
             // which it reports.
             mv::Recordset rs = r.rs2326Form();
             rs.setValue(q("CHKC1"), QVariant());
             rs.setValue(q("B116"), QVariant());
         },
         [&](cf113203& r) {
             EXPECT_TRUE(vb::IsNull(r.aCHKC1()));
             EXPECT_EQ(r.aB116(), 0.0);
         },
         1},
        {"aC1 and aNPWP find their cells", [](cf113203& r) { r.aC1(3.0); },
         [&](cf113203& r) {
             EXPECT_EQ(r.aC1(), QVariant(3.0));
             EXPECT_EQ(cell(r, "C1"), QVariant(3.0));
             EXPECT_EQ(r.aNPWP().toString(), kNpwp);
         },
         0},
        {"a text longer than its cell is refused",
         [](cf113203& r) {
             // The code fits with 8 characters and is refused with 11. As this cell also takes
             // 411124/104 as a default, ten characters are the longest text it holds.
             r.aB1102(q("0114/104"));
             r.aB1102(q("0114/104/99"));
         },
         [&](cf113203& r) { EXPECT_EQ(cell(r, "B1102").toString(), q("0114/104")); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        auto ret = loaded();
        c.edit(*ret);
        c.check(*ret);
        // The count covers edit and check, so a message that turns up in a case expecting none
        // fails it even when the cells are right.
        EXPECT_EQ(messages->shown().size(), c.messages) << messages->texts().join(u'|').toStdString();
    }
}

TEST_F(OlderReturnTest, CellMembersBeforeALoad) {
    const struct {
        const char* name;
        std::function<void(cf113203&)> use;
    } members[]{
        {"aB113", [](cf113203& r) { r.aB113(1.0); }},
        {"aB1103", [](cf113203& r) { r.aB1103(1.0); }},
        {"aCHKC1", [](cf113203& r) { r.aCHKC1(1.0); }},
        {"aB116", [](cf113203& r) { EXPECT_EQ(r.aB116(), 0.0); }},
        {"aTGL_LAPOR", [](cf113203& r) { EXPECT_TRUE(vb::IsEmpty(r.aTGL_LAPOR())); }},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        messages->clear();
        // Nothing has been loaded into this object. Setters and getters must survive that: each
        // use shows one message, the tax reads 0 and the report date reads Empty.
        cf113203 ret;
        m.use(ret);
        EXPECT_EQ(messages->shown().size(), 1);
    }
}

TEST_F(OlderReturnTest, ANullThroughAValueSetterIsStoredAsAnEmptyItem) {
    createReturn();
    cf113203 ret;
    ASSERT_TRUE(load(ret));
    // A date setter takes Null where a setter for numbers refuses it. The item becomes an empty
    // text but keeps its place, so the later items do not move and the count stays 101.
    ret.aTGL_LAPOR(QVariant());
    ASSERT_TRUE(ret.pUpdate());
    EXPECT_EQ(items()[7], QString());
    EXPECT_EQ(items().size(), 101);
}

// ---------------------------------------------------------------------------
// Totals and defaults

TEST_F(OlderReturnTest, TotalsAndDefaults) {
    struct Case {
        const char* name;
        QVariant year;  // TH_PAJAK as stored
        QVariantMap cells;
        QVariantMap expected;
    };
    const QVariantMap empty;
    // The taxes are powers of two, so a line left out of a total or counted twice can be told from
    // the sum: twelve lines give 4095 for Pasal 23 and ten give 1023 for Pasal 26. In the case of
    // the floors, -12.5 goes down to -13 and 44.955 to 44, and the total 31 is made from the
    // rounded taxes. An old total, such as the 7 in JMLB26, is written over.
    const std::vector<Case> cases{
        {"2006, every cell empty",
         2006,
         {},
         {{q("B19A2"), q("0114/104")},
          {q("B19B2"), q("0114/104")},
          {q("B19C2"), q("0114/104")},
          {q("B1102"), q("0114/104")},
          {q("B19A1"), q("00")},
          {q("B19B1"), q("00")},
          {q("B19C1"), q("00")},
          {q("B1101"), q("")},
          {q("B113"), 0.0},
          {q("B2103"), 0.0},
          {q("B174"), 0.0},
          {q("B294"), 0.0},
          {q("B1105"), 0.0},
          {q("B2106"), 0.0},
          {q("C1"), 0.0},
          {q("C4"), 0.0},
          {q("C5"), 0.0},
          {q("CHKC1"), 1.0},
          {q("CHKC2"), 0.0},
          {q("CHKC3"), 1.0},
          {q("CHKC4"), 1.0},
          {q("CHKC5"), 1.0},
          {q("CHKC6"), 0.0},
          {q("JMLB16"), 0.0},
          {q("JMLB26"), 0.0}}},
        {"2007", 2007, {}, {{q("B19A2"), q("411124/104")}, {q("B1102"), q("411124/104")}}},
        {"an empty tax year", QVariant(), {}, {{q("TH_PAJAK"), 0}, {q("B19C2"), q("0114/104")}}},
        {"a stored code stays", 2006, {{q("B19A2"), q("411124/104")}}, {{q("B19A2"), q("411124/104")}}},
        {"an empty text is no empty cell",
         2006,
         {{q("B1101"), q("")}, {q("B19A1"), q("")}},
         {{q("B1101"), q("")}, {q("B19A1"), q("")}}},
        {"floors; tariffs and nets keep their fractions",
         2006,
         {{q("B113"), 1500.75},
          {q("B116"), -12.5},
          {q("B1106"), 44.955},
          {q("B115"), 2.5},
          {q("B174"), 30.5}},
         {{q("B113"), 1500.0},
          {q("B116"), -13.0},
          {q("B1106"), 44.0},
          {q("B115"), 2.5},
          {q("B174"), 30.5},
          {q("JMLB16"), 31.0}}},
        {"the Pasal 23 total counts lines 1 to 8, 9a to 9c and 10",
         2006,
         {{q("B116"), 1.0},
          {q("B126"), 2.0},
          {q("B136"), 4.0},
          {q("B146"), 8.0},
          {q("B156"), 16.0},
          {q("B166"), 32.0},
          {q("B176"), 64.0},
          {q("B186"), 128.0},
          {q("B19A6"), 256.0},
          {q("B19B6"), 512.0},
          {q("B19C6"), 1024.0},
          {q("B1106"), 2048.0},
          {q("B216"), 99.0}},
         {{q("JMLB16"), 4095.0}, {q("JMLB26"), 99.0}}},
        {"the Pasal 26 total counts its ten lines",
         2006,
         {{q("B216"), 1.0},
          {q("B226"), 2.0},
          {q("B236"), 4.0},
          {q("B246"), 8.0},
          {q("B256"), 16.0},
          {q("B266"), 32.0},
          {q("B276"), 64.0},
          {q("B286"), 128.0},
          {q("B296"), 256.0},
          {q("B2106"), 512.0},
          {q("JMLB26"), 7.0}},
         {{q("JMLB26"), 1023.0}, {q("JMLB16"), 0.0}}},
        {"ticks that hold a value keep it",
         2006,
         {{q("CHKC1"), 0.0}, {q("CHKC2"), 1.0}},
         {{q("CHKC1"), 0.0}, {q("CHKC2"), 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        // The cases all use the same document key, so the row of the case before has to go first.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        // Stores the eight items that creation writes, with the case's own tax year. The other 93
        // cells are thereby empty when pHitPjk3203 runs, which is what lets it fill in defaults.
        addDocument(q("F113203"), q("01"), q("-"),
                    q("012345674123000;PT CONTOH;JL MERDEKA 1;10;%1;0;01/11/2008;01/11/2008")
                        .arg(c.year.isNull() ? QString() : c.year.toString()),
                    10, 2008);
        cf113203 ret;
        ASSERT_TRUE(load(ret));
        mv::Recordset rs = ret.rs2326Form();
        for (auto it = c.cells.begin(); it != c.cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pHitPjk3203(1));
        // Values are compared as text, so the number 0 and the text "0" count as equal, and so do
        // Null and the empty text.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(rs.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
        // A second run changes nothing.
        ASSERT_TRUE(ret.pUpdate());
        const QString once = datForm(q("F113203"));
        // The second run starts from filled cells and passes 7 where the first passed 1. The same
        // text must come out, so neither the repetition nor the argument may change a cell.
        ASSERT_TRUE(ret.pHitPjk3203(7));
        ASSERT_TRUE(ret.pUpdate());
        EXPECT_EQ(datForm(q("F113203")), once);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    }

    cf113203 none;
    messages->clear();
    // Without a loaded record the totals answer false and show one message, which stops a caller
    // that chains the steps with &&.
    EXPECT_FALSE(none.pHitPjk3203(1));
    EXPECT_EQ(messages->shown().size(), 1);
}

// ---------------------------------------------------------------------------
// Tariffs

TEST_F(OlderReturnTest, DefaultTariffs) {
    // Column 5 of the return: lines 1 to 10, then the Pasal 26 lines.
    static const char* const kTariffCells[] = {
        "B115",  "B125", "B135", "B145", "B155", "B165", "B175", "B185", "B19A5", "B19B5", "B19C5",
        "B1105", "B215", "B225", "B235", "B245", "B255", "B265", "B275", "B285",  "B295",  "B2105"};
    createReturn();
    // Loads the stored return anew, so the comparison sees what reached the database. The rates
    // stand in the order of the table: twelve cells of Pasal 23, then ten of Pasal 26.
    const auto tariffs = [this] {
        cf113203 ret;
        EXPECT_TRUE(load(ret));
        QStringList t;
        for (const char* c : kTariffCells) t << ret.rs2326Form().value(q(c)).toString();
        return t.join(u' ');
    };
    // Fills in the rates and stores them in one scope. When getTaxRate fails, the store is skipped
    // and the return keeps its rates.
    const auto rate = [this] {
        cf113203 ret;
        return action([&] { return load(ret) && ret.getTaxRate() && ret.pUpdate(); });
    };
    // Every cell holds 7 before each case; the free line's too.
    const auto seven = [this] {
        // With 7 in all cells beforehand, a case can tell a rate that was set to 0 from one that
        // was left alone.
        QVariantMap all;
        for (const char* c : kTariffCells) all.insert(q(c), 7.0);
        storeCells(all);
    };
    const auto settings = [this](const char* rows) {
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL IN (23, 26)"));
        // An empty string leaves the table without rows for both articles. The INSERT is skipped
        // then, because VALUES with nothing after it is no valid statement.
        if (*rows)
            cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                         "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES ") +
                       q(rows));
    };

    seven();
    ASSERT_TRUE(rate());
    // The twelfth value is the free line, B1105, which keeps its 7 while the others take 15 or 20.
    EXPECT_EQ(tariffs(), q("15 15 15 15 15 15 15 15 15 15 15 7 20 20 20 20 20 20 20 20 20 20"));

    const struct {
        const char* name;
        const char* rows;
        const char* expected;
    } cases[]{
        {"no row of either article", "", "0 0 0 0 0 0 0 0 0 0 0 7 0 0 0 0 0 0 0 0 0 0"},
        {"only the other services", "(23, 'A85', 2, 0, 'F113306', 'x')",
         "7 7 7 7 7 7 7 7 2 2 2 7 7 7 7 7 7 7 7 7 7 7"},
        {"the final slip's item; letter case counts",
         "(23, 'TARIFPHSL', 15, 0, 'F113307', 'x'), (23, 'a15', 3, 0, 'F113306', 'x')",
         "7 7 15 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        seven();
        settings(c.rows);
        ASSERT_TRUE(rate());
        EXPECT_EQ(tariffs(), q(c.expected));
        EXPECT_TRUE(messages->shown().isEmpty());
    }

    // One item.
    settings("(23, 'A15', 15, 0, 'F113306', 'x'), (23, 'A45', NULL, 0, 'F113306', 'x')");
    cf113203 ret;
    // An item without a row has the rate 0 and causes no message. The article is part of the
    // search: A15 has 15 under 23 and 0 under 26.
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A15")), 15.0);
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A99")), 0.0);
    EXPECT_EQ(ret.pGetDefaultTaxRate(26, q("A15")), 0.0);
    EXPECT_TRUE(messages->shown().isEmpty());
    // An empty rate answers nothing, and the fill stops the set-up.
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A45")), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 1);
    seven();
    const QStringList before = snapshot();
    messages->clear();
    // A15 has a good rate here, but the Null in A45 fails the whole fill, and no rate at all is
    // stored.
    EXPECT_FALSE(rate());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->shown().size(), 1);
    mv::FaultInjection::failTable(q("SETTING_TARIF_PPH"), true);
    // A failing query gives nullopt as well, so 0 stays reserved for an item that has no row.
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A15")), std::nullopt);
}

// ---------------------------------------------------------------------------
// Counts

TEST_F(OlderReturnTest, PaymentAndSlipCounts) {
    createReturn();
    cf113203 ret;
    // With no payments stored both answers are 0, a real result, unlike the nullopt of a failed
    // query further down.
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, q("10"), q("2008")), 0.0);
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q("10"), q("2008")), 0.0);

    // Two of the four payments count: 100 under 0114 and 20 under 0119 make 120. The 4 has another
    // code and the 8 another article, and the amounts differ so that a wrong row shows in the sum.
    addSsp(q("012008"), 23, q("0114"), 100.0);
    addSsp(q("012008"), 23, q("0119"), 20.0);
    addSsp(q("012008"), 23, q("0111"), 4.0);
    addSsp(q("012008"), 21, q("0114"), 8.0);
    // The period is stored as 012008, so the month has to be brought to two digits before it is
    // compared; "1" and "01" must find the same payments.
    for (const char* month : {"1", "01"}) {
        SCOPED_TRACE(month);
        EXPECT_EQ(ret.aJumlahSSP(kNpwp, q(month), q("2008")), 2.0);
        EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q(month), q("2008")), 120.0);
    }

    addPbk(23, 1, 2008, q("PBK-1"), 50.0);
    // A transfer with the number "-" does not count, nor does one of another NPWP, which leaves
    // PBK-1 with its 50.
    addPbk(23, 1, 2008, q("-"), 70.0);
    // Whatever its code.
    cn.execute(q("UPDATE datGorvine SET KodeJnsPjk = '411121' WHERE NoBuktiPBK = 'PBK-1'"));
    addPbk(23, 1, 2008, q("PBK-2"), 5.0, kOtherNpwp);
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 23, 1, 2008), 1.0);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 23, 1, 2008), 50.0);

    for (const char* n : {"000001/PPH23", "000002/PPH23"})
        addSlip(q("F113306"), q("03"), q(n), {{q("A13"), 1.0}}, 10, 2008, 1);
    // Correction 1 now holds two F113306 slips, one F113308 and one F113307. aJumlahBP counts the
    // first three, aJumlahBPKoperasi the F113307 alone, and the two documents numbered "-" belong
    // to neither count.
    addDocument(q("F113308"), q("05"), q("000003/PPH23"), q("x"), 10, 2008, 1);
    addDocument(q("F113307"), q("04"), q("000004/PPH23"), q("x"), 10, 2008, 1);
    addDocument(q("F113306"), q("03"), q("-"), q("x"), 10, 2008, 1);
    addDocument(q("F113307"), q("04"), q("-"), q("x"), 10, 2008, 1);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 1, 10, 2008), 3.0);
    // The second argument is the correction: the same period under correction 0 holds the return
    // but no slips.
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 0, 10, 2008), 0.0);
    EXPECT_EQ(ret.aJumlahBPKoperasi(kNpwp, 1, 10, 2008), 1.0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A tax cell changed through its member leaves the total as stored.
    storeCells({{q("B116"), 100.0}});
    ASSERT_TRUE(load(ret));
    // Setting the tax does not touch the total, so JMLB16 still reads 100. Code that shows or
    // stores a total after changing a tax has to call pHitPjk3203 first.
    ret.aB116(500.0);
    EXPECT_EQ(ret.aJMLB16(), QVariant(100.0));
    ASSERT_TRUE(ret.pHitPjk3203(1));
    EXPECT_EQ(ret.aJMLB16(), QVariant(500.0));

    // Failures answer nothing; so does an empty amount.
    cn.execute(q("UPDATE datSSP SET JmlByr = NULL WHERE KdMAP = '0119'"));
    // One of the two payments still has its 100, but a sum that leaves the empty amount out would
    // be too low, so the answer is nullopt.
    EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q("01"), q("2008")), std::nullopt);
    mv::FaultInjection::failTable(q("datSSP"), true);
    EXPECT_EQ(ret.aJumlahSSP(kNpwp, q("01"), q("2008")), std::nullopt);
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 1, 10, 2008), std::nullopt);
}

// ---------------------------------------------------------------------------
// Correction copy

class OlderCopyTest : public OlderReturnTest {
  protected:
    // Correction 0 of 10/2008: the return, the list header, the services
    // list, two PPh 23 slips with their lines, and a slip being entered.
    void fillSource(const QString& npwp = kNpwp) {
        createReturn(10, 2008, 0, npwp);
        addDocument(q("frmListJasa"), q("02"), q("-"),
                    mv::test::textOf(cn, q("frmListJasa"),
                                     {{q("NPWP"), npwp},
                                      {q("MS_PAJAK"), 10},
                                      {q("TH_PAJAK"), 2008},
                                      {q("KD_PEMBETULAN_KE"), 0},
                                      {q("KdJasa1"), q("01")}}),
                    10, 2008, 0, npwp);
        for (const char* n : {"000001/PPH23", "000002/PPH23"}) {
            addSlip(
                q("F113306"), q("03"), q(n),
                {{q("NPWPLT"), q("023456789012000")}, {q("NMWPLT"), q("CV PENERIMA")}, {q("A13"), 1000.0}},
                10, 2008, 0, npwp);
            // The line repeats the number of its slip in the text as well as in its column. The
            // copy has to carry both over unchanged.
            addLine(0, q(n),
                    q("10;2008;1;023456789012000;x;CV PENERIMA;%1;05/10/2008;1000;150;TF").arg(q(n)));
        }
        // A slip still being entered, with just seven items. The copy must leave it behind.
        addDocument(q("F113306"), q("03"), q("-"), q("1;2;3;4;5;6;7"), 10, 2008, 0, npwp);
    }
    // Gives the rows in the order they were inserted, with dates and NIP beside the text, so that
    // two lists are equal only when the documents, their order and their record data are.
    QStringList rowsOf(int corr, const QString& npwp = kNpwp) {
        QStringList rows;
        mv::Recordset rs = cn.query(q("SELECT KD_FORM, NOBUKTI, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP FROM "
                                      "DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                                    {npwp, corr});
        // moveFirst is called only when there are rows; for an empty result ok is false, the loop
        // does not start and the list stays empty.
        for (bool ok = !rs.isEmpty() && (rs.moveFirst(), true); ok && !rs.eof(); rs.moveNext())
            rows << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                rs.value(3).toString(), rs.value(4).toString(), rs.value(5).toString()}
                        .join(u'|');
        return rows;
    }
    QStringList linesOf(int corr) {
        QStringList lines;
        // The correction number is a condition here and not a column of the result, so the lines
        // of two corrections can be compared directly. There is no NPWP condition either.
        mv::Recordset rs = cn.query(q("SELECT COLLNO, SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE "
                                      "KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                                    {corr});
        for (bool ok = !rs.isEmpty() && (rs.moveFirst(), true); ok && !rs.eof(); rs.moveNext())
            lines << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                 rs.value(3).toString()}
                         .join(u'|');
        return lines;
    }
};

TEST_F(OlderCopyTest, TheNextCorrectionHoldsTheFamilyOnce) {
    fillSource();
    const QStringList source = rowsOf(0);
    std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(q("F113203"));
    ASSERT_TRUE(action([&] { return ret->copyCorrection(kNpwp, 10, 2008, 0); }));
    EXPECT_EQ(rowsOf(0), source);
    const QStringList copied = rowsOf(1);
    // Five documents: the return, the list header, the services list and two slips. The sixth of
    // the source, the slip numbered "-", stays out.
    ASSERT_EQ(copied.size(), 5) << copied.join(u'\n').toStdString();
    for (const QString& row : copied) {
        EXPECT_FALSE(row.startsWith(q("F113306|-|"))) << row.toStdString();
        // The copies keep the record dates and NIP of their sources. Rows made by creation have
        // 10/11/2008 twice and no NIP; the other ending belongs to documents the fixture inserted
        // directly.
        EXPECT_TRUE(row.endsWith(q("|01/04/2009|02/04/2009|-")) || row.endsWith(q("|10/11/2008|10/11/2008|")))
            << row.toStdString();
    }
    // The correction number also stands inside the text. Copying the text as it is would leave a 0
    // there that contradicts the key of the row.
    for (const char* form : {"F113203", "D113205", "frmListJasa"})
        EXPECT_EQ(mv::test::stored(cn, key(q(form), 10, 2008, 1)).value(q("KD_PEMBETULAN_KE")).toInt(), 1);
    const mv::Recordset slip = mv::test::stored(cn, key(q("F113306"), 10, 2008, 1, q("000001/PPH23")));
    EXPECT_EQ(slip.value(q("KD_PEMBETULAN_KE")).toInt(), 1);
    EXPECT_EQ(slip.value(q("A13")).toDouble(), 1000.0);
    EXPECT_EQ(items(10, 2008, 1).size(), 101);
    // The lines are copied once and with the same content. They hold no correction number in their
    // text, so nothing in them has to change.
    QStringList lines = linesOf(0);
    EXPECT_EQ(linesOf(1), lines);

    // A second copy would double everything.
    const QStringList before = snapshot();
    messages->clear();
    // The target already holds the five documents, so the copy is refused before it adds to them,
    // and the message names correction 1, the target, not the source.
    EXPECT_FALSE(action([&] { return ret->copyCorrection(kNpwp, 10, 2008, 0); }));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(),
              QStringList{q("SPT Zuvu PPh Pasal 23/26 10/2008 Pembetulan Ke-1 Sudah Berisi Data, Data Tidak "
                            "Disalin")});
}

TEST_F(OlderCopyTest, AnEmptySourceIsRefused) {
    // A list line alone does not make a source: without documents in correction 0 the copy is
    // refused, and the line is not copied either.
    addLine(0, q("000001/PPH23"), q("line"));
    const QStringList before = snapshot();
    cf113203 ret;
    EXPECT_FALSE(action([&] { return ret.pCopyAllData(kNpwp, q("114"), 10, 2008, 0); }));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(),
              QStringList{q("SPT Zuvu PPh Pasal 23/26 10/2008 Pembetulan Ke-0 Tidak Ditemukan, Data Tidak "
                            "Disalin")});
}

TEST_F(OlderCopyTest, AMoveCarriesTheNewNpwpAndLeavesTheOldDocuments) {
    fillSource(kOtherNpwp);
    const QStringList old = rowsOf(0, kOtherNpwp);
    cf113203 ret;
    // The first NPWP is the one the documents are under, the second the one they go to. As with a
    // plain copy the target is correction 1.
    ASSERT_TRUE(action([&] { return ret.pCopyAllDataOldKPP(kOtherNpwp, kNpwp, q("114"), 10, 2008, 0); }));
    EXPECT_EQ(rowsOf(0, kOtherNpwp), old);
    EXPECT_EQ(rowsOf(1).size(), 5);
    // The new NPWP must stand in the text of the return as well as in the key used to find it.
    EXPECT_EQ(mv::test::stored(cn, key(q("F113203"), 10, 2008, 1)).value(q("NPWP")).toString(), kNpwp);
    const mv::Recordset slip = mv::test::stored(cn, key(q("F113306"), 10, 2008, 1, q("000002/PPH23")));
    EXPECT_EQ(slip.value(q("NPWP")).toString(), kNpwp);
    // The payee's NPWP is another field and keeps its value: the NPWP of the return's holder alone
    // is replaced.
    EXPECT_EQ(slip.value(q("NPWPLT")).toString(), q("023456789012000"));
    EXPECT_EQ(mv::test::stored(cn, key(q("F113203"), 10, 2008, 1)).value(q("NMWP")).toString(), kName);
    EXPECT_EQ(linesOf(1).size(), 2);
}

TEST_F(OlderCopyTest, TheLatestCorrection) {
    cf113203 ret;
    // -1 says that there is no such document, so adding 1 gives 0, the first correction. A failed
    // query has a value of its own, which must not be taken for this one.
    EXPECT_EQ(ret.getLatestCorrSeq(kNpwp, q("F113203"), 10, 2008), -1);
    for (int c : {0, 1, 2}) addDocument(q("F113203"), q("01"), q("-"), q("x"), 10, 2008, c);
    EXPECT_EQ(ret.getLatestCorrSeq(kNpwp, q("F113203"), 10, 2008), 2);
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_EQ(ret.getLatestCorrSeq(kNpwp, q("F113203"), 10, 2008), CGeneralClass::kQueryFailed);
}

// ---------------------------------------------------------------------------
// A return of a 2009 period stored with the older item count

TEST_F(OlderReturnTest, ALaterPeriodStoredInTheOlderLayoutStaysThere) {
    // December 2008 is stored with 101 items, and IsNewSchema must answer false for it. The
    // recount, the import, the copy and the reporting amounts below then all have to work on that
    // layout and leave the number of items alone.
    createReturn(12, 2008);
    ASSERT_EQ(items(12, 2008).size(), 101);
    CGeneralClass general;
    EXPECT_FALSE(general.IsNewSchema(q("12"), q("2008"), q("0"), kNpwp, q("F113203")));
    addSsp(q("122008"), 23, q("0114"), 100.0);
    addPbk(23, 12, 2008, q("PBK-1"), 50.0);
    ASSERT_TRUE(PaymentRecount::run(cn, kNpwp, q("F113203"), 12, 2008, 0));
    // One payment and one transfer make 2 in item 94, the payment count.
    EXPECT_EQ(items(12, 2008)[93], q("2"));
    // The import's one call takes the layout of the stored return.
    addSsp(q("122008"), 23, q("0119"), 20.0);
    // Clears the tick CHKC1 first, so that the 1 found in item 93 afterwards must come from the
    // import and not from the default of the totals.
    storeCells({{q("CHKC1"), 0.0}}, 12, 2008);
    CImporSSPPBK import;
    ASSERT_TRUE(action([&] { return import.pUpdateSPT(kNpwp, 23, 12, 2008); }));
    EXPECT_EQ(items(12, 2008)[92], q("1"));
    // The second payment raises the count to 3: two payments and one transfer.
    EXPECT_EQ(items(12, 2008)[93], q("3"));
    EXPECT_EQ(items(12, 2008).size(), 101);
    std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(q("F113203"));
    ASSERT_TRUE(action([&] { return ret->copyCorrection(kNpwp, 12, 2008, 0); }));
    EXPECT_EQ(items(12, 2008, 1).size(), 101);
    std::unique_ptr<ReportingAmount> amounts = ReportingAmounts::instance().create(q("F113203"));
    ASSERT_TRUE(amounts);
    // Reads the amounts of the copy, correction 1. The payments belong to the period and not to a
    // correction, so the sum is still 100 + 20 = 120.
    const std::optional<ReturnAmounts> a = amounts->compute(kNpwp, 12, 2008, 1, q("12"), q("2008"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ssp, 120.0);
    EXPECT_EQ(a->pbk, 50.0);
    EXPECT_EQ(items(12, 2008, 1).size(), 101);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// ---------------------------------------------------------------------------
// The reporting screen's amounts

TEST_F(OlderReturnTest, ReportingAmountsOfTheOlderLayout) {
    std::unique_ptr<ReportingAmount> amounts = ReportingAmounts::instance().create(q("F113203"));
    ASSERT_TRUE(amounts);
    createReturn();
    std::optional<ReturnAmounts> a = amounts->compute(kNpwp, 10, 2008, 0, q("10"), q("2008"));
    ASSERT_TRUE(a);
    // A return with totals of 0 counts as nil, and its due tax is 0 but known.
    EXPECT_TRUE(a->nil);
    EXPECT_EQ(a->dueTax, 0.0);

    storeCells({{q("B116"), 150000.0}, {q("B216"), 200000.0}});
    addSsp(q("102008"), 23, q("0114"), 300000.0);
    addPbk(23, 10, 2008, q("PBK-1"), 50000.0);
    a = amounts->compute(kNpwp, 10, 2008, 0, q("10"), q("2008"));
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->nil);
    // The due tax adds the two totals: 150000 for Pasal 23 and 200000 for Pasal 26. Payments and
    // transfers are reported beside it and not taken off.
    EXPECT_EQ(a->dueTax, 350000.0);
    EXPECT_EQ(a->ssp, 300000.0);
    EXPECT_EQ(a->pbk, 50000.0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();

    // A return never computed has no totals to weigh.
    addDocument(q("F113203"), q("01"), q("-"),
                q("012345674123000;PT CONTOH;JL MERDEKA 1;9;2008;0;01/10/2008;01/10/2008"), 9, 2008);
    // The short text has just the eight items of creation, so its totals are empty. That gives no
    // result and one message, not a nil return.
    EXPECT_FALSE(amounts->compute(kNpwp, 9, 2008, 0, q("09"), q("2008")));
    EXPECT_EQ(messages->shown().size(), 1);
}

// ---------------------------------------------------------------------------
// The reporting file

class OlderReportingTest : public OlderReturnTest {
  protected:
    QTemporaryDir out;

    OlderReportingTest() { CSSP().CreateNewRefSSP(); }

    // The name is made of NPWP, period and correction followed by the form code. The period is
    // fixed to 10/2008, so the tests of this fixture all work in that month.
    QString path(int corr = 0) const {
        return out.filePath(kNpwp + q("102008") + QString::number(corr) + q("F113203.csv"));
    }
    // The lines of the file, without the payments'; nothing when no file.
    std::optional<QStringList> linesOf(quint8 status = 1, double amount = 780000, bool payments = false) {
        const QString file = path();
        // Removes the file of an earlier call, so that what is read below was written by this one.
        QFile::remove(file);
        CLaporData writer;
        if (!writer.pEksporDataSPT23(q("10"), q("2008"), 0, file, status, kNpwp, amount)) return std::nullopt;
        const ReportingFile::Contents contents = ReportingFile::read(file);
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        QString text = mv::ansi::decode(contents.plain);
        // Takes off the CRLF after the last line, which would otherwise give an empty line at the
        // end of the list.
        text.chop(2);
        QStringList lines = text.split(q("\r\n"));
        // Payment and transfer lines are dropped unless asked for, so that most comparisons cover
        // the documents alone.
        if (!payments)
            lines.removeIf(
                [](const QString& l) { return l.startsWith(q("114;SSP")) || l.startsWith(q("114;PBK")); });
        return lines;
    }
    // The fixture of the file: the return with its lines, and one older
    // PPh 23 slip.
    void fillPeriod() {
        createReturn();
        // The Pasal 23 taxes add up to 150000 + 300000 + 75000 + 15000 = 540000 and the Pasal 26
        // taxes to 200000 + 40000 = 240000. Together they give 780000, the amount linesOf passes
        // by default.
        storeCells({{q("B113"), 1000000.0},
                    {q("B116"), 150000.0},
                    {q("B173"), 2000000.0},
                    {q("B176"), 300000.0},
                    {q("B183"), 500000.0},
                    {q("B186"), 75000.0},
                    {q("B19A1"), q("05")},
                    {q("B19A3"), 100000.0},
                    {q("B19A6"), 15000.0},
                    {q("B213"), 1000000.0},
                    {q("B216"), 200000.0},
                    {q("B293"), 400000.0},
                    {q("B294"), 50.0},
                    {q("B296"), 40000.0}});
        QVariantMap gross;
        // Puts a number into all ten gross cells first; the two inserts below then replace two of
        // the zeros, which makes a gross of 1500 for the slip.
        for (const char* c : {"A13", "A23", "A33", "A43", "A53", "A63", "A73", "A8a3", "A8b3", "A8c3"})
            gross.insert(q(c), 0.0);
        gross.insert(q("A13"), 1000.0);
        gross.insert(q("A8a3"), 500.0);
        addSlip(q("F113306"), q("03"), q("000001/PPH23"), gross);
    }
};

TEST_F(OlderReportingTest, LinesOfTheOlderLayout) {
    fillPeriod();
    const QString stored = datForm(q("F113203"));
    const QStringList it = stored.split(u';');
    ASSERT_EQ(it.size(), 101);
    EXPECT_EQ(it[58], q("540000"));
    EXPECT_EQ(it[91], q("240000"));
    const QString slip = datForm(q("F113306"), 10, 2008, 0, q("000001/PPH23"));
    addSsp(q("102008"), 23, q("0114"), 300000.0);
    addPbk(23, 10, 2008, q("PBK-1"), 50000.0);
    const auto all = linesOf(1, 780000, true);
    ASSERT_TRUE(all) << messages->texts().join(u'|').toStdString();
    ASSERT_EQ(all->size(), 4);
    // Checks the line up to the amount; what follows it is left open here. The transfer line below
    // is compared whole.
    EXPECT_TRUE(all->at(2).startsWith(q("114;SSP23;10;2008;1234567890123456;05/11/2008;300000;")))
        << all->at(2).toStdString();
    EXPECT_EQ(all->at(3), q("114;PBK23;10;2008;PBK-1;06/11/2008;50000;"));
    const auto lines = linesOf();
    ASSERT_TRUE(lines) << messages->texts().join(u'|').toStdString();
    // After the stored text the return's line carries two gross sums: 1000000 + 2000000 + 500000 +
    // 100000 = 3600000 for Pasal 23, and 1000000 + 400000 = 1400000 for Pasal 26. The slip's line
    // ends with its own gross, 1000 + 500 = 1500.
    EXPECT_EQ(*lines, (QStringList{q("114;01;F113203;1;780000;") + stored + q(";3600000;1400000;"),
                                   q("114;03;F113306;") + slip + q(";1500;")}));
    // Writing the file reads the return and must not store it again in a changed form.
    EXPECT_EQ(datForm(q("F113203")), stored);
}

TEST_F(OlderReportingTest, OrderTrimmingAndWhatStaysOut) {
    createReturn();
    const QString ret = datForm(q("F113203"));
    // 41 items are just enough: the last gross cell of a PPh 26 slip stands at position 40,
    // counted from 0.
    QString slip26 = QStringList(41, q("0")).join(u';');
    addDocument(q("F113318"), q("06"), q("000009/PPH23"), q("attachment"));
    // The blanks around the text must be gone in the file, while the attachment, final slip and
    // services list show that other kinds are written as their text without a gross sum after it.
    addDocument(q("F113308"), q("05"), q("000008/PPH23"), q(" ") + slip26 + q(" "));
    // CRLF ends a line of the file, so it must not stay inside a text: it is taken out and "final"
    // and "slip" join up. A single LF is kept, and as linesOf splits at CRLF, the text still comes
    // back as one line.
    addDocument(q("F113307"), q("04"), q("000007/PPH23"), q("final\r\nslip\nend"));
    addDocument(q("frmListJasa"), q("02"), q("-"), q("services"));
    // This and the next five documents must stay out: a slip numbered "-", the list header, and
    // slips of another month, correction, NPWP and tax kind.
    addDocument(q("F113306"), q("03"), q("-"), q("1;2;3;4;5;6;7"));
    addDocument(q("D113205"), q("08"), q("x"), q("list"));
    addDocument(q("F113307"), q("04"), q("000010/PPH23"), q("other period"), 11);
    addDocument(q("F113307"), q("04"), q("000011/PPH23"), q("other correction"), 10, 2008, 1);
    addDocument(q("F113307"), q("04"), q("000012/PPH23"), q("other npwp"), 10, 2008, 0, kOtherNpwp);
    addDocument(q("F113307"), q("04"), q("000013/PPH23"), q("other kind"), 10, 2008, 0, kNpwp, q("111"));
    const auto lines = linesOf(0, 0);
    ASSERT_TRUE(lines) << messages->texts().join(u'|').toStdString();
    // The documents were added from kind 06 down, but the file has them in rising order of kind.
    // Status 0 and amount 0 appear in the return's line just as they were passed.
    EXPECT_EQ(*lines,
              (QStringList{q("114;01;F113203;0;0;") + ret + q(";0;0;"), q("114;02;frmListJasa;services;"),
                           q("114;04;F113307;finalslip\nend;"), q("114;05;F113308;") + slip26 + q(";0;"),
                           q("114;06;F113318;attachment;")}));
}

TEST_F(OlderReportingTest, ADocumentThatCannotBeWrittenStopsTheFile) {
    const struct {
        const char* name;
        QString text;
    } cases[]{
        {"a slip of 30 items", QStringList(30, q("0")).join(u';')},
        {"an item that is no number",
         [] {
             // This text has the 51 items of an older slip, so its length is right and the "abc"
             // in the 36th item is what must stop the file.
             QStringList it(51, q("0"));
             it[35] = q("abc");
             return it.join(u';');
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the slip of the case before, which would otherwise be the one that stops the
        // file.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        createReturn();
        addDocument(q("F113306"), q("03"), q("000005/PPH23"), c.text);
        messages->clear();
        EXPECT_FALSE(linesOf());
        // No part of a file may be left behind, even though the return, which comes before the
        // slip, could have been written.
        EXPECT_FALSE(QFile::exists(path()));
        ASSERT_EQ(messages->shown().size(), 1);
        // The message ends with the form and number of the document, so the user knows which slip
        // to correct.
        EXPECT_TRUE(messages->texts().first().endsWith(q(" [F113306 000005/PPH23]")))
            << messages->texts().first().toStdString();
    }
}

}  // namespace
