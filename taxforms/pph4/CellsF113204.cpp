#include "CellsF113204.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>

namespace Family4_2 {

using cells::Cell;
using cells::Display;
using cells::Kind;
using cells::Norm;
using cells::Weigh;

namespace {

// Where the reporting file and the reporting screen read a line: the
// item of its base in the 2009 return line (0: none), its rate's and its
// tax's following it unless the rate has none, and how the screen weighs
// its tax, alone or in a group of lines; and the payment type of the due
// line its tax is paid in (none: no due line asks for it).
struct Reported {
    int item = 0;
    bool rate = true;
    Weigh weigh = Weigh::Withheld;
    int group = 0;
    const char* paymentType = nullptr;
};

// A line of the return: its base, rate and tax, the setting whose rate the
// line takes by default (none: the form's own) and where it is reported.
void line(ReturnCells& t, const char* base, const char* rate, const char* tax, RateSetting setting,
          Reported reported) {
    const auto item = [&reported](int i) { return reported.item ? reported.item + i : 0; };
    cells::append(
        t.cells,
        {
            {.name = base, .kind = Kind::Amount, .norm = Norm::Gross, .reportItem = item(0)},
            {.name = rate, .kind = Kind::Rate, .norm = Norm::Rate, .reportItem = reported.rate ? item(1) : 0},
            {.name = tax,
             .kind = Kind::Amount,
             .norm = Norm::Tax,
             .reportItem = item(2),
             .weigh = reported.weigh,
             .weighGroup = reported.group,
             .paymentType = reported.paymentType},
        });
    t.totalTerms.push_back(tax);
    if (setting.form) t.rates.push_back({rate, setting});
}

// A count that is 0 when empty.
void count(ReturnCells& t, const char* name) {
    cells::append(t.cells, {{.name = name, .kind = Kind::Count, .whenEmpty = 0}});
}

// An attachment tick, its item in the 2009 return line (0: none) and the
// value an empty one takes.
void tick(ReturnCells& t, const char* name, int item, double empty = 1) {
    cells::append(
        t.cells,
        {{.name = name, .kind = Kind::Count, .whenEmpty = empty, .reportItem = item, .rule = Rule4_2::Tick}});
}

// The older layout's cells, which the 2009 layout's record also opens with.
// The 2009 return's line in the reporting file reads the cells of the
// record; the older one reads the stored text whole.
ReturnCells olderCells(bool reportedByCell) {
    const auto item = [reportedByCell](int i) { return reportedByCell ? i : 0; };
    const auto reported = [&item](int i, const char* paymentType, Weigh weigh = Weigh::Withheld) {
        return Reported{.item = item(i), .weigh = weigh, .paymentType = paymentType};
    };
    ReturnCells t;
    t.cells = {
        {.name = "NPWP", .kind = Kind::Text, .display = Display::Npwp},
        {.name = "NmWP", .kind = Kind::Text},
        {.name = "ALM", .kind = Kind::Text},
        {.name = "MS_PAJAK", .kind = Kind::Count},
        {.name = "TH_PAJAK", .kind = Kind::Count},
        {.name = "TGL_SETOR", .kind = Kind::Date},
        {.name = "TGL_LAPOR", .kind = Kind::Date},
        {.name = "KD_PEMBETULAN_KE", .kind = Kind::Count},
    };
    // The header opens the return line, from its fifth item on.
    for (size_t i = 0; i < t.cells.size(); ++i) t.cells[i].reportItem = item(5 + int(i));
    // Both layouts fill these rates by default; construction lines 7, 8a
    // and 8b all take item B34.
    const RateSetting construction{"F113316", "B34"}, rent{"F113312", "Tarif"};
    line(t, "B1a31", "B1a41", "B1a51", {"F113310", "WP DN"}, reported(0, "404"));
    line(t, "B1a32", "B1a42", "B1a52", {"F113310", "WP DN"}, reported(0, "404"));
    line(t, "B1b3", "B1b4", "B1b5", {"F113310", "WP LN"}, reported(0, "404"));
    line(t, "B2a3", "B2a4", "B2a5", {"F113311", "B14"}, reported(22, "406"));
    line(t, "B2b3", "B2b4", "B2b5", {"F113311", "B24"}, reported(25, "406"));
    line(t, "B33", "B34", "B35", {"F113317", "Tarif"}, reported(28, "406"));
    line(t, "B43", "B44", "B45", {"F113309", "B14"}, reported(31, "405"));
    line(t, "B53", "B54", "B55", rent, reported(34, "403"));
    line(t, "B6a3", "B6a4", "B6a5", rent, reported(37, "403"));
    line(t, "B6b3", "B6b4", "B6b5", rent, reported(40, nullptr, Weigh::ByOthers));
    line(t, "B73", "B74", "B75", construction, reported(0, "409"));
    line(t, "B8a3", "B8a4", "B8a5", construction, reported(0, "409"));
    line(t, "B8b3", "B8b4", "B8b5", construction, reported(0, nullptr, Weigh::ByOthers));
    cells::append(t.cells, {{.name = "JmlB5", .kind = Kind::Amount, .reportItem = item(52)}});
    // An empty tick is ticked, the second one left unticked.
    tick(t, "CHKC1", item(54));
    tick(t, "CHKC2", item(55), 0);
    tick(t, "CHKC3", item(56));
    tick(t, "CHKC4", item(57));
    tick(t, "CHKC5", 0);
    tick(t, "CHKC6", 0);
    count(t, "C1");
    count(t, "C4");
    // The count of payment slips beside the first tick, that of the slips
    // beside the fourth; the second is the power of attorney's.
    cells::attach(t.cells, {{"C1", cells::Attached::Payments},
                            {"CHKC1", cells::Attached::PaymentsTick},
                            {"CHKC2", cells::Attached::Proxy},
                            {"C4", cells::Attached::Slips}});
    return t;
}

}  // namespace

const ReturnCells& cellsF113204() {
    static const ReturnCells table = olderCells(false);
    return table;
}

const ReturnCells& cellsF113204_2009() {
    static const ReturnCells table = [] {
        ReturnCells t = olderCells(true);
        // The older lines 1, 7 and 8 are kept in the record and shown
        // nowhere: their taxes are no addends of the total, and nothing
        // weighs or pays them.
        const char* const unshown[] = {"B1a51", "B1a52", "B1b5", "B75", "B8a5", "B8b5"};
        for (const char* tax : unshown) {
            Cell& c = cells::rowNamed(t.cells, tax);
            c.weigh = Weigh::None;
            c.paymentType = nullptr;
            c.norm = Norm::Gross;
            std::erase_if(t.totalTerms, [tax](const char* term) { return qstrcmp(term, tax) == 0; });
        }
        // Its payments ask for no due line of the other shares' sale.
        cells::rowNamed(t.cells, "B2b5").paymentType = nullptr;
        // The 2009 layout's own lines. The return line reports lines 1b and
        // 1c in the items of 1a at home, without their rates, and lines 7 and
        // 8 each as the sum of its services; the screen weighs lines 1b and 1c
        // together, and each of 7 and 8 (1) as the sum of its services. The
        // taxes of 8 (2) are withheld by others. The form shows line 1 before
        // the older lines 2 to 6 it keeps, and lines 7 to 9 after them.
        const std::vector<const char*> kept = std::move(t.totalTerms);
        t.totalTerms.clear();
        const Reported byOthers{.item = 49, .weigh = Weigh::ByOthers};
        line(t, "B1a31_2", "B1a41_2", "B1a51_2", {}, {.item = 13, .paymentType = "404"});
        line(t, "B1a32_2", "B1a42_2", "B1a52_2", {}, {.item = 16});
        line(t, "B1b3_2", "B1b4_2", "B1b5_2", {}, {.item = 13, .rate = false, .group = 1});
        line(t, "B1C3_2", "B1C4_2", "B1C5_2", {}, {.item = 13, .rate = false, .group = 1});
        t.totalTerms.insert(t.totalTerms.end(), kept.begin(), kept.end());
        line(t, "B7A3", "B7A4", "B7A5", {}, {.item = 43, .group = 2, .paymentType = "409"});
        line(t, "B7B3", "B7B4", "B7B5", {}, {.item = 43, .group = 2, .paymentType = "409"});
        line(t, "B7C3", "B7C4", "B7C5", {}, {.item = 43, .group = 2, .paymentType = "409"});
        line(t, "B8A31", "B8A41", "B8A51", {}, {.item = 46, .group = 3});
        line(t, "B8A32", "B8A42", "B8A52", {}, byOthers);
        line(t, "B8B31", "B8B41", "B8B51", {}, {.item = 46, .group = 3});
        line(t, "B8B32", "B8B42", "B8B52", {}, byOthers);
        line(t, "B8C31", "B8C41", "B8C51", {}, {.item = 46, .group = 3});
        line(t, "B8C32", "B8C42", "B8C52", {}, byOthers);
        // Line 9: a description before each base.
        for (const auto& o :
             {std::array{"B9A2", "B9A3", "B9A4", "B9A5"}, std::array{"B9B2", "B9B3", "B9B4", "B9B5"},
              std::array{"B9C2", "B9C3", "B9C4", "B9C5"}}) {
            cells::append(t.cells, {{.name = o[0], .kind = Kind::Text}});
            line(t, o[1], o[2], o[3], {}, {.weigh = Weigh::None});
        }
        return t;
    }();
    return table;
}

Layout4_2 returnLayout(const ReturnCells& table, QLatin1StringView schema, CodeSets::Layout layout,
                       std::span<const Return4_2Cells::CopyForm> copyForms,
                       std::span<const Return4_2Cells::CopyForm> selfPaidForms) {
    Layout4_2 l;
    l.schema = schema;
    l.schemaName = QString(schema);
    l.items = int(table.cells.size());
    l.layout = layout;
    l.slipCount = cells::attachedCell(table.cells, cells::Attached::Slips);
    l.copyForms = copyForms;
    l.selfPaidForms = selfPaidForms;
    for (const auto& c : table.cells) {
        const bool whole = c.norm == Norm::Gross || c.norm == Norm::Tax;
        if (whole || c.norm == Norm::Rate)
            l.cells.push_back({c.name, whole});
        else if (c.whenEmpty)
            l.cells.push_back({c.name, false, *c.whenEmpty});
    }
    for (const char* c : table.totalTerms) l.totalTerms.push_back(c);
    // One entry per setting, in the order of its first rate cell.
    std::vector<RateSetting> settings;
    for (const auto& [cell, setting] : table.rates) {
        l.zeroedRates.push_back(cell);
        const auto same = [&setting](const RateSetting& s) {
            return qstrcmp(s.form, setting.form) == 0 && qstrcmp(s.item, setting.item) == 0;
        };
        const auto at = std::find_if(settings.begin(), settings.end(), same);
        if (at == settings.end()) {
            settings.push_back(setting);
            l.rateCells.push_back({cell});
        } else {
            l.rateCells[size_t(at - settings.begin())].push_back(cell);
        }
    }
    for (size_t i = 0; i < settings.size(); ++i)
        l.rateEntries.push_back({settings[i].form, settings[i].item, l.rateCells[i]});
    l.table = &table.cells.rows();
    return l;
}

}  // namespace Family4_2
