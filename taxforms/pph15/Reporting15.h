#pragma once
// The PPh 15 return in its reporting file, registered as the content of the
// return form F113205 in ReportingContents, and its amounts on the
// reporting screen in ReportingAmounts.
//
// The file: the period's return, slips, PPh 24 entries (DS_FORM_INDUK),
// then the self-paid payments and the trade-representative list
// (DAT_SSP_PPh22), by document kind, each kind in stored order; the lists
// D113209 and DImblnPelPenLN and the provisional documents ("" and "-")
// are never written. Payment lines of article 15 follow. The return line
// ends with its gross total; F113315 moves ALMP before its amounts. A text
// shorter than its line needs, or an empty or non-numeric gross item,
// raises mv::Error, so that the writer names the document and writes no
// file.
//
// The screen: the due tax is the return's JmlB5 plus the trade
// representative's tax total, less B4b5, 0 when below; nil when that is 0
// and the eight tax cells and the trade representative's total are 0. A
// total that cannot be read stops after one message.

#include "ReportingContent.h"

class Reporting15 : public ReportingContent {
  public:
    Query documentQuery(const ReportingRequest& request) const override;
    QString line(const mv::Cursor& row, const ReportingRequest& request) const override;
};
