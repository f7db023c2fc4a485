// Rebuilds a PPh 21/26 return from its stored slips (as after an import)
// and copies the whole family into the next correction, at each size given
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

namespace {

struct Step {
    qint64 ns = 0;
    qint64 peakKb = 0;
};

template <typename F>
Step measure(F&& step, bool& ok) {
    bench::PeakMemory memory;
    const qint64 ns = bench::nsOf([&] { ok = step() && ok; });
    return {ns, memory.peakKb()};
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    const int code = bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        (std::string(bench::PeakMemory::note()) +
         "slips      list recount + rebuild        rebuild alone            correction copy\n")
            .c_str(),
        [&](int slips, QTextStream& out, bench::Growth&) {
            bench::FreshDatabase db;
            mv::Connection& cn = db.connection();
            bench::storePph21Period(cn, slips);

            const Step recount = measure(
                [] {
                    mv::ActionScope scope;
                    CD113201 list;
                    const bool loaded = list.pGetD113201(kNpwp, 3, 2009, 0);
                    list.pHitDaftarAfterImpor();
                    return loaded && list.pUpdate() && list.pUpdF113201(kNpwp, 3, 2009, 0) && scope.commit();
                },
                ok);
            const Step rebuild = measure(
                [] {
                    mv::ActionScope scope;
                    CD113201 list;
                    return list.pUpdF113201(kNpwp, 3, 2009, 0) && scope.commit();
                },
                ok);
            const Step copy = measure(
                [] {
                    mv::ActionScope scope;
                    CF113201 ret;
                    return ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0) && scope.commit();
                },
                ok);
            const auto cell = [&](const Step& s) {
                return QStringLiteral("%1 us/slip %2 MB")
                    .arg(s.ns / 1e3 / slips, 6, 'f', 2)
                    .arg(s.peakKb / 1024.0, 6, 'f', 1);
            };
            out << QString::number(slips).rightJustified(6) << "   " << cell(recount) << "   "
                << cell(rebuild) << "   " << cell(copy) << Qt::endl;
            const int copied =
                cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1"))
                    .toInt();
            ok = ok && copied == slips + 2;
            return true;  // the other sizes run all the same
        });
    return code == 0 && ok ? 0 : 1;
}
