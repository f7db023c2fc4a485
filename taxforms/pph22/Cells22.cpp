#include "Cells22.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "Family22.h"
#include "ListHeaderBoxes.h"
#include "SspInput22.h"
#include "StoredValues.h"

namespace Family22 {

using cells::Display;
using cells::Kind;
using cells::Norm;

namespace {

using cells::agentAndPeriod;
using cells::append;

// A field of named cells of a table.
template <class Form, class Field, class Value>
void setEach(Cells<Form>& t, Field cells::Cell<Form, const QVariant&>::*field,
             std::initializer_list<std::pair<const char*, Value>> values) {
    for (auto& cell : t)
        for (const auto& [name, value] : values)
            if (std::string_view(cell.name) == name) cell.*field = value;
}

// What empty cells of a table take on normalisation, where their rule
// gives something else.
template <class Form>
void whenEmpty(Cells<Form>& t, std::initializer_list<std::pair<const char*, double>> values) {
    setEach(t, &cells::Cell<Form, const QVariant&>::whenEmpty, values);
}

// The return cells a slip's cells move.
template <class Form>
void movesInto(Cells<Form>& t, std::initializer_list<std::pair<const char*, const char*>> moves) {
    setEach(t, &cells::Cell<Form, const QVariant&>::returnCell, moves);
}

// The cells of another form a form's cells copy.
template <class Form>
void copies(Cells<Form>& t, std::initializer_list<std::pair<const char*, const char*>> sources) {
    setEach(t, &cells::Cell<Form, const QVariant&>::source, sources);
}

// The due lines a return's tax cells are paid in (Cell::paymentType).
template <class Form>
void paidIn(Cells<Form>& t, std::initializer_list<std::pair<const char*, const char*>> types) {
    setEach(t, &cells::Cell<Form, const QVariant&>::paymentType, types);
}

// The period and place of a list's line.
template <class List>
void lineKey(Cells<List>& t) {
    append(t, {
                  {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                  {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
              });
}

// The key of a slip and its header: the agent, the period, the slip's date
// and number and the collectee, each spelled as the slip's schema spells it.
// The collectee's cells are bound by the slip window's header boxes, not
// through a setter.
struct HeaderNames {
    const char *npwp, *name, *date, *payeeName;
};
template <class Slip>
void header(Cells<Slip>& t, const HeaderNames& n) {
    agentAndPeriod(t, n.npwp, n.name);
    append(t, {
                  {n.date, Kind::Date, Display::Date, -1, nullptr, 9},
                  {"NoBukti", Kind::Text, Display::Text, -1, nullptr, 8},
                  {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 5},
                  {n.payeeName, Kind::Text, Display::Text, -1, nullptr, 6},
                  {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 7},
              });
}

// The remarks (the slip's invoice), in the shared remarks box.
constexpr int kRemarksBox = 49;
// A quantity or value of goods, kept with the fractions typed.
constexpr cells::Limits kGoods{cells::kMostAmount, false, cells::kAnyDecimals};

}  // namespace

// The import slip: the goods line, the PPh lines with (3a) and without (3b)
// an importer identification number, then the value added tax (line 1) and
// the eight luxury-goods lines (2a to 2h), which the slip exchange line
// leaves out. The total JmlB5 holds the PPh lines only.
const Cells<CF113303>& cellsF113303() {
    using S = CF113303;
    static const Cells<S> table = [] {
        Cells<S> t;
        header(t, {"npwp", "NMWP", "Tgl_Potong", "NMWPLT"});
        append(t, {
                      {"JnsBrg", Kind::Text, Display::Text, 4, &S::aJnsBrg, 10},
                      {"BykBrg", Kind::Amount, Display::Amount, 5, &S::aBykBrg, 11, Norm::Rate, kGoods},
                      {"SatBrg", Kind::Text, Display::Text, 6, &S::aSatBrg, 12},
                      {"Nil_Impor", Kind::Amount, Display::Amount, 7, &S::aNil_Impor, 13, Norm::Rate, kGoods},
                      {"B3a3", Kind::Amount, Display::Amount, 27, &S::aB3a3, 14, Norm::Gross},
                      {"B3a4", Kind::Rate, Display::Rate, 28, &S::aB3a4, 15, Norm::Rate},
                      {"B3a5", Kind::Amount, Display::Amount, 47, &S::aB3a5, 16, Norm::Tax},
                      {"B3b3", Kind::Amount, Display::Amount, 29, &S::aB3b3, 17, Norm::Gross},
                      {"B3b4", Kind::Rate, Display::Rate, 30, &S::aB3b4, 18, Norm::Rate},
                      {"B3b5", Kind::Amount, Display::Amount, 48, &S::aB3b5, 19, Norm::Tax},
                      {"JmlB5", Kind::Amount, Display::Amount, 31, nullptr, 38},
                      {"INVOICE", Kind::Text, Display::Text, kRemarksBox, nullptr, 39},
                      {"b1", Kind::Amount, Display::Amount, 8, &S::aB1, 0, Norm::Gross},
                      {"B2", Kind::Rate, Display::Rate, 9, &S::aB2, 0, Norm::Rate},
                      {"B3", Kind::Amount, Display::Amount, 39, &S::aB3, 0, Norm::Gross},
                      {"B4", Kind::Amount, Display::Amount, 10, &S::aB4, 0, Norm::Gross},
                      {"B5", Kind::Rate, Display::Rate, 11, &S::aB5, 0, Norm::Rate},
                      {"B6", Kind::Amount, Display::Amount, 40, &S::aB6, 0, Norm::Gross},
                      {"B7", Kind::Amount, Display::Amount, 12, &S::aB7, 0, Norm::Gross},
                      {"B8", Kind::Rate, Display::Rate, 13, &S::aB8, 0, Norm::Rate},
                      {"B9", Kind::Amount, Display::Amount, 41, &S::aB9, 0, Norm::Gross},
                      {"B10", Kind::Amount, Display::Amount, 14, &S::aB10, 0, Norm::Gross},
                      {"B11", Kind::Rate, Display::Rate, 15, &S::aB11, 0, Norm::Rate},
                      {"B12", Kind::Amount, Display::Amount, 42, &S::aB12, 0, Norm::Gross},
                      {"B13", Kind::Amount, Display::Amount, 16, &S::aB13, 0, Norm::Gross},
                      {"B14", Kind::Rate, Display::Rate, 17, &S::aB14, 0, Norm::Rate},
                      {"B15", Kind::Amount, Display::Amount, 43, &S::aB15, 0, Norm::Gross},
                      {"B16", Kind::Amount, Display::Amount, 18, &S::aB16, 0, Norm::Gross},
                      {"B17", Kind::Rate, Display::Rate, 19, &S::aB17, 0, Norm::Rate},
                      {"B18", Kind::Amount, Display::Amount, 44, &S::aB18, 0, Norm::Gross},
                      {"B19", Kind::Amount, Display::Amount, 20, &S::aB19, 0, Norm::Gross},
                      {"B20", Kind::Rate, Display::Rate, 21, &S::aB20, 0, Norm::Rate},
                      {"B21", Kind::Amount, Display::Amount, 45, &S::aB21, 0, Norm::Gross},
                      {"B22", Kind::Amount, Display::Amount, 22, &S::aB22, 0, Norm::Gross},
                      {"B23", Kind::Rate, Display::Rate, 23, &S::aB23, 0, Norm::Rate},
                      {"B24", Kind::Amount, Display::Amount, 46, &S::aB24, 0, Norm::Gross},
                      {"B25", Kind::Amount, Display::Amount, 24, &S::aB25, 0, Norm::Gross},
                      {"B26", Kind::Rate, Display::Rate, 25, &S::aB26, 0, Norm::Rate},
                      {"B27", Kind::Amount, Display::Amount, 26, &S::aB27, 0, Norm::Gross},
                  });
        // The tariffs of the value added tax and of the luxury-goods
        // lines as the law has them, for a slip that names none.
        whenEmpty(t, {{"B2", 10},
                      {"B5", 10},
                      {"B8", 20},
                      {"B11", 30},
                      {"B14", 40},
                      {"B17", 50},
                      {"B20", 60},
                      {"B23", 75}});
        // Lines 4a and 4b of the return hold the PPh lines with and
        // without an importer identification number.
        movesInto(t, {{"B3a3", "B4a3"}, {"B3a5", "B4a5"}, {"B3b3", "B4b3"}, {"B3b5", "B4b5"}});
        return t;
    }();
    return table;
}

// The industry and exporter slip: seven lines of price, tariff and PPh,
// lines 5 to 7 with the sector the user names. The total JmlB5 is the sum
// of the seven PPh cells.
const Cells<CF113304>& cellsF113304() {
    using S = CF113304;
    static const Cells<S> table = [] {
        Cells<S> t;
        header(t, {"NPWP", "NmWP", "Tgl_Potong", "NmWPLT"});
        append(t, {
                      {"B13", Kind::Amount, Display::Amount, 4, &S::aB13, 14, Norm::Gross},
                      {"B14", Kind::Rate, Display::Rate, 5, &S::aB14, 15, Norm::Rate},
                      {"B15", Kind::Amount, Display::Amount, 6, &S::aB15, 16, Norm::Tax},
                      {"B23", Kind::Amount, Display::Amount, 7, &S::aB23, 17, Norm::Gross},
                      {"B24", Kind::Rate, Display::Rate, 8, &S::aB24, 18, Norm::Rate},
                      {"B25", Kind::Amount, Display::Amount, 9, &S::aB25, 19, Norm::Tax},
                      {"B33", Kind::Amount, Display::Amount, 10, &S::aB33, 20, Norm::Gross},
                      {"B34", Kind::Rate, Display::Rate, 11, &S::aB34, 21, Norm::Rate},
                      {"B35", Kind::Amount, Display::Amount, 12, &S::aB35, 22, Norm::Tax},
                      {"B43", Kind::Amount, Display::Amount, 13, &S::aB43, 23, Norm::Gross},
                      {"B44", Kind::Rate, Display::Rate, 14, &S::aB44, 24, Norm::Rate},
                      {"B45", Kind::Amount, Display::Amount, 15, &S::aB45, 25, Norm::Tax},
                      {"B52", Kind::Text, Display::Text, 16, &S::aB52, 26},
                      {"B53", Kind::Amount, Display::Amount, 17, &S::aB53, 27, Norm::Gross},
                      {"B54", Kind::Rate, Display::Rate, 18, &S::aB54, 28, Norm::Rate},
                      {"B55", Kind::Amount, Display::Amount, 19, &S::aB55, 29, Norm::Tax},
                      {"B62", Kind::Text, Display::Text, 20, &S::aB62, 30},
                      {"B63", Kind::Amount, Display::Amount, 21, &S::aB63, 31, Norm::Gross},
                      {"B64", Kind::Rate, Display::Rate, 22, &S::aB64, 32, Norm::Rate},
                      {"B65", Kind::Amount, Display::Amount, 23, &S::aB65, 33, Norm::Tax},
                      {"B72", Kind::Text, Display::Text, 24, &S::aB72, 34},
                      {"B73", Kind::Amount, Display::Amount, 25, &S::aB73, 35, Norm::Gross},
                      {"B74", Kind::Rate, Display::Rate, 26, &S::aB74, 36, Norm::Rate},
                      {"B75", Kind::Amount, Display::Amount, 27, &S::aB75, 37, Norm::Tax},
                      {"JmlB5", Kind::Amount, Display::Amount, 28, nullptr, 38},
                      {"INVOICE", Kind::Text, Display::Text, kRemarksBox, nullptr, 39},
                  });
        // The rate settings give lines 6 and 7 one tariff; line 5's is the
        // user's: no item ("") names it.
        setEach(t, &cells::Cell<S, const QVariant&>::rateItem,
                {std::pair<const char*, const char*>{"B54", ""}, {"B74", "B64"}});
        // Line 1 of the return: every price and the slip's total PPh.
        movesInto(t, {{"B13", "B13"},
                      {"B23", "B13"},
                      {"B33", "B13"},
                      {"B43", "B13"},
                      {"B53", "B13"},
                      {"B63", "B13"},
                      {"B73", "B13"},
                      {"JmlB5", "B15"}});
        return t;
    }();
    return table;
}

// The cigarette slip: one line of sales, tariff and PPh; the PPh is its
// total. Its exchange line has no total column.
const std::vector<IndustryLine>& industryLines() {
    static const std::vector<IndustryLine> lines = [] {
        // Lines 1 to 4 are the industries the form names.
        static const char* const kFixed[] = {"Semen", "Kertas", "Baja", "Otomotif"};
        const Cells<CF113304>& t = cellsF113304();
        std::vector<IndustryLine> out;
        std::size_t fixed = 0;
        for (Line l : linesOf(t)) {
            const auto at = std::find_if(t.begin(), t.end(),
                                         [&](const auto& c) { return std::string_view(c.name) == l.base; });
            // A typed sector is the text cell just before its price.
            if (at != t.begin() && std::prev(at)->kind == Kind::Text && std::prev(at)->box >= 0)
                l.sector = std::prev(at)->name;
            const char* fixedName = l.sector ? nullptr : kFixed[fixed++];
            const auto* rate = cells::cellNamed(t, l.rate);
            const char* item = rate->rateItem ? rate->rateItem : rate->name;
            out.push_back({l, fixedName, *item ? item : nullptr});
        }
        return out;
    }();
    return lines;
}

const Cells<CF113305>& cellsF113305() {
    using S = CF113305;
    static const Cells<S> table = [] {
        Cells<S> t;
        header(t, {"npwp", "NMWP", "tglrekam", "NMWPLT"});
        append(t, {
                      {"b1", Kind::Amount, Display::Amount, 4, &S::aB1, 14, Norm::Gross},
                      {"B2", Kind::Rate, Display::Rate, 5, &S::aB2, 15, Norm::Rate},
                      {"B3", Kind::Amount, Display::Amount, 6, &S::aB3, 16, Norm::Tax},
                      {"INVOICE", Kind::Text, Display::Text, kRemarksBox, nullptr, 39},
                  });
        // Line 2 of the return.
        movesInto(t, {{"b1", "B23"}, {"B3", "B25"}});
        return t;
    }();
    return table;
}

// The return: the collector and the period, the eight lines (line 1 opened
// by the sector of its industry slips; lines 3 and 5 typed; the others fed
// by the slips and SSP inputs), each its base, its rate where it has one
// and its tax, the total, the two counts of payment slips and the eight
// attachment ticks, which no box shows.
const Cells<CF113202>& cellsF113202() {
    using R = CF113202;
    static const Cells<R> table = [] {
        Cells<R> t;
        append(t, {
                      {"npwp", Kind::Text, Display::Npwp, 0, nullptr, 0},
                      {"NmWP", Kind::Text, Display::Text, 1, nullptr, 0},
                      {"ALM", Kind::Text, Display::Text, 2, nullptr, 0},
                      {"MS_PAJAK", Kind::Count, Display::Whole, 63, nullptr, 0},
                      {"TH_PAJAK", Kind::Count, Display::Whole, 64, nullptr, 0},
                      {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 51, nullptr, 0},
                      {"TGL_SETOR", Kind::Date, Display::Date, -1, &R::aTGL_SETOR, 0},
                      {"TGL_LAPOR", Kind::Date, Display::Date, -1, &R::aTGL_LAPOR, 0},
                      {"B11", Kind::Text, Display::Text, 22, nullptr, 0, Norm::Text},
                      {"B13", Kind::Amount, Display::Amount, 3, &R::aB13, 0, Norm::Gross},
                      {"B14", Kind::Rate, Display::Rate, 4, &R::aB14, 0, Norm::Rate},
                      {"B15", Kind::Amount, Display::Amount, 5, &R::aB15, 0, Norm::Tax},
                      {"B23", Kind::Amount, Display::Amount, 6, &R::aB23, 0, Norm::Gross},
                      {"B24", Kind::Rate, Display::Rate, 7, &R::aB24, 0, Norm::Rate},
                      {"B25", Kind::Amount, Display::Amount, 8, &R::aB25, 0, Norm::Tax},
                      {"B33", Kind::Amount, Display::Amount, 9, &R::aB33, 0, Norm::Gross},
                      {"B34", Kind::Rate, Display::Rate, 10, &R::aB34, 0, Norm::Rate},
                      {"B35", Kind::Amount, Display::Amount, 11, &R::aB35, 0, Norm::Tax},
                      {"B4a3", Kind::Amount, Display::Amount, 12, &R::aB4a3, 0, Norm::Gross},
                      {"B4a4", Kind::Rate, Display::Rate, 13, &R::aB4a4, 0, Norm::Rate},
                      {"B4a5", Kind::Amount, Display::Amount, 14, &R::aB4a5, 0, Norm::Tax},
                      {"B4b3", Kind::Amount, Display::Amount, 15, &R::aB4b3, 0, Norm::Gross},
                      {"B4b4", Kind::Rate, Display::Rate, 16, &R::aB4b4, 0, Norm::Rate},
                      {"B4b5", Kind::Amount, Display::Amount, 17, &R::aB4b5, 0, Norm::Tax},
                      {"B53", Kind::Amount, Display::Amount, 18, &R::aB53, 0, Norm::Gross},
                      {"B54", Kind::Rate, Display::Rate, 19, &R::aB54, 0, Norm::Rate},
                      {"B55", Kind::Amount, Display::Amount, 20, &R::aB55, 0, Norm::Tax},
                      {"B6a3", Kind::Amount, Display::Amount, 21, &R::aB6a3, 0, Norm::Gross},
                      {"B6a5", Kind::Amount, Display::Amount, 23, &R::aB6a5, 0, Norm::Tax},
                      {"B6b3", Kind::Amount, Display::Amount, 24, &R::aB6b3, 0, Norm::Gross},
                      {"B6b5", Kind::Amount, Display::Amount, 26, &R::aB6b5, 0, Norm::Tax},
                      {"TotB", Kind::Amount, Display::Amount, 27, nullptr, 0},
                      {"C2", Kind::Amount, Display::Amount, 28, &R::aC2, 0},
                      {"C3", Kind::Amount, Display::Amount, 29, &R::aC3, 0},
                      {"CHKC1", Kind::Count, Display::Whole, -1, &R::aCHKC1, 0},
                      {"CHKC2", Kind::Count, Display::Whole, -1, &R::aCHKC2, 0},
                      {"CHKC3", Kind::Count, Display::Whole, -1, &R::aCHKC3, 0},
                      {"CHKC4", Kind::Count, Display::Whole, -1, &R::aCHKC4, 0},
                      {"CHKC5", Kind::Count, Display::Whole, -1, &R::aCHKC5, 0},
                      {"CHKC6", Kind::Count, Display::Whole, -1, &R::aCHKC6, 0},
                      {"CHKC7", Kind::Count, Display::Whole, -1, &R::aCHKC7, 0},
                      {"CHKC8", Kind::Count, Display::Whole, -1, &R::achkC8, 0},
                  });
        // The total sums the taxes of the eight lines.
        for (auto& cell : t)
            if (cell.norm == Norm::Tax) cell.returnCell = "TotB";
        // The due line each line's tax is paid in, by its whole code pair:
        // the imports' KJS 100 is paid under MAP code 0113, the others'
        // under 0112.
        paidIn(t, {{"B15", "0112/100"},
                   {"B25", "0112/402"},
                   {"B35", "0112/100"},
                   {"B4a5", "0113/100"},
                   {"B4b5", "0113/100"},
                   {"B55", "0112/100"},
                   {"B6a5", "0112/401"},
                   {"B6b5", "0112/100"}});
        // The count of SSP inputs the return lists: one for each input's
        // number.
        copies(t, {{"C2", "NTTP"}});
        // The count of payment slips and its tick; the power of attorney's
        // tick is the fourth.
        cells::attach(t, {{"C3", cells::Attached::Payments},
                          {"CHKC3", cells::Attached::PaymentsTick},
                          {"CHKC4", cells::Attached::Proxy}});
        // No payment slip counted yet; an attachment every return has is
        // ticked, one it may lack is not.
        whenEmpty(t, {{"C2", 0},
                      {"C3", 0},
                      {"CHKC1", 1},
                      {"CHKC2", 1},
                      {"CHKC3", 1},
                      {"CHKC4", 0},
                      {"CHKC5", 1},
                      {"CHKC6", 1},
                      {"CHKC7", 0},
                      {"CHKC8", 0}});
        return t;
    }();
    return table;
}

const char* returnTotal() {
    static const char* const total = carries(cellsF113202()).front().returnCell;
    return total;
}

const char* sspCount() {
    static const char* const count = [] {
        const auto& ssp = cellsSspInput(ssp22::kMigasFinal.form);
        for (const auto& cell : cellsF113202())
            if (cell.source && cells::cellNamed(ssp, cell.source)) return cell.name;
        return static_cast<const char*>(nullptr);
    }();
    return count;
}

const std::vector<Line>& returnLines() {
    static const std::vector<Line> lines = linesOf(cellsF113202());
    return lines;
}

const Line* returnLineOf(const char* base) {
    for (const Line& l : returnLines())
        if (l.base && std::string_view(l.base) == base) return &l;
    return nullptr;
}

const Cells<cd113204>& cellsD113204() {
    static const Cells<cd113204> table = [] {
        Cells<cd113204> t;
        agentAndPeriod(t, "NPWP", "NmWP");
        cells::showAgentIn(t, {6, 7, 4, 2, 3, 28});
        append(t, {
                      {"TotObjPPh22", Kind::Amount, Display::Amount, 0, nullptr, 0, Norm::Gross},
                      {"TotPPh22", Kind::Amount, Display::Amount, 1, nullptr, 0, Norm::Tax},
                  });
        return t;
    }();
    return table;
}

const Cells<cd113204>& cellsD113204Line(QAnyStringView slip) {
    // The slips differ in the spelling of the date and of the total.
    const auto line = [](const char* date, const char* total) {
        Cells<cd113204> t;
        lineKey(t);
        append(t, {
                      {"NPWPLT", Kind::Text, Display::Npwp, 0, nullptr, 0},
                      {"ALMdetails", Kind::Text, Display::Text, 1, nullptr, 0},
                      {"NmWPdetails", Kind::Text, Display::Text, 2, nullptr, 0},
                      {"NoBukti", Kind::Text, Display::Text, 3, nullptr, 0},
                      {"DtColl5", Kind::Date, Display::Date, 4, nullptr, 0},
                      {"JmlObjPPh22", Kind::Amount, Display::Amount, 5, nullptr, 0, Norm::Gross},
                      {"PPh22", Kind::Amount, Display::Amount, 6, nullptr, 0, Norm::Tax},
                  });
        copies(t, {{"NPWPLT", "NPWPLT"},
                   {"ALMdetails", "ALMLT"},
                   {"NmWPdetails", "NMWPLT"},
                   {"NoBukti", "NoBukti"},
                   {"DtColl5", date},
                   {"PPh22", total}});
        return t;
    };
    static const Cells<cd113204> collected = line("Tgl_Potong", "JmlB5");
    static const Cells<cd113204> cigarette = line("tglrekam", "B3");
    return QAnyStringView::equal(slip, kCigaretteSlip) ? cigarette : collected;
}

const char* slipTotal(QAnyStringView slip) {
    for (const auto& cell : cellsD113204Line(slip))
        if (cell.norm == Norm::Tax) return cell.source;
    return nullptr;
}

const std::vector<const char*>& slipListBase(QAnyStringView slip) {
    static const std::vector<const char*> imported = listBaseCells(cellsF113303());
    static const std::vector<const char*> industry = listBaseCells(cellsF113304());
    static const std::vector<const char*> cigarette = listBaseCells(cellsF113305());
    if (QAnyStringView::equal(slip, kImportSlip)) return imported;
    if (QAnyStringView::equal(slip, kIndustrySlip)) return industry;
    if (QAnyStringView::equal(slip, kCigaretteSlip)) return cigarette;
    qFatal("Cells22: no collection slip %s", qPrintable(slip.toString()));
}

const Cells<CD113202>& cellsD113202() {
    static const Cells<CD113202> table = [] {
        Cells<CD113202> t;
        agentAndPeriod(t, "npwp", "NmWP");
        append(t, {
                      {"PENJUALAN", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"TARIF", Kind::Rate, Display::Rate, -1, nullptr, 0},
                      {"I5", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {"I6", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                      {"II5", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {"II6", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                  });
        return t;
    }();
    return table;
}

const Cells<CD113202>& cellsD113202Line(int chapter) {
    // The two chapters' lines differ only in the names of their amounts.
    const auto line = [](const char* base, const char* tax, const char* baseTotal, const char* taxTotal) {
        Cells<CD113202> t;
        append(t, {
                      {"MS_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"TH_PAJAK", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"PENJUALAN", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
                      {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 0},
                      {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"TGL_PUNGUT", Kind::Date, Display::Date, -1, nullptr, 0},
                      {base, Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {tax, Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                      {"NTPP", Kind::Text, Display::Text, -1, nullptr, 0},
                  });
        movesInto(t, {{base, baseTotal}, {tax, taxTotal}});
        // A line copies its SSP: the gross and PPh under its chapter's
        // names, its number as NTPP.
        copies(t, {{"PENJUALAN", "PENJUALAN"},
                   {"NPWPLT", "NPWPLT"},
                   {"NMWPLT", "NMWPLT"},
                   {"TGL_PUNGUT", "TGL_PUNGUT"},
                   {base, "JMLBRUTO"},
                   {tax, "PPH"},
                   {"NTPP", "NTTP"}});
        return t;
    };
    static const Cells<CD113202> finalSales = line("A5", "A6", "I5", "I6");
    static const Cells<CD113202> others = line("B5", "B6", "II5", "II6");
    return chapter == 0 ? finalSales : others;
}

const Cells<CD113203>& cellsD113203() {
    static const Cells<CD113203> table = [] {
        Cells<CD113203> t;
        agentAndPeriod(t, "NPWP", "NmWP");
        append(t, {{"JmlPPh", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax}});
        return t;
    }();
    return table;
}

const Cells<CD113203>& cellsD113203Line() {
    static const Cells<CD113203> table = [] {
        Cells<CD113203> t;
        lineKey(t);
        append(t, {
                      {"NPWPLT", Kind::Text, Display::Npwp, -1, nullptr, 0},
                      {"ALMLT", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"NMWPLT", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"PPh", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                      {"NTPP", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"Keterangan", Kind::Text, Display::Text, -1, nullptr, 0},
                  });
        movesInto(t, {{"PPh", "JmlPPh"}});
        // A line copies its import SSP, its number as NTPP.
        copies(t, {{"NPWPLT", "NPWPLT"},
                   {"ALMLT", "ALMLT"},
                   {"NMWPLT", "NMWPLT"},
                   {"PPh", "PPH"},
                   {"NTPP", "NTTP"},
                   {"Keterangan", "keterangan"}});
        return t;
    }();
    return table;
}

const Cells<CDPPh22DbyrSdr>& cellsDImporDbyrSdr() {
    static const Cells<CDPPh22DbyrSdr> table = [] {
        Cells<CDPPh22DbyrSdr> t;
        agentAndPeriod(t, "NPWP", "NMWP");
        append(t, {
                      {"JMLPHSL", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {"JmlPPh", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                  });
        return t;
    }();
    return table;
}

const Cells<CDPPh22DbyrSdr>& cellsDImporDbyrSdrLine() {
    static const Cells<CDPPh22DbyrSdr> table = [] {
        Cells<CDPPh22DbyrSdr> t;
        lineKey(t);
        append(t, {
                      {"PHSL", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {"PPH", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                      {"NTPP", Kind::Text, Display::Text, -1, nullptr, 0},
                      {"TGL_PUNGUT", Kind::Date, Display::Date, -1, nullptr, 0},
                      {"NoPIB", Kind::Text, Display::Text, -1, nullptr, 0},
                  });
        movesInto(t, {{"PHSL", "JMLPHSL"}, {"PPH", "JmlPPh"}});
        return t;
    }();
    return table;
}

const Cells<ssp22::SspInput22>& cellsSspInput(QLatin1StringView form) {
    using S = ssp22::SspInput22;
    // The four forms differ in the spelling of the payer, the oil and gas
    // commodity, the importer, the return line moved and the remark.
    struct Shape {
        const char *npwp, *name;
        bool commodity, importer;
        const char *baseInto, *taxInto, *remark;
    };
    const auto build = [](const Shape& f) {
        Cells<S> t;
        agentAndPeriod(t, f.npwp, f.name);
        if (f.commodity) append(t, {{"PENJUALAN", Kind::Text, Display::Text, -1, nullptr, 0}});
        append(t, {
                      {"TGL_PUNGUT", Kind::Date, Display::Date, -1, &S::aTGL_PUNGUT, 0},
                      {"NTTP", Kind::Text, Display::Text, -1, &S::aNTTP, 0},
                      {"SEQ", Kind::Count, Display::Whole, -1, nullptr, 0},
                  });
        if (f.importer)
            append(t, {
                          {"NPWPLT", Kind::Text, Display::Npwp, -1, &S::aNPWPLT, 0},
                          {"NMWPLT", Kind::Text, Display::Text, -1, &S::aNMWPLT, 0},
                          {"ALMLT", Kind::Text, Display::Text, -1, &S::aALMLT, 0},
                      });
        append(t, {
                      {"JMLBRUTO", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Gross},
                      {"PPH", Kind::Amount, Display::Amount, -1, nullptr, 0, Norm::Tax},
                      {f.remark, Kind::Text, Display::Text, -1, nullptr, 0},
                  });
        if (f.baseInto) movesInto(t, {{"JMLBRUTO", f.baseInto}, {"PPH", f.taxInto}});
        return t;
    };
    static const Cells<S> oilGasFinal = build({"NPWP", "NMWP", true, true, "B6a3", "B6a5", "INVOICE"});
    static const Cells<S> oilGasOther = build({"NPWP", "NMWP", true, true, "B6b3", "B6b5", "INVOICE"});
    static const Cells<S> import = build({"npwp", "NmWP", false, true, nullptr, nullptr, "keterangan"});
    static const Cells<S> selfPaid = build({"npwp", "NmWP", false, false, nullptr, nullptr, "NoPIB"});
    if (form == ssp22::kMigasFinal.form) return oilGasFinal;
    if (form == ssp22::kMigasTdkFinal.form) return oilGasOther;
    if (form == ssp22::kImpor.form) return import;
    if (form == ssp22::kDbyrSdr.form) return selfPaid;
    qFatal("Cells22: no SSP input table for %s", form.data());
}

namespace {

bool registerSspInputs() {
    for (const ssp22::SspTable* t :
         {&ssp22::kMigasFinal, &ssp22::kMigasTdkFinal, &ssp22::kImpor, &ssp22::kDbyrSdr})
        storedValues::registerCells(QString(t->form), cellsSspInput(t->form));
    return true;
}

// The slips' saves refuse what their cells cannot hold, read from here; an
// SSP's cells are held to the same limits wherever its schema's are read.
const bool kLimitsRegistered = storedValues::registerCells(QStringLiteral("F113303"), cellsF113303()) &&
                               storedValues::registerCells(QStringLiteral("F113304"), cellsF113304()) &&
                               storedValues::registerCells(QStringLiteral("F113305"), cellsF113305()) &&
                               registerSspInputs();

}  // namespace

}  // namespace Family22
