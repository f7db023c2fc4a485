#pragma once
// The designer of the one-page PPh 4(2) return of the periods before
// November 2008, printed from the layout rptF113204.

#include "mv/report/Report.h"

class rptF113204 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113204.json"); }
    rptF113204() : Report(layoutFile()) {}
};
