/*
 * Loads, saves and deletes one self-paid payment, a row of DAT_SSP_PPh22 whose DAT_FORM text is
 * built into form_, and carries its amounts into the list and the return. An EntryTable sets what
 * differs between forms. A save expects pGet, then pAssignStatus and pAssignOldValues, then the
 * edits, then pUpdate, which runs storeRow, listStep and returnStep in one action. The old values
 * serve twice: they find the row to update and give the differences for the list totals.
 * pDeleteForm loads the payment itself before it runs the same list and return steps.
 */
#include "SelfPaidEntry.h"

#include <memory>

#include "CodeSets.h"
#include "ListCore.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace selfpaid {

namespace {

// Queries that use this text must give their eight values in this order; whatever is appended,
// such as the rowid in storeRow, takes its value after them.
const QString kKeyWhere = QStringLiteral(
    " WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
    "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?");
// The ninth value is the pattern from entryKeyPattern, whose literal parts must be escaped with a
// backslash.
const QString kEntryWhere = kKeyWhere + QStringLiteral(" AND DAT_FORM LIKE ? ESCAPE '\\'");

QString text(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : v.toString();
}

QDate dateOf(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v) ? QDate() : v.toDate();
}

}  // namespace

// Finds the payment inside its stored text by the item order of pCreateHdr: period, location where
// the table has one, date, number, line number. One '%;' skips the date and another the location.
// Number and line number are escaped, as a '%' or '_' in them would otherwise act as a wildcard.
// The semicolon after the line number keeps 1 from matching 12.
QString entryKeyPattern(const EntryTable& table, int month, int year, int corr, const QString& nttp,
                        double seq) {
    return u'%' + mv::stored::join({month, year, corr}) + u';' +
           (table.location ? QStringLiteral("%;%;") : QStringLiteral("%;")) +
           mv::likeEscape(mv::stored::itemText(nttp)) + u';' + mv::likeEscape(mv::stored::numberText(seq)) +
           QStringLiteral(";%");
}

SelfPaidEntry::SelfPaidEntry(const EntryTable& table)
    : store_(QString(table.taxKind), QString(CodeSets::kNoNumber)), table_(table) {}

SelfPaidEntry::~SelfPaidEntry() = default;

void SelfPaidEntry::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    add_ = bAddData;
    edit_ = bEditData;
    delete_ = bDeleteData;
}

// Must run between pGet and the first edit of a cell. Called later, it would make storeRow look
// for the new number and listStep carry a difference of 0. An empty number is taken as kNoNumber,
// so that the row is searched under that.
bool SelfPaidEntry::pAssignOldValues() {
    try {
        if (form_.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        const QString nttp = text(form_.value(QStringLiteral("NTTP")));
        oldNttp_ = nttp.isEmpty() ? QString(CodeSets::kNoNumber) : nttp;
        oldPph_ = store::amount(form_.value(QString::fromLatin1(table_.taxField)));
        oldBruto_ = store::amount(form_.value(QString::fromLatin1(table_.grossField)));
        oldSeq_ = store::amount(form_.value(QStringLiteral("SEQ")));
        oldCommodity_ = table_.commodity ? text(form_.value(QStringLiteral("PENJUALAN"))) : QString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Lays the items down in the order of the stored text. Where ownParty turns the payer kind down,
// the first three items stay blank and the taxpayer's three go to the end. With no importer,
// location or commodity and two zeros, that makes 3 + 3 + 2 + 2 + 1 = 11 items for an own payment
// and 13 otherwise. The form, kind and tax kind arguments are ignored, as table_ and store_ carry
// their own.
bool SelfPaidEntry::pCreateHdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                               int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                               const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                               const QDate& dTgl_Setor, const QString& commodity, const QString& payerKind) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    SlipForm form;
    form.code = CodeSets::findForm(QString(table_.form));
    const bool own = !table_.ownParty || table_.ownParty(payerKind);
    return store_.startProvisionalSlip(
        form, sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind,
        [&] {
            const QVariantList taxpayer{sNPWP, sNmWP, sAlamat};
            QVariantList items = own ? taxpayer : QVariantList{QString(), QString(), QString()};
            if (table_.importer) items << QString() << QString() << QString();
            items << iMsPjk << iThPjk << iCorrSeq;
            if (table_.location) items << QString();
            if (table_.commodity) items << commodity;
            items << (dTgl_Setor.isValid() ? QVariant(dTgl_Setor) : QVariant()) << sNoBukti;
            // The first zero stands right after the number, where entryKeyPattern looks for the
            // line number.
            for (int i = 0; i < table_.zerosAfterNumber; ++i) items << 0;
            if (own)
                items << QString();
            else
                items << taxpayer;
            return items;
        },
        table_.recordedOnDeposit ? dTgl_Setor : QDate());
}

// Without a family match the SQL pattern decides and each row read is taken; with one, SQL narrows
// by the key columns and table_.match decides on the text. Rows come in rowid order, so pGet and
// pDeleteForm, which both take the first, agree on the payment.
QList<SelfPaidEntry::Stored> SelfPaidEntry::stored(const QString& npwp, int month, int year, int corr,
                                                   const QString& nttp, double seq,
                                                   const QString& commodity) const {
    mv::Params params{npwp, QString(table_.form),   QString(table_.kind), month, year, corr,
                      nttp, QString(table_.taxKind)};
    if (!table_.match) params << entryKeyPattern(table_, month, year, corr, nttp, seq);
    EntryKey key{month, year, corr, std::nullopt, nttp, seq};
    if (table_.commodity) key.commodity = commodity;
    QList<Stored> out;
    mv::Cursor c = store_.connection().cursor(QStringLiteral("SELECT rowid, DAT_FORM FROM DAT_SSP_PPh22") +
                                                  (table_.match ? kKeyWhere : kEntryWhere) +
                                                  QStringLiteral(" ORDER BY rowid"),
                                              params);
    while (c.next()) {
        const QString t = text(c.value(1));
        if (!table_.match || table_.match(t, key)) out.append({c.value(0), t});
    }
    return out;
}

mv::Recordset SelfPaidEntry::findEntry(const QString& npwp, int month, int year, int corr,
                                       const QString& nttp, double seq) const {
    return findEntry(npwp, QString(table_.form), QString(table_.kind), month, year, corr, nttp,
                     QString(table_.taxKind), seq);
}

mv::Recordset SelfPaidEntry::findEntry(const QString& npwp, const QString& form, const QString& kind,
                                       int month, int year, int corr, const QString& nttp,
                                       const QString& taxKind, double seq) const {
    return store_.connection().query(
        QStringLiteral("SELECT * FROM DAT_SSP_PPh22") + kEntryWhere + QStringLiteral(" ORDER BY rowid"),
        {npwp, form, kind, month, year, corr, nttp, taxKind,
         entryKeyPattern(table_, month, year, corr, nttp, seq)});
}

// Resets the object first, so a failed load leaves form_ null and pUpdate refuses it. The text
// comes from the payment held in memory, from the row table_.match chose, or from the rows of the
// entry key. A payment that is not found is no failure: the answer is true with an empty record,
// which the caller must test.
bool SelfPaidEntry::pGet(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                         const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor, double dSeq,
                         const QString& commodity) {
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    form_ = {};
    rowid_ = {};
    known_.forget();
    inMemory_ = false;
    try {
        // The placeholder another window holds is not this one's: this
        // object's payment was kept in memory by its start. Under a family's
        // own match that is the new payment's alone (line number 0).
        SlipForm slip;
        slip.code = CodeSets::findForm(QString(table_.form));
        const bool placeholder = sNoBukti == store_.provisionalNoBukti() && (!table_.match || dSeq == 0);
        const std::optional<QString> held =
            placeholder ? store_.heldInMemory(slip, sNPWP, iMsPjk, iThPjk, iCorrSeq) : std::nullopt;
        EntryKey key{iMsPjk, iThPjk, iCorrSeq, std::nullopt, sNoBukti, dSeq};
        if (table_.commodity) key.commodity = commodity;
        mv::Recordset rows;
        QList<Stored> found;
        if (held) {
            // The builder takes rows, so the text in memory is wrapped in a record with the single
            // field DAT_FORM. If it does not match the key, the record stays empty, as for a
            // payment not found.
            rows = mv::Recordset::fromFields({mv::Field{QStringLiteral("DAT_FORM")}});
            if (!table_.match || table_.match(*held, key)) rows.appendRecord({*held});
        } else if (table_.match) {
            found = stored(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, dSeq, commodity);
            // The rowid -1 stands for no match: the query then gives an empty record set instead
            // of an error.
            rows = store_.connection().query(QStringLiteral("SELECT * FROM DAT_SSP_PPh22 WHERE rowid = ?"),
                                             {found.isEmpty() ? QVariant(qint64(-1)) : found.first().rowid});
        } else {
            rows = findEntry(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, dSeq);
        }
        if (!rows.isEmpty()) {
            rows.moveFirst();
            if (!held) {
                // Remembered for the check in storeRow that nobody changed the row in between. A
                // payment in memory has no row, so known_ stays forgotten for it.
                known_.read(text(rows.value(QStringLiteral("DAT_FORM"))));
                if (!found.isEmpty()) rowid_ = found.first().rowid;
            }
        }
        mv::Recordset record = builder_.pBuildSPT(QString(table_.form), rows);
        if (record.isNull())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
        if (!record.isEmpty()) record.moveFirst();
        inMemory_ = held && !record.isEmpty();
        form_ = record;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

QString SelfPaidEntry::ownerNpwp() const {
    return text(form_.value(QStringLiteral("npwp")));
}

// Relies on month_, year_ and corr_, which pUpdate sets before storeRow runs. Afterwards the
// object stands for a stored row; if the action then fails, pUpdate puts rowid_ and inMemory_
// back.
void SelfPaidEntry::insertRow(const QString& npwp, const QString& nttp, const QString& saved) {
    const mv::Connection& cn = store_.connection();
    const QString today = store::todayText();
    cn.execute(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {npwp, QString(table_.form), QString(table_.kind), month_, year_, corr_, nttp,
         QString(table_.taxKind), saved, today, today});
    // SQLite keeps this id per connection, so it must be asked on the connection of the INSERT and
    // before another one.
    rowid_ = cn.scalar(QStringLiteral("SELECT last_insert_rowid()"));
    known_.wrote(saved);
    inMemory_ = false;
}

// The old number finds the row and the new one goes into NOBUKTI, since the user may have changed
// it. Under table_.match the row is known by its rowid, and a missing or altered row is refused.
// Otherwise the entry key finds it, and a missing or altered row is refused only with
// table_.staleRefused; without that, an altered row is overwritten and a missing one inserted
// again.
void SelfPaidEntry::storeRow() {
    const mv::Connection& cn = store_.connection();
    const QString npwp = ownerNpwp();
    const QString nttp = text(form_.value(QStringLiteral("NTTP")));
    const QString saved = builder_.pConvertToString(form_);
    if (table_.match) {
        // A payment started in memory gets a row of its own, beside the
        // placeholder another window holds.
        if (inMemory_) {
            insertRow(npwp, nttp, saved);
            return;
        }
        // The row the payment was loaded from, under its old number, line
        // number and commodity, must still hold what this object knows.
        EntryKey old{month_, year_, corr_, std::nullopt, oldNttp_, oldSeq_};
        if (table_.commodity) old.commodity = oldCommodity_;
        bool held = false;
        // Without a rowid, pGet found no stored row; `held` stays false and the save is refused.
        if (rowid_.isValid()) {
            mv::Recordset now = cn.query(QStringLiteral("SELECT DAT_FORM FROM DAT_SSP_PPh22") + kKeyWhere +
                                             QStringLiteral(" AND rowid = ?"),
                                         {npwp, QString(table_.form), QString(table_.kind), month_, year_,
                                          corr_, oldNttp_, QString(table_.taxKind), rowid_});
            if (!now.isEmpty()) {
                now.moveFirst();
                const QString t = text(now.value(0));
                held = known_.holds(&t) && table_.match(t, old);
            }
        }
        if (!held) throw mv::Error(mv::err::DataError, DocumentStore::changedByOtherText());
        cn.execute(QStringLiteral("UPDATE DAT_SSP_PPh22 SET NOBUKTI = ?, DAT_FORM = ? WHERE rowid = ?"),
                   {nttp, saved, rowid_});
        known_.wrote(saved);
        return;
    }
    const mv::Params key{npwp,
                         QString(table_.form),
                         QString(table_.kind),
                         month_,
                         year_,
                         corr_,
                         oldNttp_,
                         QString(table_.taxKind),
                         entryKeyPattern(table_, month_, year_, corr_, oldNttp_, oldSeq_)};
    // A payment started in memory gets a row of its own.
    const mv::Recordset found = inMemory_ ? mv::Recordset()
                                          : cn.query(QStringLiteral("SELECT DAT_FORM FROM DAT_SSP_PPh22") +
                                                         kEntryWhere + QStringLiteral(" ORDER BY rowid"),
                                                     key);
    if (table_.staleRefused) {
        // The row must still hold what the load read: another save or a
        // deletion in between would make the differences carried wrong.
        bool same = inMemory_ || !found.isEmpty();
        // pGet reads no text for a payment in memory, so a known text here implies a found row,
        // and moveFirst has one to go to.
        if (same && known_.known()) {
            mv::Recordset first = found;
            first.moveFirst();
            const QString stored = text(first.value(0));
            same = known_.holds(&stored);
        }
        if (!same) throw mv::Error(mv::err::DataError, DocumentStore::changedByOtherText());
    }
    if (!inMemory_ && !found.isEmpty()) {
        // The SET values go in front because their placeholders stand before those of the WHERE
        // clause.
        mv::Params p{nttp, saved};
        p << key;
        cn.execute(QStringLiteral("UPDATE DAT_SSP_PPh22 SET NOBUKTI = ?, DAT_FORM = ?") + kEntryWhere, p);
        return;
    }
    // The row is gone (or was never stored): the payment is stored under its
    // own NPWP.
    insertRow(npwp, nttp, saved);
}

// Old values, status flags and period stay as they were, so the next save needs a fresh pGet,
// pAssignStatus and pAssignOldValues.
void SelfPaidEntry::release() {
    form_ = {};
    rowid_ = {};
    known_.forget();
    inMemory_ = false;
}

// The row, the list and the return land together or not at all. After success the object is
// released and must be loaded again. After a failure form_ keeps the user's entries for another
// try, so rowid_ and inMemory_ have to match the undone write again; otherwise a payment from
// memory would be updated in a row that no longer exists.
bool SelfPaidEntry::pUpdate() {
    // Where the object's row is, as it was should the save not land (the
    // text it knows there goes back by itself, see store::KnownText).
    const QVariant rowid = rowid_;
    const bool inMemory = inMemory_;
    const auto failed = [&] {
        rowid_ = rowid;
        inMemory_ = inMemory;
        return false;
    };
    mv::ActionScope scope;
    try {
        if (form_.isNull() || form_.isEmpty() || form_.position() < 0)
            throw mv::Error(mv::err::NoCurrentRecord,
                            QStringLiteral("Data %1 Tidak Ditemukan").arg(table_.form));
        // storeRow, insertRow, removeLine and change() read these three members, so they are set
        // before any of them runs.
        month_ = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        year_ = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        corr_ = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        // It returns nothing and can stop the save only by raising; standing before storeRow, it
        // does so before a row is written.
        requireFilled();
        storeRow();
    } catch (const mv::Error& e) {
        scope.fail(e);
        return failed();
    }
    // The order counts: the line under the old number goes first, because listStep writes the line
    // again and a later removal could take the new one. A step runs only if the one before it
    // succeeded.
    if ((table_.saveRemovesLine && !removeLine(oldNttp_, oldSeq_)) || !listStep() || !returnStep()) {
        scope.commit();
        return failed();
    }
    // Checked before provisionalSaved(), as a save that did not land still needs its placeholder.
    if (!scope.commit()) return failed();
    // The placeholder (or the payment held in memory) now bears its number.
    if (oldNttp_ == store_.provisionalNoBukti()) store_.provisionalSaved();
    release();
    return true;
}

// Makes sure the list has a header, writes the line unless the payment is being deleted, then
// loads the header, adjusts its totals and stores it. The list object is new on every call and
// shares no loaded state with the one in removeLine.
bool SelfPaidEntry::listStep() {
    mv::ActionScope scope;
    const auto run = [&]() -> bool {
        const QString npwp = text(form_.value(QStringLiteral("npwp")));
        const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        SelfPaidList list(table_.list);
        const std::optional<bool> has = list.pCheckHdr(npwp, month, year, corr);
        // No value means that the check itself failed; false means that there is no header yet,
        // and one is created below.
        if (!has) return false;
        if (!*has) {
            // The header of a period the return did not set up: under the
            // payment's own NPWP, with its name and address or the profile's.
            QString name, address;
            if (table_.headerFromProfile) {
                const mv::Recordset profile = store_.connection().query(
                    QStringLiteral("SELECT NAMA_WP_PROFILE, ALAMAT FROM PROFILE ORDER BY rowid LIMIT 1"));
                if (!profile.isEmpty()) {
                    mv::Recordset p = profile;
                    p.moveFirst();
                    name = text(p.value(0));
                    address = text(p.value(1));
                }
            } else {
                name = text(form_.value(QStringLiteral("NmWP")));
                address = text(form_.value(QStringLiteral("ALM")));
            }
            if (!list.pCreateHdrInduk(month, year, corr, npwp, address, name, mv::clock().today()))
                return false;
        }
        const double bruto = store::amount(form_.value(QString::fromLatin1(table_.grossField)));
        const double pph = store::amount(form_.value(QString::fromLatin1(table_.taxField)));
        // pDeleteForm has already removed the line, so a deletion must not write it again.
        if (!delete_) {
            Importer importer;
            if (table_.importer)
                importer = {text(form_.value(QStringLiteral("NPWPLT"))),
                            text(form_.value(QStringLiteral("NMWPLT"))),
                            text(form_.value(QStringLiteral("ALMLT")))};
            if (!list.writeLine(month, year, corr, 0, text(form_.value(QStringLiteral("NTTP"))),
                                dateOf(form_.value(QString::fromLatin1(table_.dateField))),
                                text(form_.value(QStringLiteral("keterangan"))), bruto, pph,
                                store::amount(form_.value(QStringLiteral("SEQ"))),
                                table_.location ? text(form_.value(QStringLiteral("Lokasi"))) : QString(),
                                importer))
                return false;
        }
        if (!list.loadHeader(npwp, month, year, corr)) return false;
        // Adding and editing carry the difference from the old values: a tax of 150 that was 100
        // gives 50, one lowered from 100 to 80 gives -20. With old values of 0 the whole amount
        // counts.
        if (add_ || edit_) {
            list.pAssignStatus(add_, !add_, false);
            if (!list.pJmlPajak(bruto - oldBruto_, pph - oldPph_)) return false;
        } else if (delete_) {
            list.pAssignStatus(false, false, true);
            // A deletion passes the whole amounts, not a difference; the delete status set just
            // above tells the list what they are for.
            if (!list.pJmlPajak(bruto, pph)) return false;
        }
        return list.pUpdate();
    };
    try {
        if (form_.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        // The scope is closed but the answer stays false whatever commit gives, so the caller does
        // not go on to its next step.
        if (!run()) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

// Gives old and new amounts side by side and leaves the difference to the carry function. The
// period is the one in month_, year_ and corr_, not read from the form.
Change SelfPaidEntry::change() const {
    Change c;
    c.npwp = text(form_.value(QStringLiteral("npwp")));
    c.month = month_;
    c.year = year_;
    c.corr = corr_;
    c.add = add_;
    c.edit = edit_;
    c.del = delete_;
    c.gross = store::amount(form_.value(QString::fromLatin1(table_.grossField)));
    c.tax = store::amount(form_.value(QString::fromLatin1(table_.taxField)));
    c.oldGross = oldBruto_;
    c.oldTax = oldPph_;
    return c;
}

// A table without a carry function has nothing to pass on to a return and counts as done. Both
// callers run this after listStep, so the list totals are already stored in the same action.
bool SelfPaidEntry::returnStep() {
    if (!table_.carry) return true;
    mv::ActionScope scope;
    try {
        if (form_.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        if (!table_.carry(change())) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

// Goes through the store by number alone, without a line number. Unlike pDeleteForm it calls
// neither listStep nor returnStep.
bool SelfPaidEntry::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                            int iThPjk, int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk,
                            const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    SlipForm form;
    form.code = CodeSets::findForm(QString(table_.form));
    return store_.removeSlip(form, sNPWP, iMsPjk, iThPjk, iCorrSeq, sNTTP);
}

bool SelfPaidEntry::removeLine(const QString& nttp, double seq) {
    SelfPaidList list(table_.list);
    return list.removeLine(month_, year_, corr_, nttp, 0, seq);
}

// Removes the row, its list line and its share of the totals in one delete action. The work sits
// in a lambda so that its scope has closed, landed or not, before release() drops the record.
// Unlike pUpdate it releases after a failure too, as form_ holds nothing here but what was stored.
bool SelfPaidEntry::pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNTTP,
                                const QString& sJnsPjk, double dSeq, const QString& commodity) {
    const auto landed = [&]() -> bool {
        mv::ActionScope scope(mv::ActionKind::Delete);
        try {
            // Under a family's own match the first payment that matches goes
            // alone, else every row of the entry key.
            QVariant rowid;
            mv::Recordset rows;
            if (table_.match) {
                const QList<Stored> found = stored(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNTTP, dSeq, commodity);
                if (!found.isEmpty()) {
                    rowid = found.first().rowid;
                    rows = store_.connection().query(
                        QStringLiteral("SELECT * FROM DAT_SSP_PPh22 WHERE rowid = ?"), {rowid});
                }
            } else {
                rows = findEntry(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNTTP, dSeq);
            }
            if (rows.isNull() || rows.isEmpty()) {
                // QString::arg logs a warning when the text has no placeholder, so the number is
                // put in only where the table's message asks for it.
                QString refusal = QString::fromUtf8(table_.notFound);
                if (refusal.contains(QStringLiteral("%1"))) refusal = refusal.arg(sNTTP);
                throw mv::Error(mv::err::NoCurrentRecord, refusal);
            }
            rows.moveFirst();
            form_ = builder_.pBuildSPT(QString(table_.form), rows);
            if (form_.isNull())
                throw mv::Error(mv::err::DataError,
                                QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
            form_.moveFirst();
            if (!pAssignOldValues()) return scope.commit() && false;
            pAssignStatus(false, false, true);
            requireFilled();
            // The rowid is set only under table_.match. The other DELETE uses the caller's form,
            // kind and tax kind, which must be the table's own, since findEntry searched with
            // those.
            if (rowid.isValid())
                store_.connection().execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE rowid = ?"),
                                            {rowid});
            else
                store_.connection().execute(
                    QStringLiteral("DELETE FROM DAT_SSP_PPh22") + kEntryWhere,
                    {sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNTTP, sJnsPjk,
                     entryKeyPattern(table_, iMsPjk, iThPjk, iCorrSeq, sNTTP, dSeq)});
            // Here the period is the caller's, not the form's, and has to be set before removeLine
            // and returnStep read it.
            month_ = iMsPjk;
            year_ = iThPjk;
            corr_ = iCorrSeq;
            if (!removeLine(sNTTP, dSeq) || !listStep() || !returnStep()) return scope.commit() && false;
        } catch (const mv::Error& e) {
            return scope.fail(e);
        }
        return scope.commit();
    };
    const bool ok = landed();
    release();
    return ok;
}

// Computes no tax: it fills cells left empty, with 0 for the two amounts and empty text for the
// location and remark where the table asks for them. Cells with a value are left alone, and `nrec`
// plays no part.
bool SelfPaidEntry::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    try {
        const auto empty = [&](const char* name) {
            const QVariant v = form_.value(QString::fromLatin1(name));
            return vb::IsNull(v) || vb::IsEmpty(v);
        };
        if (table_.location && empty("Lokasi")) form_.setValue(QStringLiteral("Lokasi"), QString());
        if (empty(table_.grossField)) form_.setValue(QString::fromLatin1(table_.grossField), 0);
        if (empty(table_.taxField)) form_.setValue(QString::fromLatin1(table_.taxField), 0);
        if (table_.blankRemark && empty("KETERANGAN"))
            form_.setValue(QStringLiteral("KETERANGAN"), QString());
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// The rates are read once per object, so a later change in JENIS_KOMODITI is seen by a new object
// only. A result without rows is kept as well and not read again.
bool SelfPaidEntry::getTaxRate() {
    if (commodities_) return true;
    try {
        // Filled apart and assigned after the last row, so a read that fails midway leaves
        // commodities_ unset and the next call tries again.
        QList<Commodity> out;
        mv::Cursor c = store_.connection().cursor(
            QStringLiteral("SELECT NAMA_KOMODITI, TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = ? "
                           "ORDER BY KODE_KOMODITI"),
            {CodeSets::Article::PPh22});
        while (c.next()) out.append({text(c.value(0)), c.value(1)});
        commodities_ = out;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Sets the gross amount and, for a table with commodities, the tax that follows from it. The tax
// cell keeps its former value when the rates cannot be read, no commodity is chosen, or its name
// is not among those read.
void SelfPaidEntry::ajmlBruto(double v) {
    setCell(table_.grossField, v);
    if (!table_.commodity || !getTaxRate()) return;
    try {
        const QVariant sold = form_.value(QStringLiteral("PENJUALAN"));
        if (vb::IsNull(sold) || vb::IsEmpty(sold)) throw mv::invalidUseOfNullError();
        for (const Commodity& c : *commodities_)
            if (lists::sameName(c.name, sold.toString())) {
                const double rate = vb::IsNull(c.rate) || vb::IsEmpty(c.rate) ? 0.0 : vb::CDbl(c.rate);
                // The rate is a percentage and the fraction is dropped: 12345 at 1.5 gives
                // 18517.5, then 185.175, stored as 185. An empty rate counts as 0.
                form_.setValue(QString::fromLatin1(table_.taxField), vb::Int((v * rate) * 0.01));
                return;
            }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void SelfPaidEntry::setCell(const char* name, const QVariant& v) {
    store::setCell(form_, QString::fromLatin1(name), v);
}

QVariant SelfPaidEntry::cell(const char* name) const {
    return store::variantCell(form_, QString::fromLatin1(name));
}

// Rows in the answer mean that the number is already used in the period. A failed read gives a
// null record instead of an empty one, so the caller can tell it from a free number.
mv::Recordset SelfPaidEntry::pCheckNTTP(const QString& sNPWP, int iThPjk, const QString& strNTTP, int iMsPjk,
                                        int iKdPembetulan) {
    try {
        QString sql = QStringLiteral(
            "SELECT NOBUKTI FROM DAT_SSP_PPh22 WHERE NPWP = ? AND NOBUKTI = ? AND KD_PEMBETULAN_KE = ? "
            "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM = ?");
        mv::Params params{
            sNPWP, strNTTP, iKdPembetulan, iMsPjk, iThPjk, QString(table_.taxKind), QString(table_.form)};
        if (!table_.checkCountsPlaceholders) {
            sql += QStringLiteral(" AND NOBUKTI <> ?");
            params << QString(CodeSets::kNoNumber);
        }
        return store_.connection().query(sql, params);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Gives the next line number, not the highest: 1 where there are no lines and MAX yields Null, 5
// when the highest is 4. It searches under the list's form code, not the payment's. Nothing
// reserves the number, so two calls with no line written between them give the same one.
std::optional<double> SelfPaidEntry::pGetMaxSeqNo(int iMsPjk, int iThPjk, int KdP, int iCollNo) {
    try {
        const QVariant highest = store_.connection().scalar(
            QStringLiteral("SELECT MAX(SEQ) FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = ? AND MS_PAJAK = ? AND "
                           "TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND COLLNO = ?"),
            {QString(table_.list.form), iMsPjk, iThPjk, KdP, iCollNo});
        return highest.isNull() ? 1.0 : highest.toDouble() + 1;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// Gives the form code when exactly one stored payment fits the key, an empty string for none or
// several, and no value after a failed read.
std::optional<QString> SelfPaidEntry::storedForm(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                                 const QString& ntpp, double seq, const QString& commodity) {
    try {
        return stored(sNPWP, iMsPjk, iThPjk, iCorrSeq, ntpp, seq, commodity).size() == 1
                   ? QString(table_.form)
                   : QString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

}  // namespace selfpaid
