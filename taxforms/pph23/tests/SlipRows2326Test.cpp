// The PPh 23/26 slip exchange file: both layouts' title lines and columns
// for the four document kinds, the provisional documents left out, and the
// refusal of a slip stored in the other layout.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CEksporBP.h"
#include "SlipFixture2326.h"
#include "mv/Vb.h"
#include "mv/test/Text.h"

using namespace slipfixture2326;
using mv::test::q;

namespace {

// The 68 titles of a 2009-layout period; the older file leaves out 31 to 34
// and 39 to 46.
const char* const kTitles68[] = {
    "Kode Form Bukti Potong",
    "Zuvu Pajak",
    "Tahun Pajak",
    "Pembetulan",
    "NPWP WP yang Dipotong",
    "Nama WP yang Dipotong",
    "Alamat WP yang Dipotong",
    "Nomor Bukti Potong",
    "Tanggal Bukti Potong",
    "Nama Obligasi ",
    "Jumlah Nilai Bruto 1 / Jumlah Nilai Nominal Obligasi Yg Tidak Diperdagangkan Di Bursa Efek",
    "Tarif 1 / Tingkat Bunga per Tahun",
    "PPh Yang Dipotong  1",
    "Nomor Seri Obligasi ",
    "Jumlah Nilai Bruto 2 / Jumlah Harga Perolehan Bersih (tanpa Bunga) Pada Obligasi Yg Tidak "
    "Diperdagangkan Di Bursa Efek",
    "Tarif 2",
    "PPh Yang Dipotong  2",
    "Jumlah Nilai Bruto 3 / Jumlah Harga Penjualan Bersih (tanpa Bunga) Pada Obligasi Yg Tidak "
    "Diperdagangkan Di Bursa Efek",
    "Tarif 3",
    "PPh Yang Dipotong  3",
    "Jumlah Nilai Bruto 4 / Jumlah Diskonto Pada Obligasi Yg Tidak Diperdagangkan Di Bursa Efek",
    "Tarif 4",
    "PPh Yang Dipotong  4",
    "Jumlah Nilai Bruto 5 / Jumlah Bunga Pada Obligasi Yg Tidak Diperdagangkan Di Bursa Efek",
    "Tarif 5",
    "PPh Yang Dipotong 5",
    "Jumlah Nilai Bruto 6 / Jumlah Total Bunga/Diskonto Obligasi Yang Tidak Diperdagangkan",
    "Perkiraan Penghasilan Netto 6",
    "Tarif 6",
    "PPh Yang Dipotong  6",
    "Jumlah Nilai Bruto 6b",
    "Perkiraan Penghasilan Netto 6b",
    "Tarif 6b",
    "PPh Yang Dipotong  6b",
    "Jumlah Nilai Bruto 7",
    "Perkiraan Penghasilan Netto 7",
    "Tarif 7",
    "PPh Yang Dipotong  7",
    "Jumlah Nilai Bruto 7b",
    "Perkiraan Penghasilan Netto 7b",
    "Tarif 7b",
    "PPh Yang Dipotong  7b",
    "Jumlah Nilai Bruto 7c",
    "Perkiraan Penghasilan Netto 7c",
    "Tarif 7c",
    "PPh Yang Dipotong  7c",
    "Kode Jasa 8a Kep. 170/Pj./2002",
    "Jumlah Nilai Bruto 8a / Jumlah Nilai Bruto 8",
    "Perkiraan Penghasilan Netto 8a / Perkiraan Penghasilan Netto 8",
    "Tarif 8a / Tarif 8",
    "PPh Yang Dipotong  8a / PPh Yang Dipotong  8",
    "Kode Jasa 8b Kep. 170/Pj./2002",
    "Jumlah Nilai Bruto 8b / Jumlah Nilai Bruto 9",
    "Perkiraan Penghasilan Netto 8b / Perkiraan Penghasilan Netto 9",
    "Tarif 8b / Tarif 9",
    "PPh Yang Dipotong  8b / PPh Yang Dipotong  9",
    "Kode Jasa 8c Kep. 170/Pj./2002",
    "Jumlah Nilai Bruto 8c / Jumlah Nilai Bruto 10",
    "Perkiraan Penghasilan Netto 8c",
    "Tarif 8c / Tarif 10",
    "PPh Yang Dipotong  8c / PPh Yang Dipotong  10",
    "Jumlah PPh Yang Dipotong",
    "Invoice",
    "Kode Pasal Pada Lampiran Bp F113318",
    "Kode PPh Pasal 23 Tidak Dipotong  (Lampiran BP Obligasi Yang Tidak Diperdagangkan F113318)",
    "Tanggal Jatuh Tempo Obligasi",
    "Tanggal Perolehan Obligasi",
    "Tanggal Penjualan Obligasi",
};

// Fixture for the export tests. A test stores slips with add, settles the 2009 layout with
// addReturn where it needs that, calls exportOf, and then compares the file through bytesOf or
// rowsOf. The files go to a temporary folder that is removed together with the fixture.
class SlipRows2326Test : public SlipTest2326 {
  protected:
    // An Indonesian display locale writes a decimal comma, but the expected rows hold 7.25 and
    // 20.1 with a point and amounts without group marks. With this locale set, a number formatted
    // for display would show up as a wrong column.
    SlipRows2326Test() { mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia)); }

    // A return of the period stored with that many items: the layout test
    // reads only the count.
    void addReturn(int month, int year, int items) {
        // A text of n items needs n - 1 separators: 115 items give 114 semicolons with nothing
        // between them.
        addDocument(QStringLiteral("F113203"), QStringLiteral("01"), QStringLiteral("-"),
                    QString(items - 1, u';'), month, year);
    }
    // Builds the stored text of a slip and adds the document. The form decides the document's code
    // and kind, while the schema decides the item order of the text, so a test can store an
    // F113306 slip in either layout. The identifying values are set here and replace whatever the
    // caller passed under the same keys.
    void add(const QString& form, const QString& schema, const QString& number, QVariantMap values,
             int month = 3, int year = 2009) {
        values.insert(QStringLiteral("NPWP"), kNpwp);
        // The attachment keeps its number under another field name than the slips do.
        values.insert(form == u"F113318" ? QStringLiteral("NOBUKTIPTG") : QStringLiteral("NOBUKTI"), number);
        values.insert(QStringLiteral("MS_PAJAK"), month);
        values.insert(QStringLiteral("TH_PAJAK"), year);
        values.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        values.insert(QStringLiteral("TGL_POTONG"), QDate(year, month, 15));
        // The last branch takes every form not named above it, so a new form needs a branch of its
        // own or it is stored as kind 06.
        const QString kind = form == u"F113306"   ? QStringLiteral("03")
                             : form == u"F113307" ? QStringLiteral("04")
                             : form == u"F113308" ? QStringLiteral("05")
                                                  : QStringLiteral("06");
        addDocument(form, kind, number, textOf(schema, values), month, year);
    }
    // Runs the export for article 23 and correction 0. Month and year go in as text, which lets a
    // test pass "01" and look for a plain 1 in the month column.
    CEksporBP::Result exportOf(const QString& month = QStringLiteral("03"),
                               const QString& year = QStringLiteral("2009")) {
        CEksporBP ex;
        return ex.pEksporPPh(kNpwp, 23, month, year, 0, dir.path(), {});
    }
    // A file that cannot be opened reads as empty bytes, the same as an empty file. The tests that
    // read rows therefore assert r.written first.
    QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The data lines of the file, each split into its columns (1-based: [0]
    // is empty).
    QList<QStringList> rowsOf(const CEksporBP::Result& r) {
        QList<QStringList> out;
        const QList<QByteArray> lines = bytesOf(r.path).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray l = lines[i];
            // The last row ends in CRLF, so the split at LF leaves an empty piece behind it.
            // Without this check that piece would become a row of its own.
            if (l.isEmpty()) continue;
            l.chop(1);  // the CR
            // The empty string in front moves column n to index n: row.value(11) is column 11, and
            // the number of columns is row.size() - 1.
            out << (QStringList{QString()} + QString::fromLatin1(l).split(u';'));
        }
        return out;
    }
    // The older layout drops 4 + 8 of the 68 titles and keeps 56. A column after 46 therefore
    // stands twelve places lower there: the total moves from 62 to 50.
    static QString title(bool layout2009) {
        QStringList t;
        for (int i = 0; i < 68; ++i) {
            const int column = i + 1;
            if (!layout2009 && ((column >= 31 && column <= 34) || (column >= 39 && column <= 46))) continue;
            t << QString::fromLatin1(kTitles68[i]);
        }
        return t.join(u';');
    }
    // Expects the columns of a line: each of `columns` to hold `value`.
    static void expectColumns(const QStringList& row, std::initializer_list<std::pair<int, int>> ranges,
                              const QString& value) {
        // Both ends of a range are included, so {10, 10} is one column. value() gives an empty
        // string past the end of the row, so an expected empty text also matches a column that is
        // missing.
        for (const auto& [from, to] : ranges)
            for (int c = from; c <= to; ++c) EXPECT_EQ(row.value(c), value) << "column " << c;
    }

    QTemporaryDir dir;
};

// The blanks around the name must be gone in the file: the expected row has KOPERASI SIMPAN
// without them.
const QVariantMap kFinal{{"NPWPLT", "777777777777000"}, {"NmWPLT", "  KOPERASI SIMPAN  "},
                         {"ALMLT", "JL. PASAR 2"},      {"JMLPHSL", 1000000.0},
                         {"TARIFPHSL", 15.0},           {"PPHDIPTG", 150000.0},
                         {"INVOICE", "INV-7"}};

QVariantMap slip26() {
    QVariantMap v{{"NPWPLT", kPayee},
                  {"NMWPLT", "JOHN DOE"},
                  {"ALMLT", "1 MAIN STREET, SINGAPORE"},
                  {"INVOICE", "INV-8"},
                  {"JMLA5", 123456.0}};
    for (int line = 1; line <= 10; ++line) {
        const QString a = u'A' + QString::number(line);
        v.insert(a + u'2', line * 1000.0);
        if (line == 8 || line == 9) v.insert(a + u'3', 25.0 + line);
        v.insert(a + u'4', 20.0 + line / 10.0);
        v.insert(a + u'5', line * 100.0);
    }
    return v;
}

// Many values repeat the digits of their cell, A13 holding 13 and A63a holding 631, so a value in
// a wrong column names the cell it came from. Cells left out here give empty columns in the file,
// unlike the zeros that fill a final slip's row.
QVariantMap slip23(bool layout2009) {
    QVariantMap v{{"NPWPLT", "666666666666000"},
                  {"NMWPLT", "CV JASA"},
                  {"ALMLT", "JL. JASA 3"},
                  {"INVOICE", "INV-6"},
                  {"JMLA6", 99.0},
                  {"A13", 13.0},
                  {"A15", 15.0},
                  {"A16", 16.0},
                  {"A8a2", "00"},
                  {"A8a3", 83.0},
                  {"A8c6", 86.0}};
    if (layout2009) {
        v.insert(QStringLiteral("A63a"), 631.0);
        v.insert(QStringLiteral("A73a"), 731.0);
        v.insert(QStringLiteral("A76c"), 763.0);
    } else {
        v.insert(QStringLiteral("A73"), 73.0);
        v.insert(QStringLiteral("A74"), 74.0);
        v.insert(QStringLiteral("A75"), 75.0);
        v.insert(QStringLiteral("A76"), 76.0);
    }
    return v;
}

// The three dates e1, f1 and g1 go to the last three columns in that order. JML goes to column 27,
// while the total column of the row stays 0, and the negative j2 must keep its sign.
const QVariantMap kAttachment{
    {"NPWPLT", kPayee},   {"NMWPLT", "JOHN DOE"},     {"ALMLT", "1 MAIN STREET"}, {"OPTPPH", 1},
    {"OPTPPHPS23", 0},    {"e1", QDate(2010, 1, 31)}, {"f1", QDate(2008, 6, 1)},  {"g1", QDate(2009, 3, 2)},
    {"a1", "OBLIGASI X"}, {"b1", 1000000.0},          {"c1", "SERI-1"},           {"d1", 7.25},
    {"h1", 1000000.0},    {"i1", 950000.0},           {"j2", -50000.0},           {"k2", 72500.0},
    {"JML", 22500.0},     {"INVOICE", "LAMP"}};

// The slips are added as PPh 26, attachment, final and PPh 23, yet the rows are expected by form
// code from F113306 to F113318. The fifth document has the number "-" and must show up neither as
// a row nor in the count of 4.
TEST_F(SlipRows2326Test, TheWholeFileOfA2009LayoutPeriod) {
    addReturn(3, 2009, 115);
    add(q("F113308"), q("F113308"), q("000043/PPH23"), slip26());
    add(q("F113318"), q("F113318"), q("000043/PPH23"), kAttachment);
    add(q("F113307"), q("F113307"), q("000042/PPH23"), kFinal);
    add(q("F113306"), q("F113306_2009"), q("000041/PPH23"), slip23(true));
    add(q("F113308"), q("F113308"), q("-"), slip26());  // being entered
    const CEksporBP::Result r = exportOf();
    ASSERT_TRUE(r.written) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(r.lines, 4);
    // After the day come month, year and correction run together: "03", "2009" and 0 give
    // _0320090.
    EXPECT_EQ(QFileInfo(r.path).fileName(), kToday.toString(q("ddMMyyyy")) + q("_0320090_REdEvuv23.CSV"));

    const QString t = title(true);
    // The expected titles come from the table in this test, so their joined length is checked as a
    // separate number. A title dropped from the table or changed in length fails here.
    EXPECT_EQ(t.size(), 2178);
    const QString date = q("15/03/2009");
    QStringList expected{
        t,
        q("F113306;3;2009;0;666666666666000;CV JASA;JL. JASA 3;000041/PPH23;") + date +
            q(";;13;15;16;;;;;;;;;;;;;;631;;;;;;;;731;;;;;;;;;;;763;00;83;;;;;;;;;;;;;86;99;INV-6;0;0;;;"),
        q("F113307;3;2009;0;777777777777000;KOPERASI SIMPAN;JL. PASAR 2;000042/PPH23;") + date +
            q(";;1000000;15;150000;;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;;0;0;0;0;"
              ";0;"
              "0;0;0;;0;0;0;0;0;INV-7;0;0;;;"),
        q("F113308;3;2009;0;888888888888000;JOHN DOE;1 MAIN STREET, SINGAPORE;000043/PPH23;") + date +
            q(";;1000;20.1;100;;2000;20.2;200;3000;20.3;300;4000;20.4;400;5000;20.5;500;6000;0;20.6;600;"
              "0;0;0;0;7000;0;20.7;700;0;0;0;0;0;0;0;0;;8000;33;20.8;800;;9000;34;20.9;900;;10000;0;21;1000;"
              "123456;INV-8;0;0;;;"),
        q("F113318;3;2009;0;888888888888000;JOHN DOE;1 MAIN STREET;000043/PPH23;") + date +
            q(";OBLIGASI X;1000000;7.25;0;SERI-1;1000000;0;0;950000;0;0;-50000;0;0;72500;0;0;22500;0;0;0;0;0;"
              "0;0;0;0;0;0;0;0;0;0;0;0;0;0;;0;0;0;0;;0;0;0;0;;0;0;0;0;0;LAMP;1;0;31/01/2010;"
              "01/06/2008;02/03/2009"),
    };
    const QByteArray bytes = bytesOf(r.path);
    const QStringList written = QString::fromLatin1(bytes).split(q("\r\n"));
    // The lines are compared one by one first, so that a failure shows the row that differs. The
    // comparison of all bytes after it also catches extra rows and a missing CRLF after the last
    // one.
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(written.value(i), expected[i]) << "line " << i;
    EXPECT_EQ(bytes, (expected.join(q("\r\n")) + q("\r\n")).toLatin1());
    for (const QStringList& row : rowsOf(r)) EXPECT_EQ(row.size() - 1, 68) << row.value(1).toStdString();
    EXPECT_TRUE(messages->texts().last().contains(q("Berhasil Diekspor Sebanyak : 4 Baris (Record) Data")));
}

// No return is stored for 10/2008, and the older layout is expected all the same. The rows again
// come in form order, which the indexes 0 to 3 below depend on.
TEST_F(SlipRows2326Test, AnOlderLayoutPeriodGetsTheFiftySixColumns) {
    add(q("F113306"), q("F113306"), q("000011/PPH23"), slip23(false), 10, 2008);
    add(q("F113307"), q("F113307"), q("000012/PPH23"), kFinal, 10, 2008);
    add(q("F113308"), q("F113308"), q("000013/PPH23"), slip26(), 10, 2008);
    add(q("F113318"), q("F113318"), q("000013/PPH23"), kAttachment, 10, 2008);
    const CEksporBP::Result r = exportOf(q("10"), q("2008"));
    ASSERT_TRUE(r.written) << messages->texts().join(u'\n').toStdString();
    const QList<QByteArray> lines = bytesOf(r.path).split('\n');
    // The split was made at LF, so the title line still carries its CR.
    EXPECT_EQ(QString::fromLatin1(lines[0]).chopped(1), title(false));
    EXPECT_EQ(title(false).size(), 1926);
    const QList<QStringList> rows = rowsOf(r);
    ASSERT_EQ(rows.size(), 4);
    for (const QStringList& row : rows) EXPECT_EQ(row.size() - 1, 56) << row.value(1).toStdString();

    // The older PPh 23 slip: line 7 in 31 to 34, its services from 35, its total in 50.
    const QStringList& s23 = rows[0];
    EXPECT_EQ(s23.mid(31, 4), (QStringList{"73", "74", "75", "76"}));
    EXPECT_EQ(s23.value(35), q("00"));
    EXPECT_EQ(s23.value(36), q("83"));
    // The tax of the third service stands in column 61 of the 2009 layout and twelve lower here,
    // 61 - 12 = 49.
    EXPECT_EQ(s23.value(49), q("86"));
    EXPECT_EQ(s23.value(50), q("99"));

    // The final slip.
    const QStringList& fin = rows[1];
    EXPECT_EQ(fin.mid(11, 3), (QStringList{"1000000", "15", "150000"}));
    // Together with 11 to 13 these two lists cover columns 10 to 56 except 51, which holds the
    // invoice.
    expectColumns(fin, {{15, 34}, {36, 39}, {41, 44}, {46, 50}, {52, 53}}, q("0"));
    expectColumns(fin, {{10, 10}, {14, 14}, {35, 35}, {40, 40}, {45, 45}, {54, 56}}, QString());

    // The PPh 26 slip: line 7 in 31, 33, 34; lines 8 to 10 in the services groups.
    const QStringList& s26 = rows[2];
    EXPECT_EQ(s26.mid(31, 4), (QStringList{"7000", "0", "20.7", "700"}));
    EXPECT_EQ(s26.mid(35, 5), (QStringList{"", "8000", "33", "20.8", "800"}));
    EXPECT_EQ(s26.mid(40, 5), (QStringList{"", "9000", "34", "20.9", "900"}));
    EXPECT_EQ(s26.mid(45, 5), (QStringList{"", "10000", "0", "21", "1000"}));
    EXPECT_EQ(s26.value(50), q("123456"));

    // The attachment: codes in 52 and 53, dates in 54 to 56, 0 in the total.
    const QStringList& att = rows[3];
    EXPECT_EQ(att.value(50), q("0"));
    EXPECT_EQ(att.mid(52, 5), (QStringList{"1", "0", "31/01/2010", "01/06/2008", "02/03/2009"}));
}

TEST_F(SlipRows2326Test, ColumnCasesOfThe2009Line) {
    addReturn(1, 2009, 115);
    QVariantMap s23 = slip23(true);
    // Two blanks on either side and two inside: the outer ones must go and the inner two must both
    // stay.
    s23.insert(QStringLiteral("NMWPLT"), QStringLiteral("  CV  JASA  "));
    add(q("F113306"), q("F113306_2009"), q("000001/PPH23"), s23, 1);
    add(q("F113307"), q("F113307"), q("000002/PPH23"), kFinal, 1);
    add(q("F113318"), q("F113318"), q("000003/PPH23"), kAttachment, 1);
    const CEksporBP::Result r = exportOf(q("01"));
    ASSERT_TRUE(r.written) << messages->texts().join(u'\n').toStdString();
    const QList<QStringList> rows = rowsOf(r);
    ASSERT_EQ(rows.size(), 3);
    for (const QStringList& row : rows) EXPECT_EQ(row.value(2), q("1"));  // month "01"

    // An empty line 7b stays empty; a name keeps its inner blanks only.
    expectColumns(rows[0], {{39, 42}}, QString());
    EXPECT_EQ(rows[0].value(6), q("CV  JASA"));

    const QStringList& fin = rows[1];
    EXPECT_EQ(fin.mid(11, 3), (QStringList{"1000000", "15", "150000"}));
    // The gaps at 47, 52 and 57 are the codes of the three services. A final slip leaves such text
    // columns empty, while amounts it does not use are written as 0. Column 63, the invoice, is
    // not compared.
    expectColumns(fin, {{15, 46}, {48, 51}, {53, 56}, {58, 62}, {64, 65}}, q("0"));
    expectColumns(fin, {{10, 10}, {14, 14}, {47, 47}, {52, 52}, {57, 57}, {66, 68}}, QString());

    const QStringList& att = rows[2];
    // Columns 13 and 62 are expected as 0: the attachment's total of 22500 stands in column 27 and
    // not in the total column.
    const std::pair<int, const char*> cells[] = {
        {10, "OBLIGASI X"}, {11, "1000000"},    {12, "7.25"},   {14, "SERI-1"},
        {15, "1000000"},    {18, "950000"},     {21, "-50000"}, {24, "72500"},
        {27, "22500"},      {64, "1"},          {65, "0"},      {66, "31/01/2010"},
        {67, "01/06/2008"}, {68, "02/03/2009"}, {13, "0"},      {62, "0"}};
    for (const auto& [column, value] : cells) EXPECT_EQ(att.value(column), q(value)) << "column " << column;
}

// A PPh 23 slip stored in the other layout would be written shifted.
TEST_F(SlipRows2326Test, ASlipOfTheOtherLayoutFailsTheExportAndKeepsTheOlderFile) {
    // The 115 items of the return put the period in the 2009 layout, which the F113306 slip below
    // does not fit, as it is stored by the older schema. The final slip is in order, but one slip
    // of the wrong layout stops the whole export.
    addReturn(3, 2009, 115);
    add(q("F113307"), q("F113307"), q("000002/PPH23"), kFinal);
    add(q("F113306"), q("F113306"), q("000001/PPH23"), slip23(false));  // 51 items
    // This must be the very name the export would write to. With another name the last check would
    // look at a file that nothing had tried to replace.
    const QString path =
        QDir(dir.path()).filePath(kToday.toString(q("ddMMyyyy")) + q("_0320090_REdEvuv23.CSV"));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        // The block ends after this write so that QFile closes and flushes its buffer before the
        // export runs.
        older.write("older bytes");
    }
    const CEksporBP::Result r = exportOf();
    EXPECT_FALSE(r.written);
    // Exactly one message is expected, and it names the form and number of the slip so that the
    // user can find it.
    EXPECT_EQ(messages->texts(),
              QStringList{
                  q("Jumlah Item Data Bukti Potong Tidak Sesuai Dengan Layout SPT [F113306 000001/PPH23]")});
    EXPECT_EQ(bytesOf(path), QByteArray("older bytes"));
}

}  // namespace
