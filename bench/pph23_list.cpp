// The PPh 23/26 slip list at each size given (lines already in the period's
// Pasal 23 collection; by default 1,000, 10,000 and 100,000): the list step
// of a slip's save (its line written, the header moved by the difference and
// stored, one action per slip), the recount that follows a slip's deletion
// (its line deleted, the whole list loaded, the totals recomputed, stored)
// and the full load alone. Prints the time of each, the save per slip and
// its growth from the first size, the recount and the load per line.
// A new slip's line is numbered by the count of the collection's lines, so
// the save grows with the lines already there; the recount and the load
// take the same time a line at every size. TMPDIR on a tmpfs leaves out the
// disk's syncs.

#include <QTextStream>

#include "CD113205.h"
#include "SizeRun.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");
constexpr int kSaves = 200;

QString number(int i) {
    return QStringLiteral("%1/PPH23").arg(i, 6, 10, QChar(u'0'));
}

// The header as the return creates it and `lines` Pasal 23 lines.
void storePeriod(mv::Connection& cn, int lines) {
    mv::ActionScope scope;
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, 'D113205', '08', 5, 2009, 0, '-', '114', ?, '01/06/2009', "
                       "'01/06/2009', '')"),
        {kNpwp, kNpwp + QStringLiteral(";PT MAJU MUNDUR;JL. MERDEKA NO. 1;5;2009;0;0;0;0;0")});
    mv::Statement insert = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
        "NOBUKTI, DAT_FORM) VALUES ('D113205', 5, 2009, 0, 0, ?, ?, ?)"));
    for (int i = 1; i <= lines; ++i) {
        const QString text =
            mv::stored::join({5, 2009, i, QStringLiteral("098765432109000"), QStringLiteral("JL. SAMPING 2"),
                              QStringLiteral("CV PENERIMA"), number(i), QDate(2009, 5, 15), 1000000.0 + i,
                              20000.0, QStringLiteral("TF")});
        insert.exec({i, number(i), text});
    }
    scope.commit();
}

bool saveSlip(int i) {
    mv::ActionScope scope;
    CD113205 list;
    if (!list.pCreateD113205Hdr(QStringLiteral("F113306"), 5, 2009, 0, 0, number(i),
                                QStringLiteral("098765432109000"), QStringLiteral("JL. SAMPING 2"),
                                QStringLiteral("CV PENERIMA"), QDate(2009, 5, 15), 500000.0, 10000.0))
        return false;
    list.pAssignStatus(true, false, false);
    return list.pGetInduk(kNpwp, 5, 2009, 0) && list.pHitDaftar23(500000.0, 10000.0) && list.pUpdate() &&
           scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    const int code = bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        "lines    slip save us/slip  growth    delete recount us/line    full load us/line\n",
        [&](int lines, QTextStream& out, bench::Growth& growth) {
            bench::FreshDatabase db;
            mv::Connection& cn = db.connection();
            storePeriod(cn, lines);

            const qint64 saves = bench::nsOf([&] {
                for (int i = 0; i < kSaves; ++i) ok = saveSlip(lines + 1 + i) && ok;
            });
            const qint64 recount = bench::nsOf([&] {
                mv::ActionScope scope;
                CD113205 list;
                ok = list.pDeleteD113205Coll(QStringLiteral("D113205"), 5, 2009, 0, number(1), 0) &&
                     list.pGetD113205(kNpwp, 5, 2009, 0) && list.pPPhPs23(1) && list.pUpdate() &&
                     scope.commit() && ok;
            });
            const qint64 load = bench::nsOf([&] {
                CD113205 list;
                ok = list.pGetD113205(kNpwp, 5, 2009, 0) &&
                     list.rs2326FormColl1().recordCount() == lines + kSaves - 1 && ok;
            });
            const double perSave = saves / 1e3 / kSaves;
            out << QString::number(lines).rightJustified(6) << "   " << bench::figure(perSave, 16)
                << bench::figure(growth(perSave), 8) << bench::figure(recount / 1e3 / lines, 23)
                << bench::figure(load / 1e3 / lines, 21) << Qt::endl;
            return ok;
        });
    return code == 0 && ok ? 0 : 1;
}
