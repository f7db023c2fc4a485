#pragma once
// The slip import of one file as one action: the admission of the period,
// the header build, every row and the recomputation of the article inside
// one ActionScope, whole or not at all, with progress and cancel.
//
//     const auto r = SlipImport::run(QStringLiteral("21"), period, rows, false);
//     if (r.kind == SlipImport::Result::Kind::Landed) ... r.stored ...
//
// The articles that import are the families whose import part is wholly
// registered under their article key: their phases (SlipImportArticles),
// column table, row checks and titles (SlipImportParts.h). The tax kind,
// return form and layouts come from the family's record. An article without
// its whole part is refused with one message.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "CImporBP.h"
#include "CodeSets.h"
#include "mv/Registry.h"

namespace SlipImport {

// The return context of the import screen.
struct Period {
    QString npwp;
    int month = 0;
    int year = 0;
    int correction = 0;
};

// A row of the file split into its fields, with its line in the file.
struct Row {
    QStringList fields;
    int line = 0;
};

struct Result {
    enum class Kind {
        Landed,     // committed; the counts say what
        Refused,    // before anything was written, after its one message
        Failed,     // rolled back, after its one message
        Cancelled,  // rolled back at the user's request, no message
    };
    Kind kind = Kind::Failed;
    int stored = 0;
    int lineAdded = 0;
    int alreadyStored = 0;
    int notImported = 0;
};

// What an article's import takes besides its rows: the caller's working
// lists of stock exchanges (PPh 4(2)) and commodities (PPh 22), each the
// stored ones with the names of the file added, and whether the agent is a
// collector (PPh 22).
struct Lists {
    QStringList exchanges{};
    QStringList commodities{};
    bool collector = false;
};

// What the admission decided.
struct Admission {
    SlipImportItems::Context who;
    CodeSets::Layout layout;
};

// The checks before a file is read or stored: the article imports; the
// profile has an NPWP and it is the return context's; the correction is 0
// of a period without a return, or the latest one; and, for an article with
// layouts, the file's layout (`layout`, when given) has the row width of the
// stored return's, else of the period's, which the admission answers (the
// screens ask before they choose the layout of the file). Nothing after its
// one message.
std::optional<Admission> admit(const QString& article, const Period& period,
                               std::optional<CodeSets::Layout> layout = std::nullopt);

// The import of the rows, in their order.
Result run(const QString& article, const Period& period, const QList<Row>& rows, CodeSets::Layout layout,
           const Lists& lists = {});

// Adds the partners the partner window would take
// (SlipRowChecks::PartnerCollection::acceptable), in one action, passing over
// any other; true when it landed.
bool updatePartners(const QList<QStringList>& records);

// Whether the article's import part is registered whole.
bool registered(const QString& article);
// Whether the article's files have a row width of their own in each layout,
// so that a file tells its layout (PPh 23/26).
bool fileLayouts(const QString& article);
// The layout whose rows have that width: the latest of the family's whose
// width differs from the first layout's (the first for any other width).
CodeSets::Layout widthLayout(const QString& article, int width);

}  // namespace SlipImport

// What the import of one family does in each phase: the header build, each
// row and the recompute. Each family registers its own, from its folder,
// under its article key.
class SlipImportArticle {
  public:
    virtual ~SlipImportArticle() = default;
    // The field count of a row of the family's file in the layout.
    virtual int width(CodeSets::Layout layout) const = 0;
    // The stored names a file's rows add to, the stock exchanges or the
    // commodities: their lookup and its column. A family without such names
    // has none.
    struct NameTable {
        mv::Recordset (CImporBP::*fetch)();
        const char* column;
    };
    virtual std::optional<NameTable> names() const { return std::nullopt; }
    // The names of a Load (the stored ones and the file's) as the working
    // list of the import.
    virtual void takeNames(SlipImport::Lists&, const QStringList&) const {}
    // The working lists of the import, before the header build.
    void setLists(const SlipImport::Lists& lists) { lists_ = lists; }

    // The phases of one file's import, each over the family's own step.
    virtual bool build(CImporBP&, const SlipImport::Period& p, CodeSets::Layout layout,
                       CImporBP::RowContext& run) {
        return buildHeaders(p, layout, lists_, &run);
    }
    virtual CImporBP::RowOutcome row(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p,
                                     CodeSets::Layout layout, CImporBP::RowContext& run) {
        return importRow(imp, fields, p, layout, lists_, &run);
    }
    virtual bool update(CImporBP&, const SlipImport::Period& p, CodeSets::Layout layout,
                        CImporBP::RowContext&) {
        return recompute(p, layout, lists_);
    }

    // The family's own steps, which its phases run and the engine's members
    // of its article (CImporBP::pBuildSPTPPh21, pImporPPh21, pUpdateSPTPPh21,
    // ...) call through this registry: the list and return headers the
    // period lacks, one row of the layout's file, and the recompute.
    virtual bool buildHeaders(const SlipImport::Period& p, CodeSets::Layout layout,
                              const SlipImport::Lists& lists, CImporBP::RowContext* run) = 0;
    virtual CImporBP::RowOutcome importRow(CImporBP& imp, const QStringList& fields,
                                           const SlipImport::Period& p, CodeSets::Layout layout,
                                           const SlipImport::Lists& lists, CImporBP::RowContext* run) = 0;
    virtual bool recompute(const SlipImport::Period& p, CodeSets::Layout layout,
                           const SlipImport::Lists& lists) = 0;

  protected:
    SlipImport::Lists lists_;
};

using SlipImportArticles = mv::Registry<SlipImportArticle>;
