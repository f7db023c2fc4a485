#include "SlipReturn4_2.h"

#include "CodeSets.h"
#include "RateSettings.h"
#include "ReturnClasses.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kReturnForm = QStringLiteral("F113204");
const QString kReturnKind = QStringLiteral("01");
const QString kTaxKind = QStringLiteral("113");
constexpr int kArticle = 4;

}  // namespace

SlipReturn4_2::SlipReturn4_2() = default;

SlipReturn4_2::~SlipReturn4_2() = default;

QString SlipReturn4_2::missingReturnText(int month, int year, int corr) {
    QString period = QString::number(month) + u'/' + QString::number(year);
    if (corr != 0) period += QStringLiteral(" & Pembetulan Ke: ") + QString::number(corr);
    return QStringLiteral("SPT PPh Untuk Zuvu Pajak: ") + period +
           QStringLiteral(" Tidak Ada, Silahkan Tentukan Pilihan Lain");
}

QString SlipReturn4_2::layoutMismatchText(int month, int year, int corr) {
    return QStringLiteral(
               "SPT Zuvu PPh Pasal 4 Ayat (2) %1/%2 Pembetulan Ke-%3 Tidak Sesuai Dengan Format Bukti "
               "Potong, Data Tidak Disimpan")
        .arg(month)
        .arg(year)
        .arg(corr);
}

bool SlipReturn4_2::open(const QString& npwp, int month, int year, int corr, std::optional<bool> layout) {
    class_.reset();
    try {
        const mv::Connection cn = mv::Connection::current();
        const mv::Recordset row = cn.query(
            QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND "
                           "JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND "
                           "NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
            {npwp, kReturnForm, kReturnKind, month, year, corr, kTaxKind});
        if (row.isEmpty()) throw mv::Error(mv::err::DataError, missingReturnText(month, year, corr));
        const QVariant text = row.value(0);
        if (vb::IsNull(text)) throw mv::invalidUseOfNullError();
        layout2009_ = CodeSets::isLayout2009(kReturnForm, month, year, text.toString().count(u';') + 1);
        if (layout && *layout != layout2009_)
            throw mv::Error(mv::err::DataError, layoutMismatchText(month, year, corr));
        class_ = ReturnClasses::instance().create(CodeSets::formKey(kReturnForm, layout2009_));
        if (!class_)
            throw mv::Error(mv::err::DataError, QStringLiteral("Kelas SPT untuk formulir %1 tidak tersedia.")
                                                    .arg(CodeSets::schemaName(kReturnForm, layout2009_)));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return class_->load(npwp, month, year, corr);
}

store::StoredCells SlipReturn4_2::cells() const {
    return store::StoredCells(class_->record());
}

mv::Recordset SlipReturn4_2::record() const {
    return class_->record();
}

std::optional<double> SlipReturn4_2::defaultRate(const QString& item, const QString& form) {
    const std::optional<QList<RateSettings::Row>> rows =
        RateSettings::rowsOf(mv::Connection::current(), kArticle, form);
    if (!rows) return std::nullopt;  // the failure was shown
    const RateSettings::Row* row = RateSettings::firstOf(*rows, item);
    if (!row) return 0.0;
    try {
        if (vb::IsNull(row->grossRate)) throw mv::invalidUseOfNullError();
        return vb::CDbl(row->grossRate);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool SlipReturn4_2::setLineRate(const char* base, const char* rate, const char* tax, const QString& item,
                                const QString& form) {
    store::StoredCells c = cells();
    const double b = c.get(base);
    if (b == 0) {
        const std::optional<double> fallback = defaultRate(item, form);
        if (!fallback) return false;
        c.set(rate, vb::RoundAsFormat(*fallback, 2));
        return true;
    }
    c.set(rate, vb::RoundAsFormat(c.get(tax) * 100 / b, 2));
    return true;
}

bool SlipReturn4_2::computeAndStore() {
    return class_->total() && class_->store();
}
