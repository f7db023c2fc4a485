// The PPh 26 slip window of the PPh 21/26 return: the ten rows, the taxes of
// rows 5 to 7, the treaty note, the box rules, the save and the rest of a
// slip's life.

#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>

#include "CF113308_A.h"
#include "WindowFixture2126.h"
#include "forms/pph21/frmF113308_A.h"
#include "mv/HelpService.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2126;
using mv::Answer;

const QString kNil = QStringLiteral("000000000000000");
// BoxRulesOfTheRows filters this note out by its first two words, so a change of wording here has
// to be made in that pattern too.
const QString kNote =
    QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)");

// Box 16 is the gross of row 5, 17 its rate and 18 its tax. Rows 6 and 7 follow in the same order
// as 19 to 21 and 22 to 24, and box 36 is the total.
class Pph26WindowTest : public WindowTest {
  protected:
    std::unique_ptr<QWidget> w = open("frmF113308_A");

    QString text(int index) { return fld(w.get(), index)->text(); }
    void reopen() {
        // Destroys the old window before the next is built, so that two never exist side by side.
        w.reset();
        w = open("frmF113308_A");
    }
    // Called after focus moves and before checks, so that work still waiting in the event queue is
    // done by then.
    static void settle() { QApplication::processEvents(); }
    // The slip of the save cases: JOHN DOE in Singapore, number 9, 17 May,
    // A52 1,000,007.
    void johnDoe() { payee(w.get(), kNil, 37, QStringLiteral("JOHN DOE"), 2, QStringLiteral("SINGAPORE")); }
    void fillSlip() {
        johnDoe();
        type(fld(w.get(), 39), QStringLiteral("9"));
        mv::test::child<QDateEdit>(w.get(), "DTPicker2")->setDate(QDate(2009, 5, 17));
        // With Qt::Key_unknown the focus does not move on to the rate box, where the treaty note
        // would appear. Setting the focus to the remarks then leaves the gross box, and the tax of
        // 200,001 is worked out.
        type(fld(w.get(), 16), QStringLiteral("1000007"), Qt::Key_unknown);
        fld(w.get(), 49)->setFocus(Qt::TabFocusReason);
    }
};

TEST_F(Pph26WindowTest, RowCaptionsLineUpUnderTheirFirstLineAndTheirNumbers) {
    // Row 4's second line starts where its first does; row 10's number
    // ends where the others end.
    EXPECT_EQ(frmF113308_A::splitCaption(frmF113308_A::rowCaptions()[3]).second,
              QStringLiteral("Sewa dan penghasilan lain sehubungan dengan penggunaan harta selain\n"
                             "penghasilan atas pengalihan tanah dan atau bangunan"));
    // Labels get their final places only once the window is shown and the layout has run.
    w->show();
    settle();
    const auto at = [this](const char* name, int r) {
        return mv::test::child<QLabel>(w.get(), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(r))
            ->geometry();
    };
    // Row 1 is the yardstick: numbers line up at their right edge, so that 10. ends where 1. does,
    // and captions at their left edge.
    for (int r = 2; r <= 10; ++r) {
        EXPECT_EQ(at("lblNo", r).right(), at("lblNo", 1).right()) << r;
        EXPECT_EQ(at("lblUraian", r).left(), at("lblUraian", 1).left()) << r;
    }
    for (int r = 1; r <= 10; ++r) {
        // A caption can hold several lines, and each is measured by itself against the room inside
        // the label.
        QLabel* l = mv::test::child<QLabel>(w.get(), QStringLiteral("lblUraian_%1").arg(r));
        for (const QString& line : l->text().split(u'\n'))
            EXPECT_LE(l->fontMetrics().horizontalAdvance(line), l->contentsRect().width()) << r;
    }
}

TEST_F(Pph26WindowTest, TenRowsOfWhichFiveToSevenAreTheSlips) {
    const QStringList captions = frmF113308_A::rowCaptions();
    for (int r = 1; r <= 10; ++r) {
        // The list counts from 0 and the rows from 1. splitCaption parts the raw caption into its
        // number and its words, which the window shows in two labels.
        const auto [number, words] = frmF113308_A::splitCaption(captions[r - 1]);
        EXPECT_EQ(number, QStringLiteral("%1.").arg(r));
        EXPECT_EQ(mv::test::child<QLabel>(w.get(), QStringLiteral("lblNo_%1").arg(r))->text().trimmed(),
                  number);
        EXPECT_EQ(mv::test::child<QLabel>(w.get(), QStringLiteral("lblUraian_%1").arg(r))->text(), words);
    }
    // The raw captions keep their uneven runs of spaces, and these checks hold them to the letter.
    // Aligning the rows is left to the labels.
    EXPECT_EQ(captions[0], QStringLiteral("   1.            Dividen"));
    EXPECT_EQ(captions[9],
              QStringLiteral("    10.           Penghasilan kena pajak BUT sesudah dikurangi Pajak"));
    for (int i : {17, 20, 23}) EXPECT_EQ(text(i), QStringLiteral("20,00")) << i;

    // Tab walks the payee, the number, the date, rows 5 to 7 and the remarks
    // only. The NPWP box has the focus on opening and takes the digits typed.
    EXPECT_EQ(focusName(), QStringLiteral("mskNPWPLT"));
    // Typed at the focused widget without naming it, which proves that the box is ready for input
    // on opening.
    QTest::keyClicks(focus(), kNil);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QStringList walk{focusName()};
    // The first name is already in the list, so 14 more Tabs give the 15 names expected below.
    for (int i = 0; i < 14; ++i) {
        // Only empty boxes are filled. The amounts keep the 0 they open with, and a tax of 0
        // without a gross is accepted, so no refusal stops the walk.
        if (auto* box = qobject_cast<QLineEdit*>(focus()); box && box->text().isEmpty())
            QTest::keyClicks(box, QStringLiteral("1"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        settle();
        walk << focusName();
    }
    EXPECT_EQ(walk.join(u' '),
              QStringLiteral("txtfld_37 txtfld_2 txtfld_39 DTPicker2 txtfld_16 txtfld_17 txtfld_18 "
                             "txtfld_19 txtfld_20 txtfld_21 txtfld_22 txtfld_23 txtfld_24 "
                             "txtfld_49 cmdSimpan"));
}

TEST_F(Pph26WindowTest, RowFiveTaxIsTheWholeRupiahOfGrossTimesRate) {
    johnDoe();
    // 1,000,007 at 20 % is 200,001.4. The fraction is dropped, which gives 200,001 in the total
    // and in the words.
    type(fld(w.get(), 16), QStringLiteral("1000007"));
    settle();
    EXPECT_EQ(text(36), QStringLiteral("200.001"));
    EXPECT_EQ(mv::test::child<QLineEdit>(w.get(), "txtTerbilang")->text(),
              QStringLiteral("Dua Ratus Ribu Satu Rupiah"));
    // Moves from the rate box to the tax box, which now has the focus.
    QTest::keyClick(focus(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(text(18), QStringLiteral("200001"));  // being edited: no grouping
}

TEST_F(Pph26WindowTest, TheTreatyNoteComesOncePerEntryIntoARateBoxOfARowWithGross) {
    johnDoe();
    type(fld(w.get(), 16), QStringLiteral("1000007"));
    settle();
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_17"));
    // Typing the gross moved the focus into the rate box, and that entry alone brought the note.
    ASSERT_EQ(texts(), QStringList{kNote});
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
    // The focus coming back (from the note, another window, a refusal) shows none.
    fld(w.get(), 17)->setFocus(Qt::ActiveWindowFocusReason);
    // Neither of these reasons stands for a move by the user within the window, so the count stays
    // at 1.
    fld(w.get(), 17)->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(messages->shown().size(), 1);
    // Leaving and coming back by Tab shows it again; Enter's move as well.
    QTest::keyClick(focus(), Qt::Key_Backtab);
    settle();
    // The way back into the rate box is a new entry and brings the second note. Enter from the
    // gross box brings the third.
    QTest::keyClick(focus(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(messages->shown().size(), 2);
    type(fld(w.get(), 16), QStringLiteral("1000007"), Qt::Key_Return);
    settle();
    EXPECT_EQ(messages->shown().size(), 3);
    // A row without gross shows none.
    messages->clear();
    // Row 6 still has a gross of 0. Its rate box is entered with the Tab reason, so the missing
    // gross is what keeps the note away.
    fld(w.get(), 19)->setFocus(Qt::TabFocusReason);
    fld(w.get(), 20)->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
}

TEST_F(Pph26WindowTest, BoxRulesOfTheRows) {
    struct Case {
        int gross, box;
        // An empty gross text leaves the gross box as it opened.
        const char *grossText, *typed;
        QString refusal;  // empty: accepted
    } cases[] = {
        {16, 17, "", "0", QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")},
        {19, 20, "", "100", QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %")},
        {22, 23, "", "99,99", {}},
        {16, 16, "", "", QStringLiteral("Invalid Number Format")},
    };
    const auto run = [this](int gross, int box, const char* grossText, const char* typed,
                            const QString& refusal) {
        SCOPED_TRACE(
            QStringLiteral("box %1 gross '%2' typed '%3'").arg(box).arg(grossText, typed).toStdString());
        reopen();
        johnDoe();
        // Keeps the focus from moving on to the rate box by itself. The box under test is entered
        // below in a way that brings up no note.
        if (*grossText) type(fld(w.get(), gross), QString::fromLatin1(grossText), Qt::Key_unknown);
        messages->clear();
        fld(w.get(), box)->setFocus(Qt::OtherFocusReason);
        // Leaving the gross box can raise messages of its own, and these must not count for the
        // box under test.
        messages->clear();
        type(fld(w.get(), box), QString::fromLatin1(typed));
        settle();
        // Keeps the messages that do not start like the treaty note. The refusals of a rate start
        // with "Tarif Tidak", so they stay in.
        const QStringList shown = texts().filter(QRegularExpression(QStringLiteral("^(?!Tarif Dapat)")));
        if (refusal.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
        } else {
            EXPECT_EQ(shown, QStringList{refusal});
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_%1").arg(box));
        }
    };
    for (const Case& c : cases) run(c.gross, c.box, c.grossText, c.typed, c.refusal);
    // The three rows share four rules: a tax equal to the gross is too high, 0 with a gross is too
    // low, any tax without a gross is too high, and 0 without a gross is accepted. The first row
    // of the final slip differs, as it takes 0 with a gross.
    for (auto [gross, tax] : {std::pair{16, 18}, {19, 21}, {22, 24}}) {
        run(gross, tax, "1000000", "1000000", kHigh);
        run(gross, tax, "1000000", "0", kLow);
        run(gross, tax, "0", "5", kHigh);
        run(gross, tax, "0", "0", {});
    }
}

TEST_F(Pph26WindowTest, SaveRefusesAnEmptySlipWithOneTwoLineWarning) {
    // This window has one text for both faults, where the final slip window has two. A missing
    // name alone or a missing tax alone brings up both lines.
    const QString warning = QStringLiteral(
        "*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap "
        "!\r\n** "
        "Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol ");
    for (bool emptyName : {false, true}) {
        SCOPED_TRACE(emptyName ? "no name" : "no tax");
        reopen();
        fillSlip();
        if (emptyName)
            fld(w.get(), 37)->clear();
        else
            type(fld(w.get(), 16), QStringLiteral("0"));
        // Lets the tax follow the changed gross before Save looks at it.
        settle();
        messages->clear();
        button(w.get(), "cmdSimpan")->click();
        ASSERT_EQ(texts(), QStringList{warning});
        EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN"));
        EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Exclamation);
    }
}

TEST_F(Pph26WindowTest, YesSavesTheSlipWithItsLineItsReturnRowAndItsPartner) {
    fillSlip();
    messages->clear();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts(), QStringList({kAsk, kSaved}));
    // The address comes before the name in this line, and the number ends in /PPH21 for this form
    // as well.
    EXPECT_EQ(
        chapterBLine(QStringLiteral("000009/PPH21")),
        QStringLiteral("5;2009;0;000000000000000;SINGAPORE;JOHN DOE;000009/PPH21;17/05/2009;1000007;200001"));
    for (auto [field, value] : {std::pair{"B153", 1.0}, {"B154", 1000007.0}, {"B155", 200001.0}, {"C4", 1.0}})
        EXPECT_EQ(returnCell(field), value) << field;
    // The partner is looked up by name and address together with the number, and exactly one row
    // must match.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                   "NAMA_WP_PARTNER = 'JOHN DOE' AND ALAMAT_PARTNER = 'SINGAPORE'"),
                    {kNil}),
              1);
    // This one belongs to the fresh slip that follows the save.
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113308_A")), 1);
}

TEST_F(Pph26WindowTest, AFailedSaveChangesNothingAndKeepsTheSlipOnScreen) {
    fillSlip();
    // The total and the number have to survive on screen, so that the user can try again without
    // typing them anew.
    const int swept = sweepSave(w.get(), [this] {
        EXPECT_EQ(text(36), QStringLiteral("200.001"));
        EXPECT_EQ(text(39), QStringLiteral("000009/PPH21"));
    });
    EXPECT_GT(swept, 3);
    // The tax of one slip: had a failed attempt left its amount behind, the cell would hold more.
    EXPECT_EQ(returnCell("B155"), 200001);
}

TEST_F(Pph26WindowTest, NoCloseListModeAndPrint) {
    fillSlip();
    messages->answer(Answer::No);
    button(w.get(), "cmdSimpan")->click();
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113308_A")), 1);
    EXPECT_TRUE(text(16) == u"0" && text(17) == u"20,00");
    // The same number 9 can be used again because No stored nothing under it.
    fillSlip();
    messages->answer(Answer::Yes);
    button(w.get(), "cmdSimpan")->click();
    button(w.get(), "cmdTutup")->click();
    EXPECT_EQ(provisionalSlips(QStringLiteral("F113308_A")), 0);

    mv::RecordingReportDispatcher::Installed recording;
    // False opens the slip for viewing, with Save disabled. True further down makes it open to
    // changes.
    setPeriod(5, 2009, 0, false);
    w.reset();
    w = openFromList("frmF113308_A", QStringLiteral("000009/PPH21"));
    EXPECT_EQ(text(37), QStringLiteral("JOHN DOE"));
    EXPECT_EQ(text(16), QStringLiteral("1.000.007"));
    EXPECT_FALSE(button(w.get(), "cmdSimpan")->isEnabled());
    fld(w.get(), 49)->setFocus(Qt::TabFocusReason);
    // The first call does not leave the focus in the box, as the window moves it on, so the call
    // is repeated before Enter is pressed.
    fld(w.get(), 49)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
    button(w.get(), "cmdcetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    const mv::PrintRequest expected{
        kNpwp, QStringLiteral("F113308_A"), 5, 2009, QStringLiteral("000009/PPH21"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, expected);
    auto help = std::make_shared<mv::RecordingHelp>();
    // Swapped in for this one click and put back at once, so that the recorder does not stay
    // behind for other tests.
    auto previous = mv::setHelpService(help);
    button(w.get(), "cmdHelp")->click();
    mv::setHelpService(previous);
    EXPECT_EQ(help->calls.value(0).context, 10049);

    // No in list mode stores nothing and closes.
    setPeriod(5, 2009, 0, true);
    // Taken before the slip is opened again, so the comparison also covers what opening it from
    // the list does to the tables.
    const QStringList before = slipTables();
    w.reset();
    w = openFromList("frmF113308_A", QStringLiteral("000009/PPH21"));
    type(fld(w.get(), 16), QStringLiteral("5000000"));
    messages->answer(Answer::No);
    button(w.get(), "cmdSimpan")->click();
    // In list mode No closes the window. For a new slip, as at the start of this test, it clears
    // the boxes and stays open.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(slipTables(), before);
}

}  // namespace
