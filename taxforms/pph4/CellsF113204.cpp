#include "CellsF113204.h"

#include <QLatin1StringView>
#include <algorithm>
#include <type_traits>

namespace Family4_2 {

using cells::Display;
using cells::Kind;
using cells::Norm;
using cells::Weigh;

namespace {

template <class Form>
using Number = void (Form::*)(double);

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

// A line of the return: its base, rate and tax, shown in three boxes from
// `box` on (-1: none), the setting whose rate the line takes by default
// (none: the form's own), where it is reported, and the setters the window
// hands the rate and the tax to.
template <class Form>
void line(ReturnCells<Form>& t, const char* base, const char* rate, const char* tax, int box,
          RateSetting setting, Reported reported, Number<Form> rateSetter = nullptr,
          Number<Form> taxSetter = nullptr, Number<Form> baseSetter = nullptr) {
    const auto at = [box](int i) { return box < 0 ? -1 : box + i; };
    const auto item = [&reported](int i) { return reported.item ? reported.item + i : 0; };
    t.cells.push_back({base, Kind::Amount, Display::Amount, at(0), baseSetter, 0, Norm::Gross});
    t.cells.back().reportItem = item(0);
    t.cells.push_back({rate, Kind::Rate, Display::Rate, at(1), rateSetter, 0, Norm::Rate});
    t.cells.back().reportItem = reported.rate ? item(1) : 0;
    t.cells.push_back({tax, Kind::Amount, Display::Amount, at(2), taxSetter, 0, Norm::Tax});
    t.cells.back().reportItem = item(2);
    t.cells.back().weigh = reported.weigh;
    t.cells.back().weighGroup = reported.group;
    t.cells.back().paymentType = reported.paymentType;
    if (setting.form) t.rates.push_back({rate, setting});
}

// A count that is 0 when empty, or a tick that is its default.
template <class Form>
void count(ReturnCells<Form>& t, const char* name, int box, Number<Form> setter, double empty) {
    t.cells.push_back({name, Kind::Count, Display::Whole, box, setter, 0});
    t.cells.back().whenEmpty = empty;
}

// An attachment tick, its item in the 2009 return line (0: none) and the
// value an empty one takes.
template <class Form>
void tick(ReturnCells<Form>& t, const char* name, void (Form::*setter)(qint16), int item, double empty = 1) {
    count<Form>(t, name, -1, nullptr, empty);
    t.cells.back().reportItem = item;
    if (setter) t.ticks.push_back({name, Kind::Count, Display::Whole, -1, setter, 0});
}

// The older layout's cells, which the 2009 layout's record also opens with.
template <class Form>
ReturnCells<Form> olderCells() {
    using F = ReturnFace4_2;
    // The 2009 return's line in the reporting file reads the cells of the
    // record; the older one reads the stored text whole.
    const auto item = [](int i) { return std::is_same_v<Form, CF113204_2009> ? i : 0; };
    const auto reported = [&item](int i, const char* paymentType, Weigh weigh = Weigh::Withheld) {
        return Reported{.item = item(i), .weigh = weigh, .paymentType = paymentType};
    };
    ReturnCells<Form> t;
    t.cells = {
        {"NPWP", Kind::Text, Display::Npwp, 0, nullptr, 0},
        {"NmWP", Kind::Text, Display::Text, 1, nullptr, 0},
        {"ALM", Kind::Text, Display::Text, 2, nullptr, 0},
        {"MS_PAJAK", Kind::Count, Display::Whole, 63, nullptr, 0},
        {"TH_PAJAK", Kind::Count, Display::Whole, 64, nullptr, 0},
        {"TGL_SETOR", Kind::Date, Display::Date, -1, nullptr, 0},
        {"TGL_LAPOR", Kind::Date, Display::Date, -1, nullptr, 0},
        {"KD_PEMBETULAN_KE", Kind::Count, Display::Whole, 51, nullptr, 0},
    };
    // The header opens the return line, from its fifth item on.
    for (size_t i = 0; i < t.cells.size(); ++i) t.cells[i].reportItem = item(5 + int(i));
    t.texts = {
        {"TGL_SETOR", Kind::Date, Display::Date, -1, &F::aTGL_SETOR, 0},
        {"TGL_LAPOR", Kind::Date, Display::Date, -1, &F::aTGL_LAPOR, 0},
    };
    // Only the rates are typed in the older window. Both layouts fill these
    // rates by default; construction lines 7, 8a and 8b all take item B34.
    const RateSetting construction{"F113316", "B34"}, rent{"F113312", "Tarif"};
    line<Form>(t, "B1a31", "B1a41", "B1a51", 3, {"F113310", "WP DN"}, reported(0, "404"), &F::aB1A41);
    line<Form>(t, "B1a32", "B1a42", "B1a52", 6, {"F113310", "WP DN"}, reported(0, "404"), &F::aB1A42);
    line<Form>(t, "B1b3", "B1b4", "B1b5", 9, {"F113310", "WP LN"}, reported(0, "404"), &F::aB1B4);
    line<Form>(t, "B2a3", "B2a4", "B2a5", 15, {"F113311", "B14"}, reported(22, "406"), &F::aB2a4);
    line<Form>(t, "B2b3", "B2b4", "B2b5", 18, {"F113311", "B24"}, reported(25, "406"), &F::aB2b4);
    line<Form>(t, "B33", "B34", "B35", 21, {"F113317", "Tarif"}, reported(28, "406"), &F::aB34);
    line<Form>(t, "B43", "B44", "B45", 24, {"F113309", "B14"}, reported(31, "405"), &F::aB44);
    line<Form>(t, "B53", "B54", "B55", 27, rent, reported(34, "403"), &F::aB54);
    line<Form>(t, "B6a3", "B6a4", "B6a5", 30, rent, reported(37, "403"), &F::aB6a4);
    line<Form>(t, "B6b3", "B6b4", "B6b5", 33, rent, reported(40, nullptr, Weigh::ByOthers), &F::aB6b4);
    line<Form>(t, "B73", "B74", "B75", 36, construction, reported(0, "409"), &F::aB74);
    line<Form>(t, "B8a3", "B8a4", "B8a5", 39, construction, reported(0, "409"), &F::aB8a4);
    line<Form>(t, "B8b3", "B8b4", "B8b5", 42, construction, reported(0, nullptr, Weigh::ByOthers), &F::aB8b4);
    t.cells.push_back({"JmlB5", Kind::Amount, Display::Amount, 45, nullptr, 0});
    t.cells.back().reportItem = item(52);
    // An empty tick is ticked, the second one left unticked.
    tick<Form>(t, "CHKC1", &F::aCHKC1, item(54));
    tick<Form>(t, "CHKC2", &F::aCHKC2, item(55), 0);
    tick<Form>(t, "CHKC3", &F::aCHKC3, item(56));
    tick<Form>(t, "CHKC4", &F::aCHKC4, item(57));
    tick<Form>(t, "CHKC5", &F::aCHKC5, 0);
    tick<Form>(t, "CHKC6", &F::aCHKC6, 0);
    count<Form>(t, "C1", 12, &F::aC1, 0);
    count<Form>(t, "C4", 13, &F::aC4, 0);
    // The count of payment slips beside the first tick, that of the slips
    // beside the fourth; the second is the power of attorney's.
    cells::attach(t.cells, {{"C1", cells::Attached::Payments},
                            {"CHKC1", cells::Attached::PaymentsTick},
                            {"CHKC2", cells::Attached::Proxy},
                            {"C4", cells::Attached::Slips}});
    return t;
}

template <class Cells>
auto& named(Cells& cells, const char* name) {
    for (auto& c : cells)
        if (QLatin1StringView(c.name).compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0) return c;
    Q_UNREACHABLE();
}

}  // namespace

const ReturnCells<CF113204>& cellsF113204() {
    static const ReturnCells<CF113204> table = olderCells<CF113204>();
    return table;
}

const ReturnCells<CF113204_2009>& cellsF113204_2009() {
    static const ReturnCells<CF113204_2009> table = [] {
        using F = ReturnFace4_2;
        using R = CF113204_2009;
        ReturnCells<R> t = olderCells<R>();
        // The header's period and correction in boxes of their own.
        named(t.cells, "KD_PEMBETULAN_KE").box = 510;
        named(t.cells, "MS_PAJAK").box = 630;
        named(t.cells, "TH_PAJAK").box = 640;
        named(t.cells, "JmlB5").box = 75;
        // The older lines 1, 7 and 8 and the counts are kept in the record
        // and shown nowhere; their boxes show the 2009 lines, and their taxes
        // are no addends of the total.
        for (const char* cell :
             {"B1a31", "B1a41", "B1a51", "B1a32", "B1a42", "B1a52", "B1b3", "B1b4", "B1b5", "B73",
              "B74",   "B75",   "B8a3",  "B8a4",  "B8a5",  "B8b3",  "B8b4", "B8b5", "C1",   "C4"}) {
            auto& c = named(t.cells, cell);
            c.box = -1;
            c.weigh = Weigh::None;
            c.paymentType = nullptr;
            if (c.kind == Kind::Rate) c.setter = nullptr;
            if (c.norm == Norm::Tax) c.norm = Norm::Gross;
        }
        // Its payments ask for no due line of the other shares' sale.
        named(t.cells, "B2b5").paymentType = nullptr;
        // The window of this layout computes each line's tax, and writes it.
        named(t.cells, "B2a5").setter = &F::aB2A5;
        named(t.cells, "B2b5").setter = &F::aB2B5;
        named(t.cells, "B35").setter = &F::aB35;
        named(t.cells, "B45").setter = &F::aB45;
        named(t.cells, "B55").setter = &F::aB55;
        named(t.cells, "B6a5").setter = &F::aB6a5;
        named(t.cells, "B6b5").setter = &F::aB6b5;
        // Its ticks are the payments, the slips' list and the power of
        // attorney.
        std::erase_if(t.ticks, [](const auto& c) {
            return QLatin1StringView(c.name) == u"CHKC3" || QLatin1StringView(c.name) == u"CHKC5" ||
                   QLatin1StringView(c.name) == u"CHKC6";
        });
        // The 2009 layout's own lines. The return line reports lines 1b and
        // 1c in the items of 1a at home, without their rates, and lines 7 and
        // 8 each as the sum of its services; the screen weighs lines 1b and 1c
        // together, and each of 7 and 8 (1) as the sum of its services. The
        // taxes of 8 (2) are withheld by others.
        const Reported byOthers{.item = 49, .weigh = Weigh::ByOthers};
        line<R>(t, "B1a31_2", "B1a41_2", "B1a51_2", 3, {}, {.item = 13, .paymentType = "404"}, &R::aB1a41_2,
                &R::aB1a51_2, &R::aB1a31_2);
        line<R>(t, "B1a32_2", "B1a42_2", "B1a52_2", 6, {}, {.item = 16}, &R::aB1a42_2, &R::aB1A52_2,
                &R::aB1a32_2);
        line<R>(t, "B1b3_2", "B1b4_2", "B1b5_2", 9, {}, {.item = 13, .rate = false, .group = 1}, &R::aB1b4_2,
                &R::aB1b5_2, &R::aB1b3_2);
        line<R>(t, "B1C3_2", "B1C4_2", "B1C5_2", 12, {}, {.item = 13, .rate = false, .group = 1}, &R::aB1C4_2,
                &R::aB1C5_2, &R::aB1C3_2);
        // No setter for the bases of lines 7a to 7c: only carries and the
        // recomputation write them.
        line<R>(t, "B7A3", "B7A4", "B7A5", 36, {}, {.item = 43, .group = 2, .paymentType = "409"}, &R::aB7A4,
                &R::aB7A5);
        line<R>(t, "B7B3", "B7B4", "B7B5", 39, {}, {.item = 43, .group = 2, .paymentType = "409"}, &R::aB7B4,
                &R::aB7B5);
        line<R>(t, "B7C3", "B7C4", "B7C5", 42, {}, {.item = 43, .group = 2, .paymentType = "409"}, &R::aB7C4,
                &R::aB7C5);
        line<R>(t, "B8A31", "B8A41", "B8A51", 45, {}, {.item = 46, .group = 3}, &R::aB8A41, &R::aB8A51,
                &R::aB8A31);
        line<R>(t, "B8A32", "B8A42", "B8A52", 48, {}, byOthers, &R::aB8A42, &R::aB8A52, &R::aB8A32);
        line<R>(t, "B8B31", "B8B41", "B8B51", 51, {}, {.item = 46, .group = 3}, &R::aB8B41, &R::aB8B51,
                &R::aB8B31);
        line<R>(t, "B8B32", "B8B42", "B8B52", 54, {}, byOthers, &R::aB8B42, &R::aB8B52, &R::aB8B32);
        line<R>(t, "B8C31", "B8C41", "B8C51", 57, {}, {.item = 46, .group = 3}, &R::aB8C41, &R::aB8C51,
                &R::aB8C31);
        line<R>(t, "B8C32", "B8C42", "B8C52", 60, {}, byOthers, &R::aB8C42, &R::aB8C52, &R::aB8C32);
        // Line 9: a description before each base.
        const struct {
            const char *text, *base, *rate, *tax;
            void (R::*describe)(const QVariant&);
            Number<R> rateSetter, taxSetter, baseSetter;
        } others[] = {
            {"B9A2", "B9A3", "B9A4", "B9A5", &R::aB9A2, &R::aB9A4, &R::aB9A5, &R::aB9A3},
            {"B9B2", "B9B3", "B9B4", "B9B5", &R::aB9B2, &R::aB9B4, &R::aB9B5, &R::aB9B3},
            {"B9C2", "B9C3", "B9C4", "B9C5", &R::aB9C2, &R::aB9C4, &R::aB9C5, &R::aB9C3},
        };
        int box = 63;
        for (const auto& o : others) {
            t.cells.push_back({o.text, Kind::Text, Display::Text, box, nullptr, 0});
            t.texts.push_back({o.text, Kind::Text, Display::Text, box, o.describe, 0});
            line<R>(t, o.base, o.rate, o.tax, box + 1, {}, {.weigh = Weigh::None}, o.rateSetter, o.taxSetter,
                    o.baseSetter);
            box += 4;
        }
        return t;
    }();
    return table;
}

template <class Form>
Layout4_2 returnLayout(const ReturnCells<Form>& table, QLatin1StringView schema, CodeSets::Layout layout,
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
    std::vector<const cells::Cell<Form, double>*> terms;
    for (const auto& c : table.cells) {
        const bool whole = c.norm == Norm::Gross || c.norm == Norm::Tax;
        if (whole || c.norm == Norm::Rate)
            l.cells.push_back({c.name, whole});
        else if (c.whenEmpty)
            l.cells.push_back({c.name, false, *c.whenEmpty});
        if (c.norm == Norm::Tax) terms.push_back(&c);
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](const auto* a, const auto* b) { return a->box < b->box; });
    for (const auto* c : terms) l.totalTerms.push_back(c->name);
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
    return l;
}

template Layout4_2 returnLayout(const ReturnCells<CF113204>&, QLatin1StringView, CodeSets::Layout,
                                std::span<const Return4_2Cells::CopyForm>,
                                std::span<const Return4_2Cells::CopyForm>);
template Layout4_2 returnLayout(const ReturnCells<CF113204_2009>&, QLatin1StringView, CodeSets::Layout,
                                std::span<const Return4_2Cells::CopyForm>,
                                std::span<const Return4_2Cells::CopyForm>);

}  // namespace Family4_2
