// Recounts the PPh 21/26 slip list and rebuilds its return from the stored
// slips (as after an import), copies the whole family into the next
// correction, and recounts the list from its loaded lines, at each size given
// (slips in the period; by default 1,000, 10,000 and 100,000). Prints the
// time per slip of each and the memory each took at its peak; a rebuild or
// copy that streams its slips takes the same memory at every size.

#include <QTextStream>
#include <string>

#include "CD113201.h"
#include "CF113201.h"
#include "PeakMemory.h"
#include "Pph21Period.h"
#include "SizeRun.h"
#include "mv/ActionScope.h"

using bench::kNpwp;

int main(int argc, char** argv) {
    bool ok = true;
    const int code = bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        (std::string(bench::PeakMemory::note()) +
         "slips      list recount + rebuild        rebuild alone            correction copy          "
         "recount of the loaded lines\n")
            .c_str(),
        [&](int slips, QTextStream& out, bench::Growth&) {
            bench::FreshDatabase db;
            mv::Connection& cn = db.connection();
            bench::storePph21Period(cn, slips);

            // The list recount as the import ends: from the stored lines.
            const bench::StepCost recount = bench::costOf(
                [] {
                    mv::ActionScope scope;
                    CD113201 list;
                    return list.pGetIndukD113201(kNpwp, 3, 2009, 0) && list.sumStored() && list.pUpdate() &&
                           list.pUpdF113201(kNpwp, 3, 2009, 0) && scope.commit();
                },
                ok);
            // The same totals from the loaded chapters, as the list window has them.
            const bench::StepCost loaded = bench::costOf(
                [] {
                    mv::ActionScope scope;
                    CD113201 list;
                    const bool read = list.pGetD113201(kNpwp, 3, 2009, 0);
                    list.pHitDaftarAfterImpor();
                    return read && list.pUpdate() && scope.commit();
                },
                ok);
            const bench::StepCost rebuild = bench::costOf(
                [] {
                    mv::ActionScope scope;
                    CD113201 list;
                    return list.pUpdF113201(kNpwp, 3, 2009, 0) && scope.commit();
                },
                ok);
            const bench::StepCost copy = bench::costOf(
                [] {
                    mv::ActionScope scope;
                    CF113201 ret;
                    return ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0) && scope.commit();
                },
                ok);
            const auto cell = [&](const bench::StepCost& s) {
                return QStringLiteral("%1 us/slip %2 MB")
                    .arg(s.ns / 1e3 / slips, 6, 'f', 2)
                    .arg(s.peakKb / 1024.0, 6, 'f', 1);
            };
            out << QString::number(slips).rightJustified(6) << "   " << cell(recount) << "   "
                << cell(rebuild) << "   " << cell(copy) << "   " << cell(loaded) << Qt::endl;
            const int copied =
                cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1"))
                    .toInt();
            ok = ok && copied == slips + 2;
            return true;  // the other sizes run all the same
        });
    return code == 0 && ok ? 0 : 1;
}
