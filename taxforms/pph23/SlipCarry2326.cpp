/*
 * Carries a saved or deleted slip into the slip list and the stored return of its period. The save
 * goes through saveWithStatus(), which works with carry(); carry() opens the return, brings the
 * list chapter up to date and lets updateReturn() move the return's cells. The add, edit and
 * delete flags choose the path, and the old amounts give the change, so both must be set
 * beforehand. A step that fails leaves `done` false and stops those after it.
 */
#include "SlipCarry2326.h"

#include "CD113205.h"
#include "Cells2326.h"
#include "Family2326.h"
#include "SlipReturn2326.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

bool SlipCarry2326::pUpdate() {
    // The record stays: whether the save landed is known only when the
    // caller's action commits, and a save it rolled back is made again on it.
    return saveWithStatus();
}

// The agent's NPWP, the period, the correction and the number alone pick what is removed; the
// other arguments cannot narrow it.
bool SlipCarry2326::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                            int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                            const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                            const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sUserName);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool SlipCarry2326::startWithHeader(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                    const QString& sNoBukti, const QString& sNmWP, const QString& sAlamat,
                                    const QDate& dTgl_Setor) {
    // The header is a list without names, so its order counts: name and address stand before the
    // period, unlike in the parameters. The lambda captures by reference and must not outlive this
    // call.
    return startSlip(
        sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind,
        [&] { return QVariantList{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor}; },
        dTgl_Setor);
}

bool SlipCarry2326::carry() {
    // The delete flag must stand alone: with add or edit also set, the save path runs.
    const bool deletion = bDeleteData_ && !bAddData_ && !bEditData_;
    bool done = false;
    if (!shown([&] {
            const Period p = recordPeriod();
            // A period without its return is refused before anything moves.
            SlipReturn2326 ret;
            if (!ret.open(p.npwp, p.month, p.year, p.corr)) return;
            CD113205 list;
            if (deletion) {
                // The store took the slip's line out with its row; the
                // chapter's totals lose what it held.
                done = afterDelete(p) && list.pGetInduk(p.npwp, p.month, p.year, p.corr) &&
                       list.takeOut(slipForm().chapter, store_.takenLines()) && list.pUpdate() &&
                       updateReturn(ret);
                // Leaves only the lambda; the result travels in `done`.
                return;
            }
            done = list.pDeleteD113205Coll(Family2326::listForm(), p.month, p.year, p.corr, oldNoBukti(),
                                           slipForm().chapter) &&
                   writeLine(list, p) && afterSave(p) && updateReturn(ret);
        }))
        return false;
    return done;
}

// Does not take out the line under the old number; carry() does that before it calls writeLine().
bool SlipCarry2326::pUpdD113205() {
    bool done = false;
    if (!shown([&] {
            CD113205 list;
            done = writeLine(list, recordPeriod());
        }))
        return false;
    return done;
}

bool SlipCarry2326::writeLine(CD113205& list, const Period& p) {
    bool done = false;
    if (!shown([&] {
            const std::vector<const char*>& cells = lineCells();
            const std::shared_ptr<const std::vector<int>> places = Family2326::placesOf(record_, cells);
            const auto value = [&](LineCell k) {
                const int at = (*places)[k];
                // A negative place means the cell has no known position, so it is looked up by
                // name.
                return at < 0 ? record_.value(cells[k]) : record_.currentValues().at(at);
            };
            // As textOrEmpty reads a cell.
            const auto text = [&](LineCell k) {
                const QVariant v = value(k);
                return vb::IsNull(v) ? QString() : vb::CStr(v);
            };
            // An edit passes on only the difference: gross 1000 as loaded and 1500 now moves the
            // total by 500.
            const bool change = bAddData_ || bEditData_;
            const double g = gross(), t = tax();
            // Address comes before name here, the reverse of LineCell. An empty date becomes an
            // invalid QDate.
            done = list.pCreateD113205Hdr(slipForm().form(), p.month, p.year, p.corr, slipForm().chapter,
                                          text(kNumber), text(kNpwp), text(kAddress), text(kName),
                                          value(kDate).toDate(), g, t);
            if (!done) return;
            list.pAssignStatus(bAddData_, bEditData_, bDeleteData_);
            done = list.pGetInduk(p.npwp, p.month, p.year, p.corr) &&
                   moveTotals(list, change ? g - oldGross() : oldGross(), change ? t - oldTax() : oldTax()) &&
                   list.pUpdate();
        }))
        return false;
    return done;
}

// Needs the status flags set. Run again while the add flag stands, it counts the same slip twice.
bool SlipCarry2326::pUpdF113203() {
    bool done = false;
    if (!shown([&] {
            const Period p = recordPeriod();
            SlipReturn2326 ret;
            done = ret.open(p.npwp, p.month, p.year, p.corr) && updateReturn(ret);
        }))
        return false;
    return done;
}

bool SlipCarry2326::updateReturn(SlipReturn2326& ret) {
    bool done = false;
    if (!shown([&] {
            store::StoredCells cells = ret.cells();
            // `done` is still false here, so a failed move is neither computed nor stored.
            if (!moveCells(ret, cells)) return;
            // With a count of 4, a new slip makes it 5 and a deletion 3; an edit leaves it at 4.
            if (bAddData_)
                cells.add(countCell(), 1);
            else if (bDeleteData_)
                cells.sub(countCell(), 1);
            done = ret.computeAndStore();
        }))
        return false;
    return done;
}

QString SlipCarry2326::unreadableText() const {
    return slipForm().chapter == Family2326::kChapter26
               ? QStringLiteral("Data Bukti Potong PPh Pasal 26 Tidak Dapat Dibaca")
               : QStringLiteral("Data Bukti Potong PPh Pasal 23 Tidak Dapat Dibaca");
}

SlipDocument::Unreadable SlipCarry2326::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, unreadableText()};
}

DocumentStore::DeleteTexts SlipCarry2326::deleteTexts(const QString& sNoBukti) const {
    // The number is filled in last, so a percent sign in it is not taken for a placeholder.
    const int pasal = slipForm().chapter == Family2326::kChapter26 ? 26 : 23;
    return {unreadableText(), mv::err::ObjectRequired,
            QStringLiteral("Bukti Potong PPh Pasal %1 Nomor %2 Tidak Ditemukan").arg(pasal).arg(sNoBukti)};
}
