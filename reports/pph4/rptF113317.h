#pragma once
// The designer of the bond-interest slip printed from the layout
// rptF113317.

#include "mv/report/Report.h"

class rptF113317 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113317.json"); }
    rptF113317() : Report(layoutFile()) {}
};
