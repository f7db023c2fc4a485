#pragma once
// The designer of the final PPh 23 slip printed from the layout rptF113307.

#include "mv/report/Report.h"

class rptF113307 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptF113307.json"); }
    rptF113307() : Report(layoutFile()) {}
};
