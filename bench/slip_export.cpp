// The PPh 21/26 slip exchange file at each size given (slips of one period;
// by default 1,000, 10,000 and 100,000); with "23" as the first argument
// the PPh 23/26 file of a 2009-layout period instead, its documents the four
// kinds in turn (by default 25,000, 50,000 and 100,000); with "4" the
// PPh 4(2) file, its documents the six slip forms and the two self-paid
// entry forms in turn (the same sizes); with "15" the PPh 15 file, its
// documents the three slip forms, the PPh 24 entries and the self-paid
// shipping and airline payments in turn; with "22" the PPh 22 file of a
// collector, its documents the three collection slip forms and the three
// payment inputs in turn. Beside the export, its floor runs
// in the same process: the same rows selected, split at ";" and written as
// lines, straight on SQLite. Prints the cost per line of each, their ratio,
// the export's growth from the smallest size and its peak memory.

#include <QTemporaryDir>
#include <QTextStream>
#include <optional>
#include <span>
#include <string>

#include "CEksporBP.h"
#include "FormSchema.h"
#include "PeakMemory.h"
#include "RawSqlite.h"
#include "SchemaText.h"
#include "SizeRun.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"

namespace {

// Used to store the period and again by the export and the floor, so all three mean the same rows.
const QString kNpwp = QStringLiteral("012345678901000");

// One kind of document of the exported period.
struct Kind {
    // Stored in KD_FORM, and the value the floor's queries filter on.
    const char* form;
    // The schema the text is laid out by. It differs from `form` only for F113306, whose text
    // follows F113306_2009.
    const char* schema;
    const char* kind;
    // The same for all kinds of one article: floorOf takes it from the first entry and uses it for
    // the whole query.
    const char* taxKind;
    // Added to the running number. It is empty for the entries that are not slips.
    const char* suffix;
    // storeSlips compares this with DS_FORM_INDUK and sends any other name to DAT_SSP_PPh22.
    const char* table = "DS_FORM_INDUK";
};
const Kind kPph21[] = {{"F113301", "F113301", "02", "111", "/PPH21"}};
// The form codes of each list are repeated in the floor's query for that article. A form added
// only here would be stored but not read by the floor, whose cost per line would then come out too
// low.
const Kind kPph23[] = {{"F113306", "F113306_2009", "03", "114", "/PPH23"},
                       {"F113307", "F113307", "04", "114", "/PPH23"},
                       {"F113308", "F113308", "05", "114", "/PPH23"},
                       {"F113318", "F113318", "06", "114", "/PPH23"}};
const Kind kPph4[] = {{"F113309", "F113309", "02", "113", "/PPH4"},
                      {"F113310", "F113310", "03", "113", "/PPH4"},
                      {"F113311", "F113311", "04", "113", "/PPH4"},
                      {"F113312", "F113312", "05", "113", "/PPH4"},
                      {"F113316", "F113316", "06", "113", "/PPH4"},
                      {"F113317", "F113317", "07", "113", "/PPH4"},
                      {"FSewaTnhBgn", "FSewaTnhBgn", "12", "113", "", "DAT_SSP_PPh22"},
                      {"FJasaKonstruksi", "FJasaKonstruksi", "14", "113", "", "DAT_SSP_PPh22"}};

const Kind kPph15[] = {{"F113313", "F113313", "02", "118", "/PPH15"},
                       {"F113314", "F113314", "03", "118", "/PPH15"},
                       {"F113315", "F113315", "04", "118", "/PPH15"},
                       {"PPh24", "PPh24", "05", "118", ""},
                       {"FImblnPelPenLN", "FImblnPelPenLN", "08", "118", "", "DAT_SSP_PPh22"}};

const Kind kPph22[] = {{"F113303", "F113303", "02", "112", "/PPH22"},
                       {"F113304", "F113304", "03", "112", "/PPH22"},
                       {"F113305", "F113305", "04", "112", "/PPH22"},
                       {"PPh22MigasFinal", "PPh22MigasFinal", "05", "112", "", "DAT_SSP_PPh22"},
                       {"PPh22MigasTdkFinal", "PPh22MigasTdkFinal", "06", "112", "", "DAT_SSP_PPh22"},
                       {"PPh22Impor", "PPh22Impor", "10", "112", "", "DAT_SSP_PPh22"}};

enum class Article { Pph21, Pph23, Pph4, Pph15, Pph22 };

// The spans point into the constant arrays above, so they stay valid for the whole run. PPh 21 is
// the default case.
std::span<const Kind> kindsOf(Article a) {
    switch (a) {
        case Article::Pph23:
            return kPph23;
        case Article::Pph4:
            return kPph4;
        case Article::Pph15:
            return kPph15;
        case Article::Pph22:
            return kPph22;
        default:
            return kPph21;
    }
}

void storeSlips(const mv::Connection& cn, int n, Article article) {
    const std::span<const Kind> kinds = kindsOf(article);
    const int kindCount = int(kinds.size());
    mv::ActionScope scope;
    // This row is not one of the n documents: its form is not in the floor's list, and its number
    // "-" is filtered out as well. Its text is 114 separators with nothing between them.
    if (article == Article::Pph23)  // the return whose stored layout the export asks for
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113203', '01', "
                           "1, 2009, 0, '-', '114', ?)"),
            {kNpwp, QString(114, u';')});
    // Month 1, 2009 and correction 0 are fixed here and must agree with the export call and with
    // the values bound in floorOf.
    const QString insert = QStringLiteral(
        "INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 1, 2009, 0, ?, ?, ?, "
        "'05/01/2009', '05/01/2009', '')");
    mv::Statement store = cn.prepare(insert.arg(QStringLiteral("DS_FORM_INDUK")));
    // Prepared only for the articles that have a kind in DAT_SSP_PPh22. An article given such a
    // kind must be added to this condition, or the dereference in the loop would reach an empty
    // optional.
    std::optional<mv::Statement> selfPaid;
    if (article == Article::Pph4 || article == Article::Pph15 || article == Article::Pph22)
        selfPaid.emplace(cn.prepare(insert.arg(QStringLiteral("DAT_SSP_PPh22"))));
    QList<QList<mv::Field>> fields;
    for (const Kind& k : kinds) fields << FormSchema::fields(cn, QString::fromLatin1(k.schema));
    for (int i = 0; i < n; ++i) {
        // The kinds take turns, so their counts differ by at most one when n is no multiple of
        // their number.
        const Kind& kind = kinds[size_t(i % kindCount)];
        // The number starts at zero: i = 0 gives 0000000/PPH21. It is different for each document,
        // whatever its kind.
        const QString number =
            QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')) + QString::fromLatin1(kind.suffix);
        mv::Statement& to = QByteArrayView(kind.table) == "DS_FORM_INDUK" ? store : *selfPaid;
        // The amount passed has a fraction of 0, 0.25, 0.5 or 0.75 in turn: i = 3 gives 1003.75
        // and i = 4 gives 1004.
        to.exec({kNpwp, QString::fromLatin1(kind.form), QString::fromLatin1(kind.kind), number,
                 QString::fromLatin1(kind.taxKind),
                 bench::schemaText(fields[i % kindCount], number, 1000.0 + i + (i % 4) * 0.25)});
    }
    // Must come before the database is copied for the floor, which reads the rows from that copy.
    scope.commit();
}

// The floor: the rows in the export's order, each text split into its items
// and written back as a line of the file, encoded and saved once.
qint64 floorOf(const QString& file, const QString& folder, Article article) {
    const bool pph23 = article == Article::Pph23;
    // The file is opened and the statement prepared outside the timed part, so the floor counts
    // only reading, splitting and writing.
    bench::RawSqlite raw(file);
    // The UNION queries use numbered parameters, so a value bound once serves both halves. They
    // sort by table, form, number and rowid, and the other two by form, number and rowid. The
    // conditions on NOBUKTI leave out rows that are no documents.
    sqlite3_stmt* rows = raw.prepare(
        article == Article::Pph22
            ? "SELECT 0 AS SRC, KD_FORM, NOBUKTI, DAT_FORM, rowid FROM DS_FORM_INDUK WHERE NPWP = ?1 AND "
              "KD_PEMBETULAN_KE = ?2 AND TH_PAJAK = ?3 AND MS_PAJAK = ?4 AND KD_FORM IN ('F113303', "
              "'F113304', 'F113305') AND NOBUKTI <> '-' UNION ALL "
              "SELECT 1, KD_FORM, NOBUKTI, DAT_FORM, rowid FROM DAT_SSP_PPh22 WHERE NPWP = ?1 AND "
              "KD_PEMBETULAN_KE = ?2 AND TH_PAJAK = ?3 AND MS_PAJAK = ?4 AND KD_FORM IN ('PPh22MigasFinal', "
              "'PPh22MigasTdkFinal', 'PPh22Impor') AND NOBUKTI <> '-' ORDER BY 1, 2, 3, 5"
        : article == Article::Pph15
            ? "SELECT 0 AS SRC, KD_FORM, NOBUKTI, DAT_FORM, rowid FROM DS_FORM_INDUK WHERE NPWP = ?1 AND "
              "KD_PEMBETULAN_KE = ?2 AND TH_PAJAK = ?3 AND MS_PAJAK = ?4 AND KD_JENIS_PAJAK = ?5 AND KD_FORM "
              "IN ('F113313', 'F113314', 'F113315', 'PPh24') AND NOBUKTI <> '' UNION ALL "
              "SELECT 1, KD_FORM, NOBUKTI, DAT_FORM, rowid FROM DAT_SSP_PPh22 WHERE NPWP = ?1 AND "
              "KD_PEMBETULAN_KE = ?2 AND TH_PAJAK = ?3 AND MS_PAJAK = ?4 AND KD_FORM = 'FImblnPelPenLN' AND "
              "NOBUKTI <> '-' ORDER BY 1, 2, 3, 5"
        : article == Article::Pph4
            ? "SELECT 0 AS SRC, KD_FORM, NOBUKTI, DAT_FORM, rowid FROM DS_FORM_INDUK WHERE NPWP = ?1 AND "
              "KD_PEMBETULAN_KE = ?2 AND TH_PAJAK = ?3 AND MS_PAJAK = ?4 AND KD_JENIS_PAJAK = ?5 AND KD_FORM "
              "IN "
              "('F113309', 'F113310', 'F113311', 'F113312', 'F113316', 'F113317') AND NOBUKTI <> '-' UNION "
              "ALL "
              "SELECT 1, KD_FORM, NOBUKTI, DAT_FORM, rowid FROM DAT_SSP_PPh22 WHERE NPWP = ?1 AND "
              "KD_PEMBETULAN_KE = ?2 AND TH_PAJAK = ?3 AND MS_PAJAK = ?4 AND KD_FORM IN ('FSewaTnhBgn', "
              "'FJasaKonstruksi') AND NOBUKTI <> '-' ORDER BY 1, 2, 3, 5"
        : pph23
            ? "SELECT KD_FORM, NOBUKTI, DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = "
              "? AND "
              "TH_PAJAK = ? AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM IN ('F113306', 'F113307', "
              "'F113308', 'F113318') AND NOBUKTI <> '-' ORDER BY KD_FORM, NOBUKTI, rowid"
            : "SELECT KD_FORM, NOBUKTI, DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_PEMBETULAN_KE = "
              "? AND "
              "TH_PAJAK = ? AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM IN ('F113301', 'F113302', "
              "'F113308_A') AND NOBUKTI <> 'TempleteKodeNoBukti' ORDER BY KD_FORM, NOBUKTI, rowid");
    return bench::nsOf([&] {
        QString text;
        const QString taxKind = QString::fromLatin1(kindsOf(article)[0].taxKind);
        // The UNION queries have SRC in front, which moves the form to column 1 and the text to
        // column 3; otherwise they are columns 0 and 2.
        const int formColumn =
            article == Article::Pph4 || article == Article::Pph15 || article == Article::Pph22 ? 1 : 0;
        // The order is that of the placeholders: NPWP, correction, year, month and tax kind. Year
        // and month are the other way round in the insert.
        raw.each(rows, {kNpwp, 0LL, 2009LL, 1LL, taxKind}, [&](sqlite3_stmt* s) {
            const QString form =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, formColumn)));
            // fromUtf8() copies the text, which is needed because SQLite's pointer is good only
            // until the statement moves on.
            const QString datForm =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, formColumn + 2)));
            // Each line opens with form, month, year and correction, as in F113301;1;2009;0,
            // followed by the items of the stored text.
            QStringList line{form, QStringLiteral("1"), QStringLiteral("2009"), QStringLiteral("0")};
            // Joining puts back the very separators that split() removed, empty items included.
            // The round trip leaves the text as it was but is part of the work being measured.
            line << datForm.split(u';');
            text += line.join(u';');
            text += QStringLiteral("\r\n");
        });
        // The file is opened without the Text flag, so the CR LF pairs are written as they stand
        // on any platform.
        QFile out(folder + QStringLiteral("/floor.csv"));
        // The exception is caught in the lambda in main, which prints it and gives up.
        if (!out.open(QIODevice::WriteOnly) || out.write(mv::ansi::encode(text)) < 0)
            throw std::runtime_error("cannot write the floor's file");
        // Closed inside the timed part, so that flushing QFile's buffer counts too.
        out.close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Only the exact texts 23, 4, 15 and 22 choose an article. Anything else, such as 1000, is
    // left in place as a size for PPh 21.
    const QByteArrayView first = argc > 1 ? QByteArrayView(argv[1]) : QByteArrayView();
    const Article article = first == "23"   ? Article::Pph23
                            : first == "4"  ? Article::Pph4
                            : first == "15" ? Article::Pph15
                            : first == "22" ? Article::Pph22
                                            : Article::Pph21;
    // The article's argument is no size.
    if (article != Article::Pph21) {
        // Drops the article by moving the program name one place up: {bench, 4, 1000} with argc 3
        // becomes {bench, 1000} with argc 2, which is what eachSize expects.
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    const int code = article == Article::Pph23   ? 23
                     : article == Article::Pph4  ? 4
                     : article == Article::Pph15 ? 15
                     : article == Article::Pph22 ? 22
                                                 : 21;
    // The heading is a temporary string whose c_str() stays valid until the whole call to eachSize
    // has returned.
    return bench::eachSize(
        argc, argv,
        article != Article::Pph21 ? std::initializer_list<int>{25000, 50000, 100000}
                                  : std::initializer_list<int>{1000, 10000, 100000},
        (std::string(bench::PeakMemory::note()) +
         (article != Article::Pph21
              ? " docs    export us/line   floor us/line   ratio   export growth   lines/s  peak MB\n"
              : " slips   export us/line   floor us/line   ratio   export growth   lines/s  peak MB\n"))
            .c_str(),
        [article, code](int n, QTextStream& out, bench::Growth& growth) {
            mv::ScopedScriptedMessages messages;
            // A new database for each size, so that documents of a smaller size do not add to the
            // next.
            bench::FreshDatabase db;
            storeSlips(db.connection(), n, article);
            // Copied after the period is committed and before the export runs, so the floor reads
            // the same rows from a file of its own.
            const QString rawFile = db.copyForFloor();
            QTemporaryDir dir;

            CEksporBP::Result r;
            // Started once the period is stored, so that filling the database is not charged to
            // the export.
            const bench::PeakMemory memory;
            // Nanoseconds become microseconds per line: 500,000,000 ns for 100,000 lines are 5 us.
            const double exportUs =
                bench::nsOf([&] {
                    CEksporBP ex;
                    // A collector: its file holds the slips beside the payments.
                    r = ex.pEksporPPh(kNpwp, code, QStringLiteral("01"), QStringLiteral("2009"), 0,
                                      dir.path(), code == 22 ? QStringLiteral("Pemungut") : QString());
                }) /
                1e3 / n;
            // Read before the floor runs, since the floor holds its whole file in memory and could
            // raise the peak.
            const qint64 peakKb = memory.peakKb();
            // The line count must equal n exactly. An export that skipped documents would
            // otherwise pass as a fast one.
            if (!r.written || r.lines != n) {
                QTextStream(stderr) << "export failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return false;
            }
            double floorUs = 0;
            try {
                floorUs = floorOf(rawFile, dir.path(), article) / 1e3 / n;
            } catch (const std::exception& e) {
                QTextStream(stderr) << e.what() << '\n';
                return false;
            }
            // Lines per second are the inverse of the cost per line: 5 us a line are 200000
            // lines/s. `growth` comes from the caller and is carried over from size to size.
            out << QString::number(n).rightJustified(6) << bench::figure(exportUs, 17)
                << bench::figure(floorUs, 16) << bench::figure(exportUs / floorUs, 8)
                << bench::figure(growth(exportUs), 16)
                << QString::number(1e6 / exportUs, 'f', 0).rightJustified(10)
                << bench::figure(peakKb / 1024.0, 9) << Qt::endl;
            return true;
        });
}
