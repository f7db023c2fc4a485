#pragma once
// The PPh 23/26 return in its reporting file, 2009 layout: the return line,
// the services list, the PPh 23, final PPh 23 and PPh 26 slips and the
// bond-interest attachments, by document kind, each kind in stored order.
// The return and the PPh 23 slips go out in the older layout's items,
// rebuilt from their 2009 records with the divided lines folded; the rest as
// stored. Registered under "F113203_2009" of ReportingContents. The older
// layout ("F113203") carries the return and its PPh 23 slips as stored.
//
// A document it cannot write (a text shorter than its totals need, an empty
// or non-numeric total item, a record that cannot be built or folded)
// raises mv::Error, so that the writer names it and writes no file.

#include <optional>

#include "CSPTBuilder.h"
#include "ReportingContent.h"

class Reporting2326 : public ReportingContent {
  public:
    // The content in the request's layout: in the first, the return and the
    // older PPh 23 slips as stored, their gross totals read at the older
    // positions; in a later one, the return folded by its layout's table.

    Query documentQuery(const ReportingRequest& request) const override;
    QString line(const mv::Cursor& row, const ReportingRequest& request) const override;

    // The reporting text of a 2009 PPh 23 slip from its record (schema
    // "F113306_2009", current record): the older slip's 51 items, lines 6
    // and 7 folded from their sub-lines, ";" between them. Raises mv::Error
    // for an empty folded cell.
    static QString slipText(const mv::Recordset& slip);

  private:
    mutable std::optional<CSPTBuilder> builder_;
};
