#pragma once
// The PPh 21/26 return in its reporting file: the return line, then the
// PPh 21, final PPh 21 and PPh 26 slips, each with the gross total of its
// income cells. Registered as content "21" of ReportingContents.

#include "ReportingContent.h"

class Reporting2126 : public ReportingContent {
  public:
    Query documentQuery(const ReportingRequest& request) const override;
    QString line(const mv::Cursor& row, const ReportingRequest& request) const override;
};
