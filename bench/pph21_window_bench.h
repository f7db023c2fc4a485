#pragma once
// What the PPh 21/26 window benchmarks share: an offscreen program over a
// fresh installation with the start-up rows, the agent's returns of May and
// June 2009 set up, a partner, and stored slips added in bulk.

#include <QApplication>
#include <QDate>

#include "CF113201.h"
#include "Shell.h"
#include "mCreaTable.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/Services.h"

namespace bench2126 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kPartner = QStringLiteral("987654324012000");

inline void setUp(const mv::Connection& cn) {
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 10), QTime(9, 0))));
    {
        mCreaTable startUp;
        startUp.pCreateTarif17UU36();
        startUp.pAddTarifUU36();
    }
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = QStringLiteral("PT BENCH");
    s.gAlamatWP = QStringLiteral("JL BENCH 1");
    s.period(CodeSets::Article::PPh21).active = true;
    cn.execute(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                              "VALUES (?, 'PT TEST', 'JL TEST')"),
               {kPartner});
    for (int month : {5, 6}) {
        CF113201 ret;
        ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), month, 2009, 0,
                              QStringLiteral("-"), QStringLiteral("111"), s.gNamaWP, s.gAlamatWP,
                              QDate(2009, month + 1, 1), QDate(2009, 6, 10));
        ret.pGetF113201(kNpwp, month, 2009, 0);
        ret.pHitPjk(1);
        ret.pUpdate();
    }
}

inline void setPeriod(int month) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh21).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    s.period(CodeSets::Article::PPh21).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
}

// `count` stored slips of the period, spread over the three forms, numbered
// from `first` on.
inline void addSlips(const mv::Connection& cn, int month, int count, int first) {
    mv::Statement insert = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, ?, 2009, 0, ?, '111', '', "
        "'01/05/2009', '01/05/2009', '-')"));
    const char* forms[3][2] = {{"F113301", "02"}, {"F113302", "03"}, {"F113308_A", "04"}};
    mv::ActionScope scope;
    for (int i = 0; i < count; ++i) {
        const auto& f = forms[i % 3];
        insert.exec({kNpwp, QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), month,
                     QStringLiteral("B%1/PPH21").arg(first + i, 6, 10, QLatin1Char('0'))});
    }
    scope.commit();
}

}  // namespace bench2126
