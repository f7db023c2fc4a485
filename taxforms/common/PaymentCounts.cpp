/*
 * Counts or sums the payment slips and the transfers of one taxpayer, article and period. Both
 * functions build a FROM and WHERE text with its values and leave the reading to countOrSum. A
 * database or conversion error is shown here and gives nullopt, so a caller can tell it from a
 * true 0.
 */
#include "PaymentCounts.h"

#include "PaymentCodes.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace PaymentCounts {

namespace {

// `total` false counts, true adds up `column`; no rows give 0 either way. The sum is made row by
// row in doubles, whose rounding can depend on the sequence, hence `order`; the count needs none.
std::optional<double> countOrSum(const mv::Connection& cn, const QString& column, const QString& where,
                                 const mv::Params& p, const QString& order, bool total) {
    if (!total) return cn.scalar(QStringLiteral("SELECT COUNT(*) ") + where, p).toDouble();
    double sum = 0;
    mv::Cursor rows = cn.cursor(QStringLiteral("SELECT ") + column + u' ' + where + order, p);
    while (rows.next()) sum += vb::CDbl(rows.value(0));
    return sum;
}

}  // namespace

std::optional<double> paymentSlips(const mv::Connection& connection, int article, const QString& npwp,
                                   const QString& month, const QString& year, bool total) {
    try {
        // The month reads as a number, so "1" and "01" name the same period.
        const qint32 m = vb::CLng(QVariant(month));
        // Month "3" or "03" with year "2009" gives "032009"; the year is joined as it comes.
        const QString period = (m < 10 ? QStringLiteral("0") : QString()) + QString::number(m) + year;
        mv::Params p{npwp, period, article};
        // codeFilter appends its codes to `p` after the three values above, matching the
        // placeholders.
        const QString where = QStringLiteral("FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND KODEPASAL = ?") +
                              PaymentCodes::codeFilter(article, p);
        return countOrSum(connection, QStringLiteral("JmlByr"), where, p, QStringLiteral(" ORDER BY TglSSP"),
                          total);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<double> transfers(const mv::Connection& connection, const QString& npwp, int article, int month,
                                int year, bool total) {
    try {
        // "-" numbers the transfer a window holds open before its first save.
        const QString where = QStringLiteral(
            "FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND MsPjkPBK = ? AND ThPjkPBK = ? "
            "AND (NoBuktiPBK IS NULL OR NoBuktiPBK <> '-')");
        // A NULL number makes the <> test unknown, so the IS NULL branch is what keeps unnumbered
        // transfers in.
        return countOrSum(connection, QStringLiteral("JumlahPBK"), where, {npwp, article, month, year},
                          QStringLiteral(" ORDER BY rowid"), total);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

}  // namespace PaymentCounts
