// The start of the program: its checks and where each one ends it, the
// reference loads, the upgrades of an older database, and the state the main
// window is left in.

#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "CSSP.h"
#include "ReferenceFile.h"
#include "StartUpFixture.h"
#include "mCreaTable.h"
#include "mv/Database.h"
#include "mv/test/Faults.h"

using Outcome = frmMenu::StartUpOutcome;

namespace {

// A misspelled name gives false, which alone would satisfy an EXPECT_FALSE on the result; the
// check for null inside makes such a test fail all the same.
bool enabled(frmMenu& m, const char* name) {
    QAction* a = m.item(QLatin1StringView(name));
    EXPECT_NE(a, nullptr) << name;
    return a && a->isEnabled();
}

// Ties a reference file to the table it fills, the kind its loader is called with and the message
// a damaged copy brings, so that one loop can put every file through the same faults.
struct Reference {
    const char* file;
    const char* table;
    ReferenceFile::Table kind;
    const char* invalid;  // the file-invalid message
};
const Reference kReferences[] = {
    {"REF_SSP_NEW.csv", "REF_SSP_NEW", ReferenceFile::Table::PaymentCodes,
     "File Referensi Kode Map SSP Baru Tidak Valid."},
    {"REF_JASA_PER178_2006.csv", "REF_JASA_PER178_2006", ReferenceFile::Table::ServicesPer178,
     "File Referensi Jasa Yang Sesuai Dengan Peraturan Orvenda No. Per-178/PJ/2006 Tidak Valid."},
    {"REF_JASA_PER70_2007.csv", "REF_JASA_PER70_2007", ReferenceFile::Table::ServicesPer70,
     "File Referensi Jasa Yang Sesuai Dengan Peraturan Orvenda No. Per-70/PJ/2007 Tidak Valid."},
    {"REF_JASA_PMK244.csv", "REF_JASA_PMK244", ReferenceFile::Table::ServicesPmk244,
     "File Referensi Jasa Yang Sesuai Dengan Peraturan Velmara No. 244/PMK.03/2008 Tidak Valid."},
};

// Gives the first column of every row as text. The recordset is taken by value and rewound first,
// so the list starts at the first row wherever the cursor stood; a recordset without rows gives an
// empty list.
QStringList column(mv::Recordset rs) {
    QStringList values;
    for (rs.moveFirst(); rs && !rs.eof(); rs.moveNext()) values << rs.value(0).toString();
    return values;
}

// Reads from the shipped data folder, not from the test's application folder, so damage is applied
// to whole bytes even after the copy there was overwritten. A file that cannot be opened gives
// empty bytes.
QByteArray shipped(const char* file) {
    QFile f(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `check` in a child process for which the database cannot be
// written, and gives its result. Root writes any file, so a child of root
// gives that up first; otherwise the write permissions are taken away.
bool inProcessThatCannotWrite(const QString& file, const std::function<bool()>& check) {
    // Permission bits do not hold root back, so the two kinds of user need different ways of
    // losing write access: root changes to another user in the child, anyone else changes the bits
    // before the fork.
    const bool root = ::geteuid() == 0;
    if (!root) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // The folder is closed to writing as well, because SQLite puts its journal beside the
        // database file. Read and enter rights stay, so the file can still be opened.
        QFile::setPermissions(QFileInfo(file).absolutePath(),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }
    // The child starts with a copy of the test's whole state: window, messages, clock and
    // environment. What `check` changes there never comes back; the exit code alone carries the
    // result to the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first, since a process that is no longer root may not change it.
        // A refused change leaves with 3, which counts as false below. The child leaves through
        // _exit so that no destructor runs in it and removes the temporary folders the parent
        // still uses.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Removing a file needs write access to its folder, not to the file. Without this the
    // temporary folder could not be emptied at the end of the test; the database file itself stays
    // read-only.
    if (!root)
        QFile::setPermissions(QFileInfo(file).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A child that was killed by a signal has no exit code, so a crash during the check is a
    // failure too and not a pass.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Counts the fields of a schema text by the word that opens each one: 'Shape Append NEW
// adVarChar(15) AS NPWP' gives 1. The blank after NEW belongs to the pattern, so a longer word
// that begins with NEW is not counted.
int itemCount(const QString& schema) {
    return static_cast<int>(schema.count(QStringLiteral("NEW "), Qt::CaseInsensitive));
}

}  // namespace

using StartUp = StartUpFixture;

TEST_F(StartUp, ANormalStartSetsTheContextAndLeavesOnlyProgramAndHelp) {
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("SPT Zuvu PPh"));

    Shell& s = shell();
    // Each of the five articles keeps a period of its own, and all of them take the month of the
    // fixed clock, 17 March 2009. Month and correction are text, so the month must come as 03 and
    // not as 3.
    for (int article : {21, 22, 23, 4, 15}) {
        Shell::Period& p = s.period(article);
        EXPECT_EQ(p.month, QStringLiteral("03")) << article;
        EXPECT_EQ(p.year, QStringLiteral("2009")) << article;
        EXPECT_EQ(p.correction, QStringLiteral("0")) << article;
    }
    // The stored number and name have a blank on either side. The shell must hold them without, as
    // saves and comparisons elsewhere use these values as they are.
    EXPECT_EQ(s.gNPWP, QStringLiteral("012345678901000"));
    EXPECT_EQ(s.gNamaWP, QStringLiteral("PT Maju Jaya"));
    EXPECT_EQ(s.gJenisWP, QStringLiteral("Bukan Pemungut"));
    EXPECT_EQ(s.gModeBaru, 1);

    EXPECT_EQ(menu->panel(1), QStringLiteral("Update 200309"));
    EXPECT_EQ(menu->panel(2), QStringLiteral("PT Maju Jaya"));
    EXPECT_EQ(menu->panel(3), QStringLiteral("01.234.567.8-901.000"));
    EXPECT_EQ(menu->panel(4), QStringLiteral("17/03/2009"));
    EXPECT_EQ(menu->panel(5), QStringLiteral("09:30:00"));

    // Nobody is logged in after a start, so the menus that work on tax data stay off, while the
    // user can still reach the login, the help and the exit.
    EXPECT_FALSE(enabled(*menu, "mnuSetting"));
    EXPECT_FALSE(enabled(*menu, "mnuPPh"));
    EXPECT_FALSE(enabled(*menu, "mnuTools"));
    EXPECT_TRUE(enabled(*menu, "mnuFile"));
    EXPECT_TRUE(enabled(*menu, "mnuHelp"));
    EXPECT_TRUE(enabled(*menu, "mnuExit"));
    EXPECT_EQ(menu->item(QStringLiteral("mnuLogin"))->text(), QStringLiteral("Login"));
}

// Each case ends with two messages and no database file. The second case builds on the first: the
// file is already gone when the data source entry is emptied too.
TEST_F(StartUp, AMissingDatabaseIsReportedOnceThenEndsWithoutCreatingIt) {
    struct Case {
        const char* what;
        bool removeEntry;
    } cases[] = {{"database file gone", false}, {"no data source entry", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        // On Unix an open connection keeps a deleted file usable. Without closing first, the start
        // could still work on the removed database and the case would prove nothing.
        mv::Connection::closeAllOn(db.file());
        QFile::remove(db.file());
        if (c.removeEntry) {
            // Opening with Truncate and writing nothing leaves an empty configuration file, so the
            // data source name leads nowhere.
            QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        EXPECT_EQ(start(), Outcome::Ended);
        // The upgrade steps' data service reports its connection once, then
        // the connection test ends the program.
        ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join(u'|').toStdString();
        EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("Class_Initialize")));
        const mv::Message& box = messages->shown()[1];
        EXPECT_EQ(box.title, QStringLiteral("CONNECTION ERROR"));
        EXPECT_EQ(box.icon, mv::Icon::Critical);
        EXPECT_TRUE(box.text.endsWith(QStringLiteral(
            ")\n\nSilahkan Cek Kembali Konfigurasi ODBC Tavrin REd Evuv 2.0 Pada Komputer Anda!!\n\n"
            "Atau Hubungi Admin Anda Untuk Mengetahui Konfigurasi ODBC Tavrin REd Evuv 2.0")))
            << box.text.toStdString();
        // SQLite by default creates a database that is missing when it is opened. A start that did
        // so would replace the error with an empty database, so the file must still be absent
        // afterwards.
        EXPECT_FALSE(QFileInfo::exists(db.file()));
        menu.reset();
    }
}

TEST_F(StartUp, TheShippedReferenceFilesLoadWhole) {
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PER178_2006")), 19);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PER70_2007")), 34);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PMK244")), 32);
    // Each list begins with its code-00 row; rates keep their decimals.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = '00' "
                                   "AND NAMA_KOMODITI = '' AND PASAL = 23 AND TARIF_NETTO = 0")),
              1);
    // A rate read as a whole number would land as 26. The comparison tells whether the fraction
    // survives both the reading of the file and the column's type.
    EXPECT_DOUBLE_EQ(
        db.connection()
            .scalar(QStringLiteral("SELECT TARIF_NETTO FROM REF_JASA_PER70_2007 WHERE KODE_KOMODITI = '04'"))
            .toDouble(),
        26.66);
    // Every payment code of a return's accounts has its older code in front.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW WHERE KDMAP_LAMA = '0111' AND KDMAP_BARU = "
                             "'411121' AND KD_JNS_BYR = '100'")),
        1);
}

TEST_F(StartUp, AFailedLoadEndsWithItsMessageAndLeavesNoTableSoTheNextStartLoadsAgain) {
    // The damaged contents differ in kind: an old code of five characters, code 01 twice for
    // article 23, an empty second line, and a row of three fields instead of four. In the first
    // three a good row stands in front, so the load has something to take back when it meets the
    // fault.
    struct Case {
        const char* file;
        QByteArray content;  // empty: the file is missing
        const char* message;
        const char* table;
        const char* earlierTable;  // loaded before the failing one
    } cases[] = {
        {"REF_SSP_NEW.csv", {}, "File Referensi Kode Map SSP Baru Tidak Ada.", "REF_SSP_NEW", nullptr},
        {"REF_SSP_NEW.csv", "0111;411121;100;Zuvu;PPh 21\r\n01111;411121;101;Too long old code;X\r\n",
         "File Referensi Kode Map SSP Baru Tidak Valid.", "REF_SSP_NEW", nullptr},
        {"REF_JASA_PER178_2006.csv",
         {},
         "File Referensi Jasa Yang Sesuai Dengan Peraturan Orvenda No. Per-178/PJ/2006 Tidak Ada.",
         "REF_JASA_PER178_2006",
         "REF_SSP_NEW"},
        {"REF_JASA_PER70_2007.csv", "01;Jasa teknik;23;30\r\n01;Jasa lagi;23;20\r\n",
         "File Referensi Jasa Yang Sesuai Dengan Peraturan Orvenda No. Per-70/PJ/2007 Tidak Valid.",
         "REF_JASA_PER70_2007", "REF_JASA_PER178_2006"},
        {"REF_JASA_PMK244.csv", "01;Jasa Teknik;23;30\r\n\r\n",
         "File Referensi Jasa Yang Sesuai Dengan Peraturan Velmara No. 244/PMK.03/2008 Tidak Valid.",
         "REF_JASA_PMK244", "REF_JASA_PER70_2007"},
        {"REF_JASA_PMK244.csv", "01;Jasa Teknik;23\r\n",
         "File Referensi Jasa Yang Sesuai Dengan Peraturan Velmara No. 244/PMK.03/2008 Tidak Valid.",
         "REF_JASA_PMK244", "REF_JASA_PER70_2007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new database for each case, so that a table found after the start was created by that
        // start and not by the case before. It holds no profile yet, which does not matter at
        // first: the failed load ends the start before the profile is asked for, hence the single
        // message.
        mv::test::TempDatabase fresh;
        messages->clear();
        // The path of the whole file, kept for putting it right later; inside this loop the name
        // hides the function shipped().
        const QString shipped = QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(c.file);
        QFile::remove(file(c.file));
        // Empty content writes nothing, so the removal above leaves the file missing and the
        // message ends in Tidak Ada. With content the file is there but damaged, and it ends in
        // Tidak Valid.
        if (!c.content.isEmpty()) writeFile(c.file, c.content);
        EXPECT_EQ(start(), Outcome::Ended);
        ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(messages->shown()[0].text,
                  QLatin1StringView(c.message) + QStringLiteral("\nSilahkan Hubungi Admin Anda."));
        EXPECT_EQ(messages->shown()[0].icon, mv::Icon::None);
        const mv::Connection cn = fresh.connection();
        EXPECT_FALSE(cn.tableExists(QLatin1StringView(c.table)));
        // The loads stand each for itself. One that fails takes back its own table only, so the
        // table loaded just before it must still be there.
        if (c.earlierTable) {
            EXPECT_TRUE(cn.tableExists(QLatin1StringView(c.earlierTable)));
        }
        // The file of this table is the last to be loaded, so its absence shows that the start
        // stopped at the fault. When that file is the damaged one, the check on its own table
        // above has said it already.
        if (QLatin1StringView(c.file) != QLatin1StringView("REF_JASA_PMK244.csv")) {
            EXPECT_FALSE(cn.tableExists(QStringLiteral("REF_JASA_PMK244")));  // later loaders never ran
        }
        menu.reset();

        // With the file put right, the next start loads the table.
        QFile::remove(file(c.file));
        // QFile::copy does not overwrite, so the damaged file had to be removed first.
        ASSERT_TRUE(QFile::copy(shipped, file(c.file)));
        // This start passes the reference loads and comes to the profile check, which would end it
        // over a database without a profile.
        saveProfileIn(fresh);
        messages->clear();
        EXPECT_EQ(start(), Outcome::Ready) << messages->texts().join(u'|').toStdString();
        EXPECT_GT(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1StringView(c.table)).toInt(), 0);
        menu.reset();
    }
}

TEST_F(StartUp, LoadedTablesNeedNoFilesAtLaterStarts) {
    ASSERT_EQ(start(), Outcome::Ready);
    menu.reset();
    for (const char* name :
         {"REF_SSP_NEW.csv", "REF_JASA_PER178_2006.csv", "REF_JASA_PER70_2007.csv", "REF_JASA_PMK244.csv"})
        QFile::remove(file(name));
    // A first start ends when any of these files is missing. Here the tables already hold rows, so
    // the same absence must bring neither an end nor a message.
    EXPECT_EQ(start(), Outcome::Ready);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A database an earlier release filled gets the payment codes shipped
// since; what it holds already stays as it is.
TEST_F(StartUp, ALoadedPaymentCodeTableGetsTheShippedPairsItLacks) {
    ASSERT_EQ(start(), Outcome::Ready);
    menu.reset();
    const mv::Connection cn = db.connection();
    const int shipped = count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW"));
    // Two kinds of older data in one table: whole old codes that are missing, and a row that is
    // there under a shipped key but with a name of its own.
    cn.execute(QStringLiteral("DELETE FROM REF_SSP_NEW WHERE KDMAP_LAMA IN ('0114', '0118')"));
    cn.execute(
        QStringLiteral("UPDATE REF_SSP_NEW SET NMJNSBYR = 'Own name' WHERE KDMAP_LAMA = '0111' AND "
                       "KD_JNS_BYR = '100'"));
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    // The same total as after the first load means that every missing row came back and that no
    // row already there was added again beside itself.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW")), shipped);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW WHERE KDMAP_LAMA = '0114' AND KDMAP_BARU = "
                             "'411124' AND KD_JNS_BYR = '104'")),
        1);
    // The row with the changed name matched a shipped one by its codes. It must be left alone, not
    // overwritten with the shipped name.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW WHERE NMJNSBYR = 'Own name'")), 1);
    menu.reset();

    // A damaged file adds nothing and the start goes on with what is stored.
    cn.execute(QStringLiteral("DELETE FROM REF_SSP_NEW WHERE KDMAP_LAMA = '0114'"));
    // The first row is good and the second has an old code of five characters. The good one must
    // not land either, because a damaged file is refused as a whole; unlike at a first load, the
    // start still ends in Ready.
    writeFile("REF_SSP_NEW.csv",
              "0114;411124;100;Zuvu PPh Pasal 23;PPh Pasal 23\r\n01145;411124;101;X;Y\r\n");
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW WHERE KDMAP_LAMA = '0114'")), 0);
    // The older pair table must not take the damaged row either: the over-long code may turn up in
    // neither table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP WHERE KDMAP = '01145'")), 0);
}

// The recap window offers the old-code and payment-type pairs of REF_SSP:
// a database from before the PPh 23 code 0114 and the final-tax types
// 403-413 were shipped gets them at the next start, beside what it holds.
TEST_F(StartUp, AnOlderRecapPairTableGetsTheShippedPairsItLacks) {
    const mv::Connection cn = db.connection();
    // Counted before any start, since a new database already brings this table filled. The number
    // is the measure for what the upgrade has to restore.
    const int shipped = count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP"));
    cn.execute(
        QStringLiteral("DELETE FROM REF_SSP WHERE KDMAP = '0114' OR (KDMAP = '0118' AND KD_JNS_BYR BETWEEN "
                       "'403' AND '413')"));
    // A pair that no shipped list holds stands for an entry of the user. It explains the one row
    // above the shipped count after each start.
    cn.execute(QStringLiteral("INSERT INTO REF_SSP (KDMAP, KD_JNS_BYR) VALUES ('0111', '999')"));
    EXPECT_FALSE(column(CSSP().aRekapMAP(23)).contains(QStringLiteral("0114")));
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")), shipped + 1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP WHERE KDMAP = '0111' AND KD_JNS_BYR = '999'")), 1);
    EXPECT_TRUE(column(CSSP().aRekapMAP(23)).contains(QStringLiteral("0114")));
    // Type 412 lies in the deleted range 403 to 413. Finding it among the types for article 15
    // shows that the restored rows reach the recap queries and not the table alone.
    EXPECT_TRUE(column(CSSP().aRekapKJS(15)).contains(QStringLiteral("412")));
    menu.reset();

    // A second start adds nothing more.
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")), shipped + 1);
}

// Sets a new database back to an older state and starts twice. The first start has to bring every
// upgrade, and the second must find them done: all checks in the loop hold for both runs, so a
// step that inserts again would show as a count too high.
TEST_F(StartUp, UpgradesLandOnceOverTwoStarts) {
    const mv::Connection cn = db.connection();
    // An older database: a PTKP period that runs past 2008, and the older
    // PPh 23/26 schema with a stale text.
    if (!cn.tableExists(QStringLiteral("RefPTKP")))
        cn.execute(
            QStringLiteral("CREATE TABLE RefPTKP (KdPTKP INTEGER PRIMARY KEY AUTOINCREMENT, PTKP DOUBLE, "
                           "PTKPTanggungan DOUBLE, TglAwal DATE, TglAkhir DATE)"));
    cn.execute(QStringLiteral("DELETE FROM RefPTKP"));
    // The period ends on 31 December 2010, two years into the time of the new amounts. The upgrade
    // has to cut it and not only add a second period, or both would apply to 2009.
    cn.execute(
        QStringLiteral("INSERT INTO RefPTKP (PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES (?, ?, ?, ?)"),
        {13200000.0, 1200000.0, QDate(2006, 1, 1), QDate(2010, 12, 31)});
    cn.execute(
        QStringLiteral("DELETE FROM refSchForm WHERE NmForm IN ('F113203', 'F113306_2009', 'F113203_2009', "
                       "'F113204_2009')"));
    // A text with one field, stored under a name the program knows. After the start it must count
    // 101 fields, so this schema is replaced although a row for it exists.
    cn.execute(
        QStringLiteral("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203', "
                       "'Shape Append NEW adVarChar(15) AS NPWP')"));
    cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL IN (1736, 2136)"));
    cn.execute(QStringLiteral("DROP TABLE IF EXISTS SETTING_PS_17_UU36"));
    cn.execute(QStringLiteral("DROP TABLE IF EXISTS KPP_HISTORY"));

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        messages->clear();
        ASSERT_EQ(start(), Outcome::Ready);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        menu.reset();

        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SETTING_PS_17_UU36")), 1);
        EXPECT_EQ(count(QStringLiteral(
                      "SELECT COUNT(*) FROM SETTING_PS_17_UU36 WHERE LAPISAN_0 = 0 AND LAPISAN_1 = "
                      "50000000 AND LAPISAN_2 = 250000000 AND LAPISAN_3 = 500000000")),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE PASAL IN (1736, 2136)")),
                  8);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE PASAL = 2136 AND "
                                       "ITEM_PENGHASILAN = 'B14_3' AND TARIF_JML_BRUTO = 25 AND KODE_FORM = "
                                       "'F113302' AND KETERANGAN = 'Lapisan3'")),
                  1);
        // The old period now ends the day before the new one begins: 31 December 2008 against 1
        // January 2009. No day has two amounts and none is left without.
        EXPECT_EQ(cn.scalar(QStringLiteral("SELECT TglAkhir FROM RefPTKP WHERE PTKP = 13200000")).toDate(),
                  QDate(2008, 12, 31));
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM RefPTKP WHERE PTKP = 15840000 AND PTKPTanggungan = "
                                 "1320000")),
            1);
        EXPECT_EQ(cn.scalar(QStringLiteral("SELECT TglAwal FROM RefPTKP WHERE PTKP = 15840000")).toDate(),
                  QDate(2009, 1, 1));
        struct Schema {
            const char* name;
            int items;
        } schemas[] = {{"F113306_2009", 63}, {"F113203_2009", 115}, {"F113204_2009", 107}, {"F113203", 101}};
        // For each name there must be one row and a text with the full number of fields. The row
        // count alone would miss a text left stale, the field count alone a second row.
        for (const Schema& sc : schemas) {
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM refSchForm WHERE NmForm = ?"),
                            {QLatin1StringView(sc.name)}),
                      1)
                << sc.name;
            EXPECT_EQ(itemCount(cn.scalar(QStringLiteral("SELECT FrmSchema FROM refSchForm WHERE NmForm = ?"),
                                          {QLatin1StringView(sc.name)})
                                    .toString()),
                      sc.items)
                << sc.name;
        }
        EXPECT_TRUE(cn.tableExists(QStringLiteral("KPP_HISTORY")));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KPP_HISTORY")), 0);
    }
}

// A unique index cannot be built over doubled rows. The start has to report them, go on to Ready
// and leave the rows alone, and then build the index at the first start that finds none doubled.
TEST_F(StartUp, DoubledTransferNumbersAreToldAtEachStartAndTheIndexFollowsOnceTheyAreMended) {
    const mv::Connection cn = db.connection();
    // A database of an earlier release, where two programs stored one
    // number twice.
    cn.execute(QStringLiteral("DROP INDEX datGorvine_RETURN"));
    // The same index name without UNIQUE. A check by name alone would take the upgrade for done,
    // so this also tests that the kind of index is looked at.
    cn.execute(QStringLiteral(
        "CREATE INDEX datGorvine_RETURN ON datGorvine (NPWPTertuju, PASAL, ThPjkPBK, MsPjkPBK, NoBuktiPBK)"));
    // Both rows agree in all five columns of the index and differ in the amount alone, 1000 and
    // 2000, so that one of them can be removed by its amount further down.
    for (int i = 0; i < 2; ++i)
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                           "JumlahPBK) VALUES (21, 'PBK-7', 3, 2009, '012345678901000', ?)"),
            {1000.0 * (i + 1)});
    // Asks SQLite for the indexes on the table and is true when exactly one of them is unique. The
    // column name stands in quotes because UNIQUE is also an SQL keyword.
    const auto unique = [&] {
        return count(QStringLiteral(
                   "SELECT COUNT(*) FROM pragma_index_list('datGorvine') WHERE \"unique\" = 1")) == 1;
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        messages->clear();
        ASSERT_EQ(start(), Outcome::Ready);
        menu.reset();
        // One message at each of the two starts: nothing was mended in between, so the warning
        // must come back. The line names the whole key, with month 3 written as 03, and the number
        // of rows that share it.
        ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(messages->shown().first().title, QStringLiteral("PERINGATAN"));
        EXPECT_TRUE(messages->texts().first().contains(QStringLiteral(
            "\r\n\r\nNPWP 012345678901000, Pasal 21, Zuvu 03/2009, Nomor PBK-7: 2 Baris\r\n\r\n")))
            << messages->texts().first().toStdString();
        // Which of the two rows is right is for the user to decide, so the start may delete
        // neither and the index must wait.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datGorvine")), 2);
        EXPECT_FALSE(unique());
    }
    // Removes the second of the two rows, stored with 1000 * 2. The key is now held once and the
    // next start can build the index without a warning.
    cn.execute(QStringLiteral("DELETE FROM datGorvine WHERE JumlahPBK = 2000"));
    messages->clear();
    ASSERT_EQ(start(), Outcome::Ready);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_TRUE(unique());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM datGorvine")), 1);
}

// Looks at the beginning, the end and the places where this layout is peculiar, so a field lost,
// moved or given another type there shows at once. The number of fields is checked by the upgrade
// test.
TEST_F(StartUp, TheSchemaTextsNameTheFieldsInTheirOrder) {
    const QString s = mCreaTable::schemaF113204_2009();
    EXPECT_TRUE(
        s.startsWith(QStringLiteral("Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NmWP, ")));
    // The dates stand before the correction in this layout, and the ticks are whole numbers.
    EXPECT_TRUE(
        s.contains(QStringLiteral("AS TH_PAJAK, NEW adDate AS TGL_SETOR, NEW adDate AS TGL_LAPOR, "
                                  "NEW adInteger AS KD_PEMBETULAN_KE, ")));
    EXPECT_TRUE(s.contains(QStringLiteral("AS JmlB5, NEW adInteger AS CHKC1, ")));
    EXPECT_TRUE(s.endsWith(QStringLiteral("NEW adDouble AS B9C5")));
    EXPECT_TRUE(
        mCreaTable::schemaF113306_2009().endsWith(QStringLiteral("AS JMLA6, NEW adVarChar(100) AS INVOICE")));
    EXPECT_TRUE(
        mCreaTable::schemaF113203_2009().endsWith(QStringLiteral("AS B176a2, NEW adDouble AS B176b2")));
}

// The shipped PPh 4(2) return schemas: the 2009 one is what start-up writes,
// the older one its first 56 fields.
TEST_F(StartUp, TheShippedPph4SchemasAreStartUpsAndItsFirst56Fields) {
    const mv::Connection cn = db.connection();
    const auto shipped = [&](const char* name) {
        return cn
            .scalar(QStringLiteral("SELECT FrmSchema FROM refSchForm WHERE NmForm = ?"),
                    {QLatin1StringView(name)})
            .toString();
    };
    const QString full = mCreaTable::schemaF113204_2009();
    EXPECT_EQ(shipped("F113204_2009"), full);
    // Takes off the opening words and splits at comma and blank, which gives one entry for each
    // field, its type and name together. The count of 107 is checked first, so that a changed
    // separator fails here and not in the comparison after it.
    const QStringList fields = full.mid(QStringLiteral("Shape Append ").size()).split(QStringLiteral(", "));
    ASSERT_EQ(fields.size(), 107);
    // The first 56 entries joined again with the same separator and opening must equal the stored
    // text exactly; a mere difference in spacing would fail as well.
    EXPECT_EQ(shipped("F113204"),
              QStringLiteral("Shape Append ") + fields.mid(0, 56).join(QStringLiteral(", ")));
}

TEST_F(StartUp, AnEmptyProfileIsAskedForAndTheStartEndsWhenItStaysEmpty) {
    db.connection().execute(QStringLiteral("DELETE FROM PROFILE"));
    // No handler is registered at this point, so the profile is asked for in vain and the table
    // stays empty. One message, then the end.
    EXPECT_EQ(start(), Outcome::Ended);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
    EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Information);
    menu.reset();

    // A profile saved in the window lets the start go on to the date check.
    messages->clear();
    bool asked = false;
    // The handler plays the user who fills in the profile while the start waits. start() stores
    // the window in menu and shows it before it calls startUp(), so the handler can compare its
    // parent with menu and expect it to be visible.
    MenuHandlers::registerInitialProfile([&](QWidget* parent) {
        asked = true;
        EXPECT_EQ(parent, menu.get());
        EXPECT_TRUE(menu->isVisible());
        saveProfile();
    });
    // A pattern that the next check refuses. The date message in second place then proves that the
    // start read the profile again and went on, and did not end at the profile check.
    mv::Settings::setShortDatePattern(QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_TRUE(asked);
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(messages->shown()[1].text.startsWith(QStringLiteral("Format Tanggal")));
}

TEST_F(StartUp, TheShortDatePatternMustBeDayMonthFourDigitYear) {
    // The letters may be large or small, even mm for the month, but their number, their order and
    // the slashes are fixed: d/M/yyyy fails for its single letters, DD-MM-YYYY for its separator
    // and MM/DD/YYYY for its order.
    struct Case {
        const char* pattern;
        bool passes;
    } cases[] = {{"DD/MM/YYYY", true}, {"dd/MM/yyyy", true},  {"dd/mm/yyyy", true},  {"d/M/yyyy", false},
                 {"DD/MM/YY", false},  {"DD-MM-YYYY", false}, {"YYYY/MM/DD", false}, {"MM/DD/YYYY", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        messages->clear();
        // The recorder and the messages collect over the whole test. Both are emptied for each
        // pattern, so that the counts below belong to this start alone.
        commands->started.clear();
        mv::Settings::setShortDatePattern(QLatin1StringView(c.pattern));
        const Outcome outcome = start();
        menu.reset();
        if (c.passes) {
            EXPECT_EQ(outcome, Outcome::Ready);
            EXPECT_TRUE(messages->shown().isEmpty());
            EXPECT_TRUE(commands->started.isEmpty());
            continue;
        }
        EXPECT_EQ(outcome, Outcome::Ended);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(
            messages->shown()[0].text,
            QStringLiteral("Format Tanggal Pada Sistem Komputer Tidak Sesuai, Silahkan Ubah Dahulu Ke Format "
                           "'DD/MM/YYYY'"));
        EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
        ASSERT_EQ(commands->started.size(), 1);
        // The command was stored in the settings as one line, 'regional-settings --panel'. It must
        // be started as a program and one argument, not as one name with a blank in it.
        EXPECT_EQ(commands->started[0],
                  (QStringList{QStringLiteral("regional-settings"), QStringLiteral("--panel")}));
    }
}

TEST_F(StartUp, AMissingRegionalSettingsCommandIsReported) {
    mv::Settings::setShortDatePattern(QStringLiteral("MM/dd/yyyy"));
    // Without the entry there is nothing to start. The start still ends at the date check, and a
    // second message takes the place of the command.
    mv::Settings::open()->remove(QStringLiteral("Commands/RegionalSettings"));
    EXPECT_EQ(start(), Outcome::Ended);
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_FALSE(messages->shown()[1].text.isEmpty());
    EXPECT_TRUE(commands->started.isEmpty());
}

TEST_F(StartUp, AnUnexpectedFailureLeavesOnlyExitAndHelp) {
    // A missing table is another matter than an empty one: an empty profile is asked for and gives
    // Ended, while here the query itself fails and the outcome is Failed.
    db.connection().execute(QStringLiteral("DROP TABLE PROFILE"));
    EXPECT_EQ(start(), Outcome::Failed);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("PROFILE")))
        << messages->texts()[0].toStdString();
    // After a failure even the login is off, since nothing behind it was made ready. Exit and help
    // have to stay on, or the window would offer no way out.
    EXPECT_FALSE(enabled(*menu, "mnuLogin"));
    EXPECT_FALSE(enabled(*menu, "mnuSetting"));
    EXPECT_FALSE(enabled(*menu, "mnuPPh"));
    EXPECT_FALSE(enabled(*menu, "mnuTools"));
    EXPECT_TRUE(enabled(*menu, "mnuExit"));
    EXPECT_TRUE(enabled(*menu, "mnuHelp"));
}

TEST_F(StartUp, AReferenceFileThatGivesNoWholeRowsIsRefusedAndTheShippedOneLoadsNextTime) {
    struct Damage {
        // Each damage is a function from the whole bytes to the spoiled ones, so the same three
        // can be applied to every reference file.
        const char* what;
        std::function<QByteArray(const QByteArray&)> apply;
    } damages[] = {
        {"empty", [](const QByteArray&) { return QByteArray(); }},
        {"headless", [](const QByteArray& b) { return QByteArray("\r\n") + b; }},
        // Cut inside its last line: what is left of it may still read as a row ("30" cut to "3").
        {"cut short", [](const QByteArray& b) { return b.left(b.size() - 3); }},
    };
    // A first start loads all four tables. Each round then drops one of them and spoils one file,
    // so the single message below can only come from that file.
    ASSERT_EQ(start(), Outcome::Ready);
    menu.reset();
    const mv::Connection cn = db.connection();
    for (const Reference& r : kReferences) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(r.file) + ", " + d.what);
            // There is no IF EXISTS here: the table must be there, because the end of each round
            // has loaded it again. If it is not, the round before has failed.
            cn.execute(QStringLiteral("DROP TABLE ") + QLatin1StringView(r.table));
            messages->clear();
            writeFile(r.file, d.apply(shipped(r.file)));
            EXPECT_EQ(start(), Outcome::Ended);
            ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
            EXPECT_EQ(messages->texts()[0],
                      QLatin1StringView(r.invalid) + QStringLiteral("\nSilahkan Hubungi Admin Anda."));
            // A file cut short has good rows in front of the cut. Had they been kept, the next
            // start would take the table for loaded and the missing rows would never come.
            EXPECT_FALSE(cn.tableExists(QLatin1StringView(r.table)));
            menu.reset();

            writeFile(r.file, shipped(r.file));
            messages->clear();
            EXPECT_EQ(start(), Outcome::Ready) << messages->texts().join(u'|').toStdString();
            EXPECT_GT(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1StringView(r.table)).toInt(),
                      0);
            menu.reset();
        }
    }
}

TEST_F(StartUp, AnEmptyReferenceTableLeftByAnEarlierReleaseIsLoadedAgain) {
    ASSERT_EQ(start(), Outcome::Ready);
    menu.reset();
    // The tables stay, but without a row. A start that only asked whether a table exists would
    // leave them empty for good, so the decision to load has to look at the rows.
    for (const Reference& r : kReferences)
        db.connection().execute(QStringLiteral("DELETE FROM ") + QLatin1StringView(r.table));
    EXPECT_EQ(start(), Outcome::Ready);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PER178_2006")), 19);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW")), 0);
}

// The 2009 table holds rates on gross income: technical, management and
// consulting services are withheld at 2 %, not at the 30 of the older
// regulation's deemed net income that earlier files gave them.
TEST_F(StartUp, TheServicesRatesOf2009AreMendedAndARateTheUserSetStays) {
    EXPECT_TRUE(shipped("REF_JASA_PMK244.csv")
                    .startsWith("00;;23;0\r\n01;Jasa Teknik;23;2\r\n02;Jasa Manajemen;23;2\r\n03;"));
    ASSERT_EQ(start(), Outcome::Ready);
    menu.reset();
    const mv::Connection cn = db.connection();
    // A missing row reads as 0, which equals none of the rates expected below, so a row lost in
    // the mending fails here too and needs no count of its own.
    const auto rate = [&](const char* code) {
        return cn
            .scalar(QStringLiteral(
                        "SELECT TARIF_NETTO FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = ? AND PASAL = 23"),
                    {QLatin1StringView(code)})
            .toDouble();
    };
    for (const char* code : {"01", "02", "03"}) EXPECT_EQ(rate(code), 2) << code;
    // A table loaded from an earlier file, and one rate the user set since.
    cn.execute(QStringLiteral(
        "UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 30 WHERE KODE_KOMODITI IN ('01', '03', '04')"));
    // Code 02 is one of the three services to be mended, but its 5 is not the old 30. Codes 01 and
    // 03 at 30 therefore become 2, while 02 keeps 5: the stored value decides together with the
    // code.
    cn.execute(QStringLiteral("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 5 WHERE KODE_KOMODITI = '02'"));
    // The second start finds 01 and 03 already at 2 and must change nothing more.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(start(), Outcome::Ready);
        menu.reset();
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(rate("01"), 2);
        EXPECT_EQ(rate("02"), 5);
        EXPECT_EQ(rate("03"), 2);
        EXPECT_EQ(rate("04"), 30);  // no service of the three
    }
}

// The PPh 15 rates that older databases shipped as 0 (which the rate
// settings never store) take the rates of the shipping and airline fees at
// the start; a rate the user set stays, a missing row stays missing, and
// the other articles' rows at 0 stay at 0.
TEST_F(StartUp, ThePph15RatesShippedAsZeroTakeTheirRatesAndARateTheUserSetStays) {
    const mv::Connection cn = db.connection();
    // Lists the rates as text, such as '15 F113313 Tarif 1.2', in a fixed order so that whole
    // lists can be compared. One row of article 21 with rate 0 comes along as a control: a step
    // that filled every zero would change it.
    const auto rates = [&] {
        QStringList out;
        mv::Cursor c = cn.cursor(QStringLiteral(
            "SELECT PASAL, KODE_FORM, ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE "
            "PASAL = 15 OR (PASAL = 21 AND KODE_FORM = 'F113302' AND ITEM_PENGHASILAN = 'B14_1') ORDER BY "
            "PASAL, KODE_FORM"));
        while (c.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(c.value(0).toString(), c.value(1).toString(), c.value(2).toString(),
                            c.value(3).toString());
        return out;
    };
    // A new database ships the rates.
    EXPECT_EQ(rates(),
              (QStringList{QStringLiteral("15 F113313 Tarif 1.2"), QStringLiteral("15 F113314 Tarif 2.64"),
                           QStringLiteral("15 F113315 Tarif 1.8"), QStringLiteral("21 F113302 B14_1 0")}));
    // The cases run one after another over the same database, and each starts from what the one
    // before left. That is why F113314 still stands at 3 in the last case, which itself only
    // deletes a row.
    const struct {
        const char* what;
        const char* setUp;
        QStringList after;
    } cases[] = {
        {"shipped at 0",
         "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 0 WHERE PASAL = 15",
         {QStringLiteral("15 F113313 Tarif 1.2"), QStringLiteral("15 F113314 Tarif 2.64"),
          QStringLiteral("15 F113315 Tarif 1.8"), QStringLiteral("21 F113302 B14_1 0")}},
        {"one set by the user",
         "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = CASE KODE_FORM WHEN 'F113314' "
         "THEN 3 ELSE 0 END WHERE PASAL = 15",
         {QStringLiteral("15 F113313 Tarif 1.2"), QStringLiteral("15 F113314 Tarif 3"),
          QStringLiteral("15 F113315 Tarif 1.8"), QStringLiteral("21 F113302 B14_1 0")}},
        {"one missing",
         "DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15 AND KODE_FORM = 'F113315'",
         {QStringLiteral("15 F113313 Tarif 1.2"), QStringLiteral("15 F113314 Tarif 3"),
          QStringLiteral("21 F113302 B14_1 0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(QString::fromLatin1(c.setUp));
        // The second run shows that a rate filled in once is not touched again and that a row
        // which is missing does not come back later.
        for (int run = 1; run <= 2; ++run) {
            ASSERT_EQ(start(), Outcome::Ready);
            menu.reset();
            EXPECT_EQ(rates(), c.after) << run;
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(StartUp, TheCigaretteRateOfTheOlderFilesIsMendedAndARateTheUserSetStays) {
    ASSERT_EQ(start(), Outcome::Ready);
    menu.reset();
    const mv::Connection cn = db.connection();
    // Collects every rate stored for this one item, not just the first. A mending that inserted a
    // row in place of changing the one there would give a list of two and fail.
    const auto rows = [&] {
        QStringList out;
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 22 "
                                     "AND KODE_FORM = 'F113305' AND ITEM_PENGHASILAN = 'B2' ORDER BY "
                                     "rowid"));
        while (c.next()) out << c.value(0).toString();
        return out;
    };
    EXPECT_EQ(rows(), QStringList{QStringLiteral("0.15")});
    // Only the stored 1.5 is taken for the old mistake and becomes 0.15. A right rate, a rate of 2
    // and even a 0 stay, unlike the PPh 15 rates, where a 0 is filled in.
    const struct {
        double stored;
        const char* after;
    } cases[] = {{1.5, "0.15"}, {0.15, "0.15"}, {2, "2"}, {0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        cn.execute(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = 22 AND "
                                  "KODE_FORM = 'F113305' AND ITEM_PENGHASILAN = 'B2'"),
                   {c.stored});
        for (int run = 1; run <= 2; ++run) {
            // The step runs by itself here, without a whole start, so a change in the rate can
            // come from nothing else. Running it twice shows that 0.15 is not mended a second
            // time.
            mCreaTable steps;
            steps.pMendTarifRokok();
            EXPECT_EQ(rows(), QStringList{QLatin1StringView(c.after)}) << run;
        }
    }
    cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 22 AND KODE_FORM = 'F113305'"));
    {
        mCreaTable steps;
        // With no row for the item there is nothing to mend, and the step must not add one.
        steps.pMendTarifRokok();
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A new database starts with the six PPh 22 commodities; a table that
// holds any PPh 22 commodity keeps what it holds; a start cut short leaves
// the six whole or none.
TEST_F(StartUp, TheDefaultPph22CommoditiesComeOnceAndWhole) {
    const mv::Connection cn = db.connection();
    // Writes each PPh 22 commodity as code, name and rate with bars between, in the order of the
    // codes, so that one comparison covers the number of rows, their content and any doubling.
    const auto commodities = [&] {
        QStringList out;
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM JENIS_KOMODITI "
                                     "WHERE PASAL = 22 ORDER BY KODE_KOMODITI"));
        while (c.next())
            out << QStringList{c.value(0).toString(), c.value(1).toString(), c.value(2).toString()}.join(
                u'|');
        return out;
    };
    const QStringList six{QStringLiteral("01|PREMIX/SUPER TT|0.3"), QStringLiteral("02|SOLAR|0.3"),
                          QStringLiteral("03|PREMIUM|0.3"),         QStringLiteral("04|MINYAK TANAH|0.3"),
                          QStringLiteral("05|GAS LPG|0.3"),         QStringLiteral("06|PELUMAS|0.3")};
    // The same table also holds the services of article 23. They are counted before and after,
    // because filling the list for article 22 must leave them as they are.
    const int services = count(QStringLiteral("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = 23"));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(start(), Outcome::Ready);
        menu.reset();
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(commodities(), six);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = 23")), services);

    // The user's own list, even of one commodity, stays as it is.
    cn.execute(QStringLiteral("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
    // The values follow the column order of the table: code, name, article and rate. One row for
    // article 22 is enough to make the step leave the list alone, so none of the six may join it.
    cn.execute(QStringLiteral("INSERT INTO JENIS_KOMODITI VALUES ('07', 'MINYAK BAKAR', 22, 2.5)"));
    {
        mCreaTable steps;
        steps.pAddKomoditiPPh22();
    }
    EXPECT_EQ(commodities(), QStringList{QStringLiteral("07|MINYAK BAKAR|2.5")});

    // A fault at each statement of the step: none or all six, no message.
    cn.execute(QStringLiteral("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
    int statements = 0;
    {
        // A run without a fault, to learn how many statements the step takes. Clearing comes first
        // so that the statements of the test before it are not counted.
        mv::FaultInjection::clear();
        mCreaTable steps;
        steps.pAddKomoditiPPh22();
        statements = mv::FaultInjection::statementCount();
    }
    // The step has to consist of several statements, or the loop below would hardly try an
    // interruption in the middle.
    ASSERT_GE(statements, 2);
    for (int n = 1; n <= statements; ++n) {
        SCOPED_TRACE(n);
        cn.execute(QStringLiteral("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        mv::FaultInjection::clear();
        // Makes the statement with this number fail. The rows were deleted before the fault was
        // set, so the step meets an empty list and the fault falls inside the step, not on the
        // deletion.
        mv::FaultInjection::failStatement(n);
        {
            mCreaTable steps;
            steps.pAddKomoditiPPh22();
        }
        // Cleared before the table is read, so that a fault which is still pending cannot strike
        // the check.
        mv::FaultInjection::clear();
        const QStringList after = commodities();
        // Either result is right: a start cut short may leave nothing, which the next one fills.
        // Between one and five rows would be wrong for good, as the step takes any row for the
        // user's own list.
        EXPECT_TRUE(after.isEmpty() || after == six) << after.join(u' ').toStdString();
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(StartUp, FaultsInAReferenceLoadLeaveTheDatabaseAsItWas) {
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(r.file);
        // An empty table is loaded again, so every step runs: the check,
        // the removal, the creation and each row.
        db.connection().execute(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1StringView(r.table));
        ASSERT_TRUE(ReferenceFile::load(r.kind));
        db.connection().execute(QStringLiteral("DELETE FROM ") + QLatin1StringView(r.table));
        // Runs the load again and again with a fault at another statement each time. The first
        // function gives the state that a failed load must leave unchanged, the second tells
        // whether the load succeeded.
        const int swept = mv::test::sweepFaults(
            *messages, [&] { return mv::test::snapshot(db.connection(), {QLatin1StringView(r.table)}); },
            [&] { return ReferenceFile::load(r.kind); });
        // A load that failed before its rows would be swept after a few statements. More than ten
        // means that the faults also struck while rows were being written.
        EXPECT_GT(swept, 10);
        // After the sweep the table holds rows, so the load did get through once no fault was left
        // to stop it.
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1StringView(r.table)), 0);
    }
}

TEST_F(StartUp, AnOlderDatabaseGainsTheIndexesOfANewOne) {
    const mv::Connection cn = db.connection();
    // Every index of the document store and the payment slips, with its
    // columns in order.
    const auto indexes = [&cn] {
        // Gives one line for each index, its name and its columns as they stand in it. Indexes
        // that SQLite makes by itself for a key have no SQL text and are left out. The order of
        // the columns is part of the line, because it decides which searches an index can serve.
        QStringList all;
        mv::Cursor names = cn.cursor(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND "
                           "tbl_name IN ('DS_FORM_INDUK', 'datSSP') ORDER BY name"));
        while (names.next()) {
            const QString name = names.value(0).toString();
            QStringList columns;
            mv::Cursor c =
                cn.cursor(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {name});
            while (c.next()) columns << c.value(0).toString();
            all << name + QStringLiteral(": ") + columns.join(QStringLiteral(", "));
        }
        return all.join(u'\n').toStdString();
    };
    // Taken before anything is changed: the indexes of a new database are the measure, so a later
    // index need not be entered in this test.
    const std::string fresh = indexes();
    // As an earlier release created them: no number indexes, no next-line
    // index, and the payment slip's day ahead of its receipt number.
    cn.execute(QStringLiteral("DROP INDEX DS_FORM_INDUK_NUMBER"));
    cn.execute(QStringLiteral("DROP INDEX DS_FORM_LAMPIRAN_NEXT"));
    cn.execute(QStringLiteral("DROP INDEX DAT_SSP_PPh22_NUMBER"));
    cn.execute(QStringLiteral("DROP INDEX datSSP_RECEIPT"));
    // This index bears a name that a new database does not have. Adding the missing indexes is
    // therefore not enough for equal lists; the start also has to drop this one.
    cn.execute(QStringLiteral(
        "CREATE INDEX datSSP_SLIP ON datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, TglSSP, NTPP)"));
    // Makes sure that the setting back has taken effect. Otherwise the comparison after the start
    // would hold without any upgrade.
    ASSERT_NE(indexes(), fresh);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        messages->clear();
        ASSERT_EQ(start(), Outcome::Ready);
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        menu.reset();
        EXPECT_EQ(indexes(), fresh);
    }
}

TEST_F(StartUp, FaultsInTheUpgradesNeverLeaveAWrongRow) {
    // An older database, as the upgrades meet it.
    const auto older = [](const mv::Connection& cn) {
        cn.execute(QStringLiteral("DELETE FROM RefPTKP"));
        cn.execute(QStringLiteral(
                       "INSERT INTO RefPTKP (PTKP, PTKPTanggungan, TglAwal, TglAkhir) VALUES (?, ?, ?, ?)"),
                   {13200000.0, 1200000.0, QDate(2006, 1, 1), QDate(2010, 12, 31)});
        cn.execute(
            QStringLiteral("DELETE FROM refSchForm WHERE NmForm IN ('F113306_2009', 'F113203_2009', "
                           "'F113204_2009')"));
        cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL IN (1736, 2136)"));
        cn.execute(QStringLiteral("DROP TABLE IF EXISTS SETTING_PS_17_UU36"));
        cn.execute(
            QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 1.5 WHERE PASAL = 22 AND "
                           "KODE_FORM = 'F113305' AND ITEM_PENGHASILAN = 'B2'"));
    };
    // Calls the steps directly and not through a start, so that the counted statements are theirs
    // alone and every number in the loop below falls on one of them.
    const auto upgrade = [] {
        mCreaTable steps;
        steps.pCreateTarif17UU36();
        steps.pAddTarifUU36();
        steps.pUpdatePTKP2009();
        steps.pMendTarifRokok();
        steps.pAddSchemaF113306_2009();
        steps.pAddSchemaF113203_2009();
        steps.pAddSchemaF113204_2009();
    };
    // Takes away the first field of each row, up to the first bar, and sorts: '5|a|b' becomes
    // 'a|b'. Lines that open with two dashes and a blank are kept whole. Two snapshots are then
    // equal when they hold the same rows, whatever their places, and a doubled row still shows.
    const auto rowsOf = [](QStringList snapshot) {
        for (QString& row : snapshot)
            if (!row.startsWith(QLatin1StringView("-- "))) row = row.section(u'|', 1);
        snapshot.sort();
        return snapshot;
    };
    // The tables the upgrades write.
    const QStringList upgraded{QStringLiteral("SETTING_PS_17_UU36"), QStringLiteral("SETTING_TARIF_PPH"),
                               QStringLiteral("RefPTKP"), QStringLiteral("refSchForm")};
    QStringList landed;
    int statements = 0;
    {
        // Shows what the upgrades give when nothing fails, and how many statements they take. The
        // block ends the life of this database before the faulted one is made.
        mv::test::TempDatabase clean;
        older(clean.connection());
        mv::FaultInjection::clear();
        upgrade();
        statements = mv::FaultInjection::statementCount();
        landed = mv::test::snapshot(clean.connection(), upgraded);
    }
    ASSERT_GT(statements, 10);
    // A start cut short by a failing statement leaves nothing that the next
    // start does not put right: no second row, no lost one.
    mv::test::TempDatabase faulted;
    older(faulted.connection());
    // The file is copied while no connection holds it, so the copy is complete. It serves as the
    // pattern for every round, which is quicker than setting the database back by statements and
    // cannot disturb their count.
    mv::Connection::closeAllOn(faulted.file());
    const QString olderFile = faulted.folder() + QStringLiteral("/older.db");
    ASSERT_TRUE(QFile::copy(faulted.file(), olderFile));
    for (int n = 1; n <= statements; ++n) {
        SCOPED_TRACE(n);
        // The connection has to go before its file is replaced; one left open would go on with the
        // deleted file of the round before.
        mv::Connection::closeAllOn(faulted.file());
        QFile::remove(faulted.file());
        ASSERT_TRUE(QFile::copy(olderFile, faulted.file()));
        messages->clear();
        // The first run is cut short at this statement, the second goes through undisturbed like
        // the next start. Only the state after both is compared, so a step may leave work undone
        // as long as a later run can finish it.
        mv::FaultInjection::failStatement(n);
        upgrade();
        mv::FaultInjection::clear();
        upgrade();
        // A failing upgrade step keeps silent; the user need not be told of work that the next
        // start does again.
        EXPECT_TRUE(messages->shown().isEmpty());
        // The same rows, though a row put right later may stand in another place.
        EXPECT_EQ(rowsOf(mv::test::snapshot(faulted.connection(), upgraded)).join(u'\n').toStdString(),
                  rowsOf(landed).join(u'\n').toStdString());
    }
}

TEST_F(StartUp, ADatabaseThatCannotBeWrittenIsToldOnceAndTheProgramEnds) {
    // Two ways of not being able to write, each with its own words in the message: the file itself
    // is closed, or the file could be written but its folder takes no new file.
    struct Case {
        const char* what;
        QFile::Permissions file;
        const char* reason;
    } cases[] = {
        {"read-only file", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
         "File Tersebut Hanya Dapat Dibaca"},
        {"read-only folder",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
             QFile::WriteOther,
         "Foldernya Hanya Dapat Dibaca"},
    };
    const QString ini = QString::fromLocal8Bit(qgetenv("ODBCINI"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without root the helper closes the file along with the folder, so the case in which the
        // folder alone is at fault cannot be set up and is passed over.
        if (::geteuid() != 0 && QLatin1StringView(c.what) == QLatin1StringView("read-only folder")) continue;
        // A folder anyone may enter, holding a database its owner alone may change.
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/morvane-ro-XXXXXX"));
        ASSERT_TRUE(folder.isValid());
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                 QFile::ExeGroup);
        const QString file = folder.path() + QStringLiteral("/Morvane.db");
        // Closed first, so that the copied file is complete on disk.
        mv::Connection::closeAllOn(db.file());
        ASSERT_TRUE(QFile::copy(db.file(), file));
        ASSERT_TRUE(QFile::setPermissions(file, c.file));
        // The data source entry beside it, where the child can read it.
        const QString entryFile = folder.path() + QStringLiteral("/odbc.ini");
        QFile entry(entryFile);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[riDArIzed]\nDatabase=%1\n").arg(file).toUtf8());
        entry.close();
        // The child inherits the environment, so the variable is set before the fork and points to
        // the copy. The old value is put back after the check, for the next round and for the
        // fixture's own database.
        qputenv("ODBCINI", QFile::encodeName(entryFile));
        messages->clear();
        // A failed expectation inside the child would never reach this process, so the check
        // returns a plain yes or no. The messages go to the error output, where they can still be
        // read when the answer is no.
        const bool told = inProcessThatCannotWrite(file, [&] {
            const Outcome outcome = start();
            const bool once = outcome == Outcome::Ended && messages->shown().size() == 1 &&
                              messages->shown()[0].title == QStringLiteral("CONNECTION ERROR") &&
                              messages->shown()[0].text.startsWith(
                                  QStringLiteral("File Database [%1] Tidak Dapat Ditulis, %2 (3027)")
                                      .arg(file, QLatin1StringView(c.reason)));
            if (!once) std::fprintf(stderr, "%s\n", qPrintable(messages->texts().join(u'|')));
            return once;
        });
        qputenv("ODBCINI", QFile::encodeName(ini));
        EXPECT_TRUE(told);
    }
}

TEST_F(StartUp, EveryArticleStartsAtTheCurrentMonthNotEditable) {
    // Moves the clock before the start, to a month and year other than the fixture's, so that a
    // period fixed at March 2009 would be noticed. January also shows that a one-digit month is
    // written 01.
    clock->set(QDateTime(QDate(2010, 1, 15), QTime(8, 0)));
    ASSERT_EQ(start(), Outcome::Ready);
    Shell& s = shell();
    for (int article : {4, 15, 21, 22, 23}) {
        Shell::Period& p = s.period(article);
        EXPECT_EQ(p.month, QStringLiteral("01")) << article;
        EXPECT_EQ(p.year, QStringLiteral("2010")) << article;
        EXPECT_EQ(p.correction, QStringLiteral("0")) << article;
        // At this point no period is open for editing; the start sets the month but activates none
        // of the five articles.
        EXPECT_FALSE(p.active) << article;
    }
    EXPECT_TRUE(s.gSkema2009.isFirst());
}
