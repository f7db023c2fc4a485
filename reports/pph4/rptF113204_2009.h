#pragma once
// The designer of the one-page PPh 4(2) return of the periods from November
// 2008, printed from the layout rptF113204_2009 (its fields where the form
// places them, the rest designed on their grid).

#include "mv/report/Report.h"

class rptF113204_2009 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113204_2009.json"); }
    rptF113204_2009() : Report(layoutFile()) {}
};
