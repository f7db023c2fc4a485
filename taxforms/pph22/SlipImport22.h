#pragma once
// The header build and the recompute of the PPh 22 slip import: what the
// family's import part runs before the first row and after the last, and
// what the engine's members of the same steps call.

#include <QString>
#include <QStringList>

#include "CImporBP.h"

namespace SlipImport22 {

// One oil and gas list per commodity of `rsTemp`, the import and self-paid
// import lists, the collection-slip list and the return F113202, each that
// the period lacks; `bPemungut` when the agent is a collector.
bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
                  bool bPemungut, CImporBP::RowContext* run);
// The return, then every list, recomputed.
bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp);

}  // namespace SlipImport22
