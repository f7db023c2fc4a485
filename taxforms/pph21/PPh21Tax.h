#pragma once
// The PPh 21 tax arithmetic of the withholding slips: the progressive
// brackets of the older rules and of the 2008 law, the non-taxable income
// (PTKP), the tax of the rows that deduct it, and the experts' honoraria
// rule. These are plain functions of their inputs; the slip classes read
// the rate tables and their record and hand the values in.
//
// Every product and sum is written in the order the tax rules give it, and
// the build keeps the compiler from fusing or reordering them, so that the
// doubles (and what rounding down later makes of them) are the same on
// every machine.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "mv/Database.h"

namespace PPh21Tax {

// A bracket table: the lower bounds L0..Lm and the rates R1..R(m+1), in
// percent. The first bracket taxes the whole base; L0 is only a threshold.
struct Brackets {
    QList<double> bounds;
    QList<double> rates;
};

// Where a bracket above a bound begins. The brackets of the PPh 21 slip
// begin one rupiah above the bound below (their bases are whole rupiah);
// the severance steps of the final slip begin just above it.
enum class LowerBound { NextRupiah, Above };

// The progressive tax of `x`: 0 up to L0; a base equal to a bound stays in
// the lower bracket. Unrounded.
double bracketTax(const Brackets& table, double x, LowerBound lower);

// The tables, read afresh at every call so that a change on the rate
// settings applies to the next computation. The last row of a bounds table
// counts (all bounds 0 when it has none); a rate item that is missing is 0.
// A table that cannot be read, or an empty bound or rate, raises mv::Error:
// a tax is never computed from a table nobody could read.
//   Pasal 17 before the 2008 law: SETTING_TARIF1 LAPISAN_0..4, PASAL 17 "Lapisan1".."Lapisan5".
Brackets pasal17Brackets(const mv::Connection& cn);
//   Pasal 17 from tax year 2009: SETTING_PS_17_UU36 LAPISAN_0..3, PASAL 1736 "Lapisan1".."Lapisan4".
Brackets uu36Brackets(const mv::Connection& cn);
//   Severance steps of the final slip: SETTING_TARIF1 LAPISAN_5..9, PASAL 21 F113302 "B14_1".."B14_5".
Brackets severanceBrackets(const mv::Connection& cn);
//   The same under the 2008 law: SETTING_PS_17_UU36 LAPISAN_0..3, PASAL 2136 F113302 "B14_1".."B14_4".
Brackets severanceUu36Brackets(const mv::Connection& cn);

// The payee has no NPWP: the first nine characters of its NPWP are zeros.
// An NPWP without a value does not count as one.
bool npwpIsZero(const QVariant& npwplt);
// The experts' rule of the surcharge, in three-valued logic: the plain case
// holds when the year is below 2009, or from 2009 when the NPWP does not
// begin with nine zeros; every other case (an NPWP or a year without a
// value among them) takes the surcharge.
bool expertsSurcharge(const QVariant& taxYear, const QVariant& npwplt);

// The base rounded down to whole thousands.
double thousands(double v);

// The yearly PTKP of a status (0 TK, 1 K, 2 K / I, 3 PH, 4 HB) with at most
// three dependants counted; 0 for any other status.
double pHitPTKP(double dPTKPTK, double dPTKPTggn, int iJmlTggn, int iOptPTKP);

// The month's tax of a row that deducts the PTKP: case 0 the wages row
// (working days), 1 the MLM commission row, 2 the honoraria row (`iOpt8`
// its kind); any other case 0. `bracket` is the Pasal 17 tax of the year
// (surcharge included) and may raise mv::Error.
double pPPhWithPTKP(const std::function<double(double)>& bracket, double dPTKP, double dPB, int iJHrKer,
                    int iOptCase, int iOpt8, double dblPTKPWP);

// The experts' honoraria tax: the tax on the net share by the thirds rule
// of the slips (slips::netIncomeTax), with the surcharge of 1.2 applied to
// it. Unrounded. Raises mv::Error (13) when either half of the share's text
// is not a number.
double expertsTax(double b93, double b94, double b95, bool surcharge);

}  // namespace PPh21Tax
