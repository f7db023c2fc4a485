#include "SelfPaidEntry4_2.h"

#include <memory>

#include "CGeneralClass.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace selfpaid4_2 {

namespace {

const QString kEntryWhere = QStringLiteral(
    " WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
    "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ? AND DAT_FORM LIKE ? ESCAPE '\\'");

QString text(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : v.toString();
}

std::unique_ptr<lists4_2::SelfPaidList> listOf(const EntryTable& table) {
    if (table.location) return std::make_unique<CDPPhSewaTanahBangunan>();
    return std::make_unique<CDPPhJasaKonstruksi>();
}

}  // namespace

QString entryKeyPattern(const EntryTable& table, int month, int year, int corr, const QString& nttp,
                        double seq) {
    return u'%' + mv::stored::join({month, year, corr}) + u';' +
           (table.location ? QStringLiteral("%;%;") : QStringLiteral("%;")) +
           mv::likeEscape(mv::stored::itemText(nttp)) + u';' + mv::likeEscape(mv::stored::numberText(seq)) +
           QStringLiteral(";%");
}

SelfPaidEntry::SelfPaidEntry(const EntryTable& table)
    : table_(table), store_(QString(CodeSets::TaxKind::PPh4_2)) {}

SelfPaidEntry::~SelfPaidEntry() = default;

void SelfPaidEntry::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    add_ = bAddData;
    edit_ = bEditData;
    delete_ = bDeleteData;
}

bool SelfPaidEntry::pAssignOldValues() {
    try {
        if (form_.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        const QString nttp = text(form_.value(QStringLiteral("NTTP")));
        oldNttp_ = nttp.isEmpty() ? QString(CodeSets::kNoNumber) : nttp;
        oldPph_ = store::amount(form_.value(QStringLiteral("PPH")));
        oldBruto_ = store::amount(form_.value(QStringLiteral("JMLBRUTO")));
        oldSeq_ = store::amount(form_.value(QStringLiteral("SEQ")));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool SelfPaidEntry::pCreateHdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                               int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                               const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                               const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    SlipForm form;
    form.code = CodeSets::findForm(QString(table_.form));
    return store_.startProvisionalSlip(
        form, sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind,
        [&] {
            QVariantList items{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq};
            if (table_.location) items << QString();
            items << (dTgl_Setor.isValid() ? QVariant(dTgl_Setor) : QVariant()) << sNoBukti << 0 << 0 << 0
                  << QString();
            return items;
        },
        dTgl_Setor);
}

mv::Recordset SelfPaidEntry::findEntry(const QString& npwp, const QString& form, const QString& kind,
                                       int month, int year, int corr, const QString& nttp,
                                       const QString& taxKind, double seq) const {
    return store_.connection().query(
        QStringLiteral("SELECT * FROM DAT_SSP_PPh22") + kEntryWhere + QStringLiteral(" ORDER BY rowid"),
        {npwp, form, kind, month, year, corr, nttp, taxKind,
         entryKeyPattern(table_, month, year, corr, nttp, seq)});
}

bool SelfPaidEntry::pGet(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                         const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor, double dSeq) {
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    form_ = {};
    try {
        mv::Recordset rows =
            findEntry(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk, dSeq);
        if (!rows.isEmpty()) rows.moveFirst();
        mv::Recordset record = builder_.pBuildSPT(QString(table_.form), rows);
        if (record.isNull())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
        if (!record.isEmpty()) record.moveFirst();
        form_ = record;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool SelfPaidEntry::storeRow() {
    const mv::Connection& cn = store_.connection();
    const QString npwp = text(form_.value(QStringLiteral("npwp")));
    const QString nttp = text(form_.value(QStringLiteral("NTTP")));
    const QString saved = builder_.pConvertToString(form_);
    const mv::Params key{npwp,
                         QString(table_.form),
                         QString(table_.kind),
                         month_,
                         year_,
                         corr_,
                         oldNttp_,
                         QString(CodeSets::TaxKind::PPh4_2),
                         entryKeyPattern(table_, month_, year_, corr_, oldNttp_, oldSeq_)};
    const qint64 found =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22") + kEntryWhere, key).toLongLong();
    if (found > 0) {
        mv::Params p{nttp, saved};
        p << key;
        cn.execute(QStringLiteral("UPDATE DAT_SSP_PPh22 SET NOBUKTI = ?, DAT_FORM = ?") + kEntryWhere, p);
        return true;
    }
    // The row is gone: the payment is stored again under its own NPWP.
    const QString today = store::todayText();
    cn.execute(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {npwp, QString(table_.form), QString(table_.kind), month_, year_, corr_, nttp,
         QString(CodeSets::TaxKind::PPh4_2), saved, today, today});
    return true;
}

bool SelfPaidEntry::pUpdate() {
    mv::ActionScope scope;
    try {
        if (form_.isNull() || form_.isEmpty() || form_.position() < 0)
            throw mv::Error(mv::err::NoCurrentRecord,
                            QStringLiteral("Data %1 Tidak Ditemukan").arg(table_.form));
        month_ = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        year_ = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        corr_ = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        storeRow();
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    if (!pUpdD113203() || !carryReturnOfPeriod()) return scope.commit() && false;
    if (!scope.commit()) return false;
    form_ = {};
    return true;
}

bool SelfPaidEntry::pUpdD113203() {
    mv::ActionScope scope;
    const auto run = [&]() -> bool {
        const QString npwp = text(form_.value(QStringLiteral("npwp")));
        const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        std::unique_ptr<lists4_2::SelfPaidList> list = listOf(table_);
        const std::optional<bool> has = list->pCheckHdr(npwp, month, year, corr);
        if (!has) return false;
        if (!*has) {
            // The header of a period the return did not set up: under the
            // payment's own NPWP, with the profile's name and address.
            const mv::Recordset profile = store_.connection().query(
                QStringLiteral("SELECT NAMA_WP_PROFILE, ALAMAT FROM PROFILE ORDER BY rowid LIMIT 1"));
            QString name, address;
            if (!profile.isEmpty()) {
                mv::Recordset p = profile;
                p.moveFirst();
                name = text(p.value(0));
                address = text(p.value(1));
            }
            if (!list->pCreateHdrInduk(month, year, corr, npwp, address, name, mv::clock().today()))
                return false;
        }
        if (!delete_) {
            const QVariant paid = form_.value(QStringLiteral("Tgl_Potong"));
            const QDate paidOn = vb::IsNull(paid) || vb::IsEmpty(paid) ? QDate() : paid.toDate();
            if (!list->writeLine(month, year, corr, 0, text(form_.value(QStringLiteral("NTTP"))), paidOn,
                                 text(form_.value(QStringLiteral("keterangan"))),
                                 store::amount(form_.value(QStringLiteral("JMLBRUTO"))),
                                 store::amount(form_.value(QStringLiteral("PPH"))),
                                 store::amount(form_.value(QStringLiteral("SEQ"))),
                                 table_.location ? text(form_.value(QStringLiteral("Lokasi"))) : QString()))
                return false;
        }
        if (!list->pGetD113203Induk(npwp, month, year, corr)) return false;
        const double bruto = store::amount(form_.value(QStringLiteral("JMLBRUTO")));
        const double pph = store::amount(form_.value(QStringLiteral("PPH")));
        if (add_ || edit_) {
            list->pAssignStatus(add_, !add_, false);
            if (!list->pJmlPajak(bruto - oldBruto_, pph - oldPph_)) return false;
        } else if (delete_) {
            list->pAssignStatus(false, false, true);
            if (!list->pJmlPajak(bruto, pph)) return false;
        }
        return list->pUpdate();
    };
    try {
        if (form_.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
        if (!run()) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

bool SelfPaidEntry::carryReturnOfPeriod() {
    const QString npwp = text(form_.value(QStringLiteral("npwp")));
    CGeneralClass general;
    const bool layout2009 = general.IsNewSchema(QString::number(month_), QString::number(year_),
                                                QString::number(corr_), npwp, QStringLiteral("F113204"));
    if (mv::ActionScope::current() && mv::ActionScope::current()->failed()) return false;
    return layout2009 ? pUpdF113204_2009() : pUpdF113204();
}

bool SelfPaidEntry::pUpdF113204() {
    return carryReturn(false);
}

bool SelfPaidEntry::pUpdF113204_2009() {
    return carryReturn(true);
}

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

bool SelfPaidEntry::pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNTTP,
                                const QString& sJnsPjk, double dSeq) {
    mv::ActionScope scope;
    try {
        mv::Recordset rows = findEntry(sNPWP, QString(table_.form), QString(table_.kind), iMsPjk, iThPjk,
                                       iCorrSeq, sNTTP, QString(CodeSets::TaxKind::PPh4_2), dSeq);
        if (rows.isEmpty())
            throw mv::Error(mv::err::NoCurrentRecord, QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
        rows.moveFirst();
        form_ = builder_.pBuildSPT(QString(table_.form), rows);
        if (form_.isNull())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
        form_.moveFirst();
        if (!pAssignOldValues()) return scope.commit() && false;
        pAssignStatus(false, false, true);
        store_.connection().execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22") + kEntryWhere,
                                    {sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNTTP, sJnsPjk,
                                     entryKeyPattern(table_, iMsPjk, iThPjk, iCorrSeq, sNTTP, dSeq)});
        month_ = iMsPjk;
        year_ = iThPjk;
        corr_ = iCorrSeq;
        if (!listOf(table_)->pDeleteD113203Coll(QString(table_.list.form), iMsPjk, iThPjk, iCorrSeq, sNTTP, 0,
                                                dSeq) ||
            !pUpdD113203() || !carryReturnOfPeriod())
            return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    form_ = {};
    return scope.commit();
}

bool SelfPaidEntry::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    try {
        const auto empty = [&](const char* name) {
            const QVariant v = form_.value(QString::fromLatin1(name));
            return vb::IsNull(v) || vb::IsEmpty(v);
        };
        if (table_.location && empty("Lokasi")) form_.setValue(QStringLiteral("Lokasi"), QString());
        if (empty("JMLBRUTO")) form_.setValue(QStringLiteral("JMLBRUTO"), 0);
        if (empty("PPH")) form_.setValue(QStringLiteral("PPH"), 0);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

void SelfPaidEntry::setCell(const char* name, const QVariant& v) {
    store::setCell(form_, QString::fromLatin1(name), v);
}

QVariant SelfPaidEntry::cell(const char* name) const {
    return store::variantCell(form_, QString::fromLatin1(name));
}

QVariant SelfPaidEntry::aTGL_POTONG() const {
    return cell("Tgl_Potong");
}
void SelfPaidEntry::aTGL_POTONG(const QVariant& v) {
    setCell("Tgl_Potong", v);
}
void SelfPaidEntry::aNTTP(const QVariant& v) {
    setCell("NTTP", v);
}
void SelfPaidEntry::ajmlBruto(double v) {
    setCell("JMLBRUTO", v);
}
void SelfPaidEntry::aPPH(double v) {
    setCell("PPH", v);
}
QString SelfPaidEntry::aALM() const {
    return text(cell("ALM"));
}
void SelfPaidEntry::aALM(const QString& v) {
    setCell("ALM", v);
}
QVariant SelfPaidEntry::aNPWP() const {
    return cell("npwp");
}
void SelfPaidEntry::aNPWP(const QVariant& v) {
    setCell("npwp", v);
}
QVariant SelfPaidEntry::aNMWP() const {
    return cell("NmWP");
}
void SelfPaidEntry::aNMWP(const QVariant& v) {
    setCell("NmWP", v);
}
void SelfPaidEntry::aKeterangan(const QVariant& v) {
    setCell("keterangan", v);
}
void SelfPaidEntry::aSEQ(double v) {
    setCell("SEQ", v);
}

mv::Recordset SelfPaidEntry::pCheckNTTP(const QString& sNPWP, int iThPjk, const QString& strNTTP, int iMsPjk,
                                        int iKdPembetulan) {
    try {
        return store_.connection().query(
            QStringLiteral(
                "SELECT NOBUKTI FROM DAT_SSP_PPh22 WHERE NPWP = ? AND NOBUKTI = ? AND KD_PEMBETULAN_KE = ? "
                "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_JENIS_PAJAK = ? AND KD_FORM = ?"),
            {sNPWP, strNTTP, iKdPembetulan, iMsPjk, iThPjk, QString(CodeSets::TaxKind::PPh4_2),
             QString(table_.form)});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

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

}  // namespace selfpaid4_2
