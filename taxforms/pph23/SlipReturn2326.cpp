#include "SlipReturn2326.h"

#include <algorithm>

#include "Cells2326.h"
#include "CodeSets.h"
#include "Family2326.h"
#include "Return2326.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace {

// The layout of a stored return of the period and item count, by the
// family's record (found once: every save asks).
CodeSets::Layout storedLayout(int month, int year, qsizetype items) {
    static const CodeSets::Family* family = CodeSets::familyOfReturnForm(Family2326::returnForm());
    return CodeSets::storedLayout(CodeSets::periodLayout(family, month, year), items);
}

}  // namespace

SlipReturn2326::SlipReturn2326() = default;

SlipReturn2326::~SlipReturn2326() = default;

bool SlipReturn2326::open(const QString& npwp, int month, int year, int corr) {
    core_.reset();
    record_ = {};
    mv::Recordset row;
    try {
        // The row is read once, whole: its text tells the layout, and the
        // return is then built from the same row.
        const mv::Connection cn = mv::Connection::current();
        row = cn.query(Return2326::periodQuery(), {npwp, Family2326::returnForm(), Family2326::returnKind(),
                                                   month, year, corr, Family2326::taxKind()});
        if (row.isEmpty())
            throw mv::Error(mv::err::DataError, Family2326::missingReturnText(month, year, corr));
        row.moveFirst();
        const QVariant text = row.value("DAT_FORM");
        if (mv::vb::IsNull(text)) throw mv::invalidUseOfNullError();
        layout_ = storedLayout(month, year, mv::stored::itemCount(text.toString()));
        const Layout2326* layout = layoutOf(layout_);
        if (!layout)
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("SPT PPh Pasal 23/26 Bentuk Lama Belum Tersedia"));
        core_ = std::make_unique<Return2326>(*layout);
        // A slip's save or deletion writes no rate settings: each rate is
        // read once for all the lines it fills.
        core_->holdRates(true);
        // Nothing but this object holds the return's record.
        core_->setUnseen(true);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    if (!core_->loadRow(row, month, year, corr)) return false;
    record_ = core_->form();
    return true;
}

store::StoredCells SlipReturn2326::cells() const {
    return store::StoredCells(core_->form());
}

void SlipReturn2326::setNumber(store::StoredCells& cells, const char* cell, double value) const {
    if (!store::holdsAlready(record_, cell, value)) cells.set(cell, value);
}

double SlipReturn2326::number(int place, const char* cell) const {
    return Family2326::numberAt(record_, place, cell);
}

void SlipReturn2326::set(int place, const char* cell, double value) {
    Family2326::setAt(record_, place, cell, value);
}

void SlipReturn2326::setNumber(int place, const char* cell, double value) {
    if (place < 0 || !store::holdsAlready(record_, place, value)) set(place, cell, value);
}

mv::Recordset SlipReturn2326::record() const {
    return core_->form();
}

std::optional<double> SlipReturn2326::servicesRate(int article, const QString& code) {
    return core_->serviceRate(article, code);
}

std::optional<double> SlipReturn2326::defaultRate(int article, const QString& item) {
    return core_->defaultRate(article, item);
}

bool SlipReturn2326::computeAndStore() {
    return core_->compute() && core_->store();
}
