/*
 * Turns an article number into the code lists of its payments and into SQL conditions over them.
 * Each list is read from a PaymentFacts object that the article's family registered through
 * PaymentRegistration, made anew for each request. An article must be registered before it is
 * asked for: without facts its lists are empty, and an empty list adds no condition, so the filter
 * then lets every code through.
 */
#include "PaymentCodes.h"

#include <memory>

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace PaymentCodes {

namespace {

using mv::placeholders;

// The facts the family of the article registered; null for an article
// without any.
std::unique_ptr<PaymentFacts> factsOf(int article) {
    return PaymentFamilies::instance().create(CodeSets::articleKey(article));
}

}  // namespace

int articleOfReturnForm(const QString& formCode) {
    return CodeSets::articleOfTaxKind(CodeSets::taxKindOfReturnForm(formCode.trimmed()));
}

QStringList mapCodes(int article) {
    const auto facts = factsOf(article);
    return facts ? facts->maps : QStringList{};
}

QStringList kjsCodes(int article, Kjs390 kjs390) {
    const auto facts = factsOf(article);
    if (!facts) return {};
    QStringList codes = facts->kjs;
    // 390 goes last, and only where the facts allow it. Were `kjs` empty with `kjs390` set, the
    // result would be 390 alone, which restricts, where an empty list would not.
    if (facts->kjs390 && kjs390 == Kjs390::Included) codes << QStringLiteral("390");
    return codes;
}

QString periodText(int month, int year) {
    return QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(year, 4, 10, QLatin1Char('0'));
}

namespace {

// The codes are appended in the order of their placeholders, so the caller must already have put
// into `params` the values of every placeholder standing before this text. Two MAP codes and no
// KJS give one IN with two placeholders and two more values.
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
    const auto facts = factsOf(article);
    return facts ? facts->transferMaps : QStringList{};
}

QStringList recapKjsCodes(int article) {
    const auto facts = factsOf(article);
    return facts ? facts->recapKjs : QStringList{};
}

QString transferCodeFilter(int article, mv::Params& params) {
    return filterOf(transferMapCodes(article), kjsCodes(article, Kjs390::Included), params,
                    QLatin1StringView{"KDMAP_LAMA"}, QLatin1StringView{"KD_JNS_BYR"});
}

bool isKjsText(const QString& kjs) {
    if (kjs.isEmpty()) return true;
    if (kjs.size() != 3) return false;
    // Compared with '0' to '9' directly, so digits of other scripts fail: "411" passes, "41" and
    // "4a1" do not.
    for (const QChar c : kjs)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// COALESCE also moves on when the row found holds a NULL new code. The lowest rowid decides
// between several rows, which keeps the answer stable.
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

PaymentRegistration::PaymentRegistration(int article, const PaymentFacts& (*facts)()) {
    // The lambda keeps the function pointer by value, as it outlives this constructor; facts()
    // runs only when a set is created, and its result is copied.
    PaymentFamilies::instance().add(CodeSets::articleKey(article),
                                    [facts] { return std::make_unique<PaymentFacts>(facts()); });
}
