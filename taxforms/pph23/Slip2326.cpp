/*
 * Fills, saves and deletes a PPh 23 slip and carries its effects to the documents around it. An
 * entered cell goes through set(), which follows the rule the layout's table gives it and
 * recomputes the line's tax where the rule asks for it. A save moves the slip's line in the
 * D113205 list, then the bond-interest attachment, then the return. The amounts moved are
 * differences from the old values, so pAssignOldValues must have run on the slip before its cells
 * change. The last methods keep the services list of the slip's period.
 */
#include "Slip2326.h"

#include <QDate>

#include "CD113205.h"
#include "CF113318.h"
#include "Cells2326.h"
#include "Family2326.h"
#include "RateSettings.h"
#include "ServicesList.h"
#include "SlipReturnUpdaters.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// The rate settings keep the PPh 23 slip's tariffs under its form code,
// whatever its layout.
const QString kRateForm = QStringLiteral("F113306");

}  // namespace

Slip2326::Slip2326(const SlipForm& form) : SlipDocument(Family2326::taxKind(), form) {}

SlipDocument::Unreadable Slip2326::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, QStringLiteral("Data Bukti Potong PPh Pasal 23 Tidak Dapat Dibaca")};
}

DocumentStore::DeleteTexts Slip2326::deleteTexts(const QString& sNoBukti) const {
    return {QStringLiteral("Data Bukti Potong PPh Pasal 23 Tidak Dapat Dibaca"), mv::err::ObjectRequired,
            QStringLiteral("Bukti Potong PPh Pasal 23 Nomor %1 Tidak Ditemukan").arg(sNoBukti)};
}

// ---------------------------------------------------------------------------
// Provisional start, loading, discarding

bool Slip2326::startSlip7(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                          const QString& sNmWP, const QString& sAlamat, const QVariant& dTgl_Setor) {
    // Opened before the attachment is cleared, so that the clearing and the new slip are committed
    // together or not at all.
    mv::ActionScope scope;
    // The bond-interest attachment a window left under the provisional
    // number goes with the provisional slip it belonged to (one that another
    // window still holds stays).
    if (sNoBukti == provisionalNoBukti() && !CF113318::clearLeftover(sNPWP, iMsPjk, iThPjk, iCorrSeq))
        return false;
    // commit() stands behind the && and is reached only when the start succeeded; a failed start
    // leaves the scope uncommitted, the clearing above included.
    return startSlip(
               sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind,
               [&] { return QVariantList{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor}; },
               dTgl_Setor.toDate()) &&
           scope.commit();
}

bool Slip2326::loadSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti) {
    return loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti);
}

// The period key and the number alone identify the slip; the unnamed parameters take no part.
bool Slip2326::pDelete(const QString& sNPWP, const QString& /*snmForm*/, const QString& /*sJnsDok*/,
                       int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                       const QString& /*sJnsPjk*/, const QString& /*sUserName*/, const QString& /*sNmWP*/,
                       const QString& /*sAlamat*/, const QVariant& /*dTgl_Setor*/) {
    return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

// ---------------------------------------------------------------------------
// Old values and normalisation

bool Slip2326::pAssignOldValues() {
    // Cells split by their rule: codes are kept as texts, the others as amounts. JMLA6 is added by
    // hand because updD113205 subtracts its old value to get the change in tax.
    std::vector<const char*> amounts;
    for (const slips::NormCell& c : layout().cells)
        if (c.rule != slips::Norm::Code) amounts.push_back(c.name);
    amounts.push_back("JMLA6");
    OldCodes codes;
    QVariant npwplt, date;
    const bool ok = shown([&] {
        for (const slips::NormCell& c : layout().cells) {
            if (c.rule != slips::Norm::Code) continue;
            const QVariant v = record_.value(c.name);
            // A Null code is kept as "00", the same text oldCode gives for a cell it does not
            // know.
            codes.push_back({c.name, vb::IsNull(v) ? QStringLiteral("00") : vb::CStr(v)});
        }
        npwplt = record_.value("NPWPLT");
        date = record_.value("TGL_POTONG");
    });
    if (!ok) return false;
    // The codes, payee number and date were read into locals and reach the members only once the
    // amounts are taken too, so a failure on the way does not leave new codes beside old amounts.
    if (!takeOld(amounts)) return false;
    oldCodes_ = codes;
    oldNpwplt_ = npwplt;
    oldTglPotong_ = date;
    return true;
}

QString Slip2326::oldCode(const char* cell) const {
    // The layout's own code cells, a few: the updater asks by the same
    // names, mostly the very texts the table holds.
    for (const auto& [name, code] : oldCodes_)
        if (name == cell || qstrcmp(name, cell) == 0) return code;
    return QStringLiteral("00");
}

bool Slip2326::pHitPjk(int /*nrec*/) {
    return shown([&] { slips::normalise(record_, layout().cells, "JMLA6"); });
}

// ---------------------------------------------------------------------------
// Cells

void Slip2326::setComputed(const char* own, const QVariant& v, const char* tax,
                           const std::function<double()>& compute, const std::function<void()>& before) {
    // The entry is converted first, so one that is not a number stops here with no cell changed.
    // The own cell is written before compute runs, because compute reads the line's cells back
    // from the record and must find the new value there. `before` may be empty; when it fails,
    // nothing is written.
    double value = 0;
    if (!shown([&] { value = slips::entryDouble(v); })) return;
    if (before && !shown(before)) return;
    if (!shown([&] { record_.setValue(QString::fromLatin1(own), value); })) return;
    shown([&] {
        const QString taxCell = QString::fromLatin1(tax);
        record_.setValue(taxCell, compute());
        computed(taxCell);
    });
}

void Slip2326::setPlain(const char* own, const char* gross, const char* tariff, const char* tax,
                        const QVariant& v) {
    // The tariff is a percentage: a gross of 1,000,000 at 2 gives 1,000,000 * 2 * 0.01 = 20,000.
    // The same product serves whichever of the two factors was entered.
    setComputed(own, v, tax, [=, this] { return number(gross) * number(tariff) * 0.01; });
}

void Slip2326::setNetIncome(const char* own, const char* gross, const char* share, const char* tariff,
                            const char* tax, const QVariant& v) {
    // The share is a third factor beside gross and tariff. All three are read when the tax is
    // computed, after the entered one has been stored.
    setComputed(own, v, tax,
                [=, this] { return slips::netIncomeTax(number(gross), number(share), number(tariff)); });
}

const char* Slip2326::lineCellOf(const cells::Cell& cell, cells::Norm norm) const {
    return Family2326::lineCellOf(*layout().table, cell, norm);
}

// The cell's rule decides what follows an entry, so a new cell needs the right rule in the table
// and no new case here. For Product and NetIncome the other cells are found on the same line as
// the entered one. There is no default branch, which lets the compiler warn when a rule is added
// without a case.
void Slip2326::set(const char* name, const QVariant& v) {
    const cells::Cell& cell = Family2326::cellOf(*layout().table, name);
    using cells::Norm;
    switch (cells::ruleOf<Rule23>(cell)) {
        case Rule23::Plain:
            setCell(cell.field(), v);
            return;
        case Rule23::Product:
            setPlain(cell.name, lineCellOf(cell, Norm::Gross), lineCellOf(cell, Norm::Rate),
                     lineCellOf(cell, Norm::Tax), v);
            return;
        case Rule23::NetIncome:
            setNetIncome(cell.name, lineCellOf(cell, Norm::Gross), lineCellOf(cell, Norm::Net),
                         lineCellOf(cell, Norm::Rate), lineCellOf(cell, Norm::Tax), v);
            return;
        case Rule23::Tax:
            setTax(cell.name, v);
            return;
        case Rule23::Payee:
            setPayee(cell, v);
            return;
        case Rule23::Service:
        case Rule23::ServiceFactorFirst:
            // Both service rules share this call, and the flag tells them apart.
            setServiceLine(cell, v, cells::ruleOf<Rule23>(cell) == Rule23::ServiceFactorFirst);
            return;
    }
}

void Slip2326::setPayee(const cells::Cell& cell, const QVariant& v) {
    setCell(cell.field(), v);
}

// Here the value goes straight to setCell: the flag is not used and no tax is computed.
void Slip2326::setServiceLine(const cells::Cell& cell, const QVariant& v, bool) {
    setCell(cell.field(), v);
}

// A tax entered by hand is stored as it is and nothing is recomputed from it; a later entry of the
// line's gross or tariff under a computing rule replaces it.
void Slip2326::setTax(const char* tax, const QVariant& v) {
    shown([&] { record_.setValue(QString::fromLatin1(tax), slips::entryDouble(v)); });
}

QString Slip2326::codeCell(const char* cell) const {
    const QVariant v = variantCell(QString::fromLatin1(cell));
    // A Null cell reads "" here, while pAssignOldValues keeps it as "00". A comparison of the
    // present code with the old one has to allow for that.
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : vb::CStr(v);
}

// ---------------------------------------------------------------------------
// Default tariffs

bool Slip2326::rateRows(std::initializer_list<const char*> none,
                        const std::function<void(const QString& item, const QVariant& rate)>& take) {
    // No result means the settings could not be read, and no cell is touched. An empty result is a
    // valid answer, handled below.
    const auto rows = RateSettings::rowsOf(cn_, Family2326::article(), kRateForm);
    if (!rows) return false;
    return shown([&] {
        if (rows->isEmpty()) {
            // Only the absence of any setting zeroes these cells. When there are rows, a cell that
            // none of them names is left as it is.
            for (const char* cell : none) record_.setValue(QString::fromLatin1(cell), 0.0);
            return;
        }
        for (const RateSettings::Row& row : *rows) take(row.item, row.grossRate);
    });
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool Slip2326::pUpdate() {
    // The status flags and the taking of the old values are checked before anything is saved,
    // since the amounts carried to the list are differences from those values.
    if (!slips::saveStatusSet(bAddData_, bEditData_, oldValuesTaken())) return false;
    return saveSlip();
}

bool Slip2326::carry() {
    // Only a delete flag standing alone leads to the deletion; with the add or edit flag also set,
    // the slip is carried as a save.
    return bDeleteData_ && !bAddData_ && !bEditData_ ? carryDeletion() : carrySave();
}

bool Slip2326::carrySave() {
    QString newNumber, npwp;
    if (!shown([&] {
            // The slip's identity, placed once per field list.
            const auto [n, month, year, corr] = store::periodCells(record_);
            // The period members are set from the record first, because the list, the attachment
            // and the return below are all addressed by them.
            miMsPjk_ = vb::CInt(month);
            miThPjk_ = vb::CInt(year);
            miCorrSeq_ = vb::CInt(corr);
            newNumber = vb::CStr(record_.value("NOBUKTI"));
            npwp = vb::CStr(n);
        }))
        return false;
    // The line under the number the slip was loaded with goes first, so that
    // a renumbered slip never leaves two lines (the window's own removal
    // then finds nothing).
    // One list object for both, so that a slip saved again under its number
    // writes its line without looking again for the lines just removed.
    CD113205 list;
    if (!list.pDeleteD113205Coll(Family2326::listForm(), miMsPjk_, miThPjk_, miCorrSeq_, oldNoBukti(),
                                 Family2326::kChapter23))
        return false;
    if (!updD113205(list)) return false;
    // The attachment follows the slip from the number it was loaded with to the present one. The
    // return comes last, when line and attachment already stand under the new number.
    if (!CF113318::follow(npwp, miMsPjk_, miThPjk_, miCorrSeq_, oldNoBukti(), newNumber)) return false;
    return updateReturn();
}

// Works with the period members as they stand and does not read them from the record, so they must
// be set beforehand, as deleteSaved does.
bool Slip2326::carryDeletion() {
    const QString npwp = vb::CStr(record_.value(QStringLiteral("NPWP")));
    CF113318 attachment;
    if (!attachment.deleteAll(npwp, QString(), miMsPjk_, miThPjk_, miCorrSeq_, 0, oldNoBukti(), QString(),
                              QString()))
        return false;
    // The Pasal 23 totals lose what the slip's line held, as its save moved
    // them: a deletion reads none of the lines left, however many.
    CD113205 list;
    if (!list.pGetInduk(npwp, miMsPjk_, miThPjk_, miCorrSeq_)) return false;
    // The list is written only when the slip's amounts could be taken out of it; a failure in
    // either step also keeps the return from being updated.
    if (!list.takeOut(Family2326::kChapter23, store_.takenLines()) || !list.pUpdate()) return false;
    return updateReturn();
}

bool Slip2326::pUpdD113205() {
    CD113205 list;
    return updD113205(list);
}

// Everything is read from the record into locals in one guarded step, and the list is touched only
// when all of it could be read. The list then gets the slip's line with its full amounts, while
// the period's totals are moved by the changes alone.
bool Slip2326::updD113205(CD113205& list) {
    QString slipNumber, npwplt, almlt, nmwplt, npwp;
    std::array<int, 3> period{};
    QDate date;
    double gross = 0, tax = 0, grossChange = 0, taxChange = 0;
    const bool read = shown([&] {
        // The cells by the tables' own names, each read once, at the places
        // their lists have in the record's field list.
        static const std::vector<const char*> cells{"NOBUKTI", "NPWPLT",     "ALMLT",
                                                    "NMWPLT",  "TGL_POTONG", "JMLA6"};
        // The places come in the order of `cells`, so one index serves both: held(4) is TGL_POTONG
        // and held(5) is JMLA6. A name added in the middle shifts the numbers used below.
        const std::shared_ptr<const std::vector<int>> at = store::placesOf(record_, cells);
        const auto held = [&](size_t k) -> const QVariant& {
            return store::heldAt(record_, (*at)[k], cells[k]);
        };
        const auto text = [&](size_t k) {
            const QVariant& v = held(k);
            // The payee's number, address and name may be missing and then read "". The slip
            // number and the date may not: a Null there raises below.
            return vb::IsNull(v) ? QString() : vb::CStr(v);
        };
        const auto [agent, month, year, corr] = store::periodCells(record_);
        period = {vb::CInt(month), vb::CInt(year), vb::CInt(corr)};
        npwp = vb::CStr(agent);
        const QVariant& n = held(0);
        if (vb::IsNull(n)) throw mv::invalidUseOfNullError();
        slipNumber = vb::CStr(n);
        npwplt = text(1);
        almlt = text(2);
        nmwplt = text(3);
        const QVariant& d = held(4);
        if (vb::IsNull(d)) throw mv::invalidUseOfNullError();
        date = d.toDateTime().date();
        const std::vector<const char*>& grossCells = layout().gross;
        const std::shared_ptr<const std::vector<int>> grossAt = store::placesOf(record_, grossCells);
        // Each gross is kept apart from the sum, because the change is taken cell by cell against
        // the old value of the same cell.
        std::vector<double> grossOf;
        grossOf.reserve(grossCells.size());
        for (size_t k = 0; k < grossCells.size(); ++k) {
            grossOf.push_back(vb::CDbl(store::heldAt(record_, (*grossAt)[k], grossCells[k])));
            gross = gross + grossOf.back();
        }
        tax = vb::CDbl(held(5));
        // When adding or editing, only the difference is passed on: a gross raised from 1,000,000
        // to 1,500,000 and a tax from 20,000 to 30,000 give changes of 500,000 and 10,000. With
        // neither flag set, the full amounts count as the change.
        if (bAddData_ || bEditData_) {
            taxChange = tax - old("JMLA6");
            for (size_t i = 0; i < grossCells.size(); ++i)
                grossChange = grossChange + (grossOf[i] - old(grossCells[i]));
        } else {
            taxChange = tax;
            grossChange = gross;
        }
    });
    if (!read) return false;
    if (!list.pCreateD113205Hdr(slipForm().form(), period[0], period[1], period[2], Family2326::kChapter23,
                                slipNumber, npwplt, almlt, nmwplt, date, gross, tax))
        return false;
    list.pAssignStatus(bAddData_, bEditData_, bDeleteData_);
    // The period copies are the record's (a save sets them the same way).
    miMsPjk_ = period[0];
    miThPjk_ = period[1];
    miCorrSeq_ = period[2];
    // Each step needs the one before it: the return's record is fetched, the totals are moved in
    // it, and only then is it written. The first failure ends the chain and gives false.
    return list.pGetInduk(npwp, miMsPjk_, miThPjk_, miCorrSeq_) &&
           list.pHitDaftar23(grossChange, taxChange) && list.pUpdate();
}

bool Slip2326::deleteSaved(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    // Set before the deletion starts, because carryDeletion takes the period from these members.
    miMsPjk_ = iMsPjk;
    miThPjk_ = iThPjk;
    miCorrSeq_ = iCorrSeq;
    return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
}

bool Slip2326::callUpdater(const QString& key) {
    // The updater is looked up by its registered key and made anew for this call, so it keeps
    // nothing from one slip to the next. A key nobody registered gives the message below and fails
    // the save.
    const std::unique_ptr<SlipReturnUpdater> updater = SlipReturnUpdaters::instance().create(key);
    if (!updater) {
        mv::showError(mv::Error(mv::err::DataError,
                                QStringLiteral("Proses Pembaruan SPT PPh Pasal 23/26 Belum Tersedia")));
        return false;
    }
    return updater->update(*this);
}

// ---------------------------------------------------------------------------
// The services list of the period

namespace {

// The slip's period in the types the ServicesList functions take.
struct ListPeriod {
    QString npwp;
    int month, year, corr;
};

ListPeriod periodOf(const mv::Recordset& record) {
    // Checked first, so that a slip without a record is told as such before its cells are asked
    // for.
    if (record.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    const auto [npwp, month, year, corr] = store::periodCells(record);
    return {vb::CStr(npwp), vb::CInt(month), vb::CInt(year), vb::CInt(corr)};
}

}  // namespace

// Three answers: true, false, or nothing when the look failed and its message was shown. The
// period arguments are ignored in favour of the slip's own record.
std::optional<bool> Slip2326::IsListJasaExist(int, int, int) {
    std::optional<bool> found;
    shown([&] {
        const ListPeriod p = periodOf(record_);
        found = ServicesList::exists(cn_, p.npwp, p.month, p.year, p.corr);
    });
    return found;
}

bool Slip2326::pCreateListJasa(int, int, int) {
    const std::optional<bool> found = IsListJasaExist();
    // After a failed look nothing is inserted, as a list might be there already. An existing list
    // is left untouched and counts as success.
    if (!found) return false;
    return *found || pInsertListJasa();
}

bool Slip2326::pInsertListJasa() {
    return shown([&] {
        ServicesList::insert(cn_, ServicesList::ownerOf(record_),
                             record_.value(QStringLiteral("TGL_POTONG")));
    });
}

// A null record means a failure that was shown; a period without a list gives a record without
// rows.
mv::Recordset Slip2326::pGetListJasa() {
    mv::Recordset list;
    shown([&] {
        const ListPeriod p = periodOf(record_);
        list = ServicesList::load(cn_, builder_, p.npwp, p.month, p.year, p.corr).form;
    });
    return list;
}

bool Slip2326::pUpdListJasa(const ServicesRows& rows) {
    std::optional<ServicesList::Loaded> list;
    const bool ready = shown([&] {
        const ListPeriod p = periodOf(record_);
        list = ServicesList::loadRewritten(cn_, builder_, p.npwp, p.month, p.year, p.corr, rows);
    });
    // The storing stands outside shown() because ServicesList::store reports its own failures. It
    // runs only when the list was loaded and rewritten, so the optional holds a value here.
    return ready && ServicesList::store(cn_, builder_, *list);
}

bool Slip2326::pDeleteListJasa(int, int, int) {
    // The answer of removeFirst is not used: a period that had no list counts as deleted, and only
    // a raised error gives false.
    return shown([&] {
        const ListPeriod p = periodOf(record_);
        ServicesList::removeFirst(cn_, p.npwp, p.month, p.year, p.corr);
    });
}

// Looks under the period given and not under the slip's own. False stands for no list as well as
// for a failure already shown; IsListJasaExist keeps the two apart.
bool Slip2326::pCheckExistOfListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    bool found = false;
    shown([&] { found = ServicesList::exists(cn_, sNPWP, iMsPjk, iThPjk, iKdPemb); });
    return found;
}
