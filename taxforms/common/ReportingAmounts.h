#pragma once
// The amounts of a stored return that the reporting screen weighs before it
// reports the return: the tax due, the payments of the period and whether
// the return is nil. Each family registers its return under the return form
// code ("F113201"); a code that nobody registered computes nothing.

#include <QString>
#include <optional>

#include "mv/Registry.h"

struct ReturnAmounts {
    double dueTax = 0;
    double ssp = 0;  // payment slips of the period
    double pbk = 0;  // transfers of payment of the period
    bool nil = false;
};

class ReportingAmount {
  public:
    virtual ~ReportingAmount() = default;
    // Loads the correction and takes its amounts; nothing after one message
    // (a return that is not stored, never computed, or a failed read). The
    // payment slips take their period from the screen's pickers as text.
    virtual std::optional<ReturnAmounts> compute(const QString& sNPWP, int month, int year, int correction,
                                                 const QString& sMsPjk, const QString& sThPjk) = 0;
};

using ReportingAmounts = mv::Registry<ReportingAmount>;
