#include "Recompute4_2.h"

#include <optional>
#include <vector>

#include "Cells4_2.h"
#include "Family4_2.h"
#include "StoredLines.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace LineMap4_2;

namespace Recompute4_2 {

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

// The cells of a stored document are read by their names as the cell
// tables spell them, with no text made of each name for every document.

// An amount of a stored document: empty as 0.
double amount(const mv::Recordset& rs, const char* cell) {
    const QVariant v = rs.value(cell);
    return vb::IsNull(v) ? 0.0 : vb::CDbl(v);
}

// A code of a stored document (mode, payee kind, mark); nothing when empty
// or not a whole number.
std::optional<int> code(const mv::Recordset& rs, const char* cell) {
    const QVariant v = rs.value(cell);
    if (vb::IsNull(v)) return std::nullopt;
    const double d = vb::CDbl(v);
    if (d != double(int(d))) return std::nullopt;
    return int(d);
}

// A placement tick of an interest slip: 1 placed, an empty one as the slip
// class normalises it.
int tick(const mv::Recordset& rs, const char* cell, int empty) {
    const QVariant v = rs.value(cell);
    if (vb::IsNull(v)) return empty;
    return vb::CDbl(v) == 1 ? 1 : 0;
}

// ---- Each source's record to its placements (as its slip class places it).
Placements lottery(const mv::Recordset& rs, CodeSets::Layout layout) {
    static const std::vector<const char*> grossCells =
        cells::ofLines(Family4_2::cellsF113309(), cells::Norm::Gross);
    double gross = 0;
    for (const char* c : grossCells) gross += amount(rs, c);
    return lotterySlip(gross, amount(rs, "JmlB5"), layout);
}

Placements interest(const mv::Recordset& rs, CodeSets::Layout layout) {
    static const std::vector<const char*> gross =
        cells::ofLines(Family4_2::cellsF113310(), cells::Norm::Gross);
    static const std::vector<const char*> tax = cells::ofLines(Family4_2::cellsF113310(), cells::Norm::Tax);
    static constexpr const char* kDomestic[] = {"OPTDN1", "OPTDN2", "OPTDN3", "OPTDN4", "OPTDN5"};
    static constexpr const char* kAbroad[] = {"OPTLN1", "OPTLN2", "OPTLN3", "OPTLN4", "OPTLN5"};
    InterestSlip s;
    s.payee = code(rs, "OPTWP").value_or(0);
    for (std::size_t i = 0; i < s.gross.size(); ++i) {
        s.gross[i] = amount(rs, gross.at(i));
        s.tax[i] = amount(rs, tax.at(i));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        s.domestic[i] = tick(rs, kDomestic[i], 1);
        s.abroad[i] = tick(rs, kAbroad[i], 0);
    }
    s.total = amount(rs, "JmlB5");
    return interestSlip(s, layout);
}

Placements shareSale(const mv::Recordset& rs, CodeSets::Layout layout) {
    return shareSaleSlip(amount(rs, "B13"), amount(rs, "B15"), amount(rs, "B23"), amount(rs, "B25"), layout);
}

Placements rent(const mv::Recordset& rs, CodeSets::Layout layout) {
    return rentSlip(code(rs, "KD_PEMOTONG").value_or(0), amount(rs, "JMLBRUTO"), amount(rs, "PPHDIPTG"),
                    layout);
}

Placements construction(const mv::Recordset& rs, CodeSets::Layout layout) {
    ConstructionRows rows;
    static const std::vector<const char*> gross =
        cells::ofLines(Family4_2::cellsF113316(), cells::Norm::Gross);
    static const std::vector<const char*> tax = cells::ofLines(Family4_2::cellsF113316(), cells::Norm::Tax);
    for (std::size_t i = 0; i < rows.gross.size(); ++i) {
        rows.gross[i] = amount(rs, gross.at(i));
        rows.tax[i] = amount(rs, tax.at(i));
    }
    return constructionSlip(code(rs, "KD_PEMOTONG").value_or(0), rows, layout);
}

Placements bond(const mv::Recordset& rs, CodeSets::Layout layout) {
    // The tax counts only while the mark says it was withheld (0).
    const std::optional<int> mark = code(rs, "OptPPhFinTdkDiptg");
    return bondSlip(amount(rs, "JML"), mark == 0 ? amount(rs, "PPhFinal") : 0.0, layout);
}

Placements rentEntry(const mv::Recordset& rs, CodeSets::Layout layout) {
    return selfPaidRent(amount(rs, "JMLBRUTO"), amount(rs, "PPH"), layout);
}

Placements constructionEntry(const mv::Recordset& rs, CodeSets::Layout layout) {
    return selfPaidConstruction(amount(rs, "JMLBRUTO"), amount(rs, "PPH"), layout);
}

struct Source {
    const char* table;
    const char* form;
    const char* kind;
    bool slip;  // counts in C4
    Placements (*place)(const mv::Recordset&, CodeSets::Layout);
};
constexpr Source kSources[] = {
    {"DS_FORM_INDUK", "F113309", "02", true, lottery},
    {"DS_FORM_INDUK", "F113310", "03", true, interest},
    {"DS_FORM_INDUK", "F113311", "04", true, shareSale},
    {"DS_FORM_INDUK", "F113312", "05", true, rent},
    {"DS_FORM_INDUK", "F113316", "06", true, construction},
    {"DS_FORM_INDUK", "F113317", "07", true, bond},
    {"DAT_SSP_PPh22", "FSewaTnhBgn", "12", false, rentEntry},
    {"DAT_SSP_PPh22", "FJasaKonstruksi", "14", false, constructionEntry},
};

}  // namespace

std::span<const Line* const> slipFedLines(CodeSets::Layout layout) {
    static const std::vector<const Line*> older{&k1aDomestic(), &k1aAbroad(), &k1b(), &k2a(), &k2b(),
                                                &k3(),          &k4(),        &k5(),  &k6a(), &k6b(),
                                                &k7(),          &k8a(),       &k8b()};
    static const std::vector<const Line*> dividedLines = [] {
        std::vector<const Line*> l = older;
        l.insert(l.end(), {&k1aDomestic2009(), &k1aAbroad2009(), &k1b2009(), &k1c2009(), &k7a(), &k7b(),
                           &k7c(), &k8a1(), &k8b1(), &k8c1(), &k8a2(), &k8b2(), &k8c2()});
        return l;
    }();
    if (!layout.isFirst()) return dividedLines;
    return older;
}

Sums read(const mv::Connection& cn, CSPTBuilder& builder, const QString& npwp, int month, int year,
          int correction, CodeSets::Layout layout) {
    Sums sums;
    for (const Line* line : slipFedLines(layout)) sums.lines.push_back({line});
    const auto add = [&](const Placement& p) {
        for (LineSum& s : sums.lines)
            if (s.line == p.line) {
                s.base += p.base;
                s.tax += p.tax;
                return;
            }
    };
    for (const Source& src : kSources) {
        const QString table = name(src.table);
        const QString where = QStringLiteral(
            "NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
            "KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ?");
        const mv::Params key{npwp, name(src.form), name(src.kind),       month,
                             year, correction,     Family4_2::taxKind(), Family4_2::provisionalNoBukti()};
        // A row without its text cannot be read; the builder would answer
        // no record without saying why. It is looked for before any
        // document is built.
        if (store::anyWithoutText(cn, table, where, key))
            throw mv::Error(mv::err::DataError, QStringLiteral("Data %1 Periode %2/%3 Tidak Dapat Dibaca")
                                                    .arg(name(src.form))
                                                    .arg(month)
                                                    .arg(year));
        // The documents are read forward and built a page at a time, in the
        // order of the same query, so a period of any size is summed in the
        // memory of one page.
        mv::Cursor rows = cn.cursor(
            QStringLiteral("SELECT DAT_FORM FROM ") + table + QStringLiteral(" WHERE ") + where, key);
        double count = 0;
        const bool built = store::eachBuiltPage(builder, name(src.form), rows, [&](mv::Recordset& records) {
            count += records.recordCount();
            for (records.moveFirst(); !records.eof(); records.moveNext())
                for (const Placement& p : src.place(records, layout)) add(p);
        });
        if (!built) throw BuildFailed{};
        if (src.slip) sums.slips += count;
    }
    return sums;
}

std::optional<double> rateOf(double base, double tax) {
    if (base == 0) return std::nullopt;
    return tax * 100 / base;
}

}  // namespace Recompute4_2
