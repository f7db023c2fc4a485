#pragma once
// The returns of 03/2009 (2009 layout) and 10/2008 (older layout) with their
// list headers, created as the set-up creates them, for the tests of the
// slips' saves and deletions; readers of the list and the return.

#include "FormSchema.h"
#include "ReturnClasses.h"
#include "SlipFixture4_2.h"

namespace slipfixture4_2 {

class SaveTest4_2 : public SlipTest4_2 {
  protected:
    // The family's return classes of both layouts and its slip list must be
    // in the library: a save test that silently skipped would hide a lost
    // registration.
    void SetUp() override {
        ASSERT_TRUE(ReturnClasses::instance().contains(q("F113204_2009")));
        ASSERT_TRUE(ReturnClasses::instance().contains(q("F113204")));
        ASSERT_FALSE(FormSchema::text(cn, q("D113206")).isEmpty());
    }
    // The return and its list headers, as the set-up makes them: create,
    // load, total, rates, store in one action.
    void createReturn(int month, int year, bool layout2009) {
        mv::ActionScope scope;
        auto ret = ReturnClasses::instance().create(layout2009 ? q("F113204_2009") : q("F113204"));
        ASSERT_TRUE(ret);
        const QDate deposit = QDate(year, month, 1).addMonths(1);
        ASSERT_TRUE(ret->createReturn(kNpwp, month, year, 0, kName, kAddress, deposit, kToday));
        ASSERT_TRUE(ret->load(kNpwp, month, year, 0));
        ASSERT_TRUE(ret->total());
        ASSERT_TRUE(ret->defaultRates());
        ASSERT_TRUE(ret->store());
        ASSERT_TRUE(scope.commit()) << shown().toStdString();
    }
    void createReturns() {
        createReturn(3, 2009, true);
        createReturn(10, 2008, false);
    }
    // A cell of the stored return, read by the schema of its layout.
    double ret(const char* cell, int month = 3, int year = 2009) {
        const QString text = datForm(q("F113204"), month, year);
        const bool is2009 = text.count(u';') + 1 > 56;
        return mv::test::stored(cn, {kNpwp, q("F113204"), month, year, 0},
                                is2009 ? q("F113204_2009") : q("F113204"))
            .value(QString::fromLatin1(cell))
            .toDouble();
    }
    int returnItems(int month = 3, int year = 2009) {
        return datForm(q("F113204"), month, year).count(u';') + 1;
    }
    double list(const char* cell, int month = 3, int year = 2009) {
        return stored(q("D113206"), month, year).value(QString::fromLatin1(cell)).toDouble();
    }
    // The texts of the collection-A lines of the period, in storage order.
    QStringList lines(int collNo = 0, int month = 3, int year = 2009) {
        QStringList texts;
        mv::Recordset rs = cn.query(q("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113206' AND "
                                      "COLLNO = ? AND MS_PAJAK = ? AND TH_PAJAK = ? ORDER BY rowid"),
                                    {collNo, month, year});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) texts << rs.value(0).toString();
        return texts;
    }
    QString counterNumber() {
        return cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 4")).toString();
    }
    template <class Slip>
    static bool remove(Slip& slip, const QString& form, const QString& kind, const QString& number,
                       int month = 3, int year = 2009) {
        mv::ActionScope scope;
        bool done = false;
        if constexpr (std::is_same_v<Slip, CF113309>)
            done = slip.pDeleteF113309(kNpwp, form, kind, month, year, 0, number, q("113"));
        else
            done = slip.pDeleteF113310(kNpwp, form, kind, month, year, 0, number, q("113"));
        return scope.commit() && done;
    }
};

}  // namespace slipfixture4_2
