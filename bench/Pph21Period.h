/*
 * Seeds a database for the benchmarks in two stages: the program's own return class writes the
 * return, then two prepared statements write the slips in bulk. storePph21Period drives both
 * stages, and each pass of its loop adds one document row and one list row that share a slip
 * number. Everything is tied together by the key the stages repeat: kNpwp, month 3, year 2009,
 * correction 0. addBrackets2008 stands apart: storePph21Period does not call it, so a benchmark
 * that needs the brackets calls it itself.
 */
#pragma once
// A PPh 21/26 period for the benchmarks: the return of March 2009 with its
// list header, and `slips` slips of the three forms with their list lines,
// all of correction 0, stored in one transaction; and the brackets the
// slips' tax reads.

#include "CF113201.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"
#include "mv/test/DocumentStore.h"

namespace bench {

inline const QString kNpwp = QStringLiteral("012345678901000");

// What start-up adds for the slips' tax: the brackets of the 2008 law and
// their rates.
inline void addBrackets2008(const mv::Connection& cn) {
    // A plain CREATE TABLE fails when the table exists, so this runs once per database.
    // SETTING_TARIF_PPH below is only inserted into and must exist already.
    cn.execute(
        QStringLiteral("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, LAPISAN_2 "
                       "DOUBLE, LAPISAN_3 DOUBLE)"));
    // The bounds count from 0 and the rates below from 1: LAPISAN_1, 50000000, is where the 15
    // percent of Lapisan2 begins.
    cn.execute(QStringLiteral("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
    cn.execute(
        QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                       "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (1736, 'Lapisan1', 5, 0, '-', "
                       "''), (1736, 'Lapisan2', 15, 0, '-', ''), (1736, 'Lapisan3', 25, 0, '-', ''), (1736, "
                       "'Lapisan4', 30, 0, '-', '')"));
}

// The return of March 2009, correction 0, with its list header.
inline void createMarchReturn(const QString& address = QStringLiteral("JL BENCH")) {
    CF113201 ret;
    ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), 3, 2009, 0,
                          QStringLiteral("-"), QStringLiteral("111"), QStringLiteral("PT BENCH"), address,
                          QDate(2009, 4, 1), QDate(2009, 4, 10));
    // Uses the same key as the create call above, so it has to come after it; pUpdate comes last,
    // once the object has been filled and worked on.
    ret.pGetF113201(kNpwp, 3, 2009, 0);
    ret.pHitPjk(1);
    ret.pUpdate();
}

inline void storePph21Period(mv::Connection& cn, int slips) {
    createMarchReturn();
    {
        // Opened only after createMarchReturn has finished, so the return is stored outside this
        // scope and the slips alone share it.
        mv::ActionScope scope;
        mv::Statement doc = cn.prepare(QStringLiteral(
            "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
            "NOBUKTI, "
            "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, ?, '111', ?, "
            "'10/04/2009', '10/04/2009', '')"));
        mv::Statement line =
            cn.prepare(QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                      "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                                      "DAT_FORM) VALUES ('D113201', 3, 2009, 0, ?, ?, ?, ?)"));
        for (int i = 0; i < slips; ++i) {
            // Unique per slip, since it counts from i + 1: i = 0 gives 000001/PPH21. Both rows of
            // a slip carry it.
            const QString number = QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QLatin1Char('0'));
            const double gross = 1000000 + i;
            QVariantMap v{{QStringLiteral("NPWP"), kNpwp},
                          {QStringLiteral("NoBukti"), number},
                          {QStringLiteral("MS_PAJAK"), 3},
                          {QStringLiteral("TH_PAJAK"), 2009},
                          {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                          {QStringLiteral("DtP"), QDate(2009, 3, 10)},
                          {QStringLiteral("NPWPLT"), QStringLiteral("555555555555000")},
                          {QStringLiteral("NMWPLT"), QStringLiteral("PAYEE %1").arg(i)},
                          {QStringLiteral("ALMLT"), QStringLiteral("STREET %1").arg(i)}};
            // Chapter 1 is the default; only the F113301 branch changes it, to 0.
            QString form, kind;
            int chapter = 1;
            // Of every ten slips seven are F113301, one F113302 and two F113308_A; 25 slips give
            // 19, 2 and 4.
            if (i % 10 < 7) {  // PPh 21 slips: wages, with a prize on some
                form = QStringLiteral("F113301"), kind = QStringLiteral("02"), chapter = 0;
                v.insert(QStringLiteral("CMB1"), i % 3);
                v.insert(QStringLiteral("CMB8"), i % 3);
                v.insert(QStringLiteral("B13"), gross);
                v.insert(QStringLiteral("B16"), gross * 0.05);
                // In the first ten slips, i = 0 and i = 4 get the 50000; i = 8 takes another form.
                v.insert(QStringLiteral("B33"), i % 4 == 0 ? 50000.0 : 0.0);
                v.insert(QStringLiteral("JmlB6"), gross * 0.05);
            } else if (i % 10 < 8) {
                form = QStringLiteral("F113302"), kind = QStringLiteral("03");
                v.insert(QStringLiteral("B23"), gross);
                v.insert(QStringLiteral("B25"), gross * 0.15);
                v.insert(QStringLiteral("JmlB5"), gross * 0.15);
            } else {
                form = QStringLiteral("F113308_A"), kind = QStringLiteral("04");
                v.insert(QStringLiteral("A52"), gross);
                v.insert(QStringLiteral("A55"), gross * 0.2);
                v.insert(QStringLiteral("JMLA5"), gross * 0.2);
            }
            doc.exec({kNpwp, form, kind, number, mv::test::textOf(cn, form, v)});
            // The sequence runs on across both chapters: i = 7 is the first line of chapter 1, yet
            // its sequence is 8. The joined values are positional, with the address before the
            // name.
            line.exec({chapter, i + 1, number,
                       mv::stored::join({3, 2009, 0, QStringLiteral("555555555555000"),
                                         v.value(QStringLiteral("ALMLT")), v.value(QStringLiteral("NMWPLT")),
                                         number, QDate(2009, 3, 10), gross, gross * 0.1})});
        }
        // Reached only after the whole loop; with zero slips it commits no rows, and the return
        // still stands.
        scope.commit();
    }
}

}  // namespace bench
