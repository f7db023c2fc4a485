#pragma once
// The designers of the PPh 15 slip list (SlipListReport.h): the host form
// rptD113209 and its three chapters, rptD113209a (chapter I, tax another
// party withheld from the taxpayer, COLLNO 0), rptD113209b (chapter I, tax
// the taxpayer withheld, COLLNO 1) and rptD113209c (chapter II, the PPh 24
// entries, COLLNO 2). The chapters lay out the records the entry loaded,
// handed to them with the header, so one print loads the list once and a
// later print cannot change what an open preview shows. Each total is
// written on its own (an empty one prints blank) and the rows start at the
// first; an empty value of a row prints blank and the rows go on. The
// footer rule goes from the page of the signature.

#include <memory>

#include "SlipListReport.h"

class rptD113209 : public SlipListHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptD113209.json"); }
    struct Loaded {
        mv::Recordset header, coll1, coll2, coll3;
    };
    rptD113209(bool listStored, const Loaded& loaded);

  protected:
    // The head's rule is left out on page 1 only.
    void beforePrint(mv::report::SectionEvent& e) override;
};

class D113209Chapter : public SlipListSection {
  public:
    using Row = SlipListSection::Row;
    using RowOf = Row (*)(const mv::Recordset& line);

  protected:
    D113209Chapter(const QString& layoutFile, bool listStored, std::vector<const char*> totals,
                   mv::Recordset lines, mv::Recordset header, RowOf rowOf);
    void reportStart() override;
    std::pair<mv::Recordset, mv::Recordset> load() override;
    void release() override;
    Row row(const mv::Recordset& line) const override { return rowOf_(line); }

  private:
    bool listStored_;
    std::vector<const char*> totals_;
    mv::Recordset lines_, header_;
    RowOf rowOf_;
};

class rptD113209a final : public D113209Chapter {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptD113209a.json"); }
    rptD113209a(bool listStored, const rptD113209::Loaded& loaded);
};

class rptD113209b final : public D113209Chapter {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptD113209b.json"); }
    rptD113209b(bool listStored, const rptD113209::Loaded& loaded);
};

class rptD113209c final : public D113209Chapter {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph15/rptD113209c.json"); }
    rptD113209c(bool listStored, const rptD113209::Loaded& loaded);
};
