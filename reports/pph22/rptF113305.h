#pragma once
// The designer of the PPh 22 collection slip F113305, printed from the
// layout rptF113305.

#include "mv/report/Report.h"

class rptF113305 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptF113305.json"); }
    rptF113305() : Report(layoutFile()) {}
};
