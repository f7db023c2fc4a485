#pragma once
// The designers of the services attachment of a PPh 23/26 return period:
// rptLampiranJasa (the title of the regulation in force, the period, the
// table head) and its rows, rptLampiranJasaA, which loads the period's
// services list and the reference lists itself from the print context and
// prints one row per named entry, then the document's own totals.

#include <array>
#include <memory>
#include <vector>

#include "ServiceNames.h"
#include "mv/Database.h"
#include "mv/report/Report.h"

class CListJasaPs23;

namespace services {
// Which regulation's list is in force in a report month, by its ninth day:
// 0 before 1 January 2007, 1 before 9 April 2007, 2 before 1 January 2009,
// else 3. A month that makes no date raises a type mismatch.
int epochOfMonth(int month, int year);
}  // namespace services

// The host of the two services printouts: its report start writes the title
// of the regulation of the report month into Label539 and attaches a new
// rows report to subRptLampiran; its report end detaches it.
class ServicesHost : public mv::report::Report {
  public:
    using Titles = std::array<const char*, 4>;
    using Make = std::shared_ptr<mv::report::Report> (*)();

  protected:
    ServicesHost(const QString& layoutFile, const Titles& titles, Make rows);
    void reportStart() override;
    void reportEnd() override;

  private:
    const Titles& titles_;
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
