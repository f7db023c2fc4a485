#pragma once
// Which payments belong to which return: the article code, the MAP codes
// and, for PPh 4(2) and PPh 15, the payment-type (KJS) codes a payment of
// that return may carry. Every reader and writer of the payment tables
// (listing, counting, reporting, exchange, whole-return deletion) takes the
// sets from here, so that a payment is never counted by one part of the
// system and left behind by another.
//
// The MAP codes 0117 and 0171 to 0173 belong to several articles: the
// article code of the payment row, not its MAP code, decides its return.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include "mv/Database.h"

namespace PaymentCodes {

// KJS 390 belongs to the PPh 4(2) and PPh 15 returns: their return classes'
// counts and totals take it, as the recount and the reporting file's SSP
// lines do; the payment exchange file and the recap window leave it out.
enum class Kjs390 { Included, Excluded };

// The article code of a return form code (F113201 -> 21, ..., F113205 -> 15);
// 0 for any other text.
int articleOfReturnForm(const QString& formCode);

// The MAP codes of an article's payments; empty (no restriction) for any
// other article.
QStringList mapCodes(int article);
// The KJS codes of an article's payments; empty when any code belongs.
QStringList kjsCodes(int article, Kjs390 kjs390 = Kjs390::Included);

// The tax period text of a payment: the month with two digits followed by
// the four-digit year ("032009").
QString periodText(int month, int year);

// " AND <map> IN (?, ...)" and, where the article restricts them,
// " AND <kjs> IN (?, ...)", with the codes appended to `params` in order.
// Empty for an article without restriction.
QString codeFilter(int article, mv::Params& params, Kjs390 kjs390 = Kjs390::Included,
                   QLatin1StringView mapColumn = QLatin1StringView{"KdMAP"},
                   QLatin1StringView kjsColumn = QLatin1StringView{"KdJnsStr"});

// The transfer store's own code lists of an article's reference rows: the
// payment sets without 0119 for articles 21 and 23. As codeFilter, over the
// reference table's KDMAP_LAMA and KD_JNS_BYR.
QStringList transferMapCodes(int article);
QString transferCodeFilter(int article, mv::Params& params);

// The recap window's own payment types of an article when it recaps every
// type: lists of their own for 21, 22 and 23; for 4 and 15 the article's
// payment types without 390, which also limit the recap's choices.
QStringList recapKjsCodes(int article);

// Whether a text may stand as a slip's payment type (KJS): three digits, or
// nothing (the PPh 21, 22 and 23 lines of an exchange file may leave it
// out).
bool isKjsText(const QString& kjs);

// The new account code of a payment slip, as an SQL expression over the
// slip's old code and payment type columns: the code of the reference row
// (REF_SSP_NEW) of that old code and payment type (compared without regard
// to case or surrounding blanks), else of the first reference row of the old
// code, else `fallback` (an expression of the caller's own text: the slip
// list shows none, the reporting file keeps the old code).
QString newAccountCodeSql(QLatin1StringView mapColumn, QLatin1StringView kjsColumn,
                          QLatin1StringView fallback);

}  // namespace PaymentCodes
