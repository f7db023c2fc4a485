#pragma once
// The designers of the oil and gas SSP list (SlipListReport.h): the host
// form rptD113202 in landscape and its two sections, rptD113202a (I, the
// final payments, collection 0) and rptD113202b (II, the non-final ones,
// collection 1), alike but for their title, collection and totals. Each
// section loads, when it starts, the lines of the print context's period,
// correction and commodity (`gCetakTemp`) and the commodity's header for
// its totals; rows are numbered from 1 in each.

#include "SlipListReport.h"

class rptD113202 : public SlipListHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptD113202.json"); }
    explicit rptD113202(bool listStored);
};

class D113202SectionReport : public SlipListSection {
  protected:
    D113202SectionReport(const QString& layoutFile, bool listStored, int coll);
    std::pair<mv::Recordset, mv::Recordset> load() override;
    void release() override {}
    Row row(const mv::Recordset& line) const override;

  private:
    int coll_;
};

class rptD113202a final : public D113202SectionReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptD113202a.json"); }
    explicit rptD113202a(bool listStored);
};

class rptD113202b final : public D113202SectionReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph22/rptD113202b.json"); }
    explicit rptD113202b(bool listStored);
};
