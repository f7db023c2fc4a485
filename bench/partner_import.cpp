// Shows a partner table file of 100,000 lines (a tenth of them refused) in
// the import window, as "Tampilkan Data" does, and prints the time and the
// rate; 10,000 partners are stored beforehand, as an installation in use
// holds them.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>

#include "PartnerFile.h"
#include "Shell.h"
#include "frmImportWP.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    mv::ScopedScriptedMessages messages;
    auto dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    mv::setFileDialogs(dialogs);

    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    {
        mv::ActionScope scope;
        mv::Statement insert =
            cn.prepare(QStringLiteral("INSERT INTO PARTNER_INFO VALUES (?, ?, '-', 2, ?, '60111', '', '')"));
        for (int i = 0; i < 10000; ++i)
            insert.exec({QStringLiteral("000000000901000"), QStringLiteral("TOKO LAMA %1").arg(i),
                         QStringLiteral("PASAR %1").arg(i)});
        if (!scope.commit()) return 1;
    }

    const QString file = db.folder() + QStringLiteral("/partners.csv");
    {
        QByteArray text = PartnerFile::kTitleLine.toLatin1() + "\r\n";
        for (int i = 0; i < lines; ++i) {
            // Every tenth line lacks its address and goes to the refused list.
            text += "000000000901000;TOKO " + QByteArray::number(i) + ";-;1;" +
                    (i % 10 == 0 ? QByteArray() : "JL PASAR BARU NO " + QByteArray::number(i)) +
                    ";60111;0215550;MEREK\r\n";
        }
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return 1;
    }

    frmImportWP w;
    dialogs->answer(file);
    w.findChild<QPushButton*>(QStringLiteral("cmdGetFile"))->click();
    QElapsedTimer t;
    t.start();
    w.findChild<QPushButton*>(QStringLiteral("cmdLoad"))->click();
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;

    const int valid = w.findChild<QTableWidget*>(QStringLiteral("lvValid"))->rowCount();
    const int refused = w.findChild<QTableWidget*>(QStringLiteral("lvErr"))->rowCount();
    QTextStream(stdout) << "partner import: " << lines << " lines (" << valid << " valid, " << refused
                        << " refused) shown in " << QString::number(s, 'f', 2) << " s, "
                        << QString::number(lines / s, 'f', 0) << " lines/s\n";
    return valid + refused == lines ? 0 : 1;
}
