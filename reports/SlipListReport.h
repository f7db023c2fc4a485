#pragma once
// The designers of the slip lists (rptD113201, rptD113205): a host form with
// the title, the column headings on every page, the form number and the
// signature, whose detail holds two sections, each a sub-report that loads
// the list itself from the print context and lays out one row per line of
// its collection, numbered from 1.
//
// A host built for a list that is not stored gives its sections that news:
// they load nothing and lay out nothing, so the one message of the entry's
// load stands alone. A section row reads every value before it writes any:
// an empty value prints blank, any other failure ends the section without a
// half-written row.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "mv/Database.h"
#include "mv/report/Report.h"

class SlipListHost : public mv::report::Report {
  public:
    using Make = std::function<std::shared_ptr<mv::report::Report>(bool listStored)>;

  protected:
    // `listEnded` is the band after whose printing the footer rule no longer
    // closes the table. A list of three chapters gives `third` (SubReport3).
    SlipListHost(const QString& layoutFile, bool listStored, Make first, Make second,
                 mv::report::SectionKind listEnded, Make third = {});
    void reportStart() override;
    void reportEnd() override;
    void beforePrint(mv::report::SectionEvent& e) override;
    void afterPrint(mv::report::SectionEvent& e) override;

  private:
    bool listStored_;
    Make first_, second_;
    mv::report::SectionKind listEnded_;
    Make third_;
    bool ended_ = false;
};

class SlipListSection : public mv::report::Report {
  public:
    ~SlipListSection() override;

  protected:
    using Row = std::vector<std::pair<const char*, QString>>;
    // `number` takes the row's number; `totals` are header cells, each
    // written into the field of its name.
    SlipListSection(const QString& layoutFile, bool listStored, const char* number,
                    std::vector<const char*> totals);
    // Loads the list of the print context; the section's lines and the header.
    virtual std::pair<mv::Recordset, mv::Recordset> load() = 0;
    virtual void release() = 0;
    // The fields of the current line, by field name.
    virtual Row row(const mv::Recordset& line) const = 0;

    void reportStart() override;
    void reportEnd() override;
    void format(mv::report::SectionEvent& e) override;

  private:
    bool listStored_;
    const char* number_;
    std::vector<const char*> totals_;
    double counter_ = 0;
    mv::Recordset rows_;
};
