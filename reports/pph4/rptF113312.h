#pragma once
// The designer of the land and building rent slip printed from the layout
// rptF113312.

#include "mv/report/Report.h"

class rptF113312 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113312.json"); }
    rptF113312() : Report(layoutFile()) {}
};
