#pragma once
// The designers of the reference list of service kinds: rptListJasa (the
// title of the regulation of the report month, the column heads) and its
// rows, rptListJasaA, which reads the kinds in force on the day the print
// context's date option names in the report month.

#include <memory>

#include "mv/Database.h"
#include "mv/report/Report.h"
#include "rptLampiranJasa.h"

class CListJasaPs23;

class rptListJasa : public ServicesHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptListJasa.json"); }
    rptListJasa();
};

class rptListJasaA : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptListJasaA.json"); }
    rptListJasaA();
    ~rptListJasaA() override;

  protected:
    void reportStart() override;
    void reportEnd() override;
    void format(mv::report::SectionEvent& e) override;

  private:
    std::unique_ptr<CListJasaPs23> list_;
    mv::Recordset kinds_;
};
