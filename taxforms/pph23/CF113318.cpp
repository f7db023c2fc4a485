/*
 * Takes the bond-interest attachment of one slip, as a typed record, through its start, load,
 * edits, save, renumbering and deletion. The document store reads and writes; record_ takes the
 * edits and row_ is the stored row a save goes to. A start only writes to the store, so a load has
 * to come before any edit. pAssignOldValues has to run before the record's slip number changes,
 * since pUpdate finds the row under the number it remembered. Edits pass through set, which
 * applies the cell's rule and refreshes the figure that hangs on it.
 */
#include "CF113318.h"

#include "Cells2326.h"
#include "Family2326.h"
#include "SlipDocument.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
constexpr auto shown = &SlipDocument::shown;

namespace {

const QString kUnreadable = QStringLiteral("Data Lampiran Bukti Potong Tidak Dapat Dibaca");

// A value stored "as a whole number": what "#,##0" shows of it, read back
// from the number itself, so that no display locale can change it.
double whole(const QVariant& v) {
    // Halves go away from zero, so 1250.5 becomes 1251; pHitPjk takes the floor instead.
    return vb::RoundAsFormat(vb::CDbl(v), 0);
}

}  // namespace

// The builder works on the connection store_ holds, so store_ has to stay declared before
// builder_: members are built in the order of their declaration.
CF113318::CF113318() : store_(Family2326::taxKind()), builder_(store_.connection()) {}

CF113318::~CF113318() {
    // Both recordsets are let go while store_ and its connection still exist.
    row_ = {};
    record_ = {};
}

const SlipForm& CF113318::form() {
    static const SlipForm f{CodeSets::findForm(QString(Family2326::kAttachmentForm)), nullptr, -1, {}, {}};
    return f;
}

bool CF113318::pAssignOldValues() {
    return shown([&] {
        // Call this before NOBUKTIPTG is changed: once the record holds the new number, the old
        // key can no longer be read from it.
        const QVariant number = record_.value(QStringLiteral("NOBUKTIPTG"));
        oldNoBuktiPtg_ = vb::IsNull(number) ? Family2326::provisionalNoBukti() : vb::CStr(number);
    });
}

bool CF113318::pCreateF113318HdrInduk(const QString& snmForm, const QString& sNPWP, const QString& sNmWP,
                                      const QString& sAlamat, const QString& sNPWPLT, const QString& sNmWPLT,
                                      const QString& sAlamatLT, int iMsPjk, int iThPjk, int iCorrSeq,
                                      const QString& sNoBuktiPtg, const QDate& dTgl_Setor,
                                      const QString& sJnsDok, const QString& sJnsPjk, int iOptPPh,
                                      int iOptPPhPs23) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    // The bars keep the parts apart: without them an agent number ending in 1 with month 2 would
    // read like the shorter number with month 12.
    const QString key = sNPWP + u'|' + QString::number(iMsPjk) + u'|' + QString::number(iThPjk) + u'|' +
                        QString::number(iCorrSeq);
    // The attachment this object is entering keeps what it holds: the
    // window opens it again as the user left it.
    if (sNoBuktiPtg == Family2326::provisionalNoBukti() && started_ == key) return true;
    const bool done = store_.startProvisionalSlip(
        form(), sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBuktiPtg, ProvisionalMatch::SameKind, [&] {
            // The list goes by position, in the order of the record's 26 items. The dates e1, f1
            // and g1 (items 14 to 16) start on the withholding date; a1, c1 and INVOICE start
            // empty. A value added or dropped here shifts every item after it.
            return QVariantList{sNPWP,       sNmWP,      sAlamat,    sNPWPLT,     sNmWPLT,    sAlamatLT,
                                iMsPjk,      iThPjk,     iCorrSeq,   sNoBuktiPtg, dTgl_Setor, iOptPPh,
                                iOptPPhPs23, dTgl_Setor, dTgl_Setor, dTgl_Setor,  QVariant(), 0,
                                QVariant(),  0,          0,          0,           0,          0,
                                0,           QVariant()};
        });
    // Set only after a start that succeeded, so that a failed one is tried again, and only for the
    // provisional number, the one case the early return above looks at.
    if (done && sNoBuktiPtg == Family2326::provisionalNoBukti()) started_ = key;
    return done;
}

bool CF113318::pGetF113318Induk(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBuktiPtg,
                                const QString& sJnsPjk) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    return store_.loadSlips(builder_, form(), row_, record_, sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBuktiPtg,
                            mv::err::ObjectRequired, kUnreadable);
}

bool CF113318::pUpdate() {
    store::StepScope scope;
    try {
        // The text is made before the row is touched, so a record that cannot be converted stops
        // the save ahead of any write.
        const QString text = builder_.pConvertToString(record_);
        store_.storeSlipRow(row_, form(), record_, oldNoBuktiPtg_, text,
                            record_.value(QStringLiteral("NOBUKTIPTG")));
    } catch (const mv::Error& e) {
        store::cancelPendingEdit(row_);
        mv::showError(e);
        return false;
    }
    // A commit can fail without throwing, so the pending edit is cancelled here as well as in the
    // catch.
    if (!scope.commit()) {
        store::cancelPendingEdit(row_);
        return false;
    }
    return true;
}

bool CF113318::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        // The parts are floored before they are added: j2 = 1500.9 and k2 = 200.7 give 1500 + 200
        // = 1700, where the floor of the sum would be 1701. d1 is left out because a rate keeps
        // its decimals.
        for (const char* name : {"b1", "h1", "i1", "k2", "j2"}) {
            const QString n = QString::fromLatin1(name);
            const QVariant v = record_.value(n);
            record_.setValue(n, vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
        }
        for (const char* name : {"d1", "JML", "OPTPPHPS23"}) {
            const QString n = QString::fromLatin1(name);
            if (vb::IsNull(record_.value(n))) record_.setValue(n, 0.0);
        }
        record_.setValue(QStringLiteral("JML"), vb::CDbl(record_.value(QStringLiteral("j2"))) +
                                                    vb::CDbl(record_.value(QStringLiteral("k2"))));
    });
}

// ---------------------------------------------------------------------------
// Cells

std::optional<double> CF113318::number(QStringView name) const {
    // An empty cell is raised as an error like an unreadable one, so the caller gets no value and
    // cannot take it for 0.
    try {
        const QVariant v = record_.value(name.toString());
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return vb::CDbl(v);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

void CF113318::setWhole(QStringView name, const QVariant& v) {
    shown([&] { record_.setValue(name.toString(), whole(v)); });
}

// k2 = b1 x d1 x 0.01, multiplied in that order; the dates do not enter.
void CF113318::interest() {
    // A nominal of 1,000,000 at 7.5 gives 7,500,000 x 0.01 = 75,000. JML is not brought up to date
    // here; pHitPjk does that.
    const double b1 = vb::CDbl(record_.value(QStringLiteral("b1")));
    const double d1 = vb::CDbl(record_.value(QStringLiteral("d1")));
    record_.setValue(QStringLiteral("k2"), vb::RoundAsFormat(b1 * d1 * 0.01, 0));
}

void CF113318::discount() {
    // The sign is kept: bought at 1,000,000 and sold at 950,000, the discount is -50,000.
    const double h1 = vb::CDbl(record_.value(QStringLiteral("h1")));
    const double i1 = vb::CDbl(record_.value(QStringLiteral("i1")));
    record_.setValue(QStringLiteral("j2"), vb::RoundAsFormat(i1 - h1, 0));
}

void CF113318::set(const char* name, const QVariant& v) {
    // The lookup stands outside shown, so a name the table lacks reaches the caller as an
    // exception instead of a message.
    const cells::Cell& cell = Family2326::cellOf(Family2326::cellsF113318(), name);
    const RuleF113318 rule = cells::ruleOf<RuleF113318>(cell);
    switch (rule) {
        case RuleF113318::Plain:
            setCell(cell.field(), v);
            return;
        case RuleF113318::Whole:
            setWhole(cell.field(), v);
            return;
        case RuleF113318::Nominal:
        case RuleF113318::YearlyRate:
            shown([&] {
                // The new value is stored first because interest reads both factors from the
                // record. If interest then fails, the new factor stays and k2 keeps its old value.
                record_.setValue(cell.field(), rule == RuleF113318::Nominal ? whole(v) : vb::CDbl(v));
                interest();
            });
            return;
        case RuleF113318::Price:
            shown([&] {
                record_.setValue(cell.field(), whole(v));
                discount();
            });
            return;
    }
}

// ---------------------------------------------------------------------------
// Deleting

bool CF113318::pDelete(const QString& sNPWP, const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                       const QString& sNoBuktiPtg) {
    const CodeSets::FormCode* code = CodeSets::findForm(snmForm);
    if (!code) return true;  // no row of an unknown form
    const SlipForm f{code, nullptr, -1, {}, {}};
    const bool done = store_.removeSlip(f, sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBuktiPtg);
    // Without this a later start for the same period would return early and report an attachment
    // that was just deleted.
    if (done && sNoBuktiPtg == Family2326::provisionalNoBukti()) started_.clear();
    return done;
}

bool CF113318::deleteAll(const QString& sNPWP, const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                         int iCollNo, const QString& sNoBuktiPtg, const QString& sJnsPjk,
                         const QString& skdJnsPjk) {
    Q_UNUSED(snmForm);
    Q_UNUSED(iCollNo);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(skdJnsPjk);
    store::StepScope scope;
    try {
        // The number of rows deleted is not looked at, so a slip without an attachment passes as
        // done. The values bind by position and have to follow the order of the conditions.
        store_.connection().execute(
            QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND NOBUKTI = ? AND "
                           "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND JENIS_DOKUMEN = ? AND "
                           "KD_JENIS_PAJAK = ?"),
            {sNPWP, form().form(), sNoBuktiPtg, iMsPjk, iThPjk, iCorrSeq, form().kind(),
             Family2326::taxKind()});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CF113318::clearLeftover(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    DocumentStore store(Family2326::taxKind());
    return store.removeSlip(form(), sNPWP, iMsPjk, iThPjk, iCorrSeq, Family2326::provisionalNoBukti());
}

bool CF113318::follow(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& oldNumber,
                      const QString& newNumber) {
    // A slip saved for the first time takes its attachment with it through
    // the attachment object of its window, which holds the provisional row.
    if (oldNumber == newNumber || oldNumber == Family2326::provisionalNoBukti()) return true;
    CF113318 attachment;
    if (!attachment.pGetF113318Induk(sNPWP, QString(), QString(), iMsPjk, iThPjk, iCorrSeq, oldNumber,
                                     QString()))
        return false;
    // A slip without an attachment has nothing to move, which counts as success.
    if (attachment.record_.isEmpty()) return true;
    if (!attachment.pAssignOldValues()) return false;
    // Stored again under the key it was found under, whatever its text holds.
    if (!shown([&] {
            attachment.record_.setValue(QStringLiteral("NPWP"), sNPWP);
            attachment.record_.setValue(QStringLiteral("MS_PAJAK"), iMsPjk);
            attachment.record_.setValue(QStringLiteral("TH_PAJAK"), iThPjk);
            attachment.record_.setValue(QStringLiteral("KD_PEMBETULAN_KE"), iCorrSeq);
            // Moving from A-1 to A-2, the object has remembered A-1 by now; the record takes A-2,
            // and pUpdate finds the row under the first and stores it under the second.
            attachment.record_.setValue(QStringLiteral("NOBUKTIPTG"), newNumber);
        }))
        return false;
    return attachment.pUpdate();
}
