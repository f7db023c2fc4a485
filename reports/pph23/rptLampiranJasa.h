#pragma once
// The designers of the services attachment of a PPh 23/26 return period:
// rptLampiranJasa (the title of the regulation in force, the period, the
// table head) and its rows, rptLampiranJasaA, which loads the period's
// services list and the reference lists itself from the print context and
// prints one row per named entry, then the document's own totals.

#include <array>
#include <memory>
#include <vector>

#include "Regulations2326.h"
#include "ServiceNames.h"
#include "mv/Database.h"
#include "mv/report/Report.h"

class CListJasaPs23;

namespace services {
// The regulation of a report month (regulationOfPeriod). A month that makes
// no date raises a type mismatch.
const Regulation& regulationOfMonth(int month, int year);
}  // namespace services

// The host of the two services printouts: its report start writes the title
// of the regulation of the report month into Label539 and attaches a new
// rows report to subRptLampiran; its report end detaches it.
class ServicesHost : public mv::report::Report {
  public:
    // The title a printout writes for a regulation.
    using Title = const char* services::Regulation::*;
    using Make = std::shared_ptr<mv::report::Report> (*)();

  protected:
    ServicesHost(const QString& layoutFile, Title title, Make rows);
    void reportStart() override;
    void reportEnd() override;

  private:
    Title title_;
    Make rows_;
};

class rptLampiranJasa : public ServicesHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptLampiranJasa.json"); }
    rptLampiranJasa();
};

class rptLampiranJasaA : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptLampiranJasaA.json"); }
    rptLampiranJasaA();
    ~rptLampiranJasaA() override;

  protected:
    void reportStart() override;
    void reportEnd() override;
    void format(mv::report::SectionEvent& e) override;

  private:
    // One printed service: its name and the entry's amounts.
    struct Row {
        QString name;
        QVariant gross, tax;
    };
    void pBuildListJasa();

    double counter_ = 0;
    std::unique_ptr<CListJasaPs23> list_;
    mv::Recordset document_;
    services::EntryLists lists_;
    std::vector<Row> rows_;
    size_t next_ = 0;
};
