// The PPh 4(2) slip lists at each size given (lines already in the slip
// list's collection A; the daily and broker lists hold a tenth of that; by
// default 10,000): the list step of a slip's save on each list (its line
// written, the header moved by the difference and stored, one action per
// slip) as line writes per second, and the slip list's recompute after an
// import (pGetD113206, pHitPjk, pUpdate) over all its lines. Design targets:
// above 300 line writes a second; the recompute under 0.5 s at 10,000
// lines. TMPDIR on a tmpfs leaves out the disk's syncs.

#include <QTextStream>

#include "CD113206.h"
#include "CD113207.h"
#include "CD113208.h"
#include "SizeRun.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"

namespace {

// For each size, main fills a database of its own through storePeriod, then times save206, save207
// and save208 and last the recompute. The headers must be stored beforehand, because each save
// loads its list's header and changes it. The saves number their slips from the size plus one, so
// none repeats a stored number, and the recompute covers the slip list's stored lines together
// with the saved ones. A failed save or recompute clears a flag shared by the sizes, which helps
// decide the exit code.
const QString kNpwp = QStringLiteral("012345674123000");
const QString kExchange = QStringLiteral("JAKARTA");
constexpr int kSaves = 200;

// Pads to six digits: 1 gives 000001/PPH4 and 10200 gives 010200/PPH4. A number of seven digits is
// kept whole.
QString number(int i) {
    return QStringLiteral("%1/PPH4").arg(i, 6, 10, QChar(u'0'));
}

// Six items common to the three headers come first, then the form's own tail. They are joined
// without names, so their order is what tells them apart. Only the form, the document kind and the
// joined text are bound; the statement holds the other columns as literals.
void header(mv::Statement& insert, const QString& form, const QString& kind, const QVariantList& tail) {
    QVariantList items{kNpwp, QStringLiteral("PT MAJU MUNDUR"), QStringLiteral("JL. MERDEKA NO. 1"), 1, 2009,
                       0};
    items << tail;
    insert.exec({form, kind, mv::stored::join(items)});
}

// The headers as the return creates them and the lines of the period.
void storePeriod(mv::Connection& cn, int lines) {
    // One action takes in the headers and the lines, so filling the period needs one commit at any
    // size.
    mv::ActionScope scope;
    mv::Statement headers =
        cn.prepare(QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, "
                                  "TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
                                  "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES ('") +
                   kNpwp +
                   QStringLiteral("', ?, ?, 1, 2009, 0, '-', '113', ?, '01/02/2009', "
                                  "'01/02/2009', '')"));
    header(headers, QStringLiteral("D113206"), QStringLiteral("08"), {0, 0, 0, 0});
    // Of the three headers only this one holds the exchange, ahead of its zeros; save207 asks for
    // it by the same kExchange.
    header(headers, QStringLiteral("D113207"), QStringLiteral("09"), {kExchange, 0, 0, 0, 0});
    header(headers, QStringLiteral("D113208"), QStringLiteral("10"), {0, 0, 0, 0});
    mv::Statement insert = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
        "NOBUKTI, DAT_FORM) VALUES (?, 1, 2009, 0, 0, ?, ?, ?)"));
    const QDate on(2009, 1, 15);
    for (int i = 1; i <= lines; ++i)
        insert.exec(
            {QStringLiteral("D113206"), i, number(i),
             mv::stored::join({1, 2009, i, QStringLiteral("098765432109000"), QStringLiteral("JL. SAMPING 2"),
                               QStringLiteral("CV PENERIMA"), number(i), on, 1000000.0 + i, 200000.0})});
    // Whole division: 10,000 lines give 1,000 in each of these two lists, and fewer than 10 give
    // none.
    for (int i = 1; i <= lines / 10; ++i) {
        insert.exec({QStringLiteral("D113207"), i, number(i),
                     mv::stored::join({1, 2009, kExchange, on, number(i), i, 600.0, 300.0, 0, 900.0,
                                       QStringLiteral("TF")})});
        insert.exec({QStringLiteral("D113208"), i, number(i),
                     mv::stored::join({1, 2009, i, QStringLiteral("987654324012000"),
                                       QStringLiteral("JL TEST"), QStringLiteral("PT BROKER"), number(i), on,
                                       kExchange, 600.0, 300.0, 0, 9.0})});
    }
    scope.commit();
}

// The comma operator drops what pAssignStatus returns, so the header's load decides whether the
// chain goes on. The commit stands before done so that it runs, and is timed, even after a failed
// step.
bool save206(int i) {
    mv::ActionScope scope;
    CD113206 list;
    const bool done = list.pCreateD113206Hdr(1, 2009, 0, 0, number(i), QStringLiteral("098765432109000"),
                                             QStringLiteral("JL. SAMPING 2"), QStringLiteral("CV PENERIMA"),
                                             QDate(2009, 1, 15), 800.0, 200.0) &&
                      (list.pAssignStatus(true, false, false), list.pGetDaftarInduk(kNpwp, 1, 2009, 0)) &&
                      list.pUpdDaftarPPhTdkFinal(800.0, 200.0) && list.pUpdate();
    return scope.commit() && done;
}

bool save207(int i) {
    mv::ActionScope scope;
    CD113207 list;
    // An empty optional and a false both skip the writes below and count as a failed save.
    const std::optional<bool> has = list.pCheckHdr(kNpwp, 1, 2009, 0, kExchange);
    const bool done =
        has && *has &&
        list.pCreateD113207Hdr(1, 2009, 0, 0, number(i), {}, {}, {}, QDate(2009, 1, 15), kExchange, 600.0,
                               300.0, 0, 900.0) &&
        (list.pAssignStatus(true, false, false), list.pGetInduk(kNpwp, 1, 2009, 0, kExchange)) &&
        list.pHitDaftar(600.0, 300.0, 0, 900.0) && list.pUpdate();
    return scope.commit() && done;
}

// The header is loaded by the period alone, without the exchange, though the line written carries
// one.
bool save208(int i) {
    mv::ActionScope scope;
    CD113208 list;
    const bool done = list.pCreateD113208Hdr(1, 2009, 0, 0, number(i), QStringLiteral("987654324012000"),
                                             QStringLiteral("JL TEST"), QStringLiteral("PT BROKER"),
                                             QDate(2009, 1, 15), kExchange, 600.0, 300.0, 0, 9.0) &&
                      (list.pAssignStatus(true, false, false), list.pGetInduk(kNpwp, 1, 2009, 0)) &&
                      list.pHitDaftar(600.0, 300.0, 0, 9.0) && list.pUpdate();
    return scope.commit() && done;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    const int code = bench::eachSize(
        argc, argv, {10000}, "lines   D113206 writes/s   D113207 writes/s   D113208 writes/s   recompute s\n",
        [&](int lines, QTextStream& out, bench::Growth&) {
            bench::FreshDatabase db;
            mv::Connection& cn = db.connection();
            storePeriod(cn, lines);
            const auto perSecond = [&](bool (*save)(int)) {
                const qint64 ns = bench::nsOf([&] {
                    // The save is called before ok is read, so one failure doesn't cut the later
                    // saves short and the rate still covers 200 calls.
                    for (int i = 0; i < kSaves; ++i) ok = save(lines + 1 + i) && ok;
                });
                // Dividing by 1e9 gives seconds as a double: 200 saves in 500,000,000 ns are 200 /
                // 0.5 = 400 a second.
                return kSaves / (ns / 1e9);
            };
            const double w206 = perSecond(save206);
            const double w207 = perSecond(save207);
            const double w208 = perSecond(save208);
            const qint64 recompute = bench::nsOf([&] {
                mv::ActionScope scope;
                CD113206 list;
                // The count ties the recompute to the saves: at 10,000 lines it must be 10,200, so
                // a line of save206 missing from the list fails the run. ok comes last so that the
                // recompute is done even after a failed save.
                ok = list.pGetD113206(kNpwp, 1, 2009, 0) && list.pHitPjk(1) && list.pUpdate() &&
                     scope.commit() && list.rs4_2FormColl1().recordCount() == lines + kSaves && ok;
            });
            out << QString::number(lines).rightJustified(5) << bench::figure(w206, 19)
                << bench::figure(w207, 19) << bench::figure(w208, 19) << bench::figure(recompute / 1e9, 14)
                << Qt::endl;
            return ok;
        });
    return code == 0 && ok ? 0 : 1;
}
