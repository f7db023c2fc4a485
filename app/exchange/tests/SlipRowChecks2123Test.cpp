// The row checks of PPh 21/26 and PPh 23/26 files (both layouts) as the
// slip import window's Load shows them: each case is a file of one data
// row (line 2), its message read from the error list, and what the import
// is then handed for a valid row.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "Shell.h"
#include "frmImportREdEvuvPer42.h"
#include "mv/MessageService.h"
#include "mv/test/ScriptedServices.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
using Fields = QList<QByteArray>;
using Change = std::function<void(Fields&)>;

// The agent's NPWP. The shell and the PROFILE row both get it, so that the window works for a
// taxpayer the database has.
const QString kNpwp = QStringLiteral("012345674123000");

// A valid PPh 21 slip F113301 of 15/05/2009.
Fields row21(const Change& change = {}) {
    // Fields start empty here, so a valid row also shows that empty number columns pass. Only the
    // codes and counts set below must be filled on F113301.
    Fields f(52, "");
    f[0] = "F113301";
    f[1] = "5";
    f[2] = "2009";
    f[3] = "0";
    f[4] = "987654324012000";
    f[5] = "BUDI SANTOSO";
    f[6] = "JL MAWAR 1";
    f[7] = "000001/PPH21";
    f[8] = "15/05/2009";
    f[9] = "1";
    f[10] = "1";
    f[11] = "2";
    f[12] = "22";
    // Gross, rate and tax agree: 5 % of 5000000 is 250000.
    f[13] = "5000000";
    f[14] = "5";
    f[15] = "250000";
    f[25] = "0";
    f[33] = "0";
    f[35] = "0";
    f[51] = "INV-1";
    // Runs last so that it can override any field set above. The test is needed because calling an
    // empty std::function throws.
    if (change) change(f);
    return f;
}

// A valid PPh 23/26 row of the form, dated `date` ("DD/MM/YYYY"), in the
// older layout or the 2009 one: a PPh 23 slip F113306 of one gross amount,
// or a bond attachment F113318 with its dates and codes.
Fields row23(bool layout2009, const char* form, const QByteArray& date, const Change& change = {}) {
    // The 2009 layout has 12 fields more, 68 instead of 56. Fields up to 26 keep their places
    // here, while those from 50 on move by 12: the invoice goes from 50 to 62 and the bond's
    // article code from 51 to 63.
    const int shift = layout2009 ? 12 : 0;
    Fields f(layout2009 ? 68 : 56, "");
    f[0] = form;
    // Month and year are cut from the date, so the row agrees with itself: "15/05/2009" gives "5",
    // without the leading zero, and "2009". The caller still has to load it at that same period.
    f[1] = QByteArray::number(date.mid(3, 2).toInt());
    f[2] = date.mid(6, 4);
    f[3] = "0";
    f[4] = "987654324012000";
    f[5] = "CV MAJU";
    f[6] = "JL MELATI 2";
    f[7] = "000001/PPH23";
    f[8] = date;
    f[10] = "1000000";
    f[11] = "15";
    f[12] = "150000";
    f[50 + shift] = "INV-1";
    // The view compares the characters; == on two char pointers would compare addresses.
    if (QByteArrayView(form) == "F113318") {
        f[9] = "OBLIGASI NEGARA";
        f[13] = "SR-001";
        f[26] = "1000000";
        // The bond's own fields in order: article code, option code, maturity, acquisition and
        // sale. The sale takes the date of the slip.
        f[51 + shift] = "1";
        f[52 + shift] = "0";
        f[53 + shift] = "01/01/2012";
        f[54 + shift] = "02/01/2007";
        f[55 + shift] = date;
    }
    if (change) change(f);
    return f;
}

// Drives the real window: load sets the article and period, writes a file, and clicks Browse and
// Load; outcome and cell then read the two lists. A row ends in lvImport when it is valid and in
// lvError with its message when not.
class RowChecks : public ::testing::Test {
  protected:
    RowChecks() {
        // The shell is shared by the whole process, so it is reset for each test. The members are
        // built before this body runs, so the window already exists when the taxpayer and the
        // PROFILE row are set.
        shell() = Shell{};
        shell().gNPWP = kNpwp;
        shell().gJenisWP = QStringLiteral("Pemungut");
        cn.execute(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                           "'JL MERDEKA 1')"),
            {kNpwp});
    }
    // Loads the rows (lines 2 on) for the article's option at the period.
    void load(const char* option, int month, int year, const QList<Fields>& rows) {
        // Article and period are set before Load is clicked, since the checks compare each row
        // with them. The month list counts from 0, so May is index 4.
        child<QRadioButton>(&w, option)->click();
        child<QComboBox>(&w, "cmbMsPajak")->setCurrentIndex(month - 1);
        child<QDateEdit>(&w, "DtThPajak")->setDate(QDate(year, 1, 1));
        QByteArray bytes = "title\r\n";
        for (const Fields& r : rows) bytes += r.join(';') + "\r\n";
        const QString path = dir.filePath(QStringLiteral("in%1.csv").arg(++files));
        QFile f(path);
        // An ASSERT in a helper leaves only the helper, so the test itself would go on after a
        // failure here.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Cleared before the clicks, so that outcome sees only the boxes this load has shown.
        messages->clear();
        // The path has to be waiting before Browse is clicked, because the file dialog takes its
        // answer during the click.
        services.dialogs->answer(path);
        child<QPushButton>(&w, "cmdBrowse")->click();
        child<QPushButton>(&w, "cmdLoad")->click();
    }
    QAbstractItemModel* list(const char* name) { return child<QTableView>(&w, name)->model(); }
    // Column 0 comes before the fields, so field f of the file is in column f + 1. Text is
    // returned as std::string so that a failed comparison prints readably.
    std::string cell(const char* name, int row, int column) {
        QAbstractItemModel* m = list(name);
        return m->data(m->index(row, column)).toString().toStdString();
    }
    // The message of the one row loaded, "" when it is valid; and the Load
    // shows no box, whatever the row holds.
    std::string outcome() {
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
        // The one row must be in exactly one of the lists. This also catches a file that was not
        // read at all, which would otherwise look like a valid row.
        EXPECT_EQ(list("lvImport")->rowCount() + list("lvError")->rowCount(), 1);
        if (list("lvError")->rowCount() == 0) return {};
        // The message is the last column of the error list, whatever the width of the layout.
        return cell("lvError", 0, list("lvError")->columnCount() - 1);
    }

    mv::test::ScriptedServices services{QDate(2009, 5, 20)};
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    QTemporaryDir dir;
    int files = 0;
    // Declared last, so that it is built after the services, database and messages it works with
    // and destroyed before them.
    frmImportREdEvuvPer42 w;
};

struct Case {
    const char* name;
    Fields row;
    QString message;  // "" for a valid row, else the messages before "(Baris Ke: 2)"
    // The line suffix comes once, behind the last message, and is always 2 here because the single
    // row follows the title. A valid row has no message and so no suffix.
    std::string listed() const {
        return message.isEmpty() ? std::string() : (message + QStringLiteral("(Baris Ke: 2)")).toStdString();
    }
};

QByteArray chars(int n) {
    return QByteArray(n, 'X');
}

TEST_F(RowChecks, Pph21) {
    const QString kHeadEmpty = QStringLiteral(
        "Zuvu Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; Kode Pembetulan Tidak Boleh Kosong; "
        "Kode Formulir Tidak Boleh Kosong; NPWP Tidak Boleh Kosong; Nomor Bukti Potong Tidak Boleh Kosong; "
        "Tanggal Pemotongan Tidak Boleh Kosong; Nama WP Dipotong Tidak Boleh Kosong; Alamat WP Dipotong "
        "Tidak Boleh Kosong; ");
    // Both values are captured by copy, since the returned change runs after this call's
    // parameters are gone.
    const auto at = [](int field, QByteArray v) { return [field, v](Fields& f) { f[field] = v; }; };
    const QList<Case> cases{
        {"valid", row21(), {}},
        {"all nine head columns empty", row21([](Fields& f) {
             for (int i = 0; i < 9; ++i) f[i] = "";
         }),
         kHeadEmpty},
        {"slip number of 30", row21(at(7, chars(30))), {}},
        {"slip number of 31", row21(at(7, chars(31))),
         QStringLiteral("Panjang Nomor Bukti Potong Maksimal 30 Karakter; ")},
        {"name of 50", row21(at(5, chars(50))), {}},
        {"name of 51", row21(at(5, chars(51))),
         QStringLiteral("Panjang Nama WP Dipotong Maksimal 50 Karakter; ")},
        {"address of 255", row21(at(6, chars(255))), {}},
        {"address of 256", row21(at(6, chars(256))),
         QStringLiteral("Panjang Alamat WP Dipotong Maksimal 255 Karakter; ")},
        {"invoice of 100, blanks around", row21(at(51, "  " + chars(100) + " ")), {}},
        {"invoice of 101", row21(at(51, chars(101))),
         QStringLiteral("Panjang Invoice Maksimal 100 Karakter; ")},
        {"invoice of 101 on F113302", row21([](Fields& f) {
             f[0] = "F113302";
             f[51] = chars(101);
         }),
         QStringLiteral("Panjang Invoice Maksimal 100 Karakter; ")},
        {"PTKP code 3", row21(at(10, "3")), QStringLiteral("Kode PTKP Pegawai Tidak Valid; ")},
        {"code 2, 1.0 and 0 pass",
         row21([](Fields& f) {
             // Codes are compared as numbers with blanks around them ignored, so 1.0 counts as 1
             // and " 0 " as 0. The next two cases show that 1.5 and -1 do not match a code.
             f[9] = "2";
             f[10] = "1.0";
             f[25] = " 0 ";
         }),
         {}},
        {"code 1.5", row21(at(33, "1.5")), QStringLiteral("Kode PTKP Pegawai Honorer Tidak Valid; ")},
        {"code -1", row21(at(35, "-1")), QStringLiteral("Kode Pegawai Tidak Valid; ")},
        {"a word in a code is also a number column's fault", row21(at(25, "dua")),
         QStringLiteral(
             "Kode PTKP Komisi Distributor MLM/Direct Selling Tidak Valid; Option PTKP 5 Tidak Valid; ")},
        {"dependants 100", row21(at(11, "100")), {}},
        {"dependants 101", row21(at(11, "101")), QStringLiteral("Jumlah Tanggungan PTKP Tidak Valid; ")},
        {"dependants and days 0",
         row21([](Fields& f) {
             // Zero is a value and not an empty field: dependants run from 0 to 100 and working
             // days from 0 to 31, whole days only.
             f[11] = "0";
             f[12] = "0";
         }),
         {}},
        {"working days 31", row21(at(12, "31")), {}},
        {"working days 32", row21(at(12, "32")), QStringLiteral("Jumlah Hari Kerja Pegawai Tidak Valid; ")},
        {"working days 31.5", row21(at(12, "31.5")),
         QStringLiteral("Jumlah Hari Kerja Pegawai Tidak Valid; ")},
        {"five codes, dependants and days empty, in column order", row21([](Fields& f) {
             // A blank counts as empty. The messages come for fields 9, 10, 25, 33 and 35 and only
             // then for 11 and 12: first the five codes, then the two counts.
             for (int i : {9, 10, 11, 12, 25, 33, 35}) f[i] = " ";
         }),
         QStringLiteral(
             "Kode Upah Pegawai Tidak Boleh Kosong; Kode PTKP Pegawai Tidak Boleh Kosong; Kode PTKP "
             "Komisi Distributor MLM/Direct Selling Tidak Boleh Kosong; Kode PTKP Pegawai Honorer "
             "Tidak Boleh Kosong; Kode Pegawai Tidak Boleh Kosong; Jumlah Tanggungan PTKP Tidak Boleh "
             "Kosong; Jumlah Hari Kerja Pegawai Tidak Boleh Kosong; ")},
        {"F113302 and F113308_A are not tested there",
         row21([](Fields& f) {
             // The codes and counts are demanded of F113301 only, so the same empty fields pass on
             // this form.
             f[0] = "F113302";
             for (int i : {9, 10, 11, 12, 25, 33, 35}) f[i] = "";
         }),
         {}},
        {"F113308_A",
         row21([](Fields& f) {
             f[0] = "F113308_A";
             f[10] = "7";
             f[12] = "99";
         }),
         {}},
        {"a form in another case gets none of them", row21([](Fields& f) {
             // The form code is compared with its case. The 7 in field 10 gets no message because
             // the row does not count as F113301.
             f[0] = "f113301";
             f[10] = "7";
         }),
         QStringLiteral("Kode Formulir Tidak Valid; ")},
        {"slip number -", row21(at(7, "-")), QStringLiteral("Nomor Bukti Potong Tidak Valid; ")},
        {"grouped gross 1", row21(at(13, "1.500.000")),
         QStringLiteral("Penghasilan Bruto 1 (Rp.) Tidak Valid; ")},
        {"rate 1 with its sign", row21(at(14, "5%")), QStringLiteral("Tarif 1 (%) Tidak Valid; ")},
        {"the article's messages before the number columns'", row21([](Fields& f) {
             f[13] = "1.500.000";
             f[12] = "32";
         }),
         QStringLiteral("Jumlah Hari Kerja Pegawai Tidak Valid; Penghasilan Bruto 1 (Rp.) Tidak Valid; ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a file of its own and nothing is inserted, so the number 000001/PPH21 can
        // come back in every load without being refused as used.
        load("optPasal_0", 5, 2009, {c.row});
        EXPECT_EQ(outcome(), c.listed());
    }
}

TEST_F(RowChecks, Pph21SlipNumbersAreUsedOnce) {
    // Stored in March: the stored-slip list spans the tax year.
    load("optPasal_0", 3, 2009, {row21([](Fields& f) {
             // Month and date move together; either one alone would be refused at 3/2009.
             f[1] = "3";
             f[7] = "000009/PPH21";
             f[8] = "15/03/2009";
         })});
    ASSERT_EQ(list("lvImport")->rowCount(), 1);
    // The answers to the boxes of the insert, in the order they appear, set before the click that
    // opens them.
    messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
    child<QPushButton>(&w, "cmdInsert")->click();
    ASSERT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = '000009/PPH21'"))
                  .toInt(),
              1);

    const auto numbered = [](const char* n) { return row21([n](Fields& f) { f[7] = n; }); };
    load("optPasal_0", 5, 2009,
         {numbered("000009/pph21"), numbered("000010/PPH21"), numbered("000010/PPH21")});
    EXPECT_EQ(list("lvImport")->rowCount(), 1);
    ASSERT_EQ(list("lvError")->rowCount(), 2);
    // Column 53 is the message: column 0, then the 52 fields in columns 1 to 52.
    EXPECT_EQ(cell("lvError", 0, 53), "Nomor Bukti Potong Telah Dipakai; (Baris Ke: 2)");
    EXPECT_EQ(cell("lvError", 1, 53), "Nomor Bukti Potong Telah Dipakai; (Baris Ke: 4)");
}

TEST_F(RowChecks, Pph23OlderLayout) {
    // Adds the period to load at. The base is an aggregate, so each entry nests the braces of Case
    // inside its own.
    struct Dated : Case {
        int month, year;
    };
    const auto slip = [](const QByteArray& date, const Change& change) {
        return row23(false, "F113306", date, change);
    };
    const auto service = [](QByteArray code, QByteArray gross, int item = 1) {
        return [=](Fields& f) {
            // Each service takes five fields, with its code and gross side by side: service 1 is
            // at 34 and 35, service 2 at 39 and 40, service 3 at 44 and 45.
            f[29 + 5 * item] = code;
            f[30 + 5 * item] = gross;
        };
    };
    const auto bond = [](const Change& change) { return row23(false, "F113318", "15/03/2007", change); };
    const auto at = [](int field, QByteArray v) { return [field, v](Fields& f) { f[field] = v; }; };
    const QString invalid1 = QStringLiteral("Kode Jasa 1 Untuk BP F113306 Tidak Valid; ");
    // Which service codes exist depends on the date of the slip: 19 is refused on 15/03/2007 and
    // taken on 09/04/2007, while 34 is taken in 2006 and refused in 2008. The month and year of
    // each entry repeat those of its slip, because a date outside the period would bring a message
    // of its own.
    const QList<Dated> cases{
        {{"code 19 on 15/03/2007", slip("15/03/2007", service("19", "1000000")), invalid1}, 3, 2007},
        {{"code 19 on 09/04/2007", slip("09/04/2007", service("19", "1000000")), {}}, 4, 2007},
        {{"code 18 on 08/04/2007", slip("08/04/2007", service("18", "1000000")), {}}, 4, 2007},
        {{"code 34 in 2006", slip("15/12/2006", service("34", "1000000")), {}}, 12, 2006},
        {{"code 34 in 2008", slip("15/05/2008", service("34", "1000000")), invalid1}, 5, 2008},
        {{"code 38 in 2006", slip("15/12/2006", service("38", "1000000")), invalid1}, 12, 2006},
        {{"code -1", slip("15/05/2008", service("-1", "")), invalid1}, 5, 2008},
        {{"code abc", slip("15/05/2008", service("abc", "")), invalid1}, 5, 2008},
        {{"code 2a", slip("15/05/2008", service("2a", "")), invalid1}, 5, 2008},
        {{"code 40000, beyond a 16-bit code", slip("15/05/2008", service("40000", "1")), invalid1}, 5, 2008},
        {{"code 0 with a gross", slip("15/03/2007", service("0", "5000000")),
          QStringLiteral("Kode Jasa 1 Untuk BP F113306 Harus Diisi; ")},
         3,
         2007},
        {{"no code with a gross", slip("15/03/2007", service("", "5000000")),
          QStringLiteral("Kode Jasa 1 Untuk BP F113306 Harus Diisi; ")},
         3,
         2007},
        {{"code 0 with a negative gross", slip("15/03/2007", service("0", "-1")),
          QStringLiteral("Kode Jasa 1 Untuk BP F113306 Harus Diisi; ")},
         3,
         2007},
        {{"code 0 with gross 0", slip("15/03/2007", service("0", "0")), {}}, 3, 2007},
        {{"no code, a gross that is no number: the number column's message",
          slip("15/05/2008", service("", "lima")), QStringLiteral("Jumlah Bruto 8 (Rp.) Tidak Valid; ")},
         5,
         2008},
        {{"bad codes in 8b and 8c, 8b first",
          slip("15/05/2008",
               [&](Fields& f) {
                   // Both changes go to the same row: code 99 in fields 39 and 40, then code 0
                   // with a gross of 7 in 44 and 45. The first code is unknown; the second is
                   // missing although there is an amount.
                   service("99", "1", 2)(f);
                   service("0", "7", 3)(f);
               }),
          QStringLiteral(
              "Kode Jasa 2 Untuk BP F113306 Tidak Valid; Kode Jasa 3 Untuk BP F113306 Harus Diisi; ")},
         5,
         2008},
        {{"an empty name: no service test",
          slip("15/05/2008",
               [&](Fields& f) {
                   // A fault in the head ends the checks before the services, so code 99 goes
                   // unreported.
                   f[5] = "";
                   service("99", "1")(f);
               }),
          QStringLiteral("Nama WP Dipotong Tidak Boleh Kosong; ")},
         5,
         2008},
        {{"invoice of 100", slip("15/05/2008", at(50, chars(100))), {}}, 5, 2008},
        {{"invoice of 101: no service test",
          slip("15/05/2008",
               [&](Fields& f) {
                   // An invoice that is too long ends them as well; it is tested before the
                   // services.
                   f[50] = chars(101);
                   service("99", "1")(f);
               }),
          QStringLiteral("Panjang Invoice Maksimal 100 Karakter; ")},
         5,
         2008},
        {{"F113307 and F113308 get the shared tests only",
          row23(false, "F113307", "15/05/2008", service("99", "1")),
          {}},
         5,
         2008},
        {{"F113308", row23(false, "F113308", "15/05/2008", service("99", "1")), {}}, 5, 2008},
        {{"bond: valid", bond({}), {}}, 3, 2007},
        {{"bond: name, serial and interest empty", bond([](Fields& f) {
              // Name and serial number are required as long as the interest in field 26 is not
              // "0"; an empty interest does not lift the rule.
              f[9] = "";
              f[13] = "";
              f[26] = "";
          }),
          QStringLiteral(
              "Nama Obligasi Harus Diisi (Tidak Boleh Kosong); Nomor Seri Obligasi Tidak Boleh Kosong; ")},
         3,
         2007},
        {{"bond: interest exactly 0",
          bond([](Fields& f) {
              // Interest "0", blanks aside, is the one value that allows an empty name and serial
              // number.
              f[9] = "";
              f[13] = "";
              f[26] = " 0 ";
          }),
          {}},
         3,
         2007},
        {{"bond: interest 0.00 is not 0", bond([](Fields& f) {
              // Field 26 is compared as text, unlike the codes: 0.00 is zero as a number but does
              // not lift the rule.
              f[9] = "";
              f[13] = "";
              f[26] = "0.00";
          }),
          QStringLiteral(
              "Nama Obligasi Harus Diisi (Tidak Boleh Kosong); Nomor Seri Obligasi Tidak Boleh Kosong; ")},
         3,
         2007},
        {{"bond: name and serial of 50",
          bond([](Fields& f) {
              f[9] = chars(50);
              f[13] = chars(50);
          }),
          {}},
         3,
         2007},
        {{"bond: name and serial of 51", bond([](Fields& f) {
              f[9] = chars(51);
              f[13] = chars(51);
          }),
          QStringLiteral(
              "Panjang Nama Obligasi Maksimal 50 Karakter; Panjang Nomor Seri Obligasi Maksimal 50 "
              "Karakter; ")},
         3,
         2007},
        {{"bond: article code 1.0 and option 1",
          bond([](Fields& f) {
              // The codes are compared as numbers, so 1.0 is article code 1. The option code may
              // be 0, as in row23, or 1.
              f[51] = "1.0";
              f[52] = "1";
          }),
          {}},
         3,
         2007},
        {{"bond: article code 2, option 5", bond([](Fields& f) {
              f[51] = "2";
              f[52] = "5";
          }),
          QStringLiteral(
              "Kode Pasal Untuk Lampiran BP F113318 Tidak Valid; Kode Option PPh Pasal 23 Tidak Dipotong "
              "Tidak Valid; ")},
         3,
         2007},
        {{"bond: codes empty, before name and serial", bond([](Fields& f) {
              // The messages for the codes in 51 and 52 come before those for fields 9 and 13,
              // against the order of the columns.
              f[51] = "";
              f[52] = "";
              f[9] = "";
              f[13] = "";
              f[26] = "";
          }),
          QStringLiteral(
              "Kode Pasal Untuk Lampiran BP F113318 Tidak Boleh Kosong; Kode Option PPh Pasal 23 Tidak "
              "Dipotong Tidak Boleh Kosong; Nama Obligasi Harus Diisi (Tidak Boleh Kosong); Nomor Seri "
              "Obligasi Tidak Boleh Kosong; ")},
         3,
         2007},
        {{"bond: the dates come before the name", bond([](Fields& f) {
              // One fault of each sort: an empty date, a day that does not exist and a date in
              // another notation. The message for the empty name in field 5 comes after all three.
              f[53] = "";
              f[54] = "31/02/2007";
              f[55] = "2007-03-15";
              f[5] = "";
          }),
          QStringLiteral(
              "Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; Tanggal Perolehan Obligasi Tidak Valid; "
              "Tanggal Penjualan Obligasi Tidak Valid; Nama WP Dipotong Tidak Boleh Kosong; ")},
         3,
         2007},
        {{"bond: maturity no date, sale before acquisition", bond([](Fields& f) {
              // The dates are not compared with each other, so a sale in 2001 of a bond acquired
              // in 2007 gets no message. The text for a maturity that is no date lacks the word
              // "Obligasi", which the one for an empty maturity has.
              f[53] = "32/01/2012";
              f[54] = "15/03/2007";
              f[55] = "01/01/2001";
          }),
          QStringLiteral("Tanggal Jatuh Tempo Tidak Valid; ")},
         3,
         2007},
        {{"bond: no service test", bond(service("99", "1")), {}}, 3, 2007},
        {{"F113306: no bond test",
          slip("15/03/2007",
               [](Fields& f) {
                   // On this form fields 51 and 53 are not read as the article code and maturity,
                   // so neither value gets a message.
                   f[51] = "9";
                   f[53] = "x";
               }),
          {}},
         3,
         2007},
    };
    for (const Dated& c : cases) {
        SCOPED_TRACE(c.name);
        load("optPasal_2", c.month, c.year, {c.row});
        // Column 0 and 56 fields. A load in the other layout would give 69 columns and put the
        // fields tested here elsewhere.
        ASSERT_EQ(list("lvImport")->columnCount(), 57);
        EXPECT_EQ(outcome(), c.listed());
    }
}

TEST_F(RowChecks, Pph23EmptyServiceFieldsBecome0OnlyWhenNothingFailedBefore) {
    // The services list holds code and gross of services 1 to 3 in turn, so entries 0 and 1 belong
    // to the first service and entry 2 is the code of the second.
    struct Layout {
        bool layout2009;
        int month, year;
        QList<int> services;
    };
    for (const Layout& l : {Layout{false, 5, 2008, {34, 35, 39, 40, 44, 45}},
                            Layout{true, 5, 2009, {46, 47, 51, 52, 56, 57}}}) {
        SCOPED_TRACE(l.layout2009);
        // The fixed "0" before the month makes this right for months of one digit: 5 and 2008 give
        // 15/05/2008.
        const QByteArray date = "15/0" + QByteArray::number(l.month) + "/" + QByteArray::number(l.year);
        load("optPasal_2", l.month, l.year, {row23(l.layout2009, "F113306", date)});
        ASSERT_EQ(outcome(), "");
        for (int f : l.services) EXPECT_EQ(cell("lvImport", 0, f + 1), "0") << f;

        // Refused by the services themselves: filled.
        load("optPasal_2", l.month, l.year,
             {row23(l.layout2009, "F113306", date, [&](Fields& f) { f[l.services[0]] = "99"; })});
        ASSERT_EQ(list("lvError")->rowCount(), 1);
        // The row was refused for its own service code, yet the gross of service 1 and the code of
        // service 2 show 0: the filling belongs to the service test and does not wait for its
        // result.
        EXPECT_EQ(cell("lvError", 0, l.services[1] + 1), "0");
        EXPECT_EQ(cell("lvError", 0, l.services[2] + 1), "0");

        // Refused before them: left as they were.
        load("optPasal_2", l.month, l.year,
             {row23(l.layout2009, "F113306", date, [](Fields& f) { f[6] = ""; })});
        ASSERT_EQ(list("lvError")->rowCount(), 1);
        // The empty address stopped the checks before the service test, so its filling did not
        // happen either.
        for (int f : l.services) EXPECT_EQ(cell("lvError", 0, f + 1), "") << f;

        // Other forms keep them empty.
        load("optPasal_2", l.month, l.year, {row23(l.layout2009, "F113307", date)});
        ASSERT_EQ(outcome(), "");
        for (int f : l.services) EXPECT_EQ(cell("lvImport", 0, f + 1), "") << f;
    }
}

TEST_F(RowChecks, Pph23Layout2009) {
    const auto slip = [](const Change& change) { return row23(true, "F113306", "15/05/2009", change); };
    const auto bond = [](const Change& change) { return row23(true, "F113318", "15/05/2009", change); };
    const auto at = [](int field, QByteArray v) { return [field, v](Fields& f) { f[field] = v; }; };
    const QString invalid1 = QStringLiteral("Kode Jasa 1 Untuk BP F113306 Tidak Valid; ");
    // On 15/05/2009 code 33 is taken and 34 refused. The codes 40000 and -40000 lie outside a
    // signed 16-bit number and must still end as an ordinary message.
    const QList<Case> cases{
        {"valid", slip({}), {}},
        {"code 34", slip(at(46, "34")), invalid1},
        {"code 33", slip(at(46, "33")), {}},
        {"code 40000", slip(at(46, "40000")), invalid1},
        {"code -40000", slip(at(46, "-40000")), invalid1},
        {"code 0 with a gross", slip([](Fields& f) {
             // The code and gross of service 1, at 34 and 35 in the older layout, each moved by
             // 12.
             f[46] = "0";
             f[47] = "5000000";
         }),
         QStringLiteral("Kode Jasa 1 Untuk BP F113306 Harus Diisi; ")},
        {"code 99 in 8c", slip(at(56, "99")), QStringLiteral("Kode Jasa 3 Untuk BP F113306 Tidak Valid; ")},
        {"the added fields are not tested",
         slip([](Fields& f) {
             for (int i : {30, 31, 32, 33, 38, 39, 40, 41, 42, 43, 44, 45}) f[i] = "";
         }),
         {}},
        {"invoice of 101", slip(at(62, chars(101))),
         QStringLiteral("Panjang Invoice Maksimal 100 Karakter; ")},
        {"bond: valid", bond({}), {}},
        {"bond: article code empty", bond(at(63, "")),
         QStringLiteral("Kode Pasal Untuk Lampiran BP F113318 Tidak Boleh Kosong; ")},
        {"bond: option code 2", bond(at(64, "2")),
         QStringLiteral("Kode Option PPh Pasal 23 Tidak Dipotong Tidak Valid; ")},
        {"bond: maturity empty", bond(at(65, "")),
         QStringLiteral("Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; ")},
        {"bond: name and serial still required", bond([](Fields& f) {
             // Name, serial number and interest stand at 9, 13 and 26 in both layouts; only the
             // codes and dates behind them have moved, to 63 to 67.
             f[9] = "";
             f[13] = "";
             f[26] = "";
         }),
         QStringLiteral(
             "Nama Obligasi Harus Diisi (Tidak Boleh Kosong); Nomor Seri Obligasi Tidak Boleh Kosong; ")},
        {"bond: interest exactly 0",
         bond([](Fields& f) {
             f[9] = "";
             f[13] = "";
             f[26] = "0";
         }),
         {}},
        {"bond: fields 51 and 52 are service 8b, not its codes",
         bond([](Fields& f) {
             // In this layout 51 and 52 are the code and gross of service 2, which a bond is not
             // tested for. Read at their older places, they would be refused as the article and
             // option codes.
             f[51] = "99";
             f[52] = "9";
         }),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load("optPasal_2", 5, 2009, {c.row});
        // Column 0 and the 68 fields of the 2009 layout.
        ASSERT_EQ(list("lvImport")->columnCount(), 69);
        EXPECT_EQ(outcome(), c.listed());
    }
}

TEST_F(RowChecks, GetRowDataHandsTheImportItsValues) {
    struct Row {
        const char* name;
        const char* option;
        int month, year;
        Fields row;
        int field;
        QString expected;
    };
    const auto at = [](int field, QByteArray v) { return [field, v](Fields& f) { f[field] = v; }; };
    // The values handed on can differ from the file: an empty number becomes 0, a service code
    // gets two digits except on F113318, and a word in its place becomes 00. Field 53 keeps its
    // date on the bond form, where it is the maturity; on F113306 the same field is a number, and
    // a date there turns into 0.
    const QList<Row> cases{
        {"empty number", "optPasal_0", 5, 2009, row21(at(16, "")), 16, QStringLiteral("0")},
        {"invoice as listed", "optPasal_0", 5, 2009, row21(at(51, " INV 7 ")), 51, QStringLiteral("INV 7")},
        {"service code 7 on F113306", "optPasal_2", 5, 2008,
         row23(false, "F113306", "15/05/2008", at(34, "7")), 34, QStringLiteral("07")},
        {"service code 7 on F113318", "optPasal_2", 3, 2007,
         row23(false, "F113318", "15/03/2007", at(34, "7")), 34, QStringLiteral("7")},
        {"empty service code", "optPasal_2", 5, 2008, row23(false, "F113307", "15/05/2008"), 39,
         QStringLiteral("00")},
        {"a word as service code", "optPasal_2", 5, 2008, row23(false, "F113307", "15/05/2008", at(44, "ab")),
         44, QStringLiteral("00")},
        {"2009 service code 7", "optPasal_2", 5, 2009, row23(true, "F113306", "15/05/2009", at(56, "7")), 56,
         QStringLiteral("07")},
        {"a date in field 53 of F113306", "optPasal_2", 5, 2008,
         row23(false, "F113306", "15/05/2008", at(53, "15/05/2008")), 53, QStringLiteral("0")},
        {"a date in field 53 of F113318", "optPasal_2", 3, 2007, row23(false, "F113318", "15/03/2007"), 53,
         QStringLiteral("01/01/2012")},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.option, c.month, c.year, {c.row});
        // The values are asked for only once the row is known to be in the import list, where
        // GetRowData finds it.
        ASSERT_EQ(outcome(), "");
        // Rows count from 1 here, while the fields of the returned list count from 0 as in the
        // file.
        EXPECT_EQ(w.GetRowData(1).value(c.field).toStdString(), c.expected.toStdString());
    }
}

}  // namespace
