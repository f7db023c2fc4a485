/*
 * Collects the payments of one article and period into a single text, SSP lines first and PBK
 * lines after them, under a title line. Two cursors read the two tables one after the other,
 * SspPbkFile formats each row, and ExchangeFile::write gets the text once both are done. An error
 * in a row is rethrown with the document's name and reaches the outer catch, which shows it and
 * returns an empty Result.
 */
#include "CEksporSSPPBK.h"

#include <QDir>
#include <QFileInfo>

#include "CodeSets.h"
#include "PaymentCodes.h"
#include "SspPbkFile.h"
#include "mv/MessageService.h"

namespace {

// The code sets of the payment slips: each family's article has its own
// set, and every other code takes those of PPh 15.
int codeArticle(int article) {
    // Affects the payment code filter alone; the query and the lines keep the article that was
    // asked for.
    return CodeSets::familyOfArticle(article) ? article : CodeSets::Article::PPh15;
}

// The document a failed line belongs to, after the failure's description.
QString naming(const mv::Error& e, const QString& kind, int article, const QString& number) {
    return e.description() +
           QStringLiteral(" [%1%2 %3]").arg(kind).arg(article).arg(SspPbkFile::shown(number));
}

}  // namespace

CEksporSSPPBK::CEksporSSPPBK() = default;

CEksporSSPPBK::~CEksporSSPPBK() = default;

CEksporSSPPBK::Result CEksporSSPPBK::pEksporSSPPBK(const QString& sNPWP, int iKodePasal, int iMsPjk,
                                                   int iThPjk, const QString& strFileName) {
    Result result;
    // The folder is checked before anything is read: an empty name would
    // otherwise land in the working folder.
    const QFileInfo target(strFileName);
    // strFileName names the file itself, so an existing folder of that name is refused, while the
    // folder around it must exist.
    if (strFileName.trimmed().isEmpty() || target.isDir() || !target.absoluteDir().exists()) {
        ExchangeFile::showBadFolder();
        return result;
    }
    try {
        QString text = SspPbkFile::title() + QStringLiteral("\r\n");

        // The three fixed values go in first, because the filter's conditions follow theirs in the
        // query text.
        mv::Params p{sNPWP, PaymentCodes::periodText(iMsPjk, iThPjk), iKodePasal};
        const QString filter =
            PaymentCodes::codeFilter(codeArticle(iKodePasal), p, PaymentCodes::Kjs390::Excluded);
        // The rowid settles the order of payments made on the same day, which keeps repeated
        // exports alike.
        mv::Cursor ssp =
            cn_.get().cursor(QStringLiteral("SELECT NTPP, TglSSP, JmlByr, KdMAP, KdJnsStr FROM datSSP WHERE "
                                            "NPWP = ? AND MsPjk = ? AND KODEPASAL = ?") +
                                 filter + QStringLiteral(" ORDER BY TglSSP, rowid"),
                             p);
        while (ssp.next()) {
            try {
                text += SspPbkFile::sspLine(iKodePasal, iMsPjk, iThPjk, ssp.value(0), ssp.value(1),
                                            ssp.value(2), ssp.value(3), ssp.value(4));
            } catch (const mv::Error& e) {
                // Keeps the error's number and extends its description, for article 23 by " [SSP23
                // ...]" with the payment's number in it.
                throw mv::Error(e.number(),
                                naming(e, QStringLiteral("SSP"), iKodePasal, ssp.value(0).toString()));
            }
            text += QStringLiteral("\r\n");
            ++result.ssp;
        }

        // The provisional transfer of a return being entered is no payment.
        mv::Cursor pbk = cn_.get().cursor(
            QStringLiteral(
                "SELECT NoBuktiPBK, TanggalBerlaku, JumlahPBK FROM datGorvine WHERE NPWPTertuju = ? AND "
                "PASAL = ? AND MsPjkPBK = ? AND ThPjkPBK = ? AND NoBuktiPBK <> ? ORDER BY rowid"),
            {sNPWP, iKodePasal, iMsPjk, iThPjk, QStringLiteral("-")});
        // Rows whose NoBuktiPBK is NULL do not arrive here either, as a comparison with NULL is
        // not true in SQL.
        while (pbk.next()) {
            try {
                text +=
                    SspPbkFile::pbkLine(iKodePasal, iMsPjk, iThPjk, pbk.value(0), pbk.value(1), pbk.value(2));
            } catch (const mv::Error& e) {
                throw mv::Error(e.number(),
                                naming(e, QStringLiteral("PBK"), iKodePasal, pbk.value(0).toString()));
            }
            text += QStringLiteral("\r\n");
            ++result.pbk;
        }

        // There is no test for an empty period: without rows the text is the title line alone, and
        // it is written all the same.
        if (!ExchangeFile::write(strFileName, text)) return Result{};
        result.written = true;
        return result;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return Result{};
    }
}
