/*
 * Reads cells of the loaded list header: a missing record or empty cell raises an error inside,
 * which the getters catch, show and turn into an empty result.
 */
#include "CDWklDagang.h"

#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// A header cell that must hold a value: no header loaded and an empty cell
// are errors.
QVariant required(const mv::Recordset& header, const char* name) {
    // A header that has rows may still stand on none of them, so the position is tested too.
    if (header.isNull() || header.isEmpty() || header.position() < 0)
        throw mv::Error(mv::err::NoCurrentRecord,
                        QStringLiteral("SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di "
                                       "Indonesia Tidak Ditemukan"));
    const QVariant v = header.value(QString::fromLatin1(name));
    if (vb::IsNull(v) || vb::IsEmpty(v))
        throw mv::Error(mv::err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return v;
}

}  // namespace

std::optional<double> CDWklDagang::aTotalPPh() const {
    try {
        // A stored 0 passes and is returned as 0; text that is no number raises a type mismatch,
        // caught below.
        return vb::CDbl(required(headerRecord(), "TOTALPPH"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

QDate CDWklDagang::date(const char* name) const {
    try {
        return required(headerRecord(), name).toDate();
    } catch (const mv::Error& e) {
        mv::showError(e);
        // This is a null QDate, for which isValid() is false.
        return {};
    }
}
