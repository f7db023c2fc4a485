#include "Return4_2.h"

#include "DocumentStore.h"
#include "Family4_2.h"
#include "PaymentCounts.h"
#include "RateSettings.h"
#include "Recompute4_2.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family4_2;
using namespace Return4_2Cells;

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

bool isEmpty(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v);
}

// The cell's field, raising the data layer's "Item cannot be found" for a
// cell the record lacks.
int fieldOf(const mv::Recordset& rs, const QString& cell) {
    const int i = rs.fieldIndex(cell);
    if (i < 0) rs.value(cell);
    return i;
}

mv::Error dataError(const QString& text) {
    return mv::Error(mv::err::DataError, text);
}

QString periodText(int month, int year, int correction) {
    return QStringLiteral("%1 %2/%3 Pembetulan Ke-%4").arg(caption()).arg(month).arg(year).arg(correction);
}

const QString kDocuments = QStringLiteral("DS_FORM_INDUK");
const QString kLines = QStringLiteral("DS_FORM_LAMPIRAN");
const QString kSelfPaidDocuments = QStringLiteral("DAT_SSP_PPh22");
const QString kSelfPaidLines = QStringLiteral("LAMPIRAN_SSP_PPh22");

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

Return4_2::Return4_2(const Layout4_2& layout) : layout_(layout) {
    cn_ = store::openConnection();
}

Return4_2::~Return4_2() = default;

void Return4_2::header(const mv::Recordset& rs) {
    row_ = rs;
    seen_.clear();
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
            return store::composeText(cn_, layout_.schema,
                                      {npwp, nm, address, month, year, depositDate, depositDate, correction});
        };
        const QVariantList head{npwp, nm, address, month, year, correction};
        auto text = [&](QLatin1StringView form, const QVariantList& tail) {
            return [&, form, tail] { return store::composeText(cn_, QString(form), head + tail); };
        };
        const QVariantList twoTotals{0, 0};
        const QVariantList fourTotals{0, 0, 0, 0};
        r.headers
            << store::NewHeader{kSelfPaidDocuments,
                                kSelfPaidLines,
                                QString(kRentListForm),
                                QString(kRentListKind),
                                family,
                                {},
                                text(kRentListForm, twoTotals)}
            << store::NewHeader{kSelfPaidDocuments,
                                kSelfPaidLines,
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
        const QStringList names = exchanges(cn_);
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
        store::createReturn(cn_, r);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool Return4_2::load(const QString& npwp, const QString& kind, int month, int year, int correction,
                     const QString& taxKind) {
    row_ = {};
    seen_.clear();
    form_ = {};
    loadedRows_ = 0;
    try {
        row_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                        "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                        "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                         {npwp, returnForm(), kind, month, year, correction, taxKind});
        loadedRows_ = row_.recordCount();
        if (!row_.isEmpty()) row_.moveFirst();
        form_ = builder_.pBuildSPT(layout_.schema, row_);
        if (!row_.isEmpty()) row_.moveFirst();
        if (form_.isNull())
            throw dataError(QStringLiteral("Data ") + periodText(month, year, correction) +
                            QStringLiteral(" Tidak Dapat Dibaca"));
        if (!form_.isEmpty()) form_.moveFirst();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool Return4_2::loadNumbered(const QString& npwp, const QString& noBukti, const QString& correction) {
    row_ = {};
    seen_.clear();
    form_ = {};
    loadedRows_ = 0;
    try {
        row_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                        "AND NOBUKTI = ? AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                         {npwp, returnForm(), noBukti, correction});
        loadedRows_ = row_.recordCount();
        if (!row_.isEmpty()) row_.moveFirst();
        form_ = builder_.pBuildSPT(layout_.schema, row_);
        if (!row_.isEmpty()) row_.moveFirst();
        if (form_.isNull())
            throw dataError(QStringLiteral("Data ") + caption() + QStringLiteral(" Tidak Dapat Dibaca"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool Return4_2::store() {
    mv::ActionScope scope;
    // Never one return's text into another return's row.
    if (loadedRows_ > 1) {
        mv::showError(
            dataError(caption() + QStringLiteral(" Yang Dibuka Lebih Dari Satu, Data Tidak Disimpan")));
        return false;
    }
    if (!store::saveFormText(cn_, builder_, form_, row_, seen_)) return false;
    return scope.commit();
}

bool Return4_2::removeFormRows(const QString& form, int month, int year, int correction) {
    mv::ActionScope scope;
    try {
        cn_.execute(QStringLiteral("DELETE FROM DAT_FORM WHERE NmForm = ? AND MsPjk = ? AND ThPjk = ? AND "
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
    store::setCell(form_, cell, v);
}

void Return4_2::setNumber(QStringView cell, double v) {
    store::setCell(form_, cell, v);
}

QVariant Return4_2::value(QStringView cell) const {
    return store::variantCell(form_, cell);
}

double Return4_2::number(QStringView cell) const {
    return store::doubleCell(form_, cell);
}

qint16 Return4_2::tick(QStringView cell) {
    try {
        const int i = fieldOf(form_, cell.toString());
        if (isEmpty(form_.value(i))) form_.setValue(i, qint16(1));
        return vb::CInt(form_.value(i));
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

bool Return4_2::compute() {
    try {
        mv::Recordset& rs = form_;
        for (const Cell& c : layout_.cells) {
            const int i = fieldOf(rs, name(c.name));
            const QVariant v = rs.value(i);
            if (isEmpty(v))
                rs.setValue(i, c.empty);
            else if (c.whole)
                rs.setValue(i, vb::Int(vb::CDbl(v)));
        }
        double sum = 0;
        for (const char* c : layout_.totalTerms) sum += vb::CDbl(rs.value(name(c)));
        rs.setValue(QStringLiteral("JmlB5"), sum);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rates

std::optional<double> Return4_2::defaultRate(int art, const QString& item, const QString& form) {
    return RateSettings::defaultRate(cn_, art, item, form);
}

bool Return4_2::fillRates() {
    return RateSettings::fill(cn_, article(), form_, layout_.rateEntries, layout_.zeroedRates);
}

// ---------------------------------------------------------------------------
// Carry

bool Return4_2::carry(const LineMap4_2::Placements& change, int slipCountChange) {
    try {
        store::StoredCells cells(form_);
        for (const LineMap4_2::Placement& p : change) {
            const LineMap4_2::Line& line = *p.line;
            cells.add(line.base, p.base);
            cells.add(line.tax, p.tax);
            const double base = cells.get(line.base);
            const double tax = cells.get(line.tax);
            double fallback = 0;
            if (LineMap4_2::needsDefaultRate(line, base)) {
                const auto rate = defaultRate(article(), name(p.rateItem), name(p.rateForm));
                if (!rate) return false;
                fallback = *rate;
            }
            cells.set(line.rate, LineMap4_2::rateOf(line, base, tax, fallback));
        }
        if (slipCountChange != 0) cells.add("C4", slipCountChange);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Every slip-fed line from its stored documents (Recompute4_2), rates the
// plain quotient where the base is not 0, C4 the count of slips. The record
// is neither normalised nor stored; a failure leaves it to the caller to
// store nothing.
bool Return4_2::recompute(int month, int year, int correction) {
    try {
        if (form_.isNull() || form_.isEmpty())
            throw dataError(QStringLiteral("Data ") + periodText(month, year, correction) +
                            QStringLiteral(" Tidak Ada"));
        const QVariant npwp = form_.value(QStringLiteral("NPWP"));
        if (vb::IsNull(npwp)) throw mv::invalidUseOfNullError();
        const Recompute4_2::Sums sums =
            Recompute4_2::read(cn_, builder_, vb::CStr(npwp), month, year, correction, layout_.layout2009);
        store::StoredCells cells(form_);
        for (const Recompute4_2::LineSum& s : sums.lines) {
            cells.set(s.line->base, s.base);
            cells.set(s.line->tax, s.tax);
            if (const auto rate = Recompute4_2::rateOf(s.base, s.tax)) cells.set(s.line->rate, *rate);
        }
        cells.set("C4", sums.slips);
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
    mv::ActionScope scope;
    try {
        store::CorrectionCopy c{
            sourceNpwp,           targetNpwp, taxKind, month, year, correction, sourceNpwp != targetNpwp,
            provisionalNoBukti(), caption(),  {}};
        for (const CopyForm& f : layout_.copyForms)
            c.forms.append({name(f.form), name(f.schema), QStringLiteral("NPWP"),
                            isProvisional(name(f.form), provisionalNoBukti())});
        // A correction spans both stores: the self-paid records of the
        // target refuse the copy too.
        c.alsoEmpty = {{kSelfPaidDocuments, formsOf(layout_.selfPaidForms)},
                       {kSelfPaidLines, formsOf(layout_.selfPaidForms)}};
        store::copyCorrection(cn_, builder_, c);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool Return4_2::copySelfPaid(const QString& sourceNpwp, const QString& targetNpwp, const QString& taxKind,
                             int month, int year, int correction) {
    mv::ActionScope scope;
    try {
        store::CorrectionCopy c{
            sourceNpwp,           targetNpwp, taxKind, month, year, correction, sourceNpwp != targetNpwp,
            provisionalNoBukti(), caption(),  {}};
        for (const CopyForm& f : layout_.selfPaidForms)
            c.forms.append({name(f.form), name(f.schema), QStringLiteral("npwp"),
                            isProvisional(name(f.form), provisionalNoBukti())});
        c.documents = kSelfPaidDocuments;
        c.lines = kSelfPaidLines;
        store::copyCorrection(cn_, builder_, c);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Counts

std::optional<double> Return4_2::paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                              bool total) {
    return PaymentCounts::paymentSlips(cn_, article(), npwp, month, year, total);
}

std::optional<double> Return4_2::transfers(const QString& npwp, int art, int month, int year, bool total) {
    return PaymentCounts::transfers(cn_, npwp, art, month, year, total);
}

std::optional<double> Return4_2::slips(const QString& npwp, int correction, int month, int year) {
    return PaymentCounts::savedSlips(cn_, npwp, correction, month, year, slipForms(), provisionalNoBukti());
}
