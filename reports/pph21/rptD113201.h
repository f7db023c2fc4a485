#pragma once
// The designers of the PPh 21/26 slip list: the host form rptD113201 (title,
// column headings on every page, signature) and its two chapters,
// rptD113201a (A, the PPh 21 slips) and rptD113201b (B, the final PPh 21
// and PPh 26 slips). Each chapter loads the list itself from the print
// context and lays out one row per line of its collection.
//
// A host built for a list that is not stored gives its chapters that news:
// they load nothing and lay out nothing, so the one message of the entry's
// load stands alone.

#include <memory>
#include <vector>

#include "mv/Database.h"
#include "mv/report/Report.h"

class CD113201;

class rptD113201 : public mv::report::Report {
  public:
    static QString layoutFile() { return QStringLiteral(":/layouts/pph21/rptD113201.json"); }
    explicit rptD113201(bool listStored = true);

  protected:
    void reportStart() override;
    void reportEnd() override;
    void beforePrint(mv::report::SectionEvent& e) override;
    void afterPrint(mv::report::SectionEvent& e) override;

  private:
    bool listStored_;
    bool footerPrinted_ = false;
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
    const char* dateCell;
    const char* grossCell;
    const char* taxCell;
    std::vector<const char*> totals;  // header cells, each into the field of its name
};

class D113201ChapterReport : public mv::report::Report {
  public:
    ~D113201ChapterReport() override;

  protected:
    D113201ChapterReport(const QString& layoutFile, const D113201Chapter& chapter, bool listStored);
    void reportStart() override;
    void reportEnd() override;
    void format(mv::report::SectionEvent& e) override;

  private:
    const D113201Chapter& chapter_;
    bool listStored_;
    double counter_ = 0;
    std::unique_ptr<CD113201> list_;
    mv::Recordset rows_;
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
