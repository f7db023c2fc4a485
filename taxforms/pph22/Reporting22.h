#pragma once
// The PPh 22 return in its reporting file, registered as the content of the
// return form F113202 in ReportingContents. The collector status of the
// request chooses the documents: a collector reports its return, its three
// slip forms and the oil and gas and collected-import SSP inputs, followed
// by the article's SSP and PBK lines; any other agent only the SSP inputs
// admitted for it, with no payment line. Documents go by kind, each kind in
// stored order; lists and provisional documents ("-") are never written.
//
// The return line and the import and industry slips end with their value
// totals; a text shorter than its totals need, or an empty or non-numeric
// total item, raises mv::Error, so that the writer names the document and
// writes no file.

#include "ReportingContent.h"

class Reporting22 : public ReportingContent {
  public:
    Query documentQuery(const ReportingRequest& request) const override;
    QString line(const mv::Cursor& row, const ReportingRequest& request) const override;
    bool paymentLines(const ReportingRequest& request) const override;
    QString missingHead(const ReportingRequest& request, const QString& articleText) const override;
    QString successHead(const ReportingRequest& request, const QString& articleText) const override;
};
