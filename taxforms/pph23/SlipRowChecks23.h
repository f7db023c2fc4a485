#pragma once
// The PPh 23/26 steps of the slip import's row check, in the older layout
// (56 columns) and the 2009 one (68 columns, every field from the services
// on twelve places further): the bond dates of the attachment F113318
// between the slip date and the counterparty's name, then after the
// address the invoice's length, the service codes of the PPh 23 slip
// F113306, and the attachment's codes, bond name and serial number. Each
// function takes the row's fields (trimmed as it reads them) and gives the
// messages of its failed tests, in test order, each ending "; ".

#include <QString>
#include <QStringList>

#include "CodeSets.h"

namespace SlipRowChecks {

// The maturity, acquisition and sale dates of a bond attachment.
QString pph23BondDates(const QStringList& fields, CodeSets::Layout layout);

// Everything a PPh 23/26 row is tested for after its counterparty's
// address. The service items of an F113306 row are tested only when no
// test failed before them (`passedSoFar`, and the invoice); they first
// get "0" in their empty code and gross fields, in `fields`, and `filled`
// then says so.
QString pph23AfterAddress(QStringList& fields, CodeSets::Layout layout, bool passedSoFar, bool& filled);

}  // namespace SlipRowChecks
