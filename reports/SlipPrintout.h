#pragma once
// The frame of the slip printouts of every family: the designer, the slip's
// business object, the amount-in-words object and the profile reader live
// as long as the printout; the designer is shared, so a preview keeps it
// after the printout is gone.
//
// Preview: load, open the preview, fill (the preview shows the fill).
// Direct print: load, fill, print; a slip that is not stored is not printed
// (the fill has said so once).
//
// The fill writes the identity block (date and place, signer, the agent and
// the payee, number and remarks), then the rows whose gross is not zero,
// the total, the total in words when it is not zero (where the form has
// words), then the form's own steps.

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "CellTable.h"
#include "CprofileWP.h"
#include "Printout.h"
#include "clsUtility.h"
#include "mv/Database.h"
#include "mv/report/Report.h"

class FillRunner;

class SlipPrintout : public Printout {
  public:
    ~SlipPrintout() override;
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;

    std::shared_ptr<mv::report::Report> designer() const { return designer_; }

    enum class Format { Amount, Rate };
    // What a shape's own steps write with: the fill's runner, the designer,
    // the slip's record and the profile read.
    struct FillSteps {
        FillRunner& step;
        mv::report::Report& report;
        const mv::Recordset& record;
        const mv::Recordset& profile;
    };
    struct Cell {
        const char* field;
        const char* cell;
        Format format;
    };
    // A row of the slip: printed only when its gross cell is not zero.
    struct Row {
        const char* gross;
        std::vector<Cell> cells;
    };
    // The total's field is written always; the words (in their field) follow
    // the total's cell when it is not zero. A form without either has null.
    struct Shape {
        std::vector<Row> rows;
        const char* totalField;
        const char* totalCell;
        const char* wordsField;
        // The family's bindings: the article whose signer signs, the cell of
        // the withholding date, the currency word after the words ("" for
        // none).
        qint16 article;
        const char* dateCell;
        const char* currency;
        // The bond-interest attachment's variant of the identity block: the
        // tax office before the agent's NPWP and name, the slip number from
        // NOBUKTIPTG; its preview opens modal after the fill.
        bool attachment = false;
        // The form's own steps after the total, each a step of the fill, and
        // the fields they write.
        void (*extra)(FillSteps&) = nullptr;
        std::vector<const char*> extraFields = {};
        // The field of the payee's address (ALAMAT on some forms) and the
        // kind of control the words go into (a label on some forms).
        const char* addressField = "ALMLT";
        bool wordsInLabel = false;
        // The slip's cell the payee's address comes from.
        const char* addressCell = "ALMLT";
    };
    // Every field a fill of that shape writes.
    static QStringList filledFields(const Shape& shape);

    // A slip's rows as its cell table gives them: a row opens with each
    // gross cell and takes, up to its tax, the cells whose rule is among
    // `printed`, a tariff or a net share as a rate. Each prints into the
    // field of its cell's name.
    static std::vector<Row> rowsOf(const cells::Table& table, std::initializer_list<cells::Norm> printed) {
        std::vector<Row> rows;
        bool open = false;
        for (const cells::Cell& cell : table) {
            if (cell.norm == cells::Norm::Gross) {
                rows.push_back({cell.name, {}});
                open = true;
            }
            if (open && std::find(printed.begin(), printed.end(), cell.norm) != printed.end()) {
                const bool rate = cell.norm == cells::Norm::Rate || cell.norm == cells::Norm::Net;
                rows.back().cells.push_back({cell.name, cell.name, rate ? Format::Rate : Format::Amount});
            }
            if (cell.norm == cells::Norm::Tax) open = false;
        }
        return rows;
    }

  protected:
    explicit SlipPrintout(std::shared_ptr<mv::report::Report> designer, const Shape& shape);
    virtual void load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) = 0;
    virtual mv::Recordset record() const = 0;

  private:
    void pFillReport();
    bool slipFound() const;

    std::shared_ptr<mv::report::Report> designer_;
    const Shape& shape_;
    clsUtility util_;
    CprofileWP profile_;
};
