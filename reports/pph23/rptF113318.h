#pragma once
// The designer of the bond-interest attachment printed from the layout
// rptF113318.

#include "mv/report/Report.h"

class rptF113318 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptF113318.json"); }
    rptF113318() : Report(layoutFile()) {}
};
