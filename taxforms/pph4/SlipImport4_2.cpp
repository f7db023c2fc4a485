// The slip import of the PPh 4(2) family, registered under its article key:
// the column table of its files (59 columns, in both layouts), its phases
// (the stock exchanges and the list and return headers, each row, the
// recompute in the layout decided), the titles of its columns and its row
// checks.

#include "SlipImport4_2.h"

#include "CD113206.h"
#include "CD113207.h"
#include "CD113208.h"
#include "CF113204.h"
#include "CF113204_2009.h"
#include "Cells4_2.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "SelfPaidList4_2.h"
#include "SlipImport.h"
#include "SlipImportColumns.h"
#include "SlipImportParts.h"
#include "SlipImportStore.h"
#include "SlipRowChecks.h"
#include "SlipRowChecks4.h"
#include "mv/StoredText.h"

namespace {

using namespace SlipImportItems;
using namespace SlipImportItems::columns;
using namespace SlipImportStore;
using RowOutcome = CImporBP::RowOutcome;

constexpr int kWidth = 59;

// ---- PPh 4(2) (59 columns) --------------------------------------------------

// A slip with its line in D113206, from its cell table (read as the
// readings say): the line copies the cells its table names; its gross is
// the sum of the gross columns, its tax the slip's own item.
Form listed4(const char* code, const char* kind, const cells::Table& cells,
             std::initializer_list<Reading> readings, QList<int> gross, Item tax, int taxColumn,
             CollectionRule rule = nullptr) {
    QList<Item> items = cellItems(cells, readings);
    Line l{QStringLiteral("D113206"),
           0,
           QStringLiteral("D113206-CollA"),
           lineItems(Family4_2::cellsD113206Coll(), cells, items, {}, {{"NOP", kGross}, {"PPHDIPTG", tax}}),
           std::move(gross),
           taxColumn};
    l.collectionOf = rule;
    return slipForm(code, kind, "113", std::move(items), std::move(l));
}

// Rent and construction slips: kind 3 (withheld by the other party) in
// collection 1, any other number in collection 0.
int collectionByKind(const QStringList& row) {
    return wholeOf(row[11], 12) == 3 ? 1 : 0;
}

// A self-paid payment of PPh 4(2) and its line in LAMPIRAN_SSP_PPh22.
Form payment4(const char* code, const char* kind, const char* list, QList<Item> items,
              QList<Item> lineItems) {
    Form f{QStringLiteral("DAT_SSP_PPh22"),
           QString::fromLatin1(code),
           QString::fromLatin1(kind),
           QStringLiteral("113"),
           QString::fromLatin1(code),
           std::move(items),
           Line{QString::fromLatin1(list),
                0,
                QString::fromLatin1(list) + QStringLiteral("-Coll"),
                std::move(lineItems),
                {},
                15}};
    f.line->table = QStringLiteral("LAMPIRAN_SSP_PPh22");
    return f;
}

QList<Form> forms4() {
    QList<Form> t;
    // Its total is kept with its fractions.
    t << listed4("F113309", "02", Family4_2::cellsF113309(), {{"JmlB5", As(S::Number)}},
                 {13, 18, 23, 28, 33, 37}, W(47), 47);
    // A prize's place is a tick pair read from one column: at home when it
    // is 0, abroad otherwise; the taxpayer's code is kept as written. JmlNOPDN,
    // JmlNOPLN, JmlPPhDN, JmlPPhLN are kept in the record's 59 items (the
    // export refuses a shorter one), read by nothing.
    t << listed4("F113310", "03", Family4_2::cellsF113310(),
                 {{"OPTDN1", As(S::OptionOn)},
                  {"OPTLN1", Off(12)},
                  {"OPTDN2", As(S::OptionOn)},
                  {"OPTLN2", Off(17)},
                  {"OPTDN3", As(S::OptionOn)},
                  {"OPTLN3", Off(22)},
                  {"OPTDN4", As(S::OptionOn)},
                  {"OPTLN4", Off(27)},
                  {"OPTDN5", As(S::OptionOn)},
                  {"OPTLN5", Off(32)},
                  {"OPTWP", As(S::Code)},
                  {"JmlNOPDN", F("")},
                  {"JmlNOPLN", F("")},
                  {"JmlPPhDN", F("")},
                  {"JmlPPhLN", F("")}},
                 {13, 18, 23, 28, 33, 37, 40, 44}, W(47), 47);
    // The share-sale slip's lines in the daily list of its exchange and in
    // the broker list copy the cells their tables name; neither has bonds.
    const auto& sale = Family4_2::cellsF113311();
    const QList<Item> saleItems = cellItems(sale);
    Form shares = slipForm("F113311", "04", "113", saleItems,
                           Line{QStringLiteral("D113207"),
                                0,
                                QStringLiteral("D113207-Coll"),
                                lineItems(Family4_2::cellsD113207Coll(), sale, saleItems, {},
                                          {{"JmlObl", F("0")}, {"JML", kGross}, {"KETERANGAN", F("TF")}}),
                                {13, 18},
                                0});
    shares.second = Line{QStringLiteral("D113208"),
                         0,
                         QStringLiteral("D113208-Coll"),
                         lineItems(Family4_2::cellsD113208Coll(), sale, saleItems, {}, {{"Obl", F("0")}}),
                         {},
                         47};
    t << shares;
    // Its code column is kept as the file writes it.
    t << listed4("F113312", "05", Family4_2::cellsF113312(), {{"KD_PEMOTONG", As(S::Code)}}, {13}, W(15), 15,
                 collectionByKind);
    t << listed4("F113316", "06", Family4_2::cellsF113316(), {{"KD_PEMOTONG", As(S::Code)}}, {13, 18, 23},
                 W(47), 47, collectionByKind);
    // A bond slip whose final tax was not withheld (column 12 not 0) lists
    // no tax; its three dates may be left empty.
    t << listed4("F113317", "07", Family4_2::cellsF113317(),
                 {{"E1", As(S::OptionalDate)},
                  {"F1", As(S::OptionalDate)},
                  {"G1", As(S::OptionalDate)},
                  {"OptPPhFinTdkDiptg", As(S::Code)}},
                 {37}, Item{S::TaxIfZero, 47, "", 12}, 47);
    // Its discount (column 28), total (37) and final tax (47) are below zero
    // for a sale under the acquisition price.
    t.last().signedColumns = {28, 37, 47};
    t << payment4("FSewaTnhBgn", "12", "DSewaTnhBgn", cellItems(Family4_2::cellsFSewaTnhBgn()),
                  {M(0), M(1), kSeq, W(13), W(15), C(10), C(8), D(9), C(48)});
    t << payment4("FJasaKonstruksi", "14", "DJasaKonstruksi", cellItems(Family4_2::cellsFJasaKonstruksi()),
                  {M(0), M(1), kSeq, W(13), W(15), C(8), D(9), C(48)});
    return t;
}

class Table : public SlipImportTable {
  public:
    const QList<Form>& forms(int width, bool) const override {
        static const QList<Form> t = forms4(), none;
        return width == kWidth ? t : none;
    }
};

// PPh 4(2): the exchanges the file names are added before the headers; the
// return is recomputed through the class of the layout decided.
class Phases : public SlipImportArticle {
  public:
    int width(CodeSets::Layout) const override { return kWidth; }
    std::optional<NameTable> names() const override { return NameTable{&CImporBP::pGetBursa, "BURSA"}; }
    void takeNames(SlipImport::Lists& lists, const QStringList& names) const override {
        lists.exchanges = names;
    }
    // The file's stock exchanges are added before the headers.
    bool build(CImporBP& imp, const SlipImport::Period& p, CodeSets::Layout layout,
               CImporBP::RowContext& run) override {
        return imp.pCreateNewBursa(lists_.exchanges) && buildHeaders(p, layout, lists_, &run);
    }
    bool buildHeaders(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists& lists,
                      CImporBP::RowContext* run) override {
        return SlipImport4_2::buildHeaders(p.npwp, p.month, p.year, p.correction, lists.exchanges, run);
    }
    RowOutcome importRow(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p,
                         CodeSets::Layout, const SlipImport::Lists&, CImporBP::RowContext* run) override {
        return imp.importRow(QStringLiteral("4"), kWidth, fields, p.npwp, p.month, p.year, p.correction, run);
    }
    // Through the older return class or the 2009 one, as the layout says.
    bool recompute(const SlipImport::Period& p, CodeSets::Layout layout,
                   const SlipImport::Lists& lists) override {
        return SlipImport4_2::recompute(p.npwp, p.month, p.year, p.correction, lists.exchanges, layout);
    }
};

class Titles : public SlipImportTitleSet {
  public:
    QStringList party(bool) const override { return SlipImportTitles::slipOrPaymentParty(); }
    const QStringList& further(CodeSets::Layout) const override {
        static const QStringList k4{
            QStringLiteral("Jenis Hadiah 1 / Lokasi Tanah Bangunan / Nama Obligasi / Nama Bursa"),
            QStringLiteral("Kode Wajib Pajak"),
            QStringLiteral("Kode Tempat Penyimpanan 1 / Kode Jenis BP / Kode Option PPh Final Tidak Dipotong "
                           "(untuk Obligasi)"),
            QStringLiteral(
                "Jumlah Bruto 1 / Jumlah Nominal Obligasi / Jumlah Penghasilan Form Input PPh Dibayar "
                "Sendiri (Rp.)"),
            QStringLiteral("Tarif 1 / Tingkat Bunga per Tahun (%)"),
            QStringLiteral("PPh Dipotong 1 / Jumlah PPh Form Input PPh Dibayar Sendiri (Rp.)"),
            QStringLiteral("Jenis Hadiah 2 / Nomor Seri Obligasi"),
            QStringLiteral("Kode Tempat Penyimpanan 2"),
            QStringLiteral("Jumlah Bruto 2 / Jumlah Harga Perolehan Bersih Tanpa Bunga (Rp.)"),
            QStringLiteral("Tarif 2 (%)"),
            QStringLiteral("PPh Dipotong 2 (Rp.)"),
            QStringLiteral("Jenis Hadiah 3"),
            QStringLiteral("Kode Tempat Penyimpanan 3"),
            QStringLiteral("Jumlah Bruto 3 / Jumlah Harga Penjualan Bersih Tanpa Bunga (Rp.)"),
            QStringLiteral("Tarif 3 (%)"),
            QStringLiteral("PPh Dipotong 3 (Rp.)"),
            QStringLiteral("Jenis Hadiah 4"),
            QStringLiteral("Kode Tempat Penyimpanan 4"),
            QStringLiteral("Jumlah Bruto 4 / Jumlah Diskonto (Rp.)"),
            QStringLiteral("Tarif 4 (%)"),
            QStringLiteral("PPh Dipotong 4 (Rp.)"),
            QStringLiteral("Jenis Hadiah 5"),
            QStringLiteral("Kode Tempat Penyimpanan 5"),
            QStringLiteral("Jumlah Bruto 5 / Jumlah Bunga (Rp.)"),
            QStringLiteral("Tarif 5 (%)"),
            QStringLiteral("PPh Dipotong 5 (Rp.)"),
            QStringLiteral("Jenis Hadiah 6"),
            QStringLiteral("Jumlah Bruto 6 (Rp.)"),
            QStringLiteral("Tarif 6 / Tarif PPh Final Obligasi (%)"),
            QStringLiteral("PPh Dipotong 6 (Rp.)"),
            QStringLiteral("Jumlah Bruto 7 (Rp.)"),
            QStringLiteral("Tarif 7 (%)"),
            QStringLiteral("PPh Dipotong 7 (Rp.)"),
            QStringLiteral("Jenis Penghasilan 8"),
            QStringLiteral("jumlah Bruto 8 (Rp.)"),
            QStringLiteral("Tarif 8 (%)"),
            QStringLiteral("PPh Dipotong 8 (Rp.)"),
            QStringLiteral("Total PPh Dipotong (Rp.)"),
            QStringLiteral("Invoice / Keterangan"),
            QStringLiteral("Tanggal Jatuh Tempo Obligasi"),
            QStringLiteral("Tanggal Perolehan Obligasi"),
            QStringLiteral("Tanggal Penjualan Obligasi"),
            QStringLiteral("Holding Periode Obligasi (Hari)"),
            QStringLiteral("Time Periode Obligasi (Hari)"),
            QStringLiteral("Nomor SKB1"),
            QStringLiteral("Nomor SKB2"),
            QStringLiteral("Nomor SKB3"),
            QStringLiteral("Nomor SKB4"),
            QStringLiteral("Nomor SKB5"),
            QStringLiteral("Nomor SKB6"),
            QStringLiteral("Keterangan Tidak Valid")};
        return k4;
    }
};

// The row's fields trimmed, through the family's tests.
class Checks : public SlipRowChecks::Family {
  public:
    SlipRowChecks::Outcome check(SlipRowChecks::FamilyRow& row) const override {
        return SlipRowChecks4::check(SlipRowChecks::trimmedFields(row.fields, row.width), row.consulted);
    }
};

const SlipImportPart<Phases, Table, Checks, Titles> kPart(CodeSets::Article::PPh4_2);

}  // namespace

namespace SlipImport4_2 {

namespace {

template <class Return>
bool update4(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp) {
    {
        Return ret;
        if (!ret.pGetF113204(sNPWP, QStringLiteral("F113204"), QStringLiteral("01"), iMsPjk, iThPjk, iKdPemb,
                             QStringLiteral("-"), QStringLiteral("113")) ||
            !ret.getTaxRate() || !ret.pUpdF113204(iMsPjk, iThPjk, iKdPemb) || !ret.pHitPjk3204(1) ||
            !ret.pUpdate())
            return false;
    }
    // Each list's totals are summed from its stored lines a page at a time:
    // a period of 100,000 slips is never held whole.
    {
        CD113206 list;
        if (!list.pGetDaftarInduk(sNPWP, iMsPjk, iThPjk, iKdPemb) || !list.sumStored() || !list.pUpdate())
            return false;
    }
    for (const QString& row : rsTemp) {
        CD113207 list;
        if (!list.pGetInduk(sNPWP, iMsPjk, iThPjk, iKdPemb, row.trimmed()) ||
            !list.sumStored(row.trimmed()) || !list.pUpdate())
            return false;
    }
    {
        CD113208 list;
        if (!list.pGetInduk(sNPWP, iMsPjk, iThPjk, iKdPemb) || !list.sumStored() || !list.pUpdate())
            return false;
    }
    {
        CDPPhSewaTanahBangunan list;
        if (!list.pGetD113203Induk(sNPWP, iMsPjk, iThPjk, iKdPemb) || !list.sumStored() ||
            !list.pUpdateInduk())
            return false;
    }
    CDPPhJasaKonstruksi list;
    return list.pGetD113203Induk(sNPWP, iMsPjk, iThPjk, iKdPemb) && list.sumStored() && list.pUpdateInduk();
}
}  // namespace

bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
                  CImporBP::RowContext* run) {
    try {
        const Context who = run && run->who ? *run->who : CImporBP::readProfile(iMsPjk, iThPjk, iKdPemb);
        const QString tax = QStringLiteral("113"), none = QStringLiteral("-");
        for (const QString& row : rsTemp) {
            const QString sNamaBursa = SlipImportItems::cleanText(row, QStringLiteral("Nama Bursa"));
            // The exchange's header is the one whose exchange item is the
            // name, as the share-sale list finds it.
            CD113207 list;
            const std::optional<bool> has = list.pCheckHdr(sNPWP, iMsPjk, iThPjk, iKdPemb, sNamaBursa);
            if (!has) return false;
            if (*has) continue;
            const std::optional<QString> kind = nextKind(QStringLiteral("DS_FORM_INDUK"), sNPWP, iMsPjk,
                                                         iThPjk, iKdPemb, QStringLiteral("D113207"));
            if (!kind) return false;
            insertDocument(
                who.npwp, QStringLiteral("D113207"), *kind, iMsPjk, iThPjk, iKdPemb, none, tax,
                headerText(who, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113207"), 4, {sNamaBursa}),
                QString());
        }
        struct Header {
            const char* form;
            const char* kind;
            bool payment;
            int zeros;
        };
        for (const Header& h :
             {Header{"DSewaTnhBgn", "11", true, 2}, Header{"DJasaKonstruksi", "13", true, 2},
              Header{"D113208", "10", false, 4}, Header{"D113206", "08", false, 4}}) {
            const QString form = QString::fromLatin1(h.form);
            const bool there = h.payment ? paymentExists(sNPWP, iMsPjk, iThPjk, iKdPemb, form, none)
                                         : indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, form, none);
            if (there) continue;
            insertDocument(who.npwp, form, QString::fromLatin1(h.kind), iMsPjk, iThPjk, iKdPemb, none, tax,
                           headerText(who, iMsPjk, iThPjk, iKdPemb, form, h.zeros), QString(),
                           h.payment ? QStringLiteral("DAT_SSP_PPh22") : QStringLiteral("DS_FORM_INDUK"));
        }
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("F113204"), none)) {
            // Eight items until the recomputation fills the return.
            const QString today = store::todayText();
            const QVariantList v{who.npwp, who.name, who.address, iMsPjk, iThPjk, today, today, iKdPemb};
            insertDocument(who.npwp, QStringLiteral("F113204"), QStringLiteral("01"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, mv::stored::join(v), QString());
        }
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
               CodeSets::Layout layout) {
    return layout.isFirst() ? update4<CF113204>(sNPWP, iMsPjk, iThPjk, iKdPemb, rsTemp)
                            : update4<CF113204_2009>(sNPWP, iMsPjk, iThPjk, iKdPemb, rsTemp);
}

}  // namespace SlipImport4_2
