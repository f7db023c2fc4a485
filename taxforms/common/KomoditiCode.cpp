/*
 * Numbers a new PPh 22 commodity and fills a list that holds none with its six starting rows, both
 * working only on the JENIS_KOMODITI rows whose PASAL is the PPh 22 article. The numbering shows
 * its own errors and returns nothing, while the filling lets mv::Error pass to its caller.
 */
#include "KomoditiCode.h"

#include "CodeSets.h"
#include "mv/MessageService.h"

namespace KomoditiCode {

std::optional<QString> next(const mv::Connection& cn) {
    try {
        const QVariant top = cn.scalar(
            QStringLiteral("SELECT MAX(CAST(KODE_KOMODITI AS INTEGER)) FROM JENIS_KOMODITI WHERE PASAL = ?"),
            {CodeSets::Article::PPh22});
        if (top.isNull()) return QStringLiteral("02");
        const qint64 n = top.toLongLong();
        if (n >= 99) {
            mv::showError(
                QStringLiteral("Kode Komoditi Sudah Mencapai 99, Komoditi Tidak Dapat Ditambahkan"));
            return std::nullopt;
        }
        // A greatest code of 7 gives "08" and 98 gives "99"; a gap below the greatest code is not
        // filled.
        return QString::number(n + 1).rightJustified(2, u'0');
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool addDefaults(const mv::Connection& cn) {
    static const char* const names[] = {"PREMIX/SUPER TT", "SOLAR",   "PREMIUM",
                                        "MINYAK TANAH",    "GAS LPG", "PELUMAS"};
    const QVariant held = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = ?"),
                                    {CodeSets::Article::PPh22});
    // One PPh 22 row of whatever code is enough to leave the table alone, so a second call adds
    // nothing.
    if (held.toLongLong() > 0) return false;
    // One statement: the six land together or not at all.
    QString values;
    mv::Params params;
    int code = 0;
    for (const char* name : names) {
        values += values.isEmpty() ? QStringLiteral("(?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?)");
        params << QString::number(++code).rightJustified(2, u'0') << QString::fromLatin1(name)
               << CodeSets::Article::PPh22 << 0.3;
    }
    cn.execute(QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) "
                              "VALUES ") +
                   values,
               params);
    return true;
}

}  // namespace KomoditiCode
