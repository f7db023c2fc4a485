// Lays out the PPh 22 collection-slip list D113204 of 5,000 lines, some of
// whose addresses wrap, and the oil and gas list D113202 of one commodity
// with 2,500 final and 2,500 non-final lines, and writes each to PDF through
// the print dispatcher; prints rows per second of each (design target above
// 5,000). Arguments: the lines of D113204 and of each D113202 table (5000
// 2500).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "COutputPPh.h"
#include "Quillet.h"
#include "mv/MessageService.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

namespace {

// Shared by the records stored in main() and the print calls, which have to agree on the taxpayer.
const QString kNpwp = QStringLiteral("012345674001000");

// Prints one list with a fresh COutputPPh and returns the seconds taken, loading included. strTemp
// names the commodity for D113202 and is empty for D113204. The print sink must be set before the
// call.
double timedPrint(const QString& form, const QString& strTemp) {
    QElapsedTimer t;
    t.start();
    COutputPPh out;
    out.pCetakSPTLNG(kNpwp, form, 3, 2009, QStringLiteral("-"), 0, strTemp);
    return t.nsecsElapsed() / 1e9;
}

}  // namespace

// Stores a profile, the return F113202 and the two lists with their lines, then prints each list
// once through timedPrint(). The lists lie in separate tables: D113204 uses DS_FORM_LAMPIRAN for
// its lines, D113202 uses DAT_SSP_PPh22 and LAMPIRAN_SSP_PPh22. All records are for March 2009,
// correction 0, as fixed in timedPrint(). The texts of any messages are printed at the end, and
// the exit code is 0 in any case.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    const int slipLines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    // The count is for each of the two tables, so the default of 2,500 prints 5,000 lines.
    const int sspLines = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2500;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NmPjSPT22, JbtnPjSPT22, "
                              "NmKuasaSPT22, JbtnKuasaSPT22) VALUES (?, 'PT BENCH', 'JAKARTA', 'PEJABAT', "
                              "'DIREKTUR', 'KUASA', 'KONSULTAN')"),
               {kNpwp});
    // Copies the caller's cells, adds the taxpayer and period, and returns the document type
    // together with the finished text. The added cells win over any of the same name in the
    // caller's map.
    const auto header = [&](const QString& form, const QString& kind, const QVariantMap& cells) {
        QVariantMap c = cells;
        c.insert(QStringLiteral("NPWP"), kNpwp);
        c.insert(QStringLiteral("NMWP"), QStringLiteral("PT BENCH"));
        c.insert(QStringLiteral("MS_PAJAK"), 3);
        c.insert(QStringLiteral("TH_PAJAK"), 2009);
        c.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        return std::pair{kind, mv::test::textOf(cn, form, c)};
    };
    const auto [returnKind, returnText] =
        header(QStringLiteral("F113202"), QStringLiteral("01"),
               {{QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 10)}, {QStringLiteral("CHKC4"), 0}});
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113202"), 3, 2009, 0}, returnKind,
                          QStringLiteral("112"), returnText);
    // The totals agree with the lines stored below, each 1,000,000 with 15,000 of tax. The factors
    // are written as doubles on purpose: 5,000 lines make 5,000,000,000, which does not fit a
    // 32-bit int.
    const auto [listKind, listText] = header(QStringLiteral("D113204"), QStringLiteral("09"),
                                             {{QStringLiteral("TotObjPPh22"), slipLines * 1000000.0},
                                              {QStringLiteral("TotPPh22"), slipLines * 15000.0}});
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("D113204"), 3, 2009, 0}, listKind, QStringLiteral("112"),
                          listText);
    // Each line below has 1,000,000 and a tax of 3,000, which is the 0.3 percent given as TARIF,
    // so both pairs of totals agree with their tables. The commodity SOLAR must be the same here,
    // in the lines and in the print call.
    const auto [oilKind, oilText] = header(QStringLiteral("D113202"), QStringLiteral("07"),
                                           {{QStringLiteral("PENJUALAN"), QStringLiteral("SOLAR")},
                                            {QStringLiteral("TARIF"), 0.3},
                                            {QStringLiteral("I5"), sspLines * 1000000.0},
                                            {QStringLiteral("I6"), sspLines * 3000.0},
                                            {QStringLiteral("II5"), sspLines * 1000000.0},
                                            {QStringLiteral("II6"), sspLines * 3000.0}});
    // This header is inserted directly, as it belongs in DAT_SSP_PPh22 and is stored with NOBUKTI
    // '-'.
    cn.execute(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, 'D113202', ?, 3, 2009, 0, '-', '112', ?, '01/04/2009', '01/04/2009', '')"),
        {kNpwp, oilKind, oilText});
    const QString wrapping = QStringLiteral(
        "JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA KELURAHAN KEBON JERUK JAKARTA BARAT");
    // A buyer's name of its 50 characters wraps in its column.
    const QString longName = QStringLiteral("SPBU PANJANG SEKALI NAMA PEMBELI MIGAS INDONESIA");
    // One transaction covers the lines of both lists, down to the COMMIT before the print.
    cn.execute(QStringLiteral("BEGIN"));
    for (int i = 1; i <= slipLines; ++i) {
        // i = 1 gives 000001/PPH22; the column and the NoBukti cell get the same string.
        const QString number = QStringLiteral("%1/PPH22").arg(i, 6, 10, QLatin1Char('0'));
        // Every tenth line has the long address, so 5,000 lines hold 500 that wrap.
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113204', 3, 2009, 0, 0, ?, ?, ?)"),
            {i, number,
             mv::test::textOf(
                 cn, QStringLiteral("D113204-Coll"),
                 {{QStringLiteral("MS_PAJAK"), 3},
                  {QStringLiteral("TH_PAJAK"), 2009},
                  {QStringLiteral("SEQ"), i},
                  {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                  {QStringLiteral("ALMdetails"), i % 10 == 0 ? wrapping : QStringLiteral("JL. SATU")},
                  {QStringLiteral("NmWPdetails"), QStringLiteral("WP %1").arg(i)},
                  {QStringLiteral("NoBukti"), number},
                  {QStringLiteral("DtColl5"), QDate(2009, 3, 5)},
                  {QStringLiteral("JmlObjPPh22"), 1000000},
                  {QStringLiteral("PPh22"), 15000}})});
    }
    // 0 and 1 are stored as COLLNO and also choose the schema and the cell names, A5 and A6 or B5
    // and B6. These must change together, because the text is laid out by the schema's fields.
    for (int coll = 0; coll < 2; ++coll)
        for (int i = 1; i <= sspLines; ++i) {
            const QString ntpp = QStringLiteral("%1%2").arg(coll + 1).arg(i, 15, 10, QLatin1Char('0'));
            const QString schema =
                coll == 0 ? QStringLiteral("D113202-CollA") : QStringLiteral("D113202-CollB");
            cn.execute(
                QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, "
                               "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113202', 3, "
                               "2009, 0, ?, ?, ?, ?)"),
                {coll, i, ntpp,
                 mv::test::textOf(
                     cn, schema,
                     {{QStringLiteral("MS_PAJAK"), 3},
                      {QStringLiteral("TH_PAJAK"), 2009},
                      {QStringLiteral("PENJUALAN"), QStringLiteral("SOLAR")},
                      {QStringLiteral("SEQ"), i},
                      {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                      {QStringLiteral("NMWPLT"), i % 10 == 0 ? longName : QStringLiteral("SPBU %1").arg(i)},
                      {QStringLiteral("TGL_PUNGUT"), QDate(2009, 3, 5)},
                      {coll == 0 ? QStringLiteral("A5") : QStringLiteral("B5"), 1000000},
                      {coll == 0 ? QStringLiteral("A6") : QStringLiteral("B6"), 3000},
                      {QStringLiteral("NTPP"), ntpp}})});
        }
    cn.execute(QStringLiteral("COMMIT"));
    QTemporaryDir dir;
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    // The two prints are timed apart but write to the same folder, so the file count below covers
    // both.
    const double slipSec = timedPrint(QStringLiteral("D113204"), {});
    const double oilSec = timedPrint(QStringLiteral("D113202"), QStringLiteral("SOLAR"));
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    QTextStream out(stdout);
    out << "D113204: " << slipLines << " rows laid out and written to PDF: " << qRound(slipLines / slipSec)
        << " rows/s\n";
    // Twice the argument, since both tables are in the one printed list.
    out << "D113202: " << 2 * sspLines
        << " rows laid out and written to PDF: " << qRound(2 * sspLines / oilSec) << " rows/s\n";
    out << files << " files, " << messages->shown().size() << " messages\n";
    // Lists the messages themselves, so that a print refused by the dispatcher can be told from a
    // merely fast one.
    for (const QString& m : messages->texts()) out << "  " << m << "\n";
    return 0;
}
