#include "Slip22.h"

#include "CF113202.h"
#include "Cells22.h"
#include "Family22.h"
#include "SlipRules.h"
#include "cd113204.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kUnreadable = QStringLiteral("Data Bukti Pemungutan PPh Pasal 22 Tidak Dapat Dibaca");
constexpr int kCollection = 0;

}  // namespace

Slip22::Slip22(QLatin1StringView form)
    : SlipDocument(Family22::taxKind(), Family22::descriptor().slip(QString(form))) {}

QString Slip22::notFoundText(const QString& sNoBukti) {
    return QStringLiteral("Bukti Pemungutan PPh Pasal 22 Nomor %1 Tidak Ditemukan").arg(sNoBukti);
}

SlipDocument::Unreadable Slip22::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, kUnreadable};
}

DocumentStore::DeleteTexts Slip22::deleteTexts(const QString& sNoBukti) const {
    return {kUnreadable, mv::err::ObjectRequired, notFoundText(sNoBukti)};
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool Slip22::startSlip22(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                         const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind, [=] {
        return QVariantList{sNPWP,
                            sNmWP,
                            sAlamat,
                            iMsPjk,
                            iThPjk,
                            iCorrSeq,
                            dTgl_Setor.isValid() ? QVariant(dTgl_Setor) : QVariant(),
                            sNoBukti};
    });
}

bool Slip22::loadSlip22(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                        int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                        const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sJnsPjk);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return load(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

bool Slip22::load(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti) {
    if (!loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti)) return false;
    followRecord();
    return true;
}

bool Slip22::pGetBukti(const QString& sNPWP, const QString& NoBukti, int iMsPjk, int iThPjk, int Pembetulan) {
    return load(sNPWP, iMsPjk, iThPjk, Pembetulan, NoBukti);
}

// The multiplier of the slip just loaded: a slip of a party without an NPWP
// computes doubled whatever slip the object held before.
void Slip22::followRecord() {
    if (record_.isNull() || record_.isEmpty() || record_.position() < 0) return;
    const QVariant year = record_.value(QStringLiteral("TH_PAJAK"));
    const QVariant npwp = record_.value(QStringLiteral("NPWPLT"));
    if (vb::IsNull(year)) {
        multiplier_ = 1.0;
        return;
    }
    multiplier_ = Family22::rateMultiplier(year.toInt(), vb::IsNull(npwp) ? QString() : vb::CStr(npwp));
}

bool Slip22::pAssignOldValues() {
    if (!takeOld(oldCells())) return false;
    return shown([&] {
        QHash<QString, QString> texts;
        for (const char* cell : oldTextCells()) {
            const QVariant v = record_.value(QString::fromLatin1(cell));
            texts.insert(QString::fromLatin1(cell), vb::IsNull(v) ? QString() : vb::CStr(v));
        }
        oldTexts_ = texts;
    });
}

bool Slip22::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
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

void Slip22::aNPWPLT(const QString& v) {
    shown([&] {
        record_.setValue(QStringLiteral("NPWPLT"), v);
        const QVariant year = record_.value(QStringLiteral("TH_PAJAK"));
        if (vb::IsNull(year)) throw mv::invalidUseOfNullError();
        multiplier_ = Family22::rateMultiplier(vb::CInt(year), v);
    });
}

void Slip22::setNumber(const char* cell, const QVariant& v) {
    shown([&] { record_.setValue(QString::fromLatin1(cell), slips::entryDouble(v)); });
}

void Slip22::setComputed(const char* own, const QVariant& v, const char* tax,
                         const std::function<QVariant()>& compute) {
    shown([&] {
        record_.setValue(QString::fromLatin1(own), slips::entryDouble(v));
        const QVariant value = compute();
        record_.setValue(QString::fromLatin1(tax), value);
    });
}

double Slip22::operand(const char* cell) const {
    const QVariant v = record_.value(QString::fromLatin1(cell));
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return vb::CDbl(v);
}

bool Slip22::isEmptyCell(const char* cell) const {
    const QVariant v = record_.value(QString::fromLatin1(cell));
    return vb::IsNull(v) || vb::IsEmpty(v);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool Slip22::pUpdate(int ZuvuPajak, const QString& TahunPajak, const QString& Pembetulan) {
    Q_UNUSED(ZuvuPajak);
    Q_UNUSED(TahunPajak);
    Q_UNUSED(Pembetulan);
    // A slip whose save landed is released: saving it again would carry
    // its change a second time.
    if (saveLanded()) {
        record_ = {};
        row_ = {};
    }
    saved_.reset();
    if (!saveWithStatus()) return false;
    // Whether it landed is known once the caller's action ends: until the
    // next save, the object keeps the slip, so that a save the action rolled
    // back is made again on the same object.
    // The stored row holds the text the save stored: it is not made again.
    shown([&] {
        saved_ = Saved{recordPeriod(), vb::CStr(record_.value(QStringLiteral("NoBukti"))),
                       row_.value(QStringLiteral("DAT_FORM")).toString()};
    });
    return true;
}

bool Slip22::saveLanded() const {
    if (!saved_) return false;
    try {
        const QVariant text =
            cn_.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                                      "KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                                      "KD_PEMBETULAN_KE = ? AND NOBUKTI = ? ORDER BY rowid LIMIT 1"),
                       {saved_->period.npwp, slipForm().form(), saved_->period.month, saved_->period.year,
                        saved_->period.corr, saved_->number});
        return !text.isNull() && text.toString() == saved_->text;
    } catch (const mv::Error&) {
        // Not known: the save below reads the row again and refuses what
        // it cannot carry.
        return false;
    }
}

bool Slip22::carry() {
    // The period is the record's for every step of the save: read once.
    std::optional<Period> p;
    if (!shown([&] { p = recordPeriod(); })) return false;
    cd113204 list;
    if (!deleting()) {
        // The slip's line under the number it was loaded with: a renumbered
        // slip leaves none behind, and its new line goes to the end.
        if (!list.pDeleteD113204Coll(QString(Family22::kSlipListForm), p->month, p->year, p->corr,
                                     oldNoBukti(), kCollection))
            return false;
    }
    return listStep(list, *p) && returnStep(*p);
}

bool Slip22::pUpdD113204() {
    std::optional<Period> p;
    if (!shown([&] { p = recordPeriod(); })) return false;
    cd113204 list;
    return listStep(list, *p);
}

bool Slip22::listStep(cd113204& list, const Period& p) {
    bool done = false;
    if (!shown([&] {
            // The slip's base, summed once: a line is made of it and the
            // header moved by it.
            std::optional<double> base;
            if (!deleting()) {
                base = listBase();
                const QString first = mv::stored::join({p.month, p.year});
                // The line's cells after its key, each the slip's cell it
                // copies; the base the sum of the slip's.
                const auto& line = Family22::cellsD113204Line(slipForm().form());
                QVariantList items;
                items.reserve(qsizetype(line.size()));
                for (const auto& cell : line) {
                    if (cell.source && cell.kind == cells::Kind::Text)
                        items << textOrEmpty(cell.source);
                    else if (cell.source && cell.kind == cells::Kind::Amount)
                        items << store::amount(record_.value(cell.source));
                    else if (cell.source)
                        items << record_.value(cell.source);
                    else if (cell.norm == cells::Norm::Gross)
                        items << *base;
                }
                if (!list.pCreateD113204Br(p.npwp, p.month, p.year, p.corr, first, mv::stored::join(items),
                                           vb::CStr(record_.value(QStringLiteral("NoBukti")))))
                    return;
            }
            if (!list.pGetD113204Induk(p.npwp, p.month, QString::number(p.year), QString::number(p.corr)))
                return;
            if (bAddData_)
                list.pAssignStatus(true, false, false);
            else if (bEditData_)
                list.pAssignStatus(false, true, false);
            else
                list.pAssignStatus(false, false, true);
            if (!base) base = listBase();
            const double moved = changing() ? *base - oldListBase() : *base;
            const double tax = changing() ? listTax() - oldListTax() : listTax();
            if (!list.pHitungPajak(moved, tax)) return;
            done = list.pUpdate();
        }))
        return false;
    return done;
}

double Slip22::listBase() const {
    double sum = 0;
    for (const char* cell : Family22::slipListBase(slipForm().form()))
        sum += store::amount(record_.value(cell));
    return sum;
}

double Slip22::oldListBase() const {
    double sum = 0;
    for (const char* cell : Family22::slipListBase(slipForm().form())) sum += old(cell);
    return sum;
}

double Slip22::listTax() const {
    return store::amount(record_.value(Family22::slipTotal(slipForm().form())));
}

double Slip22::oldListTax() const {
    return old(Family22::slipTotal(slipForm().form()));
}

bool Slip22::pUpdF113202() {
    std::optional<Period> p;
    if (!shown([&] { p = recordPeriod(); })) return false;
    return returnStep(*p);
}

bool Slip22::returnStep(const Period& p) {
    bool done = false;
    if (!shown([&] {
            CF113202 ret;
            if (!ret.pGetF113202(p.npwp, p.month, QString::number(p.year), QString::number(p.corr))) return;
            store::StoredCells cells(ret.rs22Form());
            if (!returnLines(ret, cells)) return;
            done = ret.computeUnwatched() && ret.pUpdate();
        }))
        return false;
    return done;
}

bool Slip22::moveLines(CF113202& ret, store::StoredCells& cells, const std::vector<Family22::Carry>& moves,
                       const std::vector<Family22::MovedLine>& lines) const {
    for (const Family22::Carry& c : moves) carrySum(cells, c.returnCell, c.slipCells);
    for (const Family22::MovedLine& m : lines) {
        const std::optional<double> configured =
            ret.pGetDefaultTaxRate(Family22::article(), QString::fromLatin1(m.slipRate), slipForm().form());
        if (!configured) return false;
        cells.set(m.line->rate,
                  slips::lineRate(cells.get(m.line->base), cells.get(m.line->tax), *configured));
    }
    return true;
}

void Slip22::carrySum(store::StoredCells& cells, const char* returnCell,
                      const std::vector<const char*>& slipCells) const {
    double now = 0;
    double before = 0;
    for (const char* cell : slipCells) {
        now += store::amount(record_.value(cell));
        before += old(cell);
    }
    if (changing())
        cells.add(returnCell, now - before);
    else if (bDeleteData_)
        cells.sub(returnCell, before);
}
