#pragma once
// The header build and the recompute of the PPh 15 slip import: what the
// family's import part runs before the first row and after the last, and
// what the engine's members of the same steps call.

#include <QString>
#include <QStringList>

#include "CImporBP.h"

namespace SlipImport15 {

// The self-paid payment list, the list D113209 and the return F113205, each
// that the period lacks.
bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CImporBP::RowContext* run);
// The return, the list's totals from its stored lines and the self-paid
// list, recomputed.
bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

}  // namespace SlipImport15
