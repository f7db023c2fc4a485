#pragma once
// The designers of the PPh 21/26 slip list (SlipListReport.h): the host form
// rptD113201 and its two chapters, rptD113201a (A, the PPh 21 slips) and
// rptD113201b (B, the final PPh 21 and PPh 26 slips).

#include <memory>
#include <vector>

#include "SlipListReport.h"

class CD113201;

class rptD113201 : public SlipListHost {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptD113201.json"); }
    explicit rptD113201(bool listStored = true);
};

// What sets the two chapters apart: their collection and the fields their
// values go into.
struct D113201Chapter {
    int collection;  // 1: rs2126FormColl1, 2: rs2126FormColl2
    const char* number;
    const char* npwpAddress;
    const char* name;
    const char* slip;
    const char* date;
    const char* gross;
    const char* tax;
    // The line's cells and the header's totals the fields take, each total
    // into the field of its name.
    const char* dateCell = nullptr;
    const char* grossCell = nullptr;
    const char* taxCell = nullptr;
    std::vector<const char*> totals = {};
};

class D113201ChapterReport : public SlipListSection {
  public:
    ~D113201ChapterReport() override;

  protected:
    D113201ChapterReport(const QString& layoutFile, const D113201Chapter& chapter, bool listStored);
    std::pair<mv::Recordset, mv::Recordset> load() override;
    void release() override;
    Row row(const mv::Recordset& line) const override;

  private:
    const D113201Chapter& chapter_;
    std::unique_ptr<CD113201> list_;
};

class rptD113201a final : public D113201ChapterReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptD113201a.json"); }
    explicit rptD113201a(bool listStored = true);
};

class rptD113201b final : public D113201ChapterReport {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptD113201b.json"); }
    explicit rptD113201b(bool listStored = true);
};
