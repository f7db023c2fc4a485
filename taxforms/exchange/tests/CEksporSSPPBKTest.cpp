/*
 * Runs the SSP/PBK export against a temporary database and compares the files and messages it
 * leaves with exact expected bytes and texts. A fixture inserts payment rows into datSSP and
 * datGorvine, an export runs for one taxpayer, article and period, and the file is read back raw
 * from a temporary folder. Messages are captured, so a refusal can be checked by count and
 * wording. The last test needs no database and feeds bytes straight to the line reader.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <functional>

#include "CEksporSSPPBK.h"
#include "SspPbkFile.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");
// Adjacent literals join into one line closed by a single CR LF. A period without payments still
// yields a file of just these bytes.
const QByteArray kTitle =
    "Kode Pasal Untuk SSP / Kode Pasal Untuk PBK ; Zuvu Pajak SSP / Zuvu(Bulan) Berlaku PBK ; Tahun Pajak "
    "SSP / "
    "Tahun Berlaku PBK ; NTPP (Nomor Tanda Pembayaran Pajak) SSP / Nomor Bukti PBK ; Tanggal Setor SSP / "
    "Tanggal "
    "Berlaku PBK ; Jumlah SSP / Jumlah PBK ; Kode MAP SSP ; Kode Jenis Setoran (KJS) SSP\r\n";

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

class ExportFixture : public ::testing::Test {
  public:
    // The period is month and year run together, as in 032010 for March 2010. The amount is bound
    // last because JmlByr closes the column list, although it comes before the NTPP here.
    void addSlip(int article, const QString& period, const QString& map, const QString& kjs, const QDate& day,
                 const QVariant& amount, const QString& ntpp, const QString& who = kNpwp) {
        db.connection().execute(
            QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, "
                           "KdJnsStr, TglSSP, NTPP, JmlByr) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {article, who, period, map, kjs, day, ntpp, amount});
    }
    // Month and year have separate columns here. The date is a QVariant so that a test can pass a
    // null one.
    void addPbk(int article, int month, int year, const QString& number, const QVariant& day, double amount,
                const QString& to = kNpwp) {
        db.connection().execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, "
                           "NPWPTertuju, TanggalBerlaku, JumlahPBK) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {article, number, month, year, to, day, amount});
    }
    QString path() const { return dir.filePath(QStringLiteral("ssp.csv")); }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    QTemporaryDir dir;
};

// One export and its result: arrange fills the emptied tables, and ssp and pbk are the line counts
// the export must report.
struct FileCase {
    const char* name;
    std::function<void(ExportFixture&)> arrange;
    int article, month, year;
    QByteArray body;  // after the title line
    int ssp, pbk;
};

TEST_F(ExportFixture, WritesWholeFilesByteForByte) {
    const QDate d(2010, 3, 5);
    const QList<FileCase> cases{
        {"empty period", [](ExportFixture&) {}, 21, 3, 2010, "", 0, 0},
        {"month without its zero",
         [&](ExportFixture& f) {
             // Only the first slip belongs to the request: the second lies in March 2009 and the
             // third carries another NPWP. The stored 032010 is written as 3;2010, with no leading
             // zero in the month.
             f.addSlip(21, "032010", "0111", "100", d, 1000.0, "1234567890123456");
             f.addSlip(21, "032009", "0111", "100", d, 1.0, "1111111111111111");
             f.addSlip(21, "032010", "0111", "100", d, 1.0, "2222222222222222", "999999999999999");
         },
         21, 3, 2010, "SSP21;3;2010;1234567890123456;05/03/2010;1000;0111;100\r\n", 1, 0},
        {"earliest payment first",
         [&](ExportFixture& f) {
             // The later payment goes in first, so a file in insertion order would fail the case.
             f.addSlip(21, "032010", "0111", "100", d.addDays(1), 2.0, "2222222222222222");
             f.addSlip(21, "032010", "0111", "100", d, 1.0, "1111111111111111");
         },
         21, 3, 2010,
         "SSP21;3;2010;1111111111111111;05/03/2010;1;0111;100\r\n"
         "SSP21;3;2010;2222222222222222;06/03/2010;2;0111;100\r\n",
         2, 0},
        {"PBK without a date",
         [](ExportFixture& f) {
             // Four rows give one line: the number - is left out, S-002 is for April and S-003 for
             // article 22. The null date leaves its field empty between two semicolons, and the
             // two closing fields, MAP and KJS, are empty on a PBK line.
             f.addPbk(21, 3, 2010, "S-001", QVariant(), 150);
             f.addPbk(21, 3, 2010, "-", QVariant(), 99);
             f.addPbk(21, 4, 2010, "S-002", QVariant(), 1);
             f.addPbk(22, 3, 2010, "S-003", QVariant(), 1);
         },
         21, 3, 2010, "PBK21;3;2010;S-001;;150;;\r\n", 0, 1},
        {"SSP lines before PBK lines",
         [&](ExportFixture& f) {
             f.addPbk(23, 3, 2010, "P1", QDate(2010, 3, 9), 7);
             f.addSlip(23, "032010", "0114", "", d, 8.0, "3333333333333333");
         },
         23, 3, 2010,
         "SSP23;3;2010;3333333333333333;05/03/2010;8;0114;\r\nPBK23;3;2010;P1;09/03/2010;7;;\r\n", 1, 1},
        {"PPh 22 outside its MAP codes",
         [&](ExportFixture& f) { f.addSlip(22, "032010", "0411", "100", d, 1.0, "1234567890123456"); }, 22, 3,
         2010, "", 0, 0},
        {"PPh 4(2) KJS 411 and 390 left out",
         [&](ExportFixture& f) {
             // All three share MAP 0118, so KJS alone decides: 411 and 390 are dropped and 401
             // stays.
             f.addSlip(4, "032010", "0118", "411", d, 1.0, "1234567890123456");
             f.addSlip(4, "032010", "0118", "390", d, 1.0, "1234567890123457");
             f.addSlip(4, "032010", "0118", "401", d, 1.0, "1234567890123458");
         },
         4, 3, 2010, "SSP4;3;2010;1234567890123458;05/03/2010;1;0118;401\r\n", 1, 0},
        {"PPh 15 takes KJS 411 but not 390",
         [&](ExportFixture& f) {
             f.addSlip(15, "032010", "0118", "411", d, 1.0, "1234567890123456");
             f.addSlip(15, "032010", "0118", "390", d, 1.0, "1234567890123457");
         },
         15, 3, 2010, "SSP15;3;2010;1234567890123456;05/03/2010;1;0118;411\r\n", 1, 0},
        {"article 99 takes the codes of 15",
         [&](ExportFixture& f) {
             // Here 401 is dropped and 411 kept, the reverse of article 4 with the same MAP code.
             f.addSlip(99, "032010", "0118", "411", d, 1.0, "1234567890123456");
             f.addSlip(99, "032010", "0118", "401", d, 1.0, "1234567890123457");
         },
         99, 3, 2010, "SSP99;3;2010;1234567890123456;05/03/2010;1;0118;411\r\n", 1, 0},
        {"fraction in the stored form, blanks trimmed",
         [&](ExportFixture& f) { f.addSlip(21, "032010", "0111", "", d, 150.5, " 123456789012 "); }, 21, 3,
         2010, "SSP21;3;2010;123456789012;05/03/2010;150.5;0111;\r\n", 1, 0},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and one target path, so rows left from the case before
        // would show up in this one's file.
        db.connection().execute(QStringLiteral("DELETE FROM datSSP"));
        db.connection().execute(QStringLiteral("DELETE FROM datGorvine"));
        c.arrange(*this);
        CEksporSSPPBK ex;
        const auto r = ex.pEksporSSPPBK(kNpwp, c.article, c.month, c.year, path());
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.ssp, c.ssp);
        EXPECT_EQ(r.pbk, c.pbk);
        EXPECT_EQ(readAll(path()), kTitle + c.body);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join('|').toStdString();
    }
}

TEST_F(ExportFixture, AmountsIgnoreADecimalCommaLocale) {
    addSlip(21, "032010", "0111", "", QDate(2010, 3, 5), 150.5, "1234567890123456");
    const QLocale before;
    // Both the Qt default locale and the C library's locale are switched, as either could turn
    // 150.5 into 150,5 while the number is formatted.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool processLocale = mv::test::useProcessLocale("de_DE.UTF-8");
    CEksporSSPPBK ex;
    const auto r = ex.pEksporSSPPBK(kNpwp, 21, 3, 2010, path());
    // Both locales go back before the assertion, because a failing ASSERT_TRUE leaves the test at
    // once and later tests would inherit the comma.
    QLocale::setDefault(before);
    if (processLocale) std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(r.written);
    EXPECT_EQ(readAll(path()), kTitle + "SSP21;3;2010;1234567890123456;05/03/2010;150.5;0111;\r\n");
}

TEST_F(ExportFixture, AFailureWritesNoFileAndKeepsTheOlderOne) {
    {
        // The inner block ends the QFile's life, which flushes and closes it before the export
        // touches the same path.
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older bytes");
    }
    // This slip is valid and a day earlier than the bad one, so an export writing line by line
    // into the target would already have replaced the older bytes.
    addSlip(21, "032010", "0111", "", QDate(2010, 3, 5), 1.0, "1234567890123456");
    // The semicolon is the field separator: written as it stands, this number would read back as
    // two fields.
    addSlip(21, "032010", "0111", "", QDate(2010, 3, 6), 1.0, "12345678;0123456");
    CEksporSSPPBK ex;
    auto r = ex.pEksporSSPPBK(kNpwp, 21, 3, 2010, path());
    EXPECT_FALSE(r.written);
    EXPECT_EQ(readAll(path()), QByteArray("older bytes"));
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->texts().first().endsWith(QStringLiteral(" [SSP21 12345678;0123456]")))
        << messages->texts().first().toStdString();

    db.connection().execute(QStringLiteral("DELETE FROM datSSP"));
    addPbk(21, 3, 2010, "S;1", QVariant(), 1);
    messages->clear();
    r = ex.pEksporSSPPBK(kNpwp, 21, 3, 2010, path());
    EXPECT_FALSE(r.written);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->texts().first().endsWith(QStringLiteral(" [PBK21 S;1]")));
    EXPECT_EQ(readAll(path()), QByteArray("older bytes"));
}

// A value that would end or break its line, or that the code page cannot
// hold, stops the export at its payment: a re-import would otherwise store
// a second payment, or refuse the whole file.
TEST_F(ExportFixture, AValueThatWouldBreakItsLineIsRefusedNamingThePayment) {
    // value is what gets stored. In shown, a control character is spelled as its two hex digits in
    // angle brackets, while the Cyrillic letter stays as it is.
    struct Case {
        const char* name;
        QString value;
        QString shown;  // as the message names it
        QString fault;
    };
    const QString nul = QStringLiteral("12") + QChar(0) + QStringLiteral("34");
    const Case cases[] = {
        {"CR LF", QStringLiteral("12\r\n34"), QStringLiteral("12<0D><0A>34"),
         QStringLiteral("Memuat Karakter Kontrol (Kode 0D)")},
        {"lone LF", QStringLiteral("12\n34"), QStringLiteral("12<0A>34"),
         QStringLiteral("Memuat Karakter Kontrol (Kode 0A)")},
        {"NUL", nul, QStringLiteral("12<00>34"), QStringLiteral("Memuat Karakter Kontrol (Kode 00)")},
        {"Cyrillic", QStringLiteral("12\u041634"), QStringLiteral("12\u041634"),
         QStringLiteral("Karakter \"\u0416\" (U+0416) tidak dapat ditulis dalam kode halaman Windows-1252")},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"SSP", "PBK"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + kind);
            db.connection().execute(QStringLiteral("DELETE FROM datSSP"));
            db.connection().execute(QStringLiteral("DELETE FROM datGorvine"));
            messages->clear();
            if (kind == std::string("SSP"))
                addSlip(21, "032010", "0111", "", QDate(2010, 3, 5), 1.0, c.value);
            else
                addPbk(21, 3, 2010, c.value, QVariant(), 1);
            CEksporSSPPBK ex;
            EXPECT_FALSE(ex.pEksporSSPPBK(kNpwp, 21, 3, 2010, path()).written);
            ASSERT_EQ(messages->shown().size(), 1);
            // The spelled value appears twice, in the quotes and in the closing bracket after kind
            // and article. For CR LF the fault names only 0D, the first of the two control
            // characters.
            EXPECT_EQ(messages->texts().first(),
                      QStringLiteral("Nilai \"%1\" tidak dapat diekspor: %2").arg(c.shown, c.fault) +
                          QStringLiteral(" [") + QLatin1StringView(kind) + QStringLiteral("21 ") + c.shown +
                          u']');
            EXPECT_FALSE(QFile::exists(path()));
        }
    }
}

TEST_F(ExportFixture, AMissingOrEmptyFolderIsRefused) {
    const QString badFolder =
        QStringLiteral("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan");
    // Three targets fail alike: a file inside a folder that does not exist, an empty path, and a
    // path that is itself a folder.
    for (const QString& target : {dir.filePath(QStringLiteral("missing/ssp.csv")), QString(), dir.path()}) {
        SCOPED_TRACE(target.toStdString());
        messages->clear();
        CEksporSSPPBK ex;
        EXPECT_FALSE(ex.pEksporSSPPBK(kNpwp, 21, 3, 2010, target).written);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown().first().text, badFolder);
        EXPECT_EQ(messages->shown().first().title, QStringLiteral("INFORMASI"));
    }
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

TEST(SspPbkFileRead, SplitsLinesAtEveryLineEndAndTrimsFields) {
    const QByteArray bytes = "title\r\nSSP21 ; 3;2010;a;b;c;d;e\nPBK21;3;2010;x;;1;;\r\rlast;\xe9";
    const auto lines = SspPbkFile::readLines(bytes);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[0].fields, QStringList({"SSP21", "3", "2010", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(lines[1].fields.size(), 8);
    EXPECT_EQ(lines[2].number, 4);
    EXPECT_EQ(lines[2].fields, QStringList({QString()}));
    // Byte E9 is the letter é in Windows-1252 and is compared here with its UTF-8 form, C3 A9.
    EXPECT_EQ(lines[3].fields, QStringList({"last", QString::fromUtf8("\xc3\xa9")}));
}

}  // namespace
