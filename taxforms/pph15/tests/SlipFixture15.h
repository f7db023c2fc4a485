/*
 * Builds a small tax period in a temporary database and gives tests short calls to start, fill,
 * save, open and read back slips. The constructor puts clock, counter and rates in place and then
 * stores the return, so a test body begins with a period ready to receive slips. A new slip goes
 * through start, then fill, then pUpdate inside an ActionScope; saveNew runs all of these. The add
 * and set helpers prepare rows without a slip save, and the readers query the database again, so
 * checks see stored data and not a slip's own record.
 */
#pragma once
// A period of the PPh 15 family for the tests of the slip classes: the
// 03/2009 return of the agent created by the set-up, the article-15 counter
// "000012" "/PPH15", the rates of the worked examples, a fixed today, the
// slips started as their windows start them, and the stored documents read
// back by field name. The cases run under each display locale.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>
#include <clocale>
#include <memory>

#include "CD113209.h"
#include "CF113205.h"
#include "CF113313.h"
#include "CF113314.h"
#include "ReturnClasses.h"
#include "cf113315.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/Locale.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the global
// namespace, where QString lives. The quotes make an empty text visible in a failure message.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace slipfixture15 {

using mv::test::q;

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT PELAYARAN NUSANTARA");
inline const QString kAddress = QStringLiteral("JL PELABUHAN 1");
inline const QString kPayee = QStringLiteral("987654324012000");
inline const QString kPayeeName = QStringLiteral("PT KAPAL");
inline const QDate kToday(2009, 4, 10);
inline const QDate kDated(2009, 4, 1);
// The number of a slip being entered (the empty text, never Null).
inline const QString kUnnumbered = QStringLiteral("");
inline const char* const kLocales[] = {"en_US", "id_ID", "de_DE"};

class SlipTest15 : public ::testing::TestWithParam<const char*> {
  public:
    // Members are built in this order and destroyed in reverse: the display locale is set before
    // the database opens, and cn comes after db because it is taken from it. GetParam() can be
    // used here since GoogleTest sets the parameter before it constructs the fixture.
    mv::test::DisplayLocale locale{GetParam()};
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    // The checks are EXPECT because ASSERT macros return from the function, which a constructor
    // does not allow. The && chain stops at the first failing step, so commit is not reached after
    // a failure.
    SlipTest15() {
        if (QByteArray(GetParam()) == "de_DE") processLocale_ = mv::test::useProcessLocale("de_DE.UTF-8");
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        counter(q("000012"), q("/PPH15"));
        setRates({{"F113313", 1.2}, {"F113314", 2.64}, {"F113315", 1.8}});
        auto ret = ReturnClasses::instance().create(q("F113205"));
        EXPECT_TRUE(ret);
        mv::ActionScope scope;
        EXPECT_TRUE(ret && ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, kDated, kToday) &&
                    ret->load(kNpwp, 3, 2009, 0) && ret->total() && ret->defaultRates() && ret->store() &&
                    scope.commit());
    }
    // Runs before the members are destroyed, so no injected fault is still armed when the database
    // goes. Clock and C locale are process-wide and would otherwise reach the next test.
    ~SlipTest15() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
        if (processLocale_) std::setlocale(LC_ALL, "C");
    }

    // Deletes first, so article 15 has one counter row however often a test calls this.
    void counter(const QVariant& noUrut, const QVariant& suffix) {
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15"));
        cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (15, ?, ?)"),
                   {noUrut, suffix});
    }
    struct Rate {
        const char* form;
        QVariant rate;
        const char* item = "Tarif";
    };
    // Replaces all rates of the article: a form left out of the list has no rate row afterwards.
    void setRates(std::initializer_list<Rate> rates) {
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
        for (const Rate& r : rates)
            cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                         "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (15, ?, ?, 0, ?)"),
                       {q(r.item), r.rate, q(r.form)});
    }

    // The texts the slip windows start a new slip with.
    static QString shippingText(int variant, int month = 3) {
        // The three-text arg fills %1 to %3 in one pass; each later arg takes the lowest marker
        // left, so month goes to %4 and variant to %5. The closing semicolon opens the empty
        // sixteenth item.
        return q("%1;%2;%3;;;;%4;2009;0;01/04/2009;%5;;0;0;0;")
            .arg(kNpwp, kName, kAddress)
            .arg(month)
            .arg(variant);
    }
    static QString airlineText(int month = 3) {
        // There is no variant item here, and the address comes last. Month has to be given before
        // the address, since %3 is the lowest marker left after the first arg.
        return q("%1;%2;;;;%3;2009;0;01/04/2009;;0;0;0;%4").arg(kNpwp, kName).arg(month).arg(kAddress);
    }

    // A new slip as its window starts it, with its number, payee and amounts.
    template <class Slip>
    std::unique_ptr<Slip> start(int variant = 1, int month = 3) {
        auto slip = std::make_unique<Slip>();
        // The slip classes name their methods differently, so the branch must be chosen at compile
        // time; a plain if would not compile. The last branch ignores variant.
        if constexpr (std::is_same_v<Slip, CF113313>) {
            EXPECT_TRUE(slip->pCreateF113313Hdr(kNpwp, kName, month, 2009, 0, kUnnumbered,
                                                shippingText(variant, month), kDated, kDated, q("-")));
            EXPECT_TRUE(slip->pGetF113313(kNpwp, kUnnumbered, month, 2009, 0));
        } else if constexpr (std::is_same_v<Slip, CF113314>) {
            EXPECT_TRUE(slip->pCreateF113314Hdr(kNpwp, kName, month, 2009, 0, kUnnumbered,
                                                shippingText(variant, month), kDated, kDated, q("-")));
            EXPECT_TRUE(slip->pGetF113314(kNpwp, kUnnumbered, month, 2009, 0));
        } else {
            EXPECT_TRUE(slip->pCreateF113315Hdr(kNpwp, kName, month, 2009, 0, kUnnumbered, airlineText(month),
                                                kDated, kDated, q("-")));
            EXPECT_TRUE(slip->pGetF113315(kNpwp, kUnnumbered, month, 2009, 0));
        }
        // The flags mean new, edit and delete. Old values are taken before fill sets the amounts,
        // so they are 0 and the save carries the full gross and tax.
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->getTaxRate());
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    template <class Slip>
    static void fill(Slip& slip, const QString& number, double gross, double tax) {
        slip.aNoBuk(number);
        slip.aNPWPLT(kPayee);
        slip.aNMWPLT(kPayeeName);
        slip.ajmlBruto(gross);
        slip.aPPhDiptg(tax);
        // The tax passed in outlasts this call: 25,000 on a gross of 2,000,000 reaches the return
        // as 25,000, although 1.2% would be 24,000.
        EXPECT_TRUE(slip.pHitPjk(1));
    }
    // A new slip saved in an action of its own, as the window's Save does.
    template <class Slip>
    bool saveNew(int variant, const QString& number, double gross, double tax) {
        auto slip = start<Slip>(variant);
        fill(*slip, number, gross, tax);
        // The action opens after start, so the provisional row is not part of it. If pUpdate
        // fails, commit is skipped.
        mv::ActionScope scope;
        return slip->pUpdate() && scope.commit();
    }
    // A stored slip opened from the list.
    template <class Slip>
    std::unique_ptr<Slip> open(const QString& number) {
        auto slip = std::make_unique<Slip>();
        if constexpr (std::is_same_v<Slip, CF113313>)
            EXPECT_TRUE(slip->pGetF113313(kNpwp, number, 3, 2009, 0));
        else if constexpr (std::is_same_v<Slip, CF113314>)
            EXPECT_TRUE(slip->pGetF113314(kNpwp, number, 3, 2009, 0));
        else
            EXPECT_TRUE(slip->pGetF113315(kNpwp, number, 3, 2009, 0));
        // Old values are the stored amounts here, so a later save carries the difference. Month 3
        // and correction 0 are fixed in the loads above.
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }

    // The stored return of 03/2009 and one of its cells.
    mv::Recordset storedReturn() { return mv::test::stored(cn, {kNpwp, q("F113205"), 3, 2009, 0}); }
    double cell(const char* name) { return storedReturn().value(q(name)).toDouble(); }
    // Sets cells of the stored return, as an earlier save left them.
    void setReturn(const QVariantMap& cells) {
        CF113205 ret;
        ASSERT_TRUE(ret.pGetF113205(kNpwp, 3, 2009, 0));
        // The recordset shares its data with ret: cells set through rs are what pUpdate stores.
        mv::Recordset rs = ret.rs15Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pUpdate());
    }
    mv::Recordset storedList() { return mv::test::stored(cn, {kNpwp, q("D113209"), 3, 2009, 0}); }
    void setList(const QVariantMap& cells) {
        CD113209 list;
        ASSERT_TRUE(list.pGetD113209(kNpwp, 3, 2009, 0)) << messages->texts().join(u'|').toStdString();
        mv::Recordset rs = list.rs15Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
        const bool stored = list.pUpdateInduk();
        ASSERT_TRUE(stored) << messages->texts().join(u'|').toStdString();
    }
    // A line of the slip list.
    void addLine(int coll, const QString& number, double gross, double tax, int corr = 0, int seq = 1) {
        // Format 'f' with no decimals keeps amounts as plain digits; the default format would turn
        // 3000000 into 3e+06.
        cn.execute(q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                     "SEQ, NOBUKTI, DAT_FORM) VALUES ('D113209', 3, 2009, ?, ?, ?, ?, ?)"),
                   {corr, coll, seq, number,
                    q("3;2009;%1;%2;%3;%4;%5;%6")
                        .arg(seq)
                        .arg(kPayee, kPayeeName, number)
                        .arg(gross, 0, 'f', 0)
                        .arg(tax, 0, 'f', 0)});
    }
    int lines(int coll, const QString& number, int corr = 0) {
        return count(q("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113209' AND COLLNO = ? "
                       "AND NOBUKTI = ? AND KD_PEMBETULAN_KE = ?"),
                     {coll, number, corr});
    }
    int slipRows(const QString& form, const QVariant& number = {}) {
        // Null counts all slips of the form. The empty text is not Null, so kUnnumbered counts
        // provisional rows alone.
        if (number.isNull()) return count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {form});
        return count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"),
                     {form, number});
    }
    mv::Recordset slipRow(const QString& form, const QString& number) {
        return cn.query(q("SELECT * FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ?"), {form, number});
    }
    // A stored slip as an earlier save or the import left it.
    void addSlip(const char* form, const QString& number, int variant, double gross, double tax,
                 int month = 3, int corr = 0) {
        const QString f = q(form);
        const QString kind = f == u"F113313" ? q("02") : f == u"F113314" ? q("03") : q("04");
        QVariantMap values{{q("NPWP"), kNpwp},        {q("MS_PAJAK"), month},
                           {q("TH_PAJAK"), 2009},     {q("KD_PEMBETULAN_KE"), corr},
                           {q("NoBukti"), number},    {q("NPWPLT"), kPayee},
                           {q("NMWPLT"), kPayeeName}, {q("JMLBRUTO"), gross},
                           {q("PPHDIPTG"), tax},      {q("DtP"), kDated}};
        // The article's airline form has no variant item, so variant has no effect for F113315.
        if (f != u"F113315") values.insert(q("KD_PEMOTONG"), variant);
        mv::test::addDocument(cn, {kNpwp, f, month, 2009, corr, number}, kind, q("118"),
                              mv::test::textOf(cn, f, values));
    }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }
    QStringList snapshot() {
        // The rate table is not included, so a change there goes unnoticed by before-and-after
        // comparisons.
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("SETTING_NOBUKTI_PPH")});
    }

  private:
    bool processLocale_ = false;
};

}  // namespace slipfixture15
