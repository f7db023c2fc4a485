/*
 * Stores the documents and payments of a period, has CLaporData export them to a file, and checks
 * the file's lines, its encryption and what remains after a failure. The fixture's add members
 * write the rows, report() makes the file, and linesOf() makes it and reads it back twice, through
 * ReportingFile and through a separate decoder. The key comes from the file name, so a name and
 * the correction it carries belong to the content. Tests share the fixture's database connection
 * and message recorder, which is why cases in a loop empty the tables and messages before they
 * look at a result.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>

#include "CLaporData.h"
#include "CSSP.h"
#include "CompressZIt.h"
#include "Family2126.h"
#include "Fixture2126.h"
#include "ReportingContent.h"
#include "ReportingFile.h"
#include "mv/AnsiText.h"
#include "mv/Crypto.h"
#include "mv/Progress.h"
#include "mv/Vb.h"

namespace {

using namespace fixture2126;

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// "p0;p1;...": n items named by their number, with numbers where given.
QString itemsText(int n, const QMap<int, QString>& numbers, const QString& stem = QStringLiteral("i")) {
    // For example, itemsText(3, {{1, "9"}}) gives "i0;9;i2". There is no closing semicolon, and a
    // number whose index is n or more is ignored.
    QStringList items;
    for (int i = 0; i < n; ++i) items << numbers.value(i, stem + QString::number(i));
    return items.join(u';');
}

// The marker keeps a missing file apart from an empty one when bytes are compared before and after
// an export. A folder at the path cannot be read either and gives the same marker.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// The plain form, read without ReportingFile: decipher, twenty digits, and
// the system zlib's uncompress, with nothing but CR LF behind the stream.
QByteArray readIndependently(const QString& path) {
    // The last CR LF stands outside the ciphertext and has to go before deciphering.
    QByteArray bytes = bytesOf(path);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    bytes.chop(2);
    // In a name of 33 characters the first 22 are the NPWP (15), month and year (6) and the
    // correction (1); the form and extension (11) do not enter the key.
    const std::optional<QByteArray> compressed =
        mv::crypto::decipher(bytes, mv::crypto::reportKey(QFileInfo(path).fileName().right(33).left(22)));
    if (!compressed) {
        ADD_FAILURE() << "does not decipher";
        return {};
    }
    // The first twenty digits give the plain length, which sizes the buffer exactly; the stream
    // begins behind them.
    const qint64 n = compressed->left(20).toLongLong();
    QByteArray plain(n, '\0');
    uLongf length = static_cast<uLongf>(n);
    // On entry this is all that follows the digits, the inner CR LF included. uncompress2 sets it
    // to the bytes it consumed, which shows where the stream ends and what stands behind it.
    uLong used = static_cast<uLong>(compressed->size() - 20);
    EXPECT_EQ(uncompress2(reinterpret_cast<Bytef*>(plain.data()), &length,
                          reinterpret_cast<const Bytef*>(compressed->constData() + 20), &used),
              Z_OK);
    // uncompress2 has replaced the buffer size by the length it wrote, so a stream shorter than
    // its digits claim is caught here.
    EXPECT_EQ(static_cast<qint64>(length), n);
    EXPECT_EQ(compressed->mid(20 + static_cast<qsizetype>(used)), QByteArray("\r\n"));
    return plain;
}

class Reporting2126Test : public Family2126Test {
  protected:
    QTemporaryDir out;
    // The correction that report() asks for. path() does not use it by itself, so a test that
    // changes it must pass it to path() too.
    qint16 corr = 0;

    // The reference lines turn the old account codes 0111 and 0117 into 411121 and 411124. No line
    // covers 0171, and the payment case expects that code to come out unchanged.
    Reporting2126Test() {
        CSSP ssp;
        ssp.CreateNewRefSSP();
        for (const char* line :
             {"0111;411121;100;Zuvu;PPh 21", "0111;411121;200;Tahunan;PPh 21", "0117;411124;100;Zuvu;PPh 21"})
            EXPECT_TRUE(ssp.InsertDataNewRefSSP(q(line)));
    }

    // The name is NPWP, month and year, correction, form and extension. The key is cut from it by
    // position, so the order and widths of these parts matter.
    QString path(qint16 c = 0, const QString& ext = QStringLiteral(".csv")) const {
        return out.filePath(kNpwp + QStringLiteral("032009") + QString::number(c) +
                            QStringLiteral("F113201") + ext);
    }

    bool report(const QString& file, quint8 status = 1, double total = 1500) {
        CLaporData writer;
        return writer.pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), corr, file, status,
                                       kNpwp, total);
    }

    // The lines of a file written now, after both read-backs agree.
    QStringList linesOf(quint8 status = 1, double total = 1500) {
        // Leaves only the messages of this write, which callers compare after the return.
        messages->clear();
        const QString file = path(corr);
        EXPECT_TRUE(report(file, status, total)) << messages->texts().join(u'|').toStdString();
        const ReportingFile::Contents contents = ReportingFile::read(file);
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        EXPECT_EQ(contents.plain, readIndependently(file));
        // The file holds text in the ANSI code page, so it is decoded with that and not as UTF-8.
        QString text = mv::ansi::decode(contents.plain);
        EXPECT_TRUE(text.endsWith(QStringLiteral(";\r\n")));
        // Without the last CR LF the split gives no empty line at the end. The split is at the
        // pair only, so a lone CR or LF inside an item stays within its line.
        text.chop(2);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (const QString& line : lines) EXPECT_TRUE(line.endsWith(u';')) << line.toStdString();
        return lines;
    }

    void addReturn(const QString& text = QStringLiteral("R0;R1"), int month = 3) {
        addDocument(QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"), text, month);
    }

    // The defaults make a payment of article 21 for March 2009; a case changes one of them to get
    // a payment the file must leave out.
    void addSsp(const QString& map, const QString& kjs, const QDate& date, double amount, int article = 21,
                const QString& period = QStringLiteral("032009"),
                const QString& ntpp = QStringLiteral("1234567890123456")) {
        cn.execute(
            QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, "
                           "NTPP, JmlByr) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {article, kNpwp, period, map, kjs, date, ntpp, amount});
    }

    // Article and period are fixed, so only the number can keep such a row out of the file: "-"
    // does.
    void addPbk(const QString& number, const QDate& date, double amount) {
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                           "TanggalBerlaku, JumlahPBK) VALUES (21, ?, 3, 2009, ?, ?, ?)"),
            {number, kNpwp, date, amount});
    }

    // Month, year and correction are fixed in the text, so it fits only exports of March 2009 with
    // correction 0.
    QString successText(const QString& file) const {
        return q("Pelaporan Data SPT REd Evuv Pasal 21 dan/atau Pasal 26 Untuk :\r\n\r\n"
                 "* Zuvu Pajak  : 03\r\n* Tahun Pajak : 2009\r\n* Pembetulan  : 0\r\n\r\n"
                 "Berhasil Diekspor Ke File : [") +
               file + u']';
    }
};

TEST_F(Reporting2126Test, PlainFormOfEachDocument) {
    struct Case {
        const char* name;
        std::function<void()> store;
        QStringList expected;
    };
    // The eight numbered items are the gross amounts, and 1 to 8 add up to the 36 expected behind
    // the text. All 47 items are written in their stored order.
    const QString f301 = itemsText(
        47, {{18, "1"}, {11, "2"}, {21, "3"}, {24, "4"}, {27, "5"}, {32, "6"}, {35, "7"}, {41, "8"}});
    // The gross items 8 and 11 hold 25 and 100, total 125. The file moves items 15 to 17 in front
    // of item 8, and the twentieth item, i19, does not appear.
    const QString f302 = itemsText(20, {{11, "100"}, {8, "25"}});
    // Items 9, 12 and 15 hold 20, 10 and 30, total 60. Items 19 and 20 move in front of item 9,
    // and all 22 items are written.
    const QString f308 = itemsText(22, {{12, "10"}, {9, "20"}, {15, "30"}});
    // Status 1 and total 1500 are the defaults of linesOf(); they stand between the form's name
    // and the stored text.
    const QString ret = QStringLiteral("111;01;F113201;1;1500;R0;R1;");
    const std::vector<Case> cases = {
        {"return alone", [&] { addReturn(); }, {ret}},
        {"PPh 21 slip with its whole text and gross total",
         [&] {
             addReturn();
             addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000001"), f301);
         },
         {ret, QStringLiteral("111;02;F113301;") + f301 + QStringLiteral(";36;")}},
        {"final slip of 20 items",
         [&] {
             addReturn();
             addDocument(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("000002"), f302);
         },
         {ret, QStringLiteral(
                   "111;03;F113302;i0;i1;i2;i3;i4;i5;i6;i7;i15;i16;i17;25;i9;i10;100;i12;i13;i14;i18;125;")}},
        {"PPh 26 slip",
         [&] {
             addReturn();
             addDocument(QStringLiteral("F113308_A"), QStringLiteral("04"), QStringLiteral("000003"), f308);
         },
         {ret, QStringLiteral(
                   "111;04;F113308_A;i0;i1;i2;i3;i4;i5;i6;i7;i8;i19;i20;20;i10;i11;10;i13;i14;30;i16;i17;"
                   "i18;i21;60;")}},
        {"two slips of one kind in database order, decimal comma counted",
         [&] {
             addReturn();
             // The comma item stays "1,5" in the line but counts as 1.5, so the total is 1.5 + 2 =
             // 3.5. This slip is stored first and comes first, although its number is the higher
             // one.
             addDocument(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("000009"),
                         itemsText(19, {{11, "1,5"}, {8, "2"}}, QStringLiteral("a")));
             // The blanks around " 4 " are dropped in the line, and the total is 4 + 0.25 = 4.25.
             addDocument(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("000001"),
                         itemsText(19, {{11, " 4 "}, {8, "0.25"}}, QStringLiteral("b")));
         },
         {ret,
          QStringLiteral(
              "111;03;F113302;a0;a1;a2;a3;a4;a5;a6;a7;a15;a16;a17;2;a9;a10;1,5;a12;a13;a14;a18;3.5;"),
          QStringLiteral(
              "111;03;F113302;b0;b1;b2;b3;b4;b5;b6;b7;b15;b16;b17;0.25;b9;b10;4;b12;b13;b14;b18;4.25;")}},
        {"CR LF pairs removed, lone CR and LF kept",
         [&] { addReturn(q("A\r\nB\rC\nD ")); },
         {q("111;01;F113201;1;1500;AB\rC\nD;")}},
        {"provisional slip, slip list and another period left out",
         [&] {
             addReturn();
             addDocument(QStringLiteral("F113301"), QStringLiteral("02"), Family2126::provisionalNoBukti(),
                         QStringLiteral("1;2;3;4;5;6;7;8"));
             addDocument(QStringLiteral("D113201"), QStringLiteral("05"), QStringLiteral("-"),
                         QStringLiteral("L"));
             // The last argument puts this slip in month 4, outside the exported period.
             addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000001"), f301, 4);
         },
         {ret}},
        {"payments: new account codes, dates, amounts; other articles and periods, and the \"-\" PBK, left "
         "out",
         [&] {
             addReturn();
             // Stored before the next payment but expected after it: the lines do not follow the
             // order of storing.
             addSsp(QStringLiteral("0171"), QStringLiteral("100"), QDate(2009, 4, 12), 250);
             addSsp(QStringLiteral("0111"), QStringLiteral("200"), QDate(2009, 4, 2), 1000.5);
             addSsp(QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 4, 3), 10, 23);
             // Left out although its article and period match, so the account code takes part in
             // the choice as well.
             addSsp(QStringLiteral("0114"), QStringLiteral("100"), QDate(2009, 4, 3), 10);
             addSsp(QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 4, 3), 10, 21,
                    QStringLiteral("042009"));
             addPbk(QStringLiteral("-"), QDate(2009, 4, 5), 99);
             addPbk(QStringLiteral("PBK-7"), QDate(2009, 4, 20), 300);
         },
         {ret, QStringLiteral("111;SSP21;3;2009;1234567890123456;02/04/2009;1000.5;411121;200;"),
          QStringLiteral("111;SSP21;3;2009;1234567890123456;12/04/2009;250;0171;100;"),
          QStringLiteral("111;PBK21;3;2009;PBK-7;20/04/2009;300;")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three sources are emptied, as a row of an earlier case would add a line to this one.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        cn.execute(QStringLiteral("DELETE FROM datSSP"));
        cn.execute(QStringLiteral("DELETE FROM datGorvine"));
        c.store();
        EXPECT_EQ(linesOf(), c.expected);
        // linesOf() cleared the messages before writing, so the success text must be the only one
        // shown.
        EXPECT_EQ(messages->texts(), QStringList{successText(path())});
    }
}

TEST_F(Reporting2126Test, NumbersKeepTheirStoredFormUnderADecimalCommaLocale) {
    addReturn();
    // A default-constructed QLocale takes the current default, which is put back before the
    // comparison so that later tests do not run under German.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    // German would write the amount with a decimal comma; the line must carry 1234567.5 with a
    // point and no grouping.
    const QStringList lines = linesOf(0, 1234567.5);
    QLocale::setDefault(saved);
    EXPECT_EQ(lines, QStringList{QStringLiteral("111;01;F113201;0;1234567.5;R0;R1;")});
}

TEST_F(Reporting2126Test, FilesOpenOnlyUnderTheKeyOfTheirOwnName) {
    // Keys computed once with an independent BLAKE2b.
    EXPECT_EQ(ReportingFile::reportKey(QStringLiteral("0123456741230000120090F113201.csv")),
              "c1468f831a4e5e79");
    // Only the correction digit differs from the name above, 9 instead of 0, and the key is
    // another one.
    EXPECT_EQ(ReportingFile::reportKey(QStringLiteral("0123456741230000120099F113201.csv")),
              "abab69dc2b8134e6");
    EXPECT_EQ(ReportingFile::reportKey(QStringLiteral("01234567412300001200910F113201.csv")),
              "d76c3950686bff83");
    EXPECT_EQ(ReportingFile::reportKey(QStringLiteral("01234567412300001200912F113201.txt")),
              "46adcc950c7ef20e");
    // The length is padded with zeros to twenty digits, as the reader above expects it.
    EXPECT_EQ(ReportingFile::compressedForm(QByteArray(1234, 'x')).left(20),
              QByteArray("00000000000000001234"));

    addReturn();
    const QStringList lines = linesOf();
    // Taken before the next call, which writes to the same path again.
    const QByteArray first = bytesOf(path());
    EXPECT_EQ(linesOf(), lines);
    EXPECT_NE(bytesOf(path()), first);  // a fresh nonce each time

    // Moved elsewhere it still opens; under another correction's name not.
    const QString moved = out.filePath(QStringLiteral("moved.csv"));
    ASSERT_TRUE(QFile::copy(path(), moved));
    // The second argument supplies the name the key is made from, so the name on disk does not
    // matter.
    EXPECT_TRUE(ReportingFile::read(moved, QFileInfo(path()).fileName()).ok());
    // No file of correction 1 exists; only its name is used, and the key made from it does not
    // fit.
    EXPECT_FALSE(ReportingFile::read(path(), QFileInfo(path(1)).fileName()).ok());

    QByteArray altered = bytesOf(path());
    // The replacement depends on the present character, so the byte changes in either case.
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    QFile f(moved);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(altered);
    f.close();
    EXPECT_FALSE(ReportingFile::read(moved, QFileInfo(path()).fileName()).ok());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes are those of the good file with a second CR LF behind them; the reader must refuse
    // this addition too.
    f.write(bytesOf(path()) + "\r\n");
    f.close();
    EXPECT_FALSE(ReportingFile::read(moved, QFileInfo(path()).fileName()).ok());

    // Correction 10: one character longer, the NPWP's first digit not in the key.
    corr = 10;
    // The stored documents have to carry the correction that is exported, or no return would be
    // found. The lines stay equal because the correction stands in the name and not in the
    // content.
    cn.execute(QStringLiteral("UPDATE DS_FORM_INDUK SET KD_PEMBETULAN_KE = 10"));
    EXPECT_EQ(linesOf(), lines);
    EXPECT_EQ(QFileInfo(path(10)).fileName().size(), 34);
}

TEST_F(Reporting2126Test, ReaderToolWritesThePlainFormOrSaysWhyNot) {
    addReturn();
    ASSERT_TRUE(report(path()));
    QProcess tool;
    // Given only a path, the tool has to take the key from the file's own name.
    tool.start(QStringLiteral(MORVANE_READREPORT), {path()});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(), ReportingFile::read(path()).plain);

    const QString renamed = out.filePath(QStringLiteral("renamed.csv"));
    ASSERT_TRUE(QFile::copy(path(), renamed));
    tool.start(QStringLiteral(MORVANE_READREPORT), {renamed});
    ASSERT_TRUE(tool.waitForFinished(10000));
    // The key made from "renamed.csv" does not fit: the tool returns 1, writes nothing to standard
    // output and exactly one line to standard error.
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
    EXPECT_EQ(tool.readAllStandardError().count('\n'), 1);

    // With --name the original name supplies the key, and the renamed copy opens.
    tool.start(QStringLiteral(MORVANE_READREPORT),
               {renamed, QStringLiteral("--name"), QFileInfo(path()).fileName()});
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
}

TEST_F(Reporting2126Test, EveryFailureShowsOneMessageAndLeavesTheFileAlone) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString expected;  // the whole message, or its end after "..."
        // Left empty, the export goes to path(). Cases that need another place give a function,
        // which runs before arrange.
        std::function<QString()> target = {};
    };
    const std::vector<Case> cases = {
        {"no stored return", [&] {},
         q("SPT REd Evuv Pasal 21 dan/atau Pasal 26 Untuk :\r\n\r\n* Zuvu Pajak  : 03\r\n* Tahun Pajak : "
           "2009\r\n"
           "* Pembetulan  : 0\r\n\r\nTidak Ada Pada DataBase, Proses Pelaporan Data Dibatalkan")},
        {"missing folder", [&] { addReturn(); },
         q("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan"),
         [&] { return out.filePath(QStringLiteral("none/") + QFileInfo(path()).fileName()); }},
        {"gross item not a number",
         [&] {
             addReturn();
             addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000007"),
                         itemsText(47, {{18, "abc"},
                                        {11, "1"},
                                        {21, "1"},
                                        {24, "1"},
                                        {27, "1"},
                                        {32, "1"},
                                        {35, "1"},
                                        {41, "1"}}));
         },
         q("... [F113301 000007]")},
        {"slip of 30 items",
         [&] {
             // Thirty items end at index 29, short of the gross items 32, 35 and 41 of this form.
             addReturn();
             addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000008"),
                         itemsText(30, {}));
         },
         q("... [F113301 000008]")},
        {"a character the code page lacks",
         [&] {
             // Both gross items are valid numbers, so only the character in item 16 can stop the
             // export.
             addReturn();
             addDocument(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("000009"),
                         itemsText(19, {{8, "1"}, {11, "1"}, {16, q("\u4e2d")}}));
         },
         q("... [F113302 000009]")},
        {"commit fails", [&] { addReturn(); }, q("..."),
         [&] {
             // A folder in the file's place: the finished file cannot take its name.
             const QString p = out.filePath(QStringLiteral("busy/") + QFileInfo(path()).fileName());
             // mkpath creates the folder under the file's full name with another inside it, so a
             // non-empty folder occupies the place.
             QDir().mkpath(p + QStringLiteral("/inside"));
             return p;
         }},
        {"hash fails",
         [&] {
             // The fault is armed after the row is stored, so it is there for the export that
             // follows.
             addReturn();
             mv::crypto::FaultInjection::failNextHash();
         },
         q("...")},
        {"zlib fails",
         [&] {
             addReturn();
             CompressZIt::failNextForTests(Z_MEM_ERROR);
         },
         q("...")},
        {"cipher fails",
         [&] {
             addReturn();
             mv::crypto::FaultInjection::failNextCipher();
         },
         q("...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        const QString file = c.target ? c.target() : path();
        // An old file is laid down wherever one can exist, to show that a failed export leaves it
        // alone. The missing folder and the folder in the file's place are passed over.
        if (!QFileInfo(file).isDir() && QFileInfo(file).dir().exists()) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("old bytes");
        }
        // Either "old bytes" or the "<no file>" marker; the comparison after the export covers
        // both.
        const QByteArray before = bytesOf(file);
        c.arrange();
        messages->clear();
        EXPECT_FALSE(report(file));
        ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
        const QString shown = messages->shown()[0].text;
        // An expectation such as "... [F113301 000007]" asks only that the message ends with the
        // part behind the dots; the bare "..." leaves the wording open.
        if (c.expected.startsWith(QStringLiteral("...")))
            EXPECT_TRUE(shown.endsWith(c.expected.mid(3))) << shown.toStdString();
        else {
            EXPECT_EQ(shown, c.expected);
            EXPECT_EQ(messages->shown()[0].title, "INFORMASI");
        }
        EXPECT_FALSE(shown.contains(QStringLiteral("Berhasil")));
        EXPECT_EQ(bytesOf(file), before);
        // Hidden files are listed too, so a temporary file left beside the target would raise the
        // count. One file may remain where the old one was laid down, and none otherwise.
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).size(),
                  QFileInfo(file).isFile() ? 1 : 0);
        // Both kinds of fault are disarmed after each case, so one that was not used up cannot
        // strike the next.
        mv::crypto::FaultInjection::clear();
        CompressZIt::failNextForTests(Z_OK);
    }
}

TEST_F(Reporting2126Test, EachStatementThatFailsStopsTheMember) {
    addReturn();
    addSsp(QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 4, 2), 1000);
    addPbk(QStringLiteral("PBK-7"), QDate(2009, 4, 20), 300);
    // The first lambda gives the state to watch, the file's bytes or the marker for none; the
    // second is the export. A payment of each sort is stored above so that their statements have
    // rows to read.
    const int failed = mv::test::sweepFaults(
        *messages, [&] { return QStringList{QString::fromLatin1(bytesOf(path()))}; },
        [&] { return report(path()); });
    EXPECT_GE(failed, 5);  // existence, count, documents, SSP with their account codes, PBK
}

TEST_F(Reporting2126Test, UnregisteredContentFailsByName) {
    // The last argument stores the return under tax kind 118 instead of the 111 seen in the PPh 21
    // lines, so the PPh 15 export can find it.
    addDocument(QStringLiteral("F113205"), QStringLiteral("01"), QStringLiteral("-"), QStringLiteral("R"), 3,
                2009, 0, kNpwp, QStringLiteral("118"));
    // The PPh 15 content taken out for the case, put back after it.
    struct Unregistered {
        // The registry is shared by the whole test program. The destructor puts the factory back
        // even when an ASSERT leaves the test early.
        ReportingContents::Factory factory = ReportingContents::instance().remove(QStringLiteral("F113205"));
        ~Unregistered() {
            if (factory) ReportingContents::instance().add(QStringLiteral("F113205"), factory);
        }
    } unregistered;
    CLaporData writer;
    const QString file = out.filePath(kNpwp + QStringLiteral("0320090F113205.csv"));
    EXPECT_FALSE(writer.pEksporDataSPT15(QStringLiteral("03"), QStringLiteral("2009"), 0, file, 1, kNpwp, 0));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains(QStringLiteral("\"F113205\"")))
        << messages->texts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Reporting2126Test, TheProgressCountsTheDocumentsOfTheFile) {
    // The return and one slip; neither the provisional slip, the list nor a
    // slip of another period is a document of the file.
    const QString slip = itemsText(
        47, {{18, "1"}, {11, "2"}, {21, "3"}, {24, "4"}, {27, "5"}, {32, "6"}, {35, "7"}, {41, "8"}});
    addReturn();
    addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000001"), slip);
    addDocument(QStringLiteral("F113301"), QStringLiteral("02"), Family2126::provisionalNoBukti(), slip);
    addDocument(QStringLiteral("D113201"), QStringLiteral("05"), QStringLiteral("-"), QStringLiteral("L"));
    addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000002"), slip, 4);
    mv::ScriptedProgress progress;
    CLaporData writer;
    writer.setProgress(&progress);
    ASSERT_TRUE(writer.pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), 0, path(), 1, kNpwp, 0))
        << messages->texts().join(u'|').toStdString();
    ASSERT_EQ(progress.runs.size(), 1);
    // One return and one slip of the period make 2, and the last step reaches that total.
    EXPECT_EQ(progress.runs[0].total, 2);
    EXPECT_EQ(progress.runs[0].lastStep, 2);
}

// A period's kinds are made distinct before they are sorted: a DISTINCT
// with an ORDER BY of its own sorts the kind of every document first, which
// held megabytes at 100,000 slips. Where a family reads its documents kind
// by kind, the documents are read only in a step below the sort's.
TEST_F(Reporting2126Test, TheKindsOfAPeriodAreMadeDistinctBeforeTheyAreSorted) {
    const QString slip = itemsText(47, {});
    addReturn();
    // Kind 02 is stored on both sides of 03, so the expected 01, 02, 03 needs the duplicate
    // removed as well as the order.
    addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000002"), slip);
    addDocument(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("000003"), itemsText(19, {}));
    addDocument(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000001"), slip);
    ReportingRequest r;
    r.month = 3;
    r.year = 2009;
    r.sNPWP = kNpwp;
    r.taxKind = Family2126::taxKind();
    r.returnForm = Family2126::returnForm();
    const auto kindsQuery = [&](const QString& code) {
        return ReportingContents::instance().create(code)->documentQuery(r);
    };
    QStringList kinds;
    const ReportingContent::Query own = kindsQuery(Family2126::returnForm());
    for (mv::Cursor c = cn.cursor(own.kindsSql, own.params); c.next();) kinds << c.value(0).toString();
    EXPECT_EQ(kinds, (QStringList{q("01"), q("02"), q("03")}));

    int checked = 0;
    for (const QString& code : ReportingContents::instance().codes()) {
        const ReportingContent::Query query = kindsQuery(code);
        // A content without a kinds query does not read kind by kind and has nothing to check
        // here.
        if (query.kindsSql.isEmpty()) continue;
        SCOPED_TRACE(code.toStdString());
        ++checked;
        // SQLite answers with one row per step of its plan; parent is 0 for a step at the top
        // level and otherwise the id of the step it belongs to.
        mv::Recordset plan = cn.query(q("EXPLAIN QUERY PLAN ") + query.kindsSql, query.params);
        for (int i = 0; i < plan.recordCount(); ++i) {
            plan.setPosition(i);
            const QString detail = plan.value(q("detail")).toString();
            if (detail.contains(q("DS_FORM_INDUK"))) {
                // A step that touches the document table must lie inside another step, where the
                // distinct kinds are collected; at the top level the sort would receive a row for
                // every document.
                EXPECT_NE(plan.value(q("parent")).toInt(), 0) << detail.toStdString();
            }
        }
    }
    // Keeps the loop from passing without having examined any plan.
    EXPECT_GE(checked, 2);
}

// The file is made from two readings of the period: a payment stored
// between them would make a file whose length does not match its lines.
// The writer refuses it, and no file is left.
TEST_F(Reporting2126Test, APeriodThatChangesWhileTheFileIsMadeLeavesNoFile) {
    addReturn();
    addDocument(
        QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("000001"),
        itemsText(47,
                  {{18, "1"}, {11, "2"}, {21, "3"}, {24, "4"}, {27, "5"}, {32, "6"}, {35, "7"}, {41, "8"}}));
    struct Changing : mv::ScriptedProgress {
        std::function<void()> change;
        int calls = 0;
        bool step(qint64 done) override {
            // The period has two documents, so calls 1 and 2 belong to the first reading and calls
            // 3 and 4 to the second.
            if (++calls == 3) change();  // the second reading's first document
            // The base class still decides the result, so the export goes on and meets the changed
            // data itself.
            return mv::ScriptedProgress::step(done);
        }
    } progress;
    // A payment adds a line to the file but no step to the progress, so the count of calls stays
    // that of the documents.
    progress.change = [&] { addSsp(QStringLiteral("0111"), QStringLiteral("100"), QDate(2009, 4, 2), 1000); };
    CLaporData writer;
    writer.setProgress(&progress);
    EXPECT_FALSE(
        writer.pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), 0, path(), 1, kNpwp, 0));
    ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_TRUE(messages->shown()[0].text.startsWith(QStringLiteral("Data pelaporan")))
        << messages->shown()[0].text.toStdString();
    // All four calls took place: the writer went through the documents of the second reading
    // before it refused the file.
    EXPECT_EQ(progress.calls, 4);
    // Hidden entries are included, so a temporary file left behind would show as well.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Reporting2126Test, CancelledProgressWritesNothing) {
    addReturn();
    mv::ScriptedProgress progress;
    progress.cancelAt(1);
    CLaporData writer;
    writer.setProgress(&progress);
    EXPECT_FALSE(
        writer.pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), 0, path(), 1, kNpwp, 0));
    // A cancelled export returns false like a failed one but shows no message.
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_EQ(progress.runs.size(), 1);
    EXPECT_EQ(progress.runs[0].total, 1);
    // The run has to be closed on the cancelled path too, or the progress would remain open after
    // the export has returned.
    EXPECT_TRUE(progress.runs[0].finished);
}

}  // namespace
