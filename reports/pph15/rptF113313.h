#pragma once
// The designer of the PPh 15 slip F113313 printed from the layout rptF113313.

#include "mv/report/Report.h"

class rptF113313 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptF113313.json"); }
    rptF113313() : Report(layoutFile()) {}
};
