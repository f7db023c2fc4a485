// Records what this build stores and writes over one lifecycle of every
// family, as text files, so that two builds (before and after a
// restructuring) can be compared byte for byte: scripts/compare-builds.sh.
//
//     bench_lifecycle_record [slips] [OUT_FOLDER]
//
// On a fresh database, with today fixed: the profile, the set-up of 05/2009
// of every family; the families' slip export files (every slip form of the
// article in turn, `slips` rows; tests/support's sample files) read as the
// import window reads a file and stored through the slip import; PPh 23
// slips saved, edited and deleted through the slip class as its window drives
// it; one slip of every family deleted through its registered slip class; an
// SSP/PBK file imported; correction 1 of every family set up. Then written to
// OUT_FOLDER (the scratch folder when none is given, which goes at the end):
//   tables/NAME.txt    every row of every table, ordered by all its columns,
//                      the record dates (TGL_REKAM, TGL_UBAH) as 01/01/2000
//   reporting/NAME.txt the deciphered reporting file of each family's return
//   slips/NAME.txt     the slip export file of each family
//   ssppbk/NAME.txt    the SSP/PBK export file of each family
// Any step that fails ends the run with its messages and exit status 1.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "CEksporBP.h"
#include "CEksporSSPPBK.h"
#include "CF113306_2009.h"
#include "CImporSSPPBK.h"
#include "CLaporData.h"
#include "CSSP.h"
#include "CodeSets.h"
#include "ReportingFile.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "SlipDocument.h"
#include "SlipImport.h"
#include "SspPbkFile.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/test/ScriptedServices.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/SlipFiles.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QString::fromLatin1(mv::test::kSlipAgentNpwp);
const QString kName = QStringLiteral("PT CONTOH");
const QString kAddress = QStringLiteral("JL MERDEKA 1");
constexpr int kMonth = 5;
constexpr int kYear = 2009;
// The families by article, in the order they run.
const int kArticles[] = {21, 22, 23, 4, 15};

struct Failed {
    QString what;
};

void require(bool ok, const QString& what) {
    if (!ok) throw Failed{what};
}

QString articleText(int article) {
    return QString::number(article);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
            QStringLiteral("cannot write ") + path);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    require(f.open(QIODevice::ReadOnly), QStringLiteral("cannot read ") + path);
    return f.readAll();
}

// The payment codes as start-up loads them from the shipped file.
void loadPaymentCodes() {
    CSSP ssp;
    require(ssp.CreateNewRefSSP(), QStringLiteral("the payment codes"));
    for (const QByteArray& line : readFile(QStringLiteral(MORVANE_APP_DATA "/REF_SSP_NEW.csv")).split('\n'))
        if (!line.trimmed().isEmpty())
            require(ssp.InsertDataNewRefSSP(QString::fromLatin1(line.trimmed())),
                    QStringLiteral("a payment code"));
}

void setUpPeriod(int article, const QString& correction) {
    require(SetingSPT::SetupSPT({QStringLiteral("New"), article, kMonth, kYear, correction}) ==
                SetingSPT::Outcome::Done,
            QStringLiteral("set-up of article %1, correction %2").arg(article).arg(correction));
}

// The rows of a slip export file as the import window splits them: the
// title line goes, every other line is one row of ";"-separated fields.
QList<SlipImport::Row> rowsOf(const QByteArray& bytes) {
    QList<SlipImport::Row> rows;
    const QStringList lines = mv::ansi::lines(mv::ansi::decodeFileText(bytes));
    for (int i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) rows << SlipImport::Row{lines[i].split(u';'), i + 1};
    return rows;
}

void importSlipFiles(int slips) {
    for (const int article : kArticles) {
        const mv::test::SlipFile file{articleText(article), kMonth, kYear};
        const QByteArray bytes = mv::test::exportedSlipFile(file, slips);
        require(!bytes.isEmpty(), QStringLiteral("the sample file of article %1").arg(article));
        const SlipImport::Result r =
            SlipImport::run(file.article, {kNpwp, kMonth, kYear, 0}, rowsOf(bytes), file.layout(),
                            SlipImport::Lists{{}, {}, file.collector});
        require(r.kind == SlipImport::Result::Kind::Landed && r.stored == slips,
                QStringLiteral("the import of article %1 (%2 stored)").arg(article).arg(r.stored));
    }
}

// PPh 23 slips through the slip class, as the slip window drives it: three
// new slips on the rent line and an other service, one edited, one deleted.
void pph23Lifecycle() {
    const auto save = [](const QString& number, double gross, double rate) {
        CF113306_2009 s;
        require(s.pCreateF113306_2009Hdr(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), kMonth,
                                         kYear, 0, QStringLiteral("-"), QStringLiteral("114"),
                                         QStringLiteral("user"), kName, kAddress, QDate(kYear, kMonth, 10)) &&
                    s.pGetF113306_2009(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), kMonth, kYear,
                                       0, QStringLiteral("-"), QStringLiteral("114")) &&
                    s.getTaxRate(),
                QStringLiteral("a new PPh 23 slip"));
        s.pAssignStatus(true, false, false);
        require(s.pAssignOldValues() && s.pHitPjk(1), QStringLiteral("a new PPh 23 slip"));
        s.aNPWPLT(QStringLiteral("098765432109000"));
        s.aA63a(gross);
        s.aA65a(rate);
        s.aNoBukti(number);
        s.aTGL_POTONG(QDate(kYear, kMonth, 10));
        s.aNMWPLT(QStringLiteral("CV SUMBER"));
        s.aALMLT(QStringLiteral("JL MAWAR 2"));
        require(s.pHitPjk(1), QStringLiteral("PPh 23 slip ") + number);
        mv::ActionScope scope;
        require(s.pUpdate() && scope.commit(), QStringLiteral("the save of PPh 23 slip ") + number);
    };
    save(QStringLiteral("900001/PPH23"), 3000000, 2);
    save(QStringLiteral("900002/PPH23"), 2000000, 4);
    save(QStringLiteral("900003/PPH23"), 1000000, 2);
    {
        CF113306_2009 s;
        require(s.pGetF113306_2009(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), kMonth, kYear, 0,
                                   QStringLiteral("900003/PPH23"), QStringLiteral("114")),
                QStringLiteral("PPh 23 slip 900003/PPH23"));
        s.pAssignStatus(false, true, false);
        require(s.pAssignOldValues() && s.pHitPjk(1), QStringLiteral("PPh 23 slip 900003/PPH23"));
        s.aA63a(1500000);
        require(s.pHitPjk(1), QStringLiteral("PPh 23 slip 900003/PPH23"));
        mv::ActionScope scope;
        require(s.pUpdate() && scope.commit(), QStringLiteral("the edit of PPh 23 slip 900003/PPH23"));
    }
    CF113306_2009 s;
    require(s.pDeleteF113306_2009(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), kMonth, kYear, 0,
                                  QStringLiteral("900002/PPH23"), QStringLiteral("114")),
            QStringLiteral("the deletion of PPh 23 slip 900002/PPH23"));
}

// The first imported slip of every family (by form and number) goes through
// its registered slip class.
void deleteOneSlipOfEachFamily(const mv::Connection& cn) {
    for (const int article : kArticles) {
        const QString kind = CodeSets::taxKindOfArticle(article);
        mv::Recordset first =
            cn.query(QStringLiteral(
                         "SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                         "KD_JENIS_PAJAK = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = 0 AND "
                         "NOBUKTI LIKE '1000000000000%' ORDER BY KD_FORM, NOBUKTI LIMIT 1"),
                     {kNpwp, kind, kMonth, kYear});
        require(!first.isEmpty(), QStringLiteral("a stored slip of article %1").arg(article));
        first.moveFirst();
        const QString form = first.value(0).toString();
        const QString kindOfDocument = first.value(1).toString(), number = first.value(2).toString();
        const QString what = QStringLiteral("the deletion of %1 %2").arg(form, number);
        // A PPh 23 slip is deleted as its list window deletes it, with its
        // period.
        if (form == u"F113306") {
            CF113306_2009 s;
            require(s.pDeleteF113306_2009(kNpwp, form, kindOfDocument, kMonth, kYear, 0, number, kind), what);
            continue;
        }
        const std::unique_ptr<SlipDocument> slip = SlipClasses::instance().create(CodeSets::formKey(form));
        require(slip != nullptr, QStringLiteral("the slip class of ") + form);
        require(slip->pDel(kNpwp, form, kindOfDocument, kMonth, kYear, 0, number, kind), what);
    }
}

void importSspPbk() {
    QString text = SspPbkFile::title() + QStringLiteral("\r\n");
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral("SSP21;%1;%2;%3;%4/%5/%2;%6;0111;\r\n")
                    .arg(kMonth)
                    .arg(kYear)
                    .arg(1000000000000000LL + i)
                    .arg(10 + i, 2, 10, QLatin1Char('0'))
                    .arg(kMonth, 2, 10, QLatin1Char('0'))
                    .arg(1000 * (i + 1));
    text += QStringLiteral("PBK21;%1;%2;PBK-1;20/%3/%2;5000;;\r\n")
                .arg(kMonth)
                .arg(kYear)
                .arg(kMonth, 2, 10, QLatin1Char('0'));
    mv::ActionScope scope;
    CImporSSPPBK imp;
    for (const SspPbkFile::Line& line : SspPbkFile::readLines(mv::ansi::encode(text)))
        require(imp.pImporSSPPBK(line.fields, kMonth, kYear) != CImporSSPPBK::Outcome::Failed,
                QStringLiteral("the SSP/PBK line ") + line.fields.join(u';'));
    require(imp.pUpdateSPTPPh21(kNpwp, kMonth, kYear) && scope.commit(),
            QStringLiteral("the SSP/PBK import"));
}

// ---------------------------------------------------------------------------
// What is written

QString cellText(const QVariant& v, bool recordDate) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (recordDate) return QStringLiteral("01/01/2000");
    return v.toString();
}

void writeTables(const mv::Connection& cn, const QString& folder) {
    QStringList tables;
    mv::Cursor names = cn.cursor(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name"));
    while (names.next()) tables << names.value(0).toString();
    for (const QString& table : tables) {
        const QList<mv::Field> fields = cn.tableFields(table);
        QStringList columns, order;
        QList<bool> recordDate;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            columns << fields[i].name;
            order << QString::number(i + 1);
            recordDate << (fields[i].name.compare(u"TGL_REKAM", Qt::CaseInsensitive) == 0 ||
                           fields[i].name.compare(u"TGL_UBAH", Qt::CaseInsensitive) == 0);
        }
        QString out = columns.join(u'|') + u'\n';
        // Table names come from the database's own catalogue.
        mv::Cursor rows = cn.cursor(
            QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, order.join(QStringLiteral(", "))));
        while (rows.next()) {
            QStringList cells;
            for (qsizetype i = 0; i < fields.size(); ++i)
                cells << cellText(rows.value(int(i)), recordDate[i]);
            out += cells.join(u'|') + u'\n';
        }
        writeFile(folder + QStringLiteral("/tables/") + table + QStringLiteral(".txt"), out.toUtf8());
    }
}

void writeExchangeFiles(const QString& folder, const QString& scratch) {
    for (const int article : kArticles) {
        const bool layout2009 = article == 4 || article == 23;
        const QString form = CodeSets::returnFormOfTaxKind(CodeSets::taxKindOfArticle(article));
        const QString name =
            QStringLiteral("%1%2%3%4.csv").arg(kMonth, 2, 10, QLatin1Char('0')).arg(kYear).arg(0).arg(form);
        const QString reporting = scratch + u'/' + name;
        {
            CLaporData writer;
            require(
                writer.pEksporDataSPT(
                    article, CodeSets::layoutNamed(form, layout2009 ? CodeSets::k2009 : QLatin1StringView{}),
                    QStringLiteral("%1").arg(kMonth, 2, 10, QLatin1Char('0')), QString::number(kYear), 0,
                    reporting, QStringLiteral("Pemungut"), 1, kNpwp, 0),
                QStringLiteral("the reporting file of article %1").arg(article));
        }
        const ReportingFile::Contents plain = ReportingFile::read(reporting);
        require(plain.ok(), QStringLiteral("the reading of %1: %2").arg(name, plain.error));
        writeFile(QStringLiteral("%1/reporting/%2.txt").arg(folder, name), plain.plain);

        CEksporBP slips;
        const CEksporBP::Result written =
            slips.pEksporPPh(kNpwp, article, QStringLiteral("%1").arg(kMonth, 2, 10, QLatin1Char('0')),
                             QString::number(kYear), 0, scratch, QStringLiteral("Pemungut"));
        require(written.written, QStringLiteral("the slip export of article %1").arg(article));
        writeFile(QStringLiteral("%1/slips/%2.txt").arg(folder, QFileInfo(written.path).fileName()),
                  readFile(written.path));

        const QString sspFile = QStringLiteral("%1/ssppbk-%2.txt").arg(scratch).arg(article);
        CEksporSSPPBK payments;
        require(payments.pEksporSSPPBK(kNpwp, article, kMonth, kYear, sspFile).written,
                QStringLiteral("the SSP/PBK export of article %1").arg(article));
        writeFile(QStringLiteral("%1/ssppbk/%2.txt").arg(folder).arg(article), readFile(sspFile));
    }
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    const QString folder = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath()
                                    : mv::test::scratchFolder() + QStringLiteral("/lifecycle");
    mv::ScopedScriptedMessages messages;
    mv::test::ScriptedServices services(QDate(kYear, kMonth + 1, 10));
    QTextStream err(stderr);
    try {
        require(slips > 0, QStringLiteral("usage: bench_lifecycle_record [slips] [OUT_FOLDER]"));
        QDir(folder).removeRecursively();
        require(QDir().mkpath(folder), QStringLiteral("cannot make ") + folder);
        const QString scratch = mv::test::scratchFolder() + QStringLiteral("/exchange");
        QDir().mkpath(scratch);

        mv::test::TempDatabase db;
        const mv::Connection cn = db.connection();
        cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) "
                                  "VALUES (?, ?, ?, 'JAKARTA', 'Pemungut')"),
                   {kNpwp, kName, kAddress});
        Shell& s = shell();
        s.gNPWP = kNpwp;
        s.gNamaWP = kName;
        s.gAlamatWP = kAddress;
        mv::test::loadServiceTables();
        loadPaymentCodes();

        for (const int article : kArticles) setUpPeriod(article, QStringLiteral("0"));
        importSlipFiles(slips);
        pph23Lifecycle();
        deleteOneSlipOfEachFamily(cn);
        importSspPbk();
        writeExchangeFiles(folder, scratch);
        for (const int article : kArticles) setUpPeriod(article, QStringLiteral("1"));
        writeTables(cn, folder);
    } catch (const Failed& f) {
        err << "failed: " << f.what << ": " << messages->texts().join(QStringLiteral(" | ")) << Qt::endl;
        return 1;
    } catch (const mv::Error& e) {
        err << "failed: " << e.description() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "recorded in " << folder << Qt::endl;
    return 0;
}
