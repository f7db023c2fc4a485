#pragma once
// The designer of the two-page PPh 21/26 return printed from the layout
// rptF113201.

#include "mv/report/Report.h"

class rptF113201 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptF113201.json"); }
    rptF113201() : Report(layoutFile()) {}
};
