#include "IsValidNPWP.h"

#include "cCheckNPWP.h"

namespace {

bool allDigits(QStringView s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

bool IsValidNPWP(const QString& npwp) {
    const QString part = npwp.left(9);
    // Anything short of nine digits cannot be judged, and would only reach
    // the check digit as a conversion error.
    if (part.size() != 9 || !allDigits(part)) return false;

    // The "24" range up to 1520 is accepted whatever its ninth digit.
    if (part.startsWith(u"24")) {
        const int v = part.mid(4, 4).toInt();
        if (v <= 1520) return true;
    }
    return part == cCheckNPWP().NPCD(part);
}
