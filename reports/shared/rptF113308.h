#pragma once
// The designer of the form printed from the layout rptF113308.

#include "mv/report/Report.h"

class rptF113308 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/shared/rptF113308.json"); }
    rptF113308() : Report(layoutFile()) {}
};
