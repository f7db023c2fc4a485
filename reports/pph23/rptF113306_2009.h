#pragma once
// The designer of the 2009 PPh 23 slip printed from the layout
// rptF113306_2009.

#include "mv/report/Report.h"

class rptF113306_2009 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptF113306_2009.json"); }
    rptF113306_2009() : Report(layoutFile()) {}
};
