#pragma once
// A 2009 PPh 23/26 period for the benchmarks: the return of May 2009 as the
// set-up makes it, with its list header, and `slips` PPh 23 slips in their
// 2009 layout with their list lines, all of correction 0, stored in one
// transaction.

#include "CGeneralClass.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"

namespace bench23 {

inline const QString kNpwp = QStringLiteral("012345678901000");

// The 63 items of a 2009 PPh 23 slip: its identity, the payee, numbers.
inline QString slipText(int i, const QString& number) {
    QStringList items;
    for (int k = 0; k < 63; ++k) items << QString::number(k % 7 == 0 ? 1000 + i : k);
    items[0] = kNpwp;
    items[1] = QStringLiteral("PT BENCH");
    items[2] = QStringLiteral("JL BENCH");
    items[3] = QStringLiteral("5");
    items[4] = QStringLiteral("2009");
    items[5] = QStringLiteral("0");
    items[6] = QStringLiteral("05/05/2009");
    items[7] = number;
    items[8] = QStringLiteral("011111111111000");
    items[9] = QStringLiteral("PAYEE %1").arg(i);
    items[10] = QStringLiteral("JL PAYEE");
    for (int code : {46, 51, 56}) items[code] = QStringLiteral("04");
    items[62] = QStringLiteral("INV");
    return items.join(u';');
}

inline void storePph23Period(const mv::Connection& cn, int slips) {
    {
        CGeneralClass g;
        g.CreateNewRefJasaPMK244();
        g.CreateNewRefJasaPer70_2007();
        for (const char* line : {"01;Jasa Teknik;23;2", "02;Jasa Manajemen;23;2", "03;Jasa Konsultan;23;2"})
            g.InsertDataNewRefJasaPMK244(QString::fromLatin1(line));
    }
    cf113203_2009 ret;
    ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2009, 0,
                          QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 6, 10),
                          QStringLiteral("PT BENCH"), QStringLiteral("JL BENCH"), QDate(2009, 6, 1));
    ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2009, 0, QStringLiteral("-"),
                    QStringLiteral("114"));
    ret.pHitPjk3203(1);
    ret.getTaxRate();
    ret.pUpdate();
    mv::ActionScope scope;
    mv::Statement doc = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113306', '03', 5, 2009, "
        "0, ?, "
        "'114', ?, '10/06/2009', '10/06/2009', '')"));
    mv::Statement line = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113205', 5, 2009, 0, 0, ?, ?, ?)"));
    for (int i = 0; i < slips; ++i) {
        const QString number = QStringLiteral("%1/PPH23").arg(i + 1, 6, 10, QLatin1Char('0'));
        doc.exec({kNpwp, number, slipText(i, number)});
        line.exec({i + 1, number,
                   QStringLiteral("5;2009;%1;011111111111000;JL PAYEE;PAYEE %1;%2;05/05/2009;1000;20;TF")
                       .arg(i + 1)
                       .arg(number)});
    }
    scope.commit();
}

}  // namespace bench23
