// A 10,000-line SSP/PBK exchange file: read and checked with SspPbkFile,
// then stored through CImporSSPPBK in one action with the return update.
// Prints lines per second for each phase.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CImporSSPPBK.h"
#include "ReturnClasses.h"
#include "SspPbkFile.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");
constexpr int kLines = 10000;

void report(const char* what, int n, qint64 ns) {
    const double s = ns / 1e9;
    QTextStream(stdout) << what << ": " << n << " lines in " << QString::number(s * 1000, 'f', 1) << " ms, "
                        << QString::number(n / s, 'f', 0) << " lines a second\n";
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    db.connection().execute(
        QStringLiteral(
            "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT BENCH', 'JL. BENCH')"),
        {kNpwp});
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
    ret->createReturn(kNpwp, 3, 2010, 0, QStringLiteral("PT BENCH"), QStringLiteral("JL. BENCH"),
                      QDate(2010, 4, 1), QDate(2010, 4, 1));

    QString text = SspPbkFile::title() + QStringLiteral("\r\n");
    for (int i = 0; i < kLines; ++i) {
        if (i % 2 == 0)
            text += QStringLiteral("SSP21;3;2010;%1;%2/03/2010;%3;0111;\r\n")
                        .arg(1000000000000000LL + i)
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(1000 + i);
        else
            text += QStringLiteral("PBK21;3;2010;PBK-%1;05/03/2010;%2;;\r\n").arg(i).arg(500 + i);
    }
    const QByteArray bytes = mv::ansi::encode(text);

    QElapsedTimer t;
    t.start();
    const auto lines = SspPbkFile::readLines(bytes);
    int valid = 0;
    {
        CImporSSPPBK imp;
        const auto stored = SspPbkFile::StoredPayments::from(imp.pGetSSP(kNpwp, 21, QStringLiteral("032010")),
                                                             imp.pGetPBK(kNpwp, 21, 3, 2010));
        for (const auto& line : lines) {
            QString message;
            if (SspPbkFile::ValidateRow(line.fields, 21, 3, 2010, stored, message)) ++valid;
        }
    }
    report("load and check", static_cast<int>(lines.size()), t.nsecsElapsed());

    t.restart();
    bool landed = false;
    {
        mv::ActionScope scope;
        CImporSSPPBK imp;
        bool ok = true;
        for (const auto& line : lines)
            if (imp.pImporSSPPBK(line.fields, 3, 2010) == CImporSSPPBK::Outcome::Failed) {
                ok = false;
                break;
            }
        if (ok) imp.pUpdateSPTPPh21(kNpwp, 3, 2010);
        landed = scope.commit();
    }
    report("store with the return update", valid, t.nsecsElapsed());
    if (!landed || valid != kLines) {
        QTextStream(stderr) << "import did not land: " << messages->texts().join(QStringLiteral(" | "))
                            << '\n';
        return 1;
    }
    return 0;
}
