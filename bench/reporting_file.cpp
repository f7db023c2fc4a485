// The reporting file of a PPh 21/26 return with 100,000 PPh 21 slips and 50
// payment slips, against the least any writer must do: read the same stored
// texts forward and compress their CR LF-joined bytes. Prints both times
// and their ratio, and the writer's peak memory above where it began.
//
//     bench_reporting_file [slips] [23_2009 | 23 | 4_2009 | 22 | 15]
//
// With "23_2009" the return is a 2009 PPh 23/26 return and its slips half
// 2009 PPh 23 slips, whose lines the writer rebuilds from their records, and
// half PPh 26 slips, written as stored; with "23" an older-layout PPh 23/26
// return and older PPh 23 slips, which go out as stored; with "4_2009" a
// 2009 PPh 4(2) return, its documents the six slip forms and the two
// self-paid entry forms in turn; with "22" a collector's PPh 22 return, its
// documents half import slips and half final oil and gas SSP inputs; with
// "15" a PPh 15 return, its slips over the three slip forms in turn, and
// 1,000 self-paid shipping and airline payments.

#include <zlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "CLaporData.h"
#include "CSSP.h"
#include "FormSchema.h"
#include "PeakMemory.h"
#include "Pph21Period.h"
#include "Pph23Period.h"
#include "SchemaText.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/test/TestDatabase.h"

namespace {

// One entry of a document list. `form` goes into KD_FORM and also names the schema its text is
// laid out by, so it must be a name FormSchema knows; `kind` goes into JENIS_DOKUMEN.
struct Form {
    const char* form;
    const char* kind;
    // When false, the document goes to DS_FORM_INDUK beside the return.
    bool ssp;  // kept in DAT_SSP_PPh22
};

// A return of 03/2009 in the layout of `returnSchema` and its documents over
// `forms` in turn, with 50 payment slips of the article.
void storeTwoTablePeriod(const mv::Connection& cn, int documents, const char* returnForm,
                         const char* returnSchema, const char* taxKind, const QList<Form>& forms,
                         const char* suffix, int article, const char* map, const char* kjs) {
    // One scope spans the return, its documents and the payments, and is committed after the last
    // insert.
    mv::ActionScope scope;
    // The two-argument arg() puts the tax kind at %2 and the text "%1" back at %1. The table name
    // can then be filled in twice below, giving the same insert for both tables.
    const QString insert =
        QStringLiteral(
            "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
            "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
            "VALUES (?, ?, ?, 3, 2009, 0, ?, '%2', ?, '10/04/2009', '10/04/2009', '')")
            .arg(QStringLiteral("%1"), QLatin1StringView(taxKind));
    mv::Statement store = cn.prepare(insert.arg(QStringLiteral("DS_FORM_INDUK")));
    mv::Statement selfPaid = cn.prepare(insert.arg(QStringLiteral("DAT_SSP_PPh22")));
    // The return's own row has document kind 01 and the number "-". Its text follows
    // `returnSchema`, which may differ from the form code stored in KD_FORM, as it does for PPh
    // 4(2).
    store.exec({bench::kNpwp, QString::fromLatin1(returnForm), QStringLiteral("01"), QStringLiteral("-"),
                bench::schemaText(FormSchema::fields(cn, QString::fromLatin1(returnSchema)), {}, 0)});
    // The schemas are looked up once, in the order of `forms`, so that one index serves both lists
    // in the loop.
    QList<QList<mv::Field>> fields;
    for (const Form& f : forms) fields << FormSchema::fields(cn, QString::fromLatin1(f.form));
    for (int i = 0; i < documents; ++i) {
        // With eight forms, i = 8 is form 0 again. `forms` must not be empty, since its size is
        // the divisor.
        const qsizetype at = i % forms.size();
        const Form& f = forms[at];
        // Six digits are the least width: i = 0 with the suffix /PPH4 gives 000001/PPH4, and i =
        // 999999 gives seven digits. As i runs over all forms, no two documents share a number,
        // even across the two tables.
        const QString number =
            QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + QLatin1StringView(suffix);
        (f.ssp ? selfPaid : store)
            .exec({bench::kNpwp, QString::fromLatin1(f.form), QString::fromLatin1(f.kind), number,
                   bench::schemaText(fields[at], number, 1000.0 + i)});
    }
    mv::Statement ssp = cn.prepare(QStringLiteral(
        "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
        "VALUES (?, ?, ?, '032009', ?, ?, ?, '0000000000000000', 1000)"));
    // The day stays within 1 to 28, so the date is valid for each payment: i = 27 is 28 April and
    // i = 28 is 1 April again.
    for (int i = 0; i < 50; ++i)
        ssp.exec({i, article, bench::kNpwp, QString::fromLatin1(map), QString::fromLatin1(kjs),
                  QDate(2009, 4, 1 + i % 28)});
    scope.commit();
}

// The 2009 PPh 4(2) return of 03/2009 and its documents over the eight forms.
void storePph4Period(const mv::Connection& cn, int documents) {
    // The return is stored as F113204 but laid out by F113204_2009. The two entries marked true go
    // to DAT_SSP_PPh22, so a quarter of the documents lie outside DS_FORM_INDUK.
    storeTwoTablePeriod(cn, documents, "F113204", "F113204_2009", "113",
                        {{"F113309", "02", false},
                         {"F113310", "03", false},
                         {"F113311", "04", false},
                         {"F113312", "05", false},
                         {"F113316", "06", false},
                         {"F113317", "07", false},
                         {"FSewaTnhBgn", "12", true},
                         {"FJasaKonstruksi", "14", true}},
                        "/PPH4", 4, "0118", "409");
}

// A collector's PPh 22 return of 03/2009, its documents half import slips,
// half final oil and gas SSP inputs.
void storePph22Period(const mv::Connection& cn, int documents) {
    // With two forms in turn, even i gives an import slip in DS_FORM_INDUK and odd i an input in
    // DAT_SSP_PPh22.
    storeTwoTablePeriod(cn, documents, "F113202", "F113202", "112",
                        {{"F113303", "02", false}, {"PPh22MigasFinal", "05", true}}, "/PPH22", 22, "0112",
                        "100");
}

// The PPh 15 return of 03/2009, its slips over the three forms and 1,000
// self-paid payments.
void storePph15Period(const mv::Connection& cn, int documents) {
    // This call commits a scope of its own before the entries below open theirs. Those 1,000
    // entries come on top of `documents`, so the slip count printed at the end leaves them out,
    // though the baseline reads them too.
    storeTwoTablePeriod(cn, documents, "F113205", "F113205", "118",
                        {{"F113313", "02", false}, {"F113314", "03", false}, {"F113315", "04", false}},
                        "/PPH15", 15, "0118", "410");
    mv::ActionScope scope;
    mv::Statement entry = cn.prepare(QStringLiteral(
        "INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'FImblnPelPenLN', '08', 3, "
        "2009, 0, ?, '118', ?, '10/04/2009', '10/04/2009', '')"));
    const QList<mv::Field> fields = FormSchema::fields(cn, QStringLiteral("FImblnPelPenLN"));
    for (int i = 0; i < 1000; ++i) {
        // Sixteen digits and no suffix, so i = 0 gives 0000000000000001, which cannot equal a slip
        // number ending in /PPH15.
        const QString number = QStringLiteral("%1").arg(i + 1, 16, 10, QLatin1Char('0'));
        entry.exec({bench::kNpwp, number, bench::schemaText(fields, number, 5000.0 + i)});
    }
    scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    // toInt() gives 0 for text that is no number, and the period then holds no slips. The kind is
    // read from the second argument only, so choosing one means giving the size as well: a lone
    // "23" is 23 slips of PPh 21.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    mv::ScopedScriptedMessages messages;

    // A kind that matches none of the flags below is run as PPh 21, without a message.
    const QString kind = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("21");
    const bool pph23 = kind == u"23_2009";
    const bool older = kind == u"23";
    const bool pph4 = kind == u"4_2009";
    const bool pph22 = kind == u"22";
    const bool pph15 = kind == u"15";
    // Declared before `cn`, so the connection is destroyed before the database it belongs to.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    CSSP().CreateNewRefSSP();
    if (pph4) {
        storePph4Period(cn, slips);
    } else if (pph15) {
        storePph15Period(cn, slips);
    } else if (pph22) {
        storePph22Period(cn, slips);
    } else if (pph23 || older) {
        // The two layouts lie in different periods, 05/2009 and 10/2008. The payments here, the
        // baseline's parameters, the file name and the writer's arguments repeat that period as
        // literals, so a change to one must be made in all of them.
        if (pph23)
            bench23::storePph23Period(cn, slips, true);
        else
            bench23::storeOlderPeriod(cn, slips);
        mv::ActionScope scope;
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 23, ?, ?, '0114', '100', ?, '0000000000000000', 1000)"));
        for (int i = 0; i < 50; ++i)
            ssp.exec({i, bench23::kNpwp, pph23 ? QStringLiteral("052009") : QStringLiteral("102008"),
                      pph23 ? QDate(2009, 6, 1 + i % 28) : QDate(2008, 11, 1 + i % 28)});
        scope.commit();
    } else {
        // The slips below are filed under month 3 of 2009, correction 0, the same period the
        // baseline query and the writer ask for.
        bench::createMarchReturn();
        mv::ActionScope scope;
        mv::Statement doc = cn.prepare(QStringLiteral(
            "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
            "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113301', '02', 3, "
            "2009, 0, "
            "?, '111', ?, '10/04/2009', '10/04/2009', '')"));
        for (int i = 0; i < slips; ++i) {
            const QString number = QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QLatin1Char('0'));
            QStringList items;
            // Items 0 to 17 start as their own index and items 18 to 46 are numbers that change
            // with the slip: for i = 5, item 18 is 1000023. Five of the first 18 are then
            // overwritten.
            for (int k = 0; k < 47; ++k) items << QString::number(k < 18 ? k : 1000000 + i + k);
            items[0] = bench::kNpwp;
            items[1] = QStringLiteral("PT BENCH");
            items[2] = QStringLiteral("JL BENCH");
            // The same number as in the NOBUKTI column, so the text and its row agree.
            items[6] = number;
            items[9] = QStringLiteral("PAYEE %1").arg(i);
            doc.exec({bench::kNpwp, number, items.join(u';')});
        }
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 21, ?, '032009', '0111', '100', ?, '0000000000000000', 1000)"));
        for (int i = 0; i < 50; ++i) ssp.exec({i, bench::kNpwp, QDate(2009, 4, 1 + i % 28)});
        scope.commit();
    }

    QTextStream out(stdout);
    QElapsedTimer t;
    // Storing the period is not timed. The baseline starts here and takes in the query, the
    // reading, the encoding and the compression.
    t.start();
    QByteArray plain;
    {
        // Month and year in the order of the query's placeholders after NPWP. Only the older
        // layout lies in 2008.
        mv::Params p{bench::kNpwp, pph4 ? 3 : pph23 ? 5 : older ? 10 : 3, older ? 2008 : 2009};
        const bool twoTables = pph4 || pph22 || pph15;
        // The UNION query asks for NPWP, month and year once in each half, so the three values
        // become six. The copy keeps the list from being appended to itself.
        if (twoTables) p += mv::Params(p);
        // Both queries give DAT_FORM as column 1, which the loop relies on. In the UNION, the
        // constants 0 and 1 put the DS_FORM_INDUK rows before the DAT_SSP_PPh22 rows of the same
        // document kind, and rowid settles the rest.
        mv::Cursor c = cn.cursor(
            twoTables
                ? QStringLiteral(
                      "SELECT JENIS_DOKUMEN, DAT_FORM, 0 AS SRC, rowid AS RID FROM DS_FORM_INDUK WHERE "
                      "NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ? UNION ALL SELECT JENIS_DOKUMEN, "
                      "DAT_FORM, 1, rowid FROM DAT_SSP_PPh22 WHERE NPWP = ? AND MS_PAJAK = ? AND "
                      "TH_PAJAK = ? ORDER BY 1, 3, 4")
                : QStringLiteral(
                      "SELECT JENIS_DOKUMEN, DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? "
                      "AND TH_PAJAK = ? ORDER BY JENIS_DOKUMEN, rowid"),
            p);
        while (c.next()) {
            // Encoded row by row, so that `plain` holds only the bytes to be compressed and no
            // second copy of the whole text as a QString.
            plain += mv::ansi::encode(c.value(1).toString());
            plain += "\r\n";
        }
    }
    // compressBound() is the largest size zlib can need for this input, so the buffer cannot prove
    // too small. `length` goes in as the capacity and comes back as the compressed size.
    QByteArray stream(compressBound(static_cast<uLong>(plain.size())), '\0');
    uLongf length = static_cast<uLongf>(stream.size());
    compress(reinterpret_cast<Bytef*>(stream.data()), &length,
             reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size()));
    const qint64 baseNs = t.nsecsElapsed();

    QTemporaryDir dir;
    // The name is made of NPWP, month, year, correction 0 and the return form. The conditions
    // stand in the same order as in the writer's call below, and the two must pick the same
    // return.
    const QString file = dir.filePath(bench::kNpwp + (pph15   ? QStringLiteral("0320090F113205.csv")
                                                      : pph22 ? QStringLiteral("0320090F113202.csv")
                                                      : pph4  ? QStringLiteral("0320090F113204.csv")
                                                      : pph23 ? QStringLiteral("0520090F113203.csv")
                                                      : older ? QStringLiteral("1020080F113203.csv")
                                                              : QStringLiteral("0320090F113201.csv")));
    // Restarted after the folder and the name are ready, so neither counts towards the writer.
    t.restart();
    bool written = false;
    qint64 peakKb = -1;
    {
        // Built before the writer, so that what the writer allocates from its construction on lies
        // above the starting point. `plain` and `stream` are still held at this moment.
        const bench::PeakMemory memory;
        CLaporData writer;
        written = pph15   ? writer.pEksporDataSPT15(QStringLiteral("03"), QStringLiteral("2009"), 0, file, 1,
                                                    bench::kNpwp, 0)
                  : pph22 ? writer.pEksporDataSPT22(QStringLiteral("03"), QStringLiteral("2009"), 0, file,
                                                    QStringLiteral("Pemungut"), 1, bench::kNpwp, 0)
                  : pph4  ? writer.pEksporDataSPT4_2009(QStringLiteral("03"), QStringLiteral("2009"), 0, file,
                                                        1, bench::kNpwp, 0)
                  : pph23 ? writer.pEksporDataSPT23_2009(QStringLiteral("05"), QStringLiteral("2009"), 0,
                                                         file, 1, bench::kNpwp, 0)
                  : older ? writer.pEksporDataSPT23(QStringLiteral("10"), QStringLiteral("2008"), 0, file, 1,
                                                    bench::kNpwp, 0)
                          : writer.pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), 0, file, 1,
                                                    bench::kNpwp, 0);
        // Read while the writer still exists and before any output is formatted.
        peakKb = memory.peakKb();
    }
    // Taken after the block, so the writer's destruction is part of its time.
    const qint64 writerNs = t.nsecsElapsed();

    out << "(a) read and compress " << slips << " stored texts: " << baseNs / 1e6 << " ms" << Qt::endl;
    out << "(b) reporting file of " << slips << " slips and 50 SSPs: " << writerNs / 1e6 << " ms" << Qt::endl;
    // The target is printed for the reader only: a ratio above it does not change the exit code,
    // which depends on `written` alone.
    out << "b/a: " << double(writerNs) / double(baseNs)
        << (pph4 || pph22 || pph15 ? " (target at most 3)" : " (target at most 2)") << Qt::endl;
    out << bench::PeakMemory::note() << "(b) peak memory: " << peakKb / 1024.0 << " MB" << Qt::endl;
    // The figures have already been printed by now, so on failure they describe an export that did
    // not finish.
    if (!written) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    return 0;
}
