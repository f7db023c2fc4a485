#pragma once
// The designer of the PPh 15 slip F113314 printed from the layout rptF113314.

#include "mv/report/Report.h"

class rptF113314 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptF113314.json"); }
    rptF113314() : Report(layoutFile()) {}
};
