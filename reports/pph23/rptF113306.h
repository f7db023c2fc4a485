#pragma once
// The designer of the older PPh 23 slip printed from the layout
// rptF113306.

#include "mv/report/Report.h"

class rptF113306 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptF113306.json"); }
    rptF113306() : Report(layoutFile()) {}
};
