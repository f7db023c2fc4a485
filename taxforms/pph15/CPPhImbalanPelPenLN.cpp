/*
 * Answers any attempt to set importer data on this payment with one fixed message, whatever value
 * was passed.
 */
#include "CPPhImbalanPelPenLN.h"

#include "mv/MessageService.h"

void CPPhImbalanPelPenLN::noImporter(const QVariant& v) {
    Q_UNUSED(v);
    mv::showError(mv::Error(mv::err::DataError,
                            QStringLiteral("Data PPh Yang Dibayar Sendiri Atas Imbalan Pelayaran/Penerbangan "
                                           "Luar Negeri Tidak Memuat Data Importir")));
}
