// Prints stored PPh 21 slips directly through the print dispatcher into a
// PDF folder, one file per slip, and prints slips per second.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "COutputPPh.h"
#include "FormSchema.h"
#include "Quillet.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/report/PrintSink.h"
#include "mv/test/TestDatabase.h"

// Writes a March 2009 return and the requested slips directly into DS_FORM_INDUK, then prints each
// slip by its number and reports the rate. A local function turns named values into the stored
// text by following the form's schema, so callers need not know the order of the fields. One
// insert statement serves the return and the slips, with the period and correction fixed in its
// SQL. The print calls repeat those constants and must change along with them.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345678901000");
    cn.execute(QStringLiteral(
                   "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NKKPP, NmPjSPT2126, JbtnPjSPT2126, "
                   "NmKuasaSPT2126, JbtnKuasaSPT2126) VALUES (?, 'PT BENCH', 'JAKARTA', 'KPP BENCH', "
                   "'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
               {npwp});
    // A stored text of a schema with the given items by name.
    auto text = [&](const QString& schema, const QVariantMap& values) {
        // The text is positional: one item goes in for each schema field, in schema order,
        // whatever the order of the given values.
        QVariantList items;
        for (const mv::Field& f : FormSchema::parse(FormSchema::text(cn, schema))) {
            // A field with no given value stays an invalid QVariant but is still appended;
            // skipping it would shift the items after it.
            QVariant v;
            // Names match without regard to case, so NoBukti finds a field spelled NOBUKTI. A name
            // that fits no field is dropped without a message, so a misspelt cell simply stays
            // empty.
            for (auto it = values.begin(); it != values.end(); ++it)
                if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) v = it.value();
            items << v;
        }
        return mv::stored::join(items);
    };
    // Five values are bound, in this order: taxpayer, form, document type, slip number and text.
    const QString insert = QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, ?, '111', ?, "
        "'01/04/2009', '01/04/2009', '-')");
    // The return has no slip number and is stored with "-" in that column.
    cn.execute(insert,
               {npwp, QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("-"),
                text(QStringLiteral("F113201"),
                     {{QStringLiteral("CHKC2"), 0}, {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)}})});
    QStringList numbers;
    for (int i = 1; i <= slips; ++i) {
        const QString no = QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0'));
        numbers << no;
        // The same number goes into the NOBUKTI column and the text. B13 grows with i, from
        // 1,000,001 for the first slip, while the tax stays at 50,000.
        cn.execute(insert, {npwp, QStringLiteral("F113301"), QStringLiteral("02"), no,
                            text(QStringLiteral("F113301"),
                                 {{QStringLiteral("NPWP"), npwp},
                                  {QStringLiteral("NoBukti"), no},
                                  {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                                  {QStringLiteral("NMWPLT"), QStringLiteral("PENERIMA %1").arg(i)},
                                  {QStringLiteral("ALMLT"), QStringLiteral("JL. BENCH %1").arg(i)},
                                  {QStringLiteral("DtP"), QDate(2009, 3, 15)},
                                  {QStringLiteral("B13"), 1000000 + i},
                                  {QStringLiteral("B16"), 50000},
                                  {QStringLiteral("JmlB6"), 50000}})});
    }
    QTemporaryDir dir;
    // The sink has to be in place before the first print, and the folder it writes to must last
    // until the final one.
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    // Started after the inserts, so schema parsing and storage above do not count.
    t.start();
    for (const QString& no : numbers) {
        COutputPPh out;
        out.pCetakSPTLNG(npwp, QStringLiteral("F113301"), 3, 2009, no, 0);
    }
    // Nanoseconds are divided by 1e9 to give fractional seconds, which keeps short runs from
    // rounding down to zero.
    const double sec = t.nsecsElapsed() / 1e9;
    QTextStream(stdout) << slips << " slips printed to PDF: " << qRound(slips / sec) << " slips/s ("
                        << messages->shown().size() << " messages)\n";
    return 0;
}
