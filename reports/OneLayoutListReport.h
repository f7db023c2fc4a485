#pragma once
// The designer of a list on one layout (the PPh 4(2) D113208 and self-paid
// lists, the PPh 15 self-paid lists, the PPh 22 D113203, D113204 and
// self-paid import lists): the heading in the report header, the column
// headings on every page, one row per line of the records the entry loaded,
// numbered on across pages, the header's stored totals (each on its own, an
// empty one blank) and the signature in the report footer. The top rule of
// the headings is hidden from page 1 on, or on page 1 only where the list's
// form says so; the footer rule closes every page until the band `listEnded`
// has printed (the report footer, so every page but the one on which it
// printed; or the detail, so only a list without rows shows it).

#include <functional>

#include "SlipListReport.h"

class OneLayoutListReport : public SlipListSection {
  public:
    using Row = SlipListSection::Row;
    using RowOf = std::function<Row(const mv::Recordset& line)>;
    // Each total: its field and the header cell it prints.
    using Totals = std::vector<std::pair<const char*, const char*>>;
    enum class HeadRule { HiddenFromPage1, HiddenOnPage1Only };
    OneLayoutListReport(const QString& layoutFile, bool listStored, const char* number, Totals totals,
                        mv::Recordset lines, mv::Recordset header, RowOf rowOf,
                        HeadRule headRule = HeadRule::HiddenFromPage1,
                        mv::report::SectionKind listEnded = mv::report::SectionKind::ReportFooter);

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
    HeadRule headRule_;
    mv::report::SectionKind listEnded_;
    bool ended_ = false;
};
