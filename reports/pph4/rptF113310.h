#pragma once
// The designer of the deposit and savings interest slip printed from the
// layout rptF113310.

#include "mv/report/Report.h"

class rptF113310 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113310.json"); }
    rptF113310() : Report(layoutFile()) {}
};
