// The construction slip window: its three service rows with their own
// rates, the total of the truncated taxes, the variants' groups, the save
// into the variant's list collection and return lines as one action, and
// the No.

#include "PartySlipWindowFixture4_2.h"
#include "forms/pph4/frmF113316.h"
#include "mv/EntryState.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// The part of the title that the variants share; the tests append the suffix in parentheses that
// belongs to the variant they open.
const QString kCaption = QStringLiteral("BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)");

// The fixture sets the rates but opens no window, so a test can still change the rate table before
// it calls openVariant.
class ConstructionSlipWindowTest : public PartySlipWindowTest {
  protected:
    ConstructionSlipWindowTest() {
        // Three different rates show a row mixed up.
        for (auto [item, rate] : {std::pair{"B14", 4}, {"B24", 2}, {"B34", 6}})
            cn.execute(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = 4 AND "
                                      "KODE_FORM = 'F113316' AND ITEM_PENGHASILAN = ?"),
                       {rate, QString::fromLatin1(item)});
    }
    // Releases the old window first; assigning alone would build the new window while the old one
    // still existed. The variant is set before the opening because the title and the visible
    // buttons follow from it.
    void openVariant(int variant) {
        w.reset();
        shell().gJenisBP2 = variant;
        w = open(QStringLiteral("frmF113316"));
    }
    CF113316* slip() { return static_cast<frmF113316*>(w.get())->slip(); }
    int slipRows(const QString& number) { return formRows("F113316", number); }
    // The counterparty of the variant, number "7", 15/03/2009, each row's
    // gross 1,000,001.
    void fillSlip(int variant, const char* number = "7") {
        // In variant 3 the other party is the withholder, typed on the left, since the right-hand
        // number is already the taxpayer's own. In variant 1 the partner is typed on the right.
        if (variant == 3) {
            typeWithholder();
        } else {
            type(right(), kPartner);
        }
        type(box(0), QString::fromLatin1(number));
        date()->setDate(QDate(2009, 3, 15));
        QTest::keyClick(date(), Qt::Key_Return);
        // The odd rupiah gives each tax a fraction to drop: 4% is 40,000.04, 2% is 20,000.02 and
        // 6% is 60,000.06. The slip keeps 40,000, 20,000 and 60,000, together 120,000 on a gross
        // of 3,000,003.
        for (int gross : {4, 6, 8}) type(box(gross), QStringLiteral("1000001"));
    }
};

TEST_F(ConstructionSlipWindowTest, EachRowTakesItsOwnRateAndTheTotalSumsTheTruncatedTaxes) {
    openVariant(1);
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral(" (PENYEWA SEBAGAI PEMOTONG PAJAK)"));
    EXPECT_EQ(text(5), QStringLiteral("4,00"));
    EXPECT_EQ(text(7), QStringLiteral("2,00"));
    EXPECT_EQ(text(9), QStringLiteral("6,00"));
    type(right(), kPartner);
    EXPECT_EQ(text(2), QStringLiteral("PT TEST"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_0"));
    messages->clear();
    // An empty number is not refused: the window fills in a number of its own.
    type(box(0), QString());
    EXPECT_EQ(text(0), QStringLiteral("000124/PPH4"));
    QTest::keyClick(date(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));

    // Row 2 goes first, while the other rows are still zero, so the total must equal its tax
    // alone.
    type(box(6), QStringLiteral("1000001"));
    EXPECT_EQ(text(37), QStringLiteral("20.000"));
    EXPECT_EQ(text(11), QStringLiteral("20.000"));
    type(box(4), QStringLiteral("1000001"));
    type(box(8), QStringLiteral("1000001"));
    EXPECT_EQ(text(36), QStringLiteral("40.000"));
    EXPECT_EQ(text(10), QStringLiteral("60.000"));
    EXPECT_EQ(text(11), QStringLiteral("120.000"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Seratus Dua Puluh Ribu Rupiah"));

    // The Enter walk through the rows.
    const char* walk[] = {"txtfld_5", "txtfld_36", "txtfld_6",  "txtfld_7", "txtfld_37",
                          "txtfld_8", "txtfld_9",  "txtfld_10", "txtfld_12"};
    // The walk restarts at the first gross box. Its boxes hold accepted values by now, so Enter
    // moves on without a refusal.
    box(4)->setFocus();
    for (const char* next : walk) {
        QTest::keyClick(focus(), Qt::Key_Return);
        EXPECT_EQ(focusName(), QLatin1StringView(next));
    }

    const QString low =
        QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    // The comparison is exact, and the expected text comes in two forms: with a trailing blank
    // when the tax equals a gross of 1,000,001, and without it when a tax of 1 meets a gross of 0.
    const QString high = QStringLiteral(
        "PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Nilai Bruto");
    // A refused entry keeps the focus; the box is then left with `fix`.
    struct Case {
        int box;
        const char* typed;
        QString message;
        // Null marks an entry that is accepted, so the focus must already have moved on.
        const char* fix;
    } cases[] = {
        {37, "1000001", high + QLatin1Char(' '), "15000"},
        {37, "0", low, "15000"},
        {37, "15000", QString(), nullptr},
        {7, "100", kRateTooHigh, "2"},
        {7, "0", QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), "2"},
        {6, "", QStringLiteral("Invalid Number Format"), "0"},
        {37, "1", high, "0"},
    };
    // The cases build on one another, so their order matters. Emptying box 6 ends with a gross of
    // 0, which the last case needs: a tax of 1 is then too high, while 0, refused earlier against
    // a positive gross, is accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " / " + c.typed);
        messages->clear();
        type(box(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), c.message);
        const QString name = QStringLiteral("txtfld_%1").arg(c.box);
        if (c.fix) {
            EXPECT_EQ(focusName(), name);
            type(box(c.box), QString::fromLatin1(c.fix));
        }
        EXPECT_NE(focusName(), name);
    }
    // A typed tax stands: row 2 now 0 / 0; the total the other two rows.
    EXPECT_EQ(text(11), QStringLiteral("100.000"));
}

TEST_F(ConstructionSlipWindowTest, WithoutRateRowsTheRatesAreZeroAndRefused) {
    // The rows go before the window opens, so it has no rates to show. The missing rows are no
    // error at the opening; the zero is refused when the rate box is left.
    cn.execute(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113316'"));
    openVariant(1);
    for (int rate : {5, 7, 9}) EXPECT_EQ(text(rate), QStringLiteral("0,00"));
    type(right(), kPartner);
    type(box(4), QStringLiteral("1000000"));
    messages->clear();
    type(box(5), QStringLiteral("0"));
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_5"));
}

TEST_F(ConstructionSlipWindowTest, AllTaxesZeroIsRefusedAtTheSave) {
    openVariant(1);
    type(right(), kPartner);
    type(box(0), QStringLiteral("7"));
    date()->setDate(QDate(2009, 3, 15));
    // With no gross typed the three taxes are still 0. The one expected message is the refusal, so
    // the question whether to save is not reached, even though Yes stands ready as the answer.
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts().join(u'|'), kIncomplete);
    EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("PERINGATAN"));
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 0);
}

TEST_F(ConstructionSlipWindowTest, YesCarriesTheRowsIntoTheirLines) {
    openVariant(1);
    // The return's cells are read before the save and compared as differences, so the test does
    // not depend on what the return already holds.
    const double b7b3 = returnCell("B7B3"), b7a5 = returnCell("B7A5"), b7c5 = returnCell("B7C5"),
                 b75 = returnCell("B75"), c4 = returnCell("C4");
    fillSlip(1);
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("3;2009;1;987654324012000;JL TEST;PT TEST;000007/PPH4;"
                                                      "15/03/2009;3000003;120000")});
    EXPECT_EQ(listCell("A7"), 120000);
    // The first row is checked by its gross, the other two by their taxes.
    EXPECT_EQ(returnCell("B7B3"), b7b3 + 1000001);  // execution
    EXPECT_EQ(returnCell("B7A5"), b7a5 + 20000);    // planning
    EXPECT_EQ(returnCell("B7C5"), b7c5 + 60000);    // supervision
    EXPECT_EQ(returnCell("B75"), b75 + 120000);
    EXPECT_EQ(returnCell("C4"), c4 + 1);
    // After the save a new provisional slip, numbered "-", is already waiting, and its total
    // starts at 0.
    EXPECT_EQ(slipRows(QStringLiteral("-")), 1);
    EXPECT_EQ(text(11), QStringLiteral("0"));
}

TEST_F(ConstructionSlipWindowTest, AWithheldSlipRenumberedMovesItsLineInListB) {
    openVariant(3);
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral(" (PPh YANG DIPOTONG PIHAK LAIN)"));
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWP"));
    EXPECT_EQ(right()->text(), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_TRUE(child(QStringLiteral("cmdNext_2"))->isVisible());
    EXPECT_FALSE(child(QStringLiteral("cmdNext_1"))->isVisible());
    fillSlip(3);
    save(Answer::Yes);
    ASSERT_EQ(lineTexts("D113206", 1).size(), 1);
    // A slip withheld by others goes to list B, so the list used by variant 1 must stay empty.
    EXPECT_TRUE(listLines().isEmpty());

    shell().gJenisBP2 = 3;
    openListed("frmF113316", QStringLiteral("000007/PPH4"));
    EXPECT_EQ(left()->digits(), QStringLiteral("000000000000000"));
    EXPECT_EQ(text(32), QStringLiteral("PT PEMOTONG"));
    EXPECT_EQ(text(2), kName);
    // The reopened slip shows the withholder's name but zeros for the number, so the withholder is
    // typed again before the save.
    typeWithholder();
    type(box(0), QStringLiteral("9"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    const QStringList lines = lineTexts("D113206", 1);
    // The renumbered slip must replace its line: a second line would leave both numbers listed and
    // double B7 to 240,000.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(";000009/PPH4;")));
    EXPECT_EQ(listCell("B7"), 120000);
    EXPECT_EQ(slipRows(QStringLiteral("000007/PPH4")), 0);
}

TEST_F(ConstructionSlipWindowTest, AFailureAnywhereInTheSaveOrTheDiscardLeavesTheStoreAsItWas) {
    // Both variants run against the same store, so the second slip takes number 8 to stay apart
    // from the first one's 7.
    for (int variant : {1, 3}) {
        SCOPED_TRACE(variant);
        openVariant(variant);
        fillSlip(variant, variant == 1 ? "7" : "8");
        EXPECT_GT(mv::test::sweepFaults(
                      *messages, [this] { return state(); },
                      [this] {
                          save(Answer::Yes);
                          const bool done = texts().contains(kSaved);
                          // An attempt that did not save must leave the typed slip in the window,
                          // because the next attempt saves it without filling it again.
                          if (!done) {
                              EXPECT_EQ(text(11), QStringLiteral("120.000"));
                          }
                          return done;
                      },
                      true),
                  4);
        // Exactly one row, however many attempts failed before: neither lost nor written twice.
        EXPECT_EQ(slipRows(variant == 1 ? QStringLiteral("000007/PPH4") : QStringLiteral("000008/PPH4")), 1);
    }
    openVariant(1);
    fillSlip(1, "9");
    mv::test::sweepFaults(
        *messages, [this] { return state(); },
        [this] {
            save(Answer::No);
            // Landed once the provisional slip went, also where the next
            // slip could not start.
            const bool done = text(4) == QStringLiteral("0") || slipRows(QStringLiteral("-")) == 0;
            // While the discard has not landed, the slip must still show its total, just as after
            // a failed save.
            if (!done) {
                EXPECT_EQ(text(11), QStringLiteral("120.000"));
            }
            return done;
        },
        true);
    // Closing must leave no provisional row, whether or not the last discard managed to start a
    // new slip.
    w->close();
    EXPECT_EQ(slipRows(QStringLiteral("-")), 0);
}

}  // namespace
