#pragma once
// The designer of the form printed from the layout rptF113302.

#include "mv/report/Report.h"

class rptF113302 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptF113302.json"); }
    rptF113302() : Report(layoutFile()) {}
};
