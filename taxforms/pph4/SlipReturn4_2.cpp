#include "SlipReturn4_2.h"

#include <utility>

#include "CF113204.h"
#include "CF113204_2009.h"
#include "CodeSets.h"
#include "Family4_2.h"
#include "Return4_2.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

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

namespace {

// The layout of a stored return of the period and item count, by the
// family's record (found once: every save asks).
CodeSets::Layout storedLayout(int month, int year, qsizetype items) {
    static const CodeSets::Family* family = CodeSets::familyOfReturnForm(Family4_2::returnForm());
    return CodeSets::storedLayout(CodeSets::periodLayout(family, month, year), items);
}

}  // namespace

bool SlipReturn4_2::open(const QString& npwp, int month, int year, int corr,
                         std::optional<CodeSets::Layout> layout) {
    return_ = nullptr;
    // The family's codes are fixed: made once, not on every save.
    static const QString form = Family4_2::returnForm();
    static const QString kind = Family4_2::returnKind();
    static const QString taxKind = Family4_2::taxKind();
    // The period's row is read once: its text tells the layout, and the
    // return of that layout is built from it.
    mv::Recordset row;
    try {
        const mv::Connection cn = mv::Connection::current();
        row = cn.query(
            QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? "
                           "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND "
                           "KD_JENIS_PAJAK = ?"),
            {npwp, form, kind, month, year, corr, taxKind});
        if (row.isEmpty()) throw mv::Error(mv::err::DataError, missingReturnText(month, year, corr));
        row.moveFirst();
        const QVariant text = row.value(QStringLiteral("DAT_FORM"));
        if (vb::IsNull(text)) throw mv::invalidUseOfNullError();
        layout_ = storedLayout(month, year, mv::stored::itemCount(text.toString()));
        if (layout && layout->isFirst() != layout_.isFirst())
            throw mv::Error(mv::err::DataError, layoutMismatchText(month, year, corr));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    std::unique_ptr<Return4_2>& core = layout_.isFirst() ? older_ : newer_;
    if (!core)
        core = std::make_unique<Return4_2>(layout_.isFirst() ? CF113204::layout() : CF113204_2009::layout());
    return_ = core.get();
    return return_->loadRow(row, month, year, corr);
}

bool SlipReturn4_2::carry(const LineMap4_2::Placements& change, int slipCountChange) {
    return return_->carry(change, slipCountChange);
}

bool SlipReturn4_2::computeAndStore() {
    return return_->compute() && return_->store();
}
