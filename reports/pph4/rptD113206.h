#pragma once
// The designers of the PPh 4(2) slip list (SlipListReport.h): the host form
// rptD113206 and its two sections, rptD113206a (A, the tax the agent
// withheld) and rptD113206b (B, the tax others withheld from the agent),
// alike but for their heading, collection and totals. The sections lay out
// the lines the entry loaded, handed to them with the header; nothing loads
// the list again.

#include <memory>

#include "SlipListReport.h"

class rptD113206 : public SlipListHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptD113206.json"); }
    // The list's header and its two collections as loaded.
    struct Loaded {
        mv::Recordset header, coll1, coll2;
    };
    rptD113206(bool listStored, const Loaded& loaded);
};

class D113206SectionReport : public SlipListSection {
  protected:
    D113206SectionReport(const QString& layoutFile, bool listStored, std::vector<const char*> totals,
                         mv::Recordset lines, mv::Recordset header);
    std::pair<mv::Recordset, mv::Recordset> load() override;
    void release() override;
    Row row(const mv::Recordset& line) const override;

  private:
    mv::Recordset lines_, header_;
};

class rptD113206a final : public D113206SectionReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptD113206a.json"); }
    rptD113206a(bool listStored, const rptD113206::Loaded& loaded);
};

class rptD113206b final : public D113206SectionReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph4/rptD113206b.json"); }
    rptD113206b(bool listStored, const rptD113206::Loaded& loaded);
};
