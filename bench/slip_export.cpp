// The PPh 21/26 slip exchange file of 25,000, 50,000 and 100,000 slips.
// Prints lines per second for each size; a linear export keeps the rate.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "CEksporBP.h"
#include "FormSchema.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    const QList<mv::Field> fields = FormSchema::fields(cn, QStringLiteral("F113301"));
    QTemporaryDir dir;
    int stored = 0;
    for (const int n : {25000, 50000, 100000}) {
        {
            mv::ActionScope scope;
            mv::Statement insert = cn.prepare(QStringLiteral(
                "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                "KD_PEMBETULAN_KE, "
                "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113301', '02', 1, 2009, 0, ?, '111', ?)"));
            for (; stored < n; ++stored) {
                QVariantList items;
                for (const mv::Field& f : fields) {
                    if (f.name.compare(QStringLiteral("NoBukti"), Qt::CaseInsensitive) == 0)
                        items << QStringLiteral("%1/PPH21").arg(stored, 7, 10, QLatin1Char('0'));
                    else if (f.type == mv::FieldType::Double)
                        items << 1000.0 + stored;
                    else if (f.type == mv::FieldType::Integer || f.type == mv::FieldType::Boolean)
                        items << 1;
                    else if (f.type == mv::FieldType::Date)
                        items << QDate(2009, 1, 5);
                    else
                        items << QStringLiteral("X");
                }
                insert.exec({kNpwp, QStringLiteral("%1/PPH21").arg(stored, 7, 10, QLatin1Char('0')),
                             mv::stored::join(items)});
            }
            scope.commit();
        }
        QElapsedTimer t;
        t.start();
        CEksporBP ex;
        const auto r =
            ex.pEksporPPh(kNpwp, 21, QStringLiteral("01"), QStringLiteral("2009"), 0, dir.path(), {});
        const double s = t.nsecsElapsed() / 1e9;
        if (!r.written) {
            QTextStream(stderr) << "export failed: " << messages->texts().join(QStringLiteral(" | ")) << '\n';
            return 1;
        }
        QTextStream(stdout) << n << " slips: " << r.lines << " lines in " << QString::number(s * 1000, 'f', 0)
                            << " ms, " << QString::number(r.lines / s, 'f', 0) << " lines a second\n";
        messages->clear();
    }
    return 0;
}
