#pragma once
// The designer of the PPh 22 collection slip F113303, printed from the
// layout rptF113303 (designed on the cigarette slip's grid).

#include "mv/report/Report.h"

class rptF113303 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptF113303.json"); }
    rptF113303() : Report(layoutFile()) {}
};
