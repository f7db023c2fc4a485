// The PPh 24 entry window: the checks of the three amounts, the numbering
// of every save, the list line and the return, the discard and the help.

#include <QTest>

#include "WindowFixture15.h"
#include "mv/HelpService.h"

namespace windows15 {
namespace {

// Drives the entry window through its boxes and buttons and checks what comes out: message texts,
// focus, stored entries, cells of the return and cells of the list. The fixture opens the window
// blank or on a given number, types the country and the three amounts, and queues the answer
// before it clicks the save button, since the click itself brings up the question. Tests that
// compare messages clear the recorded ones first, so that only the step under test counts. Two
// tests also close the window to see what remains in the store.
class PPh24Window : public WindowTest15 {
  protected:
    QLineEdit* box(int index) { return child<QLineEdit>(q("txtfld_%1").arg(index)); }
    void open24(const QString& number = {}) { openPPh24(number); }
    // Typed in the order of the checks: the tax is compared with the gross and the credit with the
    // tax, so each amount needs the one before it in place.
    void fill(const char* country, const char* gross, const char* tax, const char* credit) {
        type(box(6), q(country));
        type(box(7), q(gross));
        type(box(8), q(tax));
        type(box(12), q(credit));
    }
    void save(mv::Answer a) {
        messages->answer(a);
        child("cmdUpdate")->click();
    }
    QStringList state() { return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN")}); }
    int entries(const QString& number) { return rows("PPh24", number); }
};

TEST_F(PPh24Window, TheAmountsStayBelowOneAnother) {
    open24();
    EXPECT_EQ(w->windowTitle(), q("PERHITUNGAN PPh PASAL 24"));
    EXPECT_EQ(focusName(), q("txtfld_6"));
    messages->clear();
    type(box(6), QString());
    EXPECT_EQ(texts(), QStringList{q("Data Negara Sumber Penghasilan Harus Diisi")});
    type(box(6), q("jepang"));
    EXPECT_EQ(box(6)->text(), q("JEPANG"));
    // The cases build on one another and must stay in this order. Gross 800 stands when tax 800 is
    // refused, tax 500 when credit 500 is refused. The two directions differ at the limit: a tax
    // equal to the gross is refused, yet at the end gross 500 is accepted against tax 500.
    struct Case {
        int box;
        const char* typed;
        const char* message;
    } cases[] = {
        {7, "0", "Jumlah Bruto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {7, "800", ""},
        {8, "800", "Jumlah Pajak Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto"},
        {8, "0", "Jumlah Pajak Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {8, "500", ""},
        {12, "500", "PPh Pasal 24 Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Pajak Terutang"},
        {12, "0", "PPh Pasal 24 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {12, "499", ""},
        {7, "400", "Jumlah Bruto Tidak Boleh Lebih Kecil Dari Jumlah Pajak Terutang"},
        {7, "500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        messages->clear();
        type(box(c.box), q(c.typed));
        EXPECT_EQ(texts().join(u'|'), q(c.message));
        // An empty message marks an accepted amount; only a refused one must keep the focus in its
        // own box.
        if (*c.message) {
            EXPECT_EQ(focusName(), q("txtfld_%1").arg(c.box));
        }
    }
    // The words follow the credit, left at 499 by its last accepted case; the gross typed
    // afterwards does not change them.
    EXPECT_EQ(child<QLineEdit>("txtTerbilang")->text(), q("Empat Ratus Sembilan Puluh Sembilan Rupiah"));
}

TEST_F(PPh24Window, AnIncompleteEntryIsNotSaved) {
    open24();
    type(box(6), q("JEPANG"));
    type(box(7), q("800"));
    // Saved from the foreign tax's box: the credit box never entered.
    mv::test::clickAndType(box(8), q("500"));
    messages->clear();
    save(mv::Answer::Yes);
    EXPECT_EQ(texts(),
              QStringList{q("Negara Sumber Penghasilan, Jumlah Bruto, Jumlah Pajak Terutang/Dibayar di "
                            "Luar Negeri dan PPh Pasal 24 Yang Dapat Diperhitungkan Harus Diisi Dengan "
                            "Lengkap !")});
}

TEST_F(PPh24Window, EverySaveNumbersTheEntryAnew) {
    open24();
    fill("JEPANG", "1000000", "300000", "200000");
    messages->clear();
    save(mv::Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // The next new entry, at once.
    EXPECT_EQ(box(6)->text(), QString());
    fill("KOREA", "500000", "100000", "50000");
    save(mv::Answer::Yes);
    EXPECT_EQ(entries(q("1")), 1);
    EXPECT_EQ(entries(q("2")), 1);
    // 200000 + 50000, the credits of both entries.
    EXPECT_EQ(returnCell("B2C5"), 250000);
    EXPECT_EQ(returnCell("C4"), 2);
    EXPECT_EQ(listCell("II5"), 250000);
    w->close();
    EXPECT_EQ(entries(q("")), 0);

    // A changed entry takes the next number, its line goes.
    open24(q("1"));
    EXPECT_EQ(box(6)->text(), q("JEPANG"));
    type(box(12), q("150000"));
    messages->clear();
    save(mv::Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // Numbers 1 and 2 are taken, so the changed entry moves from 1 to 3.
    EXPECT_EQ(entries(q("1")), 0);
    EXPECT_EQ(entries(q("3")), 1);
    const QStringList lines = listLines(2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(q("3;2009;3;"))) << lines[1].toStdString();
    // 150000 + 50000 after the change; the gross stays 1000000 + 500000, and the count stays 2
    // because one entry went and one came.
    EXPECT_EQ(returnCell("B2C5"), 200000);
    EXPECT_EQ(listCell("II3"), 1500000);
    EXPECT_EQ(listCell("II5"), 200000);
    EXPECT_EQ(returnCell("C4"), 2);
}

TEST_F(PPh24Window, NoDiscardsTheNewEntry) {
    open24();
    fill("JEPANG", "800", "500", "499");
    save(mv::Answer::No);
    EXPECT_EQ(
        cn.scalar(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'PPh24' AND NOBUKTI <> ''")).toInt(),
        0);
    w->close();
    EXPECT_EQ(entries(q("")), 0);
}

TEST_F(PPh24Window, HelpIsItsOwnPage) {
    auto recorded = std::make_shared<mv::RecordingHelp>();
    auto was = mv::setHelpService(recorded);
    open24();
    QTest::keyClick(box(6), Qt::Key_F1);
    child("cmdHelp")->click();
    // Put back before the assertions, as a failing ASSERT_EQ leaves the test at once and the
    // recorder would stay installed for later tests.
    mv::setHelpService(was);
    ASSERT_EQ(recorded->calls.size(), 2);
    for (const auto& call : recorded->calls) {
        EXPECT_EQ(call.kind, mv::RecordingHelp::Call::Page);
        EXPECT_EQ(call.keyword, q("pph24.html"));
    }
}

TEST_F(PPh24Window, EveryFaultOfTheSaveLeavesTheStoreAsItWas) {
    open24();
    fill("JEPANG", "800", "500", "499");
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return state(); },
                  [this] {
                      save(mv::Answer::Yes);
                      // An attempt counts as a completed save only when the saved message is among
                      // the texts.
                      return texts().contains(kSaved);
                  },
                  true),
              4);
}

}  // namespace
}  // namespace windows15
