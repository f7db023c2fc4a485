#pragma once
// The designer of the PPh 22 return printed from the layout rptF113202.

#include "mv/report/Report.h"

class rptF113202 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptF113202.json"); }
    rptF113202() : Report(layoutFile()) {}
};
