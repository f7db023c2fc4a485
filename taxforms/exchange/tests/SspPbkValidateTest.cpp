/*
 * Feeds semicolon-separated payment rows to SspPbkFile::ValidateRow and compares the message text
 * it collects, character for character, with the text expected. Plain rows sit in a table, and
 * rows a C string literal cannot conveniently hold are built as QString; both go through one local
 * check function. The number sets in `stored` are filled once and read by each row, so a change to
 * them can alter the outcome of rows far down the table. A second test covers the date reader by
 * itself.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "SspPbkFile.h"

namespace {

// The three numbers are the article, month and year passed to ValidateRow beside the row, not
// values parsed from it. A row can thus disagree with them on purpose: SSP04 is checked under
// article 4 and is still refused.
struct RowCase {
    const char* line;
    int article, month, year;
    const char* message;  // empty: the row is valid
};

// Messages are joined in column order and each ends in "; ", the last one included, so the
// trailing blank belongs to the expected text. Rules that depend on the kind of payment are
// expected to stay silent when the kind is unknown: ssp21 with number x and code zz reports just
// the import code and the date.
TEST(SspPbkValidateRow, AppliesEveryRuleInOrderWithExactMessages) {
    SspPbkFile::StoredPayments stored;
    // A used slip is keyed by number and date together. That is why 1111111111111111 is refused on
    // 05/05/2009, accepted on 06/05/2009, and with the date "bad" reports the date alone.
    stored.slips.insert(QStringLiteral("1111111111111111|05/05/2009"));
    // Transfers are keyed by number alone, without a date.
    stored.transfers.insert(QStringLiteral("S-USED"));
    const QString pbk101(101, u'x');
    // One hundred characters is the longest transfer number accepted, and the next line goes one
    // past it, so the pair pins both sides of the limit.
    const QString pbk100Line =
        QStringLiteral("PBK21;5;2009;") + QString(100, u'x') + QStringLiteral(";05/05/2009;1;;");
    const QString pbk101Line = QStringLiteral("PBK21;5;2009;") + pbk101 + QStringLiteral(";05/05/2009;1;;");
    // The table keeps neighbours on both sides of a rule. For month 5 of 2009 an SSP dated
    // 30/04/2009 fails while 01/05/2009 and 15/01/2010 pass, but a PBK dated 01/01/2000 passes
    // too. The MAP code follows the row's own article: SSP21 with 0112 is refused even when
    // article 22 is passed, while SSP22 with 0112 draws no MAP error.
    const QList<RowCase> cases{
        {"SSP21;5;2009;1234567890123456;05/05/2009;100;0111;", 21, 5, 2009, ""},
        {"SSP21;05;2009;0000000000000000;01/05/2009;0;0111;999", 21, 5, 2009, ""},
        {"PBK21;5;2009;S-001;01/01/2000;150;;", 21, 5, 2009, ""},
        {"ssp21;5;2009;x;y;100;zz;", 21, 5, 2009, "Kode Impor SSP/PBK Tidak Valid; Tanggal Tidak Valid; "},
        {";;;;;;;", 21, 5, 2009,
         "Kode Impor Tidak Boleh Kosong; Zuvu Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; "
         "Tanggal "
         "Tidak Boleh Kosong; Jumlah  Harus Diisi; "},
        {"SS;5;2009;1;05/05/2009;1;;", 21, 5, 2009,
         "Kode Impor SSP/PBK Tidak Valid; Kode Pasal Untuk Impor SSP/PBK Tidak Valid; "},
        {"SSP;5;2009;1234567890123456;05/05/2009;1;;", 21, 5, 2009,
         "Kode Pasal Untuk Impor SSP/PBK Tidak Valid; "},
        {"SSP04;5;2009;1234567890123456;05/05/2009;1;;", 4, 5, 2009,
         "Kode Pasal Untuk Impor SSP/PBK Tidak Valid; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;1;0112;", 22, 5, 2009,
         "Kode Pasal Untuk Impor SSP/PBK Tidak Valid; Kode MAP SSP Tidak Valid; "},
        {"SSP21;1;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, ""},
        {"SSP21;01;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, ""},
        {"SSP21;0;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Zuvu Pajak Tidak Valid; "},
        {"SSP21;13;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Zuvu Pajak Tidak Valid; "},
        {"SSP21;1.4;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Zuvu Pajak Tidak Valid; "},
        {"SSP21;1e0;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Zuvu Pajak Tidak Valid; "},
        {"SSP21;+1;2009;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Zuvu Pajak Tidak Valid; "},
        {"SSP21;1;09;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Tahun Pajak Tidak Valid; "},
        {"SSP21;1;2009.0;1234567890123456;05/01/2009;1;0111;", 21, 1, 2009, "Tahun Pajak Tidak Valid; "},
        {"SSP21;5;2009;1234567890123456;30/04/2009;1;0111;", 21, 5, 2009, "Tanggal SSP Tidak Valid; "},
        {"SSP21;5;2009;1234567890123456;01/05/2009;1;0111;", 21, 5, 2009, ""},
        {"SSP21;5;2009;1234567890123456;15/01/2010;1;0111;", 21, 5, 2009, ""},
        {"SSP21;12;2009;1234567890123456;30/11/2009;1;0111;", 21, 12, 2009, "Tanggal SSP Tidak Valid; "},
        {"SSP21;12;2009;1234567890123456;05/01/2010;1;0111;", 21, 12, 2009, ""},
        {"SSP21;5;2009;1234567890123456;5/5/2009;1;0111;", 21, 5, 2009, "Tanggal Tidak Valid; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;-1;0111;", 21, 5, 2009,
         "Jumlah SSP Harus Lebih Besar Atau Sama Dengan Nol; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;1,5x;0111;", 21, 5, 2009,
         "Jumlah SSP Harus Berupa Digit Angka; "},
        {"SSP21;5;2009;12345;05/05/2009;1;0111;", 21, 5, 2009, "Panjang NTPP Harus 16 Digit Angka; "},
        {"SSP21;5;2009;-123456789012345;05/05/2009;1;0111;", 21, 5, 2009,
         "NTPP Tidak Valid/Harus Berupa Digit Angka; "},
        {"SSP21;5;2009;;05/05/2009;1;0111;", 21, 5, 2009, "NTPP Tidak Boleh Kosong/Harus Diisi; "},
        {"SSP21;5;2009;1111111111111111;05/05/2009;1;0111;", 21, 5, 2009, "NTPP Telah Dipakai; "},
        {"SSP21;5;2009;1111111111111111;06/05/2009;1;0111;", 21, 5, 2009, ""},
        {"SSP21;5;2009;1111111111111111;bad;1;0111;", 21, 5, 2009, "Tanggal Tidak Valid; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;1;;", 21, 5, 2009, "Kode MAP SSP Tidak Boleh Kosong; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;1;01a1;", 21, 5, 2009,
         "Kode MAP SSP Harus Berupa Digit Angka; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;1;111;", 21, 5, 2009,
         "Panjang Kode MAP SSP Harus 4 Digit; "},
        // The payment type of the other articles is not listed, but must be
        // one the store takes: three digits, or nothing.
        {"SSP21;5;2009;1234567890123456;05/05/2009;1;0111;100t", 21, 5, 2009,
         "Kode Jenis Setoran SSP Harus Berupa Digit Angka; "},
        {"SSP22;5;2009;1234567890123456;05/05/2009;1;0112;ABC", 22, 5, 2009,
         "Kode Jenis Setoran SSP Harus Berupa Digit Angka; "},
        {"SSP23;5;2009;1234567890123456;05/05/2009;1;0114;1e2", 23, 5, 2009,
         "Kode Jenis Setoran SSP Harus Berupa Digit Angka; "},
        {"SSP21;5;2009;1234567890123456;05/05/2009;1;0111;10", 21, 5, 2009,
         "Panjang Kode Jenis Setoran SSP Harus 3 Digit; "},
        {"SSP4;5;2009;1234567890123456;05/05/2009;1;0118;", 4, 5, 2009,
         "Kode Jenis Setoran SSP Tidak Boleh Kosong; "},
        {"SSP4;5;2009;1234567890123456;05/05/2009;1;0118;4x1", 4, 5, 2009,
         "Kode Jenis Setoran SSP Harus Berupa Digit Angka; "},
        {"SSP4;5;2009;1234567890123456;05/05/2009;1;0118;41", 4, 5, 2009,
         "Panjang Kode Jenis Setoran SSP Harus 3 Digit; "},
        {"SSP4;5;2009;1234567890123456;05/05/2009;1;0118;411", 4, 5, 2009,
         "Kode Jenis Setoran SSP Tidak Valid; "},
        {"SSP15;5;2009;1234567890123456;05/05/2009;1;0118;411", 15, 5, 2009, ""},
        {"SSP15;5;2009;1234567890123456;05/05/2009;1;0118;390", 15, 5, 2009,
         "Kode Jenis Setoran SSP Tidak Valid; "},
        {"PBK21;5;2009;S-USED;05/05/2009;1;;", 21, 5, 2009, "Nomor Bukti PBK Telah Dipakai; "},
        // A control character the file's line breaks left inside a number.
        {"PBK21;5;2009;S\t1;05/05/2009;1;;", 21, 5, 2009, "Nomor Bukti PBK Tidak Valid; "},
        {"PBK21;7;2009;;01/01/2009;-5;;", 21, 7, 2009,
         "Nomor Bukti PBK Tidak Boleh Kosong; Jumlah PBK Harus Lebih Besar Atau Sama Dengan Nol; "},
    };
    // Splitting keeps empty parts, so ";;;;;;;" arrives as eight empty fields and not as an empty
    // list.
    const auto check = [&](const QString& line, int article, int month, int year, const QString& expected) {
        SCOPED_TRACE(line.toStdString());
        QString message;
        const bool valid = SspPbkFile::ValidateRow(line.split(u';'), article, month, year, stored, message);
        EXPECT_EQ(message.toStdString(), expected.toStdString());
        // The return value and the message must agree: a row is valid exactly when nothing was
        // reported.
        EXPECT_EQ(valid, expected.isEmpty());
    };
    for (const RowCase& c : cases)
        check(QString::fromLatin1(c.line), c.article, c.month, c.year, QString::fromLatin1(c.message));
    check(pbk100Line, 21, 5, 2009, {});
    check(pbk101Line, 21, 5, 2009, QStringLiteral("Panjang Nomor Bukti PBK Maksimal 100 Karakter; "));
    // This row cannot be in the table, because a C string ends at its first NUL and fromLatin1
    // would cut the row there.
    check(QStringLiteral("PBK21;5;2009;S") + QChar(0) + QStringLiteral("1;05/05/2009;1;;"), 21, 5, 2009,
          QStringLiteral("Nomor Bukti PBK Tidak Valid; "));
}

// The day comes first: 05/01/2009 is 5 January. The refused texts cover missing leading zeros,
// another field order, a day that does not exist, a trailing time and no text, and a refusal is a
// result that tests false.
TEST(SspPbkValidateRow, ReadsDatesStrictly) {
    EXPECT_EQ(SspPbkFile::parseDate(QStringLiteral("05/01/2009")), QDate(2009, 1, 5));
    for (const char* bad : {"5/1/2009", "2009-01-05", "31/02/2009", "05/01/2009 10:00:00", ""})
        EXPECT_FALSE(SspPbkFile::parseDate(QString::fromLatin1(bad))) << bad;
}

}  // namespace
