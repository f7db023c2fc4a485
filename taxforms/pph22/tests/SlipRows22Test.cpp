// The PPh 22 slip exchange file through the driver, with the documents saved
// by the slip and SSP-input classes.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CEksporBP.h"
#include "Documents22.h"
#include "SlipRows22.h"

using namespace fixture22;

namespace {

// Serves twice: as the kind the self-paid import SSP is saved with, and as one of the two kinds
// that must produce the other agents' file.
const QString kNonCollector = QStringLiteral("Bukan Pemungut");

// Comparisons go through std::string so that a mismatch is printed as readable text.
std::string s(const QString& text) {
    return text.toStdString();
}

// clang-format off
const char* const kTitles[] = {
    "Kode Form Bukti Pungut / Kode Formulir SSP", "Zuvu Pajak", "Tahun Pajak", "Pembetulan",
    "NPWP WP yang Dipungut", "Nama WP yang Dipungut", "Alamat WP yang Dipungut",
    "Nomor Bukti Pungut / NTTP Pada SSP", "Tanggal Bukti Pungut / Tanggal Pembayaran SSP",
    "Jenis Barang / Nama Penjualan Produk", "Banyak Barang", "Satuan Barang", "Nilai Impor",
    "(Nilai Impor API / Harga 1 / Jumlah Penjualan Rokok menurut Bandrol) / Jumlah Penjualan Bruto SSP REd Evuv Pasal 22",
    "Tarif 1", "PPh Yang Dipungut 1", "Nilai Impor Non-API / Harga 2", "Tarif 2", "PPh Yang Dipungut 2",
    "Harga 3", "Tarif 3", "PPh Yang Dipungut 3", "Harga 4", "Tarif 4", "PPh Yang Dipungut 4",
    "Jenis Industri 5", "Harga 5", "Tarif 5", "PPh Yang Dipungut 5",
    "Sektor Industri/Eksportir 6", "Harga 6", "Tarif 6", "PPh Yang Dipungut 6",
    "Sektor Industri/Eksportir 7", "Harga 7", "Tarif 7", "PPh Yang Dipungut 7",
    "Jumlah PPh Yang Dipungut", "Invoice / Keterangan / Nomor PIB"};
// clang-format on

const char* const kCigarette =
    "F113305;3;2009;0;987654324012000;PT ROKOK;JL TEMBAKAU "
    "3;000012/PPH22;15/03/2009;;0;;0;2000000;0.15;3000;0;"
    "0;0;0;0;0;0;0;0;;0;0;0;;0;0;0;;0;0;0;0;KET";
const char* const kIndustry =
    "F113304;3;2009;0;987654324012000;PT SEMEN;JL PABRIK "
    "1;000003/PPH22;16/03/2009;;0;;0;1000;0.25;2;0;0.1;0;0;"
    "0.3;0;0;0.45;0;Pupuk;250;0.5;1;;0;1.5;0;;0;1.5;0;3;";
// Begins with a semicolon because the tests put the first seven columns in front of it: the party
// named there depends on who exports, while the rest of the row stays the same.
const char* const kOilGasTail =
    ";1234567890123456;05/03/2009;SOLAR;0;;0;1000000;0;3000;0;0;0;0;0;0;0;0;0;;0;0;0;;0;0;0;;0;0;0;0;INV-1";
// The three party columns stay empty; the NTPP and the payment date take the places of the slip
// number and slip date.
const char* const kSelfPaid =
    "PPh22ImporDbyrSdr;3;2009;0;;;;2222333344445555;20/03/"
    "2009;;0;;0;5000000;0;125000;0;0;0;0;0;0;0;0;0;;0;0;0;;"
    "0;0;0;;0;0;0;0;PIB-77";

class SlipRows22Test : public Documents22Fixture {
  protected:
    QTemporaryDir dir;

    // Drops earlier messages first, so what told() and texts() give afterwards belongs to this
    // export and not to the saves before it.
    CEksporBP::Result exportAs(const QString& kind) {
        messages->clear();
        CEksporBP ex;
        return ex.pEksporPPh(kNpwp, 22, q("03"), q("2009"), 0, dir.path(), kind);
    }
    // A failed export is recorded but does not stop here, and a file that cannot be opened gives
    // an empty list, so callers assert the size before they index.
    QStringList linesOf(const QString& kind) {
        const CEksporBP::Result r = exportAs(kind);
        EXPECT_TRUE(r.written) << told().toStdString();
        QFile f(r.path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromLatin1(f.readAll());
        // The last row must end in CR LF too. Removing that pair before the split keeps an empty
        // extra element out of the line count.
        EXPECT_TRUE(text.endsWith(q("\r\n")));
        text.chop(2);
        return text.split(q("\r\n"));
    }
    QString title() const {
        QStringList t;
        for (const char* s : kTitles) t << q(s);
        return t.join(u';');
    }
    // The cigarette slip is saved before the industry slip, while the collector's file lists them
    // the other way round: rows do not follow the order of saving. A failed ASSERT in here leaves
    // only this helper; the calling test goes on.
    void storeDocuments() {
        ASSERT_TRUE(saveSlip<CF113305>(q("000012/PPH22"),
                                       {{q("b1"), 2000000}, {q("B3"), 3000}, {q("INVOICE"), q("KET")}},
                                       QDate(2009, 3, 15), {kBuyer, q("PT ROKOK"), q("JL TEMBAKAU 3")}))
            << told().toStdString();
        ASSERT_TRUE(saveSlip<CF113304>(q("000003/PPH22"),
                                       {{q("B13"), 1000},
                                        {q("B15"), 2},
                                        {q("B52"), q("Pupuk")},
                                        {q("B53"), 250},
                                        {q("B54"), 0.5},
                                        {q("B55"), 1}},
                                       QDate(2009, 3, 16), {kBuyer, q("PT SEMEN"), q("JL PABRIK 1")}))
            << told().toStdString();
        ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(1000000)) << told().toStdString();
        ASSERT_TRUE(saveImportInput<CInputPPh22DbyrSdr>(q("2222333344445555"), QDate(2009, 3, 20), 5000000,
                                                        125000, q("PIB-77"), kNonCollector))
            << told().toStdString();
        // Being entered: never exported.
        ASSERT_TRUE(saveImportSlip(q("-"), 0, 0));
        ASSERT_TRUE(saveOilGasInput<CInputMigasTdkFinal>(0, q("-")));
    }
};

// Four lines are the title, two slips and the final oil and gas SSP. The self-paid import SSP must
// be absent, as must the two documents numbered "-"; a stray one would raise the count.
TEST_P(SlipRows22Test, TheCollectorsFile) {
    storeDocuments();
    const QStringList lines = linesOf(kCollector);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_EQ(s(lines[0]), s(title()));
    // 39 titles need 38 semicolons. The title row is compared with kTitles itself, so this count
    // is what catches a title missing from both.
    EXPECT_EQ(lines[0].count(u';'), 38);
    EXPECT_EQ(s(lines[1]), s(q(kIndustry)));
    EXPECT_EQ(s(lines[2]), s(q(kCigarette)));
    EXPECT_EQ(s(lines[3]),
              s(q("PPh22MigasFinal;3;2009;0;987654324012000;SPBU 34.123;JL RAYA 5") + q(kOilGasTail)));
    for (const QString& l : lines) EXPECT_EQ(l.count(u';'), 38) << l.toStdString();
}

// With another kind the slips drop out, the self-paid SSP comes in, and the oil and gas row names
// PT MAJU JAYA instead of SPBU 34.123. The lower-case kind must give the same file as
// kNonCollector.
TEST_P(SlipRows22Test, AnyOtherAgentsFileNamesTheCollectingParty) {
    storeDocuments();
    for (const QString& kind : {kNonCollector, q("pemungut")}) {
        const QStringList lines = linesOf(kind);
        ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
        EXPECT_EQ(s(lines[0]), s(title()));
        EXPECT_EQ(s(lines[1]), s(q(kSelfPaid)));
        EXPECT_EQ(s(lines[2]),
                  s(q("PPh22MigasFinal;3;2009;0;012345674123000;PT MAJU JAYA;JL MERDEKA 1") + q(kOilGasTail)))
            << kind.toStdString();
    }
}

TEST_P(SlipRows22Test, ARemarkOnTwoLinesComesOutOnOne) {
    ASSERT_TRUE(saveSlip<CF113305>(q("000012/PPH22"), {{q("b1"), 2000000}, {q("INVOICE"), q("KET")}},
                                   QDate(2009, 3, 15), {kBuyer, q("PT ROKOK"), q("JL TEMBAKAU 3")}))
        << told().toStdString();
    // Older programs stored line breaks in a remark.
    cn.execute(
        q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, 'KET', 'KET' || char(13, 10) || 'LAGI') "
          "WHERE KD_FORM = 'F113305'"));
    // A break that reached the file would split the record and give three lines instead of two.
    // The parts join without a space.
    const QStringList lines = linesOf(kCollector);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(q(";0;KETLAGI"))) << lines[1].toStdString();
}

TEST_P(SlipRows22Test, ARecordWithoutACellFailsTheExport) {
    ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000));
    // Renaming the alias after the save leaves the export without a JnsBrg cell, while the slip
    // itself was stored under the intact schema.
    cn.execute(
        q("UPDATE refSchForm SET FrmSchema = replace(FrmSchema, ' AS JnsBrg,', ' AS JenisLain,') "
          "WHERE NmForm = 'F113303'"));
    const CEksporBP::Result r = exportAs(kCollector);
    EXPECT_FALSE(r.written);
    ASSERT_EQ(messages->texts().size(), 1) << told().toStdString();
    EXPECT_TRUE(messages->texts()[0].contains(q("[F113303 000001/PPH22]"))) << told().toStdString();
    // A failed export must leave no file behind, not even one with just the title row.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The expected rows are the same under both locales: a rate such as 0.15 must keep its decimal
// point where the display uses a comma.
INSTANTIATE_TEST_SUITE_P(Locales, SlipRows22Test, ::testing::Values("en_US", "id_ID"));

}  // namespace
