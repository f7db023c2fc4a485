#pragma once
// The number of payment documents of a return: its payment slips plus the
// transfers of payment addressed to it, written into the return's
// attachment cell ("C1", "C3" on PPh 22) when a payment list closes. The
// slip store and the transfer store both recount through here, so the two
// always give one number.
//
// The return class comes from `ReturnClasses` under the return form's key
// in the layout of the stored return (`CGeneralClass::LayoutOf`,
// `CodeSets::registeredKey`: "F113203_2009" for a 2009 PPh 23/26 return).
// A form code is compared exactly: any other text, or a family whose class
// is not registered, leaves every return as it is and shows nothing.

#include <QString>
#include <optional>

#include "mv/Database.h"

namespace PaymentRecount {

// Slips of the article's code sets (payment type 390 included) plus
// transfers addressed to the NPWP, the provisional "-" left out. Nothing,
// after its message, when a count failed.
std::optional<double> count(const mv::Connection& cn, const QString& npwp, int article, int month, int year);

// Loads the return of the period and correction, normalises it, writes the
// count into its cell and stores it, all in one ActionScope. True when that
// landed or when there is no return class to write through; false after the
// one message of the failure, with nothing stored.
bool run(const mv::Connection& cn, const QString& npwp, const QString& formCode, int month, int year,
         int correction);

}  // namespace PaymentRecount
