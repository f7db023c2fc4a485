// The slip import of the PPh 21/26 family, registered under its article key:
// the column table of its files (52 columns), its phases (the list and
// return headers, each row, the recompute), the titles of its columns and its
// row checks.

#include "SlipImport2126.h"

#include "CD113201.h"
#include "CF113201.h"
#include "Cells2126.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "ShippedSchema.h"
#include "SlipImport.h"
#include "SlipImportColumns.h"
#include "SlipImportParts.h"
#include "SlipImportStore.h"
#include "SlipRowChecks.h"
#include "SlipRowChecks21.h"

namespace {

using namespace SlipImportItems;
using namespace SlipImportItems::columns;
using namespace SlipImportStore;
using RowOutcome = CImporBP::RowOutcome;

// The one width this family knows: the table, the phases and the row import all take it from here,
// and a file of another width finds no forms in Table.
constexpr int kWidth = 52;

// ---- PPh 21/26 (52 columns) ------------------------------------------------

Line line21(int collection, QList<int> gross) {
    // Column numbers in the items, in `gross` and in the last argument count from 1, while the row
    // checks index the same fields from 0: C(8) is the slip number that Checks reads as field 7.
    // Column 51 is the total tax. The address, column 7, goes before the name, column 6, because
    // the items follow the stored line and not the file.
    return Line{QStringLiteral("D113201"),
                collection,
                collection == 0 ? QStringLiteral("D113201-CollA") : QStringLiteral("D113201-CollB"),
                {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), kGross, W(51)},
                std::move(gross),
                51};
}

// The wage slip's table lists its cells in the order of its window; its
// items follow its stored text.
cells::Table inStoredOrder(const cells::Table& table, const char* schema) {
    // Walks the schema's fields and fetches each one's cell by name, so the result has the
    // schema's order and length. A cell of the table that the schema does not name is left out
    // without a message.
    cells::Table out;
    for (const mv::Field& f : FormSchema::shippedFields(QString::fromLatin1(schema))) {
        const auto* cell = cells::cellNamed(table, f.name.toLatin1().constData());
        // A skipped field would move the later items one place forward in the stored text, so the
        // program stops here rather than import amounts into the wrong cells.
        if (!cell) qFatal("A stored field of %s has no cell", schema);
        out.push_back(*cell);
    }
    return out;
}

// The "111" given to each form is the code that buildHeaders also writes with the list and the
// return.
Form form21(const char* code, const char* kind, QList<Item> items, Line line) {
    return slipForm(code, kind, "111", std::move(items), std::move(line));
}

// Only the wage slip passes through inStoredOrder; the other two tables keep their own order.
// F113301 puts its lines in collection 0, chapter A, the other two in collection 1, chapter B. The
// number lists are gross columns counted from 1: 14 and 17 are the first and second gross amounts,
// 28, 31 and 37 the fifth, sixth and seventh.
QList<Form> forms21() {
    return {
        form21("F113301", "02", cellItems(inStoredOrder(Family2126::cellsF113301(), "F113301")),
               line21(0, {14, 17, 20, 23, 28, 31, 37, 40})),
        form21("F113302", "03", cellItems(Family2126::cellsF113302()), line21(1, {14, 17})),
        form21("F113308_A", "04", cellItems(Family2126::cellsF113308_A()), line21(1, {28, 31, 37})),
    };
}

// Built on the first call and then kept, so the schema lookups of inStoredOrder run once and the
// reference stays valid between rows.
const QList<Form>& table21() {
    static const QList<Form> t = forms21();
    return t;
}

class Table : public SlipImportTable {
  public:
    // A width other than 52 gets an empty list and not an error. That list is static because the
    // caller receives a reference.
    const QList<Form>& forms(int width, bool) const override {
        static const QList<Form> none;
        return width == kWidth ? table21() : none;
    }
};

// The family has one layout and needs no lists, so these overrides drop both arguments and unpack
// the period for functions that take its parts one by one.
class Phases : public SlipImportArticle {
  public:
    int width(CodeSets::Layout) const override { return kWidth; }
    bool buildHeaders(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists&,
                      CImporBP::RowContext* run) override {
        return SlipImport2126::buildHeaders(p.npwp, p.month, p.year, p.correction, run);
    }
    RowOutcome importRow(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p,
                         CodeSets::Layout, const SlipImport::Lists&, CImporBP::RowContext* run) override {
        // The row itself is handled by the engine, which gets the article key "21" and the width;
        // `run` carries what the rows of one import share and is passed on untouched.
        return imp.importRow(QStringLiteral("21"), kWidth, fields, p.npwp, p.month, p.year, p.correction,
                             run);
    }
    bool recompute(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists&) override {
        return SlipImport2126::recompute(p.npwp, p.month, p.year, p.correction);
    }
};

class Titles : public SlipImportTitleSet {
  public:
    QStringList party(bool) const override { return SlipImportTitles::slipParty(); }
    const QStringList& further(CodeSets::Layout) const override {
        // The first 43 titles name file columns 10 to 52 in file order (52 - 10 + 1 = 43), so a
        // column added to the file needs its title at the same place. The last title, for the
        // reason a row is invalid, has no column in the file.
        static const QStringList k21{QStringLiteral("Kode Pegawai"),
                                     QStringLiteral("Option PTKP 1"),
                                     QStringLiteral("Jumlah Tanggungan 1 (Orang)"),
                                     QStringLiteral("Jumlah Hari Kerja"),
                                     QStringLiteral("Penghasilan Bruto 1 (Rp.)"),
                                     QStringLiteral("Tarif 1 (%)"),
                                     QStringLiteral("PPh Dipotong 1 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 2 (Rp.)"),
                                     QStringLiteral("Tarif 2 (%)"),
                                     QStringLiteral("PPh Dipotong 2 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 3 (Rp.)"),
                                     QStringLiteral("Tarif 3 (%)"),
                                     QStringLiteral("PPh Dipotong 3 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 4 (Rp.)"),
                                     QStringLiteral("Tarif 4 (%)"),
                                     QStringLiteral("PPh Dipotong 4 (Rp.)"),
                                     QStringLiteral("Option PTKP 5"),
                                     QStringLiteral("Jumlah Tanggungan 5"),
                                     QStringLiteral("Penghasilan Bruto 5 (Rp.)"),
                                     QStringLiteral("Tarif 5 (%)"),
                                     QStringLiteral("PPh Dipotong 5 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 6 (Rp.)"),
                                     QStringLiteral("Tarif 6 (%)"),
                                     QStringLiteral("PPh Dipotong 6 (Rp.)"),
                                     QStringLiteral("Option PTKP 7"),
                                     QStringLiteral("Jumlah Tanggungan 7"),
                                     QStringLiteral("Kode 7"),
                                     QStringLiteral("Penghasilan Bruto 7 (Rp.)"),
                                     QStringLiteral("Tarif 7 (%)"),
                                     QStringLiteral("PPh Dipotong 7 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 8 (Rp.)"),
                                     QStringLiteral("Perkiraan Penghasilan Netto 8 (%)"),
                                     QStringLiteral("Tarif 8 (%)"),
                                     QStringLiteral("PPh Dipotong 8 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 9 (Rp.)"),
                                     QStringLiteral("Perkiraan Penghasilan Netto 9 (%)"),
                                     QStringLiteral("Tarif 9 (%)"),
                                     QStringLiteral("PPh Dipotong 9 (Rp.)"),
                                     QStringLiteral("Penghasilan Bruto 10 (Rp.)"),
                                     QStringLiteral("Tarif 10 (%)"),
                                     QStringLiteral("PPh Dipotong 10 (Rp.)"),
                                     QStringLiteral("Total PPh Dipotong (Rp.)"),
                                     QStringLiteral("Invoice"),
                                     QStringLiteral("Keterangan Tidak Valid")};
        return k21;
    }
};

// The slip's head, its counterparty, then the employee's codes.
class Checks : public SlipRowChecks::Family {
  public:
    SlipRowChecks::Outcome check(SlipRowChecks::FamilyRow& row) const override {
        SlipRowChecks::Outcome o;
        // Messages are joined in the order of the columns tested, and each brings its own "; ", so
        // nothing is put between them.
        o.messages = SlipRowChecks::slipNumberTests(row.fields, row.consulted) +
                     SlipRowChecks::payeeTests(row.fields) +
                     SlipRowChecks::pph21AfterAddress(row.fields, row.consulted.month, row.consulted.year);
        // Field 7, counted from 0, is column 8. A row too short to have it gives an empty number,
        // since QStringList::value returns a default string past the end.
        o.number = row.fields.value(7).trimmed();
        return o;
    }
};

// Nothing in this file uses the object by name: it exists for its constructor, which ties the four
// parts to the article.
const SlipImportPart<Phases, Table, Checks, Titles> kPart(CodeSets::Article::PPh21);

}  // namespace

namespace SlipImport2126 {

namespace {

mv::Connection cn() {
    return mv::Connection::current();
}

}  // namespace

bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CImporBP::RowContext* run) {
    try {
        // The profile read once for the run is used when there is one. Without a run, or with a
        // run that holds no profile, it is read here, inside the try, so that a failed read is
        // also shown and returned as false.
        const Context who = run && run->who ? *run->who : CImporBP::readProfile(iMsPjk, iThPjk, iKdPemb);
        const mv::Connection c = cn();
        const QString tax = QStringLiteral("111");
        // Stands where a slip has its number. The lookups and the inserts have to pass the same
        // text, or an existing header would not be found and a second one would be written.
        const QString none = QStringLiteral("-");
        // The two headers are looked up separately, so a period that has only one of them gets
        // just the other, and one already stored keeps its text and totals.
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113201"), none)) {
            QVariantList v{who.npwp, who.name, who.address, iKdPemb, iMsPjk, iThPjk};
            // Six zeros after six identity items make the twelve of the list header: gross and tax
            // of chapter A, of chapter B, and of both together.
            for (int i = 0; i < 6; ++i) v << 0;
            insertDocument(who.npwp, QStringLiteral("D113201"), QStringLiteral("05"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, store::composeText(c, QStringLiteral("D113201"), v), QString());
        }
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("F113201"), none)) {
            const QString today = store::todayText();
            // The period stands in another order than in the list: month, year, correction here,
            // but correction, month, year there.
            const QVariantList v{who.npwp, who.name, who.address, iMsPjk, iThPjk, iKdPemb, today, today};
            insertDocument(who.npwp, QStringLiteral("F113201"), QStringLiteral("01"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, store::composeText(c, QStringLiteral("F113201"), v), QString());
        }
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    {
        // The inner block ends this object's life before the list loads the same return for
        // itself. Its pUpdate has to come first, because pUpdF113201 starts from the stored return
        // and keeps the rows the user typed.
        CF113201 ret;
        if (!ret.pGetF113201(sNPWP, iMsPjk, iThPjk, iKdPemb) || !ret.pHitPjk(1) || !ret.pUpdate())
            return false;
    }
    // The totals are summed from the stored lines a page at a time: a period
    // of 100,000 slips is never held whole.
    CD113201 list;
    // Each step runs only if the one before gave true. A true from pGetIndukD113201 means that the
    // load ran, not that a header was found; without a header it is pUpdate that fails. The return
    // is rebuilt last, from the stored slips.
    return list.pGetIndukD113201(sNPWP, iMsPjk, iThPjk, iKdPemb) && list.sumStored() && list.pUpdate() &&
           list.pUpdF113201(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

}  // namespace SlipImport2126
