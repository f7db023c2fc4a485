// The PPh 21/26 slip exchange file at each size given (slips of one period;
// by default 1,000, 10,000 and 100,000); with "23" as the first argument
// the PPh 23/26 file of a 2009-layout period instead, its documents the four
// kinds in turn (by default 25,000, 50,000 and 100,000). Beside the export, its floor runs
// in the same process: the same rows selected, split at ";" and written as
// lines, straight on SQLite. Prints the cost per line of each, their ratio
// and the export's growth from the smallest size.

#include <QTemporaryDir>
#include <QTextStream>

#include "CEksporBP.h"
#include "FormSchema.h"
#include "RawSqlite.h"
#include "SizeRun.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");

// One kind of document of the exported period.
struct Kind {
    const char* form;
    const char* schema;
    const char* kind;
    const char* taxKind;
    const char* suffix;
};
const Kind kPph21[] = {{"F113301", "F113301", "02", "111", "/PPH21"}};
const Kind kPph23[] = {{"F113306", "F113306_2009", "03", "114", "/PPH23"},
                       {"F113307", "F113307", "04", "114", "/PPH23"},
                       {"F113308", "F113308", "05", "114", "/PPH23"},
                       {"F113318", "F113318", "06", "114", "/PPH23"}};

void storeSlips(const mv::Connection& cn, int n, bool pph23) {
    const Kind* kinds = pph23 ? kPph23 : kPph21;
    const int kindCount = pph23 ? 4 : 1;
    mv::ActionScope scope;
    if (pph23)  // the return whose stored layout the export asks for
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113203', '01', "
                           "1, 2009, 0, '-', '114', ?)"),
            {kNpwp, QString(114, u';')});
    mv::Statement insert = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
        "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, ?, 1, 2009, 0, ?, ?, ?)"));
    QList<QList<mv::Field>> fields;
    for (int k = 0; k < kindCount; ++k)
        fields << FormSchema::fields(cn, QString::fromLatin1(kinds[k].schema));
    for (int i = 0; i < n; ++i) {
        const Kind& kind = kinds[i % kindCount];
        const QString number =
            QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')) + QString::fromLatin1(kind.suffix);
        QVariantList items;
        for (const mv::Field& f : fields[i % kindCount]) {
            if (f.name.compare(QStringLiteral("NoBukti"), Qt::CaseInsensitive) == 0 ||
                f.name.compare(QStringLiteral("NOBUKTIPTG"), Qt::CaseInsensitive) == 0)
                items << number;
            else if (f.type == mv::FieldType::Double)
                items << 1000.0 + i + (i % 4) * 0.25;
            else if (f.type == mv::FieldType::Integer || f.type == mv::FieldType::Boolean)
                items << 1;
            else if (f.type == mv::FieldType::Date)
                items << QDate(2009, 1, 5);
            else
                items << QStringLiteral("X");
        }
        insert.exec({kNpwp, QString::fromLatin1(kind.form), QString::fromLatin1(kind.kind), number,
                     QString::fromLatin1(kind.taxKind), mv::stored::join(items)});
    }
    scope.commit();
}

// The floor: the rows in the export's order, each text split into its items
// and written back as a line of the file, encoded and saved once.
qint64 floorOf(const QString& file, const QString& folder, bool pph23) {
    bench::RawSqlite raw(file);
    sqlite3_stmt* rows = raw.prepare(
        pph23 ? "SELECT KD_FORM, NOBUKTI, DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = "
                "? AND "
                "TH_PAJAK = ? AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM IN ('F113306', 'F113307', "
                "'F113308', 'F113318') AND NOBUKTI <> '-' ORDER BY KD_FORM, NOBUKTI, rowid"
              : "SELECT KD_FORM, NOBUKTI, DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = "
                "? AND "
                "TH_PAJAK = ? AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM IN ('F113301', 'F113302', "
                "'F113308_A') AND NOBUKTI <> 'TempleteKodeNoBukti' ORDER BY KD_FORM, NOBUKTI, rowid");
    return bench::nsOf([&] {
        QString text;
        raw.each(rows, {kNpwp, 0LL, 2009LL, 1LL, pph23 ? QStringLiteral("114") : QStringLiteral("111")},
                 [&](sqlite3_stmt* s) {
                     const QString form =
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
                     const QString datForm =
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
                     QStringList line{form, QStringLiteral("1"), QStringLiteral("2009"), QStringLiteral("0")};
                     line << datForm.split(u';');
                     text += line.join(u';');
                     text += QStringLiteral("\r\n");
                 });
        QFile out(folder + QStringLiteral("/floor.csv"));
        if (!out.open(QIODevice::WriteOnly) || out.write(mv::ansi::encode(text)) < 0)
            throw std::runtime_error("cannot write the floor's file");
        out.close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const bool pph23 = argc > 1 && QByteArrayView(argv[1]) == "23";
    // The article's argument is no size.
    if (pph23) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    return bench::eachSize(
        argc, argv,
        pph23 ? std::initializer_list<int>{25000, 50000, 100000}
              : std::initializer_list<int>{1000, 10000, 100000},
        pph23 ? " docs    export us/line   floor us/line   ratio   export growth   lines/s\n"
              : " slips   export us/line   floor us/line   ratio   export growth   lines/s\n",
        [pph23](int n, QTextStream& out, bench::Growth& growth) {
            mv::ScopedScriptedMessages messages;
            bench::FreshDatabase db;
            storeSlips(db.connection(), n, pph23);
            const QString rawFile = db.copyForFloor();
            QTemporaryDir dir;

            CEksporBP::Result r;
            const double exportUs = bench::nsOf([&] {
                                        CEksporBP ex;
                                        r = ex.pEksporPPh(kNpwp, pph23 ? 23 : 21, QStringLiteral("01"),
                                                          QStringLiteral("2009"), 0, dir.path(), {});
                                    }) /
                                    1e3 / n;
            if (!r.written || r.lines != n) {
                QTextStream(stderr) << "export failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return false;
            }
            double floorUs = 0;
            try {
                floorUs = floorOf(rawFile, dir.path(), pph23) / 1e3 / n;
            } catch (const std::exception& e) {
                QTextStream(stderr) << e.what() << '\n';
                return false;
            }
            out << QString::number(n).rightJustified(6) << bench::figure(exportUs, 17)
                << bench::figure(floorUs, 16) << bench::figure(exportUs / floorUs, 8)
                << bench::figure(growth(exportUs), 16)
                << QString::number(1e6 / exportUs, 'f', 0).rightJustified(10) << Qt::endl;
            return true;
        });
}
