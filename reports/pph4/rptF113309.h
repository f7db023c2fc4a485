#pragma once
// The designer of the lottery-prize slip printed from the layout
// rptF113309.

#include "mv/report/Report.h"

class rptF113309 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113309.json"); }
    rptF113309() : Report(layoutFile()) {}
};
