#pragma once
// The header build and the recompute of the PPh 4(2) slip import: what the
// family's import part runs before the first row and after the last, and
// what the engine's members of the same steps call.

#include <QString>
#include <QStringList>

#include "CImporBP.h"
#include "CodeSets.h"

namespace SlipImport4_2 {

// One share-sale list per stock exchange of `rsTemp`, the rent and
// construction payment lists, the lists D113208 and D113206 and the return
// F113204, each that the period lacks.
bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
                  CImporBP::RowContext* run);
// The return, then every list, recomputed; the return through the class of
// its layout.
bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
               CodeSets::Layout layout);

}  // namespace SlipImport4_2
