#include "CF113202.h"

#include "Cells22.h"

#include "DocumentStore.h"
#include "Family22.h"
#include "KomoditiCode.h"
#include "RateSettings.h"
#include "ReturnCells.h"
#include "SspInput22.h"
#include "StoredLines.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

#include <string_view>
#include <utility>
#include <vector>

namespace vb = mv::vb;
using namespace Family22;
using namespace returncells;

namespace {

// The normalisation, in the order of its steps: the sector text of line 1,
// then the bases, the rates and the taxes of the cell table, then the
// attachment ticks and the two counts, each empty one as its table gives;
// then TotB as the sum of the taxes.
enum class Kind { Text, Floored, Zero, Default };
struct Cell {
    const char* name;
    Kind kind;
    QVariant empty = {};
};
const std::vector<Cell>& normalisedCells() {
    static const std::vector<Cell> order = [] {
        std::vector<Cell> out;
        const auto& table = Family22::cellsF113202();
        const auto rule = [&](cells::Norm norm, Kind kind) {
            for (const char* c : Family22::cellsOfRule(table, norm)) out.push_back({c, kind});
        };
        rule(cells::Norm::Text, Kind::Text);
        rule(cells::Norm::Gross, Kind::Floored);
        rule(cells::Norm::Rate, Kind::Zero);
        rule(cells::Norm::Tax, Kind::Floored);
        // A tick holds a whole number, a count an amount.
        for (const cells::Kind kind : {cells::Kind::Count, cells::Kind::Amount})
            for (const auto& c : table)
                if (c.kind == kind && c.norm == cells::Norm::None && c.whenEmpty)
                    out.push_back(
                        {c.name, Kind::Default,
                         kind == cells::Kind::Count ? QVariant(int(*c.whenEmpty)) : QVariant(*c.whenEmpty)});
        return out;
    }();
    return order;
}

// The default rates of article 22: the tariff of a slip's line fills the
// rate of the return's line it moves (the cigarette slip's line 2, the
// import slip's lines 4a and 4b); without any row of the article every rate
// of the return becomes 0.
struct DefaultRates {
    std::vector<RateSettings::Entry> entries;
    std::vector<const char*> zeroed;
};
const DefaultRates& defaultRates() {
    static const DefaultRates rates = [] {
        DefaultRates d;
        const auto add = [&](QLatin1StringView form, const std::vector<MovedLine>& lines) {
            for (const MovedLine& m : lines)
                if (m.slipRate) d.entries.push_back({form.data(), m.slipRate, {&m.line->rate, 1}});
        };
        add(kCigaretteSlip, movedLines(cellsF113305()));
        add(kImportSlip, movedLines(cellsF113303()));
        d.zeroed = cellsOfRule(cellsF113202(), cells::Norm::Rate);
        return d;
    }();
    return rates;
}

struct Commodity {
    QString name;
    QVariant netRate;
};

// The PPh 22 commodities in the order of their codes; an empty table gets
// the six defaults first. A commodity without a name is refused.
QList<Commodity> commodities(const mv::Connection& cn) {
    KomoditiCode::addDefaults(cn);
    QList<Commodity> out;
    mv::Cursor c = cn.cursor(QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM "
                                            "JENIS_KOMODITI WHERE PASAL = ? ORDER BY KODE_KOMODITI"),
                             {CodeSets::Article::PPh22});
    while (c.next()) {
        if (isEmpty(c.value(1)))
            throw dataError(QStringLiteral("Komoditi PPh Pasal 22 Kode %1 Tidak Mempunyai Nama")
                                .arg(c.value(0).toString()));
        out.append({c.value(1).toString().trimmed(), c.value(2)});
    }
    return out;
}

// The message of a return that cannot be read, as the load of a period
// gives it. The saves of a session load one period again and again: the
// text is made once for the period last asked for.
const QString& unreadableText(int month, const QString& year, const QString& correction) {
    thread_local struct {
        int month = -1;
        QString year, correction, text;
    } last;
    if (last.month != month || last.year != year || last.correction != correction) {
        last.month = month;
        last.year = year;
        last.correction = correction;
        last.text = QStringLiteral("Data %1 %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca")
                        .arg(caption(), QString::number(month), year, correction);
    }
    return last.text;
}

}  // namespace

CF113202::CF113202()
    : TwoStoreReturn(
          {.article = article(),
           .caption = caption(),
           .storeForms = kCopyForms,
           .sspForms = kSspCopyForms,
           .storeProvisional = provisionalNoBukti(),
           .sspProvisional = provisionalNoBukti(),
           .leavesProvisional = [](const QString& f, const QString& p) { return isProvisional(f, p); },
           // The blank identity of a non-collector's SSP list header, or the
           // collector it names, stays.
           .npwpWhenHeld = true}) {}

CF113202::~CF113202() = default;

// ---------------------------------------------------------------------------
// Storing, creating, loading

bool CF113202::pCreateF113202Hdr(const QString& sNPWP, const QString&, const QString& sJnsDok, int iMsPjk,
                                 int iThPjk, int iCorrSeq, const QString&, const QString& sJnsPjk,
                                 const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor,
                                 const QDate& dTgl_Rekam, const QString& strJenisWP) {
    mv::ActionScope scope;
    try {
        const QString family = Family22::taxKind();
        store::NewReturn r{sNPWP, returnForm(), sJnsDok, sJnsPjk,   iMsPjk,     iThPjk, iCorrSeq,
                           {},    {},           {},      caption(), dTgl_Rekam, {},     {}};
        r.returnText = [&] {
            return store::composeText(
                core_.connection(), returnForm(),
                {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, dTgl_Setor});
        };
        const QVariantList identity{sNPWP, sNmWP, sAlamat};
        // The SSP lists of an agent who is no collector name the collector,
        // which their windows fill in.
        const QVariantList sspIdentity =
            descriptor().isCollector(strJenisWP) ? identity : QVariantList{QString(), QString(), QString()};
        const QVariantList period{iMsPjk, iThPjk, iCorrSeq};
        auto text = [&](QLatin1StringView form, const QVariantList& values) {
            return
                [&, form, values] { return store::composeText(core_.connection(), QString(form), values); };
        };
        r.headers << store::NewHeader{kDocuments,
                                      kLines,
                                      QString(kSlipListForm),
                                      QString(kSlipListKind),
                                      family,
                                      {},
                                      text(kSlipListForm, identity + period + QVariantList{0, 0})}
                  << store::NewHeader{kSspDocuments,
                                      kSspLines,
                                      QString(kImportListForm),
                                      QString(kImportListKind),
                                      family,
                                      {},
                                      text(kImportListForm, sspIdentity + period + QVariantList{0})}
                  << store::NewHeader{kSspDocuments,
                                      kSspLines,
                                      QString(kSelfPaidListForm),
                                      QString(kSelfPaidListKind),
                                      family,
                                      {},
                                      text(kSelfPaidListForm, identity + period + QVariantList{0, 0})};
        const QList<Commodity> goods = commodities(core_.connection());
        for (qsizetype p = 0; p < goods.size(); ++p) {
            const Commodity& g = goods[p];
            r.headers << store::NewHeader{
                kSspDocuments,
                kSspLines,
                QString(kOilGasListForm),
                commodityKind(int(p + 1)),
                family,
                g.name,
                text(kOilGasListForm, sspIdentity + period + QVariantList{g.name, g.netRate, 0, 0, 0, 0})};
        }
        store::createReturn(core_.connection(), r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113202::pGetF113202(const QString& sNPWP, int NBulan, const QString& NTahun,
                           const QString& Pembetulan) {
    const QString form = returnForm();
    mv::Params key;
    try {
        // The year and the correction are read as numbers.
        key = {sNPWP, form, vb::CLng(QVariant(NTahun)), vb::CLng(QVariant(Pembetulan)), NBulan};
    } catch (const mv::Error& e) {
        core_.clear();
        mv::showError(e);
        return false;
    }
    static const QString query = QStringLiteral(
        "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND "
        "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND MS_PAJAK = ?");
    return core_.load(query, key, form, unreadableText(NBulan, NTahun, Pembetulan), true);
}

// ---------------------------------------------------------------------------
// Computation

bool CF113202::pHitPjk3202(int) {
    return compute(true);
}

namespace {

// The return's totals: each the sum of the cells that move it.
const std::vector<Carry>& totals() {
    static const std::vector<Carry> sums = carries(cellsF113202());
    return sums;
}

// The fields of the cells the computation reads and writes, found once for
// each field list of the return's record (every load of the return gives
// the same list): a name sought among the return's fields on each save
// costs more than the computation. A cell the record lacks stands as -1.
struct ComputePlaces {
    bool found = false;
    std::vector<int> normalised;  // in the order of normalisedCells()
    struct Total {
        int returnCell;
        std::vector<int> slipCells;
    };
    std::vector<Total> totals;  // in the order of totals()
};

std::shared_ptr<const ComputePlaces> computePlaces(const mv::Recordset& rs) {
    static const store::KeptFor owner;
    const std::shared_ptr<ComputePlaces> kept = store::keptForFields<ComputePlaces>(owner, rs);
    if (!kept->found) {
        for (const Cell& c : normalisedCells()) kept->normalised.push_back(rs.fieldIndex(c.name));
        for (const Carry& c : totals()) {
            ComputePlaces::Total t{rs.fieldIndex(c.returnCell), {}};
            for (const char* cell : c.slipCells) t.slipCells.push_back(rs.fieldIndex(cell));
            kept->totals.push_back(std::move(t));
        }
        kept->found = true;
    }
    return kept;
}

}  // namespace

bool CF113202::compute(bool watched) {
    try {
        mv::Recordset& rs = core_.form();
        const std::shared_ptr<const ComputePlaces> places = computePlaces(rs);
        const std::vector<Cell>& cells = normalisedCells();
        // The current record's values, found again after a write only.
        const QVariantList* values = nullptr;
        const auto write = [&](int i, const QVariant& value) {
            rs.setValue(i, value);
            values = nullptr;
        };
        for (size_t k = 0; k < cells.size(); ++k) {
            const Cell& c = cells[k];
            const int at = places->normalised[k];
            const int i = at >= 0 ? at : fieldOf(rs, c.name);
            if (!values) values = &rs.currentValues();
            // Read where it lies: the value is used before the cell is written.
            const QVariant& v = values->at(i);
            switch (c.kind) {
                case Kind::Text:
                    if (isEmpty(v)) write(i, QString());
                    break;
                case Kind::Floored:
                    if (watched || isEmpty(v) || !store::holdsWholeAmount(rs, i, v))
                        write(i, isEmpty(v) ? 0.0 : vb::Int(vb::CDbl(v)));
                    break;
                case Kind::Zero:
                    if (isEmpty(v)) write(i, 0.0);
                    break;
                case Kind::Default:
                    if (isEmpty(v)) write(i, c.empty);
                    break;
            }
        }
        // The total, the sum of the cells that move it.
        for (size_t k = 0; k < totals().size(); ++k) {
            const Carry& c = totals()[k];
            const ComputePlaces::Total& at = places->totals[k];
            double sum = 0;
            for (size_t j = 0; j < c.slipCells.size(); ++j)
                sum += vb::CDbl(store::heldAt(rs, at.slipCells[j], c.slipCells[j]));
            if (at.returnCell >= 0)
                rs.setValue(at.returnCell, sum);
            else
                rs.setValue(c.returnCell, sum);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rates

bool CF113202::getTaxRate() {
    return core_.fillRates(defaultRates().entries, defaultRates().zeroed);
}

// ---------------------------------------------------------------------------
// Rebuild

namespace {

// One source of the rebuild: a document form, the return cells it fills
// and the document cells summed into each.
struct RebuildSource {
    const QString* table;
    QLatin1StringView form;
    const char* kind;
    std::vector<Carry> sums;
    bool counted;  // counts in the return's count of SSP inputs
};

// An SSP input as its table has it: what it moves and whether it counts.
RebuildSource sspSource(const ssp22::SspTable& t) {
    return {&kSspDocuments, t.form, t.kind.data(), carries(cellsSspInput(t.form)), t.countsC2};
}

const std::vector<RebuildSource>& rebuildSources() {
    static const std::vector<RebuildSource> sources{
        // Lines 4a and 4b, line 1 (every price of an industry slip) and
        // line 2, as the slips' saves move them; lines 6a and 6b as the oil
        // and gas inputs' saves do; the collected SSP inputs are counted.
        {&kDocuments, kImportSlip, "02", carries(cellsF113303()), false},
        {&kDocuments, kIndustrySlip, "03", carries(cellsF113304()), false},
        {&kDocuments, kCigaretteSlip, "04", carries(cellsF113305()), false},
        sspSource(ssp22::kMigasFinal),
        sspSource(ssp22::kMigasTdkFinal),
        sspSource(ssp22::kImpor),
    };
    return sources;
}

mv::Error documentError(const mv::Error& e, QLatin1StringView form, const QString& number) {
    return mv::Error(e.number(), e.description() + QStringLiteral(" [%1 %2]").arg(form, number));
}

struct BuilderFailed {};

// The sums of one source over the period's stored documents, provisional
// ones left out; `rows` gets the number of documents. The documents are read
// forward and built a page at a time, in stored order, so that a period of
// any size is summed in the memory of one page.
std::vector<double> sumSource(const mv::Connection& cn, CSPTBuilder& builder, const RebuildSource& src,
                              const QString& npwp, int month, int year, int correction, double& rows) {
    std::vector<double> sums(src.sums.size(), 0.0);
    const QString from = QStringLiteral(
                             " FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? "
                             "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? "
                             "AND (NOBUKTI IS NULL OR NOBUKTI <> ?)")
                             .arg(*src.table);
    const mv::Params key{npwp, QString(src.form), name(src.kind), month,
                         year, correction,        taxKind(),      provisionalNoBukti()};
    const auto number = [](const QVariant& v) { return vb::IsNull(v) ? QString() : v.toString(); };
    // The builder answers no record for a Null text without saying why.
    mv::Recordset unreadable = cn.query(QStringLiteral("SELECT NOBUKTI") + from +
                                            QStringLiteral(" AND DAT_FORM IS NULL ORDER BY rowid LIMIT 1"),
                                        key);
    if (!unreadable.isEmpty()) {
        unreadable.moveFirst();
        throw mv::Error(mv::err::DataError, QStringLiteral("Data Formulir Tidak Dapat Dibaca [%1 %2]")
                                                .arg(src.form, number(unreadable.value(0))));
    }
    rows = cn.scalar(QStringLiteral("SELECT COUNT(*)") + from, key).toDouble();
    if (rows == 0 || src.sums.empty()) return sums;
    // The number of the document read at `at`, for a message that names it.
    const auto numberAt = [&](qint64 at) {
        mv::Params p = key;
        p << at;
        mv::Recordset r = cn.query(
            QStringLiteral("SELECT NOBUKTI") + from + QStringLiteral(" ORDER BY rowid LIMIT 1 OFFSET ?"), p);
        if (r.isEmpty()) return QString();
        r.moveFirst();
        return number(r.value(0));
    };
    mv::Cursor stored =
        cn.cursor(QStringLiteral("SELECT DAT_FORM") + from + QStringLiteral(" ORDER BY rowid"), key);
    qint64 at = 0;
    const bool built = store::eachBuiltPage(builder, QString(src.form), stored, [&](mv::Recordset& records) {
        for (records.moveFirst(); !records.eof(); records.moveNext(), ++at) {
            try {
                for (std::size_t i = 0; i < src.sums.size(); ++i)
                    for (const char* cell : src.sums[i].slipCells) {
                        const QVariant v = records.value(name(cell));
                        if (isEmpty(v)) throw mv::invalidUseOfNullError();
                        sums[i] += vb::CDbl(v);
                    }
            } catch (const mv::Error& e) {
                throw documentError(e, src.form, numberAt(at));
            }
        }
    });
    if (!built) throw BuilderFailed{};  // the builder has shown why
    return sums;
}

}  // namespace

bool CF113202::pUpdF113202(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    mv::ActionScope scope;
    try {
        const mv::Recordset& form = core_.form();
        if (form.isNull() || form.isEmpty())
            throw dataError(
                caption() +
                QStringLiteral(" %1/%2 Pembetulan Ke-%3 Tidak Ada").arg(iMsPjk).arg(iThPjk).arg(iKdPemb));
        const std::vector<RebuildSource>& sources = rebuildSources();
        std::vector<std::vector<double>> sums;
        double counted = 0;
        for (const RebuildSource& src : sources) {
            double rows = 0;
            sums.push_back(
                sumSource(core_.connection(), core_.builder(), src, sNPWP, iMsPjk, iThPjk, iKdPemb, rows));
            if (src.counted) counted += rows;
        }
        store::StoredCells cells(core_.form());
        std::vector<std::pair<std::string_view, double>> filled;
        for (std::size_t s = 0; s < sources.size(); ++s)
            for (std::size_t i = 0; i < sources[s].sums.size(); ++i) {
                cells.set(sources[s].sums[i].returnCell, sums[s][i]);
                filled.emplace_back(sources[s].sums[i].returnCell, sums[s][i]);
            }
        const auto sumOf = [&](const char* cell) -> std::optional<double> {
            for (const auto& [filledCell, sum] : filled)
                if (cell && filledCell == cell) return sum;
            return std::nullopt;
        };
        // A line filled takes its rate from its tax and base when the base
        // is not 0; its sector text stays as it stands.
        for (const Line& l : returnLines()) {
            const std::optional<double> base = sumOf(l.base);
            if (!base) continue;
            if (l.sector) core_.set(l.sector, core_.value(l.sector));
            if (l.rate && *base != 0) cells.set(l.rate, sumOf(l.tax).value_or(0) * 100 / *base);
        }
        cells.set(sspCount(), counted);
    } catch (const BuilderFailed&) {
        if (!scope.failed()) scope.fail(QStringLiteral("Data Formulir Tidak Dapat Dibaca"));
        return false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Cells

void CF113202::setLine(const char* cell, double v) {
    const Line& line = *lineWith(returnLines(), cell);
    try {
        mv::Recordset& rs = core_.form();
        rs.setValue(name(cell), v);
        const QVariant b = rs.value(name(line.base));
        const QVariant r = rs.value(name(line.rate));
        rs.setValue(name(line.tax),
                    isEmpty(b) || isEmpty(r) ? QVariant() : QVariant(vb::CDbl(r) * vb::CDbl(b) * 0.01));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113202::set(const char* cell, const QVariant& v) {
    switch (cells::ruleOf<Rule22>(settable(cellsF113202(), cell))) {
        case Rule22::Number:
            core_.set(cell, v.toDouble());
            return;
        case Rule22::Percent:
            setLine(cell, v.toDouble());
            return;
        default:
            core_.set(cell, v);
            return;
    }
}

QString CF113202::aB11() {
    try {
        mv::Recordset& rs = core_.form();
        const int i = fieldOf(rs, QStringLiteral("B11"));
        if (vb::IsNull(rs.value(i))) rs.setValue(i, QString());
        return rs.value(i).toString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

double CF113202::aB14() const {
    return core_.number("B14");
}
QVariant CF113202::gChk1() const {
    return core_.value("CHKC1");
}
QVariant CF113202::gChk2() const {
    return core_.value("CHKC2");
}
QVariant CF113202::gChk3() const {
    return core_.value("CHKC3");
}
QVariant CF113202::gChk4() const {
    return core_.value("CHKC4");
}
QVariant CF113202::gChk5() const {
    return core_.value("CHKC5");
}
QVariant CF113202::gChk6() const {
    return core_.value("CHKC6");
}
QVariant CF113202::gChk7() const {
    return core_.value("CHKC7");
}
QVariant CF113202::gChk8() const {
    return core_.value("CHKC8");
}
QVariant CF113202::aTGL_SETOR() const {
    return core_.value("TGL_SETOR");
}
QVariant CF113202::aTGL_LAPOR() const {
    return core_.value("TGL_LAPOR");
}

// ---------------------------------------------------------------------------
// Totals and counts

QVariant CF113202::aTotB() const {
    return core_.value(returnTotal());
}

std::optional<double> CF113202::aJumlahSSPMigasImpor(const QString& sNPWP, int iMsPjk, int iThPjk,
                                                     int iKdPemb) {
    try {
        mv::Params p{sNPWP, iMsPjk, iThPjk, iKdPemb, provisionalNoBukti()};
        for (QLatin1StringView f : kCollectedSspForms) p << QString(f);
        // An SSP window open on a new SSP holds it under "-": no payment yet.
        return core_.connection()
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NPWP = ? AND MS_PAJAK = ? AND "
                               "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ? AND KD_FORM IN (%1)")
                    .arg(mv::placeholders(kCollectedSspForms.size())),
                p)
            .toDouble();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

double CF113202::aB15() const {
    return core_.number("B15");
}
double CF113202::aB25() const {
    return core_.number("B25");
}
double CF113202::aB35() const {
    return core_.number("B35");
}
double CF113202::aB4a5() const {
    return core_.number("B4a5");
}
double CF113202::aB4b5() const {
    return core_.number("B4b5");
}
double CF113202::aB55() const {
    return core_.number("B55");
}
double CF113202::aB6a5() const {
    return core_.number("B6a5");
}
double CF113202::aB6b5() const {
    return core_.number("B6b5");
}
