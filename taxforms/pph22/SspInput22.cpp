#include "SspInput22.h"

#include <array>

#include "CF113202.h"
#include "Family22.h"
#include "SspLists22.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace ssp22 {

namespace {

const QString kKeyWhere = QStringLiteral(
    " WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
    "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?");

bool empty(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v);
}

QString text(const QVariant& v) {
    return empty(v) ? QString() : v.toString();
}

// The list of an input, as the shared entry reads it: its form alone (the
// line numbers). The lists themselves are the family's own (SspLists22).
const selfpaid::ListTable& listTable(const SspTable& t) {
    const auto list = [](QLatin1StringView form) {
        return selfpaid::ListTable{
            .form = form, .kind = {}, .location = false, .caption = "", .taxKind = CodeSets::TaxKind::PPh22};
    };
    static const selfpaid::ListTable oilGas = list(Family22::kOilGasListForm);
    static const selfpaid::ListTable import = list(Family22::kImportListForm);
    static const selfpaid::ListTable selfPaid = list(Family22::kSelfPaidListForm);
    switch (t.list) {
        case ListKind::OilGas:
            return oilGas;
        case ListKind::Import:
            return import;
        case ListKind::SelfPaid:
            break;
    }
    return selfPaid;
}

QString listForm(const SspTable& t) {
    return QString(listTable(t).form);
}

SlipForm slipForm(const SspTable& t) {
    SlipForm form;
    form.code = CodeSets::findForm(QString(t.form));
    return form;
}

// What the shared entry reads of an input: its form and kind, the family's
// tax kind, its list's form, and a number check that counts the provisional
// SSPs too; the rows and the return are the family's own.
selfpaid::EntryTable entryOf(const SspTable& t) {
    return {.form = t.form,
            .kind = t.kind,
            .location = false,
            .list = listTable(t),
            .carry = nullptr,
            .taxKind = CodeSets::TaxKind::PPh22,
            .checkCountsPlaceholders = true,
            .commodity = t.list == ListKind::OilGas,
            // The taxpayer is the SSP's party unless it collects the tax
            // itself; a self-paid SSP is always its own.
            .ownParty = t.list == ListKind::SelfPaid
                            ? nullptr
                            : +[](const QString& kind) { return Family22::descriptor().isCollector(kind); },
            .zerosAfterNumber = 1,
            .recordedOnDeposit = false,
            .match =
                [](const QString& text, const selfpaid::EntryKey& k) {
                    return Family22::sspMatch(text, {k.month, k.year, k.corr, k.commodity, k.nttp, k.seq});
                }};
}

}  // namespace

const selfpaid::EntryTable& entryTable(const SspTable& t) {
    static const std::array<selfpaid::EntryTable, 4> tables{entryOf(kMigasFinal), entryOf(kMigasTdkFinal),
                                                            entryOf(kImpor), entryOf(kDbyrSdr)};
    for (const selfpaid::EntryTable& e : tables)
        if (e.form == t.form) return e;
    qFatal("SspInput22: no entry table for %s", t.form.data());
}

SspInput22::SspInput22(const SspTable& table) : SelfPaidEntry(entryTable(table)), table_(table) {}

SspInput22::~SspInput22() = default;

bool SspInput22::oilGas() const {
    return table_.list == ListKind::OilGas;
}

bool SspInput22::pAssignOldValues() {
    if (!SelfPaidEntry::pAssignOldValues()) return false;
    try {
        oldCommodity_ = oilGas() ? text(form_.value(QStringLiteral("PENJUALAN"))) : QString();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool SspInput22::pGet(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                      int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                      const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor, double dSeq,
                      const QString& strPenjualan) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    form_ = {};
    rowid_ = {};
    seen_.clear();
    inMemory_ = false;
    try {
        if (sNoBukti == Family22::provisionalNoBukti() && dSeq == 0) {
            // Another window enters an SSP of the period under the
            // provisional row: this one's is held in memory until its save.
            if (const std::optional<QString> held =
                    store_.heldInMemory(slipForm(table_), sNPWP, iMsPjk, iThPjk, iCorrSeq)) {
                Family22::SspKey key{iMsPjk, iThPjk, iCorrSeq, std::nullopt, sNoBukti, dSeq};
                if (oilGas()) key.commodity = strPenjualan;
                mv::Recordset row = mv::Recordset::fromFields({mv::Field{QStringLiteral("DAT_FORM")}});
                if (Family22::sspMatch(*held, key)) row.appendRecord({*held});
                if (!row.isEmpty()) row.moveFirst();
                mv::Recordset record = builder_.pBuildSPT(QString(table_.form), row);
                if (record.isNull())
                    throw mv::Error(mv::err::DataError,
                                    QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
                if (!record.isEmpty()) record.moveFirst();
                inMemory_ = !record.isEmpty();
                form_ = record;
                return true;
            }
        }
        const QList<Stored> found = stored(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, dSeq, strPenjualan);
        mv::Recordset rows =
            store_.connection().query(QStringLiteral("SELECT * FROM DAT_SSP_PPh22 WHERE rowid = ?"),
                                      {found.isEmpty() ? QVariant(qint64(-1)) : found.first().rowid});
        if (!rows.isEmpty()) rows.moveFirst();
        mv::Recordset record = builder_.pBuildSPT(QString(table_.form), rows);
        if (record.isNull())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
        if (!record.isEmpty()) {
            record.moveFirst();
            rowid_ = found.first().rowid;
            seen_ << found.first().text;
        }
        form_ = record;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

void SspInput22::requireFilled() const {
    QStringList needed{QStringLiteral("JMLBRUTO"), QStringLiteral("PPH")};
    if (oilGas()) needed << QStringLiteral("PENJUALAN");
    if (!delete_) {
        needed << QStringLiteral("NTTP") << QStringLiteral("SEQ");
        switch (table_.list) {
            case ListKind::OilGas:
                needed << QStringLiteral("NPWPLT") << QStringLiteral("NMWPLT") << QStringLiteral("ALMLT")
                       << QStringLiteral("TGL_PUNGUT");
                break;
            case ListKind::Import:
                needed << QStringLiteral("NPWPLT") << QStringLiteral("NMWPLT") << QStringLiteral("ALMLT");
                break;
            case ListKind::SelfPaid:
                needed << QStringLiteral("TGL_PUNGUT") << QStringLiteral("NoPIB");
                break;
        }
    }
    for (const QString& n : needed)
        if (empty(form_.value(n))) throw mv::invalidUseOfNullError();
}

void SspInput22::storeRow() {
    const mv::Connection& cn = store_.connection();
    const ssplists22::Profile p = ssplists22::profile(cn);
    const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
    const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
    const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
    // The row the SSP was loaded from, under the profile's NPWP and the SSP's
    // old NTPP, commodity and SEQ, must still hold what this object knows.
    const Family22::SspKey old{month,    year,
                               corr,     oilGas() ? std::optional<QString>(oldCommodity_) : std::nullopt,
                               oldNttp_, oldSeq_};
    const QString saved = builder_.pConvertToString(form_);
    const QString nttp = text(form_.value(QStringLiteral("NTTP")));
    if (inMemory_) {
        // Its own row, beside the provisional one another window holds.
        const QString today = store::todayText();
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
            {p.npwp, QString(table_.form), QString(table_.kind), month, year, corr, nttp, Family22::taxKind(),
             saved, today, today});
        rowid_ = cn.scalar(QStringLiteral("SELECT last_insert_rowid()"));
        seen_ << saved;
        inMemory_ = false;
        return;
    }
    bool held = false;
    if (rowid_.isValid()) {
        mv::Recordset now = cn.query(QStringLiteral("SELECT DAT_FORM FROM DAT_SSP_PPh22") + kKeyWhere +
                                         QStringLiteral(" AND rowid = ?"),
                                     {p.npwp, QString(table_.form), QString(table_.kind), month, year, corr,
                                      oldNttp_, Family22::taxKind(), rowid_});
        if (!now.isEmpty()) {
            now.moveFirst();
            const QString t = text(now.value(0));
            held = seen_.contains(t) && Family22::sspMatch(t, old);
        }
    }
    if (!held) throw mv::Error(mv::err::DataError, DocumentStore::changedByOtherText());
    cn.execute(QStringLiteral("UPDATE DAT_SSP_PPh22 SET NOBUKTI = ?, DAT_FORM = ? WHERE rowid = ?"),
               {nttp, saved, rowid_});
    seen_ << saved;
}

bool SspInput22::pUpdate() {
    // What the object knows of its row, as it was should the save not land.
    const QVariant row = rowid_;
    const QStringList seen = seen_;
    const bool inMemory = inMemory_;
    const auto failed = [&] {
        rowid_ = row;
        seen_ = seen;
        inMemory_ = inMemory;
        return false;
    };
    mv::ActionScope scope;
    try {
        if (form_.isNull() || form_.isEmpty() || form_.position() < 0)
            throw mv::Error(mv::err::NoCurrentRecord,
                            QStringLiteral("Data %1 Tidak Ditemukan").arg(table_.form));
        requireFilled();
        storeRow();
    } catch (const mv::Error& e) {
        scope.fail(e);
        return failed();
    }
    if (!carry()) {
        scope.commit();
        return failed();
    }
    if (!scope.commit()) return failed();
    // The provisional row (or the SSP held in memory) now bears its NTPP.
    if (oldNttp_ == Family22::provisionalNoBukti()) store_.provisionalSaved();
    form_ = {};
    rowid_ = {};
    seen_.clear();
    return true;
}

bool SspInput22::carry() {
    const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
    const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
    const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
    // The SSP's old line goes: the step writes the one line it has now.
    bool removed = false;
    if (oilGas()) {
        CD113202 list;
        removed =
            list.pDeleteD113202Coll(listForm(table_), month, year, corr, oldNttp_, table_.collNo, oldSeq_);
    } else if (table_.list == ListKind::Import) {
        CD113203 list;
        removed =
            list.pDeleteD113203Coll(listForm(table_), month, year, corr, oldNttp_, table_.collNo, oldSeq_);
    } else {
        CDPPh22DbyrSdr list;
        removed =
            list.pDeleteD113203Coll(listForm(table_), month, year, corr, oldNttp_, table_.collNo, oldSeq_);
    }
    if (!removed || !listStep()) return false;
    return table_.list == ListKind::SelfPaid || returnStep();
}

bool SspInput22::listStep() {
    store::StepScope scope;
    const auto run = [&]() -> bool {
        if (form_.isNull() || form_.isEmpty())
            throw mv::Error(mv::err::NoCurrentRecord,
                            QStringLiteral("Data %1 Tidak Ditemukan").arg(table_.form));
        requireFilled();
        const ssplists22::Profile p = ssplists22::profile(store_.connection());
        const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        const QString nttp = text(form_.value(QStringLiteral("NTTP")));
        const double seq = store::amount(form_.value(QStringLiteral("SEQ")));
        const double bruto = store::amount(form_.value(QStringLiteral("JMLBRUTO")));
        const double pph = store::amount(form_.value(QStringLiteral("PPH")));
        const QVariant paid = form_.value(QStringLiteral("TGL_PUNGUT"));
        const QDate paidOn = empty(paid) ? QDate() : paid.toDate();
        const QString y = QString::number(year), c = QString::number(corr);
        const bool collector = Family22::descriptor().isCollector(p.kind);
        const QVariantList identity = collector ? QVariantList{p.npwp, p.name, p.address}
                                                : QVariantList{QString(), QString(), QString()};
        const QDate today = mv::clock().today();
        // What the totals move by: the change, the whole SSP when it came
        // from another commodity, its stored amounts when it goes.
        double dBruto = bruto - oldBruto_, dPph = pph - oldPph_;
        if (oilGas()) {
            const QString commodity = text(form_.value(QStringLiteral("PENJUALAN")));
            const bool moved =
                !delete_ && !oldCommodity_.isEmpty() && !lists::sameName(oldCommodity_, commodity);
            if (moved || delete_) {
                dBruto = bruto;
                dPph = pph;
            }
            const auto move = [&](CD113202& list, double b, double t) {
                return table_.collNo == 0 ? list.pJmlPajakFinal(b, t) : list.pJmlPajakTdkFinal(b, t);
            };
            CD113202 list;
            const std::optional<bool> has = list.pCheckHdr(p.npwp, month, year, corr, commodity);
            if (!has) return false;
            if (!*has && !list.createHeader(month, year, corr, commodity, p.npwp, identity, today))
                return false;
            if (!delete_ && !list.pCreateD113202Hdr(month, year, corr, table_.collNo, nttp,
                                                    text(form_.value(QStringLiteral("NPWPLT"))),
                                                    text(form_.value(QStringLiteral("ALMLT"))),
                                                    text(form_.value(QStringLiteral("NMWPLT"))), paidOn,
                                                    commodity, bruto, pph, seq))
                return false;
            if (!list.pGetD113202Induk(p.npwp, month, y, c, commodity)) return false;
            if (add_ || edit_ || delete_) {
                list.pAssignStatus(add_ || edit_, false, delete_ && !add_ && !edit_);
                if (!move(list, dBruto, dPph)) return false;
            }
            if (!list.pUpdate()) return false;
            if (moved && (add_ || edit_)) {
                // The former commodity gives up the SSP as it was.
                CD113202 former;
                if (!former.pGetD113202Induk(p.npwp, month, y, c, oldCommodity_)) return false;
                former.pAssignStatus(false, false, true);
                if (!move(former, oldBruto_, oldPph_) || !former.pUpdate()) return false;
            }
            return true;
        }
        if (delete_) {
            dBruto = bruto;
            dPph = pph;
        }
        const bool selfPaid = table_.list == ListKind::SelfPaid;
        // The import list is the profile's; the self-paid list its SSP's own.
        const QString npwp = selfPaid ? text(form_.value(QStringLiteral("npwp"))) : p.npwp;
        std::unique_ptr<ssplists22::ImportList> list;
        if (selfPaid)
            list = std::make_unique<CDPPh22DbyrSdr>();
        else
            list = std::make_unique<CD113203>();
        const std::optional<bool> has = list->pCheckHdr(npwp, month, year, corr);
        if (!has) return false;
        if (!*has) {
            const QVariantList own = selfPaid ? QVariantList{npwp, p.name, p.address} : identity;
            if (!list->createHeader(month, year, corr, npwp, own, today)) return false;
        }
        if (!delete_) {
            const bool written = selfPaid ? static_cast<CDPPh22DbyrSdr&>(*list).pCreateD113203Hdr(
                                                month, year, corr, table_.collNo, nttp, paidOn,
                                                text(form_.value(QStringLiteral("NoPIB"))), bruto, pph, seq)
                                          : static_cast<CD113203&>(*list).pCreateD113203Hdr(
                                                month, year, corr, table_.collNo, nttp,
                                                text(form_.value(QStringLiteral("NPWPLT"))),
                                                text(form_.value(QStringLiteral("ALMLT"))),
                                                text(form_.value(QStringLiteral("NMWPLT"))),
                                                text(form_.value(QStringLiteral("keterangan"))), pph, seq);
            if (!written) return false;
        }
        if (!list->pGetD113203Induk(npwp, month, y, c)) return false;
        if (add_ || edit_ || delete_) {
            list->pAssignStatus(add_ || edit_, false, delete_ && !add_ && !edit_);
            const bool moved = selfPaid ? static_cast<CDPPh22DbyrSdr&>(*list).pJmlPajak(dBruto, dPph)
                                        : static_cast<CD113203&>(*list).pJmlPajak(dPph);
            if (!moved) return false;
        }
        return list->pUpdate();
    };
    try {
        if (!run()) return scope.commit() && false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool SspInput22::returnStep() {
    store::StepScope scope;
    try {
        if (form_.isNull() || form_.isEmpty())
            throw mv::Error(mv::err::NoCurrentRecord,
                            QStringLiteral("Data %1 Tidak Ditemukan").arg(table_.form));
        const ssplists22::Profile p = ssplists22::profile(store_.connection());
        const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
        const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
        const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
        CF113202 ret;
        if (!ret.pGetF113202(p.npwp, month, QString::number(year), QString::number(corr)))
            return scope.commit() && false;
        store::StoredCells cells(ret.rs22Form());
        const double bruto = store::amount(form_.value(QStringLiteral("JMLBRUTO")));
        const double pph = store::amount(form_.value(QStringLiteral("PPH")));
        if (table_.baseCell) {
            // Line 6 holds every commodity: a change of commodity moves nothing.
            if (add_ || edit_) {
                cells.add(table_.baseCell, bruto - oldBruto_);
                cells.add(table_.taxCell, pph - oldPph_);
            } else if (delete_) {
                cells.sub(table_.baseCell, bruto);
                cells.sub(table_.taxCell, pph);
            }
        }
        if (table_.countsC2) {
            if (add_)
                cells.add("C2", 1);
            else if (delete_ && !edit_)
                cells.sub("C2", 1);
        }
        if (!ret.pHitPjk3202(1) || !ret.pUpdate()) return scope.commit() && false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool SspInput22::pDeleteForm(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                             int iThPjk, int iCorrSeq, const QString& sNTTP, const QString& sJnsPjk,
                             const QString& strPenjualan, double dSeq) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    mv::ActionScope scope;
    try {
        const QList<Stored> found = stored(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNTTP, dSeq, strPenjualan);
        if (found.isEmpty())
            throw mv::Error(
                mv::err::NoCurrentRecord,
                QStringLiteral("Data SSP PPh Pasal 22 Dengan NTPP %1 Tidak Ditemukan").arg(sNTTP));
        mv::Recordset rows = store_.connection().query(
            QStringLiteral("SELECT * FROM DAT_SSP_PPh22 WHERE rowid = ?"), {found.first().rowid});
        rows.moveFirst();
        form_ = builder_.pBuildSPT(QString(table_.form), rows);
        if (form_.isNull())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(table_.form));
        form_.moveFirst();
        if (!pAssignOldValues()) return scope.commit() && false;
        pAssignStatus(false, false, true);
        requireFilled();
        store_.connection().execute(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE rowid = ?"),
                                    {found.first().rowid});
        if (!carry()) return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    if (!scope.commit()) return false;
    form_ = {};
    rowid_ = {};
    seen_.clear();
    return true;
}

bool SspInput22::readCommodities() {
    if (commodities_) return true;
    try {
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

QVariant SspInput22::aTGL_PUNGUT() const {
    return cell("TGL_PUNGUT");
}
void SspInput22::aTGL_PUNGUT(const QVariant& v) {
    setCell("TGL_PUNGUT", v);
}
void SspInput22::aNPWPLT(const QVariant& v) {
    setCell("NPWPLT", v);
}
void SspInput22::aNMWPLT(const QVariant& v) {
    setCell("NMWPLT", v);
}
void SspInput22::aALMLT(const QVariant& v) {
    setCell("ALMLT", v);
}
void SspInput22::aNTTP(const QVariant& v) {
    setCell("NTTP", v);
}

void SspInput22::ajmlBruto(double v) {
    setCell("JMLBRUTO", v);
    if (!oilGas() || !readCommodities()) return;
    try {
        const QVariant sold = form_.value(QStringLiteral("PENJUALAN"));
        if (empty(sold)) throw mv::invalidUseOfNullError();
        for (const Commodity& c : *commodities_)
            if (lists::sameName(c.name, sold.toString())) {
                const double rate = empty(c.rate) ? 0.0 : vb::CDbl(c.rate);
                form_.setValue(QStringLiteral("PPH"), vb::Int((v * rate) * 0.01));
                return;
            }
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void SspInput22::aPPH(double v) {
    setCell("PPH", v);
}
QString SspInput22::aALM() const {
    return text(cell("ALM"));
}
void SspInput22::aALM(const QString& v) {
    setCell("ALM", v);
}
QVariant SspInput22::aNPWP() const {
    return cell("npwp");
}
void SspInput22::aNPWP(const QVariant& v) {
    setCell("npwp", v);
}
QVariant SspInput22::aNMWP() const {
    return cell("NmWP");
}
void SspInput22::aNMWP(const QVariant& v) {
    setCell("NmWP", v);
}
void SspInput22::aSEQ(double v) {
    setCell("SEQ", v);
}

QString OilGasInput::aPenjualan() const {
    return text(cell("PENJUALAN"));
}

void OilGasInput::aPenjualan(const QString& v) {
    setCell("PENJUALAN", v);
}

}  // namespace ssp22
