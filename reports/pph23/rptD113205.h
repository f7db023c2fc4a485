#pragma once
// The designers of the PPh 23/26 slip list (SlipListReport.h): the host form
// rptD113205 and its two sections, rptD113205a (A, Pasal 23) and
// rptD113205b (B, Pasal 26), alike but for their collection, totals and
// captions.

#include <memory>

#include "SlipListReport.h"

class CD113205;

class rptD113205 : public SlipListHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptD113205.json"); }
    explicit rptD113205(bool listStored = true);
};

class D113205SectionReport : public SlipListSection {
  public:
    ~D113205SectionReport() override;

  protected:
    D113205SectionReport(const QString& layoutFile, int collection, bool listStored);
    std::pair<mv::Recordset, mv::Recordset> load() override;
    void release() override;
    Row row(const mv::Recordset& line) const override;

  private:
    int collection_;  // 1: rs2326FormColl1, 2: rs2326FormColl2
    std::unique_ptr<CD113205> list_;
};

class rptD113205a final : public D113205SectionReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptD113205a.json"); }
    explicit rptD113205a(bool listStored = true);
};

class rptD113205b final : public D113205SectionReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph23/rptD113205b.json"); }
    explicit rptD113205b(bool listStored = true);
};
