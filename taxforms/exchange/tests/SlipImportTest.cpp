// The slip import of a whole file as one action: the header build, the rows
// as slips with their list lines, the recomputation, what it refuses, and
// that a failure or a cancel leaves the store as it was.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>

#include "CD113201.h"
#include "CGeneralClass.h"
#include "CImporBP.h"
#include "ImportAccumulation23.h"
#include "SlipImport.h"
#include "SlipImportFixture.h"
#include "SlipImportItems.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/Layouts.h"
#include "mv/test/SlipFiles.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

using mv::test::q;
using namespace slipimporttest;
using RowOutcome = CImporBP::RowOutcome;
using Kind = SlipImport::Result::Kind;

namespace {

// A PPh 21/26 row as the screens hand it over: "0" in every number column,
// the payee, number and date of the example slip, the given columns
// (counted from 1) set.
QStringList row21(const char* form, const char* number = "000001/PPH21",
                  std::initializer_list<std::pair<int, const char*>> at = {}) {
    QStringList r(52, q("0"));
    r[0] = q(form);
    r[1] = q("5");
    r[2] = q("2009");
    r[4] = kPayee;
    r[5] = q("BUDI SANTOSO");
    r[6] = q("JL MAWAR 1");
    r[7] = q(number);
    r[8] = q("15/05/2009");
    r[51] = q("INV-1");
    for (const auto& [column, text] : at) r[column - 1] = q(text);
    return r;
}

// The example slip of the PPh 21 import.
QStringList exampleSlip() {
    return row21("F113301", "000001/PPH21",
                 {{10, "1"},
                  {11, "1"},
                  {12, "2"},
                  {13, "20"},
                  {14, "5000000.75"},
                  {15, "5"},
                  {16, "250000"},
                  {17, "1000000"},
                  {18, "1,5"},
                  {19, "15000"},
                  {40, "2.5"},
                  {41, ""},
                  {42, ""},
                  {51, "265000"},
                  {52, "INV-1"}});
}

// ---------------------------------------------------------------------------
// Values

TEST(SlipImportItemsTest, ReadsNumbersInOneFormOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12},
        {" 12.75 ", 12.75},
        {"-2,5", -2.5},
        {"+3", 3},
        {"1,5", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"", {}},
        {"  ", {}},
        {"abc", {}},
        {"1.000.000", {}},
        {"1,000.5", {}},
        {"1e3", {}},
        {"0x10", {}},
        {"- 1", {}},
        {"1 000", {}},
        {"--1", {}},
        {".", {}},
        {"10000000000000000", 1e16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SlipImportItems::readNumber(q(c.text)), c.value);
    }
    EXPECT_EQ(SlipImportItems::wholeText(mv::vb::Int(12.75)), q("12"));
    EXPECT_EQ(SlipImportItems::wholeText(mv::vb::Int(-2.5)), q("-3"));
    EXPECT_EQ(SlipImportItems::wholeText(1e16), q("10000000000000000"));
}

TEST(SlipImportItemsTest, EachPph21FormHasTheItemsOfItsSchema) {
    struct Case {
        const char* form;
        int items;
        int collection;
    };
    for (const Case& c : {Case{"F113301", 47, 0}, Case{"F113302", 19, 1}, Case{"F113308_A", 22, 1}}) {
        SCOPED_TRACE(c.form);
        const SlipImportItems::Form* f = SlipImportItems::findForm(q("21"), 52, q(c.form));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->items.size(), c.items);
        ASSERT_TRUE(f->line);
        EXPECT_EQ(f->line->items.size(), 10);
        EXPECT_EQ(f->line->collection, c.collection);
    }
    EXPECT_EQ(SlipImportItems::findForm(q("21"), 52, q("F113302"))->columnsRead(),
              (QList<int>{5, 6, 7, 8, 9, 14, 15, 16, 17, 18, 19, 51, 52}));
    EXPECT_FALSE(SlipImportItems::findForm(q("21"), 52, q("f113301")));
    EXPECT_FALSE(SlipImportItems::findForm(q("21"), 51, q("F113301")));
}

// ---------------------------------------------------------------------------
// Header build

TEST_F(SlipImportTest, HeaderBuildCreatesTheListHeaderThenTheReturnOnce) {
    CImporBP imp;
    ASSERT_TRUE(imp.pBuildSPTPPh21(kNpwp, 5, 2009, 0));
    EXPECT_EQ(doc("D113201"), q("012345674123000;PT CONTOH;JL MERDEKA 1;0;5;2009;0;0;0;0;0;0"));
    EXPECT_EQ(doc("F113201"), q("012345674123000;PT CONTOH;JL MERDEKA 1;5;2009;0;20/06/2009;20/06/2009"));
    mv::Recordset rs = cn.query(
        q("SELECT KD_FORM, JENIS_DOKUMEN, TGL_REKAM, TGL_UBAH, NIP FROM DS_FORM_INDUK ORDER BY rowid"));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(0).toString(), q("D113201"));
    EXPECT_EQ(rs.value(1).toString(), q("05"));
    rs.setPosition(1);
    EXPECT_EQ(rs.value(1).toString(), q("01"));
    EXPECT_EQ(rs.value(2).toString(), q("20/06/2009"));
    EXPECT_EQ(rs.value(3).toString(), q("20/06/2009"));
    EXPECT_EQ(rs.value(4).toString(), QString());

    const QStringList before = store();
    ASSERT_TRUE(imp.pBuildSPTPPh21(kNpwp, 5, 2009, 0));
    EXPECT_EQ(store(), before);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// One slip

TEST_F(SlipImportTest, StoresTheExampleSlipAndItsLine) {
    CImporBP imp;
    ASSERT_TRUE(imp.pBuildSPTPPh21(kNpwp, 5, 2009, 0));
    ASSERT_EQ(imp.pImporPPh21(exampleSlip(), kNpwp, 5, 2009, 0), RowOutcome::Stored);
    EXPECT_EQ(
        doc("F113301", "000001/PPH21"),
        q("012345674123000;PT CONTOH;JL MERDEKA 1;5;2009;0;000001/PPH21;15/05/2009;987654324012000;"
          "BUDI SANTOSO;JL MAWAR 1;5000000;5;250000;2;20;1;1;1000000;1.5;15000;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"
          "0;0;0;0;0;2;;;0;265000;INV-1"));
    mv::Recordset rs = cn.query(q(
        "SELECT JENIS_DOKUMEN, KD_JENIS_PAJAK, NIP, TGL_REKAM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'"));
    EXPECT_EQ(rs.value(0).toString(), q("02"));
    EXPECT_EQ(rs.value(1).toString(), q("111"));
    EXPECT_EQ(rs.value(2).toString(), q("-"));
    EXPECT_EQ(rs.value(3).toString(), q("20/06/2009"));
    EXPECT_EQ(lines(0), QStringList{q("1 000001/PPH21 5;2009;1;987654324012000;JL MAWAR 1;BUDI SANTOSO;"
                                      "000001/PPH21;15/05/2009;6000002;265000")});
}

TEST_F(SlipImportTest, TheActionRecomputesTheListAndTheReturn) {
    const auto r = import21({exampleSlip()});
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 1);
    EXPECT_TRUE(messages->shown().isEmpty());
    const mv::Recordset ret = mv::test::stored(cn, {kNpwp, q("F113201"), 5, 2009, 0});
    EXPECT_EQ(mv::vb::CDbl(ret.value(q("C4"))), 1);
    const mv::Recordset list = mv::test::stored(cn, {kNpwp, q("D113201"), 5, 2009, 0});
    EXPECT_EQ(mv::vb::CDbl(list.value(q("TOTA6"))), 6000002);
    EXPECT_EQ(mv::vb::CDbl(list.value(q("TOTA7"))), 265000);
    // The return is what the rebuild from the stored slips makes of it.
    const QString stored = doc("F113201");
    CD113201 rebuild;
    ASSERT_TRUE(rebuild.pUpdF113201(kNpwp, 5, 2009, 0));
    EXPECT_EQ(doc("F113201"), stored);
}

// The recount at the end of the import reads the stored lines a page at a
// time; it stores what the recount over the loaded lines stores, row for row.
TEST_F(SlipImportTest, TheRecountOfTheStoredLinesEqualsThatOfTheLoadedLines) {
    const QList<QStringList> rows = mv::test::slipRows(mv::test::SlipFile{q("21"), 5, 2009}, 1500);
    const auto r = import21(rows);
    ASSERT_EQ(r.kind, Kind::Landed) << messages->texts().join(u'|').toStdString();
    ASSERT_EQ(r.stored, 1500);
    const QStringList tables{q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")};
    const QStringList imported = mv::test::snapshot(cn, tables);
    {
        mv::ActionScope scope;
        CD113201 list;
        ASSERT_TRUE(list.pGetD113201(kNpwp, 5, 2009, 0));
        list.pHitDaftarAfterImpor();
        ASSERT_TRUE(list.pUpdate() && list.pUpdF113201(kNpwp, 5, 2009, 0));
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(mv::test::snapshot(cn, tables), imported);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// Outcomes

TEST_F(SlipImportTest, EachRowSaysWhatItStored) {
    const QList<QStringList> three{row21("F113301", "A1"), row21("F113301", "A2"), row21("F113301", "A3")};
    auto r = import21(three);
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 3);
    EXPECT_EQ(lines(0).size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(lines(0)[i].startsWith(QString::number(i + 1) + q(" A")));

    // The same file again: nothing written, the recomputation leaves all.
    const QStringList before = store();
    r = import21(three);
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.alreadyStored, 3);
    EXPECT_EQ(r.stored, 0);
    EXPECT_EQ(store(), before);

    // A slip whose line is gone gets its line with the next number.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN WHERE NOBUKTI = 'A2'"));
    r = import21({row21("F113301", "A2")});
    EXPECT_EQ(r.lineAdded, 1);
    EXPECT_TRUE(lines(0).last().startsWith(q("4 A2 ")));

    // A line whose slip is gone: the slip, no second line.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = 'A3'"));
    r = import21({row21("F113301", "A3")});
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(lines(0).size(), 3);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = 'A3'")), 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipImportTest, FormsOfOneNumberShareALineOnlyInOneCollection) {
    auto r = import21({row21("F113301", "000002/PPH21"), row21("F113302", "000002/PPH21")});
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(lines(0).size(), 1);
    EXPECT_EQ(lines(1).size(), 1);
    EXPECT_TRUE(lines(0)[0].startsWith(q("1 ")));
    EXPECT_TRUE(lines(1)[0].startsWith(q("1 ")));

    r = import21({row21("F113302", "000003/PPH21", {{14, "100"}, {17, "20"}}),
                  row21("F113308_A", "000003/PPH21", {{28, "7"}})});
    EXPECT_EQ(r.stored, 2);
    ASSERT_EQ(lines(1).size(), 2);
    EXPECT_EQ(item(lines(1)[1], 9), q("120"));
}

TEST_F(SlipImportTest, OnlyExactFormCodesImport) {
    auto r = import21({row21("f113301"), row21("F113309")});
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.notImported, 2);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI <> '-'")), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
    r = import21({row21(" F113301 ")});
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'")), 1);
}

TEST_F(SlipImportTest, GrossOfEachFormSumsItsColumns) {
    struct Case {
        const char* form;
        std::initializer_list<std::pair<int, const char*>> at;
        int coll;
        const char* gross;
    };
    const Case cases[] = {
        {"F113301",
         {{14, "1"},
          {17, "2"},
          {20, "4"},
          {23, "8"},
          {28, "16"},
          {31, "32"},
          {37, "64"},
          {40, "128"},
          {44, "999"}},
         0,
         "255"},
        {"F113302", {{14, "1"}, {17, "2"}, {20, "4"}}, 1, "3"},
        {"F113308_A", {{28, "1"}, {31, "2"}, {37, "4"}, {14, "8"}}, 1, "7"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const QByteArray number = "G" + QByteArray::number(++n);
        ASSERT_EQ(import21({row21(c.form, number.constData(), c.at)}).stored, 1);
        EXPECT_EQ(item(lines(c.coll).last(), 9), q(c.gross));
    }
}

// ---------------------------------------------------------------------------
// Damaged rows

TEST_F(SlipImportTest, ADamagedRowFailsTheFileNamingItsLine) {
    ASSERT_EQ(import21({row21("F113301", "X1")}).kind, Kind::Landed);
    const QStringList before = store();
    struct Case {
        std::function<void(QStringList&)> change;
        QString description;
        QString number = q("000001/PPH21");
    };
    const QString nul(QChar(0));
    const Case cases[] = {
        {[](QStringList& r) { r.removeLast(); }, q("Baris Memuat 51 Kolom, Seharusnya 52")},
        {[](QStringList& r) { r[13] = q("abc"); }, q("Kolom 14 Bukan Angka: \"abc\"")},
        {[](QStringList& r) { r[13] = q("1.000.000"); }, q("Kolom 14 Bukan Angka: \"1.000.000\"")},
        {[](QStringList& r) { r[13] = q(""); }, q("Kolom 14 Bukan Angka: \"\"")},
        {[](QStringList& r) { r[13] = q("1e3"); }, q("Kolom 14 Bukan Angka: \"1e3\"")},
        {[](QStringList& r) { r[14] = q("x"); }, q("Kolom 15 Bukan Angka: \"x\"")},
        {[&](QStringList& r) { r[5] = q("BUDI") + nul; }, q("Kolom 6 Memuat Karakter Kontrol (0x00)")},
        {[](QStringList& r) { r[5] = q("BUDI") + QChar(0x81); }, q("Kolom 6 Memuat Karakter Kontrol (0x81)")},
        {[](QStringList& r) { r[5] = QString(51, u'A'); }, q("Kolom 6 Lebih Dari 50 Karakter")},
        {[](QStringList& r) { r[8] = q("31/02/2009"); },
         q("Kolom 9 Bukan Tanggal DD/MM/YYYY: \"31/02/2009\"")},
        {[](QStringList& r) { r[8] = q("2009-05-15"); },
         q("Kolom 9 Bukan Tanggal DD/MM/YYYY: \"2009-05-15\"")},
        {[](QStringList& r) { r[7] = q("TempleteKodeNoBukti"); },
         q("Kolom 8 Bukan Nomor Bukti Potong: \"TempleteKodeNoBukti\""), q("TempleteKodeNoBukti")},
        {[](QStringList& r) { r[7] = q(" "); }, q("Kolom 8 Bukan Nomor Bukti Potong: \"\""), q("")},
        {[](QStringList& r) { r[7] = q("-"); }, q("Kolom 8 Bukan Nomor Bukti Potong: \"-\""), q("-")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        messages->clear();
        QStringList bad = exampleSlip();
        c.change(bad);
        const auto r = import21({row21("F113301", "Y1"), row21("F113301", "Y2"), bad}, 0, 5);
        EXPECT_EQ(r.kind, Kind::Failed);
        EXPECT_EQ(messages->texts(),
                  QStringList{c.description + q(" [F113301 %1] (Baris Ke: 7)").arg(c.number)});
        EXPECT_EQ(store(), before);
    }
}

TEST_F(SlipImportTest, LineBreaksAndDecimalCommasAreStoredInOneForm) {
    struct Case {
        int column;
        const char* text;
        int item;
        const char* stored;
    };
    const Case cases[] = {
        {6, "BUDI\r\nSANTOSO", 10, "BUDISANTOSO"},
        {6, "BUDI\nSANTOSO", 10, "BUDI SANTOSO"},
        {6, "BUDI\rSANTOSO", 10, "BUDI SANTOSO"},
        {14, "2,5", 12, "2"},
        {15, "1,5", 13, "1.5"},
        {15, "", 13, ""},
        {15, "0,30", 13, "0.3"},
        {14, " 12.75 ", 12, "12"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QByteArray number = "N" + QByteArray::number(++n);
        ASSERT_EQ(import21({row21("F113301", number.constData(), {{c.column, c.text}})}).stored, 1);
        EXPECT_EQ(item(doc("F113301", number.constData()), c.item), q(c.stored));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// ---------------------------------------------------------------------------
// Admission and profile

TEST_F(SlipImportTest, OnlyCorrectionZeroOfANewPeriodOrTheLatestIsAdmitted) {
    const auto returnOf = [&](int corr) {
        mv::test::addDocument(
            cn, {kNpwp, q("F113201"), 5, 2009, corr}, q("01"), q("111"),
            q("012345674123000;PT CONTOH;JL MERDEKA 1;5;2009;%1;20/06/2009;20/06/2009").arg(corr));
    };
    struct Case {
        QList<int> stored;
        int asked;
        QString refusal;  // empty: admitted
    };
    const Case cases[] = {
        {{}, 0, {}},
        {{},
         1,
         q("SPT PPh Untuk Zuvu Pajak: 5/2009 & Pembetulan Ke: 0 Belum Ada. \r\nUntuk Dapat Membuat SPT PPh "
           "Dengan "
           "Pembetulan Ke: 1, Anda Harus Membuat SPT PPh Dengan Pembetulan ke: 0 Terlebih Dahulu")},
        {{0, 1}, 1, {}},
        {{0, 1},
         0,
         q("Data SPT Tersebut Bukanlah Data Pembetulan Terakhir (Pembetulan Terakhir Adalah : 1), Data Tidak "
           "Diimpor")},
        {{0},
         1,
         q("SPT PPh Untuk Zuvu Pajak: 5/2009 & Pembetulan Ke: 1 Belum Ada. Pembetulan Dibuat Melalui Menu "
           "Setting "
           "SPT, Data Tidak Diimpor")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        for (int corr : c.stored) returnOf(corr);
        messages->clear();
        const QStringList before = store();
        const auto r = import21({row21("F113301")}, c.asked);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(r.kind, Kind::Landed);
            EXPECT_EQ(r.stored, 1);
            EXPECT_TRUE(messages->shown().isEmpty());
        } else {
            EXPECT_EQ(r.kind, Kind::Refused);
            EXPECT_EQ(messages->texts(), QStringList{c.refusal});
            EXPECT_EQ(store(), before);
        }
    }
}

TEST_F(SlipImportTest, AFailedCorrectionLookupRefuses) {
    const QStringList before = store();
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    const auto r = import21({row21("F113301")});
    mv::FaultInjection::clear();
    EXPECT_EQ(r.kind, Kind::Refused);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(store(), before);
}

TEST_F(SlipImportTest, TheProfileMustBeSetAndBeTheReturnsTaxpayer) {
    struct Case {
        std::function<void()> setUp;
        QString npwp;
        QString refusal;
    };
    const Case cases[] = {
        {[&] { cn.execute(q("DELETE FROM PROFILE")); }, kNpwp,
         q("Profile Wajib Pajak Harus Di Set Terlebih Dahulu")},
        {[&] { setProfile(q(""), q("PT CONTOH"), q("JL MERDEKA 1")); }, kNpwp,
         q("Profile Wajib Pajak Harus Di Set Terlebih Dahulu")},
        {[] {}, q("019876543123000"),
         q("NPWP SPT Tidak Sama Dengan NPWP Profile Wajib Pajak, Data Tidak Diimpor")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        setProfile(kNpwp, q("PT CONTOH"), q("JL MERDEKA 1"));
        c.setUp();
        messages->clear();
        const QStringList before = store();
        const auto r =
            SlipImport::run(q("21"), {c.npwp, 5, 2009, 0}, {{row21("F113301"), 1}}, CodeSets::Layout{});
        EXPECT_EQ(r.kind, Kind::Refused);
        EXPECT_EQ(messages->texts(), QStringList{c.refusal});
        EXPECT_EQ(store(), before);
    }
    // A profile column without a value keeps the runtime's error.
    setProfile(kNpwp, QVariant(), q("JL MERDEKA 1"));
    messages->clear();
    EXPECT_EQ(import21({row21("F113301")}).kind, Kind::Refused);
    EXPECT_EQ(messages->texts(), QStringList{mv::invalidUseOfNullError().description()});
}

TEST_F(SlipImportTest, AnArticleWithoutAnEntryIsRefused) {
    auto factory = SlipImportArticles::instance().remove(q("21"));
    ASSERT_TRUE(factory);
    const auto r = import21({row21("F113301")});
    SlipImportArticles::instance().add(q("21"), factory);
    EXPECT_EQ(r.kind, Kind::Refused);
    EXPECT_EQ(messages->texts(), QStringList{q("Impor Bukti Potong PPh Pasal 21 Belum Tersedia")});
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK")), 0);
}

// ---------------------------------------------------------------------------
// Partners

TEST_F(SlipImportTest, PartnersAreAddedByTheKeysOfTheirTable) {
    const auto partners = [&] {
        QStringList out;
        mv::Recordset rs = cn.query(
            q("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER, "
              "KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER FROM PARTNER_INFO ORDER BY rowid"));
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            QStringList v;
            for (int f = 0; f < 8; ++f) v << rs.value(f).toString();
            out << v.join(u'|');
        }
        return out;
    };
    struct Case {
        QList<QStringList> stored;
        QList<QStringList> records;
        bool landed;
        QStringList after;
    };
    const QStringList budi{kPayee, q("BUDI"), q("JL MAWAR 1"), q(""), q("2")};
    const Case cases[] = {
        {{}, {budi, budi}, true, {q("987654324012000|BUDI|JL MAWAR 1||2|||")}},
        {{budi},
         {{kPayee, q("BUDI"), q("JL LAIN"), q(""), q("1")}},
         true,
         {q("987654324012000|BUDI|JL MAWAR 1||2|||")}},
        {{},
         {{q("000000000000000"), q("ANI"), q("JL X"), q(""), q("1")},
          {q("000000000000000"), q("ANA"), q("JL X"), q(""), q("1")}},
         true,
         {q("000000000000000|ANI|JL X||1|||"), q("000000000000000|ANA|JL X||1|||")}},
        {{{q("000000000000000"), q("ANI"), q("JL X"), q(""), q("1")}},
         {{q("000000000000000"), q("ani"), q("jl x"), q(""), q("1")}},
         true,
         {q("000000000000000|ANI|JL X||1|||")}},
        {{},
         {{kPayee, q("BUDI"), q("JL\r\nMAWAR"), q(""), q("2")},
          {kPayee, q("BUDI"), q("JL\r\nMAWAR"), q(""), q("2")}},
         true,
         {q("987654324012000|BUDI|JLMAWAR||2|||")}},
        {{}, {{kPayee, q("BUDI"), q("JL MAWAR 1"), q(""), q("x")}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.first().join(u'|').toStdString());
        cn.execute(q("DELETE FROM PARTNER_INFO"));
        for (const QStringList& s : c.stored) ASSERT_TRUE(SlipImport::updatePartners({s}));
        messages->clear();
        EXPECT_EQ(SlipImport::updatePartners(c.records), c.landed);
        EXPECT_EQ(partners(), c.after);
        EXPECT_EQ(messages->shown().size(), c.landed ? 0 : 1);
    }
    messages->clear();
    cn.execute(q("DELETE FROM PARTNER_INFO"));
    EXPECT_FALSE(SlipImport::updatePartners({{kPayee, q("BUDI"), q("JL MAWAR 1"), q(""), q("x")}}));
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().first().text, mv::typeMismatchError().description());
}

// ---------------------------------------------------------------------------
// Failure and cancel

TEST_F(SlipImportTest, EveryFailureLeavesTheStoreAsItWas) {
    const QList<QStringList> file{exampleSlip(), row21("F113302", "B1"), row21("F113308_A", "C1")};
    const auto state = [&] { return store(); };
    EXPECT_GT(mv::test::sweepFaults(*messages, state, [&] { return import21(file).kind == Kind::Landed; }),
              10);
    // Into a period holding slips.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, state,
                  [&] {
                      return import21({row21("F113301", "D1"), row21("F113302", "D2")}).kind == Kind::Landed;
                  }),
              5);
    EXPECT_GT(mv::test::sweepFaults(*messages, state,
                                    [&] {
                                        return SlipImport::updatePartners(
                                            {{kPayee, q("BUDI"), q("JL MAWAR 1"), q(""), q("2")},
                                             {q("000000000000000"), q("ANI"), q("JL X"), q(""), q("1")}});
                                    }),
              2);
}

TEST_F(SlipImportTest, ACancelRollsEverythingBack) {
    QList<QStringList> file;
    for (int i = 1; i <= 10; ++i)
        file << row21("F113301", QByteArray("K" + QByteArray::number(i)).constData());
    const QStringList before = store();
    for (qint64 at : {1, 5}) {
        SCOPED_TRACE(at);
        auto progress = std::make_shared<mv::ScriptedProgress>();
        progress->cancelAt(at);
        mv::setProgress(progress);
        EXPECT_EQ(import21(file).kind, Kind::Cancelled);
        EXPECT_EQ(store(), before);
        EXPECT_TRUE(messages->shown().isEmpty());
        ASSERT_FALSE(progress->runs.isEmpty());
        EXPECT_EQ(progress->runs.first().label, q("Proses Impor Bukti Potong ......."));
        EXPECT_EQ(progress->runs.first().total, 10);
    }
    // During the recomputation.
    class CancelSecond : public mv::Progress {
      public:
        void start(const QString& label, qint64) override { labels << label; }
        bool step(qint64) override { return labels.size() < 2; }
        void finish() override {}
        QStringList labels;
    };
    auto second = std::make_shared<CancelSecond>();
    mv::setProgress(second);
    EXPECT_EQ(import21(file).kind, Kind::Cancelled);
    EXPECT_EQ(second->labels, (QStringList{q("Proses Impor Bukti Potong ......."),
                                           q("Proses Update Daftar dan SPT .......")}));
    EXPECT_EQ(store(), before);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipImportTest, AFailureDeepInALargeFileNamesItsLine) {
    QList<QStringList> file;
    for (int i = 1; i <= 5000; ++i)
        file << row21("F113301", QByteArray("L" + QByteArray::number(i)).constData());
    file[1999][13] = q("abc");
    const QStringList before = store();
    const auto r = import21(file);
    EXPECT_EQ(r.kind, Kind::Failed);
    EXPECT_EQ(messages->texts(),
              QStringList{q("Kolom 14 Bukan Angka: \"abc\" [F113301 L2000] (Baris Ke: 2000)")});
    EXPECT_EQ(store(), before);
}

TEST_F(SlipImportTest, TwoProgramsImportingOneFileAtOnceStoreItOnce) {
    QProcess first, second;
    first.start(QStringLiteral(SLIP_IMPORTER), {q("1000")});
    second.start(QStringLiteral(SLIP_IMPORTER), {q("1000")});
    QStringList answers;
    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0);
        answers << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    answers.sort();
    EXPECT_EQ(answers, (QStringList{q("stored 0 already 1000"), q("stored 1000 already 0")}));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'")), 1000);
    EXPECT_EQ(count(q("SELECT COUNT(DISTINCT NOBUKTI) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'")), 1000);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201'")), 1000);
    EXPECT_EQ(count(q("SELECT COUNT(DISTINCT NOBUKTI) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201'")),
              1000);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113201', 'D113201')")), 2);
    const mv::Recordset ret = mv::test::stored(cn, {kNpwp, q("F113201"), 5, 2009, 0});
    EXPECT_EQ(mv::vb::CDbl(ret.value(q("C4"))), 1000);
}

TEST_F(SlipImportTest, LookupsAnswerTheArticlesDocumentsOfTheYear) {
    for (const auto& [form, month] :
         {std::pair{"F113301", 5}, std::pair{"F113302", 2}, std::pair{"F113306", 5}})
        mv::test::addDocument(cn, {kNpwp, q(form), month, 2009, 0, q("S-") + q(form)}, q("02"), q("111"),
                              q("x"));
    mv::test::addDocument(cn, {kNpwp, q("F113301"), 5, 2009, 1, q("S-C1")}, q("02"), q("111"), q("x"));
    mv::test::addDocument(cn, {kNpwp, q("F113301"), 5, 2008, 0, q("S-2008")}, q("02"), q("111"), q("x"));
    CImporBP imp;
    const auto numbers = [](mv::Recordset rs) {
        QStringList out;
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            out << rs.value(q("NOBUKTI")).toString();
        }
        out.sort();
        return out;
    };
    // Every month of the year and correction; the month is not read.
    EXPECT_EQ(numbers(imp.pGetRecDbase(kNpwp, 21, 9, 2009, 0)),
              (QStringList{q("S-F113301"), q("S-F113302")}));
    EXPECT_EQ(numbers(imp.pGetRecDbase(kNpwp, 23, 5, 2009, 0)), QStringList{q("S-F113306")});
    EXPECT_EQ(numbers(imp.pGetRecDbase(kNpwp, 99, 5, 2009, 0)),
              (QStringList{q("S-F113301"), q("S-F113302"), q("S-F113306")}));
    EXPECT_TRUE(imp.pGetNTTP(kNpwp, 21, 5, 2009, 0).isEmpty());
    EXPECT_TRUE(imp.pGetDataWP().isEmpty());
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_TRUE(imp.pGetRecDbase(kNpwp, 21, 5, 2009, 0).isNull());
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 1);
}

// ---------------------------------------------------------------------------
// Query plans

TEST_F(SlipImportTest, TheRowTestsUseTheirIndexes) {
    struct Case {
        QString sql;
        mv::Params params;
        const char* index;
    };
    const Case cases[] = {
        {CImporBP::kDocumentTest, {kNpwp, q("F113301"), 5, 2009, 0, q("A")}, "DS_FORM_INDUK_SLIP"},
        {CImporBP::kLineTest, {q("D113201"), 5, 2009, 0, 0, q("A")}, "DS_FORM_LAMPIRAN_SLIP"},
        {CImporBP::kLastSeq, {q("D113201"), 5, 2009, 0, 0}, "DS_FORM_LAMPIRAN_LIST"},
        {CImporBP::kPaymentTest, {kNpwp, q("FSewaTnhBgn"), 3, 2009, 0, q("12"), q("A")}, "DAT_SSP_PPh22_DOC"},
        {CImporBP::kPaymentLineSeq, {q("DSewaTnhBgn"), 3, 2009, 0, 0, q("A")}, "LAMPIRAN_SSP_PPh22_SLIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        mv::Recordset plan = cn.query(q("EXPLAIN QUERY PLAN ") + c.sql, c.params);
        QStringList details;
        for (int i = 0; i < plan.recordCount(); ++i) {
            plan.setPosition(i);
            details << plan.value(q("detail")).toString();
        }
        const QString all = details.join(u'\n');
        EXPECT_TRUE(all.contains(QLatin1StringView(c.index))) << all.toStdString();
        EXPECT_FALSE(all.contains(q("SCAN DS_FORM"))) << all.toStdString();
        EXPECT_FALSE(all.contains(q("SCAN DAT_SSP")) || all.contains(q("SCAN LAMPIRAN")))
            << all.toStdString();
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// PPh 23/26

namespace {

// A PPh 23/26 row of either layout as the screens hand it over: "0" in every
// number column, "00" in the service codes, the bond texts, invoice and
// attachment columns empty, the given columns set.
QStringList row23(bool layout2009, const char* form, const char* number,
                  std::initializer_list<std::pair<int, const char*>> at = {},
                  const char* date = "10/03/2009") {
    const int width = layout2009 ? 68 : 56;
    QStringList r(width, q("0"));
    r[0] = q(form);
    r[4] = kPayee;
    r[5] = q("CV MAJU");
    r[6] = q("JL ANGGREK 2");
    r[7] = q(number);
    r[8] = q(date);
    r[9] = QString();
    r[13] = QString();
    const int firstCode = layout2009 ? 47 : 35;
    for (int c = firstCode; c <= firstCode + 10; c += 5) r[c - 1] = q("00");
    for (int c = layout2009 ? 63 : 51; c <= width; ++c) r[c - 1] = QString();
    for (const auto& [column, text] : at) r[column - 1] = q(text);
    return r;
}

QStringList example23() {
    return row23(true, "F113306", "000010/PPH23",
                 {{11, "1000000"},
                  {12, "15"},
                  {13, "150000"},
                  {15, "500000,9"},
                  {16, "15"},
                  {17, "75000"},
                  {47, "07"},
                  {48, "2000000"},
                  {49, ""},
                  {50, "2"},
                  {51, "40000"},
                  {62, "265000"}});
}

class SlipImport23Test : public SlipImportTest {
  protected:
    // The service tables as start-up loads them from the application folder.
    SlipImport23Test() {
        CGeneralClass g;
        EXPECT_TRUE(g.CreateNewRefJasaPer70_2007());
        EXPECT_TRUE(g.CreateNewRefJasaPMK244());
        for (const char* file : {"REF_JASA_PER70_2007.csv", "REF_JASA_PMK244.csv"}) {
            QFile f(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(file));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
            for (const QString& line : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"))) {
                if (line.trimmed().isEmpty()) continue;
                EXPECT_TRUE(QLatin1StringView(file).startsWith(QLatin1StringView("REF_JASA_PMK"))
                                ? g.InsertDataNewRefJasaPMK244(line)
                                : g.InsertDataNewRefJasaPer70_2007(line));
            }
        }
    }
    SlipImport::Result import23(int month, int year, const QList<QStringList>& rows,
                                std::optional<bool> layout = {}) {
        QList<SlipImport::Row> numbered;
        int line = 1;
        for (const QStringList& r : rows) numbered << SlipImport::Row{r, line++};
        const bool l = layout.value_or(rows.isEmpty() || rows.first().size() == 68);
        return SlipImport::run(q("23"), {kNpwp, month, year, 0}, numbered,
                               mv::test::layoutOf(q("F113203"), l));
    }
    QString doc23(const char* form, int month, int year, const char* number = "-") {
        return cn
            .scalar(
                q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ? AND MS_PAJAK = ? AND "
                  "TH_PAJAK = ?"),
                {q(form), q(number), month, year})
            .toString();
    }
    QStringList lines23(int coll) {
        QStringList out;
        mv::Recordset rs = cn.query(q("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205' AND "
                                      "COLLNO = ? ORDER BY rowid"),
                                    {coll});
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.setPosition(i);
            out << rs.value(0).toString();
        }
        return out;
    }
    double returnCell(int month, int year, const char* name) {
        const QString text = doc23("F113203", month, year);
        const bool is2009 = !CodeSets::layoutOf(q("F113203"), month, year, text.count(u';') + 1).isFirst();
        const mv::Recordset r = mv::test::stored(cn, {kNpwp, q("F113203"), month, year, 0},
                                                 is2009 ? q("F113203_2009") : q("F113203"));
        return mv::vb::CDbl(r.value(q(name)));
    }
    qsizetype items(const QString& text) { return text.split(u';').size(); }
};

}  // namespace

TEST_F(SlipImport23Test, HeaderBuildCreatesTheListHeaderAndTheReturnOfTheLayout) {
    CImporBP imp;
    ASSERT_TRUE(imp.pBuildSPTPPh23(kNpwp, 3, 2009, 0, mv::test::layoutOf(q("F113203"), true)))
        << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(doc23("D113205", 3, 2009), q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;0;0;0;0"));
    EXPECT_EQ(cn.scalar(q("SELECT JENIS_DOKUMEN FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'")).toString(),
              q("08"));
    EXPECT_EQ(items(doc23("F113203", 3, 2009)), 115);

    ASSERT_TRUE(imp.pBuildSPTPPh23(kNpwp, 10, 2008, 0, mv::test::layoutOf(q("F113203"), false)));
    EXPECT_EQ(items(doc23("F113203", 10, 2008)), 101);

    // A return without its list header gets the header, the return untouched.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205' AND MS_PAJAK = 3"));
    const QString ret = doc23("F113203", 3, 2009);
    ASSERT_TRUE(imp.pBuildSPTPPh23(kNpwp, 3, 2009, 0, mv::test::layoutOf(q("F113203"), true)));
    EXPECT_EQ(doc23("F113203", 3, 2009), ret);
    EXPECT_EQ(doc23("D113205", 3, 2009), q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;0;0;0;0"));

    const QStringList before = store();
    ASSERT_TRUE(imp.pBuildSPTPPh23(kNpwp, 3, 2009, 0, mv::test::layoutOf(q("F113203"), true)));
    EXPECT_EQ(store(), before);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipImport23Test, TheStoredReturnsLayoutDecides) {
    // A return of 12/2008 kept in the older layout.
    CImporBP imp;
    ASSERT_TRUE(imp.pBuildSPTPPh23(kNpwp, 12, 2008, 0, mv::test::layoutOf(q("F113203"), false)));
    ASSERT_EQ(items(doc23("F113203", 12, 2008)), 101);
    // The screens ask for the layout before they read the file.
    struct Period {
        int month, year;
        bool layout2009;
    };
    for (const Period& p :
         {Period{12, 2008, false}, Period{11, 2008, true}, Period{10, 2008, false}, Period{3, 2009, true}}) {
        const auto a = SlipImport::admit(q("23"), {kNpwp, p.month, p.year, 0});
        ASSERT_TRUE(a);
        EXPECT_EQ(!a->layout.isFirst(), p.layout2009) << p.month << "/" << p.year;
    }
    const QStringList before = store();
    auto r = import23(12, 2008, {row23(true, "F113306", "A1", {}, "10/12/2008")}, true);
    EXPECT_EQ(r.kind, Kind::Refused);
    EXPECT_EQ(messages->texts(),
              QStringList{q("SPT Zuvu PPh Pasal 23/26 12/2008 Pembetulan Ke-0 Tidak Sesuai "
                            "Dengan Format Bukti Potong, Data Tidak Disimpan")});
    EXPECT_EQ(store(), before);
    messages->clear();
    r = import23(12, 2008, {row23(false, "F113306", "A1", {{11, "1000"}}, "10/12/2008")}, false);
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(items(doc23("F113306", 12, 2008, "A1")), 51);
    EXPECT_EQ(items(doc23("F113203", 12, 2008)), 101);
    EXPECT_EQ(returnCell(12, 2008, "C4"), 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipImport23Test, StoresThe2009SlipItsLineAndAddsItIntoTheReturn) {
    const auto r = import23(3, 2009, {example23()});
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 1);
    QString expected =
        q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;10/03/2009;000010/PPH23;987654324012000;"
          "CV MAJU;JL ANGGREK 2;1000000;15;150000;500000;15;75000;");
    for (int i = 0; i < 29; ++i) expected += q("0;");
    expected += q("07;2000000;;2;40000;00;0;0;0;0;00;0;0;0;0;265000;");
    EXPECT_EQ(doc23("F113306", 3, 2009, "000010/PPH23"), expected);
    EXPECT_EQ(items(expected), 63);
    EXPECT_EQ(lines23(0),
              QStringList{q("3;2009;1;987654324012000;JL ANGGREK 2;CV MAJU;000010/PPH23;10/03/2009;"
                            "3500000;265000;TF")});
    EXPECT_EQ(returnCell(3, 2009, "C4"), 1);
    const mv::Recordset list = mv::test::stored(cn, {kNpwp, q("D113205"), 3, 2009, 0});
    EXPECT_EQ(mv::vb::CDbl(list.value(q("TOTA6"))), 3500000);
    EXPECT_EQ(mv::vb::CDbl(list.value(q("TOTA7"))), 265000);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipImport23Test, ASlipIsAddedIntoTheReturnOnce) {
    const auto r = import23(3, 2009, {example23(), example23()});
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(r.alreadyStored, 1);
    EXPECT_EQ(returnCell(3, 2009, "C4"), 1);
    // The same file again changes nothing of the return.
    const QString ret = doc23("F113203", 3, 2009);
    EXPECT_EQ(import23(3, 2009, {example23()}).alreadyStored, 1);
    EXPECT_EQ(doc23("F113203", 3, 2009), ret);
}

TEST_F(SlipImport23Test, AnAttachmentRowStoresItsDocumentOnly) {
    ASSERT_EQ(import23(3, 2009, {example23()}).kind, Kind::Landed);
    const QString ret = doc23("F113203", 3, 2009);
    const qint64 lines = count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN"));
    const auto r =
        import23(3, 2009,
                 {row23(true, "F113318", "000010/PPH23",
                        {{10, "OBLIGASI A"}, {14, "SR-1"}, {64, "1"}, {65, "2"}, {66, "01/01/2010"}})});
    ASSERT_EQ(r.kind, Kind::Landed);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(items(doc23("F113318", 3, 2009, "000010/PPH23")), 26);
    EXPECT_EQ(doc23("F113318", 3, 2009, "000010/PPH23").split(u';').mid(9, 8),
              (QStringList{q("000010/PPH23"), q("10/03/2009"), q("1"), q("2"), q("01/01/2010"), q(""), q(""),
                           q("OBLIGASI A")}));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN")), lines);
    EXPECT_EQ(doc23("F113203", 3, 2009), ret);
}

TEST_F(SlipImport23Test, APph26LineCountsItsOwnAmounts) {
    const auto r = import23(
        3, 2009,
        {row23(true, "F113308", "000011/PPH26", {{11, "10000000"}, {31, "999"}, {39, "5"}, {43, "7"}})});
    ASSERT_EQ(r.kind, Kind::Landed);
    ASSERT_EQ(lines23(1).size(), 1);
    EXPECT_EQ(lines23(1)[0].split(u';').value(8), q("10000000"));
    EXPECT_EQ(lines23(1)[0].split(u';').value(10), q("F"));
}

TEST_F(SlipImport23Test, EachLayoutAndYearAddsThroughItsMember) {
    // 12/2008 in the 2009 layout: F113306 through pUpdF113306, the others
    // through pUpdF113203; older periods through cf113203.
    struct Case {
        int month, year;
        bool layout2009;
        const char* form;
        const char* cell;
    };
    const Case cases[] = {
        {12, 2008, true, "F113306", "C4"},  {12, 2008, true, "F113307", "C5"},
        {12, 2008, true, "F113308", "C4"},  {10, 2008, false, "F113306", "C4"},
        {10, 2008, false, "F113307", "C5"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const QByteArray number = "M" + QByteArray::number(++n);
        const QString date = QDate(c.year, c.month, 5).toString(q("dd/MM/yyyy"));
        const double before =
            doc23("F113203", c.month, c.year).isEmpty() ? 0 : returnCell(c.month, c.year, c.cell);
        const auto r = import23(
            c.month, c.year,
            {row23(c.layout2009, c.form, number.constData(), {{11, "1000"}}, date.toLatin1().constData())},
            c.layout2009);
        ASSERT_EQ(r.kind, Kind::Landed);
        EXPECT_EQ(returnCell(c.month, c.year, c.cell), before + 1);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The batch form stores what the per-row entry stores: every document and
// list line, the return and the services list, byte for byte.
TEST_F(SlipImport23Test, TheBatchEqualsThePerRowEntry) {
    // Five services and now and then a negative gross, so that the services
    // list is made, rewritten and dropped again along the file.
    const auto handMade = [](int month, int year, bool layout2009, int count) {
        QList<QStringList> rows;
        const QString date = QDate(year, month, 5).toString(q("dd/MM/yyyy"));
        const QByteArray d = date.toLatin1();
        const int code = layout2009 ? 47 : 35;
        for (int i = 0; i < count; ++i) {
            const QByteArray number = "B" + QByteArray::number(i);
            const QByteArray kind = "0" + QByteArray::number(1 + i % 5);
            const QByteArray gross = QByteArray::number(i % 7 == 3 ? 0 : 1000 + i);
            const char* form = i % 20 < 14 ? "F113306" : i % 20 < 17 ? "F113307" : "F113308";
            rows << row23(layout2009, form, number.constData(),
                          {{11, "500"},
                           {12, "15"},
                           {13, "75"},
                           {code, kind.constData()},
                           {code + 1, gross.constData()},
                           {code + 3, "2"},
                           {code + 4, "20"}},
                          d.constData());
        }
        return rows;
    };
    // Every form of the exchange file in turn, the 2009 layout's PPh 23
    // slips over five services.
    const auto fileRows = [](int month, int year, int count) {
        const mv::test::SlipFile file{q("23"), month, year};
        QList<QStringList> rows = mv::test::slipRows(file, count);
        for (int i = 0; i < rows.size(); ++i)
            if (file.layout2009() && rows[i][0] == u"F113306")
                rows[i][46] = q("0") + QString::number(1 + i % 5);
        return rows;
    };
    struct File {
        int month, year;
        bool layout2009;
        QList<QStringList> rows;
    };
    const File files[] = {{3, 2009, true, handMade(3, 2009, true, 2000)},
                          {12, 2008, true, handMade(12, 2008, true, 2000)},
                          {10, 2008, false, handMade(10, 2008, false, 2000)},
                          {3, 2009, true, fileRows(3, 2009, 3000)},
                          {10, 2008, false, fileRows(10, 2008, 1000)}};
    const QStringList tables{q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")};
    for (const File& f : files) {
        SCOPED_TRACE(f.year * 100 + f.month);
        const auto r = import23(f.month, f.year, f.rows, f.layout2009);
        ASSERT_EQ(r.kind, Kind::Landed) << messages->texts().join(u'|').toStdString();
        const QStringList batch = mv::test::snapshot(cn, tables);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        {
            mv::ActionScope scope;
            CImporBP imp;
            CImporBP::RowContext run;  // no batch: the per-row entry
            ASSERT_TRUE(imp.pBuildSPTPPh23(kNpwp, f.month, f.year, 0,
                                           mv::test::layoutOf(q("F113203"), f.layout2009), &run));
            for (const QStringList& row : f.rows)
                ASSERT_NE(f.layout2009 ? imp.pImporPPh23PER42(row, kNpwp, f.month, f.year, 0, &run)
                                       : imp.pImporPPh23(row, kNpwp, f.month, f.year, 0, &run),
                          RowOutcome::Failed);
            ASSERT_TRUE(imp.pUpdateSPTPPh23(kNpwp, f.month, f.year, 0));
            ASSERT_TRUE(scope.commit());
        }
        EXPECT_EQ(mv::test::snapshot(cn, tables), batch);
        if (f.layout2009) {
            EXPECT_FALSE(batch.filter(q("frmListJasa")).isEmpty());
        }
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipImport23Test, EveryFailureLeavesTheStoreAsItWas) {
    const auto state = [&] { return store(); };
    const QList<QStringList> file{example23(), row23(true, "F113307", "C2", {{11, "100"}}),
                                  row23(true, "F113308", "C3", {{11, "100"}}),
                                  row23(true, "F113306", "C4", {{47, "03"}, {48, "700"}})};
    EXPECT_GT(
        mv::test::sweepFaults(*messages, state, [&] { return import23(3, 2009, file).kind == Kind::Landed; }),
        10);
    const QList<QStringList> older{row23(false, "F113306", "O1", {{35, "02"}, {36, "100"}}, "05/10/2008"),
                                   row23(false, "F113308", "O2", {{11, "100"}}, "05/10/2008")};
    EXPECT_GT(mv::test::sweepFaults(*messages, state,
                                    [&] { return import23(10, 2008, older, false).kind == Kind::Landed; }),
              10);
}
