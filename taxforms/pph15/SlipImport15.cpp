// The slip import of the PPh 15 family, registered under its article key:
// the column table of its files (15 columns), its phases (the list and
// return headers, each row, the recompute), the titles of its columns and
// its row checks.

#include "SlipImport15.h"

#include "CD113209.h"
#include "CDPPhImbalanPelPenLN.h"
#include "CF113205.h"
#include "Cells15.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "SlipImport.h"
#include "SlipImportColumns.h"
#include "SlipImportParts.h"
#include "SlipImportStore.h"
#include "SlipRowChecks.h"
#include "SlipRowChecks15.h"
#include "mv/StoredText.h"

namespace {

using namespace SlipImportItems;
using namespace SlipImportItems::columns;
using namespace SlipImportStore;
using RowOutcome = CImporBP::RowOutcome;

constexpr int kWidth = 15;

// ---- PPh 15 (15 columns) ----------------------------------------------------

// Shipping slips: an income code of 4 (domestic, F113313) or 3 (foreign,
// F113314) is the agent's own income, withheld by the other party.
int collection13(const QStringList& row) {
    return numberOf(row[10], 11) == 4 ? 0 : 1;
}
int collection14(const QStringList& row) {
    return numberOf(row[10], 11) == 3 ? 0 : 1;
}

// A slip's line in the slip list: the payee, the slip's number and its two
// amounts, as the slip reads them. Both slip chapters' lines hold the same
// cells; the row's collection chooses the chapter.
Line line15(const cells::Table& slip, const QList<Item>& items, CollectionRule rule) {
    Line l{QStringLiteral("D113209"),
           1,
           QStringLiteral("D113209-Coll1A"),
           lineItems(Family15::cellsD113209Lines(Family15::kSlipChapter), slip, items,
                     {{"NPWPdetails", "NPWPLT"}, {"Nmdetails", "NMWPLT"}}),
           {},
           14};
    l.collectionOf = rule;
    return l;
}

// A slip form whose items and line both come from its cell table.
Form slip15(const char* code, const char* kind, const cells::Table& table,
            std::initializer_list<Reading> readings, CollectionRule rule) {
    QList<Item> items = cellItems(table, readings);
    Line line = line15(table, items, rule);
    return slipForm(code, kind, "118", std::move(items), std::move(line));
}

QList<Form> forms15() {
    QList<Form> t;
    // The income code is read as a code (digits only) and stored as the
    // number its window stores; the address the charter slip keeps after
    // its amounts is the agent's.
    t << slip15("F113313", "02", Family15::cellsF113313(), {{"KD_PEMOTONG", As(S::Code)}}, collection13);
    t << slip15("F113314", "03", Family15::cellsF113314(), {{"KD_PEMOTONG", As(S::Code)}}, collection14);
    t << slip15("F113315", "04", Family15::cellsF113315(), {{"ALMP", P(2)}}, nullptr);
    // A PPh 24 entry: its number (column 8) is the entry's own, read as a
    // code and stored as the number its window stores; its line is
    // numbered in collection 2.
    const QList<Item> credit = cellItems(Family15::cellsPPh24(), {{"SEQ", As(S::Code)}, {"ALMP", P(2)}});
    t << slipForm(
        "PPh24", "05", "118", credit,
        Line{QStringLiteral("D113209"),
             2,
             QStringLiteral("D113209-Coll2"),
             lineItems(Family15::cellsD113209Lines(Family15::kPPh24Chapter), Family15::cellsPPh24(), credit),
             {},
             14});
    // The self-paid payment of a foreign shipping or airline company.
    const QList<Item> fees = cellItems(Family15::cellsFImblnPelPenLN());
    Form paid{QStringLiteral("DAT_SSP_PPh22"),
              QStringLiteral("FImblnPelPenLN"),
              QStringLiteral("08"),
              QStringLiteral("118"),
              QStringLiteral("FImblnPelPenLN"),
              fees,
              Line{QStringLiteral("DImblnPelPenLN"),
                   0,
                   QStringLiteral("DImblnPelPenLN-Coll"),
                   lineItems(Family15::cellsDImblnPelPenLNLines(), Family15::cellsFImblnPelPenLN(), fees,
                             {{"PHSL", "JMLBRUTO"}, {"NTPP", "NTTP"}}),
                   {},
                   14}};
    paid.line->table = QStringLiteral("LAMPIRAN_SSP_PPh22");
    t << paid;
    return t;
}

class Table : public SlipImportTable {
  public:
    const QList<Form>& forms(int width, bool) const override {
        static const QList<Form> t = forms15(), none;
        return width == kWidth ? t : none;
    }
};

class Phases : public SlipImportArticle {
  public:
    int width(CodeSets::Layout) const override { return kWidth; }
    bool buildHeaders(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists&,
                      CImporBP::RowContext* run) override {
        return SlipImport15::buildHeaders(p.npwp, p.month, p.year, p.correction, run);
    }
    RowOutcome importRow(CImporBP& imp, const QStringList& fields, const SlipImport::Period& p,
                         CodeSets::Layout, const SlipImport::Lists&, CImporBP::RowContext* run) override {
        return imp.importRow(QStringLiteral("15"), kWidth, fields, p.npwp, p.month, p.year, p.correction,
                             run);
    }
    bool recompute(const SlipImport::Period& p, CodeSets::Layout, const SlipImport::Lists&) override {
        return SlipImport15::recompute(p.npwp, p.month, p.year, p.correction);
    }
};

class Titles : public SlipImportTitleSet {
  public:
    QStringList party(bool) const override { return SlipImportTitles::slipOrPaymentParty(); }
    const QStringList& further(CodeSets::Layout) const override {
        static const QStringList k15{
            QStringLiteral("Negara Sumber Penghasilan"),
            QStringLiteral("Kode Penghasilan"),
            QStringLiteral("Jumlah Bruto / Jumlah Penghasilan Form Input PPh Dibayar Sendiri (Rp.)"),
            QStringLiteral("Tarif / Pajak Terutang Yang Dibayar Di LN"),
            QStringLiteral(
                "PPh Yang Dipotong / PPh Pasal 24 / Jumlah PPh Form Input PPh Dibayar Sendiri (Rp.)"),
            QStringLiteral("Invoice / Keterangan"),
            QStringLiteral("Keterangan Tidak Valid")};
        return k15;
    }
};

// The row's fields trimmed, through the family's tests.
class Checks : public SlipRowChecks::Family {
  public:
    SlipRowChecks::Outcome check(SlipRowChecks::FamilyRow& row) const override {
        return SlipRowChecks15::check(SlipRowChecks::trimmedFields(row.fields, row.width), row.consulted);
    }
};

const SlipImportPart<Phases, Table, Checks, Titles> kPart(CodeSets::Article::PPh15);

}  // namespace

namespace SlipImport15 {

bool buildHeaders(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CImporBP::RowContext* run) {
    try {
        const Context who = run && run->who ? *run->who : CImporBP::readProfile(iMsPjk, iThPjk, iKdPemb);
        const QString tax = QStringLiteral("118"), none = QStringLiteral("-");
        if (!paymentExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("DImblnPelPenLN"), none))
            insertDocument(who.npwp, QStringLiteral("DImblnPelPenLN"), QStringLiteral("07"), iMsPjk, iThPjk,
                           iKdPemb, none, tax,
                           headerText(who, iMsPjk, iThPjk, iKdPemb, QStringLiteral("DImblnPelPenLN"), 2),
                           QString(), QStringLiteral("DAT_SSP_PPh22"));
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113209"), none))
            insertDocument(who.npwp, QStringLiteral("D113209"), QStringLiteral("06"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, headerText(who, iMsPjk, iThPjk, iKdPemb, QStringLiteral("D113209"), 7),
                           QString());
        if (!indukExists(sNPWP, iMsPjk, iThPjk, iKdPemb, QStringLiteral("F113205"), none)) {
            // Eight items, without rates, until the recomputation.
            const QString today = store::todayText();
            const QVariantList v{who.npwp, who.name, who.address, iMsPjk, iThPjk, today, today, iKdPemb};
            insertDocument(who.npwp, QStringLiteral("F113205"), QStringLiteral("01"), iMsPjk, iThPjk, iKdPemb,
                           none, tax, mv::stored::join(v), QString());
        }
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool recompute(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    {
        CF113205 ret;
        if (!ret.pGetF113205(sNPWP, iMsPjk, iThPjk, iKdPemb) || !ret.pHitPjk(1) ||
            !ret.pUpdF113205(iMsPjk, iThPjk, iKdPemb) || !ret.pHitPjk(1) || !ret.pUpdate())
            return false;
    }
    {
        CD113209 list;
        // The seven totals from the stored lines' amounts, as the saves
        // recount them.
        if (!list.pGetD113209Induk(sNPWP, iMsPjk, iThPjk, iKdPemb) || !list.pHitStoredPPh24() ||
            !list.pHitStoredChapter(Family15::kSlipChapter) ||
            !list.pHitStoredChapter(Family15::kOtherPartyChapter) || !list.pUpdateInduk())
            return false;
    }
    // The self-paid list's totals are summed from its stored lines a page at
    // a time.
    CDPPhImbalanPelPenLN paid;
    return paid.pGetD113203Induk(sNPWP, iMsPjk, QString::number(iThPjk), QString::number(iKdPemb)) &&
           paid.sumStored() && paid.pUpdateInduk();
}

}  // namespace SlipImport15
