#pragma once
// How the printouts write values into their fields. An empty value raises
// invalid use of Null, so that a SkipEmpty fill passes over its one step and
// the field stays as designed.

#include <QString>
#include <QVariant>

#include "mv/Error.h"

class clsUtility;

namespace fill {

QString text(const QVariant& v);
// "@@.@@@.@@@.@-@@@.@@@": a shorter NPWP leaves the leftmost places blank.
QString npwp(const QVariant& v);
// "#,##0" and "0.00" in the display locale.
QString amount(const QVariant& v);
QString rate(const QVariant& v);
// "DD", "MMMM" (the display locale's month name), "YYYY".
QString date(const QVariant& v, const QString& pattern);
// The row test of the slips: a number other than zero; empty counts as zero.
bool notZero(const QVariant& v);
// The total in words followed by the currency word, " Rupiah " unless the
// form prints none (the words end with a blank).
QString words(const clsUtility& util, const QVariant& total,
              const QString& currency = QStringLiteral(" Rupiah "));

// The rows of the lists: an empty value prints blank; any other failure goes
// on to the caller, so that no half-written row prints.
template <typename F>
QString orBlank(F&& value) {
    try {
        return value();
    } catch (const mv::Error& e) {
        if (e.number() == mv::err::InvalidUseOfNull) return {};
        throw;
    }
}

}  // namespace fill
