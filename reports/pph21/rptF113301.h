#pragma once
// The designer of the form printed from the layout rptF113301.

#include "mv/report/Report.h"

class rptF113301 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptF113301.json"); }
    rptF113301() : Report(layoutFile()) {}
};
