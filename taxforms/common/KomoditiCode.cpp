#include "KomoditiCode.h"

#include "CodeSets.h"
#include "mv/MessageService.h"

namespace KomoditiCode {

std::optional<QString> next(const mv::Connection& cn) {
    try {
        const QVariant top = cn.scalar(
            QStringLiteral("SELECT MAX(CAST(KODE_KOMODITI AS INTEGER)) FROM JENIS_KOMODITI WHERE PASAL = ?"),
            {CodeSets::Article::PPh22});
        if (top.isNull()) return QStringLiteral("02");
        const qint64 n = top.toLongLong();
        if (n >= 99) {
            mv::showError(
                QStringLiteral("Kode Komoditi Sudah Mencapai 99, Komoditi Tidak Dapat Ditambahkan"));
            return std::nullopt;
        }
        return QString::number(n + 1).rightJustified(2, u'0');
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

}  // namespace KomoditiCode
