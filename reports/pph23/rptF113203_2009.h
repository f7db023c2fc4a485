#pragma once
// The designer of the one-page PPh 23/26 return of the periods from
// November 2008, printed from the layout rptF113203_2009 (designed on the
// grid of rptF113203).

#include "mv/report/Report.h"

class rptF113203_2009 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptF113203_2009.json"); }
    rptF113203_2009() : Report(layoutFile()) {}
};
