#pragma once
// The parts of a family's slip import that the shared engine, row checks and
// import screen read besides its phases (SlipImportArticles in SlipImport.h):
// the column table and the column titles. Each family registers them from its
// own folder under its article key (CodeSets::articleKey); the shared code
// asks these registries and never tells the families apart by their number.

#include <QList>
#include <QString>
#include <QStringList>

#include "CodeSets.h"
#include "SlipImport.h"
#include "SlipImportItems.h"
#include "SlipRowChecks.h"
#include "mv/Registry.h"

// The slip forms a row of the family's file may be, by the row's width and
// the agent's collector status.
class SlipImportTable {
  public:
    virtual ~SlipImportTable() = default;
    // Empty for a width the family's files do not have.
    virtual const QList<SlipImportItems::Form>& forms(int width, bool collector) const = 0;
};
using SlipImportTables = mv::Registry<SlipImportTable>;

// The column titles of the two import lists.
class SlipImportTitleSet {
  public:
    virtual ~SlipImportTitleSet() = default;
    // Columns 5 to 9: the counterparty's NPWP, name and address, the number
    // and the date, in the family's words.
    virtual QStringList party(bool collector) const = 0;
    // From column 11 on; the last one is the error list's message.
    virtual const QStringList& further(CodeSets::Layout layout) const = 0;
};
using SlipImportTitleSets = mv::Registry<SlipImportTitleSet>;

// The four registrations of one family's import part under its article key:
//
//     const SlipImportPart<Phases, Table, Checks, Titles> kPart(CodeSets::Article::PPh21);
template <class Phases, class Table, class Checks, class Titles>
struct SlipImportPart {
    explicit SlipImportPart(int article)
        : key(CodeSets::articleKey(article)),
          phases(key, [] { return std::make_unique<Phases>(); }),
          table(key, [] { return std::make_unique<Table>(); }),
          checks(key, [] { return std::make_unique<Checks>(); }),
          titles(key, [] { return std::make_unique<Titles>(); }) {}
    QString key;
    mv::Registration<SlipImportArticles> phases;
    mv::Registration<SlipImportTables> table;
    mv::Registration<SlipRowFamilies> checks;
    mv::Registration<SlipImportTitleSets> titles;
};

namespace SlipImportTitles {

// The party titles of a family whose rows are slips only, and of one whose
// rows are slips or payments.
QStringList slipParty();
QStringList slipOrPaymentParty();

// The titles of columns 1 to 10 of both lists; the further ones (the last
// is the error list's message). An article without titles has the five
// head titles and the message only.
QStringList leading(const QString& article, bool collector);
const QStringList& further(const QString& article, CodeSets::Layout layout);

}  // namespace SlipImportTitles
