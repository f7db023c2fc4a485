/*
 * Turns record values into the text of printed fields. The text writers first pass their value
 * through one Null check, so an empty cell raises before any formatting and the caller decides
 * what is skipped; the zero test alone takes Null as an ordinary answer.
 */
#include "FillFormats.h"

#include "clsUtility.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace fill {

namespace vb = mv::vb;

namespace {
const QVariant& present(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return v;
}
}  // namespace

QString text(const QVariant& v) {
    return vb::CStr(present(v));
}

QString npwp(const QVariant& v) {
    return vb::Format(present(v), QStringLiteral("@@.@@@.@@@.@-@@@.@@@"));
}

QString amount(const QVariant& v) {
    return vb::Format(present(v), QStringLiteral("#,##0"), vb::displayLocale());
}

QString rate(const QVariant& v) {
    return vb::Format(present(v), QStringLiteral("0.00"), vb::displayLocale());
}

QString date(const QVariant& v, const QString& pattern) {
    return vb::Format(present(v), pattern, vb::displayLocale());
}

bool notZero(const QVariant& v) {
    return vb::IsTrue(vb::NotEqual(v, 0));
}

QString words(const clsUtility& util, const QVariant& total, const QString& currency) {
    return util.ToString(vb::CStr(present(total)), 1) + currency;
}

}  // namespace fill
