#include "PaymentCodes.h"

#include "CodeSets.h"

namespace PaymentCodes {

namespace {

using mv::placeholders;

}  // namespace

int articleOfReturnForm(const QString& formCode) {
    return CodeSets::articleOfTaxKind(CodeSets::taxKindOfReturnForm(formCode.trimmed()));
}

QStringList mapCodes(int article) {
    using namespace CodeSets;
    switch (article) {
        case Article::PPh21:
            return {QStringLiteral("0111"), QStringLiteral("0117"), QStringLiteral("0119"),
                    QStringLiteral("0171"), QStringLiteral("0172"), QStringLiteral("0173")};
        case Article::PPh22:
            return {QStringLiteral("0112"), QStringLiteral("0113"), QStringLiteral("0119"),
                    QStringLiteral("0121"), QStringLiteral("0122"), QStringLiteral("0128"),
                    QStringLiteral("0129"), QStringLiteral("0171"), QStringLiteral("0172"),
                    QStringLiteral("0173")};
        case Article::PPh23:
            return {QStringLiteral("0114"), QStringLiteral("0117"), QStringLiteral("0119"),
                    QStringLiteral("0171"), QStringLiteral("0172"), QStringLiteral("0173")};
        case Article::PPh4_2:
        case Article::PPh15:
            return {QStringLiteral("0118"), QStringLiteral("0171"), QStringLiteral("0172"),
                    QStringLiteral("0173")};
        default:
            return {};
    }
}

QStringList kjsCodes(int article, Kjs390 kjs390) {
    using namespace CodeSets;
    QStringList codes;
    switch (article) {
        case Article::PPh4_2:
            codes = {QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("300"),
                     QStringLiteral("310"), QStringLiteral("312"), QStringLiteral("320"),
                     QStringLiteral("322"), QStringLiteral("401"), QStringLiteral("402"),
                     QStringLiteral("403"), QStringLiteral("404"), QStringLiteral("405"),
                     QStringLiteral("406"), QStringLiteral("407"), QStringLiteral("408"),
                     QStringLiteral("409"), QStringLiteral("416")};
            break;
        case Article::PPh15:
            codes = {QStringLiteral("100"), QStringLiteral("199"), QStringLiteral("300"),
                     QStringLiteral("311"), QStringLiteral("312"), QStringLiteral("321"),
                     QStringLiteral("322"), QStringLiteral("410"), QStringLiteral("411"),
                     QStringLiteral("412"), QStringLiteral("413"), QStringLiteral("414"),
                     QStringLiteral("415"), QStringLiteral("416")};
            break;
        default:
            return {};
    }
    if (kjs390 == Kjs390::Included) codes << QStringLiteral("390");
    return codes;
}

QString periodText(int month, int year) {
    return QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(year, 4, 10, QLatin1Char('0'));
}

namespace {

QString filterOf(const QStringList& maps, const QStringList& kjs, mv::Params& params,
                 QLatin1StringView mapColumn, QLatin1StringView kjsColumn) {
    QString sql;
    if (!maps.isEmpty()) {
        sql += QStringLiteral(" AND %1 IN (%2)").arg(mapColumn, placeholders(maps.size()));
        for (const QString& c : maps) params << c;
    }
    if (!kjs.isEmpty()) {
        sql += QStringLiteral(" AND %1 IN (%2)").arg(kjsColumn, placeholders(kjs.size()));
        for (const QString& c : kjs) params << c;
    }
    return sql;
}

}  // namespace

QString codeFilter(int article, mv::Params& params, Kjs390 kjs390, QLatin1StringView mapColumn,
                   QLatin1StringView kjsColumn) {
    return filterOf(mapCodes(article), kjsCodes(article, kjs390), params, mapColumn, kjsColumn);
}

QStringList transferMapCodes(int article) {
    QStringList codes = mapCodes(article);
    if (article == CodeSets::Article::PPh21 || article == CodeSets::Article::PPh23)
        codes.removeAll(QStringLiteral("0119"));
    return codes;
}

QStringList recapKjsCodes(int article) {
    using namespace CodeSets;
    switch (article) {
        case Article::PPh21:
            return QStringLiteral("100 101 102 103 104 105 199 200 300 301 310 311 320 321 401 900")
                .split(u' ');
        case Article::PPh22:
            return QStringLiteral("100 199 300 310 311 320 321 401 402 900").split(u' ');
        case Article::PPh23:
            return QStringLiteral("100 101 102 103 104 105 199 300 301 310 311 312 320 321 322 401 900")
                .split(u' ');
        default:
            return kjsCodes(article, Kjs390::Excluded);
    }
}

QString transferCodeFilter(int article, mv::Params& params) {
    return filterOf(transferMapCodes(article), kjsCodes(article, Kjs390::Included), params,
                    QLatin1StringView{"KDMAP_LAMA"}, QLatin1StringView{"KD_JNS_BYR"});
}

bool isKjsText(const QString& kjs) {
    if (kjs.isEmpty()) return true;
    if (kjs.size() != 3) return false;
    for (const QChar c : kjs)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString newAccountCodeSql(QLatin1StringView mapColumn, QLatin1StringView kjsColumn,
                          QLatin1StringView fallback) {
    return QStringLiteral(
               "COALESCE((SELECT r.KDMAP_BARU FROM REF_SSP_NEW r WHERE r.KDMAP_LAMA = %1 AND "
               "r.KD_JNS_BYR = TRIM(%2, ' ') ORDER BY r.rowid LIMIT 1), (SELECT r.KDMAP_BARU FROM "
               "REF_SSP_NEW r "
               "WHERE r.KDMAP_LAMA = %1 ORDER BY r.rowid LIMIT 1), %3)")
        .arg(mapColumn, kjsColumn, fallback);
}

}  // namespace PaymentCodes
