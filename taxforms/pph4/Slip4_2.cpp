#include "Slip4_2.h"

#include <QScopeGuard>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CD113206.h"
#include "Cells4_2.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kTaxKind = QStringLiteral("113");
const QString kListForm = QStringLiteral("D113206");
const QString kUnreadable = QStringLiteral("Data Bukti Potong PPh Pasal 4 Ayat (2) Tidak Dapat Dibaca");

// The slip's cells a line of D113206 copies, as the line's table names
// them: the date, the number, the payee's NPWP, address and name.
enum LineSource : std::size_t { kDate, kNumber, kPayeeNpwp, kPayeeAddress, kPayeeName };
const std::vector<const char*>& lineSources() {
    static const std::vector<const char*> sources = [] {
        const auto& line = Family4_2::cellsD113206Coll();
        std::vector<const char*> s;
        for (const char* cell : {"TGL_POTONG", "NOBUKTI", "NPWPLT", "ALMLT", "NMWPLT"})
            s.push_back(cells::sourceOf(line, cell));
        return s;
    }();
    return sources;
}

}  // namespace

std::shared_ptr<const std::vector<int>> Slip4_2::placesOf(const std::vector<const char*>& cells) const {
    return store::placesOf(record_, cells);
}

const QVariant& Slip4_2::heldAt(int place, const char* cell) const {
    return store::heldAt(record_, place, cell);
}

Slip4_2::Slip4_2(const QString& form) : SlipDocument(kTaxKind, FamilyDescriptor::of(kTaxKind).slip(form)) {}

Slip4_2::~Slip4_2() = default;

CD113206& Slip4_2::list() {
    if (!list_) list_ = std::make_unique<CD113206>();
    return *list_;
}

QString Slip4_2::notFoundText(const QString& sNoBukti) {
    return QStringLiteral("Bukti Potong PPh Pasal 4 Ayat (2) Nomor %1 Tidak Ditemukan").arg(sNoBukti);
}

SlipDocument::Unreadable Slip4_2::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, kUnreadable};
}

DocumentStore::DeleteTexts Slip4_2::deleteTexts(const QString& sNoBukti) const {
    return {kUnreadable, mv::err::ObjectRequired, notFoundText(sNoBukti)};
}

// ---------------------------------------------------------------------------
// Provisional slip and loading

QVariantList Slip4_2::headerItems(const QString& sNPWP, const QString& sNmWP, const QString& sAlamat,
                                  int iMsPjk, int iThPjk, int iCorrSeq, const QVariant& dTgl_Setor,
                                  const QString& sNoBukti) {
    return {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor, sNoBukti};
}

bool Slip4_2::startSlip4_2(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                           const QString& sNoBukti, const std::function<QVariantList()>& items) {
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind, items);
}

bool Slip4_2::loadSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti) {
    return loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti);
}

bool Slip4_2::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                      int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                      const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                      const QVariant& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

// ---------------------------------------------------------------------------
// Cells

namespace {

// The cell of a name: as the table spells it, which is how the members and
// the windows name it, else without regard to case; none for a name the
// table lacks. Asked on every keystroke and every setter of a save.
const cells::Cell* cellOf(const cells::Table& table, const char* name) {
    for (const cells::Cell& c : table)
        if (c.name[0] == name[0] && std::strcmp(c.name, name) == 0) return &c;
    return cells::cellNamed(table, name);
}

// The cell of a line kept by a rule of normalisation. A line without it is
// a fault of the form's table, which the setter that asks reports as the
// failure of its action.
const cells::Cell& lineCellOf(const cells::Table& table, const char* line, cells::Norm norm) {
    for (const cells::Cell& c : table)
        if (c.norm == norm && c.line && qstrcmp(c.line, line) == 0) return c;
    throw mv::Error(mv::err::DataError,
                    QStringLiteral("Baris %1 Tidak Memiliki Kolom Itu").arg(QLatin1String(line)));
}

}  // namespace

void Slip4_2::set(const char* cell, const QVariant& v) {
    using namespace Family4_2;
    const cells::Cell* c = cellOf(table(), cell);
    const Rule4_2 rule = c ? cells::ruleOf<Rule4_2>(*c) : Rule4_2::Plain;
    const QString name = QString::fromLatin1(cell);
    if (rule == Rule4_2::Plain) return setCell(name, v);
    if (rule == Rule4_2::Mark) return setCell(name, std::abs(v.toInt()));
    shown([&] {
        const double entered = slips::entryDouble(v);
        bool line = false;
        switch (rule) {
            case Rule4_2::Whole:
            case Rule4_2::WholeOperand:
                // Whole rupiah, halves away from zero.
                record_.setValue(name, vb::RoundAsFormat(entered, 0));
                line = rule == Rule4_2::WholeOperand;
                break;
            case Rule4_2::Days:
                // A 16-bit integer (halves to even).
                record_.setValue(name, int(vb::CInt(entered)));
                line = true;
                break;
            case Rule4_2::Operand:
                record_.setValue(name, entered);
                line = true;
                break;
            case Rule4_2::Plain:
            case Rule4_2::Number:
            case Rule4_2::Mark:
            case Rule4_2::Tick:
                record_.setValue(name, entered);
                break;
        }
        if (line) lineSet(c->line);
    });
}

double Slip4_2::lineNumber(const char* line, cells::Norm norm) const {
    const QVariant value = record_.value(lineCellOf(table(), line, norm).field());
    if (vb::IsNull(value)) throw mv::invalidUseOfNullError();
    return vb::CDbl(value);
}

const char* Slip4_2::lineCellName(const char* line, cells::Norm norm) const {
    return lineCellOf(table(), line, norm).name;
}

void Slip4_2::setLineCell(const char* line, cells::Norm norm, double v) {
    record_.setValue(lineCellOf(table(), line, norm).field(), v);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool Slip4_2::pUpdate() {
    return saveWithStatus();
}

bool Slip4_2::carry() {
    carrying_ = true;
    const auto carried = qScopeGuard([&] { carrying_ = false; });
    if (!shown([&] { period_ = recordPeriod(); })) return false;
    if (!beforeCarry()) return false;
    if (deleting()) return listDeletion() && returnStep(std::nullopt);
    return listRemoval() && listStep() && returnStep(std::nullopt);
}

// The slip's lines under its old number: a renumbered slip leaves none
// behind, and the line written next takes the end of its collection.
bool Slip4_2::listRemoval() {
    CD113206& list = this->list();
    for (const int collNo : collections())
        if (!list.pDeleteD113206Coll(kListForm, period_.month, period_.year, period_.corr, oldNoBukti(),
                                     collNo))
            return false;
    return true;
}

// The store deleted the slip's line with its row; any other line of its
// number in its collections goes too, and their totals lose what those
// lines held, as the slip's saves moved them: a deletion reads none of the
// lines left, however many.
bool Slip4_2::listDeletion() {
    CD113206& list = this->list();
    QList<store::TakenLine> taken = store_.takenLines();
    for (const int collNo : collections())
        if (!list.removeTaking(period_.month, period_.year, period_.corr, oldNoBukti(), collNo, taken))
            return false;
    if (!list.pGetDaftarInduk(period_.npwp, period_.month, period_.year, period_.corr)) return false;
    for (const int collNo : collections())
        if (!list.takeOut(collNo, taken)) return false;
    return list.pUpdate();
}

bool Slip4_2::writeListLine(int collNo, double gross, double tax, double oldGross, double oldTax) {
    // A failure is shown and gives false, as shown() does; the step runs in
    // place, as every save runs it.
    try {
        // A save's carry took the record's period as it began.
        const Period p = carrying() ? period_ : recordPeriod();
        const std::vector<const char*>& from = lineSources();
        const auto places = placesOf(from);
        const auto held = [&](LineSource c) -> const QVariant& { return heldAt((*places)[c], from[c]); };
        // An empty payee item is an empty text.
        const auto textOf = [&](LineSource c) {
            const QVariant& v = held(c);
            return vb::IsNull(v) ? QString() : vb::CStr(v);
        };
        const QVariant& date = held(kDate);
        const QVariant& number = held(kNumber);
        if (vb::IsNull(date) || vb::IsNull(number)) throw mv::invalidUseOfNullError();
        CD113206& list = this->list();
        if (!list.pCreateD113206Hdr(p.month, p.year, p.corr, collNo, vb::CStr(number), textOf(kPayeeNpwp),
                                    textOf(kPayeeAddress), textOf(kPayeeName), date.toDate(), gross, tax))
            return false;
        list.pAssignStatus(bAddData_, bEditData_, bDeleteData_);
        // The carry period of a save; the record's when called alone.
        const Period& carried = period_.npwp.isEmpty() ? p : period_;
        if (!list.pGetDaftarInduk(p.npwp, carried.month, carried.year, carried.corr)) return false;
        const double g = changing() ? gross - oldGross : gross;
        const double t = changing() ? tax - oldTax : tax;
        if (!(collNo == 0 ? list.pUpdDaftarPPhTdkFinal(g, t) : list.pUpdDaftarPPhFinal(g, t))) return false;
        return list.pUpdate();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool Slip4_2::returnStep(std::optional<CodeSets::Layout> layout) {
    // As writeListLine: a failure is shown and gives false.
    try {
        if (period_.npwp.isEmpty()) period_ = recordPeriod();
        SlipReturn4_2& ret = return_;
        if (!ret.open(period_.npwp, period_.month, period_.year, period_.corr, layout)) return false;
        // By difference on a save, minus the old amounts on a deletion;
        // without a status the touched lines only take their rates again.
        const LineMap4_2::Placements before = placements(ret.layout(), true);
        const LineMap4_2::Placements change =
            changing()     ? LineMap4_2::changeOf(placements(ret.layout(), false), before)
            : bDeleteData_ ? LineMap4_2::negated(before)
                           : LineMap4_2::changeOf(before, before);
        const int slips = bAddData_ ? 1 : bDeleteData_ ? -1 : 0;
        return ret.carry(change, slips) && ret.computeAndStore();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}
