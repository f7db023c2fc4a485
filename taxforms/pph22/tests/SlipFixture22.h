/*
 * Gives the slip tests a stored period and short ways to start, open, fill, save and delete a
 * slip. Starting a slip creates a provisional record under "-", loads it, reads the rates, sets
 * the status and old values and then normalises; opening one loads a stored number and skips the
 * creation and the rates. Saves and deletions run inside an ActionScope, as in the windows. The
 * reading helpers go to the stored rows through the shared connection and not to the slip object,
 * so a test sees what was written. Messages gather in one list that told() joins.
 */
#pragma once
// The collection slips of a PPh 22 period: the set-up of 3/2009 for the
// collector, the article-22 counter at 000041 "/PPH22", the shipped rates,
// and the steps a slip window takes, for the tests of Slip22, cd113204 and
// the three slip classes.

#include <memory>

#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "Fixture22.h"
#include "cd113204.h"

namespace fixture22 {

// A number without leading zeros, so slips of this party compute at a multiplier of 1 and expected
// taxes are plain products.
inline const QString kParty = QStringLiteral("987654324012000");
inline const QString kPartyName = QStringLiteral("PT IMPORTIR");
inline const QString kPartyAddress = QStringLiteral("JL PELABUHAN 2");
inline const QDate kSlipDate(2009, 3, 15);

// Builds on Family22Fixture, which supplies the connection and the message list. The helpers are
// templates or overloads because the three slip classes name their create, get and delete methods
// differently.
class Slip22Fixture : public Family22Fixture {
  protected:
    // Runs before SetUp in each test. With the counter at 000041 the next number proposed is
    // 000042/PPH22, and OR REPLACE lets the insert go through where a row with the same key
    // exists.
    Slip22Fixture() {
        cn.execute(
            q("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
              "VALUES (22, '000041', '/PPH22')"));
    }
    // A fatal failure here keeps the test body from running on a period that was only partly set
    // up.
    void SetUp() override { ASSERT_TRUE(setUp(3, 2009)) << messages->texts().join(u'\n').toStdString(); }

    // ---- Starting and opening slips as the windows do.
    template <class Slip>
    static void ready(Slip& slip, bool add) {
        // Add and edit exclude each other here. Both steps are needed before a save: a slip whose
        // old values were not taken is refused as having no status.
        slip.pAssignStatus(add, !add, false);
        EXPECT_TRUE(slip.pAssignOldValues());
    }
    std::unique_ptr<CF113303> newImport(int month = 3, int year = 2009, int corr = 0) {
        auto slip = std::make_unique<CF113303>();
        // The date is the first day of the following month; addMonths carries December over into
        // January of the next year.
        EXPECT_TRUE(slip->pCreateF113303Hdr(kNpwp, q("F113303"), q("02"), month, year, corr, q("-"), q("112"),
                                            kName, kAddress, QDate(year, month, 1).addMonths(1)));
        EXPECT_TRUE(slip->pGetF113303(kNpwp, q("F113303"), q("02"), month, year, corr, q("-"), q("112")));
        EXPECT_TRUE(slip->getTaxRate());
        // The old values are taken before pHitPjk writes its zeros and default tariffs into the
        // record.
        ready(*slip, true);
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    std::unique_ptr<CF113303> openImport(const QString& number, int month = 3, int year = 2009,
                                         int corr = 0) {
        auto slip = std::make_unique<CF113303>();
        // No rates are read for a stored slip, so the tariffs it was saved with stay.
        EXPECT_TRUE(slip->pGetF113303(kNpwp, q("F113303"), q("02"), month, year, corr, number, q("112")));
        ready(*slip, false);
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    std::unique_ptr<CF113304> newIndustry(int month = 3, int year = 2009) {
        // Takes the same steps as the import slip, but with the correction fixed at 0 and under
        // kind "03".
        auto slip = std::make_unique<CF113304>();
        EXPECT_TRUE(slip->pCreateF113304Hdr(kNpwp, q("F113304"), q("03"), month, year, 0, q("-"), q("112"),
                                            kName, kAddress, QDate(year, month, 1).addMonths(1)));
        EXPECT_TRUE(slip->pGetF113304(kNpwp, q("F113304"), q("03"), month, year, 0, q("-"), q("112")));
        EXPECT_TRUE(slip->getTaxRate());
        ready(*slip, true);
        EXPECT_TRUE(slip->pHitPjk3304(1));
        return slip;
    }
    std::unique_ptr<CF113304> openIndustry(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113304>();
        EXPECT_TRUE(slip->pGetF113304(kNpwp, q("F113304"), q("03"), month, year, 0, number, q("112")));
        ready(*slip, false);
        EXPECT_TRUE(slip->pHitPjk3304(1));
        return slip;
    }
    std::unique_ptr<CF113305> newCigarette(int month = 3, int year = 2009) {
        // The same steps under kind "04"; the normalisation of this class takes no argument.
        auto slip = std::make_unique<CF113305>();
        EXPECT_TRUE(slip->pCreateF113305Hdr(kNpwp, q("F113305"), q("04"), month, year, 0, q("-"), q("112"),
                                            kName, kAddress, QDate(year, month, 1).addMonths(1)));
        EXPECT_TRUE(slip->pGetF113305(kNpwp, q("F113305"), q("04"), month, year, 0, q("-"), q("112")));
        EXPECT_TRUE(slip->getTaxRate());
        ready(*slip, true);
        EXPECT_TRUE(slip->pHitPjk());
        return slip;
    }
    std::unique_ptr<CF113305> openCigarette(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113305>();
        EXPECT_TRUE(slip->pGetF113305(kNpwp, q("F113305"), q("04"), month, year, 0, number, q("112")));
        ready(*slip, false);
        EXPECT_TRUE(slip->pHitPjk());
        return slip;
    }
    // The party and the number, as the window sets them before a save.
    template <class Slip>
    static void party(Slip& slip, const QString& number, const QString& name = kPartyName) {
        slip.aNoBukti(number);
        slip.aNPWPLT(kParty);
        slip.aNMWPLT(name);
        slip.aALMLT(kPartyAddress);
    }
    // Cells set straight into the record, as a bound window box does.
    template <class Slip>
    static void cells(Slip& slip, const QVariantMap& values) {
        // The recordset is a handle on the slip's own record, so values set through the copy reach
        // the slip. The computing setters do not run: amounts and taxes stay exactly as given,
        // even where they do not fit together.
        mv::Recordset r = slip.rs22Form();
        for (auto it = values.cbegin(); it != values.cend(); ++it) r.setValue(it.key(), it.value());
    }
    // The window's Yes: one action around the save.
    template <class Slip>
    static bool save(Slip& slip) {
        // The commit is called first and in either case, also after a failed pUpdate; the result
        // is true only if both succeed. The period is fixed, so this saves slips of 3/2009,
        // correction 0.
        mv::ActionScope scope;
        const bool saved = slip.pUpdate(3, q("2009"), q("0"));
        return scope.commit() && saved;
    }
    bool saveImport(const QString& number, double base, double tax, const QString& name = kPartyName) {
        auto slip = newImport();
        party(*slip, number, name);
        slip->aTGL_POTONG(kSlipDate);
        // Base and tax are independent here: pHitPjk cuts and totals them but does not compute the
        // tax from the base.
        cells(*slip, {{q("B3a3"), base}, {q("B3a5"), tax}});
        EXPECT_TRUE(slip->pHitPjk(1));
        return save(*slip);
    }
    // The list window's deletion of one slip: one action.
    static bool deleteOne(CF113303& s, const QString& n, int m, int y, int c) {
        return s.pDeleteF113303(kNpwp, q("F113303"), q("02"), m, y, c, n, q("112"));
    }
    static bool deleteOne(CF113304& s, const QString& n, int m, int y, int c) {
        return s.pDeleteF113304(kNpwp, q("F113304"), q("03"), m, y, c, n, q("112"));
    }
    static bool deleteOne(CF113305& s, const QString& n, int m, int y, int c) {
        return s.pDeleteF113305(kNpwp, q("F113305"), q("04"), m, y, c, n, q("112"));
    }
    template <class Slip>
    static bool remove(const QString& number, int month = 3, int year = 2009, int corr = 0) {
        // A slip that was never loaded is enough, since the deletion gets the whole key as
        // arguments.
        Slip slip;
        mv::ActionScope scope;
        const bool done = deleteOne(slip, number, month, year, corr);
        return scope.commit() && done;
    }
    static bool deleteImport(const QString& number, int month = 3, int year = 2009, int corr = 0) {
        return remove<CF113303>(number, month, year, corr);
    }

    // ---- What is stored.
    mv::Recordset slipRow(const QString& form, const QString& number, int month = 3, int corr = 0) {
        // The year is fixed at 2009, as in the other reading helpers below.
        return mv::test::stored(cn, {kNpwp, form, month, 2009, corr, number});
    }
    double returnCell(const char* cell, int month = 3) {
        // Reads the stored return of correction 0; a cell that is Null counts as 0.
        return mv::test::stored(cn, {kNpwp, q("F113202"), month, 2009, 0})
            .value(QString::fromLatin1(cell))
            .toDouble();
    }
    QString returnText(const char* cell, int month = 3) {
        return mv::test::stored(cn, {kNpwp, q("F113202"), month, 2009, 0})
            .value(QString::fromLatin1(cell))
            .toString();
    }
    // Sets cells of the stored return (typed on the return window).
    void setReturn(const QVariantMap& values, int month = 3) {
        // Goes through load and save of the return itself, so its stored text is written by the
        // class that also reads it.
        CF113202 ret;
        ASSERT_TRUE(ret.pGetF113202(kNpwp, month, q("2009"), q("0")));
        mv::Recordset r = ret.rs22Form();
        for (auto it = values.cbegin(); it != values.cend(); ++it) r.setValue(it.key(), it.value());
        ASSERT_TRUE(ret.pUpdate());
    }
    double listTotal(const char* cell, int month = 3, int corr = 0) {
        return mv::test::stored(cn, {kNpwp, q("D113204"), month, 2009, corr})
            .value(QString::fromLatin1(cell))
            .toDouble();
    }
    // The list lines of a period: "SEQ|NOBUKTI|text".
    QStringList lines(int month = 3, int corr = 0) {
        // Ordered by rowid, the order of the table, which need not be the order of SEQ.
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113204' "
                        "AND MS_PAJAK = ? AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = ? ORDER BY rowid"),
                      {month, corr});
        while (c.next())
            out << c.value(0).toString() + u'|' + c.value(1).toString() + u'|' + c.value(2).toString();
        return out;
    }
    int slipRows(const QString& form) {
        // Counts the form over months, years and corrections, provisional slips under "-"
        // included.
        return int(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {form}));
    }
    QString counter() {
        // Read as text, so the leading zeros of "000041" can be compared.
        return cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 22")).toString();
    }
    QStringList state() {
        // The three tables a save or deletion may touch; equal snapshots before and after mean
        // that nothing was written to them.
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("SETTING_NOBUKTI_PPH")});
    }
    QString told() { return messages->texts().join(u'\n'); }
};

}  // namespace fixture22
