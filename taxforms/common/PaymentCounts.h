#pragma once
// The payments of a return period that its attachment counts and the
// reporting screen weigh: the payment slips (datSSP) of an article, with the
// article's MAP codes, and the transfers of payment (datGorvine) addressed
// to the agent. Payments belong to the period, whatever the correction.

#include <QString>
#include <optional>

#include "mv/Database.h"

namespace PaymentCounts {

// The payment slips of the article for the month ("1" and "01" alike) and
// the year: their number, or with `total` the sum of their amounts. Nothing
// after the message of a failed read or of an empty amount.
std::optional<double> paymentSlips(const mv::Connection& connection, int article, const QString& npwp,
                                   const QString& month, const QString& year, bool total);
// The transfers of payment addressed to the NPWP for the article and
// period, whatever their account code; the provisional transfer ("-") does
// not count. As paymentSlips.
std::optional<double> transfers(const mv::Connection& connection, const QString& npwp, int article, int month,
                                int year, bool total);

}  // namespace PaymentCounts
