// The PPh 15 reporting file through the writer, its amounts on the
// reporting screen, and the PPh 15 rows of the slip exchange file through
// the driver.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "CDWklDagang.h"
#include "CEksporBP.h"
#include "CFWklDagang.h"
#include "CLaporData.h"
#include "CSSP.h"
#include "Fixture15.h"
#include "ReportingAmounts.h"
#include "ReportingFile.h"
#include "SlipRows15.h"
#include "mv/AnsiText.h"
#include "mv/test/Locale.h"

using namespace fixture15;

namespace {

// Stores one complete month whose payments match its tax: 300,000 + 26,000 by SSP and 200,000 by
// transfer make the 526,000 due. Tests that change a stored figure break that balance on purpose.
class ReportingFile15 : public Family15Fixture {
  protected:
    QTemporaryDir out;

    void SetUp() override {
        ASSERT_TRUE(setUp());
        CSSP ref;
        ref.CreateNewRefSSP();
        // The rebuild's documents, the airline slip with its rate and the
        // agent's address, the return rebuilt and stored.
        addRebuildDocuments();
        // The replacement keeps the number, the gross and the tax of 1.8% of 1,000,000 = 18,000.
        // It has to be in place before the rebuild below, which reads the stored slips.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113315'"));
        addAirlineSlip(QDate(2009, 3, 20), 1.8, 18'000, q("INV-8"));
        {
            CF113205 ret;
            mv::ActionScope scope;
            ASSERT_TRUE(load(ret) && ret.pHitPjk(1) && ret.pUpdF113205(3, 2009, 0) && ret.pHitPjk(1) &&
                        ret.pUpdate() && scope.commit());
        }
        setTradeTotal(250'000.0);
        addSelfPaid("FWklDagang", q("NTPP-2"), 5'000'000, 250'000);
        ssp("410", 300'000, 1);
        ssp("390", 26'000, 2);
        cn.execute(
            q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, TanggalBerlaku, "
              "JumlahPBK) VALUES ('PBK-1', ?, 15, 3, 2009, ?, 200000)"),
            {kNpwp, QDate(2009, 4, 20)});
        // Drops whatever the preparation reported, so the tests count only the messages of their
        // own calls.
        messages->clear();
    }
    // The airline slip 000008/PPH15 of 1,000,000, the agent's address as ALMP.
    void addAirlineSlip(const QVariant& date, double rate, double tax, const QString& invoice) {
        // A null date or invoice is allowed and gives an empty field in the exported row. The tax
        // is passed in rather than derived, so the caller has to keep it in step with the rate.
        addDocument(q("F113315"), q("04"), q("000008/PPH15"),
                    textOf(q("F113315"), {{q("NPWP"), kNpwp},
                                          {q("NmWP"), kName},
                                          {q("NPWPLT"), q("987654324012000")},
                                          {q("NMWPLT"), q("PT UDARA")},
                                          {q("ALM"), q("JL BANDARA 2")},
                                          {q("MS_PAJAK"), 3},
                                          {q("TH_PAJAK"), 2009},
                                          {q("KD_PEMBETULAN_KE"), 0},
                                          {q("DtP"), date},
                                          {q("NoBukti"), q("000008/PPH15")},
                                          {q("JMLBRUTO"), 1'000'000},
                                          {q("Tarif"), rate},
                                          {q("PPHDIPTG"), tax},
                                          {q("ALMP"), kAddress},
                                          {q("INVOICE"), invoice}}));
    }
    // The NTPP is n repeated sixteen times, so n must be a single digit to give sixteen
    // characters, and must differ between payments.
    void ssp(const char* kjs, double amount, int n) {
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, '032009', 15, '0118', ?, ?, '2009-04-05', ?)"),
            {kNpwp, q(kjs), QString::number(n).repeated(16), amount});
    }
    // Changes only the total of the stored trade-representative form and stores it again. A failed
    // ASSERT here leaves the helper, not the calling test, which runs on but is marked as failed.
    void setTradeTotal(const QVariant& total) {
        CDWklDagang office;
        ASSERT_TRUE(office.pGetDaftarInduk(kNpwp, 3, q("2009"), q("0")));
        office.rs15Form().setValue(q("TOTALPPH"), total);
        ASSERT_TRUE(office.pUpdate());
    }
    // Loads the stored return, overwrites the named cells and stores it, so the changes of
    // successive calls add up within a test.
    void setCells(std::initializer_list<std::pair<const char*, double>> cells) {
        CF113205 ret;
        ASSERT_TRUE(load(ret));
        for (const auto& [name, value] : cells) ret.rs15Form().setValue(q(name), value);
        ASSERT_TRUE(ret.pUpdate());
    }
    // A class that is not registered and a computation that failed both come out as nullopt; the
    // recorded messages help to tell them apart.
    std::optional<ReturnAmounts> amounts() {
        auto a = ReportingAmounts::instance().create(q("F113205"));
        return a ? a->compute(kNpwp, 3, 2009, 0, q("03"), q("2009")) : std::nullopt;
    }
    // The name is made of the NPWP, month 03, year 2009, correction 0 and the form.
    QString path() const { return out.filePath(kNpwp + q("0320090F113205.csv")); }
    // The amount is handed to the writer and shows up in the file's first line; the default is the
    // due tax expected of the prepared month.
    bool report(double amount = 526'000) {
        CLaporData writer;
        return writer.pEksporDataSPT15(q("03"), q("2009"), 0, path(), 1, kNpwp, amount);
    }
    QStringList lines() {
        messages->clear();
        EXPECT_TRUE(report()) << messages->texts().join(u'|').toStdString();
        const ReportingFile::Contents contents = ReportingFile::read(path());
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        // The file ends with a line break. Cutting its two characters keeps split from adding an
        // empty last line.
        QString text = mv::ansi::decode(contents.plain);
        text.chop(2);
        return text.split(q("\r\n"));
    }
    QByteArray bytes() const {
        QFile f(path());
        // The marker keeps a missing file from comparing equal to an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    QString storedText(const char* table, const char* form) { return stored(q(table), q(form)); }
};

}  // namespace

// The due tax is JmlB5 plus the trade representative's total less the credit of row 4b: 328,800 +
// 250,000 - 52,800 = 526,000. The later steps build on each other, each starting from the cells
// and totals the one before left stored.
TEST_F(ReportingFile15, TheAmountsOfTheScreen) {
    std::optional<ReturnAmounts> a = amounts();
    ASSERT_TRUE(a) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(a->dueTax, 526'000);
    EXPECT_EQ(a->ssp, 326'000);  // KJS 390 counted
    EXPECT_EQ(a->pbk, 200'000);
    EXPECT_FALSE(a->nil);
    // Without the KJS 390 payment the return is 26,000 short.
    cn.execute(q("DELETE FROM datSSP WHERE KdJnsStr = '390'"));
    EXPECT_EQ(amounts()->ssp, 300'000);

    // The trade representative's tax alone makes a return due.
    const char* const all[] = {"JmlB5", "B4b5", "B15", "B2A5", "B2B5", "B2C5", "B2D5", "B35", "B4a5", "B55"};
    for (const char* c : all) setCells({{c, 0}});
    a = amounts();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dueTax, 250'000);
    EXPECT_FALSE(a->nil);
    setTradeTotal(0.0);
    a = amounts();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dueTax, 0);
    EXPECT_TRUE(a->nil);
    // The credit of row 4b above the total: 0, nil while the tax cells are 0.
    setCells({{"JmlB5", 50'000}, {"B4b5", 50'000}});
    a = amounts();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dueTax, 0);
    EXPECT_TRUE(a->nil);
    // 50,000 - 80,000 would be -30,000; the due tax stops at 0.
    setCells({{"JmlB5", 50'000}, {"B4b5", 80'000}});
    EXPECT_EQ(amounts()->dueTax, 0);
    // The due tax is still held at 0 by the larger credit, yet the return is not nil: that depends
    // on the tax cells, not on the due amount.
    setCells({{"B35", 1}});
    EXPECT_FALSE(amounts()->nil);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Each row's tax alone keeps the return from nil; row 4b's, credited,
// does not.
TEST_F(ReportingFile15, EachRowsTaxButTheCreditedOneKeepsTheReturnFromNil) {
    const char* const taxes[] = {"B15", "B2A5", "B2B5", "B2C5", "B2D5", "B35", "B4a5", "B55"};
    for (const char* c : taxes) setCells({{c, 0}});
    setCells({{"JmlB5", 0}, {"B4b5", 0}});
    setTradeTotal(0.0);
    // Proves the starting point. Without a nil return here, the checks in the loop would pass for
    // the wrong reason.
    ASSERT_TRUE(amounts() && amounts()->nil);
    for (const char* c : taxes) {
        SCOPED_TRACE(c);
        setCells({{c, 1}});
        EXPECT_FALSE(amounts()->nil);
        // Put back to 0 so that the next cell is tested alone.
        setCells({{c, 0}});
    }
    setCells({{"B4b5", 1}});
    EXPECT_TRUE(amounts()->nil);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A total that is empty or absent must give no amounts and one message. Taken as 0, it would
// understate the tax or even make the return look nil.
TEST_F(ReportingFile15, AnUnreadTotalIsNoZero) {
    const QString office = storedText("DAT_SSP_PPh22", "DWklDagang");
    const QString ret = storedReturn();
    // Both texts are put back by UPDATE, which cannot bring back a deleted row. The DELETE case
    // therefore has to stay last in the list. The REPLACE cases rely on the prepared figures
    // 250000 and 328800 appearing in the stored texts.
    const auto restore = [&] {
        cn.execute(q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = ? WHERE KD_FORM = 'DWklDagang'"), {office});
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113205'"), {ret});
    };
    // An empty trade-representative total, an empty return cell, no
    // trade-representative header.
    for (const char* sql :
         {"UPDATE DAT_SSP_PPh22 SET DAT_FORM = REPLACE(DAT_FORM, ';0;250000', ';0;') WHERE KD_FORM = "
          "'DWklDagang'",
          "UPDATE DS_FORM_INDUK SET DAT_FORM = REPLACE(DAT_FORM, ';328800;', ';;') WHERE KD_FORM = 'F113205'",
          "DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DWklDagang'"}) {
        SCOPED_TRACE(sql);
        cn.execute(q(sql));
        messages->clear();
        EXPECT_EQ(amounts(), std::nullopt);
        EXPECT_EQ(messages->texts().size(), 1);
        restore();
    }
}

// The lines come in a fixed order: the return, the nine slips by kind, the self-paid and trade
// forms, then two SSPs and one transfer. The return's line closes with 15200000, the sum of its
// gross amounts: 1,000,000 + 2,000,000 + 500,000 + 3,000,000 + 5,700,000 + 2,000,000 + 1,000,000.
TEST_F(ReportingFile15, TheReportingFile) {
    const QStringList l = lines();
    const QString ret = storedReturn();
    ASSERT_EQ(ret.split(u';').size(), 41);
    ASSERT_GE(l.size(), 12) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], q("118;01;F113205;1;526000;") + ret + q(";15200000;"));
    QStringList kinds;
    // Takes the second and third fields. For a form line these are its kind and form, as in
    // 02;F113313; for a payment line they are the payment kind and the month, as in SSP15;3.
    for (const QString& line : l) kinds << line.section(u';', 1, 2);
    EXPECT_EQ(kinds, (QStringList{q("01;F113205"), q("02;F113313"), q("02;F113313"), q("02;F113313"),
                                  q("02;F113313"), q("03;F113314"), q("03;F113314"), q("03;F113314"),
                                  q("04;F113315"), q("05;PPh24"), q("08;FImblnPelPenLN"), q("09;DWklDagang"),
                                  q("10;FWklDagang"), q("SSP15;3"), q("SSP15;3"), q("PBK15;3")}));
    // A slip of this form is written as its stored text unchanged, between the prefix and a
    // closing semicolon.
    EXPECT_EQ(l[1], q("118;02;F113313;") + storedText("DS_FORM_INDUK", "F113313") + u';');
    EXPECT_EQ(l[8],
              q("118;04;F113315;012345674123000;PT PELAYARAN NUSANTARA;987654324012000;PT UDARA;"
                "JL BANDARA 2;3;2009;0;20/03/2009;000008/PPH15;JL PELABUHAN 1;1000000;1.8;18000;INV-8;"));
    EXPECT_EQ(l[11], q("118;09;DWklDagang;") + storedText("DAT_SSP_PPh22", "DWklDagang") + u';');
    EXPECT_TRUE(l[13].startsWith(q("118;SSP15;3;2009;"))) << l[13].toStdString();
    // The tax office's reader gets the same bytes.
    QProcess tool;
    tool.start(q(MORVANE_READREPORT), {path()});
    // Also false when the program could not be started, so the output is not compared in that
    // case.
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(), ReportingFile::read(path()).plain);
}

// Three broken records are tried: a return cut to 29 of its 41 items, one with all items but an
// empty amount, and an airline slip cut to fourteen. Each must stop the whole file with one
// message naming the form and its number, with a dash for the return, which has none.
TEST_F(ReportingFile15, ADocumentThatCannotBeWrittenWritesNoFile) {
    const QString ret = storedReturn();
    const QString airline = storedText("DS_FORM_INDUK", "F113315");
    const QStringList items = ret.split(u';');
    QStringList emptyGross = items;
    // Only the content goes; the number of items stays right, so a check of the length alone would
    // not notice.
    emptyGross[11] = QString();
    const struct {
        const char* form;
        QString text;
        const char* names;
    } cases[] = {
        {"F113205", items.mid(0, 29).join(u';'), "F113205 -"},
        {"F113205", emptyGross.join(u';'), "F113205 -"},
        {"F113315", airline.section(u';', 0, 13), "F113315 000008/PPH15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Removes any earlier file, so that the existence check speaks for this run only.
        QFile::remove(path());
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = ?"), {c.text, q(c.form)});
        messages->clear();
        EXPECT_FALSE(report());
        EXPECT_FALSE(QFile::exists(path()));
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts().first().contains(q(c.names)))
            << messages->texts().first().toStdString();
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113205'"), {ret});
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113315'"), {airline});
    }
    // A fault in any statement keeps an older file.
    ASSERT_TRUE(report());
    const QByteArray older = bytes();
    int faults = 0;
    // Fails the first statement, then the second and so on, until n lies beyond the last statement
    // of a run and the report succeeds. After each failure the earlier file must still be there
    // byte for byte.
    for (int n = 1; n < 40; ++n) {
        mv::FaultInjection::failStatement(n);
        messages->clear();
        const bool ok = report();
        // Cleared before the result is looked at, so the fault does not outlive the loop when it
        // breaks.
        mv::FaultInjection::clear();
        if (ok) break;
        ++faults;
        EXPECT_EQ(bytes(), older);
        EXPECT_EQ(messages->texts().size(), 1);
    }
    EXPECT_GT(faults, 1);
}

namespace {

// Inherits the prepared month as well, so each test clears the family first and then stores just
// the documents it expects to find in the rows.
class SlipRows15 : public ReportingFile15 {
  protected:
    QTemporaryDir dir;

    QStringList exported() {
        messages->clear();
        CEksporBP ex;
        const CEksporBP::Result r = ex.pEksporPPh(kNpwp, 15, q("03"), q("2009"), 0, dir.path(), {});
        EXPECT_TRUE(r.written) << messages->texts().join(u'|').toStdString();
        // The exporter picks the file name itself; its result carries the path. If the file cannot
        // be opened the list is empty, and the callers' size check stops them.
        QFile f(r.path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromLatin1(f.readAll());
        text.chop(2);
        return text.split(q("\r\n"));
    }
    // The name carries a trailing space on purpose: the exported row must show it trimmed, as PT
    // KAPAL.
    void addShippingSlip() {
        addDocument(q("F113313"), q("02"), q("000013/PPH15"),
                    textOf(q("F113313"), {{q("NPWP"), kNpwp},
                                          {q("NPWPLT"), q("987654324012000")},
                                          {q("NMWPLT"), q("PT KAPAL ")},
                                          {q("ALMLT"), q("JL LAUT 1")},
                                          {q("MS_PAJAK"), 3},
                                          {q("TH_PAJAK"), 2009},
                                          {q("KD_PEMBETULAN_KE"), 0},
                                          {q("DtP"), QDate(2009, 3, 15)},
                                          {q("KD_PEMOTONG"), 2},
                                          {q("NoBukti"), q("000013/PPH15")},
                                          {q("JMLBRUTO"), 2'000'000},
                                          {q("Tarif"), 1.2},
                                          {q("PPHDIPTG"), 24'000},
                                          {q("INVOICE"), q("KETERANGAN")}}));
    }
};

}  // namespace

// Every kind shares the same fifteen columns and leaves empty what it lacks. The PPh24 row puts
// the tax paid abroad, 2,000,000, where the slip has its rate, and its credit of 1,500,000 where
// the slip has its tax.
TEST_F(SlipRows15, TheRowsOfEachKind) {
    clearFamily();
    addShippingSlip();
    addDocument(q("PPh24"), q("05"), q("4"),
                textOf(q("PPh24"), {{q("MS_PAJAK"), 3},
                                    {q("TH_PAJAK"), 2009},
                                    {q("SEQ"), 4},
                                    {q("NPWP"), kNpwp},
                                    {q("KD_PEMBETULAN_KE"), 0},
                                    {q("NegSP"), q("JEPANG")},
                                    {q("JmlBruto"), 10'000'000},
                                    {q("JmlPjkLN"), 2'000'000},
                                    {q("PPh24"), 1'500'000}}));
    addSelfPaid("FImblnPelPenLN", q("1234567890123456"), 4'700'000, 130'000);
    // Being entered: never written.
    addDocument(q("F113314"), q("03"), q(""), textOf(q("F113314"), {{q("NPWP"), kNpwp}}));
    // An unfinished self-paid entry is marked by a dash, an unfinished slip by an empty number.
    // Both are left out, so the title and three rows remain.
    addSelfPaid("FImblnPelPenLN", q("-"), 1, 1, 0, 0);
    const QStringList l = exported();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], slipRowsTitle15());
    EXPECT_EQ(l[0].split(u';').size(), 15);
    EXPECT_TRUE(l[0].contains(q(";Pembetulan;NPWP WP yang Dipotong; Nama WP yang Dipotong;")));
    EXPECT_TRUE(
        l[0].contains(q(";Tarif  /  Jumlah Pajak Terutang yang dibayar di luar negeri;PPh Yang Dipotong  /  "
                        "PPh Pasal 24")));
    EXPECT_TRUE(l[0].endsWith(q("Invoice / Keterangan")));
    EXPECT_EQ(l[1],
              q("F113313;3;2009;0;987654324012000;PT KAPAL;JL LAUT 1;000013/PPH15;15/03/2009;;2;2000000;1.2;"
                "24000;KETERANGAN"));
    EXPECT_EQ(l[2], q("PPh24;3;2009;0;;;;4;;JEPANG;;10000000;2000000;1500000;"));
    EXPECT_EQ(l[3], q("FImblnPelPenLN;3;2009;0;;;;1234567890123456;15/03/2009;;;4700000;0;130000;"));
}

// German writes a decimal comma, but the file must keep the point in 1.25 whatever the display
// locale. The null date and invoice become empty fields, and the payer column shows 1 although the
// slip stores no such cell.
TEST_F(SlipRows15, TheAirlineSlipAndTheLocale) {
    mv::test::DisplayLocale locale("de_DE");
    clearFamily();
    addAirlineSlip({}, 1.25, 12'500, {});
    const QStringList l = exported();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(
        l[1],
        q("F113315;3;2009;0;987654324012000;PT UDARA;JL BANDARA 2;000008/PPH15;;;1;1000000;1.25;12500;"));
}

// The slip is stored under the full schema and the schema is cut down to two columns afterwards.
// The export must then refuse the file and name the slip, rather than write a row with a blank in
// place of the missing cell.
TEST_F(SlipRows15, ARecordMissingACellWritesNoFile) {
    clearFamily();
    addShippingSlip();
    // A schema without the option: the slip's record lacks the cell.
    addSchema("F113313", "Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP");
    messages->clear();
    CEksporBP ex;
    const CEksporBP::Result r = ex.pEksporPPh(kNpwp, 15, q("03"), q("2009"), 0, dir.path(), {});
    EXPECT_FALSE(r.written);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains(q("000013/PPH15")))
        << messages->texts().first().toStdString();
}
