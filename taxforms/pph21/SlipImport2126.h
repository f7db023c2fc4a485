#pragma once
// The header build and the recompute of the PPh 21/26 slip import: what the
// family's import part runs before the first row and after the last, and
// what the engine's members of the same steps call.

#include <QString>
#include <QStringList>

#include "CImporBP.h"

namespace SlipImport2126 {

// The list D113201 and the return F113201 the period lacks, each created
// with the profile's identity and zero totals.
bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CImporBP::RowContext* run);
// The return recomputed, then the list's totals from its stored lines and
// carried into the return.
bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

}  // namespace SlipImport2126
