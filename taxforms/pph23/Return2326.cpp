#include "Return2326.h"

#include "CGeneralClass.h"
#include "DocumentStore.h"
#include "Family2326.h"
#include "PaymentCounts.h"
#include "RateSettings.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2326;

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

bool isEmpty(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v);
}

// The cell's field, raising the data layer's "Item cannot be found" for a
// cell the record lacks.
int fieldOf(const mv::Recordset& rs, const char* cell) {
    const QString n = name(cell);
    const int i = rs.fieldIndex(n);
    if (i < 0) rs.value(n);
    return i;
}

void defaultIfEmpty(mv::Recordset& rs, const char* cell, const QVariant& value) {
    const int i = fieldOf(rs, cell);
    if (isEmpty(rs.value(i))) rs.setValue(i, value);
}

// An empty cell becomes 0, any other its floor.
void floorCell(mv::Recordset& rs, const char* cell) {
    const int i = fieldOf(rs, cell);
    const QVariant v = rs.value(i);
    rs.setValue(i, isEmpty(v) ? 0.0 : vb::Int(vb::CDbl(v)));
}

// The period in the family's messages: "SPT Zuvu PPh Pasal 23/26 5/2009
// Pembetulan Ke-0".
QString periodText(int month, int year, int correction) {
    return QStringLiteral("SPT Zuvu PPh Pasal 23/26 %1/%2 Pembetulan Ke-%3")
        .arg(month)
        .arg(year)
        .arg(correction);
}

mv::Error dataError(const QString& text) {
    return mv::Error(mv::err::DataError, text);
}

QString documentColumns() {
    return QStringLiteral(
        "NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, "
        "DAT_FORM, TGL_REKAM, TGL_UBAH, NIP");
}

// The reference tables of services: the 2009 one from tax year 2009.
QString serviceTable(bool pmk244) {
    return pmk244 ? QStringLiteral("REF_JASA_PMK244") : QStringLiteral("REF_JASA_PER70_2007");
}

constexpr std::array<const char*, 3> kServiceCodes{"01", "02", "03"};

std::array<const Layout2326*, 2>& layouts() {
    static std::array<const Layout2326*, 2> all{};
    return all;
}

}  // namespace

const Layout2326* layoutOf(bool layout2009) {
    return layouts()[layout2009 ? 1 : 0];
}

LayoutRegistration::LayoutRegistration(bool layout2009, const Layout2326& layout) {
    layouts()[layout2009 ? 1 : 0] = &layout;
}

QString paymentCode(int taxYear) {
    return taxYear >= 2007 ? QStringLiteral("411124/104") : QStringLiteral("0114/104");
}

Return2326::Return2326(const Layout2326& layout) : layout_(layout) {
    cn_ = store::openConnection();
}

Return2326::~Return2326() = default;

// ---------------------------------------------------------------------------
// Creation, loading, storing, deleting

bool Return2326::create(const QString& npwp, const QString& kind, int month, int year, int correction,
                        const QString& taxKind, const QDate& recorded, const QString& name,
                        const QString& address, const QDate& depositDate) {
    mv::ActionScope scope;
    try {
        const QString recordedText = mv::stored::dateText(recorded);
        const bool returnExists =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                      "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                      "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                       {npwp, returnForm(), kind, month, year, correction, taxKind})
                .toLongLong() > 0;
        const QString insert =
            QStringLiteral("INSERT INTO DS_FORM_INDUK (%1) VALUES (?, ?, ?, ?, ?, ?, '-', ?, ?, ?, ?, '')")
                .arg(documentColumns());
        if (!returnExists) {
            // List lines carry no NPWP: a period and correction kept under
            // another NPWP of this database would share them.
            const QVariant other = cn_.scalar(
                QStringLiteral("SELECT NPWP FROM DS_FORM_INDUK WHERE KD_FORM IN (?, ?) AND MS_PAJAK = ? AND "
                               "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NPWP <> ? LIMIT 1"),
                {returnForm(), listForm(), month, year, correction, npwp});
            if (!vb::IsNull(other))
                throw dataError(periodText(month, year, correction) +
                                QStringLiteral(" Sudah Ada Dengan NPWP ") + other.toString());
            const QString text =
                store::composeText(cn_, layout_.schema,
                                   {npwp, name, address, month, year, correction, depositDate, depositDate});
            cn_.execute(insert, {npwp, returnForm(), kind, month, year, correction, taxKind, text,
                                 recordedText, recordedText});
        }

        // A header stays while its return or a line of the period does:
        // replacing it would zero the totals of lines that are still there.
        // It is found as the list's loaders find it, so that a period never
        // ends with two headers.
        const mv::Params headerKey{npwp, listForm(), month, year, correction};
        const QString headerWhere = QStringLiteral(
            "WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
        const bool headerExists =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK ") + headerWhere, headerKey)
                .toLongLong() > 0;
        bool keepHeader = false;
        if (headerExists) {
            keepHeader =
                returnExists ||
                cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? "
                                          "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                           {listForm(), month, year, correction})
                        .toLongLong() > 0;
            if (!keepHeader)
                cn_.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK ") + headerWhere, headerKey);
        }
        if (!keepHeader) {
            const QString text = store::composeText(
                cn_, listForm(), {npwp, name, address, month, year, correction, 0, 0, 0, 0});
            cn_.execute(insert, {npwp, listForm(), listKind(), month, year, correction, Family2326::taxKind(),
                                 text, recordedText, recordedText});
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool Return2326::load(const QString& npwp, const QString& kind, int month, int year, int correction,
                      const QString& taxKind) {
    row_ = {};
    seen_.clear();
    form_ = {};
    pmk244_ = year >= 2009;
    try {
        row_ = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                        "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                        "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                         {npwp, returnForm(), kind, month, year, correction, taxKind});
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

bool Return2326::store() {
    mv::ActionScope scope;
    if (!store::saveFormText(cn_, builder_, form_, row_, seen_)) return false;
    return scope.commit();
}

bool Return2326::remove(const QString& npwp, const QString& kind, int month, int year, int correction,
                        const QString& taxKind) {
    mv::ActionScope scope;
    try {
        cn_.execute(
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
    store::setCell(form_, cell, v);
}

void Return2326::setNumber(QStringView cell, const QVariant& v) {
    try {
        form_.setValue(cell.toString(), vb::CDbl(v));
        for (const FactorLine& line : layout_.factorLines) {
            if (cell.compare(QLatin1StringView(line.gross), Qt::CaseInsensitive) != 0 &&
                cell.compare(QLatin1StringView(line.net), Qt::CaseInsensitive) != 0 &&
                cell.compare(QLatin1StringView(line.rate), Qt::CaseInsensitive) != 0)
                continue;
            // Left to right, unrounded; a Null factor keeps the tax.
            const double tax = vb::CDbl(form_.value(name(line.gross))) *
                               vb::CDbl(form_.value(name(line.net))) *
                               vb::CDbl(form_.value(name(line.rate))) * 0.01 * 0.01;
            form_.setValue(name(line.tax), tax);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QVariant Return2326::value(QStringView cell) const {
    return store::variantCell(form_, cell);
}

double Return2326::number(QStringView cell) const {
    return store::doubleCell(form_, cell);
}

// ---------------------------------------------------------------------------
// Computation

bool Return2326::compute() {
    try {
        mv::Recordset& rs = form_;
        const Layout2326& l = layout_;
        for (const char* c : l.serviceCodes) defaultIfEmpty(rs, c, QStringLiteral("00"));
        for (const char* c : l.texts) defaultIfEmpty(rs, c, QString(QLatin1StringView("")));
        defaultIfEmpty(rs, l.yearCell, 0);
        const QString code = paymentCode(vb::CLng(rs.value(name(l.yearCell))));
        for (const char* c : l.paymentCodes) defaultIfEmpty(rs, c, code);
        for (const char* c : l.gross) floorCell(rs, c);
        for (const char* c : l.nets) defaultIfEmpty(rs, c, 0.0);
        for (const char* c : l.rates) defaultIfEmpty(rs, c, 0.0);
        for (const char* c : l.taxes) floorCell(rs, c);
        for (const char* c : l.counts) defaultIfEmpty(rs, c, 0.0);
        for (const TickDefault& t : l.ticks) defaultIfEmpty(rs, t.cell, t.value);
        for (const TotalCell& t : l.totals) {
            double sum = 0;
            for (const char* c : t.terms) sum += vb::CDbl(rs.value(name(c)));
            rs.setValue(name(t.cell), sum);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Rates

std::optional<double> Return2326::defaultRate(int article, const QString& item) {
    const auto rows = RateSettings::rowsOf(cn_, article);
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
    try {
        mv::Cursor c =
            cn_.cursor(QStringLiteral("SELECT TARIF_NETTO FROM %1 WHERE PASAL = ? AND KODE_KOMODITI = ? "
                                      "ORDER BY rowid LIMIT 1")
                           .arg(serviceTable(pmk244_)),
                       {article, code});
        return c.next() ? vb::CDbl(c.value(0)) : 0.0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool Return2326::readServiceNets() {
    try {
        mv::Cursor c =
            cn_.cursor(QStringLiteral("SELECT KODE_KOMODITI, TARIF_NETTO FROM %1 WHERE KODE_KOMODITI "
                                      "IN (?, ?, ?) AND PASAL = ? ORDER BY KODE_KOMODITI, rowid")
                           .arg(serviceTable(pmk244_)),
                       {name(kServiceCodes[0]), name(kServiceCodes[1]), name(kServiceCodes[2]), article()});
        bool any = false;
        while (c.next()) {
            any = true;
            const QString code = c.value(0).toString();
            for (size_t i = 0; i < kServiceCodes.size(); ++i)
                if (code == QLatin1StringView(kServiceCodes[i])) serviceNets_[i] = vb::CDbl(c.value(1));
        }
        if (!any) serviceNets_ = {};
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool Return2326::fillRates() {
    if (!readServiceNets()) return false;
    // The articles of the layout's items, each read once.
    QList<int> articles;
    for (const RateItem& r : layout_.rateItems)
        if (!articles.contains(r.article)) articles << r.article;
    QList<QList<RateSettings::Row>> rows;
    bool any = false;
    for (int a : articles) {
        auto read = RateSettings::rowsOf(cn_, a);
        if (!read) return false;
        any = any || !read->isEmpty();
        rows << *read;
    }
    try {
        mv::Recordset& rs = form_;
        if (!any) {
            for (const char* c : layout_.zeroedRates) rs.setValue(name(c), 0.0);
            return true;
        }
        for (qsizetype a = 0; a < articles.size(); ++a) {
            for (const RateSettings::Row& row : rows[a]) {
                const RateItem* item = nullptr;
                for (const RateItem& r : layout_.rateItems)
                    if (r.article == articles[a] && row.item == QLatin1StringView(r.item)) item = &r;
                if (!item) continue;
                if (item->rule == RateRule::Services && pmk244_) {
                    for (const char* c : item->rateCells) rs.setValue(name(c), layout_.servicesRate);
                    for (const char* c : item->netCells) rs.setValue(name(c), 0.0);
                    continue;
                }
                const double rate = vb::CDbl(row.grossRate);
                for (const char* c : item->rateCells) rs.setValue(name(c), rate);
                if (item->rule == RateRule::Services)
                    for (size_t i = 0; i < item->netCells.size() && i < serviceNets_.size(); ++i)
                        rs.setValue(name(item->netCells[i]), serviceNets_[i]);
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
        const QVariant max =
            cn_.scalar(QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE "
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
    mv::ActionScope scope;
    try {
        const int target = correction + 1;
        QStringList forms;
        for (const CopyForm& f : layout_.copyForms) forms << name(f.form);
        const QString inForms = mv::placeholders(forms.size());
        mv::Params targetKey{month, year, target};
        for (const QString& f : forms) targetKey << f;
        // A second copy would double every slip, line and total. The target
        // is taken under any NPWP: list lines carry none, so a correction
        // kept under another NPWP of this database would share them.
        qint64 present = 0;
        for (const char* table : {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN"})
            present +=
                cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MS_PAJAK = ? AND TH_PAJAK = ? "
                                          "AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%2)")
                               .arg(name(table), inForms),
                           targetKey)
                    .toLongLong();
        if (present > 0)
            throw dataError(periodText(month, year, target) +
                            QStringLiteral(" Sudah Berisi Data, Data Tidak Disalin"));

        mv::Statement insert = cn_.prepare(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(documentColumns()));
        const QStringList numbered = numberedForms();
        qint64 copied = 0;
        for (const CopyForm& f : layout_.copyForms) {
            const QString form = name(f.form);
            // Slips and attachments still being entered stay behind.
            const bool provisional = numbered.contains(form, Qt::CaseInsensitive);
            mv::Params p{sourceNpwp, form, month, year, correction, taxKind};
            if (provisional) p << provisionalNoBukti();
            mv::Recordset rows = cn_.query(
                QStringLiteral(
                    "SELECT %1 FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                    "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?%2 ORDER BY rowid")
                    .arg(documentColumns(), provisional ? QStringLiteral(" AND NOBUKTI <> ?") : QString()),
                p);
            if (rows.isEmpty()) continue;
            rows.moveFirst();
            mv::Recordset docs = builder_.pBuildSPT(name(f.schema), rows);
            if (docs.isNull() || docs.recordCount() != rows.recordCount())
                throw dataError(QStringLiteral("Data %1 Zuvu %2/%3 Pembetulan Ke-%4 Tidak Dapat Dibaca, "
                                               "Data Tidak Disalin")
                                    .arg(form)
                                    .arg(month)
                                    .arg(year)
                                    .arg(correction));
            const int corrField = fieldOf(docs, "KD_PEMBETULAN_KE");
            const int npwpField = fieldOf(docs, "NPWP");
            for (int i = 0, n = rows.recordCount(); i < n; ++i) {
                rows.setPosition(i);
                docs.setPosition(i);
                docs.setValue(corrField, target);
                docs.setValue(npwpField, targetNpwp);
                insert.exec({targetNpwp, rows.value(1), rows.value(2), rows.value(3), rows.value(4), target,
                             rows.value(6), rows.value(7), builder_.pConvertToString(docs), rows.value(9),
                             rows.value(10), rows.value(11)});
            }
            copied += rows.recordCount();
        }
        if (copied == 0)
            throw dataError(periodText(month, year, correction) +
                            QStringLiteral(" Tidak Ditemukan, Data Tidak Disalin"));

        // Lines carry no NPWP; their texts are copied as they are.
        mv::Params lines{month, year, correction};
        for (const QString& f : forms) lines << f;
        cn_.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) SELECT KD_FORM, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE + 1, COLLNO, SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN "
                           "WHERE MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM IN (%1) "
                           "ORDER BY rowid")
                .arg(inForms),
            lines);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Counts

std::optional<double> Return2326::paymentSlips(const QString& npwp, const QString& month, const QString& year,
                                               bool total) {
    return PaymentCounts::paymentSlips(cn_, article(), npwp, month, year, total);
}

std::optional<double> Return2326::transfers(const QString& npwp, int art, int month, int year, bool total) {
    return PaymentCounts::transfers(cn_, npwp, art, month, year, total);
}

std::optional<double> Return2326::slips(const QString& npwp, int correction, int month, int year,
                                        const QStringList& forms) {
    try {
        mv::Params p{npwp, month, year, correction, provisionalNoBukti()};
        for (const QString& f : forms) p << f;
        return cn_
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? AND "
                               "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ? AND KD_FORM IN (%1)")
                    .arg(mv::placeholders(forms.size())),
                p)
            .toDouble();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Reporting

QString Return2326::foldedText(const Layout2326& layout, const mv::Recordset& record) {
    return foldedItems(layout.report, record);
}

QString Return2326::foldedItems(std::span<const ReportItem> report, const mv::Recordset& record) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(report.size()));
    for (const ReportItem& item : report) {
        if (!item.terms[1]) {
            items << mv::stored::itemText(record.value(name(item.terms[0])));
            continue;
        }
        double sum = 0;
        for (const char* term : item.terms) {
            if (!term) break;
            const QVariant v = record.value(name(term));
            if (isEmpty(v)) throw mv::invalidUseOfNullError();
            sum += vb::CDbl(v);
        }
        items << mv::stored::numberText(sum);
    }
    return items.join(u';');
}

std::optional<QString> Return2326::reportText(const QString& npwp, const QString& kind, int month, int year,
                                              int correction, const QString& taxKind) {
    if (!load(npwp, kind, month, year, correction, taxKind)) return std::nullopt;
    std::optional<QString> text;
    try {
        text = form_.isEmpty() ? QString() : foldedText(layout_, form_);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
    // The object holds no loaded return afterwards.
    row_ = {};
    seen_.clear();
    form_ = {};
    return text;
}
