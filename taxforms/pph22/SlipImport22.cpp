// The slip import of the PPh 22 family, registered under its article key:
// the column tables of its files (39 columns, read by the agent's collector
// status), its phases (the commodities and the list and return headers, each
// row, the recompute), the titles of its columns and its row checks.

#include "SlipImport22.h"

#include "CF113202.h"
#include "Cells22.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "SlipImport.h"
#include "SlipImportColumns.h"
#include "SlipImportParts.h"
#include "SlipImportStore.h"
#include "SlipRowChecks.h"
#include "SlipRowChecks22.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "cd113204.h"
#include "mv/StoredText.h"

namespace {

using namespace SlipImportItems;
using namespace SlipImportItems::columns;
using namespace SlipImportStore;
using RowOutcome = CImporBP::RowOutcome;

constexpr int kWidth = 39;

// ---- PPh 22 (39 columns) ----------------------------------------------------

Form form22(const char* table, const char* code, const char* kind, QList<Item> items, Line line) {
    return Form{QString::fromLatin1(table),
                QString::fromLatin1(code),
                QString::fromLatin1(kind),
                QStringLiteral("112"),
                QString::fromLatin1(code),
                std::move(items),
                std::move(line)};
}

// The collection-slip list's line: each cell read as the slip's cell it
// copies, its base the sum of the columns of the slip's gross cells.
Line line22(QLatin1StringView slip, const cells::Table& table, const QList<Item>& items) {
    QList<int> gross;
    for (const char* cell : Family22::slipListBase(slip))
        gross << cells::cellNamed(table, cell)->exportColumn;
    return Line{QString(Family22::kSlipListForm),
                0,
                QStringLiteral("D113204-Coll"),
                lineItems(Family22::cellsD113204Line(slip), table, items),
                std::move(gross),
                cells::cellNamed(table, Family22::slipTotal(slip))->exportColumn};
}

// A slip of its table, with its list's line.
Form slip22(QLatin1StringView slip, const char* kind, const cells::Table& table) {
    const QList<Item> items = cellItems(table);
    return form22("DS_FORM_INDUK", slip.data(), kind, items, line22(slip, table, items));
}

// An SSP's list line, in the SSP's collection of the list.
Line paymentLine22(const char* list, const ssp22::SspTable& ssp, const char* schema, QList<Item> items) {
    Line l{QString::fromLatin1(list), ssp.collNo, QString::fromLatin1(schema), std::move(items), {}, 16};
    l.table = QStringLiteral("LAMPIRAN_SSP_PPh22");
    return l;
}

// A collector collected the tax from the party of columns 5 to 7; any other
// agent is that party, and columns 5 to 7 name its collector.
QList<Form> forms22(bool collector) {
    const auto party = [&](int i) { return collector ? P(i) : C(5 + i); };
    const auto other = [&](int i) { return collector ? C(5 + i) : P(i); };
    QList<Form> t;
    // The import slip's value-added and luxury-goods lines are not in the
    // file: zero amounts at the tariffs the table gives them.
    t << slip22(Family22::kImportSlip, "02", Family22::cellsF113303());
    t << slip22(Family22::kIndustrySlip, "03", Family22::cellsF113304());
    t << slip22(Family22::kCigaretteSlip, "04", Family22::cellsF113305());

    const QList<Item> parties{party(0), party(1), party(2), M(0), M(1), M(2)};
    // An oil and gas or import SSP's list line reads the SSP's cells it
    // copies.
    const auto copying = [](const ssp22::SspTable& ssp, const auto& line, const QList<Item>& items) {
        return lineItems(line, Family22::cellsSspInput(ssp.form), items);
    };
    for (const ssp22::SspTable* ssp : {&ssp22::kMigasFinal, &ssp22::kMigasTdkFinal}) {
        const bool final = ssp == &ssp22::kMigasFinal;
        QList<Item> items = parties;
        items << QList<Item>{C(10), D(9), C(8), kSeq, other(0), other(1), other(2), W(14), W(16), C(39)};
        t << form22("DAT_SSP_PPh22", ssp->form.data(), ssp->kind.data(), items,
                    paymentLine22("D113202", *ssp, final ? "D113202-CollA" : "D113202-CollB",
                                  copying(*ssp, Family22::cellsD113202Line(ssp->collNo), items)));
    }
    QList<Item> imported = parties;
    imported << QList<Item>{D(9), C(8), kSeq, other(0), other(1), other(2), W(14), W(16), C(39)};
    t << form22("DAT_SSP_PPh22", ssp22::kImpor.form.data(), ssp22::kImpor.kind.data(), imported,
                paymentLine22("D113203", ssp22::kImpor, "D113203-Coll",
                              copying(ssp22::kImpor, Family22::cellsD113203Line(), imported)));
    // The self-paid import: the agent paid its own tax, whatever it is. Its
    // line holds the gross its SSP holds, in whole Rupiah.
    t << form22("DAT_SSP_PPh22", ssp22::kDbyrSdr.form.data(), ssp22::kDbyrSdr.kind.data(),
                {P(0), P(1), P(2), M(0), M(1), M(2), D(9), C(8), kSeq, W(14), W(16), C(39)},
                paymentLine22("DImporDbyrSdr", ssp22::kDbyrSdr, "DImporDbyrSdr-Coll",
                              {M(0), M(1), kSeq, W(14), W(16), C(8), D(9), C(39)}));
    return t;
}

class Table : public SlipImportTable {
  public:
    const QList<Form>& forms(int width, bool collector) const override {
        static const QList<Form> agent = forms22(true), other = forms22(false), none;
        if (width != kWidth) return none;
        return collector ? agent : other;
    }
};

// PPh 22: the commodities the file names are added before the headers; the
// collector flag places the parties of the oil and gas and import payments.
class Phases : public SlipImportArticle {
  public:
    int width(CodeSets::Layout) const override { return kWidth; }
    std::optional<NameTable> names() const override {
        return NameTable{&CImporBP::pGetKomoditi, "NAMA_KOMODITI"};
    }
    void takeNames(SlipImport::Lists& lists, const QStringList& names) const override {
        lists.commodities = names;
    }
    // The file's commodities are added before the headers.
    bool build(CImporBP& imp, const SlipImport::Period& p, CodeSets::Layout layout,
               CImporBP::RowContext& run) override {
        return imp.pCreateNewKomoditi(lists_.commodities) && buildHeaders(p, layout, lists_, &run);
    }
    bool buildHeaders(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists& lists,
                      CImporBP::RowContext* run) override {
        return SlipImport22::buildHeaders(p.npwp, p.month, p.year, p.correction, lists.commodities,
                                          lists.collector, run);
    }
    RowOutcome importRow(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p,
                         CodeSets::Layout, const SlipImport::Lists& lists,
                         CImporBP::RowContext* run) override {
        return imp.importRow(QStringLiteral("22"), kWidth, fields, p.npwp, p.month, p.year, p.correction, run,
                             lists.collector);
    }
    bool recompute(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists& lists) override {
        return SlipImport22::recompute(p.npwp, p.month, p.year, p.correction, lists.commodities);
    }
};

class Titles : public SlipImportTitleSet {
  public:
    // A collector names the party it collected from, any other agent its
    // collector.
    QStringList party(bool collector) const override {
        const QString who = collector ? QStringLiteral("Dipungut") : QStringLiteral("Pemungut");
        return {QStringLiteral("NPWP WP ") + who, QStringLiteral("Nama WP ") + who,
                QStringLiteral("Alamat WP ") + who, QStringLiteral("Nomor Bukti Pungut / NTTP"),
                QStringLiteral("Tanggal Bukti Pungut / Tanggal SSP")};
    }
    const QStringList& further(CodeSets::Layout) const override {
        static const QStringList k22{
            QStringLiteral("Jenis Barang / Nama Penjualan Produk"),
            QStringLiteral("Banyak Barang"),
            QStringLiteral("Satuan Barang"),
            QStringLiteral("Nilai Impor"),
            QStringLiteral("Nilai Impor API / Harga 1 / Jumlah Penjualan Menurut Bandrol / Jumlah Penjualan "
                           "Bruto SSP REd Evuv Pasal 22 (Rp.)"),
            QStringLiteral("Tarif 1 (%)"),
            QStringLiteral("PPh Yang Dipungut 1 (Rp.)"),
            QStringLiteral("Nilai Impor Non-API / Harga 2 (Rp.)"),
            QStringLiteral("Tarif 2 (%)"),
            QStringLiteral("PPh Yang Dipungut 2 (Rp.)"),
            QStringLiteral("Harga 3 (Rp.)"),
            QStringLiteral("Tarif 3 (%)"),
            QStringLiteral("PPh Yang Dipungut 3 (Rp.)"),
            QStringLiteral("Harga 4 (Rp.)"),
            QStringLiteral("Tarif 4 (%)"),
            QStringLiteral("PPh Yang Dipungut 4 (Rp.)"),
            QStringLiteral("Jenis Industri 5"),
            QStringLiteral("Harga 5 (Rp.)"),
            QStringLiteral("Tarif 5 (%)"),
            QStringLiteral("PPh Yang Dipungut 5 (Rp.)"),
            QStringLiteral("Sektor Industri/Eksportir 6"),
            QStringLiteral("Harga 6 (Rp.)"),
            QStringLiteral("Tarif 6 (%)"),
            QStringLiteral("PPh Yang Dipungut 6 (Rp.)"),
            QStringLiteral("Sektor Industri/Eksportir 7"),
            QStringLiteral("Harga 7"),
            QStringLiteral("Tarif 7 (%)"),
            QStringLiteral("PPh Yang Dipungut 7 (Rp.)"),
            QStringLiteral("Total PPh Yang Dipungut (Rp.)"),
            QStringLiteral("Invoice / Keterangan / Nomor PIB"),
            QStringLiteral("Keterangan Tidak Valid")};
        return k22;
    }
};

// The row's fields trimmed, through the family's tests.
class Checks : public SlipRowChecks::Family {
  public:
    SlipRowChecks::Outcome check(SlipRowChecks::FamilyRow& row) const override {
        return SlipRowChecks22::check(SlipRowChecks::trimmedFields(row.fields, row.width), row.consulted);
    }
};

const SlipImportPart<Phases, Table, Checks, Titles> kPart(CodeSets::Article::PPh22);

}  // namespace

namespace SlipImport22 {

bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
                  bool bPemungut, CImporBP::RowContext* run) {
    try {
        const Context who = run && run->who ? *run->who : CImporBP::readProfile(iMsPjk, iThPjk, iKdPemb);
        // The oil and gas and import lists of an agent that is not a
        // collector name their collector on screen.
        Context lists = who;
        if (!bPemungut) lists.npwp = lists.name = lists.address = QString();
        const QString tax = QStringLiteral("112"), none = QStringLiteral("-"),
                      ssp = QStringLiteral("DAT_SSP_PPh22");
        for (const QString& row : rsTemp) {
            const QString sNamaKomoditi = SlipImportItems::cleanText(row, QStringLiteral("Nama Komoditi"));
            CD113202 list;
            const std::optional<bool> has = list.pCheckHdr(sNPWP, iMsPjk, iThPjk, iKdPemb, sNamaKomoditi);
            if (!has) return false;
            if (*has) continue;
            const std::optional<QString> kind = nextKind(QStringLiteral("DAT_SSP_PPh22"), sNPWP, iMsPjk,
                                                         iThPjk, iKdPemb, QStringLiteral("D113202"));
            if (!kind) return false;
            // The rate in the stored number form.
            insertDocument(who.npwp, QStringLiteral("D113202"), *kind, iMsPjk, iThPjk, iKdPemb, none, tax,
                           headerText(lists, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113202"), 4,
                                      {sNamaKomoditi, QStringLiteral("0.3")}),
                           QString(), ssp);
        }
        if (!paymentExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113203"), none))
            insertDocument(
                who.npwp, QStringLiteral("D113203"), QStringLiteral("08"), iMsPjk, iThPjk, iKdPemb, none, tax,
                headerText(lists, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113203"), 1), QString(), ssp);
        if (!paymentExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("DImporDbyrSdr"), none))
            insertDocument(who.npwp, QStringLiteral("DImporDbyrSdr"), QStringLiteral("12"), iMsPjk, iThPjk,
                           iKdPemb, none, tax,
                           headerText(who, iMsPjk, iThPjk, iKdPemb, QStringLiteral("DImporDbyrSdr"), 2),
                           QString(), ssp);
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113204"), none))
            insertDocument(who.npwp, QStringLiteral("D113204"), QStringLiteral("09"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, headerText(who, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113204"), 2),
                           QString());
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("F113202"), none)) {
            const QString today = store::todayText();
            const QVariantList v{who.npwp, who.name, who.address, iMsPjk, iThPjk, iKdPemb, today, today};
            insertDocument(who.npwp, QStringLiteral("F113202"), QStringLiteral("01"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, mv::stored::join(v), QString());
        }
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp) {
    const QString year = QString::number(iThPjk), corr = QString::number(iKdPemb);
    {
        CF113202 ret;
        if (!ret.pGetF113202(sNPWP, iMsPjk, year, corr) || !ret.getTaxRate() ||
            !ret.pUpdF113202(sNPWP, iMsPjk, iThPjk, iKdPemb) || !ret.pHitPjk3202(1) || !ret.pUpdate())
            return false;
    }
    // Each list's totals are summed from its stored lines, read without
    // loading them, so that an import of any size is recounted in the memory
    // of one line.
    {
        CD113203 list;
        if (!list.pGetD113203Induk(sNPWP, iMsPjk, year, corr) || !list.sumStored() || !list.pUpdate())
            return false;
    }
    {
        CDPPh22DbyrSdr list;
        if (!list.pGetD113203Induk(sNPWP, iMsPjk, year, corr) || !list.sumStored() || !list.pUpdate())
            return false;
    }
    for (const QString& row : rsTemp) {
        CD113202 list;
        if (!list.pGetD113202Induk(sNPWP, iMsPjk, year, corr, row.trimmed()) ||
            !list.sumStored(row.trimmed()) || !list.pUpdate())
            return false;
    }
    // The collection-slip list stores its header through its own save.
    cd113204 slips;
    return slips.pGetD113204Induk(sNPWP, iMsPjk, year, corr) && slips.sumStored() && slips.pUpdate();
}

}  // namespace SlipImport22
