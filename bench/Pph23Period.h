#pragma once
// PPh 23/26 periods for the benchmarks, each with `slips` slips and their
// list lines, all of correction 0, stored in one transaction: the return of
// May 2009 in the 2009 layout as the set-up makes it, with its list header,
// and 2009 PPh 23 slips (or, on request, every second one a PPh 26 slip);
// and the return of October 2008 in the older layout with older PPh 23
// slips.

#include "CGeneralClass.h"
#include "ReturnEntry2326.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"

namespace bench23 {

inline const QString kNpwp = QStringLiteral("012345678901000");

// The items of slip `i` of a period: its identity, the payee, numbers
// (every `step`th a gross amount of its own), service codes at `codes`
// and an invoice last.
inline QString slipItems(int count, int step, int month, int year, std::initializer_list<int> codes, int i,
                         const QString& number) {
    QStringList items;
    for (int k = 0; k < count; ++k) items << QString::number(k % step == 0 ? 1000 + i : k);
    items[0] = kNpwp;
    items[1] = QStringLiteral("PT BENCH");
    items[2] = QStringLiteral("JL BENCH");
    items[3] = QString::number(month);
    items[4] = QString::number(year);
    items[5] = QStringLiteral("0");
    items[6] = QStringLiteral("05/%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
    items[7] = number;
    items[8] = QStringLiteral("011111111111000");
    items[9] = QStringLiteral("PAYEE %1").arg(i);
    items[10] = QStringLiteral("JL PAYEE");
    for (int code : codes) items[code] = QStringLiteral("04");
    items[count - 1] = QStringLiteral("INV");
    return items.join(u';');
}

// A 2009 PPh 23 slip of May 2009 (63 items).
inline QString slipText(int i, const QString& number) {
    return slipItems(63, 7, 5, 2009, {46, 51, 56}, i, number);
}

// A PPh 26 slip of the period (45 items), stored and reported as it stands.
inline QString slip26Text(int month, int year, int i, const QString& number) {
    return slipItems(45, 3, month, year, {}, i, number);
}

// An older PPh 23 slip of October 2008 (51 items).
inline QString olderSlipText(int i, const QString& number) {
    return slipItems(51, 5, 10, 2008, {34, 39, 44}, i, number);
}

// `slips` PPh 23 slips of the period, of the texts `text` makes, with their
// list lines, in one transaction; with `halfPph26` every second one is a
// PPh 26 slip with its line in the Pasal 26 chapter.
inline void storeSlips(const mv::Connection& cn, int month, int year, int slips,
                       QString (*text)(int, const QString&), bool halfPph26 = false) {
    const QString taken = QStringLiteral("05/%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
    mv::ActionScope scope;
    mv::Statement doc = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, ?, ?, 0, "
        "?, "
        "'114', ?, '10/06/2009', '10/06/2009', '')"));
    mv::Statement line = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113205', ?, ?, 0, ?, ?, ?, ?)"));
    for (int i = 0; i < slips; ++i) {
        const QString number = QStringLiteral("%1/PPH23").arg(i + 1, 6, 10, QLatin1Char('0'));
        const bool pph26 = halfPph26 && i % 2 == 1;
        if (pph26)
            doc.exec({kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), month, year, number,
                      slip26Text(month, year, i, number)});
        else
            doc.exec({kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), month, year, number,
                      text(i, number)});
        line.exec({month, year, pph26 ? 1 : 0, i + 1, number,
                   QStringLiteral("%1;%2;%3;011111111111000;JL PAYEE;PAYEE %3;%4;%5;1000;20;%6")
                       .arg(month)
                       .arg(year)
                       .arg(i + 1)
                       .arg(number, taken, pph26 ? QStringLiteral("F") : QStringLiteral("TF"))});
    }
    scope.commit();
}

// The return of the period as the set-up makes it, with its list header:
// created, loaded, computed, rated and stored.
template <class Face>
void setUpReturn(int month, int year) {
    ReturnEntry2326<Face> ret;
    const QDate deposit = QDate(year, month, 1).addMonths(1);
    ret.createReturn(kNpwp, month, year, 0, QStringLiteral("PT BENCH"), QStringLiteral("JL BENCH"), deposit,
                     deposit.addDays(9));
    ret.load(kNpwp, month, year, 0);
    ret.total();
    ret.defaultRates();
    ret.store();
}

inline void storePph23Period(const mv::Connection& cn, int slips, bool halfPph26 = false) {
    {
        CGeneralClass g;
        g.CreateNewRefJasaPMK244();
        g.CreateNewRefJasaPer70_2007();
        for (const char* line : {"01;Jasa Teknik;23;2", "02;Jasa Manajemen;23;2", "03;Jasa Konsultan;23;2"})
            g.InsertDataNewRefJasaPMK244(QString::fromLatin1(line));
    }
    setUpReturn<cf113203_2009>(5, 2009);
    storeSlips(cn, 5, 2009, slips, slipText, halfPph26);
}

inline void storeOlderPeriod(const mv::Connection& cn, int slips) {
    setUpReturn<cf113203>(10, 2008);
    storeSlips(cn, 10, 2008, slips, olderSlipText);
}

}  // namespace bench23
