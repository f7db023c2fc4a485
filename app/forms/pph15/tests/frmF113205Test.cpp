// The PPh 15 return window: the rates, the codes by year, the attachment
// counts, the dates of the save and its faults.

#include <QCheckBox>
#include <QLabel>

#include "WindowFixture15.h"
#include "forms/pph15/frmF113205.h"

namespace windows15 {
namespace {

// Checks the window against the database: state() is taken before and after an action, and equal
// snapshots mean that nothing was stored.
class Return15 : public WindowTest15 {
  protected:
    // Box 6 holds the rate stored in B14, box 16 the tax to pay, and boxes 31 and 32 the
    // attachment counts.
    QLineEdit* box(int index) { return child<QLineEdit>(q("txtFld_%1").arg(index)); }
    QDateEdit* date(int n) { return child<QDateEdit>(q("DTPicker%1").arg(n)); }
    QCheckBox* tick(int n) { return child<QCheckBox>(q("Chk_%1").arg(n)); }
    void open15() { open("frmF113205"); }
    QStringList state() { return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")}); }
    void save(mv::Answer a) {
        // Queued first, since the question is asked inside the click.
        messages->answer(a);
        child("cmdUpdate")->click();
    }
    // Cells of the stored return, as the slips left them.
    void setReturn(std::initializer_list<std::pair<const char*, double>> cells) {
        // Works through the return's class, so that pHitPjk() recomputes the dependent cells
        // before the update. Call it before open15(), because a window already open would not have
        // loaded these values.
        CF113205 ret;
        ASSERT_TRUE(ret.pGetF113205(kNpwp, 3, 2009, 0));
        for (auto [cell, value] : cells) ret.rs15Form().setValue(q(cell), value);
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }
};

TEST_F(Return15, TheRatesAreTypedBelowAHundred) {
    open15();
    ASSERT_EQ(focusName(), q("DTPicker1"));
    struct Case {
        const char* typed;
        const char* message;
        const char* shown;  // after the box is left
    } cases[] = {
        {"100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", nullptr},
        {"99,99", "", "99,99"},
        {"1a.-2", "", "12,00"},
        {"", "", "0,00"},
    };
    // A null `shown` marks a refused entry, where the focus stays in the box. Otherwise the text
    // is cleaned on leaving: "1a.-2" keeps only its digits and becomes 12,00, and an empty box
    // becomes 0,00.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(box(6), q(c.typed));
        EXPECT_EQ(texts().join(u'|'), q(c.message));
        if (!c.shown) {
            EXPECT_EQ(focusName(), q("txtFld_6"));
            continue;
        }
        EXPECT_EQ(focusName(), q("txtFld_9"));
        EXPECT_EQ(box(6)->text(), q(c.shown));
    }
    type(box(6), q("99,99"));
    // Nothing has been saved, so the value is read from the window's own return object. The typed
    // decimal comma must arrive there as 99.99.
    EXPECT_DOUBLE_EQ(static_cast<frmF113205*>(w.get())->returnObject()->aB14(), 99.99);
}

TEST_F(Return15, TheDatesOfTheSave) {
    open15();
    type(box(6), q("1,5"));
    // A reporting date one day before the payment date is refused, the focus goes to the second
    // date and nothing is stored. The same day for both is accepted further down.
    date(1)->setDate(QDate(2009, 4, 2));
    date(2)->setDate(QDate(2009, 4, 1));
    const QStringList before = state();
    messages->clear();
    save(mv::Answer::Yes);
    EXPECT_EQ(texts(),
              QStringList{q("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT Tidak Boleh "
                            "Kurang Dari Tanggal Penyetoran SPT)")});
    EXPECT_EQ(focusName(), q("DTPicker2"));
    EXPECT_EQ(state(), before);
    date(2)->setDate(QDate(2009, 4, 2));
    messages->clear();
    save(mv::Answer::Yes);
    // The full list is compared, so the save must ask once, confirm once and say nothing else.
    EXPECT_EQ(texts(), (QStringList{q("Apakah Data Tersebut Akan Disimpan?"), kSaved}));
    EXPECT_DOUBLE_EQ(returnCell("B14"), 1.5);
    CF113205 ret;
    ASSERT_TRUE(ret.pGetF113205(kNpwp, 3, 2009, 0));
    EXPECT_EQ(ret.aTgl().toDate(), QDate(2009, 4, 2));
    EXPECT_EQ(ret.aTglL().toDate(), QDate(2009, 4, 2));
}

TEST_F(Return15, ANegativeTaxToPayIsInParentheses) {
    // With no tax in the return, 80 in this cell brings the balance to -80, shown as (80) without
    // a minus sign.
    setReturn({{"B2D5", 80}});
    open15();
    EXPECT_EQ(box(16)->text(), q("(80)"));
}

TEST_F(Return15, TheCodesFollowTheTaxYear) {
    struct Case {
        int year;
        const char* codes;
    } cases[] = {{2006, "0118/410 0118/410 0118/411 0118/411 0118/412"},
                 {2007, "411128/410 411128/410 411128/411 411128/411 411128/412"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // The return must exist and the shell must point to its period before the window opens.
        // 2006 and 2007 lie on either side of the change of code; the part after the slash stays
        // the same.
        createReturn(3, c.year);
        setPeriod(3, c.year);
        open15();
        QStringList codes;
        for (int label : {38, 44, 46, 75, 77}) codes << child<QLabel>(q("Label2_%1").arg(label))->text();
        EXPECT_EQ(codes.join(u' '), q(c.codes));
    }
}

// The row captions read as one text: no run of blanks inside them, whatever
// width the window gives them.
TEST_F(Return15, TheRowCaptionsHaveNoRunsOfBlanks) {
    open15();
    QStringList rows;
    for (const QLabel* l : w->findChildren<QLabel*>()) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_FALSE(l->text().contains(q("  ")));
        // A row caption is a digit, a dot and more text. The length test leaves out labels that
        // hold a bare number such as "2.".
        if (l->text().size() > 2 && l->text().at(0).isDigit() && l->text().at(1) == u'.') rows << l->text();
    }
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(
        rows.contains(q("2. Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan /Atau "
                        "Barang Termasuk Penyewaan Kapal Laut Oleh Perusahaan Pelayaran Dalam Negeri")));
}

TEST_F(Return15, TheTicksCountPaymentsAndSlips) {
    // Two payments here and one transfer below make the first count 3. Four documents follow, one
    // of them with an empty number, yet the second count is also 3.
    cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
                 "(?, '032009', 15, '0118', '410', 'A1', '2009-04-05', 1000), "
                 "(?, '032009', 15, '0118', '390', 'A2', '2009-04-05', 2000)"),
               {kNpwp, kNpwp});
    cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                 "VALUES ('PBK-1', ?, 15, 3, 2009, 500)"),
               {kNpwp});
    addDocument("F113313", "02", q("000001/PPH15"));
    addDocument("F113314", "03", q("000002/PPH15"));
    addDocument("PPh24", "05", q("1"));
    addDocument("F113315", "04", q(""));
    open15();
    // An empty tick cell shows ticked, and counts.
    EXPECT_TRUE(tick(0)->isChecked());
    EXPECT_EQ(box(31)->text(), q("3"));
    EXPECT_EQ(box(32)->text(), q("3"));
    // Clearing the tick sets its count to 0; ticking it again brings back the 3.
    tick(0)->click();
    EXPECT_EQ(box(31)->text(), q("0"));
    tick(0)->click();
    EXPECT_EQ(box(31)->text(), q("3"));
}

TEST_F(Return15, ViewOnlyDisablesTheSave) {
    setPeriod(3, 2009, 0, false);
    open15();
    EXPECT_FALSE(child("cmdUpdate")->isEnabled());
    // Printing depends only on whether the report is available, not on the period being open.
    EXPECT_EQ(child("cmdCetak")->isEnabled(), mv::canPrintAll({q("F113205")}));
    const QStringList before = state();
    type(box(6), q("7"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(state(), before);
}

TEST_F(Return15, CloseStoresNothingAndAsksNothing) {
    for (const char* typed : {"7", "100"}) {
        SCOPED_TRACE(typed);
        open15();
        const QStringList before = state();
        // setText() sends no Return, so the value is still unchecked when the window closes. "100"
        // would be refused on leaving the box, but closing must not raise that message.
        box(6)->setFocus();
        box(6)->setText(q(typed));
        messages->clear();
        child("cmdTutup")->click();
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(state(), before);
    }
}

TEST_F(Return15, EveryFaultOfTheSaveLeavesTheStoreAsItWas) {
    open15();
    // The new rate gives the save something to write, so that a partial write would show in the
    // snapshot.
    type(box(6), q("2"));
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); },
                  [this] {
                      // Each run queues its own answer, as a failed run may have used up the one
                      // before.
                      save(mv::Answer::Yes);
                      return texts().contains(kSaved);
                  },
                  true),
              0);
    // A save, unlike the close button, leaves the window open.
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace windows15
