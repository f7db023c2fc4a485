#include "Cells22.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "Family22.h"
#include "SspInput22.h"
#include "StoredValues.h"

namespace Family22 {

using cells::Cell;
using cells::Display;
using cells::Kind;
using cells::Norm;
using cells::Table;
// The rows as the family writes them, each rule a rule of the family.
using Rows = cells::TableOf<Rule22>;
using Row = cells::CellOf<Rule22>;

namespace {

using cells::agentAndPeriod;
using cells::append;

// The period and place of a list's line.
void lineKey(Rows& t) {
    append(t, {
                  {.name = "MS_PAJAK", .kind = Kind::Count},
                  {.name = "TH_PAJAK", .kind = Kind::Count},
                  {.name = "SEQ", .kind = Kind::Count},
              });
}

// The key of a slip and its header: the agent, the period, the slip's date
// and number and the collectee, each spelled as the slip's schema spells it.
struct HeaderNames {
    const char *npwp, *name, *date, *payeeName;
};
void header(Rows& t, const HeaderNames& n) {
    agentAndPeriod(t, n.npwp, n.name);
    append(t, {
                  {.name = n.date, .kind = Kind::Date, .exportColumn = 9},
                  {.name = "NoBukti", .kind = Kind::Text, .exportColumn = 8},
                  {.name = "NPWPLT",
                   .kind = Kind::Text,
                   .display = Display::Npwp,
                   .exportColumn = 5,
                   .rule = Rule22::Payee},
                  {.name = n.payeeName, .kind = Kind::Text, .exportColumn = 6},
                  {.name = "ALMLT", .kind = Kind::Text, .exportColumn = 7},
              });
}

// A line of a base, a rate and a tax: the base and the rate compute the
// tax by the rule, the tax is stored as a number.
struct Tariffed {
    const char *line, *base, *rate, *tax;
    int baseColumn = 0;  // the rate's and the tax's follow it
    Norm taxNorm = Norm::Tax;
    std::optional<double> rateWhenEmpty = std::nullopt;
};
void tariffed(Rows& t, Rule22 rule, const Tariffed& l) {
    const auto column = [&](int i) { return l.baseColumn ? l.baseColumn + i : 0; };
    append(t, {
                  {.name = l.base,
                   .kind = Kind::Amount,
                   .exportColumn = column(0),
                   .norm = Norm::Gross,
                   .line = l.line,
                   .rule = rule},
                  {.name = l.rate,
                   .kind = Kind::Rate,
                   .exportColumn = column(1),
                   .norm = Norm::Rate,
                   .whenEmpty = l.rateWhenEmpty,
                   .line = l.line,
                   .rule = rule},
                  {.name = l.tax,
                   .kind = Kind::Amount,
                   .exportColumn = column(2),
                   .norm = l.taxNorm,
                   .line = l.line,
                   .rule = Rule22::Number},
              });
}
// A quantity or value of goods, kept with the fractions typed.
constexpr cells::Limits kGoods{cells::kMostAmount, false, cells::kAnyDecimals};

}  // namespace

// The import slip: the goods line, the PPh lines with (3a) and without (3b)
// an importer identification number, then the value added tax (line 1) and
// the eight luxury-goods lines (2a to 2h), which the slip exchange line
// leaves out, each with the tariff the law gives it for a slip that names
// none (2h none). The total JmlB5 holds the PPh lines only; lines 4a and 4b
// of the return hold the PPh lines.
const Table& cellsF113303() {
    static const Table table = [] {
        Rows t;
        header(t, {"npwp", "NMWP", "Tgl_Potong", "NMWPLT"});
        append(t, {
                      {.name = "JnsBrg", .kind = Kind::Text, .exportColumn = 10},
                      {.name = "BykBrg",
                       .kind = Kind::Amount,
                       .exportColumn = 11,
                       .norm = Norm::Rate,
                       .limits = kGoods,
                       .rule = Rule22::Number},
                      {.name = "SatBrg", .kind = Kind::Text, .exportColumn = 12},
                      {.name = "Nil_Impor",
                       .kind = Kind::Amount,
                       .exportColumn = 13,
                       .norm = Norm::Rate,
                       .limits = kGoods,
                       .rule = Rule22::Number},
                  });
        tariffed(t, Rule22::Times, {"3a", "B3a3", "B3a4", "B3a5", 14});
        tariffed(t, Rule22::Times, {"3b", "B3b3", "B3b4", "B3b5", 17});
        cells::rowNamed(t, "B3a3").returnCell = "B4a3";
        cells::rowNamed(t, "B3a5").returnCell = "B4a5";
        cells::rowNamed(t, "B3b3").returnCell = "B4b3";
        cells::rowNamed(t, "B3b5").returnCell = "B4b5";
        append(t, {
                      {.name = "JmlB5", .kind = Kind::Amount, .exportColumn = 38},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 39},
                  });
        const struct {
            const char *line, *base, *rate, *tax;
            std::optional<double> tariff;
        } taxes[] = {
            {"1", "b1", "B2", "B3", 10},     {"2a", "B4", "B5", "B6", 10},    {"2b", "B7", "B8", "B9", 20},
            {"2c", "B10", "B11", "B12", 30}, {"2d", "B13", "B14", "B15", 40}, {"2e", "B16", "B17", "B18", 50},
            {"2f", "B19", "B20", "B21", 60}, {"2g", "B22", "B23", "B24", 75}, {"2h", "B25", "B26", "B27", {}},
        };
        for (const auto& l : taxes)
            tariffed(t, Rule22::Times, {l.line, l.base, l.rate, l.tax, 0, Norm::Gross, l.tariff});
        return t;
    }();
    return table;
}

// The industry and exporter slip: seven lines of price, tariff and PPh,
// lines 5 to 7 opened by the sector the user names. The total JmlB5 is the
// sum of the seven PPh cells; line 1 of the return takes every price and
// the total.
const Table& cellsF113304() {
    static const Table table = [] {
        Rows t;
        header(t, {"NPWP", "NmWP", "Tgl_Potong", "NmWPLT"});
        const struct {
            const char *line, *sector, *base, *rate, *tax;
            int column;
        } lines[] = {
            {"1", nullptr, "B13", "B14", "B15", 14}, {"2", nullptr, "B23", "B24", "B25", 17},
            {"3", nullptr, "B33", "B34", "B35", 20}, {"4", nullptr, "B43", "B44", "B45", 23},
            {"5", "B52", "B53", "B54", "B55", 27},   {"6", "B62", "B63", "B64", "B65", 31},
            {"7", "B72", "B73", "B74", "B75", 35},
        };
        for (const auto& l : lines) {
            if (l.sector)
                append(
                    t,
                    {{.name = l.sector, .kind = Kind::Text, .exportColumn = l.column - 1, .line = l.line}});
            tariffed(t, Rule22::ShareOrNull, {l.line, l.base, l.rate, l.tax, l.column});
            cells::rowNamed(t, l.base).returnCell = "B13";
        }
        append(t, {
                      {.name = "JmlB5", .kind = Kind::Amount, .exportColumn = 38, .returnCell = "B15"},
                      {.name = "INVOICE", .kind = Kind::Text, .exportColumn = 39},
                  });
        // The rate settings give lines 6 and 7 one tariff; line 5's is the
        // user's: no item ("") names it.
        cells::rowNamed(t, "B54").rateItem = "";
        cells::rowNamed(t, "B74").rateItem = "B64";
        return t;
    }();
    return table;
}

// Lines 1 to 4 of the industry slip are the industries the form names;
// the others are named by their sector cell.
const std::vector<IndustryLine>& industryLines() {
    static const std::vector<IndustryLine> lines = [] {
        static const char* const kFixed[] = {"Semen", "Kertas", "Baja", "Otomotif"};
        const Table& t = cellsF113304();
        std::vector<IndustryLine> out;
        std::size_t fixed = 0;
        for (Line l : linesOf(t)) {
            for (const Cell* c : cells::lineCells(t, cells::cellNamed(t, l.base)->line))
                if (c->kind == Kind::Text) l.sector = c->name;
            const char* fixedName = l.sector ? nullptr : kFixed[fixed++];
            const Cell* rate = cells::cellNamed(t, l.rate);
            const char* item = rate->rateItem ? rate->rateItem : rate->name;
            out.push_back({l, fixedName, *item ? item : nullptr});
        }
        return out;
    }();
    return lines;
}

// The cigarette slip: one line of sales, tariff and PPh, line 2 of the
// return; the PPh is its total. Its exchange line has no total column.
const Table& cellsF113305() {
    static const Table table = [] {
        Rows t;
        header(t, {"npwp", "NMWP", "tglrekam", "NMWPLT"});
        tariffed(t, Rule22::Share, {"1", "b1", "B2", "B3", 14});
        cells::rowNamed(t, "b1").returnCell = "B23";
        cells::rowNamed(t, "B3").returnCell = "B25";
        append(t, {{.name = "INVOICE", .kind = Kind::Text, .exportColumn = 39}});
        return t;
    }();
    return table;
}

const Table& slipCells(QAnyStringView slip) {
    if (QAnyStringView::equal(slip, kImportSlip)) return cellsF113303();
    if (QAnyStringView::equal(slip, kIndustrySlip)) return cellsF113304();
    if (QAnyStringView::equal(slip, kCigaretteSlip)) return cellsF113305();
    qFatal("Cells22: no collection slip %s", qPrintable(slip.toString()));
}

// The return: the collector and the period, the eight lines (line 1 opened
// by the sector of its industry slips; lines 3 and 5 typed; the others fed
// by the slips and SSP inputs), each its base, its rate where it has one
// and its tax, each tax moving the total, then the total, the two counts of
// payment slips and the eight attachment ticks.
const Table& cellsF113202() {
    static const Table table = [] {
        Rows t;
        append(t, {
                      {.name = "npwp", .kind = Kind::Text, .display = Display::Npwp},
                      {.name = "NmWP", .kind = Kind::Text},
                      {.name = "ALM", .kind = Kind::Text},
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
                      {.name = "TGL_SETOR", .kind = Kind::Date},
                      {.name = "TGL_LAPOR", .kind = Kind::Date},
                      {.name = "B11", .kind = Kind::Text, .norm = Norm::Text, .line = "1"},
                  });
        // The due line each line's tax is paid in, by its whole code pair:
        // the imports' KJS 100 is paid under MAP code 0113, the others'
        // under 0112.
        const struct {
            const char *line, *base, *rate, *tax, *paidIn;
            Rule22 rule;
        } lines[] = {
            {"1", "B13", "B14", "B15", "0112/100", Rule22::Number},
            {"2", "B23", "B24", "B25", "0112/402", Rule22::Number},
            {"3", "B33", "B34", "B35", "0112/100", Rule22::Percent},
            {"4a", "B4a3", "B4a4", "B4a5", "0113/100", Rule22::Number},
            {"4b", "B4b3", "B4b4", "B4b5", "0113/100", Rule22::Number},
            {"5", "B53", "B54", "B55", "0112/100", Rule22::Percent},
            {"6a", "B6a3", nullptr, "B6a5", "0112/401", Rule22::Number},
            {"6b", "B6b3", nullptr, "B6b5", "0112/100", Rule22::Number},
        };
        for (const auto& l : lines) {
            append(t, {{.name = l.base,
                        .kind = Kind::Amount,
                        .norm = Norm::Gross,
                        .line = l.line,
                        .rule = l.rule}});
            if (l.rate)
                append(t, {{.name = l.rate,
                            .kind = Kind::Rate,
                            .norm = Norm::Rate,
                            .line = l.line,
                            .rule = l.rule}});
            append(t, {{.name = l.tax,
                        .kind = Kind::Amount,
                        .norm = Norm::Tax,
                        .returnCell = "TotB",
                        .paymentType = l.paidIn,
                        .line = l.line,
                        .rule = Rule22::Number}});
        }
        // The count of SSP inputs the return lists, one for each input's
        // number, and the count of payment slips, none counted yet. An
        // attachment every return has is ticked, one it may lack is not.
        append(t, {
                      {.name = "TotB", .kind = Kind::Amount},
                      {.name = "C2", .kind = Kind::Amount, .whenEmpty = 0, .source = "NTTP"},
                      {.name = "C3", .kind = Kind::Amount, .whenEmpty = 0},
                      {.name = "CHKC1", .kind = Kind::Count, .whenEmpty = 1},
                      {.name = "CHKC2", .kind = Kind::Count, .whenEmpty = 1},
                      {.name = "CHKC3", .kind = Kind::Count, .whenEmpty = 1},
                      {.name = "CHKC4", .kind = Kind::Count, .whenEmpty = 0},
                      {.name = "CHKC5", .kind = Kind::Count, .whenEmpty = 1},
                      {.name = "CHKC6", .kind = Kind::Count, .whenEmpty = 1},
                      {.name = "CHKC7", .kind = Kind::Count, .whenEmpty = 0},
                      {.name = "CHKC8", .kind = Kind::Count, .whenEmpty = 0},
                  });
        // The count of payment slips and its tick; the power of attorney's
        // tick is the fourth.
        cells::attach(t, {{"C3", cells::Attached::Payments},
                          {"CHKC3", cells::Attached::PaymentsTick},
                          {"CHKC4", cells::Attached::Proxy}});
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
        const Table& ssp = cellsSspInput(ssp22::kMigasFinal.form);
        for (const Cell& cell : cellsF113202())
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

const Table& cellsD113204() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "NPWP", "NmWP");
        append(t, {
                      {.name = "TotObjPPh22", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "TotPPh22", .kind = Kind::Amount, .norm = Norm::Tax},
                  });
        return t;
    }();
    return table;
}

const Table& cellsD113204Line(QAnyStringView slip) {
    // The slips differ in the spelling of the date and of the total.
    const auto line = [](const char* date, const char* total) {
        Rows t;
        lineKey(t);
        append(t, {
                      {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .source = "NPWPLT"},
                      {.name = "ALMdetails", .kind = Kind::Text, .source = "ALMLT"},
                      {.name = "NmWPdetails", .kind = Kind::Text, .source = "NMWPLT"},
                      {.name = "NoBukti", .kind = Kind::Text, .source = "NoBukti"},
                      {.name = "DtColl5", .kind = Kind::Date, .source = date},
                      {.name = "JmlObjPPh22", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "PPh22", .kind = Kind::Amount, .norm = Norm::Tax, .source = total},
                  });
        return t;
    };
    static const Table collected = line("Tgl_Potong", "JmlB5");
    static const Table cigarette = line("tglrekam", "B3");
    return QAnyStringView::equal(slip, kCigaretteSlip) ? cigarette : collected;
}

const std::vector<const char*>& slipListColumns() {
    static const std::vector<const char*> columns = [] {
        Rows key;
        lineKey(key);
        std::vector<const char*> out;
        const Table& line = cellsD113204Line();
        for (auto c = line.begin() + std::ptrdiff_t(key.size()); c != line.end(); ++c) out.push_back(c->name);
        return out;
    }();
    return columns;
}

const char* slipTotal(QAnyStringView slip) {
    for (const Cell& cell : cellsD113204Line(slip))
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

const Table& cellsD113202() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "npwp", "NmWP");
        append(t, {
                      {.name = "PENJUALAN", .kind = Kind::Text},
                      {.name = "TARIF", .kind = Kind::Rate, .rule = Rule22::Number},
                      {.name = "I5", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "I6", .kind = Kind::Amount, .norm = Norm::Tax},
                      {.name = "II5", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "II6", .kind = Kind::Amount, .norm = Norm::Tax},
                  });
        return t;
    }();
    return table;
}

const Table& cellsD113202Line(int chapter) {
    // The two chapters' lines differ only in the names of their amounts. A
    // line copies its SSP: the gross and PPh under its chapter's names, its
    // number as NTPP.
    const auto line = [](const char* base, const char* tax, const char* baseTotal, const char* taxTotal) {
        Rows t;
        append(t, {
                      {.name = "MS_PAJAK", .kind = Kind::Count},
                      {.name = "TH_PAJAK", .kind = Kind::Count},
                      {.name = "PENJUALAN", .kind = Kind::Text, .source = "PENJUALAN"},
                      {.name = "SEQ", .kind = Kind::Count},
                      {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .source = "NPWPLT"},
                      {.name = "NMWPLT", .kind = Kind::Text, .source = "NMWPLT"},
                      {.name = "TGL_PUNGUT", .kind = Kind::Date, .source = "TGL_PUNGUT"},
                      {.name = base,
                       .kind = Kind::Amount,
                       .norm = Norm::Gross,
                       .returnCell = baseTotal,
                       .source = "JMLBRUTO"},
                      {.name = tax,
                       .kind = Kind::Amount,
                       .norm = Norm::Tax,
                       .returnCell = taxTotal,
                       .source = "PPH"},
                      {.name = "NTPP", .kind = Kind::Text, .source = "NTTP"},
                  });
        return t;
    };
    static const Table finalSales = line("A5", "A6", "I5", "I6");
    static const Table others = line("B5", "B6", "II5", "II6");
    return chapter == 0 ? finalSales : others;
}

const Table& cellsD113203() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "NPWP", "NmWP");
        append(t, {{.name = "JmlPPh", .kind = Kind::Amount, .norm = Norm::Tax}});
        return t;
    }();
    return table;
}

// A line copies its import SSP, its number as NTPP.
const Table& cellsD113203Line() {
    static const Table table = [] {
        Rows t;
        lineKey(t);
        append(t, {
                      {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp, .source = "NPWPLT"},
                      {.name = "ALMLT", .kind = Kind::Text, .source = "ALMLT"},
                      {.name = "NMWPLT", .kind = Kind::Text, .source = "NMWPLT"},
                      {.name = "PPh",
                       .kind = Kind::Amount,
                       .norm = Norm::Tax,
                       .returnCell = "JmlPPh",
                       .source = "PPH"},
                      {.name = "NTPP", .kind = Kind::Text, .source = "NTTP"},
                      {.name = "Keterangan", .kind = Kind::Text, .source = "keterangan"},
                  });
        return t;
    }();
    return table;
}

const Table& cellsDImporDbyrSdr() {
    static const Table table = [] {
        Rows t;
        agentAndPeriod(t, "NPWP", "NMWP");
        append(t, {
                      {.name = "JMLPHSL", .kind = Kind::Amount, .norm = Norm::Gross},
                      {.name = "JmlPPh", .kind = Kind::Amount, .norm = Norm::Tax},
                  });
        return t;
    }();
    return table;
}

const Table& cellsDImporDbyrSdrLine() {
    static const Table table = [] {
        Rows t;
        lineKey(t);
        append(t, {
                      {.name = "PHSL", .kind = Kind::Amount, .norm = Norm::Gross, .returnCell = "JMLPHSL"},
                      {.name = "PPH", .kind = Kind::Amount, .norm = Norm::Tax, .returnCell = "JmlPPh"},
                      {.name = "NTPP", .kind = Kind::Text},
                      {.name = "TGL_PUNGUT", .kind = Kind::Date},
                      {.name = "NoPIB", .kind = Kind::Text},
                  });
        return t;
    }();
    return table;
}

const Table& cellsSspInput(QLatin1StringView form) {
    // The four forms differ in the spelling of the payer, the oil and gas
    // commodity, the importer, the return line moved and the remark.
    struct Shape {
        const char *npwp, *name;
        bool commodity, importer;
        const char *baseInto, *taxInto, *remark;
    };
    const auto build = [](const Shape& f) {
        Rows t;
        agentAndPeriod(t, f.npwp, f.name);
        if (f.commodity) append(t, {{.name = "PENJUALAN", .kind = Kind::Text}});
        append(t, {
                      {.name = "TGL_PUNGUT", .kind = Kind::Date},
                      {.name = "NTTP", .kind = Kind::Text},
                      {.name = "SEQ", .kind = Kind::Count},
                  });
        if (f.importer)
            append(t, {
                          {.name = "NPWPLT", .kind = Kind::Text, .display = Display::Npwp},
                          {.name = "NMWPLT", .kind = Kind::Text},
                          {.name = "ALMLT", .kind = Kind::Text},
                      });
        append(t,
               {
                   {.name = "JMLBRUTO", .kind = Kind::Amount, .norm = Norm::Gross, .returnCell = f.baseInto},
                   {.name = "PPH", .kind = Kind::Amount, .norm = Norm::Tax, .returnCell = f.taxInto},
                   {.name = f.remark, .kind = Kind::Text},
               });
        return t;
    };
    static const Table oilGasFinal = build({"NPWP", "NMWP", true, true, "B6a3", "B6a5", "INVOICE"});
    static const Table oilGasOther = build({"NPWP", "NMWP", true, true, "B6b3", "B6b5", "INVOICE"});
    static const Table import = build({"npwp", "NmWP", false, true, nullptr, nullptr, "keterangan"});
    static const Table selfPaid = build({"npwp", "NmWP", false, false, nullptr, nullptr, "NoPIB"});
    if (form == ssp22::kMigasFinal.form) return oilGasFinal;
    if (form == ssp22::kMigasTdkFinal.form) return oilGasOther;
    if (form == ssp22::kImpor.form) return import;
    if (form == ssp22::kDbyrSdr.form) return selfPaid;
    qFatal("Cells22: no SSP input table for %s", form.data());
}

// ---------------------------------------------------------------------------
// What the family reads of a table

const Cell& settable(const Table& table, const char* name) {
    const Cell* cell = cells::cellNamed(table, name);
    if (!cell) throw cells::noCell(QLatin1String(name));
    return *cell;
}

LineCells lineOf(const Table& table, const Cell& cell) {
    LineCells out;
    if (!cell.line) return out;
    for (const Cell& c : table) {
        if (!c.line || qstrcmp(c.line, cell.line) != 0) continue;
        if (!out.base && c.norm == Norm::Gross) {
            out.base = &c;
        } else if (c.norm == Norm::Rate) {
            out.rate = &c;
        }
        out.tax = &c;
    }
    return out;
}

std::vector<slips::NormCell> normCells(const Table& table) {
    std::vector<slips::NormCell> out;
    for (const Cell& cell : table)
        if (cell.norm != Norm::None) out.push_back(normCell(cell));
    return out;
}

std::vector<slips::NormCell> normCellsTaxesFirst(const Table& table) {
    std::vector<slips::NormCell> out;
    for (const Cell& cell : table)
        if (cell.norm == Norm::Tax) out.push_back(normCell(cell));
    for (const Cell& cell : table)
        if (cell.norm != Norm::None && cell.norm != Norm::Tax) out.push_back(normCell(cell));
    return out;
}

std::vector<const char*> cellsOfRule(const Table& table, Norm rule) {
    std::vector<const char*> out;
    for (const Cell& cell : table)
        if (cell.norm == rule) out.push_back(cell.name);
    return out;
}

std::vector<int> reportedGross(const Table& table) {
    bool exported = false;
    for (const Cell& cell : table) exported = exported || cell.exportColumn != 0;
    std::vector<int> out;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].norm == Norm::Gross && (!exported || table[i].exportColumn != 0)) out.push_back(int(i));
    return out;
}

std::vector<const char*> listBaseCells(const Table& table) {
    std::vector<const char*> out;
    for (const int i : reportedGross(table)) out.push_back(table[std::size_t(i)].name);
    return out;
}

std::vector<Line> linesOf(const Table& table) {
    std::vector<Line> out;
    bool open = false;
    for (const Cell& cell : table) {
        switch (cell.norm) {
            case Norm::Text:
                out.push_back({cell.name});
                open = true;
                break;
            case Norm::Gross:
                if (open && out.back().base && out.back().rate) {
                    out.back().tax = cell.name;
                    open = false;
                    break;
                }
                if (!open || out.back().base) out.push_back({});
                out.back().base = cell.name;
                open = true;
                break;
            case Norm::Rate:
                if (open) out.back().rate = cell.name;
                break;
            case Norm::Tax:
                if (open) out.back().tax = cell.name;
                open = false;
                break;
            default:
                open = false;
                break;
        }
    }
    return out;
}

std::vector<Carry> carries(const Table& table) {
    std::vector<Carry> out;
    for (const Cell& cell : table) {
        if (!cell.returnCell) continue;
        auto into = std::find_if(out.begin(), out.end(), [&](const Carry& c) {
            return std::string_view(c.returnCell) == cell.returnCell;
        });
        if (into == out.end()) into = out.insert(out.end(), Carry{cell.returnCell, {}});
        into->slipCells.push_back(cell.name);
    }
    return out;
}

std::vector<MovedLine> movedLines(const Table& table) {
    std::vector<MovedLine> out;
    for (const Carry& c : carries(table)) {
        const Line* line = returnLineOf(c.returnCell);
        if (!line) continue;
        const char* rate = nullptr;
        if (c.slipCells.size() == 1)
            for (const Line& l : linesOf(table))
                if (l.base && std::string_view(l.base) == c.slipCells.front()) rate = l.rate;
        out.push_back({line, rate, QString::fromLatin1(rate)});
    }
    return out;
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
