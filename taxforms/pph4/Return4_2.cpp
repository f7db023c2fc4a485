#include "Return4_2.h"

#include <QHash>
#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "DocumentStore.h"
#include "Family4_2.h"
#include "RateSettings.h"
#include "Recompute4_2.h"
#include "ReturnCells.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family4_2;
using namespace Return4_2Cells;
using namespace returncells;

namespace {

QString periodText(int month, int year, int correction) {
    return QStringLiteral("%1 %2/%3 Pembetulan Ke-%4").arg(caption()).arg(month).arg(year).arg(correction);
}

QString unreadableText(int month, int year, int correction) {
    return QStringLiteral("Data ") + periodText(month, year, correction) +
           QStringLiteral(" Tidak Dapat Dibaca");
}

// The stock exchanges in the order of their ID; an empty table gets the two
// exchanges every installation starts with.
QStringList exchanges(const mv::Connection& cn) {
    QStringList names;
    mv::Cursor c = cn.cursor(QStringLiteral("SELECT BURSA FROM BURSA ORDER BY ID"));
    while (c.next()) names << c.value(0).toString();
    if (!names.isEmpty()) return names;
    names = {QStringLiteral("JAKARTA"), QStringLiteral("SURABAYA")};
    mv::Statement insert = cn.prepare(QStringLiteral("INSERT INTO BURSA (BURSA, ID) VALUES (?, ?)"));
    for (qsizetype i = 0; i < names.size(); ++i) insert.exec({names[i], int(i + 1)});
    return names;
}

}  // namespace

Return4_2::Return4_2(const Layout4_2& layout) : layout_(layout), core_(article()) {}

Return4_2::~Return4_2() = default;

void Return4_2::header(const mv::Recordset& rs) {
    core_.setRow(rs);
    loadedRows_ = rs.isNull() ? 0 : rs.recordCount();
}

// ---------------------------------------------------------------------------
// Creation, loading, storing, deleting

bool Return4_2::create(const QString& npwp, const QString& kind, int month, int year, int correction,
                       const QString& taxKind, const QString& nm, const QString& address,
                       const QDate& depositDate, const QDate& recorded) {
    mv::ActionScope scope;
    try {
        const QString family = Family4_2::taxKind();
        store::NewReturn r{npwp, returnForm(), kind, taxKind,   month,    year, correction,
                           {},   {},           {},   caption(), recorded, {},   {}};
        r.returnText = [&] {
            return store::composeText(core_.connection(), layout_.schema,
                                      {npwp, nm, address, month, year, depositDate, depositDate, correction});
        };
        const QVariantList head{npwp, nm, address, month, year, correction};
        auto text = [&](QLatin1StringView form, const QVariantList& tail) {
            return [&, form, tail] {
                return store::composeText(core_.connection(), QString(form), head + tail);
            };
        };
        const QVariantList twoTotals{0, 0};
        const QVariantList fourTotals{0, 0, 0, 0};
        r.headers
            << store::NewHeader{kSspDocuments,
                                kSspLines,
                                QString(kRentListForm),
                                QString(kRentListKind),
                                family,
                                {},
                                text(kRentListForm, twoTotals)}
            << store::NewHeader{kSspDocuments,
                                kSspLines,
                                QString(kConstructionListForm),
                                QString(kConstructionListKind),
                                family,
                                {},
                                text(kConstructionListForm, twoTotals)}
            << store::NewHeader{kDocuments, kLines, QString(kSlipListForm),         QString(kSlipListKind),
                                family,     {},     text(kSlipListForm, fourTotals)}
            << store::NewHeader{
                   kDocuments, kLines, QString(kBrokerListForm),         QString(kBrokerListKind),
                   family,     {},     text(kBrokerListForm, fourTotals)};
        const QStringList names = exchanges(core_.connection());
        for (qsizetype p = 0; p < names.size(); ++p) {
            const QString exchange = names[p].trimmed();
            r.headers << store::NewHeader{kDocuments,
                                          kLines,
                                          QString(kShareListForm),
                                          exchangeKind(int(p + 1)),
                                          family,
                                          exchange,
                                          text(kShareListForm, QVariantList{exchange} + fourTotals)};
        }
        store::createReturn(core_.connection(), r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool Return4_2::load(const QString& npwp, const QString& kind, int month, int year, int correction,
                     const QString& taxKind) {
    ownRecord_ = false;
    const bool loaded = core_.loadPeriod(npwp, returnForm(), kind, month, year, correction, taxKind,
                                         layout_.schema, unreadableText(month, year, correction));
    loadedRows_ = core_.row().isNull() ? 0 : core_.row().recordCount();
    return loaded;
}

bool Return4_2::loadRow(const mv::Recordset& stored, int month, int year, int correction) {
    core_.clear();
    loadedRows_ = 0;
    ownRecord_ = false;
    try {
        mv::Recordset row = stored;
        if (!row.isEmpty()) row.moveFirst();
        mv::Recordset form = core_.builder().pBuildSPT(layout_.schemaName, row);
        if (form.isNull()) throw dataError(unreadableText(month, year, correction));
        if (!row.isEmpty()) row.moveFirst();
        if (!form.isEmpty()) form.moveFirst();
        core_.setRow(row);
        core_.setForm(form);
        loadedRows_ = row.recordCount();
        ownRecord_ = true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool Return4_2::loadNumbered(const QString& npwp, const QString& noBukti, const QString& correction) {
    ownRecord_ = false;
    const bool loaded =
        core_.load(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                  "AND NOBUKTI = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                   {npwp, returnForm(), noBukti, correction}, layout_.schema,
                   QStringLiteral("Data ") + caption() + QStringLiteral(" Tidak Dapat Dibaca"), false);
    loadedRows_ = core_.row().isNull() ? 0 : core_.row().recordCount();
    return loaded;
}

bool Return4_2::store() {
    // Never one return's text into another return's row.
    if (loadedRows_ > 1) {
        mv::showError(
            dataError(caption() + QStringLiteral(" Yang Dibuka Lebih Dari Satu, Data Tidak Disimpan")));
        return false;
    }
    return core_.store();
}

bool Return4_2::removeFormRows(const QString& form, int month, int year, int correction) {
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        core_.connection().execute(
            QStringLiteral("DELETE FROM DAT_FORM WHERE NmForm = ? AND MsPjk = ? AND ThPjk = ? AND "
                           "CorrSEQ = ?"),
            {form, month, year, correction});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Cells

void Return4_2::setValue(QStringView cell, const QVariant& v) {
    core_.set(cell, v);
}

void Return4_2::setNumber(QStringView cell, double v) {
    core_.set(cell, v);
}

QVariant Return4_2::value(QStringView cell) const {
    return core_.value(cell);
}

double Return4_2::number(QStringView cell) const {
    return core_.number(cell);
}

qint16 Return4_2::tick(QStringView cell) {
    try {
        mv::Recordset& rs = core_.form();
        const int i = fieldOf(rs, cell.toString());
        if (isEmpty(rs.value(i))) rs.setValue(i, qint16(1));
        return vb::CInt(rs.value(i));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

void Return4_2::missing(QStringView cell) const {
    mv::showError(mv::Error(mv::err::ItemNotFound,
                            QStringLiteral("Item cannot be found in the collection corresponding to the "
                                           "requested name or ordinal (%1).")
                                .arg(cell)));
}

// ---------------------------------------------------------------------------
// Computation

// A slip's save loads the return afresh, and each load of a layout's schema
// gives a record with the same field list: the fields of the cells the
// computation and the carry reach are found once per layout and list, not
// once per load and value (store::keptForFields).
struct Return4_2::KeptFields {
    // In the one order the computation visits its cells, and whether each
    // is a number field (a whole amount there needs no floor again).
    std::vector<int> places;
    std::vector<char> numberFields;
    // The cells a carry moves, by their names in the line map's tables.
    QHash<const char*, int> index;
    // The base, rate and tax of each line a carry reaches.
    QHash<const LineMap4_2::Line*, std::array<int, 3>> lines;
    // The rate settings' form and item codes the line map names.
    QHash<const char*, QString> names;
    // Whether each field is a number field, by field, as a carry asks (-1:
    // not asked yet).
    std::vector<signed char> numbers;
    bool numberField(const mv::Recordset& rs, int i) {
        if (numbers.empty()) numbers.assign(size_t(rs.fields().size()), -1);
        signed char& n = numbers[size_t(i)];
        if (n < 0) n = rs.field(i).type == mv::FieldType::Double;
        return n == 1;
    }
};

std::shared_ptr<Return4_2::KeptFields> Return4_2::keptFields() {
    return store::keptForFields<KeptFields>(layout_.kept, core_.form());
}

namespace {

// Whether a double is a whole number (finite, its own floor), by the test
// of its conversion where it is small enough for one: the computation asks
// it of every amount of the return.
bool isWhole(double x) {
    constexpr double kAllWhole = 4503599627370496.0;  // 2^52: every double from here on is whole
    if (std::fabs(x) < kAllWhole) return double(qint64(x)) == x;
    return std::isfinite(x);
}

}  // namespace

bool Return4_2::compute() {
    try {
        mv::Recordset& rs = core_.form();
        // The first computation of a list finds each cell's field as it
        // comes to it (a cell the record lacks stops it there, as it stops
        // every later one), the others read them in turn.
        const std::shared_ptr<KeptFields> kept = keptFields();
        std::vector<int>& places = kept->places;
        std::vector<char>& numberFields = kept->numberFields;
        std::size_t next = 0;
        // The cell's turn in `places`.
        const auto at = [&](const char* cell) {
            if (next == places.size()) {
                const int i = fieldOf(rs, cell);
                places.push_back(i);
                numberFields.push_back(rs.field(i).type == mv::FieldType::Double);
            }
            return next++;
        };
        // Each cell is read where it lies, not copied out (its field was
        // found in the record's own list); a write may move the values, so
        // they are looked up again after each.
        const QVariantList* values = &rs.currentValues();
        const auto write = [&](int i, const QVariant& v) {
            rs.setValue(i, v);
            values = &rs.currentValues();
        };
        for (const Cell& c : layout_.cells) {
            const std::size_t k = at(c.name);
            const int i = places[k];
            const QVariant& v = (*values)[i];
            // Most cells hold an amount, which is never empty: a whole one
            // in a number field of a record read here stays as it is.
            if (const double* x = heldDouble(v)) {
                if (c.whole && !(ownRecord_ && numberFields[k] && isWhole(*x)))
                    write(i, vb::Int(vb::CDbl(v)));
                continue;
            }
            if (isEmpty(v))
                write(i, c.empty);
            else if (c.whole && !(ownRecord_ && store::holdsWholeAmount(rs, i, v)))
                write(i, vb::Int(vb::CDbl(v)));
        }
        double sum = 0;
        for (const char* c : layout_.totalTerms) {
            const QVariant& v = (*values)[places[at(c)]];
            const double* x = heldDouble(v);
            sum += x && std::isfinite(*x) ? *x : vb::CDbl(v);
        }
        rs.setValue(places[at("JmlB5")], sum);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rates

std::optional<double> Return4_2::defaultRate(int art, const QString& item, const QString& form) {
    return core_.defaultRate(art, item, form);
}

bool Return4_2::fillRates() {
    return core_.fillRates(layout_.rateEntries, layout_.zeroedRates);
}

// ---------------------------------------------------------------------------
// Carry

bool Return4_2::carry(const LineMap4_2::Placements& change, int slipCountChange) {
    try {
        mv::Recordset& rs = core_.form();
        const std::shared_ptr<KeptFields> held = keptFields();
        KeptFields& kept = *held;
        // Kept by address only for the library's own names and lines.
        const auto field = [&](const char* cell) {
            if (!store::fixedText(cell)) return fieldOf(rs, cell);
            auto it = kept.index.constFind(cell);
            if (it == kept.index.cend()) it = kept.index.insert(cell, fieldOf(rs, cell));
            return *it;
        };
        const auto fieldsOf = [&](const LineMap4_2::Line& line) -> std::array<int, 3> {
            if (!store::fixedData(&line)) return {field(line.base), field(line.rate), field(line.tax)};
            auto it = kept.lines.constFind(&line);
            if (it == kept.lines.cend())
                it = kept.lines.insert(&line, {field(line.base), field(line.rate), field(line.tax)});
            return *it;
        };
        // An empty amount stops the carry. Read where it lies, as the
        // computation reads: a write may move the values, so they are
        // looked up again after each.
        const QVariantList* values = &rs.currentValues();
        const auto get = [&](int i) {
            const QVariant& v = (*values)[i];
            if (const double* x = heldDouble(v); x && std::isfinite(*x)) return *x;
            if (isEmpty(v)) throw mv::invalidUseOfNullError();
            return vb::CDbl(v);
        };
        // The rate settings' codes of the line map, as texts made once.
        QString made;
        const auto text = [&](const char* code) -> const QString& {
            if (!store::fixedText(code)) return made = name(code);
            auto it = kept.names.constFind(code);
            if (it == kept.names.cend()) it = kept.names.insert(code, name(code));
            return *it;
        };
        // A record nothing listens to leaves out a write of what a cell
        // already holds, bit for bit (most rates stay as they were).
        const auto put = [&](int i, double v) {
            if (ownRecord_ && kept.numberField(rs, i)) {
                const QVariant& now = (*values)[i];
                if (vb::detail::typeIdOf(now) == QMetaType::Double &&
                    std::bit_cast<quint64>(*static_cast<const double*>(now.constData())) ==
                        std::bit_cast<quint64>(v))
                    return;
            }
            rs.setValue(i, v);
            values = &rs.currentValues();
        };
        const auto add = [&](int i, double by) { put(i, get(i) + by); };
        for (const LineMap4_2::Placement& p : change) {
            const LineMap4_2::Line& line = *p.line;
            const auto [baseCell, rateCell, taxCell] = fieldsOf(line);
            add(baseCell, p.base);
            add(taxCell, p.tax);
            const double base = get(baseCell);
            const double tax = get(taxCell);
            double fallback = 0;
            if (LineMap4_2::needsDefaultRate(line, base)) {
                const auto rate = defaultRate(article(), text(p.rateItem), text(p.rateForm));
                if (!rate) return false;
                fallback = *rate;
            }
            put(rateCell, LineMap4_2::rateOf(line, base, tax, fallback));
        }
        if (slipCountChange != 0) add(field(layout_.slipCount), slipCountChange);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Every slip-fed line from its stored documents (Recompute4_2), rates the
// plain quotient where the base is not 0, the count of slips that of its
// documents. The record is neither normalised nor stored; a failure leaves
// it to the caller to store nothing.
bool Return4_2::recompute(int month, int year, int correction) {
    try {
        const mv::Recordset& form = core_.form();
        if (form.isNull() || form.isEmpty())
            throw dataError(QStringLiteral("Data ") + periodText(month, year, correction) +
                            QStringLiteral(" Tidak Ada"));
        const QVariant npwp = form.value(QStringLiteral("NPWP"));
        if (vb::IsNull(npwp)) throw mv::invalidUseOfNullError();
        const Recompute4_2::Sums sums = Recompute4_2::read(
            core_.connection(), core_.builder(), vb::CStr(npwp), month, year, correction, layout_.layout);
        store::StoredCells cells(core_.form());
        for (const Recompute4_2::LineSum& s : sums.lines) {
            cells.set(s.line->base, s.base);
            cells.set(s.line->tax, s.tax);
            if (const auto rate = Recompute4_2::rateOf(s.base, s.tax)) cells.set(s.line->rate, *rate);
        }
        cells.set(layout_.slipCount, sums.slips);
    } catch (const Recompute4_2::BuildFailed&) {
        return false;  // the builder has shown why
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Correction copies

namespace {

QStringList formsOf(std::span<const CopyForm> forms) {
    QStringList codes;
    for (const CopyForm& f : forms) codes << name(f.form);
    return codes;
}

}  // namespace

bool Return4_2::copy(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind, int month,
                     int year, int correction) {
    store::CorrectionCopy c{
        sourceNpwp,           targetNpwp, taxKind, month, year, correction, sourceNpwp != targetNpwp,
        provisionalNoBukti(), caption(),  {}};
    for (const CopyForm& f : layout_.copyForms)
        c.forms.append({name(f.form), name(f.schema), QStringLiteral("NPWP"),
                        isProvisional(name(f.form), provisionalNoBukti())});
    // A correction spans both stores: the self-paid records of the target
    // refuse the copy too.
    c.alsoEmpty = {{kSspDocuments, formsOf(layout_.selfPaidForms)},
                   {kSspLines, formsOf(layout_.selfPaidForms)}};
    return core_.copy(c);
}

bool Return4_2::copySelfPaid(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind,
                             int month, int year, int correction) {
    store::CorrectionCopy c{
        sourceNpwp,           targetNpwp, taxKind, month, year, correction, sourceNpwp != targetNpwp,
        provisionalNoBukti(), caption(),  {}};
    for (const CopyForm& f : layout_.selfPaidForms)
        c.forms.append({name(f.form), name(f.schema), QStringLiteral("npwp"),
                        isProvisional(name(f.form), provisionalNoBukti())});
    c.documents = kSspDocuments;
    c.lines = kSspLines;
    return core_.copy(c);
}

// ---------------------------------------------------------------------------
// Counts

std::optional<double> Return4_2::paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                              bool total) {
    return core_.paymentSlips(npwp, month, year, total);
}

std::optional<double> Return4_2::transfers(const QString& npwp, int art, int month, int year, bool total) {
    return core_.transfers(npwp, art, month, year, total);
}

std::optional<double> Return4_2::slips(const QString& npwp, int correction, int month, int year) {
    return core_.slips(npwp, correction, month, year, slipForms(), provisionalNoBukti());
}
