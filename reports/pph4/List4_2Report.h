#pragma once
// The designer of a PPh 4(2) list on one layout (D113208 and the self-paid
// lists): the heading in the report header, the column headings on every
// page, one row per line of the records the entry loaded, numbered on across
// pages, the header's stored totals and the signature in the report footer.
// The top rule of the headings is hidden from page 1 on; the footer rule
// closes every page but the one on which the report footer printed.

#include <functional>

#include "SlipListReport.h"

class List4_2Report : public SlipListSection {
  public:
    using Row = SlipListSection::Row;
    using RowOf = std::function<Row(const mv::Recordset& line)>;
    // Each total: its field and the header cell it prints.
    using Totals = std::vector<std::pair<const char*, const char*>>;
    List4_2Report(const QString& layoutFile, bool listStored, const char* number, Totals totals,
                  mv::Recordset lines, mv::Recordset header, RowOf rowOf);

  protected:
    std::pair<mv::Recordset, mv::Recordset> load() override;
    void release() override;
    Row row(const mv::Recordset& line) const override;
    void reportStart() override;
    void beforePrint(mv::report::SectionEvent& e) override;
    void afterPrint(mv::report::SectionEvent& e) override;

  private:
    mv::Recordset lines_, header_;
    RowOf rowOf_;
    bool listStored_;
    Totals listTotals_;
    bool ended_ = false;
};
