#include "Return2326.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>

#include "CGeneralClass.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "RateSettings.h"
#include "ReturnCells.h"
#include "ServiceRates.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2326;
using namespace returncells;

namespace {

// The cells are read where the record holds them: a computation visits
// every cell of the return on each save. The place of the current record's
// values is found again after each write only.
class RecordCells {
  public:
    explicit RecordCells(mv::Recordset& rs) : rs_(rs), values_(&rs.currentValues()) {}
    mv::Recordset& record() { return rs_; }
    const QVariant& at(int i) const { return values_->at(i); }
    void write(int i, const QVariant& v) {
        rs_.setValue(i, v);
        values_ = &rs_.currentValues();
    }

  private:
    mv::Recordset& rs_;
    const QVariantList* values_;
};

void defaultIfEmpty(RecordCells& cells, int i, const QVariant& value) {
    if (isEmpty(cells.at(i))) cells.write(i, value);
}

// An empty cell becomes 0, any other its floor. A number cell that
// already holds a whole amount is left alone when no window could see the
// write, which would store the same number: the record is one no window
// shows (`unseen`), or the cell is already changed in the edit in progress
// and nothing listens to the record. An import computes its one record after
// every row; a slip's save computes a return it alone holds.
void floorCell(RecordCells& cells, int i, bool unseen) {
    const QVariant& v = cells.at(i);
    if (store::holdsWholeAmount(cells.record(), i, v) && (unseen || cells.record().quietlyEdited(i))) return;
    cells.write(i, isEmpty(v) ? 0.0 : vb::Int(vb::CDbl(v)));
}

// The period in the family's messages: "SPT Zuvu PPh Pasal 23/26 5/2009
// Pembetulan Ke-0".
QString periodText(int month, int year, int correction) {
    return QStringLiteral("SPT Zuvu PPh Pasal 23/26 %1/%2 Pembetulan Ke-%3")
        .arg(month)
        .arg(year)
        .arg(correction);
}

QString unreadableText(int month, int year, int correction) {
    return QStringLiteral("Data ") + periodText(month, year, correction) +
           QStringLiteral(" Tidak Dapat Dibaca");
}

// The tables by the place of their layout in the family's list, each held
// or made at its first use.
struct Registered {
    const Layout2326* table = nullptr;
    const Layout2326& (*make)() = nullptr;
    const Layout2326* get() const { return make ? &make() : table; }
};
QHash<int, Registered>& layouts() {
    static QHash<int, Registered> all;
    return all;
}

}  // namespace

const Layout2326* layoutOf(CodeSets::Layout layout) {
    for (int i = layout.index(); i >= 0; --i) {
        if (const Layout2326* table = layouts().value(i).get()) return table;
        if (i == 1) break;
    }
    return nullptr;
}

LayoutRegistration::LayoutRegistration(CodeSets::Layout layout, const Layout2326& table) {
    layouts().insert(layout.index(), {&table, nullptr});
}

LayoutRegistration::LayoutRegistration(CodeSets::Layout layout, const Layout2326& (*table)()) {
    layouts().insert(layout.index(), {nullptr, table});
}

LayoutRegistration::LayoutRegistration(QLatin1StringView layoutName, const Layout2326& table)
    : LayoutRegistration(
          CodeSets::layoutNamed(CodeSets::familyOfArticle(CodeSets::Article::PPh23), layoutName), table) {}

LayoutRegistration::LayoutRegistration(QLatin1StringView layoutName, const Layout2326& (*table)())
    : LayoutRegistration(
          CodeSets::layoutNamed(CodeSets::familyOfArticle(CodeSets::Article::PPh23), layoutName), table) {}

QString paymentCode(int taxYear) {
    return taxYear >= 2007 ? QStringLiteral("411124/104") : QStringLiteral("0114/104");
}

Return2326::Return2326(const Layout2326& layout) : layout_(layout), core_(article()) {}

Return2326::~Return2326() = default;

// ---------------------------------------------------------------------------
// Creation, loading, storing, deleting

bool Return2326::create(const QString& npwp, const QString& kind, int month, int year, int correction,
                        const QString& taxKind, const QDate& recorded, const QString& name,
                        const QString& address, const QDate& depositDate) {
    mv::ActionScope scope;
    try {
        store::NewReturn r{npwp,
                           returnForm(),
                           kind,
                           taxKind,
                           month,
                           year,
                           correction,
                           listForm(),
                           listKind(),
                           Family2326::taxKind(),
                           QStringLiteral("SPT Zuvu PPh Pasal 23/26"),
                           recorded,
                           {},
                           {}};
        r.returnText = [&] {
            return store::composeText(
                core_.connection(), layout_.schema,
                {npwp, name, address, month, year, correction, depositDate, depositDate});
        };
        r.headerText = [&] {
            return store::composeText(core_.connection(), listForm(),
                                      {npwp, name, address, month, year, correction, 0, 0, 0, 0});
        };
        store::createReturn(core_.connection(), r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool Return2326::load(const QString& npwp, const QString& kind, int month, int year, int correction,
                      const QString& taxKind) {
    pmk244_ = year >= 2009;
    return core_.loadPeriod(npwp, returnForm(), kind, month, year, correction, taxKind, layout_.schema,
                            unreadableText(month, year, correction));
}

const QString& Return2326::periodQuery() {
    // Word for word the text of ReturnCore::loadPeriod, so that the
    // connection keeps one statement for both.
    static const QString sql = QStringLiteral(
        "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
        "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
        "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?");
    return sql;
}

bool Return2326::loadRow(const mv::Recordset& row, int month, int year, int correction) {
    pmk244_ = year >= 2009;
    core_.clear();
    try {
        mv::Recordset stored = row;
        if (!stored.isEmpty()) stored.moveFirst();
        core_.setRow(stored);
        mv::Recordset form = core_.builder().pBuildSPT(layout_.schema, stored);
        if (form.isNull()) throw mv::Error(mv::err::DataError, unreadableText(month, year, correction));
        if (!stored.isEmpty()) stored.moveFirst();
        if (!form.isEmpty()) form.moveFirst();
        core_.setForm(form);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool Return2326::store() {
    return core_.store();
}

bool Return2326::remove(const QString& npwp, const QString& kind, int month, int year, int correction,
                        const QString& taxKind) {
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        core_.connection().execute(
            QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? "
                           "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' "
                           "AND KD_JENIS_PAJAK = ?"),
            {npwp, returnForm(), kind, month, year, correction, taxKind});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Cells

void Return2326::setValue(QStringView cell, const QVariant& v) {
    core_.set(cell, v);
}

void Return2326::setNumber(QStringView cell, const QVariant& v) {
    try {
        mv::Recordset& rs = core_.form();
        rs.setValue(cell.toString(), vb::CDbl(v));
        for (const FactorLine& line : layout_.factorLines) {
            if (cell.compare(QLatin1StringView(line.gross), Qt::CaseInsensitive) != 0 &&
                cell.compare(QLatin1StringView(line.net), Qt::CaseInsensitive) != 0 &&
                cell.compare(QLatin1StringView(line.rate), Qt::CaseInsensitive) != 0)
                continue;
            // Left to right, unrounded; a Null factor keeps the tax.
            const double tax = vb::CDbl(rs.value(name(line.gross))) * vb::CDbl(rs.value(name(line.net))) *
                               vb::CDbl(rs.value(name(line.rate))) * 0.01 * 0.01;
            rs.setValue(name(line.tax), tax);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QVariant Return2326::value(QStringView cell) const {
    return core_.value(cell);
}

double Return2326::number(QStringView cell) const {
    return core_.number(cell);
}

// ---------------------------------------------------------------------------
// Computation

// Every save loads the return afresh, and each load of one schema gives a
// record with the same field list: the places of the layout's cells are
// found once per layout and list, not once per load (store::keptForFields).
struct Return2326::KeptCells {
    QHash<const char*, int> index;
    // The fields of the computation's cells, in the one order it visits them.
    std::vector<int> computeFields;
};

// What is kept for a layout: one owner for each registered layout (each
// stands for the whole run), another for each return of any other.
const store::KeptFor& Return2326::keptFor() const {
    struct Owner {
        const Layout2326* table = nullptr;
        store::KeptFor kept;
    };
    static QHash<int, Owner> registered;
    for (auto it = layouts().cbegin(); it != layouts().cend(); ++it) {
        const Layout2326* table = it.value().get();
        if (&layout_ != table) continue;
        // A table registered anew in the place of another has an owner of
        // its own (a copy of an owner is a new one).
        if (registered.value(it.key()).table != table) {
            registered.remove(it.key());
            registered.insert(it.key(), Owner{table, {}});
        }
        return registered[it.key()].kept;
    }
    return own_;
}

std::shared_ptr<Return2326::KeptCells> Return2326::keptCells() {
    return store::keptForFields<KeptCells>(keptFor(), core_.form());
}

int Return2326::cellIndex(const char* cell) {
    // Kept by address only for the library's own names.
    if (!store::fixedText(cell)) return fieldOf(core_.form(), cell);
    const std::shared_ptr<KeptCells> k = keptCells();
    auto it = k->index.constFind(cell);
    if (it == k->index.cend()) it = k->index.insert(cell, fieldOf(core_.form(), cell));
    return *it;
}

bool Return2326::compute() {
    try {
        // The cells come in the same order every time: the first computation
        // of a schema's records finds their fields, the others read them in
        // turn.
        const std::shared_ptr<KeptCells> kept = keptCells();
        std::vector<int>& fields = kept->computeFields;
        std::size_t next = 0;
        // Asked for every cell: made part of the loops that ask, as a call
        // of its own costs more than the look.
        const auto at = [&](const char* cell) __attribute__((always_inline)) {
            if (next == fields.size()) [[unlikely]]
                fields.push_back(cellIndex(cell));
            return fields[next++];
        };
        RecordCells rs(core_.form());
        const Layout2326& l = layout_;
        static const QVariant noService = QStringLiteral("00");
        static const QVariant noText = QString(QLatin1StringView(""));
        static const QVariant nought = 0.0;
        for (const char* c : l.serviceCodes) defaultIfEmpty(rs, at(c), noService);
        for (const char* c : l.texts) defaultIfEmpty(rs, at(c), noText);
        const int year = at(l.yearCell);
        defaultIfEmpty(rs, year, 0);
        const QVariant code = paymentCode(vb::CLng(rs.at(year)));
        for (const char* c : l.paymentCodes) defaultIfEmpty(rs, at(c), code);
        for (const char* c : l.gross) floorCell(rs, at(c), unseen_);
        for (const char* c : l.nets) defaultIfEmpty(rs, at(c), nought);
        for (const char* c : l.rates) defaultIfEmpty(rs, at(c), nought);
        for (const char* c : l.taxes) floorCell(rs, at(c), unseen_);
        for (const char* c : l.counts) defaultIfEmpty(rs, at(c), nought);
        for (const TickDefault& t : l.ticks) defaultIfEmpty(rs, at(t.cell), t.value);
        for (const TotalCell& t : l.totals) {
            double sum = 0;
            for (const char* c : t.terms) sum += vb::CDbl(rs.at(at(c)));
            rs.write(at(t.cell), sum);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rates

void Return2326::holdRates(bool held) {
    ratesHeld_ = held;
    netsHeld_ = false;
    heldRows_.clear();
    heldServiceRows_.clear();
}

const QList<RateSettings::Row>* Return2326::rateRows(int article) {
    if (ratesHeld_)
        for (const auto& [held, rows] : heldRows_)
            if (held == article) return &rows;
    std::optional<QList<RateSettings::Row>> rows = RateSettings::rowsOf(core_.connection(), article);
    if (!rows) return nullptr;
    if (!ratesHeld_) {
        readRows_ = std::move(*rows);
        return &readRows_;
    }
    heldRows_.append({article, std::move(*rows)});
    return &heldRows_.back().second;
}

std::optional<double> Return2326::defaultRate(int article, const QString& item) {
    const QList<RateSettings::Row>* rows = rateRows(article);
    if (!rows) return std::nullopt;
    try {
        const RateSettings::Row* row = RateSettings::firstOf(*rows, item);
        return row ? vb::CDbl(row->grossRate) : 0.0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<double> Return2326::serviceRate(int article, const QString& code) {
    const ServiceRates::Table table = ServiceRates::tableOf(pmk244_);
    if (!ratesHeld_) return ServiceRates::firstRate(core_.connection(), table, article, code);
    for (const HeldServiceRows& h : heldServiceRows_)
        if (h.table == table && h.article == article) return ServiceRates::firstRate(h.rows, code);
    std::optional<QList<ServiceRates::Row>> rows = ServiceRates::rowsOf(core_.connection(), table, article);
    if (!rows) return std::nullopt;
    heldServiceRows_.append({table, article, std::move(*rows)});
    return ServiceRates::firstRate(heldServiceRows_.back().rows, code);
}

bool Return2326::readServiceNets() {
    return ServiceRates::readNets(core_.connection(), ServiceRates::tableOf(pmk244_), article(),
                                  serviceNets_);
}

bool Return2326::fillRates() {
    // The reference rates of the services are read only by a layout whose
    // rate items have services lines (the older layout has none).
    const bool services = std::any_of(layout_.rateItems.begin(), layout_.rateItems.end(),
                                      [](const RateItem& r) { return r.rule == RateRule::Services; });
    if (services && !netsHeld_) {
        if (!readServiceNets()) return false;
        netsHeld_ = ratesHeld_;
    }
    // The articles of the layout's items, each read once.
    QList<int> articles;
    for (const RateItem& r : layout_.rateItems)
        if (!articles.contains(r.article)) articles << r.article;
    QList<QList<RateSettings::Row>> rows;
    bool any = false;
    for (int a : articles) {
        const QList<RateSettings::Row>* read = rateRows(a);
        if (!read) return false;
        any = any || !read->isEmpty();
        rows << *read;
    }
    try {
        mv::Recordset& rs = core_.form();
        if (!any) {
            for (const char* c : layout_.zeroedRates) rs.setValue(cellIndex(c), 0.0);
            return true;
        }
        for (qsizetype a = 0; a < articles.size(); ++a) {
            for (const RateSettings::Row& row : rows[a]) {
                const RateItem* item = nullptr;
                for (const RateItem& r : layout_.rateItems)
                    if (r.article == articles[a] && row.item == QLatin1StringView(r.item)) item = &r;
                if (!item) continue;
                if (item->rule == RateRule::Services && pmk244_) {
                    for (const char* c : item->rateCells) rs.setValue(cellIndex(c), layout_.servicesRate);
                    for (const char* c : item->netCells) rs.setValue(cellIndex(c), 0.0);
                    continue;
                }
                const double rate = vb::CDbl(row.grossRate);
                for (const char* c : item->rateCells) rs.setValue(cellIndex(c), rate);
                if (item->rule == RateRule::Services)
                    for (size_t i = 0; i < item->netCells.size() && i < serviceNets_.size(); ++i)
                        rs.setValue(cellIndex(item->netCells[i]), serviceNets_[i]);
            }
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

int Return2326::latestCorrection(const QString& npwp, const QString& form, int month, int year) {
    try {
        const QVariant max = core_.connection().scalar(
            QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE "
                           "NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
            {npwp, form, month, year});
        return vb::IsNull(max) ? -1 : max.toInt();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return CGeneralClass::kQueryFailed;
    }
}

// ---------------------------------------------------------------------------
// Correction copy

bool Return2326::copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
                      int year, int correction) {
    store::CorrectionCopy c{sourceNpwp,
                            targetNpwp,
                            taxKind,
                            month,
                            year,
                            correction,
                            true,
                            provisionalNoBukti(),
                            QStringLiteral("SPT Zuvu PPh Pasal 23/26"),
                            {}};
    // Only slips and attachments numbered "-" are still being entered: the
    // return, the list header and the services list carry it too.
    const QStringList numbered = numberedForms();
    for (const CopyForm& f : layout_.copyForms)
        c.forms.append({name(f.form), name(f.schema), QStringLiteral("NPWP"),
                        numbered.contains(name(f.form), Qt::CaseInsensitive)});
    return core_.copy(c);
}

// ---------------------------------------------------------------------------
// Counts

std::optional<double> Return2326::paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                               bool total) {
    return core_.paymentSlips(npwp, month, year, total);
}

std::optional<double> Return2326::transfers(const QString& npwp, int art, int month, int year, bool total) {
    return core_.transfers(npwp, art, month, year, total);
}

std::optional<double> Return2326::slips(const QString& npwp, int correction, int month, int year,
                                        const QStringList& forms) {
    return core_.slips(npwp, correction, month, year, forms, provisionalNoBukti());
}

// ---------------------------------------------------------------------------
// Reporting

QString Return2326::foldedText(const Layout2326& layout, const mv::Recordset& record) {
    return foldedItems(
        layout.report ? std::span<const ReportItem>(layout.report()) : std::span<const ReportItem>(), record);
}

QString Return2326::foldedItems(std::span<const ReportItem> report, const mv::Recordset& record) {
    // The terms' names, made once per list of items (a file folds every one
    // of its PPh 23 slips). A list is known by its terms themselves, never by
    // where it stands: the tables' vectors live on the heap, and a freed one's
    // place may hold another list. Only a list whose terms are all fixed
    // texts is kept, so that its terms' addresses are those texts.
    struct Known {
        std::vector<ReportItem> items;
        QList<std::array<QString, 3>> names;
    };
    thread_local std::vector<Known> known;
    const auto sameTerms = [](const ReportItem& a, const ReportItem& b) { return a.terms == b.terms; };
    auto it = std::find_if(known.begin(), known.end(), [&](const Known& k) {
        return std::equal(k.items.begin(), k.items.end(), report.begin(), report.end(), sameTerms);
    });
    Known fresh;
    if (it == known.end()) {
        bool fixed = true;
        for (const ReportItem& item : report) {
            std::array<QString, 3> terms;
            for (size_t k = 0; k < terms.size(); ++k)
                if (item.terms[k]) {
                    terms[k] = name(item.terms[k]);
                    fixed = fixed && store::fixedText(item.terms[k]);
                }
            fresh.names << terms;
        }
        if (fixed) {
            fresh.items.assign(report.begin(), report.end());
            known.push_back(std::move(fresh));
            it = known.end() - 1;
        }
    }
    const QList<std::array<QString, 3>>& names = it == known.end() ? fresh.names : it->names;
    QVariantList values;
    values.reserve(names.size());
    for (const std::array<QString, 3>& terms : names) {
        if (terms[1].isNull()) {
            values << record.value(terms[0]);
            continue;
        }
        double sum = 0;
        for (const QString& term : terms) {
            if (term.isNull()) break;
            const QVariant v = record.value(term);
            if (isEmpty(v)) throw mv::invalidUseOfNullError();
            sum += vb::CDbl(v);
        }
        values << sum;
    }
    return mv::stored::join(values);
}

std::optional<QString> Return2326::reportText(const QString& npwp, const QString& kind, int month, int year,
                                              int correction, const QString& taxKind) {
    if (!load(npwp, kind, month, year, correction, taxKind)) return std::nullopt;
    std::optional<QString> text;
    try {
        const mv::Recordset& form = core_.form();
        text = form.isEmpty() ? QString() : foldedText(layout_, form);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    // The object holds no loaded return afterwards.
    core_.clear();
    return text;
}
