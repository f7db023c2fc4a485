#include "Slip2326.h"

#include "Family2326.h"
#include "RateSettings.h"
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
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, ProvisionalMatch::SameKind, [&] {
        return QVariantList{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, dTgl_Setor};
    });
}

bool Slip2326::loadSlip(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti) {
    return loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti);
}

bool Slip2326::pDelete(const QString& sNPWP, const QString& /*snmForm*/, const QString& /*sJnsDok*/,
                       int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                       const QString& /*sJnsPjk*/, const QString& /*sUserName*/, const QString& /*sNmWP*/,
                       const QString& /*sAlamat*/, const QVariant& /*dTgl_Setor*/) {
    return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti);
}

// ---------------------------------------------------------------------------
// Old values and normalisation

bool Slip2326::pAssignOldValues() {
    std::vector<const char*> amounts;
    for (const slips::NormCell& c : layout().cells)
        if (c.rule != slips::Norm::Code) amounts.push_back(c.name);
    amounts.push_back("JMLA6");
    QHash<QString, QString> codes;
    QVariant npwplt, date;
    const bool ok = shown([&] {
        for (const slips::NormCell& c : layout().cells) {
            if (c.rule != slips::Norm::Code) continue;
            const QVariant v = record_.value(QString::fromLatin1(c.name));
            codes.insert(QString::fromLatin1(c.name), vb::IsNull(v) ? QStringLiteral("00") : vb::CStr(v));
        }
        npwplt = record_.value(QStringLiteral("NPWPLT"));
        date = record_.value(QStringLiteral("TGL_POTONG"));
    });
    if (!ok) return false;
    if (!takeOld(amounts)) return false;
    oldCodes_ = codes;
    oldNpwplt_ = npwplt;
    oldTglPotong_ = date;
    return true;
}

QString Slip2326::oldCode(const char* cell) const {
    return oldCodes_.value(QString::fromLatin1(cell), QStringLiteral("00"));
}

bool Slip2326::pHitPjk(int /*nrec*/) {
    return shown([&] { slips::normalise(record_, layout().cells, "JMLA6"); });
}

// ---------------------------------------------------------------------------
// Cells

void Slip2326::setComputed(const char* own, const QVariant& v, const char* tax,
                           const std::function<double()>& compute, const std::function<void()>& before) {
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
    setComputed(own, v, tax, [=, this] { return number(gross) * number(tariff) * 0.01; });
}

void Slip2326::setTax(const char* tax, const QVariant& v) {
    shown([&] { record_.setValue(QString::fromLatin1(tax), slips::entryDouble(v)); });
}

QString Slip2326::codeCell(const char* cell) const {
    const QVariant v = variantCell(QString::fromLatin1(cell));
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : vb::CStr(v);
}

// ---------------------------------------------------------------------------
// Default tariffs

bool Slip2326::rateRows(std::initializer_list<const char*> none,
                        const std::function<void(const QString& item, const QVariant& rate)>& take) {
    const auto rows = RateSettings::rowsOf(cn_, Family2326::article(), kRateForm);
    if (!rows) return false;
    return shown([&] {
        if (rows->isEmpty()) {
            for (const char* cell : none) record_.setValue(QString::fromLatin1(cell), 0.0);
            return;
        }
        for (const RateSettings::Row& row : *rows) take(row.item, row.grossRate);
    });
}
