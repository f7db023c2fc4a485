// Creates, computes and saves PPh 21 slips into one period through the slip
// class, as the slip window does, and runs the same statements by hand (one
// prepared transaction per save, straight on SQLite) on a copy of the same
// database in the same process. Prints both rates and their ratio, for the
// save and for the creation and computation of a slip.
//
// The two take turns in rounds, so that a busy machine slows both alike.
// Each save is one transaction: the slip, the counter, the list line, the
// list totals and the return.

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <stdexcept>
#include <vector>

#include "CF113201.h"
#include "CF113301.h"
#include "Pph21Period.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

using bench::kNpwp;
const QString kProvisional = QStringLiteral("TempleteKodeNoBukti");

QString slipNumber(int i) {
    return QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0'));
}

// One slip through the class, as the window does it.
struct ClassSlip {
    qint64 createNs = 0;
    qint64 saveNs = 0;
    int saved = 0;

    void run(int i) {
        QElapsedTimer t;
        t.start();
        CF113301 slip;
        slip.pCreateF113301Hdr(kNpwp, QStringLiteral("PT BENCH"), 3, 2009, kProvisional, 0,
                               QStringLiteral("JL. BENCH 1"));
        slip.pGetDataF113301(kNpwp, 3, 2009, kProvisional, 0);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk3302(1);
        slip.aNoBukti(slipNumber(i));
        slip.aNPWPLT(QStringLiteral("0987654321%1").arg(i % 100000, 5, 10, QLatin1Char('0')));
        slip.aNMWPLT(QStringLiteral("PENERIMA %1").arg(i));
        slip.aALM(QStringLiteral("JL. MAWAR %1").arg(i));
        slip.aCMB1(i % 3);
        slip.aB13(1000000 + i);
        slip.aB16(50000);
        slip.aB33(5000000 + 1000 * (i % 50));
        slip.aB93(2000000);
        slip.aB94(33.33);
        slip.pHitPjk3302(1);
        createNs += t.nsecsElapsed();
        t.restart();
        mv::ActionScope scope;  // the window's
        if (slip.pUpdate() && scope.commit()) ++saved;
        saveNs += t.nsecsElapsed();
    }
};

// SQLite without any layer: prepared once, reset and bound on each use.
class Raw {
  public:
    explicit Raw(const QString& file) {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open the raw database");
        sqlite3_busy_timeout(db_, 5000);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
    }
    ~Raw() {
        for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        statements_.push_back(s);
        return s;
    }
    // Each write of a save changes one row; anything else would flatter the baseline.
    void expectOneRow() {
        if (sqlite3_changes(db_) != 1) throw std::runtime_error("a write changed no row");
    }
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }

    // Binds the values, runs the statement to its end, and gives the first
    // column of its first row (the row identity or the counter it read).
    qint64 run(sqlite3_stmt* s, const QVariantList& values) {
        sqlite3_reset(s);
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values[i];
            if (v.typeId() == QMetaType::QString) {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(s, i + 1, text.constData(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(s, i + 1, v.toDouble());
            } else {
                sqlite3_bind_int64(s, i + 1, v.toLongLong());
            }
        }
        qint64 first = 0;
        bool any = false;
        for (int rc; (rc = sqlite3_step(s)) != SQLITE_DONE;) {
            if (rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
            // Every column is read, as a loader reads the whole row.
            for (int c = 0; c < sqlite3_column_count(s); ++c) sqlite3_column_text(s, c);
            if (!any) first = sqlite3_column_int64(s, 0);
            any = true;
        }
        return first;
    }

  private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// The statements of one slip written by hand, with the texts the class wrote.
struct RawSlip {
    explicit RawSlip(const QString& file) : raw(file) {}
    Raw raw;
    QString provisionalText, slipText, lineText, listText, returnText;
    qint64 createNs = 0;
    qint64 saveNs = 0;

    sqlite3_stmt* begin = raw.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = raw.prepare("COMMIT");
    sqlite3_stmt* clearProvisional = raw.prepare(
        "DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113301' AND MS_PAJAK = 3 AND TH_PAJAK = "
        "2009 "
        "AND KD_PEMBETULAN_KE = 0 AND JENIS_DOKUMEN = '02' AND NOBUKTI = ?");
    sqlite3_stmt* insertProvisional = raw.prepare(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113301', '02', 3, 2009, 0, ?, "
        "'111', ?, "
        "'10/04/2009', '10/04/2009', '-')");
    sqlite3_stmt* readSlip = raw.prepare(
        "SELECT rowid, * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113301' AND JENIS_DOKUMEN = '02' "
        "AND MS_PAJAK = 3 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ? AND KD_JENIS_PAJAK = "
        "'111'");
    sqlite3_stmt* rates = raw.prepare(
        "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 21 AND KODE_FORM = "
        "'F113301' ORDER BY ITEM_PENGHASILAN");
    sqlite3_stmt* brackets =
        raw.prepare("SELECT LAPISAN_0, LAPISAN_1, LAPISAN_2, LAPISAN_3 FROM SETTING_PS_17_UU36");
    sqlite3_stmt* bracketRates = raw.prepare(
        "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 1736 ORDER BY "
        "ITEM_PENGHASILAN");
    sqlite3_stmt* numberSlip =
        raw.prepare("UPDATE DS_FORM_INDUK SET NOBUKTI = ?, DAT_FORM = ? WHERE rowid = ?");
    sqlite3_stmt* readCounter =
        raw.prepare("SELECT NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21");
    sqlite3_stmt* writeCounter = raw.prepare("UPDATE SETTING_NOBUKTI_PPH SET NO_URUT = ? WHERE PASAL = 21");
    sqlite3_stmt* deleteLine = raw.prepare(
        "DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND MS_PAJAK = 3 AND TH_PAJAK = 2009 "
        "AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ? AND COLLNO = 0");
    sqlite3_stmt* insertLine = raw.prepare(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113201', 3, 2009, 0, 0, 0, ?, ?)");
    sqlite3_stmt* readList = raw.prepare(
        "SELECT rowid, * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'D113201' AND MS_PAJAK = 3 "
        "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0");
    sqlite3_stmt* readReturn = raw.prepare(
        "SELECT rowid, * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113201' AND MS_PAJAK = 3 "
        "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0");
    sqlite3_stmt* writeDocument = raw.prepare("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE rowid = ?");

    void run(int i) {
        QElapsedTimer t;
        t.start();
        raw.run(clearProvisional, {kNpwp, kProvisional});
        raw.run(begin, {});
        raw.run(insertProvisional, {kNpwp, kProvisional, provisionalText});
        raw.run(commit, {});
        const qint64 slipRow = raw.run(readSlip, {kNpwp, kProvisional});
        raw.run(rates, {});
        raw.run(brackets, {});
        raw.run(bracketRates, {});
        createNs += t.nsecsElapsed();
        t.restart();
        const QString number = slipNumber(i);
        raw.run(begin, {});
        raw.run(readSlip, {kNpwp, kProvisional});
        raw.run(numberSlip, {number, slipText, slipRow});
        raw.expectOneRow();
        const qint64 counter = raw.run(readCounter, {});
        raw.run(writeCounter, {QString::number(counter + 1).rightJustified(6, u'0')});
        raw.expectOneRow();
        raw.run(deleteLine, {number});
        raw.run(insertLine, {number, lineText});
        raw.expectOneRow();
        raw.run(writeDocument, {listText, raw.run(readList, {kNpwp})});
        raw.expectOneRow();
        raw.run(writeDocument, {returnText, raw.run(readReturn, {kNpwp})});
        raw.expectOneRow();
        raw.run(commit, {});
        saveNs += t.nsecsElapsed();
    }
};

QString storedText(const mv::Connection& cn, const QString& sql, const QVariantList& params) {
    return cn.scalar(sql, params).toString();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    constexpr int kRound = 50;
    mv::ScopedScriptedMessages messages;

    mv::test::TempDatabase db;
    {
        // The data source entry as on a user's machine: written long ago.
        QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
        if (ini.open(QIODevice::ReadWrite))
            ini.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    const mv::Connection cn = db.connection();
    // What start-up adds: the brackets of the 2008 law.
    cn.execute(
        QStringLiteral("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, "
                       "LAPISAN_2 DOUBLE, LAPISAN_3 DOUBLE)"));
    cn.execute(QStringLiteral("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
    cn.execute(
        QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, KODE_FORM) "
                       "VALUES (1736, 'Lapisan1', 5, '-'), (1736, 'Lapisan2', 15, '-'), "
                       "(1736, 'Lapisan3', 25, '-'), (1736, 'Lapisan4', 30, '-')"));
    bench::createMarchReturn(QStringLiteral("JL. BENCH 1"));

    // One slip first: it writes the counter and the list header, and its
    // texts are what the hand-written saves store.
    ClassSlip bySlipClass;
    bySlipClass.run(1);
    const QString rawFile = db.folder() + QStringLiteral("/Raw.db");
    cn.execute(QStringLiteral("VACUUM INTO ?"), {rawFile});
    RawSlip byHand(rawFile);
    const QString document =
        QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = ? ORDER BY rowid DESC");
    byHand.slipText = storedText(cn, document, {QStringLiteral("F113301")});
    byHand.provisionalText = byHand.slipText.section(u';', 0, 7);
    byHand.listText = storedText(cn, document, {QStringLiteral("D113201")});
    byHand.returnText = storedText(cn, document, {QStringLiteral("F113201")});
    byHand.lineText = storedText(cn, QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN"), {});
    bySlipClass = ClassSlip();

    try {
        for (int i = 2; i < slips + 2; i += kRound) {
            const int end = std::min(i + kRound, slips + 2);
            for (int k = i; k < end; ++k) bySlipClass.run(k);
            for (int k = i; k < end; ++k) byHand.run(k);
        }
    } catch (const std::exception& e) {
        QTextStream(stderr) << "hand-written statements failed: " << e.what() << Qt::endl;
        return 1;
    }

    QTextStream out(stdout);
    const auto rate = [&](qint64 ns) { return qint64(slips / (ns / 1e9)); };
    const auto line = [&](const char* what, qint64 classNs, qint64 rawNs) {
        out << what << ": slip class " << rate(classNs) << "/s, hand-written statements " << rate(rawNs)
            << "/s, ratio " << QString::number(double(classNs) / double(rawNs), 'f', 2) << Qt::endl;
    };
    out << "PPh 21 slips: " << bySlipClass.saved << " of " << slips << " saved into one period" << Qt::endl;
    line("save (CF113301::pUpdate)", bySlipClass.saveNs, byHand.saveNs);
    line("creation and computation", bySlipClass.createNs, byHand.createNs);
    if (!messages->shown().isEmpty()) out << "first message: " << messages->shown().first().text << Qt::endl;
    return bySlipClass.saved == slips ? 0 : 1;
}
