// The PPh 4(2) slip exchange file: the title line, the eight kinds' columns,
// the interest slip's placement codes and the provisional documents left
// out.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CEksporBP.h"
#include "ReportingFixture4_2.h"
#include "mv/test/Locale.h"

using namespace reporting4_2;

namespace {

// The 59 titles, as the tax office's import reads them.
const char* const kTitles[] = {
    "Kode Form Bukti Potong / Kode Form Input PPh Yang Dibayar Sendiri",
    "Zuvu Pajak",
    "Tahun Pajak",
    "Pembetulan",
    "NPWP WP yang Dipotong",
    "Nama WP yang Dipotong",
    "Alamat WP yang Dipotong",
    "Nomor Bukti Potong / NTPP",
    "Tanggal Bukti Potong/Tanggal SSP",
    "Jenis Hadiah Undian 1 / Lokasi Tanah dan atau Bangunan / Nama Obligasi / Nama Bursa",
    "Kode Option Wajib Pajak (Dalam Negeri atau Luar Negeri)",
    "Kode Option Tempat Penyimpanan 1 / Kode PPh Final Tidak Dipotong (Obligasi Yang Diperdagangkan) / Kode "
    "Jenis BP F113312 / Kode Jenis BP F113316",
    "Jumlah Nilai Bruto 1 / Jumlah Nilai Nominal Obligasi Yg Diperdagangkan Di Bursa Efek / Jumlah "
    "Penghasilan Pada Form Input Yang Dibayar Sendiri",
    "Tarif 1 / Tingkat Bunga per Tahun",
    "PPh Yang Dipotong  1 /Jumlah PPh Pada Form Input Yang Dibayar Sendiri",
    "Jenis Hadiah Undian 2 / Nomor Seri Obligasi ",
    "Kode Option Tempat Penyimpanan 2",
    "Jumlah Nilai Bruto 2 / Jumlah Harga Perolehan Bersih (tanpa Bunga) Pada Obligasi Yg Diperdagangkan Di "
    "Bursa Efek",
    "Tarif 2",
    "PPh Yang Dipotong  2",
    "Jenis Hadiah Undian 3",
    "Kode Option Tempat Penyimpanan 3",
    "Jumlah Nilai Bruto 3 / Jumlah Harga Penjualan Bersih (tanpa Bunga) Pada Obligasi Yg Diperdagangkan Di "
    "Bursa Efek",
    "Tarif 3",
    "PPh Yang Dipotong  3",
    "Jenis Hadiah Undian 4",
    "Kode Option Tempat Penyimpanan 4",
    "Jumlah Nilai Bruto 4 / Jumlah Diskonto Pada Obligasi Yg Diperdagangkan Di Bursa Efek",
    "Tarif 4",
    "PPh Yang Dipotong  4",
    "Jenis Hadiah Undian 5",
    "Kode Option Tempat Penyimpanan 5",
    "Jumlah Nilai Bruto 5 / Jumlah Bunga Pada Obligasi Yg Diperdagangkan Di Bursa Efek",
    "Tarif 5",
    "PPh Yang Dipotong  5",
    "Jenis Hadiah Undian 6",
    "Jumlah Nilai Bruto 6 / Jumlah Total Bunga atau Diskonto Obligasi Yang Diperdagangkan",
    "Tarif 6 / Tarif PPh Final Pada Obligasi Yang Diperdagangkan Di Bursa Efek",
    "PPh Yang Dipotong  6",
    "Jumlah Nilai Bruto 7",
    "Tarif 7",
    "PPh Yang Dipotong 7",
    "Jenis Penghasilan 8",
    "Jumlah Nilai Bruto 8",
    "Tarif 8",
    "PPh Yang Dipotong 8",
    "Jumlah PPh Yang Dipotong",
    "Invoice / Keterangan",
    "Tanggal Jatuh Tempo Obligasi",
    "Tanggal Perolehan Obligasi",
    "Tanggal Penjualan Obligasi",
    "Holding Periode Obligasi (hari)",
    "Time Periode Obligasi (Hari)",
    "Nomor SKB1",
    "Nomor SKB2",
    "Nomor SKB3",
    "Nomor SKB4",
    "Nomor SKB5",
    "Nomor SKB6",
};
// Several titles are split over adjacent string literals, so a forgotten comma would join two
// titles without a compile error. The count catches that here.
static_assert(std::size(kTitles) == 59);

// Each test gets its own temporary folder, removed with the fixture object, so an exported file
// cannot reach another test.
class SlipRows4_2Test : public Reporting4_2Fixture {
  protected:
    QTemporaryDir dir;

    // Exports article 4 for March 2009, correction 0. Only a null folder stands for the temporary
    // one; any other string, even an empty one, goes to the export unchanged.
    CEksporBP::Result exportOf(const QString& folder = {}) {
        CEksporBP ex;
        return ex.pEksporPPh(kNpwp, 4, q("03"), q("2009"), 0, folder.isNull() ? dir.path() : folder, {});
    }
    // A file that cannot be opened reads as empty bytes, so a missing export shows up as a failed
    // comparison in the calling test.
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The data lines of the file.
    QStringList linesOf(const CEksporBP::Result& r) {
        // Every line ends in CRLF, so the split leaves an empty last element: "T\r\nA\r\nB\r\n"
        // gives T, A, B and "", of which A and B are returned. An empty file still splits into one
        // empty string, so removeFirst() has something to remove.
        QStringList lines = QString::fromLatin1(bytesOf(r.path)).split(q("\r\n"));
        lines.removeFirst();
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // The one line of a slip alone in the period, split into its columns
    // (1-based: [0] is empty).
    QStringList columnsOf(const QString& form, const QString& kind, const QString& number,
                          const QVariantMap& cells) {
        // Clearing the table makes the slip the only document, which lets one test call this
        // repeatedly with the same form and number.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        addDocument(form, kind, number, slipText(form, number, cells));
        const CEksporBP::Result r = exportOf();
        EXPECT_TRUE(r.written) << messages->texts().join(u'|').toStdString();
        const QStringList l = linesOf(r);
        EXPECT_EQ(l.size(), 1);
        // The empty string in front makes c[n] the column under the nth title, so a full line
        // gives 60 elements. value(0) yields an empty string when no line was written, and the
        // caller's checks then fail on columns.
        return QStringList{QString()} + l.value(0).split(u';');
    }
};

TEST_F(SlipRows4_2Test, TheWholeFileOfAPeriod) {
    store2009(cells2009());
    addDocuments();
    // This slip and the self-paid entry below carry the number "-". The line count must stay at
    // the eight numbered documents although ten or so rows are stored.
    addDocument(q("F113309"), q("02"), q("-"), slipText(q("F113309"), q("-"), {}));
    addSelfPaid(q("FJasaKonstruksi"), q("14"), q("-"), entryText(q("FJasaKonstruksi"), q("-"), {}));
    const CEksporBP::Result r = exportOf();
    ASSERT_TRUE(r.written) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(r.lines, 8);
    EXPECT_EQ(QFileInfo(r.path).fileName(), q("10042009_0320090_REdEvuv4.CSV"));
    const QByteArray bytes = bytesOf(r.path);
    QStringList titles;
    for (const char* t : kTitles) titles << q(t);
    const QString title = titles.join(u';');
    // The length is checked apart from the file, so the same slip of the pen in the exporter's
    // titles and in kTitles would still be noticed.
    EXPECT_EQ(title.size(), 2085);
    EXPECT_TRUE(bytes.startsWith((title + q("\r\n")).toLatin1()));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList l = linesOf(r);
    ASSERT_EQ(l.size(), 8);
    // The expected order of the lines: the six slip forms by form code, then the two self-paid
    // forms.
    const char* const forms[] = {"F113309", "F113310", "F113311",         "F113312",
                                 "F113316", "F113317", "FJasaKonstruksi", "FSewaTnhBgn"};
    for (qsizetype i = 0; i < l.size(); ++i) {
        EXPECT_TRUE(l[i].startsWith(q(forms[i]) + q(";3;2009;0;"))) << l[i].toStdString();
        // 59 columns need 58 separators, also where the trailing columns are empty.
        EXPECT_EQ(l[i].count(u';'), 58) << l[i].toStdString();
    }
    // The figures belong together: 95000000 - 90000000 leaves a discount of 5000000, and 12% of
    // 100000000 over 90 of 365 days is 2958904. Their sum 7958904 at 20% gives 1591780.8, written
    // as 1591781. The 90 days run from 15/12/2008 to 15/03/2009.
    EXPECT_EQ(l[5],
              q("F113317;3;2009;0;987654324012000;PT PENERIMA;JL TEST 2;000044/PPH4;15/03/2009;OBLIGASI "
                "X;0;0;100000000;12;0;SR-01;0;90000000;0;0;;0;95000000;0;0;;0;5000000;0;0;;0;2958904;0;0;;"
                "7958904;20;0;0;0;0;;0;0;0;1591781;;15/01/2009;15/12/2008;15/03/2009;90;365;;;;;;"));
    // A self-paid entry has no payee, so columns 5 to 7 are empty. Its tax of 200000 stands in
    // column 15, while the total in column 47 stays 0.
    EXPECT_EQ(l[7],
              q("FSewaTnhBgn;3;2009;0;;;;1234567890123456;10/03/2009;BLOK C;0;0;2000000;0;200000;;0;0;0;"
                "0;;0;0;0;0;;0;0;0;0;;0;0;0;0;;0;0;0;0;0;0;;0;0;0;0;;;;;;;;;;;;"));
    EXPECT_TRUE(messages->texts().last().contains(q("Berhasil Diekspor Sebanyak : 8 Baris (Record) Data")));
}

TEST_F(SlipRows4_2Test, TheLotterySlipsLine) {
    QVariantMap cells{{q("B12"), q("UNDIAN BERHADIAH")},
                      {q("B13"), 1000000},
                      {q("B14"), 25},
                      {q("B15"), 250000},
                      {q("JmlB5"), 250000}};
    // Only the first prize has amounts; the other five rows have just a rate. Each rate must come
    // through as 25 beside a gross and tax of 0, and the unused prize names stay empty.
    for (const char* r : {"B24", "B34", "B44", "B54", "B64"}) cells.insert(q(r), 25);
    const QStringList c = columnsOf(q("F113309"), q("02"), q("000042/PPH4"), cells);
    EXPECT_EQ(
        c.mid(1).join(u';'),
        q("F113309;3;2009;0;987654324012000;PT PENERIMA;JL TEST 2;000042/PPH4;15/03/2009;UNDIAN "
          "BERHADIAH;0;0;1000000;25;250000;;0;0;25;0;;0;0;25;0;;0;0;25;0;;0;0;25;0;;0;25;0;0;0;0;;0;0;0;"
          "250000;;;;;;;;;;;;"));
}

TEST_F(SlipRows4_2Test, TheInterestSlipsPlacementCodesAndCertificates) {
    // The placement columns are not plain copies of the ticks: OPTDN1 to OPTDN4 set to 1, 0, 1, 1
    // must give 0, 1, 0, 0, 1 in columns 12, 17, 22, 27 and 32.
    QVariantMap cells{{q("OPTWP"), 1},  {q("OPTDN1"), 1}, {q("OPTDN2"), 0},
                      {q("OPTDN3"), 1}, {q("OPTDN4"), 1}, {q("NoSKB4"), q("SKB-02")}};
    QStringList c = columnsOf(q("F113310"), q("03"), q("000043/PPH4"), cells);
    ASSERT_EQ(c.size(), 60);
    EXPECT_EQ(c[11], q("1"));
    EXPECT_EQ(QStringList({c[12], c[17], c[22], c[27], c[32]}),
              QStringList({q("0"), q("1"), q("0"), q("0"), q("1")}));
    // The certificates fill columns 54 to 59 in order, so NoSKB4 lands in 54 + 3 = 57. Absent ones
    // are empty text, not the "0" of an absent amount.
    EXPECT_EQ(c[57], q("SKB-02"));
    for (int i : {54, 55, 56, 58, 59}) EXPECT_EQ(c[i], QString()) << i;
    // NoSKB6 is the last column. Filled, it ends the line with a value instead of a separator, and
    // the column count must not change.
    cells.insert(q("NoSKB6"), q("SKB-06"));
    c = columnsOf(q("F113310"), q("03"), q("000043/PPH4"), cells);
    EXPECT_EQ(c[59], q("SKB-06"));
    EXPECT_EQ(c.size(), 60);  // 58 separators still
}

TEST_F(SlipRows4_2Test, ColumnCasesOfTheOtherSlips) {
    // The exchange name is written without its surrounding blanks. The columns this slip does not
    // use keep their kind: "0" for codes, rates and amounts, empty for texts.
    QStringList c = columnsOf(q("F113311"), q("04"), q("000045/PPH4"), {{q("BURSA"), q(" JAKARTA ")}});
    EXPECT_EQ(c[10], q("JAKARTA"));
    for (int i : {23, 24, 25, 28, 29, 30, 33, 34, 35, 37, 38, 39, 40, 41, 42, 44, 45, 46})
        EXPECT_EQ(c[i], q("0")) << i;
    for (int i : {16, 21, 26, 31, 36, 43}) EXPECT_EQ(c[i], QString()) << i;

    c = columnsOf(q("F113312"), q("05"), q("000046/PPH4"),
                  {{q("KD_PEMOTONG"), 3},
                   {q("Lokasi"), q("BLOK A")},
                   {q("JMLBRUTO"), 5000000},
                   {q("Tarif"), 10},
                   {q("PPHDIPTG"), 500000},
                   {q("INVOICE"), q("SEWA")}});
    // KD_PEMOTONG goes to column 12, with 0 before it in column 11. The tax, 10% of 5000000,
    // stands in column 15 only, and the total in column 47 reads 0.
    EXPECT_EQ(c.mid(10, 6), QStringList({q("BLOK A"), q("0"), q("3"), q("5000000"), q("10"), q("500000")}));
    EXPECT_EQ(c[47], q("0"));
    EXPECT_EQ(c[48], q("SEWA"));

    c = columnsOf(q("F113316"), q("06"), q("000047/PPH4"),
                  {{q("KD_PEMOTONG"), 1},
                   {q("B23"), 5000000},
                   {q("B24"), 2},
                   {q("B25"), 100000},
                   {q("JmlB5"), 100000}});
    // Only the second income row is filled, so its values must appear in columns 18 to 20 with
    // zeros in the blocks before and after. Moving them up into the first free block would fail
    // here.
    EXPECT_EQ(c.mid(13, 3), QStringList({q("0"), q("0"), q("0")}));
    EXPECT_EQ(c.mid(23, 3), QStringList({q("0"), q("0"), q("0")}));
    EXPECT_EQ(c.mid(18, 3), QStringList({q("5000000"), q("2"), q("100000")}));
    EXPECT_EQ(c[47], q("100000"));
}

TEST_F(SlipRows4_2Test, ARateKeepsItsStoredFormUnderADecimalComma) {
    // German notation writes this rate as 0,1. The file must keep the point whatever the display
    // locale.
    mv::test::DisplayLocale comma("de_DE");
    const QStringList c = columnsOf(q("F113309"), q("02"), q("000042/PPH4"), {{q("B14"), 0.1}});
    EXPECT_EQ(c[14], q("0.1"));
}

TEST_F(SlipRows4_2Test, NothingToExportABadFolderAndAShortSlip) {
    CEksporBP::Result r = exportOf();
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(messages->texts().last().endsWith(q("Tidak Ada Pada DataBase")));
    // The period is still empty here, yet the last message is about the folder: a bad folder is
    // what the user hears of, not the missing data.
    r = exportOf(dir.filePath(q("missing")));
    EXPECT_FALSE(r.written);
    EXPECT_EQ(messages->texts().last(),
              q("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan"));

    // A file already stands under the very name this export would use, so the last check can tell
    // whether a failed export touched it. The inner block closes the file, which puts its bytes on
    // disk before the export runs.
    const QString older = dir.filePath(q("10042009_0320090_REdEvuv4.CSV"));
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
    }
    // Forty items are too few for F113310, whose schema has 59. The export must stop with a single
    // message that names the form and the slip number.
    addDocument(q("F113310"), q("03"), q("000043/PPH4"), QStringList(40, q("0")).join(u';'));
    messages->clear();
    r = exportOf();
    EXPECT_FALSE(r.written);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().last().endsWith(q(" [F113310 000043/PPH4]")))
        << messages->texts().last().toStdString();
    EXPECT_EQ(bytesOf(older), QByteArray("older"));
}

}  // namespace
