// The slip import of the PPh 23/26 family, registered under its article key:
// the column tables of its files (56 columns in the older layout, 68 in the
// 2009 one), its phases (the list and return headers, each row added into
// the return, the recompute), the titles of its columns and its row checks.

#include "SlipImport2326.h"

#include "CD113205.h"
#include "Cells2326.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "ImportAccumulation23.h"
#include "SlipImport.h"
#include "SlipImportColumns.h"
#include "SlipImportParts.h"
#include "SlipImportStore.h"
#include "SlipRowChecks.h"
#include "SlipRowChecks23.h"
#include "SlipRows2326.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"

namespace {

using namespace SlipImportItems;
using namespace SlipImportItems::columns;
using namespace SlipImportStore;
using RowOutcome = CImporBP::RowOutcome;

constexpr int kWidthOlder = 56;
constexpr int kWidth2009 = 68;

// ---- PPh 23/26 (56 columns before November 2008, 68 from then on) ----------

Line line23(int collection, const char* remark, QList<int> gross, int tax) {
    return Line{QStringLiteral("D113205"),
                collection,
                collection == 0 ? QStringLiteral("D113205-CollA") : QStringLiteral("D113205-CollB"),
                {M(0), M(1), kSeq, C(5), C(7), C(6), C(8), D(9), kGross, W(tax), F(remark)},
                std::move(gross),
                tax};
}

// The bond's three dates may be left empty.
QList<Item> attachment23(ColumnOf column) {
    return cellItems(Family2326::cellsF113318(),
                     {{"E1", As(S::OptionalDate)}, {"F1", As(S::OptionalDate)}, {"G1", As(S::OptionalDate)}},
                     column);
}

Form form23(const char* code, const char* kind, const char* schema, QList<Item> items,
            std::optional<Line> line) {
    return slipForm(code, kind, "114", std::move(items), std::move(line), schema);
}

// The bond attachment: its discount (column 21) and total (27) are below
// zero for a sale under the acquisition price.
Form bond23(QList<Item> items) {
    Form f = form23("F113318", "06", "F113318", std::move(items), std::nullopt);
    f.signedColumns = {21, 27};
    return f;
}

// The file's column of a cell, and those of the gross cells a slip's list
// line adds up.
int columnOf(const cells::Table& table, const char* name, ColumnOf column) {
    const int n = cells::cellNamed(table, name)->exportColumn;
    return column ? column(n) : n;
}
QList<int> grossColumns(const cells::Table& table, ColumnOf column) {
    QList<int> out;
    for (const char* name : Family2326::grossCells(table)) out << columnOf(table, name, column);
    return out;
}

// Each slip's items are its cells, read from their columns of the 2009 file
// or, in the older file, from the columns that hold them there.
QList<Form> forms23(const cells::Table& cells306, const char* schema306, ColumnOf column) {
    const auto& cells307 = Family2326::cellsF113307();
    const auto& cells308 = Family2326::cellsF113308();
    return {
        form23("F113306", "03", schema306, cellItems(cells306, {}, column),
               line23(0, "TF", grossColumns(cells306, column), columnOf(cells306, "JMLA6", column))),
        form23(
            "F113307", "04", "F113307", cellItems(cells307, {}, column),
            line23(0, "F", {columnOf(cells307, "JMLPHSL", column)}, columnOf(cells307, "PPHDIPTG", column))),
        // A PPh 26 line sums the ten gross columns of its own slip.
        form23("F113308", "05", "F113308", cellItems(cells308, {}, column),
               line23(1, "F", grossColumns(cells308, column), columnOf(cells308, "JMLA5", column))),
        bond23(attachment23(column)),
    };
}

class Table : public SlipImportTable {
  public:
    const QList<Form>& forms(int width, bool) const override {
        static const QList<Form> older = forms23(Family2326::cellsF113306(), "F113306", olderLayoutColumn),
                                 of2009 = forms23(Family2326::cellsF113306_2009(), "F113306_2009", nullptr),
                                 none;
        return width == kWidthOlder ? older : width == kWidth2009 ? of2009 : none;
    }
};

// One row, and a slip it inserted added into the return once: into the
// return the batch holds, or else through the per-row entry. The
// accumulation reports its failure on a scope of its own, so that the
// message can name the row.
RowOutcome importRow23(CImporBP& imp, int width, const QStringList& row, const SlipImport::Period& p,
                       CImporBP::RowContext* run, ImportAccumulation23::Batch* batch) {
    QString form;
    QStringList stored;
    RowOutcome out;
    Context who;
    const int line = run ? run->line : 0;
    try {
        out = imp.storeRow(QStringLiteral("23"), width, row, p.npwp, p.month, p.year, p.correction, run,
                           &form, &stored);
        if (out != RowOutcome::Stored || form == u"F113318") return out;
        who = run && run->who ? *run->who : CImporBP::readProfile(p.month, p.year, p.correction);
    } catch (const mv::Error& e) {
        mv::showError(e.description() + CImporBP::rowPlace(row, line));
        return RowOutcome::Failed;
    }
    mv::ActionScope* outer = mv::ActionScope::current();
    std::optional<mv::ActionScope> own;
    if (outer) own.emplace();
    // The return counts the slip as it is stored.
    const bool added = batch
                           ? batch->add(stored) != ImportAccumulation23::Outcome::Failed
                           : ImportAccumulation23::addRow(stored, who.npwp, p.month, p.year, p.correction) !=
                                 ImportAccumulation23::Outcome::Failed;
    if (own && (own->failed() || !added)) {
        const QString text =
            own->firstError() ? own->firstError()->text : QStringLiteral("Data Tidak Disimpan");
        outer->fail(text + CImporBP::rowPlace(row, line));
        own->rollback();
        return RowOutcome::Failed;
    }
    if (own && !own->commit()) return RowOutcome::Failed;
    return added ? out : RowOutcome::Failed;
}

// PPh 23/26: each new slip is added into the return as it is stored, on the
// return loaded once after the header build and stored after the last row.
class Phases : public SlipImportArticle {
  public:
    int width(CodeSets::Layout layout) const override { return layout.isFirst() ? kWidthOlder : kWidth2009; }
    bool build(CImporBP&, const SlipImport::Period& p, CodeSets::Layout layout,
               CImporBP::RowContext& run) override {
        if (!buildHeaders(p, layout, lists_, &run)) return false;
        batch_ = std::make_unique<ImportAccumulation23::Batch>(run.who->npwp, p.month, p.year, p.correction);
        return batch_->begin();
    }
    bool update(CImporBP&, const SlipImport::Period& p, CodeSets::Layout layout,
                CImporBP::RowContext&) override {
        const bool finished = batch_->finish();
        batch_.reset();
        return finished && recompute(p, layout, lists_);
    }
    bool buildHeaders(const SlipImport::Period& p, CodeSets::Layout layout, const SlipImport::Lists&,
                      CImporBP::RowContext* run) override {
        return SlipImport2326::buildHeaders(p.npwp, p.month, p.year, p.correction, layout, run);
    }
    // Between the build and the update of one file, into the batch.
    RowOutcome importRow(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p,
                         CodeSets::Layout layout, const SlipImport::Lists&,
                         CImporBP::RowContext* run) override {
        return importRow23(imp, width(layout), fields, p, run, batch_.get());
    }
    bool recompute(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists&) override {
        return SlipImport2326::recompute(p.npwp, p.month, p.year, p.correction);
    }

  private:
    std::unique_ptr<ImportAccumulation23::Batch> batch_;
};

class Titles : public SlipImportTitleSet {
  public:
    QStringList party(bool) const override { return SlipImportTitles::slipParty(); }
    const QStringList& further(CodeSets::Layout layout) const override {
        static const QStringList k23{
            QStringLiteral("Nama Obligasi"),
            QStringLiteral("Jumlah Bruto 1 / Jumlah Nominal Obligasi (Rp.)"),
            QStringLiteral("Tarif 1 / Tingkat Bunga per Tahun (Untuk Obligasi) (%)"),
            QStringLiteral("PPh Dipotong 1 (Rp.)"),
            QStringLiteral("Nomor Seri Obligasi"),
            QStringLiteral(
                "Jumlah Bruto 2 / Jumlah Harga Perolehan Bersih Tanpa Bunga (Untuk Obligasi) (Rp.)"),
            QStringLiteral("Tarif 2 (%)"),
            QStringLiteral("PPh Dipotong 2 (Rp.)"),
            QStringLiteral(
                "Jumlah Bruto 3 / Jumlah Harga Penjualan Bersih Tanpa Bunga (Untuk Obligasi) (Rp.)"),
            QStringLiteral("Tarif 3 (%)"),
            QStringLiteral("PPh Dipotong 3 (Rp.)"),
            QStringLiteral("Jumlah Bruto 4 / Jumlah Diskonto (Untuk Obligasi) (Rp.)"),
            QStringLiteral("Tarif 4 (%)"),
            QStringLiteral("PPh Dipotong 4 (Rp.)"),
            QStringLiteral("Jumlah Bruto 5 / Jumlah Bunga (Untuk Obligasi) (Rp.)"),
            QStringLiteral("Tarif 5 (%)"),
            QStringLiteral("PPh Dipotong 5 (Rp.)"),
            QStringLiteral("Jumlah Bruto 6 (Rp.) / Jumlah Total Bunga atau Diskonto (Untuk Obligasi) (Rp.)"),
            QStringLiteral("Perkiraan Penghasilan Netto 6 (%)"),
            QStringLiteral("Tarif 6 (%)"),
            QStringLiteral("PPh Dipotong 6 (Rp.)"),
            QStringLiteral("Jumlah Bruto 7 (Rp.)"),
            QStringLiteral("Perkiraan Penghasilan Netto 7 (%)"),
            QStringLiteral("Tarif 7 (%)"),
            QStringLiteral("PPh Dipotong 7 (Rp.)"),
            QStringLiteral("Kode Jenis Jasa 8a"),
            QStringLiteral("Jumlah Bruto 8 (Rp.)"),
            QStringLiteral("Perkiraan Penghasilan Netto 8 (%)"),
            QStringLiteral("Tarif 8 (%)"),
            QStringLiteral("PPh Dipotong 8 (Rp.)"),
            QStringLiteral("Kode Jenis Jasa 8b"),
            QStringLiteral("Jumlah Bruto 9 (Rp.)"),
            QStringLiteral("Perkiraan Penghasilan Netto 9 (%)"),
            QStringLiteral("Tarif 9 (%)"),
            QStringLiteral("PPh Dipotong 9 (Rp.)"),
            QStringLiteral("Kode Jenis Jasa 8c"),
            QStringLiteral("Jumlah Bruto 10 (Rp.)"),
            QStringLiteral("Perkiraan Penghasilan Netto 10 (%)"),
            QStringLiteral("Tarif 10 (%)"),
            QStringLiteral("PPh Dipotong 10 (Rp.)"),
            QStringLiteral("Total PPh Dipotong (Rp.)"),
            QStringLiteral("Invoice"),
            QStringLiteral("Kode Pasal Pada Lampiran BP F113318 Obligasi Tidak Diperdagangkan"),
            QStringLiteral(
                "Kode PPh Pasal 23 Tidak Dipotong Pada Lampiran BP F113318 Obligasi Tidak Diperdagangkan"),
            QStringLiteral("Tanggal Jatuh Tempo Obligasi"),
            QStringLiteral("Tanggal Perolehan Obligasi"),
            QStringLiteral("Tanggal Penjualan Obligasi"),
            QStringLiteral("Keterangan Tidak Valid")};
        // The 2009 file divides line 6 into 6a and 6b and line 7 into 7a to
        // 7c; the titles of the older lines 6 and 7 give way to theirs.
        static const QStringList k23Per42 = [] {
            QStringList t = k23.mid(0, 17);
            t << QStringList{
                QStringLiteral(
                    "Jumlah Bruto 6a (Rp.) / Jumlah Total Bunga atau Diskonto (Untuk Obligasi) (Rp.)"),
                QStringLiteral("Perkiraan Penghasilan Netto 6a (%)"),
                QStringLiteral("Tarif 6a (%)"),
                QStringLiteral("PPh Dipotong 6a (Rp.)"),
                QStringLiteral("Jumlah Bruto 6b (Rp.) "),
                QStringLiteral("Perkiraan Penghasilan Netto 6b (%)"),
                QStringLiteral("Tarif 6b (%)"),
                QStringLiteral("PPh Dipotong 6b (Rp.)"),
                QStringLiteral("Jumlah Bruto 7a (Rp.)"),
                QStringLiteral("Perkiraan Penghasilan Netto 7a (%)"),
                QStringLiteral("Tarif 7a (%)"),
                QStringLiteral("PPh Dipotong 7a (Rp.)"),
                QStringLiteral("Jumlah Bruto 7b (Rp.)"),
                QStringLiteral("Perkiraan Penghasilan Netto 7b(%)"),
                QStringLiteral("Tarif 7b (%)"),
                QStringLiteral("PPh Dipotong 7b (Rp.)"),
                QStringLiteral("Jumlah Bruto 7c (Rp.)"),
                QStringLiteral("Perkiraan Penghasilan Netto 7c (%)"),
                QStringLiteral("Tarif 7c (%)"),
                QStringLiteral("PPh Dipotong 7c (Rp.)")};
            t << k23.mid(25);
            return t;
        }();
        return layout.isFirst() ? k23 : k23Per42;
    }
};

// The slip's head, the bond dates of an attachment, its counterparty, then
// the services and the attachment's codes.
class Checks : public SlipRowChecks::Family {
  public:
    SlipRowChecks::Outcome check(SlipRowChecks::FamilyRow& row) const override {
        const CodeSets::Layout layout =
            SlipImport::widthLayout(CodeSets::articleKey(Family2326::article()), row.width);
        SlipRowChecks::Outcome o;
        o.messages = SlipRowChecks::slipNumberTests(row.fields, row.consulted) +
                     SlipRowChecks::pph23BondDates(row.fields, layout) +
                     SlipRowChecks::payeeTests(row.fields);
        o.messages += SlipRowChecks::pph23AfterAddress(row.fields, layout,
                                                       row.passedSoFar && o.messages.isEmpty(), o.filled);
        o.number = row.fields.value(7).trimmed();
        return o;
    }
    // A service code is two digits as the window stores it ("00" when it is
    // no number, "07" for "7", "33" for "033"), except on the bond
    // attachment, which keeps its codes as written.
    void takeFields(QStringList& out, const QStringList& fields, int width, const Form* form) const override {
        const bool bond = form && form->form == u"F113318";
        static const QList<int> kOlder{34, 39, 44};
        static const QList<int> k2009{46, 51, 56};
        for (const int i : width == kWidth2009 ? k2009 : kOlder) {
            if (i >= out.size()) continue;
            const QString v = fields[i].trimmed();
            bool whole = false;
            const int code = SlipRowChecks::digits(v) ? v.toInt(&whole) : 0;
            if (!readNumber(v))
                out[i] = QStringLiteral("00");
            else if (whole && code <= 99 && !bond)
                out[i] = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
            else
                out[i] = v;
        }
    }
};

const SlipImportPart<Phases, Table, Checks, Titles> kPart(CodeSets::Article::PPh23);

}  // namespace

namespace SlipImport2326 {

namespace {

mv::Connection cn() {
    return mv::Connection::current();
}

// The return of the period created in the layout decided, in the class's
// order of calls.
template <class Face>
bool createReturn23(const Context& who, int month, int year, int corr) {
    Face ret;
    const QDate today = mv::clock().today();
    const QString form = QStringLiteral("F113203"), kind = QStringLiteral("01"), none = QStringLiteral("-"),
                  tax = QStringLiteral("114");
    return ret.pCreateF113203Hdr(who.npwp, form, kind, month, year, corr, none, tax, today, who.name,
                                 who.address, today) &&
           ret.pGetF113203(who.npwp, form, kind, month, year, corr, none, tax) && ret.pHitPjk3203(1) &&
           ret.getTaxRate() && ret.pUpdate();
}

}  // namespace

bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CodeSets::Layout layout,
                  CImporBP::RowContext* run) {
    try {
        const Context who = run && run->who ? *run->who : CImporBP::readProfile(iMsPjk, iThPjk, iKdPemb);
        const QString none = QStringLiteral("-");
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113205"), none)) {
            QVariantList v{who.npwp, who.name, who.address, iMsPjk, iThPjk, iKdPemb};
            for (int i = 0; i < 4; ++i) v << 0;
            insertDocument(who.npwp, QStringLiteral("D113205"), QStringLiteral("08"), iMsPjk, iThPjk, iKdPemb,
                           none, QStringLiteral("114"),
                           store::composeText(cn(), QStringLiteral("D113205"), v), QString());
        }
        if (indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("F113203"), none)) return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    const Context who = run && run->who ? *run->who : CImporBP::readProfile(iMsPjk, iThPjk, iKdPemb);
    return layout.isFirst() ? createReturn23<cf113203>(who, iMsPjk, iThPjk, iKdPemb)
                            : createReturn23<cf113203_2009>(who, iMsPjk, iThPjk, iKdPemb);
}

bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    // The totals are summed from the stored lines one at a time: a period of
    // 100,000 slips is never held whole.
    CD113205 list;
    return list.pGetInduk(sNPWP, iMsPjk, iThPjk, iKdPemb) && list.sumStored(Family2326::kChapter23) &&
           list.sumStored(Family2326::kChapter26) && list.pUpdate();
}

}  // namespace SlipImport2326
