#include "ReturnUpdate2326.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Cells2326.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "Regulations2326.h"
#include "ServicesList.h"
#include "Slip2326.h"
#include "SlipReturn2326.h"
#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace ReturnUpdate {

namespace {

// A step that already reported its failure (a face member or the services
// list): the update ends without a second message.
struct Reported {};

void check(bool ok) {
    if (!ok) throw Reported{};
}
double checked(const std::optional<double>& v) {
    if (!v) throw Reported{};
    return *v;
}

double round2(double v) {
    return vb::RoundAsFormat(v, 2);
}

bool noNpwp(const QVariant& npwp) {
    if (vb::IsNull(npwp)) return false;
    const QString text = vb::CStr(npwp);
    return QStringView(text).left(9) == QLatin1StringView("000000000");
}

// The three other-services lines of a layout, each a code cell and a line
// on a net income: the slip's 8a to 8c and the return's 9a to 9c.
// The settings item of their tariff is the slip's first services tariff's.
struct ServiceLines {
    std::vector<Family2326::CodedLine> slip;
    std::vector<Family2326::CodedLine> ret;
    const char* item;
};
ServiceLines serviceLines(const cells::Table& slip, const cells::Table& ret) {
    ServiceLines out{Family2326::codedLinesOf(slip), Family2326::codedLinesOf(ret), nullptr};
    if (out.slip.empty() || !out.slip.front().line.rate) return out;
    if (const auto* rate = cells::cellNamed(slip, out.slip.front().line.rate)) out.item = rate->rateItem;
    return out;
}
// The lines of the layout a configuration works on.
const ServiceLines& serviceLinesOf(const Config& config) {
    static const ServiceLines older = serviceLines(Family2326::cellsF113306(), Family2326::cellsF113203());
    static const ServiceLines divided =
        serviceLines(Family2326::cellsF113306_2009(), Family2326::cellsF113203_2009());
    return config.layout.isEmpty() ? older : divided;
}

// The slot a numbered code stands for.
int slotOf(const QString& code) {
    if (code.isEmpty()) return 0;
    const int i = vb::CInt(code);
    if (i < 0 || i > 37) throw mv::Error(9, QStringLiteral("Subscript out of range"));
    return i;
}

bool hasCode(const QString& code) {
    return !code.isEmpty() && code != u"00";
}

// The update's view of the loaded return record, which no window shows (a
// slip's save reads it for itself): a write of what a cell already holds is
// left out, as most of the lines a slip does not touch are written again.
// The slip count of the return, and the slip's payee NPWP and withholding
// date.
constexpr const char* kCount = "C4";
constexpr const char* kPayeeNpwp = "NPWPLT";
constexpr const char* kWithheld = "TGL_POTONG";

// The cells of one record (the return's or the slip's) that a configuration
// reads, by the tables' own names, each with its place in the list: the
// list is placed in the record once per field list (store::placesOf), and a
// cell is then found by the address of its name.
// Every cell of a save is looked up here, several times: the addresses sit
// in an open table of their own (a power of two, at most half full), so
// that a look is a multiplication and a compare or two.
struct CellList {
    std::vector<const char*> names;
    void add(const char* name) {
        if (!name || of(name) >= 0) return;
        names.push_back(name);
        if (names.size() * 2 > slots_.size())
            grow();
        else
            place(name, static_cast<int>(names.size()) - 1);
    }
    int of(const char* name) const {
        if (slots_.empty()) return -1;
        for (size_t i = slotOf(name);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.name == name) return s.place;
            if (!s.name) return -1;
        }
    }

  private:
    struct Slot {
        const char* name = nullptr;
        int place = -1;
    };
    size_t slotOf(const char* name) const {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15ull) >>
                                   shift_);
    }
    void place(const char* name, int k) {
        size_t i = slotOf(name);
        while (slots_[i].name) i = (i + 1) & mask_;
        slots_[i] = {name, k};
    }
    void grow() {
        size_t size = 16;
        unsigned bits = 4;
        while (size < names.size() * 2) {
            size *= 2;
            ++bits;
        }
        slots_.assign(size, {});
        mask_ = size - 1;
        shift_ = 64 - bits;
        for (size_t k = 0; k < names.size(); ++k) place(names[k], static_cast<int>(k));
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    unsigned shift_ = 64;
};
struct ConfigCells {
    CellList ret;
    CellList slip;
    // The default tariff's item of each moved line (linesOf), and of the
    // other-services lines, as the rate lookups take them.
    // A configuration other than the three has none of them: each is made
    // when asked.
    std::vector<QString> items;
    std::optional<QString> servicesItem;
    QString itemOf(const Config& config, const LineMember& m) const;
};
const ConfigCells& cellsOf(const Config& config);

// A record's cells at their places in a list; a cell outside the list is
// looked up by its name, and one the record lacks raises as a read by name.
class Places {
  public:
    Places(const mv::Recordset& rs, const CellList& list)
        : list_(list), places_(store::placesOf(rs, list.names)) {}
    int of(const mv::Recordset& rs, const char* name) const {
        const int k = list_.of(name);
        return k < 0 ? rs.fieldIndex(name) : (*places_)[static_cast<size_t>(k)];
    }

  private:
    const CellList& list_;
    std::shared_ptr<const std::vector<int>> places_;
};

// Each cell is found once per read or write (a write looks at what the cell
// holds first), as store::StoredCells reads and writes it by name.
class Cells {
  public:
    Cells(const mv::Recordset& rs, const CellList& list) : rs_(rs), places_(rs, list) {}
    double get(const char* name) const { return store::numberAt(rs_, places_.of(rs_, name), name); }
    void set(const char* name, double v) {
        const int i = places_.of(rs_, name);
        if (i < 0 || !store::holdsAlready(rs_, i, v)) store::setAt(rs_, i, name, v);
    }
    QVariant text(const char* name) const {
        try {
            return store::heldAt(rs_, places_.of(rs_, name), name);
        } catch (const mv::Error&) {
            return store::variantCell(rs_, QString::fromLatin1(name));
        }
    }
    QString code(const char* name) const {
        const QVariant& v = store::heldAt(rs_, places_.of(rs_, name), name);
        if (vb::IsNull(v) || vb::IsEmpty(v)) throw mv::invalidUseOfNullError();
        return vb::CStr(v);
    }
    void setText(const char* name, const QString& v) {
        const int i = places_.of(rs_, name);
        if (i < 0)
            rs_.setValue(name, v);
        else if (!store::holdsAlready(rs_, i, v))
            rs_.setValue(i, v);
    }

  private:
    mv::Recordset rs_;
    Places places_;
};

// The services list of the period; each access member has told its failure
// when it answers nothing or false.
class Services {
  public:
    explicit Services(ListAccess& list) : list_(list) {}
    bool exists() {
        const std::optional<bool> found = list_.exists();
        if (!found) throw Reported{};
        return *found;
    }
    // Slots 1 to 37 as stored.
    Slots read() {
        std::optional<Slots> stored = list_.readSlots();
        if (!stored) throw Reported{};
        return std::move(*stored);
    }
    void create() { check(list_.create()); }
    void remove() { check(list_.remove()); }
    void write(const Slots& values) { check(list_.writeSlots(values)); }

  private:
    ListAccess& list_;
};

// ---------------------------------------------------------------------------
// The stages

struct Run {
    const Source& slip;
    const Config& config;
    RateAccess& ret;
    Cells cells;
    QDate start;
    QDate ninth;
    QString digit;
    QString oldDigit;
    QString caption;
    Remains* remains = nullptr;

    // A line with a gross that the slip left, to be given the rates of the
    // slip that remains alone on it (`key`: the other-services line's key;
    // empty on the lines of config.lines, whose shares are `share`).
    struct Left {
        const char* net;
        const char* rate;
        const char* shareGross;
        const char* shareNet;
        const char* shareRate;
        bool noNet;
        QString key;
        double gross;
        bool told = false;
    };
    std::vector<Left> left;

    double slipAmount(const char* cell) const { return slip.amount(cell); }
    QString slipCode(const char* cell) const { return slip.code(cell); }
    bool addOrEdit() const { return slip.added() || slip.edited(); }
    bool numbered() const { return services::regulationOfPeriod(start.month(), start.year()).numbered; }

    // The other-services lines of the slip (8a to 8c) and of the return
    // (9a to 9c) by their index.
    const ServiceLines& lines() const { return serviceLinesOf(config); }
    const Family2326::CodedLine& slipLine(int k) const { return lines().slip.at(static_cast<size_t>(k)); }
    const char* codeCell(int l) const { return lines().ret.at(static_cast<size_t>(l)).code; }
    const char* grossCell(int l) const { return lines().ret.at(static_cast<size_t>(l)).line.gross; }
    const char* netCell(int l) const { return lines().ret.at(static_cast<size_t>(l)).line.net; }
    const char* rateCell(int l) const { return lines().ret.at(static_cast<size_t>(l)).line.rate; }
    const char* taxCell(int l) const { return lines().ret.at(static_cast<size_t>(l)).line.tax; }

    double otherServicesDefault() {
        if (config.pmk) return 2.00;
        const std::optional<QString>& item = cellsOf(config).servicesItem;
        return round2(checked(ret.defaultRate(23, item ? *item : QString::fromLatin1(lines().item))));
    }

    // ---- Services tally and write-back.
    void tally(Services& services) {
        std::array<Entry, 3> entries;
        for (int e = 0; e < 3; ++e) {
            const char* code = slipLine(e).code;
            const Family2326::Line& c = slipLine(e).line;
            entries[e] = {slipCode(code),     slipAmount(c.gross),     slipAmount(c.tax),
                          slip.oldCode(code), slip.oldAmount(c.gross), slip.oldAmount(c.tax)};
            // A gross without a service would be counted under no kind (or
            // as the summary's slot 0): refused as the windows refuse it.
            if (addOrEdit() && !hasCode(entries[e].code) && entries[e].gross != 0)
                throw mv::Error(mv::err::DataError, QStringLiteral("Jenis Jasa Harus Diisi"));
        }

        const bool listed = services.exists();
        Slots current;
        if (listed) {
            current = services.read();
            current[0] = {};
            if (!numbered())
                for (int i = 1; i <= 37; ++i)
                    if (!(current[static_cast<size_t>(i)].gross > 0)) current[static_cast<size_t>(i)] = {};
        } else if (numbered()) {
            for (int i = 0; i <= 37; ++i) {
                Slot s{serviceNumber(i), 0, 0};
                for (int l = 0; l < 3; ++l) {
                    const QString code = cells.code(codeCell(l));
                    if (vb::CInt(code) == i) {
                        s = {code, cells.get(grossCell(l)), cells.get(taxCell(l))};
                        break;
                    }
                }
                current[static_cast<size_t>(i)] = s;
            }
        } else {
            for (int l = 0; l < 3; ++l)
                current[static_cast<size_t>(l + 1)] = {cells.code(codeCell(l)), cells.get(grossCell(l)),
                                                       cells.get(taxCell(l))};
        }

        const Tally t = numbered() ? tallyNumbered(current, entries, addOrEdit())
                                   : tallyCoded(current, entries, addOrEdit(), digit, oldDigit);

        if (t.kinds <= 3) {
            // A list found missing above is still missing: nothing of this
            // action has written one since.
            if (listed) services.remove();
            for (int l = 0; l < 3; ++l) {
                cells.setText(codeCell(l), QStringLiteral("00"));
                cells.set(grossCell(l), 0);
                cells.set(taxCell(l), 0);
            }
            for (const Slot& s : t.result) {
                if (!(s.gross > 0)) continue;
                int l = 2;
                if (cells.code(codeCell(0)) == u"00")
                    l = 0;
                else if (cells.code(codeCell(1)) == u"00")
                    l = 1;
                cells.setText(codeCell(l), s.code);
                cells.set(grossCell(l), s.gross);
                cells.set(taxCell(l), s.tax);
            }
            return;
        }
        services.create();
        cells.setText(codeCell(0), caption);
        cells.set(grossCell(0), t.gross);
        cells.set(taxCell(0), t.tax);
        cells.set(rateCell(0), otherServicesDefault());
        cells.set(netCell(0), 0);
        for (int l = 1; l < 3; ++l) {
            cells.setText(codeCell(l), QStringLiteral("00"));
            cells.set(grossCell(l), 0);
            cells.set(netCell(l), 0);
            cells.set(rateCell(l), otherServicesDefault());
            cells.set(taxCell(l), 0);
        }
        services.write(t.result);
    }

    // ---- Other-services rates.
    void otherServicesRates() {
        const QVariant first = cells.text(codeCell(0));
        if (vb::IsNull(first) || vb::IsEmpty(first) || vb::CStr(first) == caption) return;
        for (int l = 0; l < 3; ++l) {
            if (cells.get(grossCell(l)) != 0) continue;
            cells.set(netCell(l), 0);
            cells.set(taxCell(l), 0);
            cells.set(rateCell(l), otherServicesDefault());
        }
        for (const Family2326::CodedLine& entry : lines().slip) {
            const Family2326::Line& e = entry.line;
            const QString code = slipCode(entry.code);
            if (!hasCode(code)) continue;
            const QString key = code + digit;
            for (int l = 0; l < 3; ++l) {
                const QVariant lineKey = cells.text(codeCell(l));
                if (vb::IsNull(lineKey) || vb::CStr(lineKey) != key) continue;
                // Under PMK-244 the other services have no net %.
                describe({grossCell(l), netCell(l), rateCell(l), taxCell(l)}, {e.gross, e.net, e.rate},
                         config.pmk, key);
                break;
            }
        }
    }

    // A return line's cells, and the slip's cells of its share in it.
    struct LineCells {
        const char* gross;
        const char* net;
        const char* rate;
        const char* tax;
    };
    struct ShareCells {
        const char* gross;
        const char* net;
        const char* rate;
    };

    // Brings the rates of a line with a gross in step with the slip that was
    // carried into it or taken out of it (Family2326::describingRates). A
    // slip with no gross on the line, before or now, leaves it alone. A line
    // without a net % (`noNet`) keeps 0 there and follows the tariff alone.
    // A line the slip left is looked at again with what remains on it.
    void describe(const LineCells& line, const ShareCells& share, bool noNet, const QString& key = {}) {
        const double G = cells.get(line.gross);
        const double now = slip.deleted() ? 0 : slipAmount(share.gross);
        if (G == 0 || (now == 0 && slip.oldAmount(share.gross) == 0)) return;
        // A slip that leaves the line is compared with the rates it had on it.
        const bool on = now != 0;
        const auto rateOf = [&](const char* cell) { return on ? slipAmount(cell) : slip.oldAmount(cell); };
        const Family2326::LineRates held{cells.get(line.net), cells.get(line.rate)};
        const Family2326::LineRates slipRates{noNet ? 0.0 : rateOf(share.net), rateOf(share.rate)};
        const Family2326::LineRates r =
            Family2326::describingRates(G, cells.get(line.tax), held, slipRates, on && G == now);
        cells.set(line.net, r.net);
        cells.set(line.rate, r.tariff);
        if (!on && remains)
            left.push_back({line.net, line.rate, share.gross, share.net, share.rate, noNet, key, G});
    }

    // The gross, net % and rate a remaining slip has on a line it left, or
    // nothing when it has no gross there.
    std::optional<std::array<double, 3>> shareOn(const Left& l, const StoredSlip& other,
                                                 std::optional<QString>& otherDigit) const {
        if (l.key.isEmpty()) {
            const double g = other.amount(l.shareGross);
            if (g == 0) return std::nullopt;
            return std::array<double, 3>{g, other.amount(l.shareNet), other.amount(l.shareRate)};
        }
        if (!otherDigit) otherDigit = periodDigit(start, other.tglPotong());
        for (const Family2326::CodedLine& entry : lines().slip) {
            const Family2326::Line& e = entry.line;
            const QString code = other.code(entry.code);
            if (!hasCode(code) || code + *otherDigit != l.key) continue;
            const double g = other.amount(e.gross);
            if (g != 0) return std::array<double, 3>{g, other.amount(e.net), other.amount(e.rate)};
        }
        return std::nullopt;
    }

    // ---- What remains on the lines the slip left. No share is below zero
    // (every path refuses a negative gross), so the first remaining share
    // with a gross on a line tells: it stands alone there when its gross is
    // the line's, and there are others beside it when not. The period's
    // slips are read once, and no further than that tells every line.
    void remaining() {
        if (left.empty()) return;
        size_t open = left.size();
        remains->each([&](const StoredSlip& other) {
            std::optional<QString> otherDigit;
            for (Left& l : left) {
                if (l.told) continue;
                const std::optional<std::array<double, 3>> share = shareOn(l, other, otherDigit);
                if (!share) continue;
                l.told = true;
                --open;
                if ((*share)[0] != l.gross) continue;
                cells.set(l.net, l.noNet ? 0.0 : (*share)[1]);
                cells.set(l.rate, (*share)[2]);
            }
            return open > 0;
        });
    }

    // ---- Line deltas.
    void lineDeltas() {
        for (const LineMember& m : linesOf(config)) {
            delta(m);
            rates(m);
        }
    }

    void delta(const LineMember& m) {
        const double sg = slipAmount(m.slipGross), sx = slipAmount(m.slipTax);
        const double og = slip.oldAmount(m.slipGross), ox = slip.oldAmount(m.slipTax);
        const bool rent = m.shape == Shape::PmkRent;
        const bool oldNo = rent && noNpwp(slip.oldPayeeNpwp());
        const bool newNo = rent && noNpwp(slip.payeeNpwp());
        if (addOrEdit()) {
            cells.set(m.retGross, cells.get(m.retGross) + (sg - og));
            cells.set(m.retTax, cells.get(m.retTax) + (sx - ox));
            if (oldNo && newNo)
                cells.set(m.retNoNpwp, cells.get(m.retNoNpwp) + (sx - ox));
            else if (oldNo)
                cells.set(m.retNoNpwp, cells.get(m.retNoNpwp) - ox);
            else if (newNo)
                cells.set(m.retNoNpwp, cells.get(m.retNoNpwp) + sx);
        } else if (slip.deleted()) {
            cells.set(m.retGross, cells.get(m.retGross) - og);
            cells.set(m.retTax, cells.get(m.retTax) - ox);
            if (oldNo) cells.set(m.retNoNpwp, cells.get(m.retNoNpwp) - ox);
        }
    }

    double lineDefault(const LineMember& m) {
        const QString item = cellsOf(config).itemOf(config, m);
        return round2(
            checked(m.shape == Shape::PmkServices ? ret.servicesRate(23, item) : ret.defaultRate(23, item)));
    }

    // The slip's rate and net % are read only on a line with a gross.
    void rates(const LineMember& m) {
        const double G = cells.get(m.retGross);
        if (m.shape == Shape::Flat) {
            if (G == 0)
                cells.set(m.retRate, lineDefault(m));
            else if (cells.get(m.retRate) != slipAmount(m.slipRate))
                cells.set(m.retRate, round2(cells.get(m.retTax) * 100 / G));
            return;
        }
        if (G == 0) {
            cells.set(m.retNet, 0.0);
            cells.set(m.retRate, lineDefault(m));
            return;
        }
        describe({m.retGross, m.retNet, m.retRate, m.retTax}, {m.slipGross, m.slipNet, m.slipRate},
                 m.shape == Shape::PmkServices);
    }

    void count() {
        if (slip.added())
            cells.set(kCount, cells.get(kCount) + 1);
        else if (slip.deleted())
            cells.set(kCount, cells.get(kCount) - 1);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Tables and keys

namespace {

std::vector<LineMember> movedLines(const cells::Table& slip, const cells::Table& ret, bool pmk) {
    const std::vector<Family2326::Line> returnLines = Family2326::linesOf(ret);
    std::vector<LineMember> out;
    // The names come from the table itself: each is found.
    const auto named = [&](const char* name) -> const auto& {
        return *cells::cellNamed(slip, name);
    };
    for (const Family2326::Line& s : Family2326::linesOf(slip)) {
        const char* into = named(s.gross).returnCell;
        if (!into || !s.rate || !s.tax) continue;
        const auto r = std::find_if(returnLines.begin(), returnLines.end(),
                                    [&](const Family2326::Line& l) { return qstrcmp(l.gross, into) == 0; });
        if (r == returnLines.end()) continue;
        const auto& rate = named(s.rate);
        const char* noNpwp = nullptr;
        for (const auto& cell : ret)
            if (cell.partOf && qstrcmp(cell.partOf, r->tax) == 0) noNpwp = cell.name;
        Shape shape = Shape::NetIncome;
        const char* item = rate.rateItem ? rate.rateItem : rate.name;
        if (!s.net)
            shape = Shape::Flat;
        else if (pmk && noNpwp)
            shape = Shape::PmkRent;
        else if (pmk) {
            shape = Shape::PmkServices;
            item = rate.servicesCode;
        }
        out.push_back({s.gross, s.net, s.rate, s.tax, r->gross, r->net, r->rate, named(s.tax).returnCell,
                       shape == Shape::PmkRent ? noNpwp : nullptr, item, shape});
    }
    return out;
}

}  // namespace

CodeSets::Layout layoutOf(const Config& config) {
    return CodeSets::layoutNamed(Family2326::returnForm(), config.layout);
}

std::span<const LineMember> linesOf(const Config& config) {
    if (config.layout.isEmpty()) {
        static const std::vector<LineMember> older =
            movedLines(Family2326::cellsF113306(), Family2326::cellsF113203(), false);
        return older;
    }
    if (config.pmk) {
        static const std::vector<LineMember> pmk =
            movedLines(Family2326::cellsF113306_2009(), Family2326::cellsF113203_2009(), true);
        return pmk;
    }
    static const std::vector<LineMember> upTo2008 =
        movedLines(Family2326::cellsF113306_2009(), Family2326::cellsF113203_2009(), false);
    return upTo2008;
}

namespace {

ConfigCells configCells(const Config& config) {
    ConfigCells out;
    for (const LineMember& m : linesOf(config)) {
        for (const char* c : {m.retGross, m.retNet, m.retRate, m.retTax, m.retNoNpwp}) out.ret.add(c);
        for (const char* c : {m.slipGross, m.slipNet, m.slipRate, m.slipTax}) out.slip.add(c);
    }
    const ServiceLines& lines = serviceLinesOf(config);
    for (const Family2326::CodedLine& l : lines.ret)
        for (const char* c : {l.code, l.line.gross, l.line.net, l.line.rate, l.line.tax}) out.ret.add(c);
    for (const Family2326::CodedLine& l : lines.slip)
        for (const char* c : {l.code, l.line.gross, l.line.net, l.line.rate, l.line.tax}) out.slip.add(c);
    out.ret.add(kCount);
    for (const LineMember& m : linesOf(config)) out.items.push_back(QString::fromLatin1(m.item));
    out.servicesItem = QString::fromLatin1(lines.item);
    out.slip.add(kPayeeNpwp);
    out.slip.add(kWithheld);
    return out;
}

QString ConfigCells::itemOf(const Config& config, const LineMember& m) const {
    const std::span<const LineMember> lines = linesOf(config);
    const auto k = static_cast<size_t>(&m - lines.data());
    return k < items.size() ? items[k] : QString::fromLatin1(m.item);
}

const ConfigCells& cellsOf(const Config& config) {
    static const ConfigCells pmk = configCells(kConfigPmk);
    static const ConfigCells upTo2008 = configCells(kConfig2008);
    static const ConfigCells older = configCells(kConfigOlder);
    static const ConfigCells none;
    if (&config == &kConfigPmk) return pmk;
    if (&config == &kConfig2008) return upTo2008;
    if (&config == &kConfigOlder) return older;
    return none;
}

}  // namespace

QString serviceNumber(int slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QChar(u'0'));
}

QString regulationDigit(const QVariant& tglPotong) {
    if (vb::IsNull(tglPotong) || vb::IsEmpty(tglPotong)) return services::latest().tag;
    QDate d;
    if (tglPotong.typeId() == QMetaType::QDateTime)
        d = tglPotong.toDateTime().date();
    else if (tglPotong.typeId() == QMetaType::QDate)
        d = tglPotong.toDate();
    else
        d = QDate::fromString(vb::CStr(tglPotong).left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw mv::typeMismatchError();
    return services::regulationOn(d).tag;
}

QString periodDigit(const QDate& periodStart, const QVariant& tglPotong) {
    if (services::regulationOfPeriod(periodStart.month(), periodStart.year()).numbered) return {};
    return regulationDigit(tglPotong);
}

QString listFullText(const QString& key) {
    return QStringLiteral("Daftar Jasa Lain Sudah Berisi 37 Jenis Jasa, Kode Jasa %1 Tidak Dapat Ditambahkan")
        .arg(key);
}

Tally tallyNumbered(const Slots& current, const std::array<Entry, 3>& entries, bool addOrEdit) {
    std::array<double, 38> newGross{}, newTax{};
    if (addOrEdit)
        for (const Entry& e : entries) {
            const size_t i = static_cast<size_t>(slotOf(e.code));
            newGross[i] += e.gross;
            newTax[i] += e.tax;
        }
    Tally t;
    for (int j = 0; j <= 37; ++j) {
        const size_t s = static_cast<size_t>(j);
        Slot r{serviceNumber(j), current[s].gross + newGross[s], current[s].tax + newTax[s]};
        for (const Entry& e : entries)
            if (slotOf(e.oldCode) == j) {
                r.gross -= e.oldGross;
                r.tax -= e.oldTax;
            }
        if (r.gross > 0) {
            ++t.kinds;
            t.gross += r.gross;
            t.tax += r.tax;
        }
        t.result[s] = r;
    }
    return t;
}

Tally tallyCoded(Slots current, const std::array<Entry, 3>& entries, bool addOrEdit, const QString& digit,
                 const QString& oldDigit) {
    const auto find = [&](const QString& key) {
        for (int i = 1; i <= 37; ++i)
            if (current[static_cast<size_t>(i)].code == key) return i;
        return 0;
    };
    if (addOrEdit)
        for (const Entry& e : entries) {
            if (!hasCode(e.code)) continue;
            const QString key = e.code + digit;
            if (find(key)) continue;
            const int slot = find(QStringLiteral("00"));
            if (!slot) throw mv::Error(mv::err::DataError, listFullText(key));
            current[static_cast<size_t>(slot)] = {key, 0, 0};
        }
    Tally t;
    for (int i = 1; i <= 37; ++i) {
        Slot& s = current[static_cast<size_t>(i)];
        if (s.free()) continue;
        for (const Entry& e : entries) {
            if (addOrEdit && hasCode(e.code) && s.code == e.code + digit) {
                s.gross += e.gross;
                s.tax += e.tax;
            }
            if (hasCode(e.oldCode) && s.code == e.oldCode + oldDigit) {
                s.gross -= e.oldGross;
                s.tax -= e.oldTax;
            }
        }
        if (s.gross > 0) {
            ++t.kinds;
            t.gross += s.gross;
            t.tax += s.tax;
            t.result[static_cast<size_t>(i)] = s;
        }
    }
    return t;
}

// ---------------------------------------------------------------------------
// Captions

QString caption2009Layout(const QDate& ninth) {
    return QString::fromLatin1(services::regulationOn(ninth).returnCaption);
}

QString captionOlderLayout(const QDate& ninth) {
    return QString::fromLatin1(services::regulationOn(ninth, services::Forms::Older).returnCaption);
}

QString captionPmk(const QDate&) {
    return QStringLiteral("Jasa Lain");
}

// ---------------------------------------------------------------------------
// Driver

namespace {

// A saved, edited or deleted slip as the engine reads it.
class SlipSource final : public Source {
  public:
    SlipSource(Slip2326& slip, const Config& config)
        : slip_(slip), record_(slip.rs2326Form()), places_(record_, cellsOf(config).slip) {}
    // The cells are found by the tables' own names, without a text made of
    // each: the update reads every cell of the slip's lines.
    double amount(const char* cell) const override { return store::amount(held(cell)); }
    QString code(const char* cell) const override {
        const QVariant& v = held(cell);
        return vb::IsNull(v) || vb::IsEmpty(v) ? QStringLiteral("00") : vb::CStr(v);
    }
    double oldAmount(const char* cell) const override { return slip_.oldValue(cell); }
    QString oldCode(const char* cell) const override { return slip_.oldCode(cell); }
    QVariant payeeNpwp() const override { return held(kPayeeNpwp); }
    QVariant oldPayeeNpwp() const override { return slip_.oldPayeeNpwp(); }
    QVariant tglPotong() const override { return held(kWithheld); }
    QVariant oldTglPotong() const override { return slip_.oldTglPotong(); }
    bool added() const override { return slip_.addData(); }
    bool edited() const override { return slip_.editData(); }
    bool deleted() const override { return slip_.deleteData(); }

  private:
    const QVariant& held(const char* cell) const {
        return store::heldAt(record_, places_.of(record_, cell), cell);
    }
    Slip2326& slip_;
    mv::Recordset record_;
    Places places_;
};

// The period's services list through the slip's procedures.
class SlipList final : public ListAccess {
  public:
    explicit SlipList(Slip2326& slip) : slip_(slip) {}
    std::optional<bool> exists() override { return slip_.IsListJasaExist(); }
    mv::Recordset read() override { return slip_.pGetListJasa(); }
    bool create() override { return slip_.pCreateListJasa(); }
    bool remove() override { return slip_.pDeleteListJasa(); }
    bool write(const Slip2326::ServicesRows& rows) override { return slip_.pUpdListJasa(rows); }

  private:
    Slip2326& slip_;
};

class ReturnRates final : public RateAccess {
  public:
    explicit ReturnRates(SlipReturn2326& ret) : ret_(ret) {}
    std::optional<double> defaultRate(int article, const QString& item) override {
        return ret_.defaultRate(article, item);
    }
    std::optional<double> servicesRate(int article, const QString& code) override {
        return ret_.servicesRate(article, code);
    }

  private:
    SlipReturn2326& ret_;
};

// The period's other stored slips of the slip's form, their texts read by
// the positions of the slip's own record (one schema). The slip itself is
// stored before its return is carried: deleted, it is gone; edited, it holds
// its new amounts.
class SlipRemains final : public Remains {
  public:
    SlipRemains(const mv::Recordset& record, const QString& form, int month, int year, int corr)
        : record_(record), form_(form), month_(month), year_(year), corr_(corr) {}
    void each(const std::function<bool(const StoredSlip&)>& take) override {
        Row row;
        const auto fields = record_.fields();
        for (int i = 0; i < fields.size(); ++i) row.at.insert(fields[i].name.toUpper(), i);
        mv::Cursor rows = mv::Connection::current().cursor(
            QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ?"),
            {record_.value(QStringLiteral("NPWP")), form_, month_, year_, corr_,
             Family2326::provisionalNoBukti()});
        while (rows.next()) {
            row.items = rows.value(0).toString().split(u';');
            if (!take(row)) return;
        }
    }

  private:
    struct Row final : StoredSlip {
        QHash<QString, int> at;
        QStringList items;
        QString item(const char* cell) const {
            return items.value(at.value(QString::fromLatin1(cell).toUpper(), -1)).trimmed();
        }
        double amount(const char* cell) const override {
            return mv::stored::parseNumber(item(cell)).value_or(0);
        }
        QString code(const char* cell) const override {
            const QString c = item(cell);
            return c.isEmpty() ? QStringLiteral("00") : c;
        }
        QVariant tglPotong() const override {
            const QString d = item("TGL_POTONG");
            return d.isEmpty() ? QVariant() : QVariant(d);
        }
    };
    mv::Recordset record_;
    QString form_;
    int month_, year_, corr_;
};

}  // namespace

std::unique_ptr<Remains> storedSlips(const mv::Recordset& record, const QString& form, int month, int year,
                                     int corr) {
    return std::make_unique<SlipRemains>(record, form, month, year, corr);
}

std::optional<Slots> ListAccess::readSlots() {
    const mv::Recordset list = read();
    if (list.isNull()) return std::nullopt;
    if (list.isEmpty()) throw mv::Error(mv::err::NoCurrentRecord, QStringLiteral("No current record"));
    const ServicesList::Slots stored = ServicesList::slotsOf(list);
    Slots out;
    for (int i = 1; i <= 37; ++i) {
        const ServicesList::Slot& s = stored[static_cast<size_t>(i - 1)];
        out[static_cast<size_t>(i)] = {s.code, s.gross, s.tax};
    }
    return out;
}

bool ListAccess::writeSlots(const Slots& values) {
    // Most slots of a period's list hold nothing: the text of nought is
    // made once.
    static const QString nought = mv::stored::numberText(0.0);
    const auto text = [](double x) {
        return x == 0 && !std::signbit(x) ? nought : mv::stored::numberText(x);
    };
    Slip2326::ServicesRows rows;
    for (int i = 0; i <= 37; ++i) {
        const Slot& s = values[static_cast<size_t>(i)];
        rows[static_cast<size_t>(i)] = {s.code, text(s.gross), text(s.tax)};
    }
    return write(rows);
}

bool carry(const Config& config, const Source& slip, ListAccess& list, RateAccess& rates,
           const mv::Recordset& record, int month, int year, Remains* remains) {
    try {
        Run r{slip,
              config,
              rates,
              Cells(record, cellsOf(config).ret),
              QDate(year, month, 1),
              QDate(year, month, 9),
              {},
              {},
              {},
              remains,
              {}};
        r.digit = periodDigit(r.start, slip.tglPotong());
        r.oldDigit = periodDigit(r.start, slip.oldTglPotong());
        r.caption = config.caption(r.ninth);

        Services services(list);
        r.tally(services);
        r.otherServicesRates();
        r.lineDeltas();
        r.remaining();
        r.count();
    } catch (const Reported&) {
        return false;
    }
    return true;
}

bool run(Slip2326& slip, const Config& config) {
    // A step of the slip's save or deletion: inside that action its failure
    // fails the action, which rolls the return and the services list back
    // with everything else, so it takes no savepoint of its own.
    store::StepScope scope;
    try {
        const mv::Recordset record = slip.rs2326Form();
        const QString npwp = vb::CStr(store::periodCells(record)[0]);
        const int month = slip.msPjk(), year = slip.thPjk(), corr = slip.corrSeq();
        // The stored return of the period, read in the layout it is stored
        // in; the update works on one layout only.
        SlipReturn2326 ret;
        check(ret.open(npwp, month, year, corr));
        if (ret.layout().isFirst() != config.layout.isEmpty()) {
            mv::showError(Family2326::layoutMismatchText(month, year, corr));
            return false;
        }

        SlipSource source(slip, config);
        SlipList list(slip);
        ReturnRates rates(ret);
        SlipRemains remains(record, slip.slipForm().form(), month, year, corr);
        check(carry(config, source, list, rates, ret.record(), month, year, &remains));
        check(ret.computeAndStore());
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    } catch (const Reported&) {
        return false;
    }
    return scope.commit();
}

}  // namespace ReturnUpdate
