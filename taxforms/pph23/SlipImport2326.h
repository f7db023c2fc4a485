#pragma once
// The header build and the recompute of the PPh 23/26 slip import: what the
// family's import part runs before the first row and after the last, and
// what the engine's members of the same steps call.

#include <QString>
#include <QStringList>

#include "CImporBP.h"
#include "CodeSets.h"

namespace SlipImport2326 {

// The list D113205 the period lacks, and the return F113203 created in the
// layout decided when the period has none.
bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CodeSets::Layout layout,
                  CImporBP::RowContext* run);
// The list's totals summed from its stored lines, chapter by chapter.
bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

}  // namespace SlipImport2326
