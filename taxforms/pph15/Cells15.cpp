#include "Cells15.h"

#include <algorithm>

#include "Family15.h"
#include "StoredValues.h"

namespace Family15 {

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

using cells::append;

// The slip's one row: the gross (`grossBox`, the rate and the tax in the
// boxes after it), set through `gross` where the class takes the gross as
// a window hands it, and the slip's remarks. The tax is the slip's total.
template <class Slip>
void incomeRow(FormCells<Slip>& t, int grossBox, void (Slip::*gross)(const QVariant&)) {
    append(t, {
                  {"JMLBRUTO", Kind::Amount, Display::Amount, grossBox, gross, 12, Norm::Gross},
                  {"Tarif", Kind::Rate, Display::Rate, grossBox + 1, &Slip::aTarif, 13, Norm::Rate},
                  {"PPHDIPTG", Kind::Amount, Display::Amount, grossBox + 2, &Slip::aPPhDiptg, 14, Norm::Tax},
              });
}

// The two shipping slips: the agent, the payee, the period, the
// withholding date, the variant that picks the return row and the number.
template <class Slip>
FormCells<Slip> shippingSlip(void (Slip::*gross)(const QVariant&)) {
    FormCells<Slip> t;
    append(t, {
                  {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
                  {"NMWP", Kind::Text, Display::Text, -1, nullptr, 0},
                  {"ALM", Kind::Text, Display::Text, -1, nullptr, 0},
                  {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
                  {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
                  {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
                  {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
                  {"KD_PEMOTONG", Kind::Count, Display::Whole, -1, nullptr, 11},
                  {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
              });
    incomeRow(t, 6, gross);
    append(t, {{"INVOICE", Kind::Text, Display::Text, -1, nullptr, 15}});
    return t;
}

}  // namespace

// The domestic shipping slip takes its gross as a number (the window's
// conversion), so the table has no setter for it.
const FormCells<CF113313>& cellsF113313() {
    static const FormCells<CF113313> table = shippingSlip<CF113313>(nullptr);
    return table;
}

const FormCells<CF113314>& cellsF113314() {
    static const FormCells<CF113314> table = shippingSlip<CF113314>(&CF113314::ajmlBruto);
    return table;
}

// The airline slip has no variant: its export line gives the income option
// as the literal 1. Its ALM is the airline's address and the agent's stands
// in ALMP, after the amounts.
const FormCells<cf113315>& cellsF113315() {
    static const FormCells<cf113315> table = [] {
        FormCells<cf113315> t;
        append(t, {
                      {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
                      {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
                      {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 6},
                      {"ALM", Kind::Text, Display::Text, -1, nullptr, 7},
                      {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"DtP", Kind::Date, Display::Date, -1, nullptr, 9},
                      {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
                  });
        incomeRow<cf113315>(t, 4, nullptr);
        append(t, {
                      {"ALMP", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"INVOICE", Kind::Text, Display::Text, -1, nullptr, 15},
                  });
        return t;
    }();
    return table;
}

const FormCells<CF113205>& cellsF113205() {
    using R = CF113205;
    static const FormCells<R> table = [] {
        FormCells<R> t;
        // The agent, the period and the dates of deposit and report.
        append(t, {
                      {"NPWP", Kind::Text, Display::Npwp, 2, nullptr, 0},
                      {"NmWP", Kind::Text, Display::Text, 3, nullptr, 0},
                      {"ALM", Kind::Text, Display::Text, 4, nullptr, 0},
                      {"MS_PAJAK", Kind::Count, Display::Whole, 1, &R::aMsPjk, 0},
                      {"TH_PAJAK", Kind::Count, Display::Whole, 33, &R::aThPjk, 0},
                      {"dtb", Kind::Date, Display::Date, -1, &R::aTgl, 0},
                      {"DtL", Kind::Date, Display::Date, -1, &R::aTglL, 0},
                      {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 35, &R::aKPemb, 0},
                  });
        // Rows 1 to 5: gross, rate and tax; rows 2c and 2d a tax only.
        append(t, {
                      {"B13", Kind::Amount, Display::Amount, 5, &R::aB13, 0, Norm::Gross},
                      {"B14", Kind::Rate, Display::Rate, 6, &R::aB14, 0, Norm::Rate},
                      {"B15", Kind::Amount, Display::Amount, 7, &R::aB15, 0, Norm::Tax},
                      {"B2a3", Kind::Amount, Display::Amount, 8, &R::aB2a3, 0, Norm::Gross},
                      {"B2a4", Kind::Rate, Display::Rate, 9, &R::aB2a4, 0, Norm::Rate},
                      {"B2A5", Kind::Amount, Display::Amount, 10, &R::aB2A5, 0, Norm::Gross},
                      {"B2b3", Kind::Amount, Display::Amount, 11, &R::aB2b3, 0, Norm::Gross},
                      {"B2b4", Kind::Rate, Display::Rate, 12, &R::aB2b4, 0, Norm::Rate},
                      {"B2B5", Kind::Amount, Display::Amount, 13, &R::aB2B5, 0, Norm::Gross},
                      {"B2C5", Kind::Amount, Display::Amount, 14, &R::aB2C5, 0, Norm::Gross},
                      {"B2D5", Kind::Amount, Display::Amount, 15, &R::aB2D5, 0, Norm::Gross},
                      {"B2D1", Kind::Amount, Display::Amount, 16, nullptr, 0},
                      {"B33", Kind::Amount, Display::Amount, 17, &R::aB33, 0, Norm::Gross},
                      {"B34", Kind::Rate, Display::Rate, 18, &R::aB34, 0, Norm::Rate},
                      {"B35", Kind::Amount, Display::Amount, 19, &R::aB35, 0, Norm::Tax},
                      {"B4a3", Kind::Amount, Display::Amount, 20, &R::aB4a3, 0, Norm::Gross},
                      {"B4a4", Kind::Rate, Display::Rate, 21, &R::aB4a4, 0, Norm::Rate},
                      {"B4a5", Kind::Amount, Display::Amount, 22, &R::aB4a5, 0, Norm::Tax},
                      {"B4b3", Kind::Amount, Display::Amount, 23, &R::aB4b3, 0, Norm::Gross},
                      {"B4b4", Kind::Rate, Display::Rate, 24, &R::aB4b4, 0, Norm::Rate},
                      {"B4b5", Kind::Amount, Display::Amount, 25, &R::aB4b5, 0, Norm::Tax},
                      {"B53", Kind::Amount, Display::Amount, 26, &R::aB53, 0, Norm::Gross},
                      {"B54", Kind::Rate, Display::Rate, 27, &R::aB54, 0, Norm::Rate},
                      {"B55", Kind::Amount, Display::Amount, 28, &R::aB55, 0, Norm::Tax},
                      {"JmlB5", Kind::Amount, Display::Amount, 29, nullptr, 0},
                  });
        // The attachments' ticks (the window's check boxes) and the counts
        // of payment slips and withholding slips; the return's date.
        append(t, {
                      {"CHKC1", Kind::Count, Display::Whole, -1, &R::aCHKC1, 0},
                      {"C1", Kind::Count, Display::Amount, 31, &R::aC1, 0, Norm::Rate},
                      {"CHKC2", Kind::Count, Display::Whole, -1, &R::aCHKC2, 0},
                      {"CHKC3", Kind::Count, Display::Whole, -1, &R::aCHKC3, 0},
                      {"CHKC4", Kind::Count, Display::Whole, -1, &R::aCHKC4, 0},
                      {"C4", Kind::Count, Display::Amount, 32, &R::aC4, 0, Norm::Rate},
                      {"CHKC5", Kind::Count, Display::Whole, -1, &R::aCHKC5, 0},
                      {"Tanggal", Kind::Date, Display::Date, -1, &R::aTglPsl15, 0},
                  });
        // The count of payment slips beside the first tick, that of the
        // slips beside the fourth; the second is the power of attorney's.
        cells::attach(t, {{"C1", cells::Attached::Payments},
                          {"CHKC1", cells::Attached::PaymentsTick},
                          {"CHKC2", cells::Attached::Proxy},
                          {"C4", cells::Attached::Slips}});
        return t;
    }();
    return table;
}

const char* returnSlipCount() {
    // Each save counts its slip: the cell is found in the table once.
    static const char* const cell = cells::attachedCell(cellsF113205(), cells::Attached::Slips);
    return cell;
}

Slip15::ReturnRow returnLine(int variant, const char* gross) {
    const FormCells<CF113205>& t = cellsF113205();
    for (std::size_t i = 0; i + 2 < t.size(); ++i)
        if (qstrcmp(t[i].name, gross) == 0) {
            Q_ASSERT(t[i + 1].kind == Kind::Rate && t[i + 2].kind == Kind::Amount);
            return {variant, t[i].name, t[i + 1].name, t[i + 2].name};
        }
    Q_ASSERT(false);
    return {variant, nullptr, nullptr, nullptr};
}

namespace {

// The place of a table's cell in the stored text: its row.
template <class Form>
int placeOf(const FormCells<Form>& table, const cells::BoundCell<Form, const QVariant&>* cell) {
    Q_ASSERT(cell);
    return int(cell - table.data());
}

}  // namespace

const std::vector<int>& reportedGrossF113205() {
    using R = CF113205;
    static const std::vector<int> places = [] {
        const FormCells<R>& t = cellsF113205();
        std::vector<int> out;
        // Each row by its gross cell's setter.
        for (const auto setter : {&R::aB2a3, &R::aB13, &R::aB2b3, &R::aB33, &R::aB4a3, &R::aB4b3, &R::aB53}) {
            const auto cell =
                std::find_if(t.begin(), t.end(), [&](const auto& c) { return c.setter == setter; });
            Q_ASSERT(cell != t.end() && cell->norm == Norm::Gross);
            out.push_back(placeOf(t, &*cell));
        }
        return out;
    }();
    return places;
}

const std::vector<ReturnRow15>& returnRowsF113205() {
    static const std::vector<ReturnRow15> rows = [] {
        const FormCells<CF113205>& t = cellsF113205();
        // From row 1's gross to row 5's tax.
        const std::size_t first = std::size_t(placeOf(t, cellByNorm(t, Norm::Gross)));
        std::size_t last = first;
        for (std::size_t i = first; i < t.size(); ++i)
            if (t[i].norm == Norm::Tax) last = i;
        std::vector<ReturnRow15> out;
        for (std::size_t i = first; i <= last; ++i) {
            if (i + 2 <= last && t[i + 1].kind == Kind::Rate) {
                out.push_back({t[i].name, t[i + 1].name, t[i + 2].name});
                i += 2;
            } else if (t[i].norm == Norm::Gross) {
                out.push_back({nullptr, nullptr, t[i].name});
            } else {
                out.push_back({t[i].name, nullptr, nullptr});
            }
        }
        return out;
    }();
    return rows;
}

const std::vector<int>& reportedItemsF113315() {
    static const std::vector<int> places = [] {
        const FormCells<cf113315>& t = cellsF113315();
        const int agent = placeOf(t, cellNamed(t, u"ALMP"));
        const int gross = placeOf(t, cellByNorm(t, Norm::Gross));
        std::vector<int> out;
        for (int i = 0; i < int(t.size()); ++i) {
            if (i == gross) out.push_back(agent);
            if (i != agent) out.push_back(i);
        }
        return out;
    }();
    return places;
}

// The entry's line in the exchange file gives its number as SEQ, its
// country, gross, foreign tax, credit and remarks.
const FormCells<CFPPh24>& cellsPPh24() {
    using E = CFPPh24;
    static const FormCells<E> table = [] {
        FormCells<E> t;
        append(t, {
                      {"MS_PAJAK", Kind::Count, Display::Whole, 3, nullptr, 0},
                      {"TH_PAJAK", Kind::Count, Display::Whole, 4, nullptr, 0},
                      {"SEQ", Kind::Count, Display::Whole, -1, &E::aSequence, 8},
                      {"NPWP", Kind::Text, Display::Npwp, 0, &E::aNPWP, 0},
                      {"NmWP", Kind::Text, Display::Text, 1, &E::aNMWP, 0},
                      {"ALMP", Kind::Text, Display::Text, 2, &E::aALM, 0},
                      {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 5, &E::aKdP, 0},
                      {"NegSP", Kind::Text, Display::Text, 6, &E::aNegSP, 10},
                      {"JmlBruto", Kind::Amount, Display::Amount, 7, &E::ajmlBruto, 12},
                      {"JmlPjkLN", Kind::Amount, Display::Amount, 8, &E::aJmlPjkLN, 13},
                      {"PPh24", Kind::Amount, Display::Amount, 12, &E::aPPh24, 14},
                      {"INVOICE", Kind::Text, Display::Text, 14, &E::aINVOICE, 15},
                  });
        return t;
    }();
    return table;
}

// Chapter 0 (the slips another party withheld) totals into I4A and I5A,
// chapter 1 into I4B and I5B, the PPh 24 entries into II3 to II5.
const FormCells<CD113209>& cellsD113209() {
    using L = CD113209;
    static const FormCells<L> table = [] {
        FormCells<L> t;
        append(t, {
                      {"NPWP", Kind::Text, Display::Npwp, 0, nullptr, 0},
                      {"NmWP", Kind::Text, Display::Text, 8, nullptr, 0},
                      {"ALM", Kind::Text, Display::Text, 9, nullptr, 0},
                      {"MS_PAJAK", Kind::Count, Display::Whole, 63, &L::aMsPjk, 0},
                      {"TH_PAJAK", Kind::Count, Display::Whole, 64, &L::aThPjk, 0},
                      {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 17, nullptr, 0},
                      {"I4A", Kind::Amount, Display::Amount, 1, nullptr, 0},
                      {"I5A", Kind::Amount, Display::Amount, 2, nullptr, 0},
                      {"I4B", Kind::Amount, Display::Amount, 3, nullptr, 0},
                      {"I5B", Kind::Amount, Display::Amount, 4, nullptr, 0},
                      {"II3", Kind::Amount, Display::Amount, 5, nullptr, 0},
                      {"II4", Kind::Amount, Display::Amount, 6, nullptr, 0},
                      {"II5", Kind::Amount, Display::Amount, 7, nullptr, 0},
                  });
        return t;
    }();
    return table;
}

namespace {

// The period and number of a list line.
void lineKey(FormCells<CD113209>& t) {
    append(t, {
                  {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
              });
}

// An amount of a list line shown in column `column`, totalled into the
// header cell `total`.
cells::BoundCell<CD113209, const QVariant&> lineAmount(const char* name, int column, const char* total) {
    return {name,
            Kind::Amount,
            Display::Amount,
            column,
            nullptr,
            0,
            Norm::None,
            cells::limitsOf(Kind::Amount),
            std::nullopt,
            total};
}

// A slip's line: the payee, the slip's number and its two amounts.
FormCells<CD113209> slipLines(const char* grossTotal, const char* taxTotal) {
    FormCells<CD113209> t;
    lineKey(t);
    append(t, {
                  {"NPWPdetails", Kind::Text, Display::Npwp, 0, nullptr, 0},
                  {"Nmdetails", Kind::Text, Display::Text, 1, nullptr, 0},
                  {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 0},
                  lineAmount("JmlBruto", 2, grossTotal),
                  lineAmount("PPhDiptg", 3, taxTotal),
              });
    return t;
}

}  // namespace

const FormCells<CD113209>& cellsD113209Lines(int chapter) {
    static const FormCells<CD113209> otherParty = slipLines("I4A", "I5A");
    static const FormCells<CD113209> slips = slipLines("I4B", "I5B");
    // A PPh 24 entry's line: its payer, the source country and the three
    // amounts.
    static const FormCells<CD113209> credits = [] {
        FormCells<CD113209> t;
        lineKey(t);
        append(t, {
                      {"NPWP", Kind::Text, Display::Npwp, -1, nullptr, 0},
                      {"NmWP", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"ALMP", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"NegSP", Kind::Text, Display::Text, 0, nullptr, 0},
                      lineAmount("JmlBruto", 1, "II3"),
                      lineAmount("JmlPjkLN", 2, "II4"),
                      lineAmount("PPh24", 3, "II5"),
                  });
        return t;
    }();
    Q_ASSERT(chapter >= kOtherPartyChapter && chapter <= kPPh24Chapter);
    return chapter == kOtherPartyChapter ? otherParty : chapter == kSlipChapter ? slips : credits;
}

namespace {

// A self-paid line number is stored as an amount is and holds what its
// field holds.
constexpr cells::Limits kStoredLineNumber = cells::limitsOf(Kind::Amount);

// The taxpayer of a self-paid payment or list, its boxes those of the
// entry window (a list window shows it from the profile).
template <class Form>
void selfPaidPayer(FormCells<Form>& t, bool boxes, void (Form::*npwp)(const QVariant&),
                   void (Form::*name)(const QVariant&)) {
    append(t, {
                  {"NPWP", Kind::Text, Display::Npwp, boxes ? 33 : -1, npwp, 0},
                  {"NMWP", Kind::Text, Display::Text, boxes ? 32 : -1, name, 0},
                  {"ALM", Kind::Text, Display::Text, boxes ? 35 : -1, nullptr, 0},
              });
}

template <class Form>
void selfPaidPeriod(FormCells<Form>& t, bool boxes) {
    append(t, {
                  {"MS_PAJAK", Kind::Count, Display::Whole, boxes ? 26 : -1, nullptr, 0},
                  {"TH_PAJAK", Kind::Count, Display::Whole, boxes ? 27 : -1, nullptr, 0},
                  {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, boxes ? 28 : -1, nullptr, 0},
              });
}

// The payment itself: its date, the NTPP, the line number, the gross and
// the tax (each with the return cell it moves, or none) and the remark;
// with their columns in the slip exchange file where it is `exported`.
template <class Entry>
void selfPaidPayment(FormCells<Entry>& t, const char* date, void (Entry::*dateSetter)(const QVariant&),
                     const char* gross, const char* grossInto, const char* tax, const char* taxInto,
                     bool exported) {
    const auto column = [exported](int c) { return exported ? c : 0; };
    append(t, {
                  {date, Kind::Date, Display::Date, -1, dateSetter, column(9)},
                  {"NTTP", Kind::Text, Display::Text, 0, &Entry::aNTTP, column(8)},
                  {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0, Norm::None, kStoredLineNumber},
                  {gross, Kind::Amount, Display::Amount, 4, nullptr, column(12), Norm::None,
                   cells::limitsOf(Kind::Amount), std::nullopt, grossInto},
                  {tax, Kind::Amount, Display::Amount, 6, nullptr, column(14), Norm::None,
                   cells::limitsOf(Kind::Amount), std::nullopt, taxInto},
                  {"KETERANGAN", Kind::Text, Display::Text, 13, &Entry::aKeterangan, column(15)},
              });
}

// A self-paid list's header: the taxpayer, the period and `rest` (the
// totals; a list that is a return, its dates).
template <class List>
FormCells<List> selfPaidListHeader(std::initializer_list<cells::BoundCell<List, const QVariant&>> rest) {
    FormCells<List> t;
    selfPaidPayer<List>(t, false, nullptr, nullptr);
    selfPaidPeriod(t, false);
    append(t, rest);
    return t;
}

// A self-paid list's line: its period and number, then `rest`.
template <class List>
FormCells<List> selfPaidListLines(std::initializer_list<cells::BoundCell<List, const QVariant&>> rest) {
    FormCells<List> t;
    append(t, {
                  {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0, Norm::None, kStoredLineNumber},
              });
    append(t, rest);
    return t;
}

}  // namespace

const FormCells<CPPhImbalanPelPenLN>& cellsFImblnPelPenLN() {
    using P = CPPhImbalanPelPenLN;
    static const FormCells<P> table = [] {
        FormCells<P> t;
        selfPaidPayer<P>(t, true, &P::aNPWP, &P::aNMWP);
        selfPaidPeriod(t, true);
        selfPaidPayment<P>(t, "TGL_POTONG", &P::aTGL_POTONG, "JMLBRUTO", "B4a3", "PPH", "B4a5", true);
        return t;
    }();
    return table;
}

// The importer follows the address; its NPWP has a box of its own kind
// (mskNPWPLT), its name and address the counterparty's boxes.
const FormCells<CFWklDagang>& cellsFWklDagang() {
    using W = CFWklDagang;
    static const FormCells<W> table = [] {
        FormCells<W> t;
        selfPaidPayer<W>(t, true, &W::aNPWP, &W::aNMWP);
        append(t, {
                      {"NPWPLT", Kind::Text, Display::Npwp, -1, &W::aNPWPLT, 0},
                      {"NMWPLT", Kind::Text, Display::Text, 2, &W::aNMWPLT, 0},
                      {"ALMLT", Kind::Text, Display::Text, 3, &W::aALMLT, 0},
                  });
        selfPaidPeriod(t, true);
        selfPaidPayment<W>(t, "TGLBAYAR", &W::aTGLBAYAR, "JMLPHSL", nullptr, "JMLPPH", nullptr, false);
        return t;
    }();
    return table;
}

const FormCells<CDPPhImbalanPelPenLN>& cellsDImblnPelPenLN() {
    static const auto table = selfPaidListHeader<CDPPhImbalanPelPenLN>({
        {"JMLPHSL", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlPPh", Kind::Amount, Display::Amount, -1, nullptr, 0},
    });
    return table;
}

const FormCells<CDPPhImbalanPelPenLN>& cellsDImblnPelPenLNLines() {
    static const auto table = selfPaidListLines<CDPPhImbalanPelPenLN>({
        {"PHSL", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"PPH", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"NTPP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"TGL_POTONG", Kind::Date, Display::Date, -1, nullptr, 0},
        {"KETERANGAN", Kind::Text, Display::Text, -1, nullptr, 0},
    });
    return table;
}

// The trade representative's list is its return too: the dates of deposit
// and report stand in its header.
const FormCells<CDWklDagang>& cellsDWklDagang() {
    static const auto table = selfPaidListHeader<CDWklDagang>({
        {"TGL_SETOR", Kind::Date, Display::Date, -1, nullptr, 0},
        {"TGL_LAPOR", Kind::Date, Display::Date, -1, nullptr, 0},
        {"TOTALPHSL", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"TOTALPPH", Kind::Amount, Display::Amount, -1, nullptr, 0},
    });
    return table;
}

const FormCells<CDWklDagang>& cellsDWklDagangLines() {
    static const auto table = selfPaidListLines<CDWklDagang>({
        {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 0},
        {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 0},
        {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 0},
        {"JMLPHSL", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"JmlPPh", Kind::Amount, Display::Amount, -1, nullptr, 0},
        {"NTPP", Kind::Text, Display::Text, -1, nullptr, 0},
        {"TGLBAYAR", Kind::Date, Display::Date, -1, nullptr, 0},
        {"KETERANGAN", Kind::Text, Display::Text, -1, nullptr, 0},
    });
    return table;
}

namespace {

// The saves refuse what their cells cannot hold, read from here.
const bool kLimitsRegistered =
    storedValues::registerCells(QStringLiteral("F113313"), cellsF113313()) &&
    storedValues::registerCells(QStringLiteral("F113314"), cellsF113314()) &&
    storedValues::registerCells(QStringLiteral("F113315"), cellsF113315()) &&
    storedValues::registerCells(QStringLiteral("PPh24"), cellsPPh24()) &&
    storedValues::registerCells(QStringLiteral("FImblnPelPenLN"), cellsFImblnPelPenLN()) &&
    storedValues::registerCells(QStringLiteral("FWklDagang"), cellsFWklDagang()) &&
    storedValues::registerCells(QStringLiteral("DImblnPelPenLN"), cellsDImblnPelPenLN()) &&
    storedValues::registerCells(QStringLiteral("DImblnPelPenLN-Coll"), cellsDImblnPelPenLNLines()) &&
    storedValues::registerCells(QStringLiteral("DWklDagang"), cellsDWklDagang()) &&
    storedValues::registerCells(QStringLiteral("DWklDagang-Coll"), cellsDWklDagangLines());

}  // namespace

}  // namespace Family15
