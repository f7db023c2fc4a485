// An SSP/PBK exchange file of each size given (lines; by default 1,000,
// 10,000 and 100,000), half payment slips and half transfers: read and
// checked with SspPbkFile, then stored through CImporSSPPBK in one action
// with the return update. The store is also run by hand (the duplicate test
// and the insert of each line, prepared once, straight on SQLite) on a copy
// of the same database. Prints the cost per line of each phase, the store's
// ratio to its floor, and the growth from the smallest size.

#include <QTextStream>

#include "CImporSSPPBK.h"
#include "RawSqlite.h"
#include "ReturnClasses.h"
#include "SizeRun.h"
#include "SspPbkFile.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");

QByteArray exchangeFile(int lines) {
    QString text = SspPbkFile::title() + QStringLiteral("\r\n");
    for (int i = 0; i < lines; ++i) {
        if (i % 2 == 0)
            text += QStringLiteral("SSP21;3;2010;%1;%2/03/2010;%3;0111;\r\n")
                        .arg(1000000000000000LL + i)
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(1000 + i);
        else
            text += QStringLiteral("PBK21;3;2010;PBK-%1;05/03/2010;%2;;\r\n").arg(i).arg(500 + i);
    }
    return mv::ansi::encode(text);
}

// The store by hand: for each line its duplicate test and its insert.
qint64 storeByHand(const QString& file, const QList<SspPbkFile::Line>& lines) {
    bench::RawSqlite raw(file);
    // The date is tested as a half-open range, from the day itself up to but not including the
    // next, so a stored value with a time of day after the date would match too.
    sqlite3_stmt* sspStored = raw.prepare(
        "SELECT COUNT(*) FROM datSSP WHERE NPWP = ? AND KODEPASAL = ? AND MsPjk = ? AND KdMAP = ? AND "
        "KdJnsStr = ? AND NTPP = ? AND TglSSP >= ? AND TglSSP < ?");
    sqlite3_stmt* ssp = raw.prepare(
        "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
        "VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* pbkStored = raw.prepare(
        "SELECT COUNT(*) FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND NoBuktiPBK = ? AND "
        "MsPjkPBK = ? AND ThPjkPBK = ?");
    sqlite3_stmt* pbk = raw.prepare(
        "INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, TanggalPBK, NamaTertuju, "
        "AlamatTertuju, NPWPTertuju, JumlahPBK) VALUES (21, ?, ?, ?, ?, 'PT BENCH', 'JL. BENCH', ?, ?)");
    // The four statements are prepared before the clock starts; the loop and the commit are both
    // inside the timed part.
    return bench::nsOf([&] {
        raw.begin();
        for (const SspPbkFile::Line& line : lines) {
            const QStringList& f = line.fields;
            const QStringList dmy = f[4].split(u'/');
            // The file's 05/03/2010 becomes 2010-03-05, a form whose text order is also date
            // order, which the range test relies on.
            const QString day = dmy[2] + u'-' + dmy[1] + u'-' + dmy[0];
            if (f[0].startsWith(u"SSP")) {
                const QString next = QDate::fromString(day, Qt::ISODate).addDays(1).toString(Qt::ISODate);
                // A count above zero means the slip is already stored, and the line is skipped
                // without an insert. Slips carry the period as one text, 032010, while transfers
                // below use month and year as two numbers.
                if (raw.run(sspStored, {kNpwp, 21LL, QStringLiteral("032010"), f[6], f[7], f[3], day, next}) >
                    0)
                    continue;
                // Values are bound by position, and the order differs from the test above: here
                // the day comes before the number in f[3].
                raw.run(ssp, {21LL, kNpwp, QStringLiteral("032010"), f[6], f[7], day, f[3], f[5].toDouble()});
            } else {
                if (raw.run(pbkStored, {kNpwp, 21LL, f[3], 3LL, 2010LL}) > 0) continue;
                raw.run(pbk, {f[3], 3LL, 2010LL, day, kNpwp, f[5].toDouble()});
            }
        }
        raw.commit();
    });
}

// All three are microseconds per line, so runs of different sizes can be compared directly.
struct Run {
    double checkUs = 0, storeUs = 0, rawUs = 0;
};

// Success is reported by leaving the failure text empty; the caller must test it before using the
// figures.
Run run(int n, QString& failure) {
    mv::ScopedScriptedMessages messages;
    bench::FreshDatabase db;
    db.connection().execute(
        QStringLiteral(
            "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT BENCH', 'JL. BENCH')"),
        {kNpwp});
    // The return for March 2010 has to exist before the import, since the store phase ends by
    // updating it.
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113201"));
    ret->createReturn(kNpwp, 3, 2010, 0, QStringLiteral("PT BENCH"), QStringLiteral("JL. BENCH"),
                      QDate(2010, 4, 1), QDate(2010, 4, 1));
    // The copy must be taken before anything is imported. Taken later, it would already hold the
    // lines, and the run by hand would find duplicates and skip its inserts.
    const QString rawFile = db.copyForFloor();
    const QByteArray bytes = exchangeFile(n);

    Run r;
    // Declared outside the timed blocks because the check fills it and both stores then read it.
    QList<SspPbkFile::Line> lines;
    int valid = 0;
    r.checkUs = bench::nsOf([&] {
                    lines = SspPbkFile::readLines(bytes);
                    CImporSSPPBK imp;
                    // Stored payments are fetched once, before the loop, and every line is checked
                    // against that one set. The fetch is part of the measured check time.
                    const auto stored = SspPbkFile::StoredPayments::from(
                        imp.pGetSSP(kNpwp, 21, QStringLiteral("032010")), imp.pGetPBK(kNpwp, 21, 3, 2010));
                    for (const auto& line : lines) {
                        QString message;
                        if (SspPbkFile::ValidateRow(line.fields, 21, 3, 2010, stored, message)) ++valid;
                    }
                }) /
                1e3 / n;

    bool landed = false;
    r.storeUs = bench::nsOf([&] {
                    // One scope spans all lines and the return update, so they are committed
                    // together.
                    mv::ActionScope scope;
                    CImporSSPPBK imp;
                    bool ok = true;
                    // The first failed line ends the loop, and the return is then not updated. Any
                    // other outcome lets the loop go on.
                    for (const auto& line : lines)
                        if (imp.pImporSSPPBK(line.fields, 3, 2010) == CImporSSPPBK::Outcome::Failed) {
                            ok = false;
                            break;
                        }
                    if (ok) imp.pUpdateSPTPPh21(kNpwp, 3, 2010);
                    landed = scope.commit();
                }) /
                1e3 / n;
    // A commit alone is not enough: every generated line must also have passed the check, or the
    // timings would describe less work than n lines.
    if (!landed || valid != n) failure = messages->texts().join(QStringLiteral(" | "));
    // An exception from the run by hand becomes the failure text, so it is reported like a failed
    // import.
    try {
        r.rawUs = storeByHand(rawFile, lines) / 1e3 / n;
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        " lines   load+check us/line   store us/line   by hand us/line   ratio   store growth\n",
        [](int n, QTextStream& out, bench::Growth& growth) {
            QString failure;
            const Run r = run(n, failure);
            if (!failure.isEmpty()) {
                QTextStream(stderr) << "import did not land: " << failure << '\n';
                return false;
            }
            // The ratio divides the store by the run by hand: 30 us against 10 us prints 3. Growth
            // follows the store cost alone, not the check.
            out << QString::number(n).rightJustified(6) << bench::figure(r.checkUs, 21)
                << bench::figure(r.storeUs, 16) << bench::figure(r.rawUs, 18)
                << bench::figure(r.storeUs / r.rawUs, 8) << bench::figure(growth(r.storeUs), 14) << Qt::endl;
            return true;
        });
}
