#pragma once
// The designer of the share-sale slip printed from the layout
// rptF113311.

#include "mv/report/Report.h"

class rptF113311 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptF113311.json"); }
    rptF113311() : Report(layoutFile()) {}
};
