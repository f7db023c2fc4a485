#include "SlipReturn2326.h"

#include "CodeSets.h"
#include "Family2326.h"
#include "Return2326.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

SlipReturn2326::SlipReturn2326() = default;

SlipReturn2326::~SlipReturn2326() = default;

bool SlipReturn2326::open(const QString& npwp, int month, int year, int corr) {
    core_.reset();
    try {
        const mv::Connection cn = mv::Connection::current();
        const mv::Recordset row = cn.query(
            QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND "
                           "JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND "
                           "NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
            {npwp, Family2326::returnForm(), Family2326::returnKind(), month, year, corr,
             Family2326::taxKind()});
        if (row.isEmpty())
            throw mv::Error(mv::err::DataError, Family2326::missingReturnText(month, year, corr));
        const QVariant text = row.value(0);
        if (mv::vb::IsNull(text)) throw mv::invalidUseOfNullError();
        layout2009_ =
            CodeSets::isLayout2009(Family2326::returnForm(), month, year, text.toString().count(u';') + 1);
        const Layout2326* layout = layoutOf(layout2009_);
        if (!layout)
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("SPT PPh Pasal 23/26 Bentuk Lama Belum Tersedia"));
        core_ = std::make_unique<Return2326>(*layout);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return core_->load(npwp, Family2326::returnKind(), month, year, corr, Family2326::taxKind());
}

store::StoredCells SlipReturn2326::cells() const {
    return store::StoredCells(core_->form());
}

std::optional<double> SlipReturn2326::defaultRate(int article, const QString& item) {
    return core_->defaultRate(article, item);
}

bool SlipReturn2326::computeAndStore() {
    return core_->compute() && core_->store();
}
