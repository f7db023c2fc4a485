#pragma once
// The designer of the one-page PPh 23/26 return of the periods before
// November 2008, printed from the layout rptF113203.

#include "mv/report/Report.h"

class rptF113203 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptF113203.json"); }
    rptF113203() : Report(layoutFile()) {}
};
