// Correction 1 of a PPh 22 period of 10,000 collection slips over the three
// slip forms with their list lines and 10,000 SSP inputs with theirs, copied
// by the return class in one transaction. Prints the time and documents per
// second.
//
//     bench_pph22_copy [slips] [inputs]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113202.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");

// Fills March 2008, correction 0, in two ways: the return goes through CF113202, while the slips,
// the SSP inputs and their list lines are inserted directly with prepared statements. One scope
// spans all of it, and the single commit at the end gives the result.
bool storePeriod(const mv::Connection& cn, int slips, int inputs) {
    mv::ActionScope scope;
    CF113202 ret;
    // The order matters: the header row is created first, then read back by the same key,
    // computed, given its tax rates and saved. The chain stops at the first step that answers
    // false, and the function then leaves before the commit and before a slip is inserted.
    if (!ret.pCreateF113202Hdr(kNpwp, QStringLiteral("F113202"), QStringLiteral("01"), 3, 2008, 0,
                               QStringLiteral("-"), QStringLiteral("112"), QStringLiteral("PT MAJU JAYA"),
                               QStringLiteral("JL MERDEKA 1"), QDate(2008, 4, 1), QDate(2008, 4, 10),
                               QStringLiteral("Pemungut")) ||
        !ret.pGetF113202(kNpwp, 3, QStringLiteral("2008"), QStringLiteral("0")) || !ret.pHitPjk3202(1) ||
        !ret.getTaxRate() || !ret.pUpdate())
        return false;
    // The two arrays are parallel: a form and its document kind share an index, so an entry added
    // to one needs its partner in the other and a new modulus in the loop.
    const char* forms[] = {"F113303", "F113304", "F113305"};
    const char* kinds[] = {"02", "03", "04"};
    // Month, year, correction and tax kind 112 are fixed in the text and must agree with the
    // return created above, as the copy is asked for by that period. The five parameters are
    // payer, form, document kind, slip number and document text.
    mv::Statement doc = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2008, 0, ?, '112', "
        "?, "
        "'01/04/2008', '01/04/2008', '')"));
    mv::Statement line = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113204', 3, 2008, 0, 0, ?, ?, ?)"));
    // Slips take the three forms in turn, so 10,000 of them split into 3,334, 3,333 and 3,333. The
    // number runs on across the forms, which keeps it unique in the period: i = 0 gives
    // 000001/PPH22.
    for (int i = 0; i < slips; ++i) {
        const QString form = QLatin1StringView(forms[i % 3]);
        const QString number = QStringLiteral("%1/PPH22").arg(i + 1, 6, 10, QLatin1Char('0'));
        const QString text = mv::test::textOf(cn, form,
                                              {{QStringLiteral("NPWP"), kNpwp},
                                               {QStringLiteral("MS_PAJAK"), 3},
                                               {QStringLiteral("TH_PAJAK"), 2008},
                                               {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                               {QStringLiteral("NoBukti"), number},
                                               {QStringLiteral("NPWPLT"), QStringLiteral("011111111111000")},
                                               {QStringLiteral("NMWPLT"), QStringLiteral("CV PEMBELI")},
                                               {QStringLiteral("B3"), 1500},
                                               {QStringLiteral("INVOICE"), QStringLiteral("INV")}});
        doc.exec({kNpwp, form, QLatin1StringView(kinds[i % 3]), number, text});
        // Lines of all three forms go into the one list D113204, with SEQ counting from 1 without
        // gaps. The number and the closing 1500 repeat what the slip's own text holds in NoBukti
        // and B3.
        line.exec({i + 1, number,
                   QStringLiteral("3;2008;%1;011111111111000;JL A;CV PEMBELI;%2;05/03/2008;1000000;1500")
                       .arg(i + 1)
                       .arg(number)});
    }
    mv::Statement ssp = cn.prepare(QStringLiteral(
        "INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2008, 0, ?, '112', "
        "?, "
        "'01/04/2008', '01/04/2008', '')"));
    mv::Statement sspLine =
        cn.prepare(QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                  "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                                  "DAT_FORM) VALUES (?, 3, 2008, 0, 0, ?, ?, ?)"));
    // Even inputs are PPh22MigasFinal with kind 05 and lines in D113202, odd ones PPh22Impor with
    // kind 10 and lines in D113203. SEQ counts over both, so the first list holds 1, 3, 5 and the
    // second 2, 4, 6.
    for (int i = 0; i < inputs; ++i) {
        const bool oilGas = i % 2 == 0;
        const QString form = oilGas ? QStringLiteral("PPh22MigasFinal") : QStringLiteral("PPh22Impor");
        // The LL suffix keeps the sum in 64 bits; each input gets a distinct 16-digit number,
        // which is both its NOBUKTI and the NTTP in its text.
        const QString number = QString::number(1000000000000000LL + i);
        const QString text = mv::test::textOf(cn, form,
                                              {{QStringLiteral("NPWP"), kNpwp},
                                               {QStringLiteral("MS_PAJAK"), 3},
                                               {QStringLiteral("TH_PAJAK"), 2008},
                                               {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                               {QStringLiteral("NTTP"), number},
                                               {QStringLiteral("SEQ"), i + 1},
                                               {QStringLiteral("JMLBRUTO"), 1000000},
                                               {QStringLiteral("PPH"), 3000}});
        ssp.exec({kNpwp, form, oilGas ? QStringLiteral("05") : QStringLiteral("10"), number, text});
        sspLine.exec({oilGas ? QStringLiteral("D113202") : QStringLiteral("D113203"), i + 1, number,
                      QStringLiteral("3;2008;%1;011111111111000;PT C;05/03/2008;1000000;3000;%2")
                          .arg(i + 1)
                          .arg(number)});
    }
    return scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    // An argument that is not a number becomes 0, which skips that loop and leaves the rest of the
    // period in place.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int inputs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    QTextStream out(stdout);
    if (!storePeriod(cn, slips, inputs)) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    QElapsedTimer t;
    t.start();
    bool copied = false;
    {
        // The timed part covers creating the return object, copying and destroying it, since the
        // block closes before the clock is read. The last argument, 0, is the correction copied
        // from; a null object leaves copied false.
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
        copied = ret && ret->copyCorrection(kNpwp, 3, 2008, 0);
    }
    const qint64 ns = t.nsecsElapsed();
    // The database is new and the period was stored as correction 0, so rows with correction 1
    // come from the copy. List lines are in other tables and are not counted: the default run
    // expects 10,000 + 10,000 + 10 = 20,010.
    const int copies =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")).toInt() +
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1")).toInt();
    // The return and the nine list headers beside the slips and inputs.
    if (!copied || copies != slips + inputs + 10) {
        out << "failed: " << copies << " rows; " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    // The rate uses the counted documents only, so 20,010 copied in 2 seconds would print 2000 ms
    // and 10005 documents/s.
    out << "correction copy of " << slips << " slips, " << inputs
        << " SSP inputs and their lines: " << ns / 1e6 << " ms, " << qint64(double(copies) * 1e9 / double(ns))
        << " documents/s" << Qt::endl;
    return 0;
}
