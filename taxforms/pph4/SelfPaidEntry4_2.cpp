/*
 * Reads the ALM cell as text, giving an empty string for Null or Empty.
 */
#include "SelfPaidEntry4_2.h"

#include "mv/Vb.h"

namespace selfpaid4_2 {

QString SelfPaidEntry::aALM() const {
    const QVariant v = cell("ALM");
    return mv::vb::IsNull(v) || mv::vb::IsEmpty(v) ? QString() : v.toString();
}

}  // namespace selfpaid4_2
