// The PPh 22 collection-slip list of a period holding each size of lines
// given (by default 1,000, 10,000 and 100,000), recounted as an import ends
// (from the stored lines) and from its loaded lines, as the list window has
// them. Prints the time per line and the memory each took at its peak; a
// recount that streams its lines takes the same memory at every size.

#include <QTextStream>
#include <string>

#include "CF113202.h"
#include "PeakMemory.h"
#include "SizeRun.h"
#include "cd113204.h"
#include "mv/ActionScope.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");

bool storePeriod(const mv::Connection& cn, int lines) {
    mv::ActionScope scope;
    CF113202 ret;
    if (!ret.pCreateF113202Hdr(kNpwp, QStringLiteral("F113202"), QStringLiteral("01"), 3, 2008, 0,
                               QStringLiteral("-"), QStringLiteral("112"), QStringLiteral("PT MAJU JAYA"),
                               QStringLiteral("JL MERDEKA 1"), QDate(2008, 4, 1), QDate(2008, 4, 10),
                               QStringLiteral("Pemungut")))
        return false;
    mv::Statement line = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113204', 3, 2008, 0, 0, ?, ?, ?)"));
    for (int i = 0; i < lines; ++i) {
        const QString number = QStringLiteral("%1/PPH22").arg(i + 1, 6, 10, QLatin1Char('0'));
        line.exec({i + 1, number,
                   QStringLiteral("3;2008;%1;011111111111000;JL A;CV PEMBELI;%2;05/03/2008;%3;%4")
                       .arg(i + 1)
                       .arg(number)
                       .arg(1000000 + i)
                       .arg(1500 + i % 7)});
    }
    return scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = true;
    const int code = bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        (std::string(bench::PeakMemory::note()) +
         " lines      recount of the stored lines    recount of the loaded lines\n")
            .c_str(),
        [&](int lines, QTextStream& out, bench::Growth&) {
            bench::FreshDatabase db;
            if (!storePeriod(db.connection(), lines)) return false;
            const auto recount = [](bool stored) {
                mv::ActionScope scope;
                cd113204 list;
                const QString year = QStringLiteral("2008"), corr = QStringLiteral("0");
                const bool summed = stored ? list.pGetD113204Induk(kNpwp, 3, year, corr) && list.sumStored()
                                           : list.pGetD113204(kNpwp, 3, year, corr) && list.pJmlPPh(1);
                return summed && list.pUpdate() && scope.commit();
            };
            const bench::StepCost stored = bench::costOf([&] { return recount(true); }, ok);
            const bench::StepCost loaded = bench::costOf([&] { return recount(false); }, ok);
            const auto cell = [&](const bench::StepCost& s) {
                return QStringLiteral("%1 us/line %2 MB")
                    .arg(s.ns / 1e3 / lines, 6, 'f', 2)
                    .arg(s.peakKb / 1024.0, 6, 'f', 1);
            };
            out << QString::number(lines).rightJustified(6) << "      " << cell(stored) << "      "
                << cell(loaded) << Qt::endl;
            return true;
        });
    return code == 0 && ok ? 0 : 1;
}
