#pragma once
// The designer of the PPh 15 return printed from the layout rptF113205.

#include "mv/report/Report.h"

class rptF113205 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptF113205.json"); }
    rptF113205() : Report(layoutFile()) {}
};
