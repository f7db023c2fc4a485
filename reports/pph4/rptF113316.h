#pragma once
// The designer of the construction slip printed from the layout
// rptF113316.

#include "mv/report/Report.h"

class rptF113316 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113316.json"); }
    rptF113316() : Report(layoutFile()) {}
};
