// The row checks of the PPh 4(2), PPh 22 and PPh 15 slip imports, at 3/2009:
// one table per article, then the numbers a file uses once and the stock
// exchanges and commodities that its valid rows add.

#include <gtest/gtest.h>

#include "SlipImport.h"
#include "SlipRowChecks.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using Fields = std::initializer_list<std::pair<int, QString>>;

// Stands for a blanked field in the override lists, as in {{9, e}}; being default-constructed, it
// has length zero.
const QString e;
// Expected where field 7 of a PPh24 row is numeric but not a plain whole number from 1 to
// 2147483647, the largest signed 32-bit value. Text that is no number at all, such as A1, gets a
// different message.
const QString kLineNumber = QStringLiteral("Nomor Urut PPh Pasal 24 Harus Berupa Angka 1 - 2147483647; ");
// Builds a text of an exact length for the limit tests: n(51) is one over a limit of 50, n(100)
// sits just on a limit of 100. Pass a digit as `c` where letters would set off a digit check
// instead of the length check, as in n(15, u'1').
QString n(int count, char16_t c = u'N') {
    return QString(count, QChar(c));
}
using mv::test::q;

// A valid row of `code`, then the fields given.
QStringList row(const char* article, const char* code, Fields at = {}) {
    const QString a = q(article);
    // An article other than 4 or 22 gets 15 columns. The column index is not checked here, so a
    // field in `at` must lie below this width: 58, 38 or 14 is the last one.
    const int width = a == u"4" ? 59 : a == u"22" ? 39 : 15;
    QStringList r(width, QString());
    const QString c = q(code);
    // Fields 0 to 8 are the head columns shared by the three articles. Month 3 and year 2009 in
    // fields 1 and 2, and the date in field 8, have to agree with the period that checker()
    // passes, or the default row would no longer be valid.
    r[0] = c;
    r[1] = q("3");
    r[2] = q("2009");
    r[3] = q("0");
    r[4] = q("987654324012000");
    r[5] = q("PT PENERIMA");
    r[6] = q("JL MAWAR 1");
    r[7] = q("000001/PPH");
    r[8] = q("15/03/2009");
    // These forms carry a 16-digit NTPP in field 7 instead of a slip number. The prefix PPh22Impor
    // also takes in PPh22ImporDbyrSdr, and PPh22M covers both Migas forms.
    const bool payment = c == u"FSewaTnhBgn" || c == u"FJasaKonstruksi" || c.startsWith(u"PPh22M") ||
                         c.startsWith(u"PPh22Impor") || c == u"FImblnPelPenLN";
    if (payment) r[7] = q("1234567890123456");
    // On these self-paid forms the NPWP, name and address in fields 4 to 6 may stay empty.
    // PPh22Impor is a payment too but keeps them, which is why this list differs from the one
    // above.
    if (c == u"FSewaTnhBgn" || c == u"FJasaKonstruksi" || c == u"PPh22ImporDbyrSdr" || c == u"FImblnPelPenLN")
        r[4] = r[5] = r[6] = QString();
    if (a == u"4") {
        // Field 10 is the option and the loop fills the codes of the five storage places, which
        // lie five columns apart. Each of the five is required: blanking them all yields five
        // separate messages, the `places` text in Pph4_2.
        if (c == u"F113310") {
            r[10] = q("1");
            for (int i : {11, 16, 21, 26, 31}) r[i] = q("0");
        }
        if (c == u"F113311") r[9] = q("JAKARTA");
        if (c == u"F113312" || c == u"FSewaTnhBgn") r[9] = q("JL MELATI 3");
        // The slip kind is required on these two forms. The tables show 1 and 03 accepted, 2 and
        // an empty field refused.
        if (c == u"F113312" || c == u"F113316") r[11] = q("1");
        // A bond sale needs its name, option, series, three dates and two periods. Fields 51 and
        // 52 are compared as numbers, so 030 and 060 mean 30 and 60, and the second must not be
        // below the first.
        if (c == u"F113317") {
            r[9] = q("OBLIGASI A");
            r[11] = q("0");
            r[15] = q("SERI 1");
            r[48] = q("01/01/2012");
            r[49] = q("01/01/2008");
            r[50] = q("10/03/2009");
            r[51] = q("030");
            r[52] = q("060");
        }
    }
    if (a == u"22") {
        if (c.startsWith(u"PPh22Migas")) r[9] = q("PREMIUM");
        // Field 38, the last column of this article, holds the required PIB number on this form.
        // On F113305 the same column is the optional invoice text, with its own message when too
        // long.
        if (c == u"PPh22ImporDbyrSdr") r[38] = q("PIB-1");
    }
    if (a == u"15") {
        if (c == u"F113313" || c == u"F113314") r[10] = q("1");
        // This form takes no NPWP, name, address or date, and its field 7 is a line number. The
        // slip number set above would be refused here, so it is replaced by 1; the country in
        // field 9 is required.
        if (c == u"PPh24") {
            r[4] = r[5] = r[6] = r[8] = QString();
            r[7] = q("1");
            r[9] = q("SINGAPURA");
        }
    }
    // The overrides come last so that they can replace or blank any default. The defaults were
    // picked by `code`, not by field 0, so blanking field 0 leaves the rest of the row as it was;
    // a field listed twice keeps its last text.
    for (const auto& [field, text] : at) r[field] = text;
    return r;
}

// GoogleTest builds a new fixture, and with it a new database, for each test, so nothing stored by
// one test is seen by another. The table tests go through run(); the tests about what a file
// accumulates hold on to one checker themselves.
class Checks : public ::testing::Test {
  protected:
    // Without `ref` the checker starts with no stored numbers, NTPPs or names, so a "Telah
    // Dipakai" message can then come only from an earlier row. The width must match the one row()
    // uses for the same article.
    SlipRowChecks::Checker checker(const char* article, SlipRowChecks::Reference ref = {}) {
        const QString a = q(article);
        const int width = a == u"4" ? 59 : a == u"22" ? 39 : 15;
        SlipImportItems::Context who{q("012345674123000"), q("PT CONTOH"), q("JL MERDEKA 1"), 3, 2009, 0};
        return SlipRowChecks::Checker(a, width, true, 3, 2009, ref, who);
    }
    // An empty `message` means that the row is valid.
    struct Case {
        const char* name;
        QStringList row;
        QString message;
    };
    // A new checker is made for each case, since a checker remembers the numbers of the valid rows
    // it has passed. The default rows share the number 000001/PPH or 1234567890123456, so with one
    // checker for the whole table the second valid row would be refused.
    void run(const char* article, const QList<Case>& cases, const SlipRowChecks::Reference& ref = {}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The case is const, so check() works on a copy and the table stays as written.
            QStringList r = c.row;
            auto ch = checker(article, ref);
            // The whole text is compared: which messages appear, their order and the closing "; "
            // of each. An additional message therefore fails the case as surely as a missing one.
            // As std::string, a mismatch is printed as readable text.
            EXPECT_EQ(ch.check(r).toStdString(), c.message.toStdString());
        }
    }
    mv::test::TempDatabase db;  // the forms' schemas
};

TEST_F(Checks, Pph4_2) {
    // Fixes the article, so that the table names only the form and the changed fields.
    const auto r = [](const char* code, Fields at = {}) { return row("4", code, at); };
    // The stored slip number is in lower case, while the row that must hit it writes STORED/1:
    // slip numbers are matched without regard to letter case. NTPPs are kept in a set of their
    // own.
    SlipRowChecks::Reference ref;
    ref.storedNumbers.insert(q("stored/1"));
    ref.ntpps.insert(q("9999999999999999"));
    // Blanking the five place codes of F113310 gives these messages in this order, after the
    // message for the SKB number in the same case.
    const QString places =
        q("Kode Tempat Penyimpanan 1 Tidak Boleh Kosong; Kode Tempat Penyimpanan 2 Tidak Boleh Kosong; "
          "Kode Tempat Penyimpanan 3 Tidak Boleh Kosong; Kode Tempat Penyimpanan 4 Tidak Boleh Kosong; "
          "Kode Tempat Penyimpanan 5 Tidak Boleh Kosong; ");
    // The first eight cases show that row() builds a valid row for each form. A slip must be dated
    // within 3/2009, but a payment only not before it: 28/02/2009 fails and 01/01/2010 passes.
    // Holding 030 against time 29 fails as 29 < 30, time 30 passes, and with holding empty only
    // the empty field is reported. Messages do not follow column order: a wrong date comes before
    // the article's own fields, name and address lengths after them. A form code in the wrong
    // letter case gets its message alone, with no test of that form's fields.
    const QList<Case> cases{
        {"F113309", r("F113309"), {}},
        {"F113310", r("F113310"), {}},
        {"F113311", r("F113311"), {}},
        {"F113312", r("F113312"), {}},
        {"F113316", r("F113316"), {}},
        {"F113317", r("F113317"), {}},
        {"FSewaTnhBgn", r("FSewaTnhBgn"), {}},
        {"FJasaKonstruksi", r("FJasaKonstruksi"), {}},
        {"head columns of a slip empty",
         r("F113309", {{0, e}, {1, e}, {2, e}, {3, e}, {4, e}, {5, e}, {6, e}, {7, e}, {8, e}}),
         q("Zuvu Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; Kode Pembetulan Tidak Boleh "
           "Kosong; Kode Formulir Tidak Boleh Kosong; NPWP Tidak Boleh Kosong; Nomor Bukti Potong Tidak "
           "Boleh Kosong; Tanggal Pemotongan/SSP Tidak Boleh Kosong; Nama WP Dipotong Tidak Boleh Kosong; "
           "Alamat WP Dipotong Tidak Boleh Kosong; ")},
        {"form code in lower case", r("f113311"), q("Kode Formulir Tidak Valid; ")},
        {"stored slip number, another month", r("F113309", {{7, q("STORED/1")}}),
         q("Nomor Bukti Potong Telah Dipakai; ")},
        {"slip number -", r("F113309", {{7, q("-")}}), q("Nomor Bukti Potong Tidak Valid; ")},
        {"slip number of 31", r("F113309", {{7, n(31)}}),
         q("Panjang Nomor Bukti Potong Maksimal 30 Karakter; ")},
        {"slip of another year", r("F113309", {{8, q("15/03/2008")}}), q("Tanggal Pemotongan Tidak Valid; ")},
        {"slip date no date", r("F113309", {{8, q("31/02/2009")}}),
         q("Tanggal Pemotongan/SSP Tidak Valid; ")},
        {"payment the day before the month", r("FJasaKonstruksi", {{8, q("28/02/2009")}}),
         q("Tanggal SSP Tidak Valid; ")},
        {"payment in a later year", r("FJasaKonstruksi", {{8, q("01/01/2010")}}), {}},
        {"payment date no date", r("FJasaKonstruksi", {{8, q("2009-03-01")}}),
         q("Tanggal Pemotongan/SSP Tidak Valid; ")},
        {"NTPP stored", r("FSewaTnhBgn", {{7, q("9999999999999999")}}), q("NTPP Telah Dipakai; ")},
        {"NTPP of sixteen zeros", r("FSewaTnhBgn", {{7, n(16, u'0')}}), {}},
        {"NTPP of 15 digits", r("FJasaKonstruksi", {{7, n(15, u'1')}}),
         q("Panjang NTPP Harus 16 Karakter; ")},
        {"NTPP with a decimal point", r("FJasaKonstruksi", {{7, q("123456789012345.")}}),
         q("Input NTPP Harus Berupa Digit Angka 0 - 9; ")},
        {"NTPP empty", r("FJasaKonstruksi", {{7, e}}), q("NTPP Tidak Boleh Kosong; ")},
        {"F113310: SKB 3 of 101, places empty",
         r("F113310", {{55, n(101)}, {11, e}, {16, e}, {21, e}, {26, e}, {31, e}}),
         q("Panjang Nomor SKB3 Maksimal 100 Karakter; ") + places},
        {"F113310: place 2 \"2\", option 3", r("F113310", {{16, q("2")}, {10, q("3")}}),
         q("Kode Jenis WP Tidak Valid; Kode Tempat Penyimpanan 2 Tidak Valid; ")},
        {"F113310: option empty", r("F113310", {{10, e}}), q("Kode Jenis WP Tidak Boleh Kosong; ")},
        {"F113312: slip kind 2", r("F113312", {{11, q("2")}}), q("Kode Jenis BP Tidak Valid; ")},
        {"F113316: slip kind 03", r("F113316", {{11, q("03")}}), {}},
        {"F113316: slip kind empty", r("F113316", {{11, e}}), q("Kode Jenis BP Tidak Boleh Kosong; ")},
        {"F113317: holding 030, time 29", r("F113317", {{52, q("29")}}),
         q("Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi; ")},
        {"F113317: holding 030, time 30", r("F113317", {{52, q("30")}}), {}},
        {"F113317: holding empty, time 5", r("F113317", {{51, e}, {52, q("5")}}),
         q("Holding Periode Obligasi Tidak Boleh Kosong; ")},
        {"F113317: holding 1.5", r("F113317", {{51, q("1.5")}}),
         q("Holding Periode Obligasi Tidak Valid (Harus Berupa Digit Angka); ")},
        {"F113317: time of 4 digits", r("F113317", {{52, q("1000")}}),
         q("Time Periode Obligasi Maksimal 3 Digit Angka; ")},
        {"F113317: option 2, dates missing or wrong",
         r("F113317", {{11, q("2")}, {48, e}, {49, q("32/01/2008")}, {50, e}}),
         q("Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; Tanggal Perolehan Obligasi Tidak Valid; Tanggal "
           "Penjualan Obligasi Tidak Boleh Kosong; Kode Option PPh Final Tidak Dipotong Tidak Valid; ")},
        {"F113317: series and name empty", r("F113317", {{9, e}, {15, e}}),
         q("Nama Obligasi Harus Diisi (Tidak Boleh Kosong); Nomor Seri Obligasi Tidak Boleh Kosong; ")},
        {"F113311: no exchange", r("F113311", {{9, e}}), q("Nama Bursa Harus Diisi (Tidak Boleh Kosong); ")},
        {"F113311: exchange of 51", r("F113311", {{9, n(51)}}),
         q("Panjang Nama Bursa Maksimal 50 Karakter; ")},
        {"FSewaTnhBgn: no location", r("FSewaTnhBgn", {{9, e}}),
         q("Lokasi Tanah dan/atau Bangunan Harus Diisi (Tidak Boleh Kosong); ")},
        {"FJasaKonstruksi and F113316: field 9 untested", r("FJasaKonstruksi", {{9, n(60)}}), {}},
        {"F113309: prize kinds empty",
         r("F113309", {{9, e}, {15, e}, {20, e}, {25, e}, {30, e}, {35, e}}),
         {}},
        {"F113309: prize kind 4 of 51", r("F113309", {{25, n(51)}}),
         q("Panjang Jenis Hadiah Undian 4 Maksimal 50 Karakter; ")},
        {"invoice of 100", r("F113309", {{47, n(100)}}), {}},
        {"invoice of 101", r("FJasaKonstruksi", {{47, n(101)}}),
         q("Panjang Invoice / Keterangan Maksimal 100 Karakter; ")},
        {"name 51, address 256, after the dates",
         r("F113310", {{5, n(51)}, {6, n(256)}, {8, q("15/04/2009")}, {53, n(101)}}),
         q("Tanggal Pemotongan Tidak Valid; Panjang Nomor SKB1 Maksimal 100 Karakter; Panjang Nama WP "
           "Dipotong "
           "Maksimal 50 Karakter; Panjang Alamat WP Dipotong Maksimal 255 Karakter; ")},
        {"NPWP of 14 digits", r("F113312", {{4, n(14, u'1')}}), q("NPWP WP Dipotong Harus 15 Digit; ")},
        {"grouped gross, after the article's messages", r("F113312", {{12, q("1.500.000")}, {11, q("2")}}),
         q("Kode Jenis BP Tidak Valid; Jumlah Bruto 1 / Jumlah Nominal Obligasi / Jumlah Penghasilan Form "
           "Input "
           "PPh Dibayar Sendiri (Rp.) Tidak Valid; ")},
    };
    run("4", cases, ref);
}

// The order of messages differs from PPh 4(2): here number and date are reported before the NPWP,
// there the NPWP comes first. The case with month, NPWP and date empty pins this down.
TEST_F(Checks, Pph22) {
    const auto r = [](const char* code, Fields at = {}) { return row("22", code, at); };
    // The same stored slip number and NTPP as for PPh 4(2). The NTPP is tried on three payment
    // forms, and PPh22ImporDbyrSdr must let it pass.
    SlipRowChecks::Reference ref;
    ref.storedNumbers.insert(q("stored/1"));
    ref.ntpps.insert(q("9999999999999999"));
    const QList<Case> cases{
        {"F113303", r("F113303"), {}},
        {"F113304", r("F113304"), {}},
        {"F113305", r("F113305"), {}},
        {"PPh22MigasFinal", r("PPh22MigasFinal"), {}},
        {"PPh22MigasTdkFinal", r("PPh22MigasTdkFinal"), {}},
        {"PPh22Impor", r("PPh22Impor"), {}},
        {"PPh22ImporDbyrSdr", r("PPh22ImporDbyrSdr"), {}},
        {"head columns empty",
         r("F113303", {{0, e}, {1, e}, {2, e}, {3, e}, {4, e}, {5, e}, {6, e}, {7, e}, {8, e}}),
         q("Zuvu Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; Kode Pembetulan Tidak Boleh "
           "Kosong; Kode Formulir Tidak Boleh Kosong; Tanggal Pemungutan Tidak Boleh Kosong; NPWP Tidak "
           "Boleh "
           "Kosong; Nama WP Tidak Boleh Kosong; Alamat WP Tidak Boleh Kosong; ")},
        {"slip head columns empty", r("F113304", {{4, e}, {5, e}, {6, e}, {7, e}, {8, e}}),
         q("Nomor Bukti Pungut Tidak Boleh Kosong; Tanggal Pemungutan Tidak Boleh Kosong; NPWP Tidak Boleh "
           "Kosong; Nama WP Tidak Boleh Kosong; Alamat WP Tidak Boleh Kosong; ")},
        {"stored slip number", r("F113305", {{7, q("Stored/1")}}), q("Nomor Bukti Pungut Telah Dipakai; ")},
        {"slip number of 31", r("F113303", {{7, n(31)}}),
         q("Panjang Nomor Pungut Potong Maksimal 30 Karakter; ")},
        {"slip number -", r("F113303", {{7, q("-")}}), q("Nomor Bukti Pungut Tidak Valid; ")},
        {"PPh22Impor, stored NTPP", r("PPh22Impor", {{7, q("9999999999999999")}}), q("NTPP Telah Dipakai; ")},
        {"PPh22Impor, 15 digits", r("PPh22Impor", {{7, n(15, u'1')}}), q("Panjang NTPP Harus 16 Karakter; ")},
        {"PPh22Impor, 16 with a letter", r("PPh22Impor", {{7, q("123456789012345A")}}),
         q("Input NTPP Harus Berupa Digit Angka 0 - 9; ")},
        {"PPh22MigasFinal, stored NTPP", r("PPh22MigasFinal", {{7, q("9999999999999999")}}),
         q("NTPP Telah Dipakai; ")},
        {"PPh22ImporDbyrSdr, stored NTPP: never searched",
         r("PPh22ImporDbyrSdr", {{7, q("9999999999999999")}}),
         {}},
        {"PPh22Impor, sixteen zeros", r("PPh22Impor", {{7, n(16, u'0')}}), {}},
        {"PPh22ImporDbyrSdr without PIB", r("PPh22ImporDbyrSdr", {{38, e}}),
         q("Nomor PIB Harus Diisi (Tidak Boleh Kosong); ")},
        {"PPh22ImporDbyrSdr, PIB of 101", r("PPh22ImporDbyrSdr", {{38, n(101)}}),
         q("Panjang Nomor PIB Maksimal 100 Karakter; ")},
        {"SSP the day before the month", r("PPh22Impor", {{8, q("28/02/2009")}}),
         q("Tanggal SSP Tidak Valid; ")},
        {"SSP months later", r("PPh22Impor", {{8, q("01/07/2009")}}), {}},
        {"SSP date no date", r("PPh22Impor", {{8, q("1/3/2009")}}), q("Tanggal Pemungutan Tidak Valid; ")},
        {"slip of another month", r("F113303", {{8, q("15/02/2009")}}),
         q("Tanggal Pemungutan Tidak Valid; ")},
        {"NPWP wrong check digit", r("F113303", {{4, q("987654325012000")}}), q("NPWP WP Tidak Valid; ")},
        {"NPWP of 14 digits", r("F113303", {{4, n(14, u'1')}}), q("NPWP WP Harus 15 Digit; ")},
        {"NPWP with a sign", r("F113303", {{4, q("-87654324012000")}}), q("NPWP Harus Berupa Digit Angka; ")},
        {"name 51, address 256", r("PPh22Impor", {{5, n(51)}, {6, n(256)}}),
         q("Panjang Nama WP Maksimal 50 Karakter; Panjang Alamat WP Maksimal 255 Karakter; ")},
        {"invoice of 101", r("F113305", {{38, n(101)}}),
         q("Panjang Invoice / Keterangan Maksimal 100 Karakter; ")},
        {"oil and gas without commodity", r("PPh22MigasTdkFinal", {{9, e}}),
         q("Nama Komoditi Migas Harus Diisi (Tidak Boleh Kosong); ")},
        {"commodity of 51", r("PPh22MigasFinal", {{9, n(51)}}),
         q("Panjang Nama Komoditi Migas Maksimal 50 Karakter; ")},
        {"goods of 51", r("F113303", {{9, n(51)}}), q("Panjang Jenis Barang Maksimal 50 Karakter; ")},
        {"F113303 without goods", r("F113303", {{9, e}}), {}},
        {"F113305: field 9 untested", r("F113305", {{9, n(60)}}), {}},
        {"F113304: field 25 empty, price 150000", r("F113304", {{25, e}, {26, q("150000")}}),
         q("Jenis Industri 5 Harus Diisi; ")},
        {"F113304: field 25 empty, price 0", r("F113304", {{25, e}, {26, q("0")}}), {}},
        {"F113304: lines 6 and 7", r("F113304", {{29, n(51)}, {34, q("10")}}),
         q("Panjang Sektor Industri/Eksportir 6 Maksimal 50 Karakter; Sektor Industri/Eksportir 7 Harus "
           "Diisi; ")},
        {"unit of 51", r("PPh22ImporDbyrSdr", {{11, n(51)}}),
         q("Panjang Satuan Barang Maksimal 50 Karakter; ")},
        {"form code in lower case", r("f113303", {{7, e}}),
         q("Kode Formulir Tidak Valid; ")},  // no field 7 test on an unknown form
        {"month and NPWP empty, with the date between", r("F113303", {{1, e}, {4, e}, {8, e}}),
         q("Zuvu Pajak Tidak Boleh Kosong; Tanggal Pemungutan Tidak Boleh Kosong; NPWP Tidak Boleh "
           "Kosong; ")},
    };
    run("22", cases, ref);
}

// Field 7 has three meanings here: a slip number, an NTPP on FImblnPelPenLN and a line number on
// PPh24.
TEST_F(Checks, Pph15) {
    const auto r = [](const char* code, Fields at = {}) { return row("15", code, at); };
    SlipRowChecks::Reference ref;
    // The PPh24 line number is looked up among the stored slip numbers and gets their message, so
    // a plain 7 is enough for a hit.
    ref.storedNumbers.insert(q("7"));
    ref.ntpps.insert(q("9999999999999999"));
    // The allowed options depend on the form: F113313 takes 4 but not 5, F113314 takes 03 but not
    // 2, and F113315 does not look at field 10. An unknown form still has its number and date
    // tested as a slip, unlike in PPh 22, where field 7 is then skipped. In the last case the
    // option's message stands between those for name and address, though field 10 comes after
    // both.
    const QList<Case> cases{
        {"F113313", r("F113313"), {}},
        {"F113314", r("F113314"), {}},
        {"F113315", r("F113315"), {}},
        {"PPh24 with fields 4 to 6 and 8 empty, country given", r("PPh24"), {}},
        {"FImblnPelPenLN", r("FImblnPelPenLN"), {}},
        {"F113314 option 2", r("F113314", {{10, q("2")}}), q("Kode Option Penghasilan Tidak Valid; ")},
        {"F113314 option 03", r("F113314", {{10, q("03")}}), {}},
        {"F113313 option 4", r("F113313", {{10, q("4")}}), {}},
        {"F113313 option 5", r("F113313", {{10, q("5")}}), q("Kode Option Penghasilan Tidak Valid; ")},
        // A code the form stores as a number is also no number.
        {"F113313 option A", r("F113313", {{10, q("A")}}),
         q("Kode Option Penghasilan Tidak Valid; Kode Penghasilan Tidak Valid; ")},
        {"F113313 option empty", r("F113313", {{10, e}}), q("Kode Option Penghasilan Tidak Boleh Kosong; ")},
        {"F113315 with anything in field 10", r("F113315", {{10, q("A")}}), {}},
        {"FImblnPelPenLN dated 28/02/2009", r("FImblnPelPenLN", {{8, q("28/02/2009")}}),
         q("Tanggal SSP Tidak Valid; ")},
        {"FImblnPelPenLN dated a year later", r("FImblnPelPenLN", {{8, q("01/03/2010")}}), {}},
        {"FImblnPelPenLN date no date", r("FImblnPelPenLN", {{8, q("30/02/2009")}}),
         q("Tanggal Pemotongan/SSP Tidak Valid; ")},
        {"FImblnPelPenLN stored NTPP", r("FImblnPelPenLN", {{7, q("9999999999999999")}}),
         q("NTPP Telah Dipakai; ")},
        {"FImblnPelPenLN 16 with a point", r("FImblnPelPenLN", {{7, q("12345678901234.5")}}),
         q("Input NTPP Harus Berupa Digit Angka 0 - 9; ")},
        {"FImblnPelPenLN sixteen zeros", r("FImblnPelPenLN", {{7, n(16, u'0')}}), {}},
        {"slip of another month", r("F113315", {{8, q("15/04/2009")}}),
         q("Tanggal Pemotongan Tidak Valid; ")},
        {"slip without date", r("F113315", {{8, e}}), q("Tanggal Pemotongan/SSP Tidak Boleh Kosong; ")},
        {"PPh24 number stored", r("PPh24", {{7, q("7")}}), q("Nomor Bukti Potong Telah Dipakai; ")},
        // The line number is read back as a whole number by the return's
        // recompute and the list: a longer or other text would break them.
        {"PPh24 number 32768", r("PPh24", {{7, q("32768")}}), {}},
        {"PPh24 number 2147483647", r("PPh24", {{7, q("2147483647")}}), {}},
        {"PPh24 number of 16 digits", r("PPh24", {{7, q("1234567890123456")}}), kLineNumber},
        {"PPh24 number 2147483648", r("PPh24", {{7, q("2147483648")}}), kLineNumber},
        {"PPh24 number 0", r("PPh24", {{7, q("0")}}), kLineNumber},
        {"PPh24 number 07", r("PPh24", {{7, q("07")}}), kLineNumber},
        {"PPh24 number 1.5", r("PPh24", {{7, q("1.5")}}), kLineNumber},
        // No number at all: the number columns' own message only.
        {"PPh24 number A1", r("PPh24", {{7, q("A1")}}), q("Nomor Bukti Potong / NTTP Tidak Valid; ")},
        {"PPh24 without country", r("PPh24", {{9, e}}),
         q("Negara Sumber Penghasilan PPh 24 Tidak Boleh Kosong; ")},
        {"PPh24 country of 51", r("PPh24", {{9, n(51)}}),
         q("Negara Sumber Penghasilan PPh 24 Maksimal 50 Karakter; ")},
        {"invoice of 100", r("F113313", {{14, n(100)}}), {}},
        {"invoice of 101", r("PPh24", {{14, n(101)}}),
         q("Panjang Invoice / Keterangan Maksimal 100 Karakter; ")},
        {"unknown form, tested as a slip", r("XYZ", {{7, e}, {8, q("15/04/2009")}}),
         q("Kode Formulir Tidak Valid; Nomor Bukti Potong Tidak Boleh Kosong; Tanggal Pemotongan Tidak "
           "Valid; ")},
        {"month, NPWP empty; option between name and address",
         r("F113313", {{1, e}, {4, e}, {5, e}, {6, e}, {10, e}}),
         q("Zuvu Pajak Tidak Boleh Kosong; NPWP Tidak Boleh Kosong; Nama WP Dipotong Tidak Boleh Kosong; "
           "Kode "
           "Option Penghasilan Tidak Boleh Kosong; Alamat WP Dipotong Tidak Boleh Kosong; ")},
    };
    run("15", cases, ref);
}

// A number that an earlier valid row of the file took is used; the sixteen
// zeros are not, nor the NTPP of a refused row.
TEST_F(Checks, ANumberIsUsedOncePerFile) {
    // `messages` is matched to `rows` by index, so the two lists must be equally long; an empty
    // entry means that the row passes and its number counts as taken.
    struct Case {
        const char* name;
        const char* article;
        QList<QStringList> rows;
        QStringList messages;
    };
    // checker() gets no reference in this test, so this number is unknown at the start of each
    // case, and a refusal can only come from a row before it.
    const QString ntpp = q("1111111111111111");
    const QString zeros = n(16, u'0');
    const QString used = q("NTPP Telah Dipakai; ");
    // Slip numbers are matched without letter case, so a/1 collides with A/1, and across the forms
    // of an article. Self-paid imports stand apart: the second one with the same number is
    // reported as a copy of row 1, yet the PPh22Impor row after them passes, so they do not mark
    // the NTPP as used. In the last case the first row lacks a name, is refused, and leaves its
    // number free for the second.
    const QList<Case> cases{
        {"PPh 4(2) slips",
         "4",
         {row("4", "F113309", {{7, q("A/1")}}), row("4", "F113316", {{7, q("a/1")}})},
         {{}, q("Nomor Bukti Potong Telah Dipakai; ")}},
        {"PPh 4(2) NTPPs",
         "4",
         {row("4", "FSewaTnhBgn", {{7, ntpp}}), row("4", "FJasaKonstruksi", {{7, ntpp}})},
         {{}, used}},
        {"PPh 22 NTPPs",
         "22",
         {row("22", "PPh22Impor", {{7, ntpp}}), row("22", "PPh22MigasFinal", {{7, ntpp}})},
         {{}, used}},
        {"PPh 22 self-paid imports, never searched, but one repeated in the file names its first row",
         "22",
         {row("22", "PPh22ImporDbyrSdr", {{7, ntpp}}), row("22", "PPh22ImporDbyrSdr", {{7, ntpp}}),
          row("22", "PPh22Impor", {{7, ntpp}})},
         {{}, q("Data Sama Dengan Baris Ke: 1 (PPh22ImporDbyrSdr Nomor %1); ").arg(ntpp), {}}},
        {"PPh 22 slips",
         "22",
         {row("22", "F113303", {{7, q("B/1")}}), row("22", "F113305", {{7, q("B/1")}})},
         {{}, q("Nomor Bukti Pungut Telah Dipakai; ")}},
        {"PPh 15 NTPPs",
         "15",
         {row("15", "FImblnPelPenLN", {{7, ntpp}}), row("15", "FImblnPelPenLN", {{7, ntpp}})},
         {{}, used}},
        {"PPh 15 sixteen zeros",
         "15",
         {row("15", "FImblnPelPenLN", {{7, zeros}}), row("15", "FImblnPelPenLN", {{7, zeros}})},
         {{}, {}}},
        {"an NTPP is no slip number",
         "15",
         {row("15", "FImblnPelPenLN", {{7, ntpp}}), row("15", "F113315", {{7, ntpp}})},
         {{}, {}}},
        {"a refused row takes nothing",
         "22",
         {row("22", "PPh22Impor", {{7, ntpp}, {5, e}}), row("22", "PPh22Impor", {{7, ntpp}})},
         {q("Nama WP Tidak Boleh Kosong; "), {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One checker serves the whole case, unlike in run(), because the memory it carries from
        // row to row is what is tested.
        auto ch = checker(c.article);
        for (qsizetype i = 0; i < c.rows.size(); ++i) {
            QStringList r = c.rows[i];
            // The row index is added to the failure text, as the trace names only the case.
            EXPECT_EQ(ch.check(r), c.messages[i]) << "row " << i;
        }
    }
}

// The stock exchanges and commodities the import will know: the stored
// ones, then each new name of a valid row, once, whatever its letter case.
TEST_F(Checks, NamesComeFromValidRowsOnly) {
    // `stored` is what the checker knows at the start and `names` what it must report after the
    // last row, known names first and new ones in the order they were met.
    struct Case {
        const char* name;
        const char* article;
        QStringList stored;
        QList<QStringList> rows;
        QStringList names;
    };
    // The caller gives a number of its own to each sale, or the second would be refused as a
    // repeat and its exchange would not count. STORED/1 is chosen to be refused.
    const auto sale = [](const QString& exchange, const char* number) {
        return row("4", "F113311", {{9, exchange}, {7, q(number)}});
    };
    // The third argument goes into field 7 and so needs 16 digits. 9999999999999999 is the stored
    // NTPP, which turns the row into a refused one.
    const auto oil = [](const char* code, const char* name, const char* ntpp) {
        return row("22", code, {{9, q(name)}, {7, q(ntpp)}});
    };
    const QStringList stored{q("JAKARTA"), q("SURABAYA")};
    // A new name keeps the spelling of its first row: AVTUR followed by Avtur adds only AVTUR.
    // Known names match without letter case too, so jakarta adds nothing. Field 9 counts only on
    // the right forms: BALI on F113312 is a location and BESI on F113303 is goods, so neither is
    // taken, although both rows are valid.
    const QList<Case> cases{
        {"BALI twice",
         "4",
         stored,
         {sale(q("BALI"), "S/1"), sale(q("BALI"), "S/2")},
         stored + QStringList{q("BALI")}},
        {"BALI on a refused row", "4", stored, {sale(q("BALI"), "STORED/1")}, stored},
        {"a known exchange in another case", "4", stored, {sale(q("jakarta"), "S/1")}, stored},
        {"an exchange of 51", "4", stored, {sale(n(51), "S/1")}, stored},
        {"not a share sale", "4", stored, {row("4", "F113312", {{9, q("BALI")}})}, stored},
        {"two oil and gas rows",
         "22",
         {q("PREMIUM")},
         {oil("PPh22MigasFinal", "AVTUR", "0000000000000001"),
          oil("PPh22MigasTdkFinal", "Avtur", "0000000000000002"),
          oil("PPh22MigasFinal", "PREMIUM", "0000000000000003")},
         {q("PREMIUM"), q("AVTUR")}},
        {"a refused oil and gas row", "22", {}, {oil("PPh22MigasFinal", "SOLAR", "9999999999999999")}, {}},
        {"goods of a collection slip", "22", {}, {row("22", "F113303", {{9, q("BESI")}})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both refusals in the table rest on these entries: STORED/1 for the share sale and the
        // NTPP of nines for SOLAR.
        SlipRowChecks::Reference ref;
        ref.storedNumbers.insert(q("stored/1"));
        ref.ntpps.insert(q("9999999999999999"));
        ref.names = c.stored;
        auto ch = checker(c.article, ref);
        // The messages are dropped on purpose, since some rows are meant to be refused; what
        // counts is the list of names left afterwards.
        for (QStringList r : c.rows) (void)ch.check(r);
        // Compares order and spelling as well as content, so a name added twice or in another
        // letter case fails.
        EXPECT_EQ(ch.names(), c.names);
    }
}

// A row of every form that the checks pass imports, the exchange and
// commodity it names with it.
TEST_F(Checks, ValidRowsOfEveryFormImport) {
    mv::Connection cn = db.connection();
    const QString npwp = q("012345674123000");
    // The profile is in place before admit() is called for this NPWP. It has the name and address
    // that checker() writes by hand, but here the context comes from admit().
    cn.execute(
        q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', 'JL MERDEKA 1')"),
        {npwp});
    // Collects the messages raised during the import, so that a failed assertion can print their
    // texts.
    mv::ScopedScriptedMessages messages;
    // Must agree with the month, year and correction code that row() puts in fields 1 to 3.
    const SlipImport::Period period{npwp, 3, 2009, 0};
    struct Case {
        const char* article;
        QList<const char*> forms;
    };
    // The same 20 forms whose default rows open the three tables above: eight, seven and five.
    const QList<Case> cases{
        {"4",
         {"F113309", "F113310", "F113311", "F113312", "F113316", "F113317", "FSewaTnhBgn",
          "FJasaKonstruksi"}},
        {"22",
         {"F113303", "F113304", "F113305", "PPh22MigasFinal", "PPh22MigasTdkFinal", "PPh22Impor",
          "PPh22ImporDbyrSdr"}},
        {"15", {"F113313", "F113314", "F113315", "PPh24", "FImblnPelPenLN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.article);
        const QString article = q(c.article);
        const std::optional<SlipImport::Admission> admitted = SlipImport::admit(article, period);
        // Has to be an ASSERT: `admitted` is dereferenced further down, so the test must stop here
        // when it is empty.
        ASSERT_TRUE(admitted) << messages->texts().join('|').toStdString();
        SlipRowChecks::Reference ref;
        // PREMIUM is the commodity row() gives by default, so it counts as known and AVTUR is the
        // one new name of the article.
        if (article == u"22") ref.names = QStringList{q("PREMIUM")};
        const int width = article == u"4" ? 59 : article == u"22" ? 39 : 15;
        // Built directly instead of through checker(), so that the rows are checked with the
        // context that admit() returned.
        SlipRowChecks::Checker ch(article, width, true, 3, 2009, ref, admitted->who);
        QList<SlipImport::Row> rows;
        int i = 0;
        for (const char* form : c.forms) {
            QStringList r = row(c.article, form);
            ++i;
            // The default numbers repeat within an article, so each row gets its own. The length
            // tells the kind: 16 characters mean an NTPP, which becomes 1000000000000000 + i and
            // keeps 16 digits; other rows get i. In PPh 22, PPh22MigasFinal is fourth and gets
            // 1000000000000004. PPh24 is also fourth and gets 4, a valid line number.
            r[7] = r[7].size() == 16 ? QString::number(1000000000000000LL + i) : QString::number(i);
            // BALI and AVTUR are not among the names given to the checker, so they reach
            // ch.names() as new ones and can be looked for in the database afterwards.
            if (q(form) == u"F113311") r[9] = q("BALI");
            if (q(form) == u"PPh22MigasTdkFinal") r[9] = q("AVTUR");
            // A refused row ends the test at once, with the form's name, before anything of this
            // article is imported.
            ASSERT_EQ(ch.check(r).toStdString(), "") << form;
            // The form is looked up by the code in field 0. As `i` has already been raised, the
            // first row goes in with number 2.
            rows.append({SlipRowChecks::importFields(
                             article, width, SlipImportItems::findForm(article, width, r[0], true), r),
                         i + 1});
        }
        // ch.names() holds exchanges for article 4 and commodities for article 22, so it goes into
        // the matching list only; for PPh 15 both stay empty. It is read after the loop because
        // names are gathered row by row.
        const SlipImport::Lists lists{article == u"4" ? ch.names() : QStringList(),
                                      article == u"22" ? ch.names() : QStringList(), true};
        // Drops what admit() and the checks may have raised, so that a failure below shows the
        // messages of run() alone.
        messages->clear();
        const SlipImport::Result result = SlipImport::run(article, period, rows, admitted->layout, lists);
        // Landed alone would not prove that each row went in, hence the count of stored rows
        // below.
        ASSERT_EQ(result.kind, SlipImport::Result::Kind::Landed) << messages->texts().join('|').toStdString();
        EXPECT_EQ(result.stored, rows.size());
    }
    // Exactly one: the new exchange was stored with its row, and not twice.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM BURSA WHERE BURSA = 'BALI'")).toInt(), 1);
    // The commodity must be filed under article 22, so the query asks for PASAL as well as the
    // name.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = 22 AND NAMA_KOMODITI = 'AVTUR'"))
                  .toInt(),
              1);
}

}  // namespace
