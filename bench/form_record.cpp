// Builds and converts 100,000 form records of a 47-field schema and prints
// the rate. A return's slip list is rebuilt this way on every import.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CSPTBuilder.h"
#include "mv/test/TestDatabase.h"

// Registers a schema in a temporary database, fills a recordset with identical joined texts, and
// times two passes apart: the builder parsing them into a recordset with typed fields, then
// turning each record back into text. Preparing the source stays outside both times.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;

    mv::test::TempDatabase db;
    // Only the first item carries the "Shape Append" opening, since the items are joined into one
    // schema text. Names and values must stay in the same order.
    QStringList items{QStringLiteral("Shape Append NEW adVarChar(15) AS NPWP"), QStringLiteral("NEW adInteger AS MS_PAJAK"),
                      QStringLiteral("NEW adInteger AS TH_PAJAK"), QStringLiteral("NEW adDate AS TGL")};
    QStringList values{QStringLiteral("012345678901000"), QStringLiteral("3"), QStringLiteral("2009"),
                       QStringLiteral("01/04/2009")};
    // These 43 fields and the four above make 47. Every third value is empty, 15 in all, so empty
    // numbers are measured too; B1 holds "1234567.25".
    for (int i = 0; i < 43; ++i) {
        items << QStringLiteral("NEW adDouble AS B%1").arg(i);
        values << (i % 3 == 0 ? QString() : QString::number(1234567.25 * i, 'f', 2));
    }
    db.connection().execute(QStringLiteral("INSERT INTO refSchForm (NmForm, FrmSchema) VALUES ('BENCH', ?)"),
                            {items.join(QStringLiteral(", "))});

    mv::Recordset src = mv::Recordset::fromFields({{QStringLiteral("DAT_FORM"), mv::FieldType::Text, 0}});
    const QString text = values.join(u';');
    for (int i = 0; i < records; ++i) src.appendRecord({text});
    src.moveFirst();

    CSPTBuilder builder;
    QElapsedTimer t;
    t.start();
    mv::Recordset rs = builder.pBuildSPT(QStringLiteral("BENCH"), src);
    const qint64 buildNs = t.nsecsElapsed();
    t.restart();
    qsizetype bytes = 0;
    // Summing the sizes puts every converted text to use and gives the total printed below.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) bytes += builder.pConvertToString(rs).size();
    const qint64 convertNs = t.nsecsElapsed();

    QTextStream out(stdout);
    out << "form records (47 fields): " << records << " built in " << buildNs / 1e6 << " ms ("
        << qint64(records / (buildNs / 1e9)) << " records/s), converted in " << convertNs / 1e6 << " ms ("
        << qint64(records / (convertNs / 1e9)) << " records/s); " << bytes << " characters" << Qt::endl;
    // A record count other than the one asked for makes the program exit with 1.
    return rs.recordCount() == records ? 0 : 1;
}
