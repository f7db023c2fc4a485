#pragma once
// The withholding mode KD_PEMOTONG of the rent (F113312) and construction
// (F113316) slips: 1 the agent withheld, 2 the agent paid the tax itself, 3
// another party withheld it from the agent. Any other value has neither a
// list collection nor a return line.

#include <QString>

#include "mv/Database.h"
#include "mv/Vb.h"

namespace mode4_2 {

inline bool valid(int mode) {
    return mode == 1 || mode == 2 || mode == 3;
}

// The collection of D113206 a mode's line belongs to: A (0) for the agent's
// own withholding or payment, B (1) for the tax another party withheld.
inline int collectionOf(int mode) {
    return mode == 3 ? 1 : 0;
}

inline QString refusalText() {
    return QStringLiteral("Kode Pemotong Tidak Valid");
}

// The record's mode; refusalText() unless 1, 2 or 3. Raises mv::Error.
inline int of(const mv::Recordset& record) {
    const QVariant v = record.value(QStringLiteral("KD_PEMOTONG"));
    const int m = mv::vb::IsNull(v) ? 0 : int(mv::vb::CDbl(v));
    if (!valid(m) || mv::vb::CDbl(v) != m) throw mv::Error(mv::err::DataError, refusalText());
    return m;
}

}  // namespace mode4_2
