// Saves payments into the database that the environment's data source
// names, as the entry windows do, so that a test can run two programs on one
// database at once and let them save at the same moment. Each round waits
// for a line on standard input, does the window's part (load and number
// check), prints "ready <round>", waits for a second line, saves, and prints
// "saved <round>" or "refused <round> <message shown>".
//
//     payment_saver pbk ROUNDS   the PPh 21 transfer "<round>/PBK" of 03/2009,
//                                entered on the provisional transfer "-"
//     payment_saver ssp ROUNDS   a PPh 21 slip of 03/2009 with a receipt
//                                number of its round

#include <QCoreApplication>
#include <QTextStream>

#include "CPBK.h"
#include "SspEntry.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/SecondProgram.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");

using mv::test::shownTexts;
using mv::test::waitLine;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const int rounds = QString::fromLocal8Bit(argv[2]).toInt();
    QTextStream out(stdout);
    for (int round = 1; round <= rounds; ++round) {
        mv::ScopedScriptedMessages messages;
        if (!waitLine()) return 3;
        bool saved = false;
        if (mode == u"pbk") {
            const QString number = QStringLiteral("%1/PBK").arg(round);
            CPBK pbk;
            const bool loaded = pbk.pGetListPBK(kNpwp, 21, QStringLiteral("-"), 3, 2009) &&
                                !pbk.rsPBKForm().isEmpty() &&
                                pbk.PCheckPBK(kNpwp, 21, number, 3, 2009) == std::optional<bool>(false);
            if (loaded) {
                pbk.aNoBuktiPBK(number);
                pbk.aJumlahPBK(150000.0 + round);
            }
            out << "ready " << round << Qt::endl;
            if (!waitLine()) return 3;
            if (loaded) {
                mv::ActionScope scope;
                saved = pbk.pUpdate(kNpwp, 21, 3, 2009, QStringLiteral("-")) && scope.commit();
            }
        } else {
            out << "ready " << round << Qt::endl;
            if (!waitLine()) return 3;
            SspSlip slip;
            slip.map = QStringLiteral("0111");
            slip.kjs = QStringLiteral("100");
            slip.ntpp = QStringLiteral("%1").arg(round, 16, 10, QLatin1Char('0'));
            slip.date = QDate(2009, 4, 10);
            slip.amount = 250000;
            const SspEntry::Outcome outcome =
                SspEntry::save(SspReturn{21, kNpwp, QStringLiteral("032009")}, nullptr, slip);
            saved = outcome == SspEntry::Outcome::Done;
            if (outcome == SspEntry::Outcome::Duplicate)
                mv::msgBox(QStringLiteral("Data SSP Tersebut Sudah Ada"));
        }
        if (saved)
            out << "saved " << round << Qt::endl;
        else
            out << "refused " << round << ' ' << shownTexts(*messages) << Qt::endl;
    }
    return 0;
}
