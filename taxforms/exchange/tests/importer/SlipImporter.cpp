// Imports a PPh 21/26 slip file of COUNT rows into 5/2009 of the database
// that the environment's data source names, through the one import action,
// so that a test can run two imports of one file at once. Prints
// "stored S already A" when the import landed, else "failed".
//
//     exchange_slip_importer COUNT

#include <QCoreApplication>
#include <QTextStream>

#include "SlipImport.h"
#include "mv/MessageService.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    const int count = QString::fromLocal8Bit(argv[1]).toInt();
    mv::ScopedScriptedMessages messages;
    QList<SlipImport::Row> rows;
    for (int i = 0; i < count; ++i) {
        QStringList r(52, QStringLiteral("0"));
        r[0] = QStringLiteral("F113301");
        r[4] = QStringLiteral("987654324012000");
        r[5] = QStringLiteral("BUDI SANTOSO");
        r[6] = QStringLiteral("JL MAWAR 1");
        r[7] = QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QLatin1Char('0'));
        r[8] = QStringLiteral("15/05/2009");
        r[13] = QString::number(1000000 + i);
        r[50] = QString::number(50000 + i);
        rows << SlipImport::Row{r, i + 2};
    }
    const SlipImport::Result r = SlipImport::run(
        QStringLiteral("21"), {QStringLiteral("012345674123000"), 5, 2009, 0}, rows, CodeSets::Layout{});
    QTextStream out(stdout);
    if (r.kind == SlipImport::Result::Kind::Landed)
        out << "stored " << r.stored << " already " << r.alreadyStored << Qt::endl;
    else
        out << "failed " << messages->texts().join(QStringLiteral(" | ")) << Qt::endl;
    return 0;
}
