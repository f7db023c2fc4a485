#include "SlipEntry.h"

#include "CGeneralClass.h"
#include "IsValidNPWP.h"
#include "PartnerFile.h"
#include "PartnerTable.h"
#include "StoredValues.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace {

bool isDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

bool SlipEntry::isWithoutNpwp(const QString& digits) {
    return PartnerFile::isNilNpwp(digits);
}

SlipEntry::Payee SlipEntry::checkPayeeNpwp(const QString& typed) {
    const QString digits = typed.trimmed();
    Payee p;
    p.npwp = digits;
    if (isWithoutNpwp(digits)) {
        p.kind = Payee::WithoutNpwp;
        return p;
    }
    const auto refuse = [&p](const QString& text) {
        mv::info(text);
        p.kind = Payee::Refused;
        return p;
    };
    if (digits.isEmpty()) return refuse(storedValues::npwpEmpty());
    if (digits.size() != 15) return refuse(QStringLiteral("Data NPWP Harus 15 Karakter"));
    if (digits.mid(9, 3) == QLatin1StringView("000")) return refuse(QStringLiteral("Kode KPP Tidak Valid"));
    if (!IsValidNPWP(digits)) return refuse(QStringLiteral("NPWP Tersebut Tidak Valid"));

    mv::Recordset partner = CGeneralClass().pCheckNPWP(digits);
    if (!partner) return p;  // the lookup failed and said so: refused
    if (partner.isEmpty()) {
        mv::info(QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru"));
        p.kind = Payee::Unregistered;
        return p;
    }
    partner.moveFirst();
    const auto text = [&partner](const char* field) {
        const QVariant v = partner.value(QString::fromLatin1(field));
        return mv::vb::IsNull(v) ? QString() : v.toString();
    };
    p.kind = Payee::Registered;
    p.npwp = text("NPWP_PARTNER");
    p.name = text("NAMA_WP_PARTNER");
    p.address = text("ALAMAT_PARTNER");
    return p;
}

std::optional<SlipEntry::Number> SlipEntry::completeNumber(
    const QString& typed, int article, const std::function<std::optional<QString>()>& propose) {
    const QString number = typed.trimmed();
    if (number.isEmpty()) {
        const std::optional<QString> next = propose();
        if (!next) return std::nullopt;
        return Number{next->trimmed(), true};
    }
    if (!(isDigits(number) && number.size() <= 6)) return Number{number, false};
    const std::optional<QStringList> next = CGeneralClass().pGetNoBuktiHdr(article);
    if (!next || next->size() < 2) return std::nullopt;
    return Number{number.rightJustified(6, u'0') + next->at(1), false};
}

bool SlipEntry::numberFree(const mv::Recordset& found, bool editing, const QString& ownNumber) {
    if (!found) return false;
    if (found.isEmpty()) return true;
    if (!editing) return false;
    mv::Recordset rows = found;
    rows.moveFirst();
    const QVariant first = rows.value(QStringLiteral("NOBUKTI"));
    return !mv::vb::IsNull(first) && first.toString() == ownNumber;
}

void SlipEntry::showNumberTaken() {
    mv::info(QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
}

bool SlipEntry::addPartnerWithoutNpwp(const QString& digits, const QString& name, const QString& address) {
    // A payee with an NPWP of its own is in the partner table already: the
    // NPWP check lets it through no other way.
    if (!isWithoutNpwp(digits)) return true;
    PartnerTable::Partner partner;
    partner.npwp = digits;
    partner.nama = name.trimmed();
    partner.kodeFaktur = QStringLiteral("-");
    partner.jenis = 2;
    partner.alamat = address.trimmed();
    partner.kodePos = partner.telepon = partner.merekUsaha = QStringLiteral("");  // empty, not Null
    try {
        PartnerTable table;
        if (!table.hasPartner(partner.npwp, partner.nama, partner.alamat)) table.insert(partner);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

mv::KeyFilter SlipEntry::textFilter(int maxLength) {
    QString refused = QStringLiteral(";'*+");
    for (const auto& [from, to] : {std::pair{33, 37}, {58, 64}, {91, 96}, {126, 127}})
        for (int code = from; code <= to; ++code) refused += QChar(code);
    return mv::KeyFilter::upperText(maxLength, refused);
}

mv::KeyFilter SlipEntry::returnTextFilter(int maxLength) {
    QString refused;
    for (const auto& [from, to] : {std::pair{33, 44}, {58, 64}, {91, 96}, {123, 127}})
        for (int code = from; code <= to; ++code) refused += QChar(code);
    return mv::KeyFilter::upperText(maxLength, refused);
}
