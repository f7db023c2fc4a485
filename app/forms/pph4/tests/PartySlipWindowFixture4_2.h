#pragma once
// The rent and construction slip windows' cases: the article-4 counter at
// "000123", both NPWP boxes, the list header and return cells, and the
// tables a save or a discard may touch.

#include "SlipWindowFixture4_2.h"
#include "mv/NpwpBox.h"

namespace windows4_2 {

class PartySlipWindowTest : public SlipWindowTest {
  protected:
    PartySlipWindowTest() {
        cn.execute(QStringLiteral("UPDATE SETTING_NOBUKTI_PPH SET NO_URUT = '000123' WHERE PASAL = 4"));
    }
    // The left group's NPWP box and the right one's.
    mv::NpwpBox* left() { return mv::test::child<mv::NpwpBox>(w.get(), "mskNPWP"); }
    mv::NpwpBox* right() { return mv::test::child<mv::NpwpBox>(w.get(), "mskNPWPLT"); }
    double listCell(const char* name) {
        return mv::vb::CDbl(
            mv::test::stored(cn, {kNpwp, QStringLiteral("D113206"), 3, 2009, 0, QStringLiteral("-")})
                .value(QString::fromLatin1(name)));
    }
    double returnCell(const char* name) { return mv::vb::CDbl(stored().value(QString::fromLatin1(name))); }
    QStringList state() {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("DAT_SSP_PPh22"), QStringLiteral("LAMPIRAN_SSP_PPh22"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    }
    // The withholder without NPWP PT PEMOTONG, JL X typed into the left group.
    void typeWithholder() {
        type(left(), QStringLiteral("000000000000000"));
        type(fld(w.get(), 32), QStringLiteral("PT PEMOTONG"));
        type(fld(w.get(), 35), QStringLiteral("JL X"));
    }
};

}  // namespace windows4_2
