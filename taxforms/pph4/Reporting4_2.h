#pragma once
// The PPh 4(2) return in its reporting file: the return line, the six slip
// forms and the two self-paid entry forms, by document kind, each kind in
// stored order. Registered under "F113204_2009" of ReportingContents (the
// return line rebuilt cell by cell from the 2009 record) and "F113204" (the
// stored text whole, its gross total read at fixed items); the documents
// are the same in both. Also the return's amounts on the reporting screen,
// under "F113204" of ReportingAmounts, for either layout of the row.
//
// A document it cannot write (a text shorter than its totals need, an empty
// or non-numeric total item, a return not in the 2009 layout or whose record
// cannot be built, an empty cell of the 2009 gross total) raises mv::Error,
// so that the writer names it and writes no file.

#include <optional>

#include "CSPTBuilder.h"
#include "ReportingContent.h"

class Reporting4_2 : public ReportingContent {
  public:
    Query documentQuery(const ReportingRequest& request) const override;
    QString line(const mv::Cursor& row, const ReportingRequest& request) const override;

    // The 63 items of the 2009 return line after its prefix, status and
    // total (positions 5 to 62), from the return's record (schema
    // "F113204_2009", current record), ";" between them.
    static QString returnItems2009(const mv::Recordset& record);

  private:
    mutable std::optional<CSPTBuilder> builder_;
};
