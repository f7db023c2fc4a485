#pragma once
// What every printout shares: the print context (the document the current
// print job prints, as the dispatcher received it) and the lookups of month
// names, the signer of a return and its reporting date.
//
// The signer of any printed document of an article is the signer of that
// article's return of the same NPWP, period and correction: the proxy when
// the return's power-of-attorney tick holds 1 or nothing, else the
// responsible officer; names and positions come from the first PROFILE row.
// Each lookup reads the return and the profile afresh.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace mdlGeneral {

struct PrintContext {
    QString gCetakNPWP;
    QString gCetakZuvu;        // tax month, "1".."12"
    QString gCetakTahun;       // tax year
    QString gCetakPembetulan;  // correction
    qint16 gCetakOpsiTgl = 0;  // day that dates the services list (preview only)
    QString gCetakTemp;        // filter of the oil and gas SSP list
};

// The one context of the library; never cleared, only overwritten.
PrintContext& context();

// "Januari" .. "Desember"; any other number shows "Wrong Code of Month" and
// gives "".
QString NamaBulan(qint16 month);

// Article codes 21, 22, 23, 4, 15. An article whose family is not there
// gives "" (the zero date) without a message. Any failure shows its
// description and gives "" (the zero date, 30/12/1899).
QString GetNmPenandatangan(qint16 article, qint16 month, qint16 year, qint16 correction);
QString GetJbtnPenandatangan(qint16 article, qint16 month, qint16 year, qint16 correction);
QDate GetTglLapor(qint16 article, qint16 month, qint16 year, qint16 correction);
// The signer of the 2009-layout PPh 23/26 return (article 23 only).
QString GetNmPenandatangan2009(qint16 article, qint16 month, qint16 year, qint16 correction);
QString GetJbtnPenandatangan2009(qint16 article, qint16 month, qint16 year, qint16 correction);

// The zero date of the date type.
QDate zeroDate();

}  // namespace mdlGeneral
