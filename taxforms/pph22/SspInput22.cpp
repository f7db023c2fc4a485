#include "SspInput22.h"

#include <array>
#include <string_view>

#include "CF113202.h"
#include "Cells22.h"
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

// What the shared entry reads of an input: its form and kind, the family's
// tax kind, its list's form, a number check that counts the provisional SSPs
// too, the family's match of an SSP by its row and a save that removes the
// SSP's old list line itself; the lists and the return are the family's own
// (the list and return steps).
// The cell of a kind, or of a rule, of an input's table.
const char* dateCell(const SspTable& t) {
    for (const auto& c : Family22::cellsSspInput(t.form))
        if (c.kind == cells::Kind::Date) return c.name;
    return nullptr;
}
const char* cellOfRule(const SspTable& t, cells::Norm rule) {
    const std::vector<const char*> named = Family22::cellsOfRule(Family22::cellsSspInput(t.form), rule);
    return named.empty() ? nullptr : named.front();
}

selfpaid::EntryTable entryOf(const SspTable& t) {
    return {.form = t.form,
            .kind = t.kind,
            .location = false,
            .list = listTable(t),
            .carry = nullptr,
            .taxKind = CodeSets::TaxKind::PPh22,
            .dateField = dateCell(t),
            .grossField = cellOfRule(t, cells::Norm::Gross),
            .taxField = cellOfRule(t, cells::Norm::Tax),
            .staleRefused = true,
            .checkCountsPlaceholders = true,
            .notFound = "Data SSP PPh Pasal 22 Dengan NTPP %1 Tidak Ditemukan",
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
                },
            .saveRemovesLine = true};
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

void SspInput22::requireFilled() const {
    QStringList needed{QString::fromLatin1(table().grossField), QString::fromLatin1(table().taxField)};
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

QString SspInput22::ownerNpwp() const {
    return ssplists22::profile(store_.connection()).npwp;
}

bool SspInput22::removeLine(const QString& nttp, double seq) {
    const int month = vb::CInt(form_.value(QStringLiteral("MS_PAJAK")));
    const int year = vb::CInt(form_.value(QStringLiteral("TH_PAJAK")));
    const int corr = vb::CInt(form_.value(QStringLiteral("KD_PEMBETULAN_KE")));
    switch (table_.list) {
        case ListKind::OilGas: {
            CD113202 list;
            return list.pDeleteD113202Coll(listForm(table_), month, year, corr, nttp, table_.collNo, seq);
        }
        case ListKind::Import: {
            CD113203 list;
            return list.pDeleteD113203Coll(listForm(table_), month, year, corr, nttp, table_.collNo, seq);
        }
        case ListKind::SelfPaid:
            break;
    }
    CDPPh22DbyrSdr list;
    return list.pDeleteD113203Coll(listForm(table_), month, year, corr, nttp, table_.collNo, seq);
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
        // The list line takes the SSP's gross and PPh, dated as it was paid.
        const double bruto = store::amount(form_.value(QString::fromLatin1(table().grossField)));
        const double pph = store::amount(form_.value(QString::fromLatin1(table().taxField)));
        const QVariant paid = form_.value(QString::fromLatin1(table().dateField));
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
    // The self-paid SSP moves no return.
    if (Family22::carries(Family22::cellsSspInput(table_.form)).empty() && !table_.countsC2) return true;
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
        const double bruto = store::amount(form_.value(QString::fromLatin1(table().grossField)));
        const double pph = store::amount(form_.value(QString::fromLatin1(table().taxField)));
        // Line 6 holds every commodity: a change of commodity moves nothing.
        for (const Family22::Carry& c : Family22::carries(Family22::cellsSspInput(table_.form))) {
            const bool gross = std::string_view(c.slipCells.front()) == table().grossField;
            if (add_ || edit_)
                cells.add(c.returnCell, gross ? bruto - oldBruto_ : pph - oldPph_);
            else if (delete_)
                cells.sub(c.returnCell, gross ? bruto : pph);
        }
        if (table_.countsC2) {
            if (add_)
                cells.add(Family22::sspCount(), 1);
            else if (delete_ && !edit_)
                cells.sub(Family22::sspCount(), 1);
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
    return SelfPaidEntry::pDeleteForm(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNTTP, sJnsPjk, dSeq,
                                      strPenjualan);
}

void SspInput22::set(const char* cell, const QVariant& v) {
    Family22::settable(Family22::cellsSspInput(table_.form), cell);
    setCell(cell, v);
}

QVariant SspInput22::aTGL_PUNGUT() const {
    return cell("TGL_PUNGUT");
}

QString SspInput22::aALM() const {
    return text(cell("ALM"));
}
QVariant SspInput22::aNPWP() const {
    return cell("npwp");
}
QVariant SspInput22::aNMWP() const {
    return cell("NmWP");
}

QString OilGasInput::aPenjualan() const {
    return text(cell("PENJUALAN"));
}

}  // namespace ssp22
