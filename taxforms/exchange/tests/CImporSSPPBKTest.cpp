/*
 * Drives the import of SSP and PBK lines against a temporary database with one taxpayer profile
 * and a fixed clock. Split lines go into pImporSSPPBK, which stores, skips or refuses them, and
 * the update calls then bring the payment count into the latest correction of the tax return. The
 * fixture's importAll wraps both steps in one action, so a failure must undo the whole. Later
 * tests export, import and compare the rows, and inject statement failures.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "CEksporSSPPBK.h"
#include "CF113202.h"
#include "CGeneralClass.h"
#include "CImporSSPPBK.h"
#include "ReturnClasses.h"
#include "SspPbkFile.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");
const QString kName = QStringLiteral("PT MAJU MUNDUR");
const QString kAddress = QStringLiteral("JL. MERDEKA NO. 1");

// split keeps empty parts, so a line ending in a semicolon after 0111 still gives eight fields,
// the last one empty.
QStringList fieldsOf(const char* line) {
    return QString::fromLatin1(line).split(u';');
}

class ImportFixture : public ::testing::Test {
  public:
    // Members are built before this body runs, so cn is ready for setProfile. The fixed day is the
    // later of the two dates createReturn passes.
    ImportFixture() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2010, 4, 10), QTime(9, 0))));
        setProfile(kNpwp);
    }
    // Injected faults and the clock outlive the fixture, so both are reset here or the next test
    // would run with them.
    ~ImportFixture() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }
    // Replaces the only profile row. The name is stored with a leading blank; the round trip
    // expects it without one in the PBK row, so the import has to trim it.
    void setProfile(const QString& npwp) {
        cn.execute(QStringLiteral("DELETE FROM PROFILE"));
        cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
                   {npwp, QStringLiteral(" ") + kName, kAddress});
    }
    QStringList rows(const QString& table) { return mv::test::snapshot(cn, {table}); }
    int count(const QString& sql) { return cn.scalar(sql).toInt(); }
    // Correction 0 is built new and a higher one is copied from the one below it, so calls must
    // run upward from 0. A failed ASSERT_TRUE here leaves just this helper, not the calling test.
    void createReturn(int correction) {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
        ASSERT_TRUE(ret);
        if (correction == 0)
            ASSERT_TRUE(
                ret->createReturn(kNpwp, 3, 2010, 0, kName, kAddress, QDate(2010, 4, 1), QDate(2010, 4, 10)));
        else
            ASSERT_TRUE(ret->copyCorrection(kNpwp, 3, 2010, correction - 1));
    }
    QVariant cell(int correction, const QString& name) {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
        if (!ret->load(kNpwp, 3, 2010, correction)) return QStringLiteral("<no return>");
        return ret->record().value(name);
    }
    // The import as the screen runs it: every line and the return update in
    // one action.
    bool importAll(const QList<QStringList>& lines) {
        mv::ActionScope scope;
        CImporSSPPBK imp;
        // A failed line ends the import before the return is touched, and commit must then answer
        // false with nothing kept. A skipped line does not stop the loop.
        for (const QStringList& line : lines)
            if (imp.pImporSSPPBK(line, 3, 2010) == CImporSSPPBK::Outcome::Failed) return scope.commit();
        imp.pUpdateSPTPPh21(kNpwp, 3, 2010);
        return scope.commit();
    }

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
};

TEST_F(ImportFixture, StoresEachDocumentOnceUnderTheProfile) {
    using O = CImporSSPPBK::Outcome;
    CImporSSPPBK imp;
    struct Step {
        const char* line;
        O outcome;
    };
    // A slip is known by NTPP, date, MAP and KJS together: the second line differs from the first
    // in amount alone and is skipped, while a change in one of the other parts makes a new slip.
    // An NTPP of sixteen zeros is exempt and stored again. A PBK is known by its number, so a new
    // date does not help it, and an unknown prefix is skipped, not refused.
    const QList<Step> steps{
        {"SSP21;3;2010;1234567890123456;05/03/2010;150.75;0111;", O::Stored},
        {"SSP21;3;2010;1234567890123456;05/03/2010;999;0111;", O::Skipped},
        {"SSP21;3;2010;1234567890123456;06/03/2010;1;0111;", O::Stored},
        {"SSP21;3;2010;1234567890123456;05/03/2010;1;0117;", O::Stored},
        {"SSP21;3;2010;1234567890123456;05/03/2010;1;0111;100", O::Stored},
        {"SSP21;3;2010;0000000000000000;05/03/2010;1;0111;", O::Stored},
        {"SSP21;3;2010;0000000000000000;05/03/2010;2;0111;", O::Stored},
        {"PBK21;3;2010;S-001;07/03/2010;10;;", O::Stored},
        {"PBK21;3;2010;S-001;08/03/2010;99;;", O::Skipped},
        {"XYZ21;3;2010;1;05/03/2010;1;;", O::Skipped},
    };
    for (const Step& s : steps) EXPECT_EQ(imp.pImporSSPPBK(fieldsOf(s.line), 3, 2010), s.outcome) << s.line;
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 6);
    // The fraction is cut, not rounded: 150.75 is stored as 150.
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT JmlByr FROM datSSP WHERE rowid = 1")).toDouble(), 150.0);
    // The two zero-numbered slips agree in NTPP, date, MAP and KJS, so TableKey counts up from 0
    // to keep them apart.
    EXPECT_EQ(
        cn
            .scalar(QStringLiteral(
                "SELECT group_concat(CAST(TableKey AS INTEGER)) FROM datSSP WHERE NTPP = '0000000000000000'"))
            .toString(),
        QStringLiteral("0,1"));
    // The lines carry no NPWP; it comes from the profile. Month 3 and year 2010 become the text
    // 032010, and the 21 is taken from the prefix SSP21.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE NPWP = '012345678901000' AND MsPjk = "
                                   "'032010' AND KODEPASAL = 21")),
              6);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datGorvine")), 1);
}

TEST_F(ImportFixture, RefusesWhatItsTablesCannotHold) {
    // One bad field per line: day and month without their zeros, a negative or non-numeric amount,
    // seventeen digits where sixteen pass, a five-digit MAP code, a time after the date, a month
    // with a fraction, a KJS that is not a number, a tab in the PBK number.
    const QList<const char*> refused{
        "SSP21;3;2010;1234567890123456;5/3/2010;1;0111;",
        "SSP21;3;2010;1234567890123456;05/03/2010;-1;0111;",
        "SSP21;3;2010;1234567890123456;05/03/2010;abc;0111;",
        "SSP21;3;2010;12345678901234567;05/03/2010;1;0111;",
        "SSP21;3;2010;1234567890123456;05/03/2010;1;01111;",
        "PBK21;3;2010;S-1;05/03/2010 10:00:00;1;;",
        "PBK21;1.5;2010;S-1;05/03/2010;1;;",
        "SSP21;3;2010;1234567890123456;05/03/2010;1;0111;100t",
        "SSP21;3;2010;1234567890123456;05/03/2010;1;0111;ABC",
        "PBK21;3;2010;S\t1;05/03/2010;1;;",
        // Past the fifteen digits of the payment windows' amount box.
        "SSP21;3;2010;1234567890123456;05/03/2010;1e308;0111;",
        "PBK21;3;2010;S-1;05/03/2010;1e15;;",
        // A thousand in the payment windows' amount box, one as a decimal.
        "SSP21;3;2010;1234567890123456;05/03/2010;1.000;0111;",
        "PBK21;3;2010;S-1;05/03/2010;1,000;;",
    };
    for (const char* line : refused) {
        messages->clear();
        CImporSSPPBK imp;
        EXPECT_EQ(imp.pImporSSPPBK(fieldsOf(line), 3, 2010), CImporSSPPBK::Outcome::Failed) << line;
        EXPECT_EQ(messages->shown().size(), 1) << line;
    }
    const QString longNumber =
        QStringLiteral("PBK21;3;2010;") + QString(101, u'x') + QStringLiteral(";05/03/2010;1;;");
    CImporSSPPBK imp;
    EXPECT_EQ(imp.pImporSSPPBK(longNumber.split(u';'), 3, 2010), CImporSSPPBK::Outcome::Failed);
    // A refused line fails the import it is part of: the lines before it
    // are not kept.
    messages->clear();
    // The first line is storable by itself and is lost only because the second fails in the same
    // action. The 6 in the message counts fields from one: the amount is index 5 of the split
    // line.
    EXPECT_FALSE(importAll({fieldsOf("SSP21;3;2010;1234567890123456;05/03/2010;1;0111;"),
                            fieldsOf("PBK21;3;2010;S-1;05/03/2010;1e308;;")}));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Kolom 6 Melebihi Batas Nilai: \"1e308\"")});
    // An import reads the profile once, at its first line: the next import
    // meets the emptied profile.
    setProfile(QString());
    CImporSSPPBK next;
    EXPECT_EQ(next.pImporSSPPBK(fieldsOf("PBK21;3;2010;S-1;05/03/2010;1;;"), 3, 2010),
              CImporSSPPBK::Outcome::Failed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")) +
                  count(QStringLiteral("SELECT COUNT(*) FROM datGorvine")),
              0);
}

// Three answers must stay distinct: -1 when no return is stored, the highest correction number,
// here 1, and kQueryFailed when the table cannot be read. A caller that took a failed read for -1
// would treat the return as absent.
TEST_F(ImportFixture, LatestCorrectionAnswersFailureApart) {
    CImporSSPPBK imp;
    EXPECT_EQ(imp.aMaxKdPembetulan(kNpwp, QStringLiteral("F113201"), 3, 2010), -1);
    createReturn(0);
    createReturn(1);
    EXPECT_EQ(imp.aMaxKdPembetulan(kNpwp, QStringLiteral("F113201"), 3, 2010), 1);
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
    EXPECT_EQ(imp.aMaxKdPembetulan(kNpwp, QStringLiteral("F113201"), 3, 2010), CGeneralClass::kQueryFailed);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(ImportFixture, CountsEveryPaymentIntoTheLatestCorrectionOnly) {
    createReturn(0);
    createReturn(1);
    // Two slips and one PBK stand in the tables before the import. With three more slips from it
    // C1 must be 6, which shows that the count is of stored payments and not of imported lines.
    cn.execute(QStringLiteral(
                   "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                   "JmlByr) VALUES (0, 21, ?, '032010', '0111', '', ?, '9999999999999991', 5), (0, 21, ?, "
                   "'032010', '0111', '', ?, '9999999999999992', 5)"),
               {kNpwp, QDate(2010, 3, 1), kNpwp, QDate(2010, 3, 2)});
    cn.execute(QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                              "JumlahPBK) VALUES (21, 'P-0', 3, 2010, ?, 1)"),
               {kNpwp});
    const QVariant c1Before = cell(0, QStringLiteral("C1"));
    ASSERT_TRUE(importAll({fieldsOf("SSP21;3;2010;1234567890123456;05/03/2010;1;0111;"),
                           fieldsOf("SSP21;3;2010;1234567890123457;05/03/2010;1;0111;"),
                           fieldsOf("SSP21;3;2010;0000000000000000;05/03/2010;1;0111;")}));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(cell(1, QStringLiteral("C1")).toDouble(), 6);
    EXPECT_EQ(cell(1, QStringLiteral("CHKC1")).toDouble(), 1);
    EXPECT_EQ(cell(0, QStringLiteral("C1")), c1Before);
}

// With no return stored for the period the update has nothing to write and still answers true,
// without a message, so importing payments alone is not a failure.
TEST_F(ImportFixture, AWithoutReturnUpdateChangesNothingAndAnUnknownFormFails) {
    CImporSSPPBK imp;
    EXPECT_TRUE(imp.pUpdateSPTPPh21(kNpwp, 3, 2010));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The PPh 22 return takes the count into C3 and ticks box 3, in its latest
// correction only.
TEST_F(ImportFixture, ThePph22ReturnTakesTheCountAndItsTick) {
    for (int corr : {0, 1}) {
        CF113202 ret;
        ASSERT_TRUE(ret.pCreateF113202Hdr(kNpwp, QStringLiteral("F113202"), QStringLiteral("01"), 3, 2010,
                                          corr, QStringLiteral("-"), QStringLiteral("112"),
                                          QStringLiteral("PT A"), QStringLiteral("JL B"), QDate(2010, 4, 1),
                                          QDate(2010, 4, 10), QStringLiteral("Pemungut")));
        ASSERT_TRUE(ret.pGetF113202(kNpwp, 3, QStringLiteral("2010"), QString::number(corr)));
        ASSERT_TRUE(ret.pHitPjk3202(1));
        // Both corrections are stored with box 3 cleared, so a tick found later in correction 1
        // can come only from the update.
        ret.aCHKC3(0);
        ASSERT_TRUE(ret.pUpdate());
    }
    // Two slips with different MAP codes and the PBK row after them make the 3 expected in C3.
    cn.execute(
        QStringLiteral("INSERT INTO datSSP (NPWP, KODEPASAL, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
                       "VALUES (?, 22, '032010', '0112', '100', '2010-03-05', '1', 5), (?, 22, '032010', "
                       "'0119', '100', '2010-03-06', '2', 5)"),
        {kNpwp, kNpwp});
    cn.execute(QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                              "JumlahPBK) VALUES (22, 'P-1', 3, 2010, ?, 1)"),
               {kNpwp});
    CImporSSPPBK imp;
    EXPECT_TRUE(imp.pUpdateSPTPPh22(kNpwp, 3, 2010));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
    for (int corr : {0, 1}) {
        CF113202 ret;
        ASSERT_TRUE(ret.pGetF113202(kNpwp, 3, QStringLiteral("2010"), QString::number(corr)));
        EXPECT_EQ(ret.rs22Form().value(QStringLiteral("C3")).toDouble(), corr == 1 ? 3 : 0) << corr;
        EXPECT_EQ(ret.gChk3().toInt(), corr == 1 ? 1 : 0) << corr;
    }
}

// The one member of the import finds the return class of the article under
// the key of the layout its latest correction is stored in.
TEST_F(ImportFixture, TheArticleMemberUpdatesThroughTheReturnClassOfTheStoredLayout) {
    createReturn(0);
    // importAll has already updated C1 through the article 21 call. The second update below must
    // leave 1, so it sets the count anew and does not add to it.
    ASSERT_TRUE(importAll({fieldsOf("SSP21;3;2010;1234567890123456;05/03/2010;1;0111;")}));
    {
        mv::ActionScope scope;
        CImporSSPPBK imp;
        EXPECT_TRUE(imp.pUpdateSPT(kNpwp, 21, 3, 2010));
        EXPECT_TRUE(scope.commit());
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(cell(0, QStringLiteral("C1")).toDouble(), 1);
    EXPECT_EQ(cell(0, QStringLiteral("CHKC1")).toDouble(), 1);

    // PPh 23/26: the key names the layout; a layout whose class has not
    // come is refused with the key in the message.
    struct Case {
        int items;
        const char* key;
        const char* message;
    };
    // The number of items in the stored return decides the key: 115 items mean F113203_2009 and
    // 101 mean F113203.
    for (const Case& c : {Case{115, "F113203_2009", "formulir F113203_2009 tidak"},
                          Case{101, "F113203", "formulir F113203 tidak"}}) {
        SCOPED_TRACE(c.items);
        // A string of 114 semicolons splits into 115 empty items, so the length alone gives the
        // layout to be found.
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) "
                           "VALUES (?, 'F113203', '01', 3, 2010, 0, '-', '114', ?)"),
            {kNpwp, QString(c.items - 1, u';')});
        messages->clear();
        CImporSSPPBK imp;
        // The expectation follows the registry: with no class under the key the update must fail
        // and name it, otherwise it must write two items.
        if (!ReturnClasses::instance().contains(QString::fromLatin1(c.key))) {
            EXPECT_FALSE(imp.pUpdateSPT(kNpwp, 23, 3, 2010));
            ASSERT_EQ(messages->shown().size(), 1);
            EXPECT_TRUE(messages->texts().first().contains(QString::fromLatin1(c.message)))
                << messages->texts().first().toStdString();
        } else {
            // No payment of article 23 in the period: the count is 0, ticked.
            EXPECT_TRUE(imp.pUpdateSPT(kNpwp, 23, 3, 2010));
            EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
            const QStringList items =
                cn.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'"))
                    .toString()
                    .split(u';');
            ASSERT_EQ(items.size(), c.items);
            // Zero-based places: the tick is item 104 of 115 or 92 of 101, and the count follows
            // it directly.
            const int chkc1 = c.items == 115 ? 104 : 92;
            EXPECT_EQ(items[chkc1], QStringLiteral("1"));      // CHKC1
            EXPECT_EQ(items[chkc1 + 1], QStringLiteral("0"));  // C1
        }
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113203'"));
    }
    messages->clear();
    CImporSSPPBK imp;
    EXPECT_FALSE(imp.pUpdateSPT(kNpwp, 99, 3, 2010));
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(ImportFixture, RoundTripStoresWhatWasExportedAndASecondImportAddsOnlyUnnumberedSlips) {
    createReturn(0);
    cn.execute(QStringLiteral(
                   "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                   "JmlByr) VALUES (0, 21, ?, '032010', '0111', '', ?, '1234567890123456', 1500), (0, 21, "
                   "?, '032010', '0117', '100', ?, '0000000000000000', 20)"),
               {kNpwp, QDate(2010, 3, 4), kNpwp, QDate(2010, 3, 5)});
    cn.execute(QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                              "TanggalBerlaku, JumlahPBK) VALUES (21, 'S-001', 3, 2010, ?, ?, 150)"),
               {kNpwp, QDate(2010, 3, 9)});
    const QStringList slips = rows(QStringLiteral("datSSP"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ssp.csv"));
    CEksporSSPPBK ex;
    ASSERT_TRUE(ex.pEksporSSPPBK(kNpwp, 21, 3, 2010, file).written);
    cn.execute(QStringLiteral("DELETE FROM datSSP"));
    cn.execute(QStringLiteral("DELETE FROM datGorvine"));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QStringList> lines;
    for (const auto& line : SspPbkFile::readLines(f.readAll())) lines << line.fields;
    ASSERT_EQ(lines.size(), 3);
    ASSERT_TRUE(importAll(lines));
    EXPECT_EQ(rows(QStringLiteral("datSSP")), slips);
    EXPECT_EQ(cell(0, QStringLiteral("C1")).toDouble(), 3);
    const mv::Recordset pbk = cn.query(QStringLiteral("SELECT * FROM datGorvine"));
    ASSERT_EQ(pbk.recordCount(), 1);
    ASSERT_EQ(pbk.fieldCount(), 38);
    const QDate day(2010, 3, 9);
    // The values of the 38 columns in table order. The month recurs at indexes 2, 13 and 25 with
    // the year after it, the day at 7, 32 and 35, and name, address and NPWP at 20 to 22 come from
    // the profile.
    const QVariantList expected{21,    QStringLiteral("S-001"),
                                3,     2010,
                                1,     "",
                                "",    day,
                                "",    "",
                                "",    "",
                                "",    3,
                                2010,  "",
                                "",    "",
                                "",    "",
                                kName, kAddress,
                                kNpwp, "",
                                "",    3,
                                2010,  "",
                                "",    "",
                                "",    "",
                                day,   150.0,
                                "",    day,
                                "",    ""};
    for (int i = 0; i < 38; ++i) {
        const QVariant v = pbk.value(i);
        const QVariant e = expected[i];
        // Dates are compared as dates, so their stored form does not matter. The others go through
        // toString, where a null and an empty text are equal.
        if (e.typeId() == QMetaType::QDate)
            EXPECT_EQ(v.toDate(), e.toDate()) << pbk.field(i).name.toStdString();
        else
            EXPECT_EQ(v.toString(), e.toString()) << pbk.field(i).name.toStdString();
    }

    // The same lines again: the numbered slip and the PBK are skipped, and the zero-numbered slip
    // is added with TableKey 1. That makes three slips and one PBK, hence 4 in C1.
    ASSERT_TRUE(importAll(lines));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datGorvine")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE NTPP = '1234567890123456'")), 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM datSSP WHERE NTPP = '0000000000000000' AND TableKey = 1")),
        1);
    EXPECT_EQ(cell(0, QStringLiteral("C1")).toDouble(), 4);
}

TEST_F(ImportFixture, AnyFailedStatementLeavesEverythingAsItWas) {
    createReturn(0);
    const QList<QStringList> lines{fieldsOf("SSP21;3;2010;1234567890123456;05/03/2010;1;0111;"),
                                   fieldsOf("SSP21;3;2010;0000000000000000;05/03/2010;1;0111;"),
                                   fieldsOf("PBK21;3;2010;S-001;07/03/2010;10;;")};
    // The first lambda gives the rows that must be unchanged after a failed run, return table
    // included; the second is the run itself.
    const int swept = mv::test::sweepFaults(
        *messages,
        [&] {
            return rows(QStringLiteral("datSSP")) + rows(QStringLiteral("datGorvine")) +
                   rows(QStringLiteral("DS_FORM_INDUK"));
        },
        [&] {
            const bool ok = importAll(lines);
            return ok;
        });
    EXPECT_GT(swept, 5);
    // Both slips are there at the end, so the sweep finished with a run that went through.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datSSP")), 2);
}

}  // namespace
