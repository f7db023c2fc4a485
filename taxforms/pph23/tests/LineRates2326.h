#pragma once
// Whether a return line's rates describe the slips it carries.

#include <gtest/gtest.h>

#include <cmath>

// Whether a line's gross at its two-decimal rates gives its tax within the
// rounding of those rates (a net % of 0: the tariff applies to the gross).
inline ::testing::AssertionResult multipliesOut(double gross, double net, double tariff, double tax) {
    const double shown = net == 0 ? gross * tariff / 100 : gross * net / 100 * tariff / 100;
    const double slack = net == 0 ? gross * 0.005 / 100 : gross * (0.005 * (net + tariff) + 0.000025) / 10000;
    if (std::abs(shown - tax) <= slack + 0.5) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << gross << " x " << net << " % x " << tariff << " % gives " << shown << ", not " << tax;
}
