// Every writer of the program, run on a full disk, on a read-only folder
// and normally: a file is whole, or the older one stays byte for byte with
// one message naming the reason; the file and its temporary name are the
// owner's alone from their first byte.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "CEksporBP.h"
#include "CEksporSSPPBK.h"
#include "CLaporData.h"
#include "CSSP.h"
#include "DbaseMaintenance.h"
#include "ReportingFile.h"
#include "frmEksportWP.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/report/PreviewWindow.h"
#include "mv/report/PrintSink.h"
#include "mv/report/Report.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Files.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::bytesOf;
// The one taxpayer all rows of this test belong to; the reporting file's name also begins with
// this number.
const QString kNpwp = QStringLiteral("012345678901000");

// `lines` counts the heading too, so an export of 12 slips must give 13. A file cut off inside its
// last line fails on the missing line end.
bool isCsv(const QByteArray& b, int lines) {
    return b.endsWith("\r\n") && b.count("\r\n") == lines;
}
// The end mark is checked as well as the start, because a PDF cut short still begins correctly.
// Trimming allows a line end after the mark.
bool isPdf(const QByteArray& b) {
    return b.startsWith("%PDF-") && b.trimmed().endsWith("%%EOF");
}

// Stores just enough for every writer to have something to write: one payment, one partner, one
// F113201 return and a small report layout. Slips are added later by the test, since their number
// differs between writers.
class FileWriters : public ::testing::Test {
  public:
    FileWriters() {
        // The slip export's file name carries this date: 18 December 2025 gives the leading
        // 18122025.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2025, 12, 18), QTime(9, 0))));
        mv::setFileDialogs(dialogs);
        mv::vb::setDisplayLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        CSSP().CreateNewRefSSP();
        // One payment of article 21 for March 2010, the period the SSP/PBK export is asked for, so
        // its file has two lines: heading and payment.
        cn.execute(QStringLiteral(
                       "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                       "JmlByr) VALUES (0, 21, ?, '032010', '0111', '', ?, '1234567890123456', 1500)"),
                   {kNpwp, QDate(2010, 3, 5)});
        cn.execute(QStringLiteral("INSERT INTO PARTNER_INFO VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {kNpwp, QStringLiteral("PT Contoh"), QStringLiteral("-"), 1,
                    QStringLiteral("Jl. Merdeka 1"), QStringLiteral("60111"), QString(), QString()});
        mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113201"), 3, 2009, 0}, QStringLiteral("01"),
                              QStringLiteral("111"), QStringLiteral("R0;R1"));
        // The layout is a file because the folder print, the preview and the separate renderer
        // program each load it by path.
        layout = dir.filePath(QStringLiteral("rptWriters.json"));
        mv::test::putFile(layout, R"({"format": "morvane-layout/1", "name": "rptWriters",
            "page": {"paper": "Legal", "orientation": "portrait",
                     "margins": {"left": 720, "top": 720, "right": 720, "bottom": 720}},
            "sections": [{"kind": "detail", "height": 600, "controls": [
                ["label", "Title", 0, 0, 6000, 285, "Bukti Pemotongan", ""]]}]})");
    }
    ~FileWriters() override {
        mv::setClock(nullptr);
        mv::setFileDialogs(nullptr);
    }
    // Slips number `from` to `to`.
    void addSlips(int from, int to) {
        // One transaction around all inserts; without it SQLite would commit every slip by itself,
        // which is slow for 2,000 of them.
        cn.execute(QStringLiteral("BEGIN"));
        for (int i = from; i <= to; ++i) {
            // Padded to six digits: slip 7 becomes 000007/PPH21. The same number serves as the
            // document's key and as its NoBukti.
            const QString number = QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0'));
            mv::test::addDocument(
                cn, {kNpwp, QStringLiteral("F113301"), 1, 2009, 0, number}, QStringLiteral("02"),
                QStringLiteral("111"),
                mv::test::textOf(cn, QStringLiteral("F113301"),
                                 {{QStringLiteral("NoBukti"), number},
                                  {QStringLiteral("Nama"), QStringLiteral("Payee %1").arg(i)}}));
        }
        cn.execute(QStringLiteral("COMMIT"));
    }

    // Declared before the connection taken from it, so it is built first and destroyed last.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    QTemporaryDir dir;
    QString layout;
    QStringList errors;  // what a writer without a message box reports
};

// One row of the table: how to run a writer into a folder, the file it should leave there, and how
// to tell that the file is complete. `write` returns whether the writer itself reported success.
struct Writer {
    const char* name;
    // Evaluated when needed, not when the table is built, because the PDF folder print takes its
    // name from the next free number at that moment.
    std::function<QString()> fileName;  // in the folder written to
    std::function<bool(const QString& folder)> write;
    std::function<bool(const QByteArray&)> whole;
    QStringList fullReasons = {QStringLiteral("No space left on device")};
    // Run as root, SQLite gives a journal it creates its database's owner:
    // a change of attributes that is not one of mode (which stays checked).
    bool chownsJournal = false;
};

// Every writer is run up to three times: into an ordinary folder, onto a full disk and onto a
// read-only one. The last two start with an older file under the same name, which must survive the
// failure unchanged.
TEST_F(FileWriters, AFileIsWholeAndTheOwnersOrTheOlderOneStays) {
    const QString slipFile = QStringLiteral("18122025_0120090_REdEvuv21.CSV");
    // The argument sets only the trace name and the expected line count; the slips themselves are
    // stored by the loop below, which reads their number back from that name.
    const auto slipExport = [this, slipFile](int slips) {
        return Writer{
            slips == 12 ? "slip export, 12 slips" : "slip export, 2,000 slips",
            [slipFile] { return slipFile; },
            [this](const QString& folder) {
                CEksporBP ex;
                return ex.pEksporPPh(kNpwp, 21, QStringLiteral("01"), QStringLiteral("2009"), 0, folder, {})
                    .written;
            },
            [slips](const QByteArray& b) { return isCsv(b, slips + 1); }};
    };
    // Taxpayer, month 03, year 2009, correction 0 and the form: the key of the return stored by
    // the fixture.
    const QString reportName = kNpwp + QStringLiteral("0320090F113201.csv");
    // The smaller slip export must stand before the larger one, because slips are only ever added:
    // after 2,000 are stored, an export of 12 could not be checked.
    const Writer writers[] = {
        {"SSP/PBK export", [] { return QStringLiteral("ssp.csv"); },
         [](const QString& folder) {
             return CEksporSSPPBK()
                 .pEksporSSPPBK(kNpwp, 21, 3, 2010, folder + QStringLiteral("/ssp.csv"))
                 .written;
         },
         [](const QByteArray& b) { return isCsv(b, 2); }},
        slipExport(12),
        slipExport(2000),
        {"PDF folder print",
         [] {
             return QStringLiteral("%1-rptWriters.pdf")
                 .arg(mv::report::PdfFolderSink::nextNumber(), 4, 10, QLatin1Char('0'));
         },
         [this](const QString& folder) {
             mv::report::Report report(layout);
             QString error;
             const bool ok = mv::report::PdfFolderSink(folder).print(report.run(), &error, nullptr);
             if (!ok) errors << error;
             return ok;
         },
         isPdf},
        {"preview \"Simpan PDF...\"", [] { return QStringLiteral("preview.pdf"); },
         [this](const QString& folder) {
             mv::report::PreviewWindow w(std::make_shared<mv::report::Report>(layout), nullptr);
             w.runReport();
             // The answer is queued before savePdf() runs, which asks for the file name.
             dialogs->answer(folder + QStringLiteral("/preview.pdf"));
             return w.savePdf();
         },
         isPdf},
        {"layout renderer", [] { return QStringLiteral("render.pdf"); },
         [this](const QString& folder) {
             // A program of its own, so its reason for failing can only be read from its error
             // output, which is added to `errors`. It inherits the umask the test sets.
             QProcess tool;
             tool.start(QStringLiteral(MORVANE_LAYOUT_RENDER),
                        {layout, folder + QStringLiteral("/render.pdf")});
             tool.waitForFinished(60000);
             const QString said = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
             if (!said.isEmpty()) errors << said;
             // The exit code means something only after a normal exit, so a crash is ruled out
             // first.
             return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
         },
         isPdf},
        {"partner export", [] { return QStringLiteral("partners.csv"); },
         [this](const QString& folder) {
             const QString file = folder + QStringLiteral("/partners.csv");
             frmEksportWP w;
             mv::test::child<QPushButton>(&w, "cmdLoad")->click();
             dialogs->answer(file);
             // Overwrite the older file: yes; go on after the failure: no.
             if (QFileInfo::exists(file)) messages->answer({mv::Answer::Yes, mv::Answer::No});
             mv::test::child<QPushButton>(&w, "cmdEksport")->click();
             // The window returns no result to the test, so its success message stands for one.
             return messages->texts().contains(QStringLiteral("Eksport Tabel Wajib Pajak Berhasil"));
         },
         [](const QByteArray& b) { return isCsv(b, 2); }},
        {"reporting file", [reportName] { return reportName; },
         [reportName](const QString& folder) {
             return CLaporData().pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), 0,
                                                  folder + u'/' + reportName, 1, kNpwp, 1500);
         },
         [](const QByteArray& b) { return b.endsWith("\r\n") && b.count("\r\n") == 1; }},
        {"backup",
         [] { return QStringLiteral("backup.mdb"); },
         [this](const QString& folder) {
             // Copies the test's own database. Its completeness check rests on SQLite's file
             // format: a fixed header, and pages whose size is a power of two from 512 up, so a
             // whole file is a multiple of 512 bytes.
             const DbaseMaintenance::Result r =
                 DbaseMaintenance::backup(db.file(), folder + QStringLiteral("/backup.mdb"), true);
             if (!r.ok) errors << r.error;
             return r.ok;
         },
         [](const QByteArray& b) { return b.startsWith("SQLite format 3") && b.size() % 512 == 0; },
         {QStringLiteral("No space left on device"), mv::engine::diskFullText()},
         true},
    };

    // A full or read-only disk of the test's own needs root to be mounted;
    // the writer's own test fails each of its steps without it.
    const bool canMount = mv::test::SmallFileSystem(dir.filePath(QStringLiteral("probe"))).isMounted();
    int slipsStored = 0;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        // Taken from the writer's name, so changing "12" or "2,000" in a name changes how many
        // slips are stored. Other writers get 0 and add none.
        const int slips = QByteArray(w.name).contains("2,000") ? 2000
                          : QByteArray(w.name).contains("12")  ? 12
                                                               : 0;
        if (slips > slipsStored) {
            // Adds only what is lacking: 1 to 12 for the first slip export, then 13 to 2000 for
            // the second.
            addSlips(slipsStored + 1, slips);
            slipsStored = slips;
        }
        // Turns the name into one folder name: "slip export, 12 slips" gives slip-export-12-slips.
        // The slash in "SSP/PBK" would otherwise start a subfolder.
        const QString stem =
            dir.filePath(QString::fromLatin1(w.name).replace(QRegularExpression("\\W+"), "-"));

        // Normally, under umask 022.
        {
            const QString folder = stem + QStringLiteral("-normal");
            ASSERT_TRUE(QDir().mkpath(folder));
            // The name is worked out before writing, as the PDF number may move on once a file is
            // there.
            const QString file = folder + u'/' + w.fileName();
            messages->clear();
            errors.clear();
            // Under 022 a file created in the usual way gets mode 0644, so a result of 0600 shows
            // that the writer itself narrowed the rights. The old mask is put back right after the
            // write.
            const mode_t before = ::umask(022);
            // The watch must be running before the writer starts, in order to see temporary names
            // that are gone again by the end.
            mv::test::ModeWatch watch(folder);
            const bool ok = w.write(folder);
            const QList<mv::test::ModeWatch::Seen> seen = watch.stop();
            ::umask(before);
            EXPECT_TRUE(ok) << (messages->texts() + errors).join(u'|').toStdString();
            EXPECT_TRUE(w.whole(bytesOf(file))) << bytesOf(file).left(200).toStdString();
            EXPECT_EQ(mv::test::modeOf(file), 0600u);
            // Without this the loop below would pass even if the watch had seen nothing.
            EXPECT_FALSE(seen.isEmpty());
            for (const auto& s : seen) {
                if (s.mode != 0) {
                    EXPECT_EQ(s.mode, 0600u) << s.name.toStdString();
                }
                if (!(w.chownsJournal && s.name.endsWith(QStringLiteral("-journal")))) {
                    EXPECT_FALSE(s.attributes) << s.name.toStdString();
                }
            }
            // Only the finished file may remain: a leftover temporary file or journal fails here.
            EXPECT_EQ(mv::test::entriesOf(folder), QStringList{QFileInfo(file).fileName()});
        }

        // On a full disk, then on a read-only one.
        if (!canMount) continue;
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(readOnly ? "read-only" : "full");
            mv::test::SmallFileSystem disk(
                stem + (readOnly ? QStringLiteral("-ro") : QStringLiteral("-full")), 512);
            ASSERT_TRUE(disk.isMounted());
            const QString file = disk.path() + u'/' + w.fileName();
            const QByteArray older = QByteArray("the older file\r\n").repeated(500);
            // 500 times 16 bytes, 8,000 in all. It has to be written before the disk is filled or
            // made read-only, since afterwards the test could not write it either.
            ASSERT_TRUE(mv::test::putFile(file, older));
            ASSERT_TRUE(readOnly ? disk.makeReadOnly() : disk.fill());
            messages->clear();
            errors.clear();
            EXPECT_FALSE(w.write(disk.path()));
            // Some writers speak through the message box and others hand back an error text; both
            // are joined so that one check serves all.
            const QStringList said = messages->texts() + errors;
            const QStringList reasons =
                readOnly ? QStringList{QStringLiteral("Read-only file system")} : w.fullReasons;
            // Counts messages, not reasons: the break keeps a message that holds two of the
            // accepted texts from counting twice.
            int naming = 0;
            for (const QString& s : said) {
                for (const QString& r : reasons)
                    if (s.contains(r)) {
                        ++naming;
                        break;
                    }
                EXPECT_FALSE(s.contains(QStringLiteral("Berhasil"))) << s.toStdString();
            }
            // Zero would mean the user is not told why, two that the same failure is reported
            // twice.
            EXPECT_EQ(naming, 1) << said.join(u'|').toStdString();
            // Compared inside EXPECT_TRUE, so a difference prints this short text and not two
            // contents of thousands of bytes.
            EXPECT_TRUE(bytesOf(file) == older) << "the older file changed";
            // The name is asked for again after the failed write, so the folder print also fails
            // here if a failure uses up a number.
            QStringList expected{w.fileName()};
            // The file that fill() leaves on the disk to take up its space.
            if (!readOnly) expected << QStringLiteral("filler");
            QStringList left = mv::test::entriesOf(disk.path());
            expected.sort();
            left.sort();
            EXPECT_EQ(left, expected);
        }
    }
    // Comes after the loop, so the ordinary runs have been checked for all writers even where
    // nothing can be mounted.
    if (!canMount) GTEST_SKIP() << "full and read-only disks: a file system can be mounted by root only";
}

}  // namespace
