// The slip import's Load step without its window: the reader of damaged
// files and the row checks.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SlipImport.h"
#include "SlipImportLoad.h"
#include "SlipRowChecks.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

// The payee NPWP of line21. The partner cases of Checks use the same number, and its variant with
// 5 instead of 4 as the ninth digit is their wrong check digit.
const QString kPayee = QStringLiteral("987654324012000");

// A PPh 21/26 data line of 52 fields, without its line end.
QByteArray line21(const QByteArray& number, const QByteArray& name = "BUDI SANTOSO") {
    // The 43 fields not set below stay "0", which the row checks accept as a number and as a code.
    // A test that changes one field therefore gets the message of that field alone.
    QList<QByteArray> f(52, "0");
    f[0] = "F113301";
    f[1] = "5";
    f[2] = "2009";
    f[4] = kPayee.toLatin1();
    f[5] = name;
    f[6] = "JL MAWAR 1";
    f[7] = number;
    f[8] = "15/05/2009";
    f[51] = "INV-1";
    return f.join(';');
}

QByteArray file21(int rows, const QByteArray& end = "\r\n") {
    QByteArray b = "title" + end;
    for (int i = 1; i <= rows; ++i) b += line21("A" + QByteArray::number(i)) + end;
    return b;
}

// What one run of the reader gave. The two lists run in step: lines[i] is the file line of
// rows[i], and the title is in neither.
struct Read {
    SlipImportLoad::ReadResult result;
    QList<QStringList> rows;
    QList<int> lines;
};

// Writes bytes to a file in a temporary directory and hands it to SlipImportLoad::readFile,
// collecting the rows from its callback. Rows handed over before a bad line stay in the lists, so
// a test can tell how far the reader came.
class Reader : public ::testing::Test {
  protected:
    Read read(const QByteArray& bytes, int width = 52) {
        const QString path = dir.filePath(QStringLiteral("f%1.csv").arg(++n));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed before the read, since bytes still buffered in f would be missing from what
        // readFile sees.
        f.close();
        Read r;
        r.result = SlipImportLoad::readFile(path, width, [&](QStringList& fields, int line, const QString&) {
            r.rows << fields;
            r.lines << line;
        });
        return r;
    }
    QTemporaryDir dir;
    int n = 0;
};

using K = SlipImportLoad::ReadResult::Kind;

TEST_F(Reader, DamagedFilesAreReadOrRefusedAtTheirLine) {
    QByteArray emptyLine3 = file21(5);
    emptyLine3.insert(emptyLine3.indexOf("\r\n", emptyLine3.indexOf("\r\n") + 2) + 2, "\r\n");
    QByteArray crcrlf = file21(5);
    crcrlf.replace(crcrlf.indexOf("\r\n", crcrlf.indexOf("\r\n") + 2), 2, "\r\r\n");
    QByteArray semicolon = file21(5);
    {
        const qsizetype at = semicolon.indexOf("BUDI", semicolon.indexOf("A2;") + 1);
        semicolon.insert(at + 2, ";");
    }
    QByteArray cut = file21(5);
    cut.chop(40);
    struct Case {
        const char* name;
        QByteArray bytes;
        K kind;
        int line;
        int rows;
    };
    const QList<Case> cases{
        {"CR LF", file21(5), K::Loaded, 0, 5},
        {"last line without its end", file21(5).chopped(2), K::Loaded, 0, 5},
        {"CR LF CR LF at the end", file21(5) + "\r\n", K::BadFormat, 7, 5},
        {"empty line 3", emptyLine3, K::BadFormat, 3, 1},
        {"lone LF", file21(5, "\n"), K::Loaded, 0, 5},
        {"lone CR", file21(5, "\r"), K::Loaded, 0, 5},
        {"CR CR LF ending line 2", crcrlf, K::BadFormat, 3, 1},
        {"a semicolon in the name of line 4", semicolon, K::BadFormat, 4, 2},
        {"cut in line 5", cut, K::BadFormat, 6, 4},
        {"empty", QByteArray(), K::Empty, 0, 0},
        {"title only", "title\r\n", K::Loaded, 0, 0},
        {"title only, no line end", "title", K::Loaded, 0, 0},
        {"53 fields on line 7", file21(5) + line21("B") + ";x\r\n", K::BadFormat, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = read(c.bytes);
        EXPECT_EQ(r.result.kind, c.kind);
        EXPECT_EQ(r.result.line, c.line);
        EXPECT_EQ(r.rows.size(), c.rows);
        if (!r.lines.isEmpty()) {
            EXPECT_EQ(r.lines.first(), 2);
        }
    }
}

TEST_F(Reader, TextIsWindows1252UnlessTheFileIsUtf8) {
    // E9 is "é" in Windows-1252.
    Read r = read("title\r\n" + line21("A1", "CAF\xE9") + "\r\n");
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][5], QString::fromUtf8("CAF\xC3\xA9"));
    // Saved as UTF-8 with a byte-order mark.
    r = read("\xEF\xBB\xBFtitle\r\n" + line21("A1", "Caf\xC3\xA9") + "\r\n");
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][5], QString::fromUtf8("Caf\xC3\xA9"));
    // A sequence cut at a block's end is carried over: a UTF-8 file larger
    // than one block.
    QByteArray big = "title\r\n";
    while (big.size() < (1 << 20) + 10) big += line21("A", "Caf\xC3\xA9") + "\r\n";
    // This file has no byte-order mark, so UTF-8 has to be recognised from the bytes themselves,
    // unlike in the case above.
    r = read(big);
    // Without this, a refused file would pass the loop below without comparing anything.
    ASSERT_FALSE(r.rows.isEmpty());
    for (const QStringList& row : r.rows) ASSERT_EQ(row[5], QString::fromUtf8("Caf\xC3\xA9"));
}

// Two MiB without a semicolon are a single field instead of 52, so the line is refused by the
// ordinary width rule and not by a length limit of its own.
TEST_F(Reader, AVeryLongLineIsRefusedForItsFieldCount) {
    const Read r = read("title\r\n" + QByteArray(2 << 20, 'x') + "\r\n");
    EXPECT_EQ(r.result.kind, K::BadFormat);
    EXPECT_EQ(r.result.line, 2);
}

TEST_F(Reader, AVanishedFileIsNamedWithItsReason) {
    const auto r = SlipImportLoad::readFile(dir.filePath(QStringLiteral("gone.csv")), 52,
                                            [](QStringList&, int, const QString&) {});
    EXPECT_EQ(r.kind, K::Unreadable);
    EXPECT_TRUE(r.reason.contains(QStringLiteral("gone.csv"))) << r.reason.toStdString();
}

TEST_F(Reader, RandomBytesNeverCrash) {
    QByteArray b;
    quint32 x = 12345;
    // A linear congruential generator with a fixed seed, so each run reads the same bytes. The top
    // byte is taken because the low bits of such a generator repeat after few steps.
    for (int i = 0; i < 10240; ++i) {
        x = x * 1103515245u + 12345u;
        b += static_cast<char>(x >> 24);
    }
    const Read r = read(b);
    // No rows is also accepted without BadFormat, because bytes without a line end would all
    // belong to the title.
    EXPECT_TRUE(r.result.kind == K::BadFormat || r.rows.isEmpty());
}

// The checks of PPh 21/26 rows at 5/2009.
class Checks : public ::testing::Test {
  protected:
    // A new checker for article 21 at 5/2009, for the agent 012345674123000. A checker remembers
    // the slip numbers and partners of the rows it has seen, so it serves one file; ref adds what
    // was known before that file.
    SlipRowChecks::Checker checker(SlipRowChecks::Reference ref = {}) {
        SlipImportItems::Context who{QStringLiteral("012345674123000"),
                                     QStringLiteral("PT CONTOH"),
                                     QStringLiteral("JL MERDEKA 1"),
                                     5,
                                     2009,
                                     0};
        return SlipRowChecks::Checker(QStringLiteral("21"), 52, true, 5, 2009, ref, who);
    }
    static QStringList row(std::initializer_list<std::pair<int, QString>> at = {}) {
        // Splitting a joined line gives the same 52 fields the reader would deliver. Field indexes
        // count from 0, while the "Kolom" of a message counts from 1: field 5 is "Kolom 6".
        QStringList r = QString::fromLatin1(line21("000001/PPH21")).split(u';');
        for (const auto& [field, text] : at) r[field] = text;
        return r;
    }
    mv::test::TempDatabase db;  // the forms' schemas
};

TEST_F(Checks, MessagesInTheirOrder) {
    struct Case {
        const char* name;
        QStringList row;
        QString message;
    };
    const QString e;
    // Messages are joined in the order of the tests, not of the columns: the nine empty head
    // columns are reported as fields 1, 2, 3, 0, 4, 7, 8, 5 and 6. An empty column gets its
    // "Kosong" message only and no "Tidak Valid" besides.
    const QList<Case> cases{
        {"valid", row(), {}},
        {"nine head columns empty",
         row({{0, e}, {1, e}, {2, e}, {3, e}, {4, e}, {5, e}, {6, e}, {7, e}, {8, e}}),
         QStringLiteral(
             "Zuvu Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; Kode Pembetulan Tidak "
             "Boleh Kosong; Kode Formulir Tidak Boleh Kosong; NPWP Tidak Boleh Kosong; Nomor Bukti "
             "Potong Tidak Boleh Kosong; Tanggal Pemotongan Tidak Boleh Kosong; Nama WP Dipotong Tidak "
             "Boleh Kosong; Alamat WP Dipotong Tidak Boleh Kosong; ")},
        {"number of 30", row({{7, QString(30, u'N')}}), {}},
        {"number of 31", row({{7, QString(31, u'N')}}),
         QStringLiteral("Panjang Nomor Bukti Potong Maksimal 30 Karakter; ")},
        {"name of 50", row({{5, QString(50, u'N')}}), {}},
        {"name of 51", row({{5, QString(51, u'N')}}),
         QStringLiteral("Panjang Nama WP Dipotong Maksimal 50 Karakter; ")},
        {"address of 255", row({{6, QString(255, u'N')}}), {}},
        {"address of 256", row({{6, QString(256, u'N')}}),
         QStringLiteral("Panjang Alamat WP Dipotong Maksimal 255 Karakter; ")},
        {"slip number -", row({{7, QStringLiteral("-")}}),
         QStringLiteral("Nomor Bukti Potong Tidak Valid; ")},
        {"reserved number", row({{7, QStringLiteral("TempleteKodeNoBukti")}}),
         QStringLiteral("Nomor Bukti Potong Tidak Valid; ")},
        {"grouped gross", row({{13, QStringLiteral("1.500.000")}}),
         QStringLiteral("Penghasilan Bruto 1 (Rp.) Tidak Valid; ")},
        {"rate with %", row({{14, QStringLiteral("5%")}}), QStringLiteral("Tarif 1 (%) Tidak Valid; ")},
        {"another month", row({{1, QStringLiteral("4")}}), QStringLiteral("Zuvu Pajak Tidak Valid; ")},
        {"date of another month", row({{8, QStringLiteral("15/04/2009")}}),
         QStringLiteral("Tanggal Pemotongan Tidak Valid; ")},
        {"no date", row({{8, QStringLiteral("31/02/2009")}}),
         QStringLiteral("Tanggal Pemotongan Tidak Valid; ")},
        {"NUL in the name", row({{5, QStringLiteral("BU") + QChar(0) + QStringLiteral("DI")}}),
         QStringLiteral("Kolom 6 Memuat Karakter Kontrol (0x00); ")},
        {"0x81 in the address", row({{6, QStringLiteral("JL") + QChar(0x81)}}),
         QStringLiteral("Kolom 7 Memuat Karakter Kontrol (0x81); ")},
        {"unknown form", row({{0, QStringLiteral("F113399")}}),
         QStringLiteral("Kode Formulir Tidak Valid; ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList r = c.row;
        // One checker per case, because the rows share the number 000001/PPH21 and a second one in
        // the same checker would be refused as used.
        auto ch = checker();
        EXPECT_EQ(ch.check(r), c.message);
    }
}

TEST_F(Checks, ANumberIsUsedOncePerFileAndYear) {
    SlipRowChecks::Reference ref;
    ref.storedNumbers.insert(QStringLiteral("stored/1"));
    // Numbers are compared without regard to case, both with the stored ones and with those of
    // earlier rows. Row a has to be checked first: it is what makes 000009/pph21 a repeat.
    auto ch = checker(ref);
    QStringList a = row({{7, QStringLiteral("000009/PPH21")}});
    QStringList b = row({{7, QStringLiteral("000009/pph21")}});
    QStringList c = row({{7, QStringLiteral("STORED/1")}});
    EXPECT_EQ(ch.check(a), QString());
    EXPECT_EQ(ch.check(b), QStringLiteral("Nomor Bukti Potong Telah Dipakai; "));
    EXPECT_EQ(ch.check(c), QStringLiteral("Nomor Bukti Potong Telah Dipakai; "));
}

TEST_F(Checks, CounterpartiesAreCollectedByThePartnerKeys) {
    struct Case {
        const char* name;
        QList<QStringList> rows;
        QSet<QString> known;
        int collected;
    };
    // Each row a slip of its own number: a row that repeats one is refused
    // and gives no partner.
    const auto p = [](const char* npwp, const char* name = "B", const char* address = "JL",
                      const char* number = "000001/PPH21") {
        return row({{4, QString::fromLatin1(npwp)},
                    {5, QString::fromLatin1(name)},
                    {6, QString::fromLatin1(address)},
                    {7, QString::fromLatin1(number)}});
    };
    // The NPWP alone is the key of a partner, so two addresses give one record. The nil NPWP
    // identifies nobody, so there the name counts too and A and B give two.
    const QList<Case> cases{
        {"the agent itself", {p("012345674123000")}, {}, 0},
        {"known", {p("987654324012000")}, {QStringLiteral("987654324012000")}, 0},
        {"without check digit", {p("000000000123000")}, {}, 1},
        {"wrong check digit", {p("987654325012000")}, {}, 0},
        {"one NPWP, two addresses",
         {p("987654324012000", "B", "JL 1", "A1"), p("987654324012000", "B", "JL 2", "A2")},
         {},
         1},
        {"nil NPWP, two names",
         {p("000000000000000", "A", "JL", "A1"), p("000000000000000", "B", "JL", "A2")},
         {},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlipRowChecks::Reference ref;
        ref.knownPartners = c.known;
        auto ch = checker(ref);
        for (QStringList r : c.rows) (void)ch.check(r);
        EXPECT_EQ(ch.partners().records().size(), c.collected);
    }
    auto ch = checker();
    // The NPWPs run from 000000000100000 to 000000000139999, all different, and 40000 of them
    // exceed a signed 16-bit count. The rows go straight to collect, past the check that would
    // refuse their repeated slip number.
    for (int i = 0; i < 40000; ++i) {
        QStringList r = row({{4, QStringLiteral("000000000%1").arg(100000 + i)}});
        (void)ch.partners().collect(r);
    }
    EXPECT_EQ(ch.partners().records().size(), 40000);
}

}  // namespace

namespace {

// Damaged files: whatever rows the checks pass, the import stores.
TEST_F(Reader, RowsThatPassTheChecksAlwaysImport) {
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674123000");
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                              "'JL MERDEKA 1')"),
               {npwp});
    mv::ScopedScriptedMessages messages;
    QByteArray valid = "title\r\n";
    for (int i = 1; i <= 50; ++i) {
        // Empty fields here, unlike the "0" of line21, so that the import also has to take rows
        // with empty number columns.
        QList<QByteArray> f(52, "");
        f[0] = i % 2 ? "F113301" : "F113302";
        f[1] = "5";
        f[2] = "2009";
        f[3] = "0";
        f[4] = "987654324012000";
        f[5] = "BUDI " + QByteArray::number(i);
        f[6] = "JL MAWAR";
        f[7] = "N" + QByteArray::number(i);
        f[8] = "15/05/2009";
        for (int c : {9, 10, 11, 12, 25, 33, 35}) f[c] = "0";  // the employee's codes of F113301
        // The amounts agree: 5 % of 5000000 is 250000.
        f[13] = "5000000";
        f[14] = "5";
        f[15] = "250000";
        valid += f.join(';') + "\r\n";
    }
    const SlipImport::Period period{npwp, 5, 2009, 0};
    quint32 x = 2024;
    // Returns 0 to n - 1 and advances x. All mutations draw from this one sequence, so adding or
    // dropping a call changes every later one, while an unchanged test repeats mutation m exactly.
    const auto rnd = [&x](quint32 n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    // An array of characters and not a string, so that sizeof counts exactly the nine entries and
    // the NUL among them can be drawn.
    const char inserts[] = {';', '\r', '\n', '\0', 'x', '9', '.', '/', ' '};
    int imported = 0;
    for (int m = 0; m < 400; ++m) {
        QByteArray bytes = valid;
        // Fresh numbers per mutation, so that earlier imports do not refuse them.
        bytes.replace(";N", ";M" + QByteArray::number(m) + "-");
        for (int k = 1 + static_cast<int>(rnd(3)); k > 0; --k) {
            const auto at = static_cast<qsizetype>(rnd(static_cast<quint32>(bytes.size())));
            switch (rnd(4)) {
                case 0:
                    bytes[at] = static_cast<char>(rnd(256));
                    break;
                case 1:
                    bytes.remove(at, 1 + rnd(3));
                    break;
                case 2:
                    bytes.insert(at, inserts[rnd(sizeof inserts)]);
                    break;
                default:
                    bytes.truncate(at);
                    break;
            }
        }
        const std::optional<SlipImport::Admission> admitted = SlipImport::admit(QStringLiteral("21"), period);
        ASSERT_TRUE(admitted);
        // The empty reference means that the checker knows no number stored by an earlier
        // mutation; only the renaming above keeps those apart.
        SlipRowChecks::Checker checker(QStringLiteral("21"), 52, true, 5, 2009, {}, admitted->who);
        QList<SlipImport::Row> rows;
        const Read r = read(bytes);
        // A file refused at one line is dropped whole, with the rows read before that line.
        if (r.result.kind != K::Loaded) continue;
        for (int i = 0; i < r.rows.size(); ++i) {
            QStringList fields = r.rows[i];
            if (!checker.check(fields).isEmpty()) continue;
            // The row carries its line in the damaged file, which differs from i + 2 only if the
            // reader did not count each line.
            rows.append(
                {SlipRowChecks::importFields(
                     QStringLiteral("21"), 52,
                     SlipImportItems::findForm(QStringLiteral("21"), 52, fields.value(0).trimmed()), fields),
                 r.lines[i]});
        }
        if (rows.isEmpty()) continue;
        // Cleared so that a failure below prints the texts of this run only.
        messages->clear();
        const SlipImport::Result result =
            SlipImport::run(QStringLiteral("21"), period, rows, CodeSets::Layout{});
        // The rule under test: a row without a message from the checks must not make the import
        // fail. If this breaks, the checks let through something the import does not take.
        ASSERT_EQ(result.kind, SlipImport::Result::Kind::Landed)
            << "mutation " << m << ": " << messages->texts().join('|').toStdString();
        imported += result.stored;
    }
    // Guards against a test that proves nothing because each mutation was refused before the
    // import.
    EXPECT_GT(imported, 0);
}

TEST(ImportFields, AsTheImportTakesThem) {
    mv::test::TempDatabase db;
    struct Case {
        const char* name;
        const char* article;
        int width;
        const char* form;
        int field;
        QString value;
        QString expected;
    };
    // Service codes are filled up to two digits, so 7 becomes 07 and an empty one 00, except on
    // the bond form F113318. The first service code is field 34 at width 56 and field 46 at width
    // 68.
    const QList<Case> cases{
        {"empty number", "21", 52, "F113301", 13, QString(), QStringLiteral("0")},
        {"number kept", "21", 52, "F113301", 13, QStringLiteral(" 12 "), QStringLiteral("12")},
        {"one-digit service code", "23", 56, "F113306", 34, QStringLiteral("7"), QStringLiteral("07")},
        {"bond slip's code", "23", 56, "F113318", 34, QStringLiteral("7"), QStringLiteral("7")},
        {"empty service code", "23", 56, "F113306", 34, QString(), QStringLiteral("00")},
        {"2009 service code", "23", 68, "F113306", 46, QStringLiteral("7"), QStringLiteral("07")},
        {"head text", "21", 52, "F113301", 5, QStringLiteral(" BUDI "), QStringLiteral("BUDI")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList fields(c.width, QString());
        fields[0] = QString::fromLatin1(c.form);
        fields[c.field] = c.value;
        const auto* form = SlipImportItems::findForm(QString::fromLatin1(c.article), c.width, fields[0]);
        ASSERT_TRUE(form);
        EXPECT_EQ(SlipRowChecks::importFields(QString::fromLatin1(c.article), c.width, form, fields)[c.field],
                  c.expected);
    }
}

}  // namespace
