#pragma once
// The boxes of the PPh 15 windows and the cells of their forms they show
// (BoxCells.h), each window's map written here once: the slip windows' row
// of gross, rate and tax (their payee and agent are the shared header's,
// whose side depends on the variant), the return, the PPh 24 entry, the
// slip list's header and columns and the self-paid entries as the shared
// entry window shows them.

#include <QString>
#include <QStringView>

#include "forms/common/BoxCells.h"

namespace boxes15 {

// The income row of the slip window of a form (F113313, F113314, F113315).
const forms::BoxCells& slipRow(QStringView form);
const forms::BoxCells& slipReturn();
const forms::BoxCells& pph24Entry();
// The slip list's header boxes, and the columns of a chapter's lines
// (kOtherPartyChapter, kSlipChapter or kPPh24Chapter of Family15.h), each
// column's index its box.
const forms::BoxCells& slipListHeader();
const forms::BoxCells& slipListColumns(int chapter);
const forms::BoxCells& foreignFeesEntry();
const forms::BoxCells& tradeOfficeEntry();

}  // namespace boxes15
