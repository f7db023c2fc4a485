#pragma once
// The designer of the PPh 15 slip F113315 printed from the layout rptF113315.

#include "mv/report/Report.h"

class rptF113315 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptF113315.json"); }
    rptF113315() : Report(layoutFile()) {}
};
