#pragma once
// The designer of the PPh 22 collection slip F113304, printed from the
// layout rptF113304 (designed on the cigarette slip's grid).

#include "mv/report/Report.h"

class rptF113304 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptF113304.json"); }
    rptF113304() : Report(layoutFile()) {}
};
