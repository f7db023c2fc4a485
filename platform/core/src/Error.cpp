/*
 * Makes error values that carry a number, a text and a source, with ready-made ones for common
 * failures.
 */
#include "mv/Error.h"

namespace mv {

// what_ is built from description_, as the parameter is already moved from, so description_ must
// be declared first.
Error::Error(long number, QString description, QString source)
    : number_(number), description_(std::move(description)), source_(std::move(source)),
      what_(description_.toStdString()) {}

Error overflowError() { return Error(err::Overflow, QStringLiteral("Overflow")); }
Error typeMismatchError() { return Error(err::TypeMismatch, QStringLiteral("Type mismatch")); }
Error divisionByZeroError() { return Error(err::DivisionByZero, QStringLiteral("Division by zero")); }
Error invalidUseOfNullError() { return Error(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null")); }

}  // namespace mv
