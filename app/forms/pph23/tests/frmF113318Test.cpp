// The bond-interest attachment dialog over a slip of the PPh 23/26 return:
// the interest, discount and total of the bond, the checks of its cells and
// of "&Ok", and what reaches the store and the host's slip.

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QRadioButton>

#include "CF113306_2009.h"
#include "CF113308.h"
#include "CF113318.h"
#include "WindowFixture2326.h"
#include "forms/common/AttachmentHost.h"
#include "mv/ActionScope.h"
#include "mv/HelpService.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2326;
using mv::Answer;

// The refusal cmdSimpan gives for a total that is not above zero. It comes before the kAsk
// question, so a refused dialog shows this text alone and stays open.
const QString kNoTotal =
    QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");

// A slip window as the dialog meets it: a new slip of 01/2009 (a 2009 PPh
// 23 slip or a PPh 26 slip) and its attachment object.
class Host : public QWidget, public AttachmentHost {
  public:
    // Builds the slip the way the dialog expects to find it: the header row is created, fetched
    // under the same key, given its rates and status, and calculated once. A failed step is
    // reported but does not stop the constructor, because fatal assertions cannot be used in one.
    explicit Host(Article article, const QString& number = QStringLiteral("-")) : article_(article) {
        const QString form =
            article == Article::Pasal23 ? QStringLiteral("F113306") : QStringLiteral("F113308");
        // The document kind is part of the slip's key, so create and fetch must use the same one.
        // The attachment's own row is filed under kind 06 whichever article the slip has.
        const QString kind = article == Article::Pasal23 ? QStringLiteral("03") : QStringLiteral("05");
        const QDate today(2009, 2, 10);
        // Only the slip object of the chosen article gets a row. The other stays as constructed,
        // which is why cell() and takeAttachmentTotal() must choose by article_ as well.
        if (article == Article::Pasal23) {
            EXPECT_TRUE(p23.pCreateF113306_2009Hdr(kNpwp, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                                   QStringLiteral("114"), QString(), kName, kAddress, today));
            EXPECT_TRUE(p23.pGetF113306_2009(kNpwp, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                             QStringLiteral("114")));
            p23.getTaxRate();
            p23.pAssignStatus(true, false, false);
            p23.pAssignOldValues();
            p23.pHitPjk(1);
        } else {
            EXPECT_TRUE(p26.pCreateF113308Hdr(kNpwp, form, kind, 1, 2009, 0, QStringLiteral("-"),
                                              QStringLiteral("114"), QString(), kName, kAddress, today));
            EXPECT_TRUE(p26.pGetF113308(kNpwp, form, kind, 1, 2009, 0, QStringLiteral("-")));
            p26.getTaxRate();
            p26.pAssignStatus(true, false, false);
            p26.pAssignOldValues();
            p26.pHitPjk(1);
        }
        // The attachment button's row.
        EXPECT_TRUE(object.pCreateF113318HdrInduk(
            QStringLiteral("F113318"), kNpwp, kName, kAddress, QString(), QString(), QString(), 1, 2009, 0,
            number, today, QStringLiteral("06"), QStringLiteral("114"), article == Article::Pasal26, 0));
        resize(1000, 700);
    }

    // Hands out the host's own object, not a copy. What is typed therefore outlives the dialog and
    // is there again at the next opening.
    CF113318& attachment() override { return object; }
    Article article() const override { return article_; }
    // Logs the call, puts the total into the slip's row and calculates the slip anew. The total
    // must be set before pHitPjk, or the tax would still rest on the old amount: 75,000 in A33 at
    // 15 % gives 11,250 in A36.
    void takeAttachmentTotal(double total) override {
        taken << total;
        if (article_ == Article::Pasal23) {
            p23.aA33(total);
            p23.pHitPjk(1);
        } else {
            p26.aA22(total);
            p26.pHitPjk(1);
        }
    }

    // Asks the slip for its record set on each call, so it sees what the last pHitPjk left there.
    double cell(const char* name) const {
        const mv::Recordset rs = article_ == Article::Pasal23 ? p23.rs2326Form() : p26.rs2326Form();
        return mv::vb::CDbl(rs.value(QString::fromLatin1(name)));
    }

    CF113306_2009 p23;
    CF113308 p26;
    CF113318 object;
    // The totals received, in order. An empty list means the dialog never gave one, which differs
    // from a list holding a single 0.
    QList<double> taken;

  private:
    Article article_;
};

class AttachmentDialogTest : public WindowTest {
  protected:
    mv::RecordingReportDispatcher::Installed printer;
    std::unique_ptr<Host> host;
    // Made over the widget in host, so it has to be destroyed or replaced before that host is.
    std::unique_ptr<QWidget> dialog;

    // Sets the stage of a slip not yet saved: the return of 01/2009 exists, the form mode is at
    // its start and "-" stands in for the missing number. A test of a stored slip overrides the
    // shell's values before it calls open().
    AttachmentDialogTest() {
        createReturn(1, 2009);
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
    }
    ~AttachmentDialogTest() override {
        dialog.reset();
        host.reset();
    }

    // Destroys an earlier host once the new one is built. A dialog still open over the earlier
    // host must be reset by the caller first.
    void makeHost(AttachmentHost::Article article, const QString& number = QStringLiteral("-")) {
        host = std::make_unique<Host>(article, number);
        host->show();
    }
    // The dialog as the host's button opens it (shown, not run modally).
    QWidget* open() {
        // The new dialog is created before the assignment destroys the previous one. A second
        // open() thus builds a fresh window over the same host, and its contents can only come
        // from the host's attachment object.
        dialog = mv::WindowRegistry::create(QStringLiteral("frmF113318"), host.get());
        EXPECT_TRUE(qobject_cast<QDialog*>(dialog.get()));
        EXPECT_TRUE(mv::test::showActive(*dialog));
        return dialog.get();
    }
    QString text(int index) { return fld(dialog.get(), index)->text(); }
    QDateEdit* picker(const char* name) { return mv::test::child<QDateEdit>(dialog.get(), name); }
    QCheckBox* check1() { return mv::test::child<QCheckBox>(dialog.get(), "Check1"); }
    // Bond A: nominal 1,000,000 at 12.5 %, bought at 950,000 and sold at
    // 900,000.
    void bond() {
        // Boxes 17 (discount) and 18 (interest) are not typed. Interest is 1,000,000 × 12.5 % =
        // 125,000, the discount is selling less buying price, 900,000 − 950,000 = −50,000, and the
        // total is 75,000.
        type(fld(dialog.get(), 11), QStringLiteral("OBLIGASI A"));
        type(fld(dialog.get(), 12), QStringLiteral("1000000"));
        type(fld(dialog.get(), 13), QStringLiteral("SERI 1"));
        type(fld(dialog.get(), 14), QStringLiteral("12,5"));
        type(fld(dialog.get(), 15), QStringLiteral("950000"));
        type(fld(dialog.get(), 16), QStringLiteral("900000"));
        // A day inside 01/2009, since cmdSimpan refuses a withholding date outside the period.
        picker("DTPicker6")->setDate(QDate(2009, 1, 15));
        // On through the discount and the interest as computed.
        QTest::keyClick(focus(), Qt::Key_Return);
        // The focus is asked for again because the first Return has moved it on. After this one it
        // stands in txtFld_22.
        QTest::keyClick(focus(), Qt::Key_Return);
    }
    // Counts by number alone, without period or taxpayer, which is enough as long as a test keeps
    // to one slip.
    int attachmentRows(const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113318' AND "
                                   "JENIS_DOKUMEN = '06' AND NOBUKTI = ?"),
                    {number})
            .toInt();
    }
    // Returns the stored values as one string parted by semicolons, which the caller splits.
    QString storedAttachment(const QString& number) {
        return mv::test::datForm(cn, {kNpwp, QStringLiteral("F113318"), 1, 2009, 0, number});
    }
};

TEST_F(AttachmentDialogTest, InterestDiscountAndTotal) {
    makeHost(AttachmentHost::Article::Pasal23);
    open();
    EXPECT_EQ(dialog->windowTitle(),
              QStringLiteral("LAMPIRAN BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23/26 ATAS BUNGA & DISKONTO "
                             "OBLIGASI YANG TIDAK DIPERDAGANGKAN"));
    EXPECT_TRUE(static_cast<QDialog*>(dialog.get())->isModal());
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker6"));
    EXPECT_EQ(text(10), QString());  // a new slip has no number yet
    // A slip without a number cannot be printed from here; the stored slip further down does show
    // the button.
    EXPECT_FALSE(button(dialog.get(), "cmdCetak")->isVisible());
    EXPECT_TRUE(mv::test::child<QRadioButton>(dialog.get(), "optPPh_0")->isChecked());
    // The host's article decides the option, and the other one is locked. A PPh 26 host gives the
    // reverse picture.
    EXPECT_FALSE(mv::test::child<QRadioButton>(dialog.get(), "optPPh_1")->isEnabled());
    EXPECT_TRUE(check1()->isVisible());

    messages->clear();
    bond();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(18), QStringLiteral("125.000"));
    EXPECT_EQ(text(14), QStringLiteral("12,500"));
    // A negative amount is shown in parentheses, not with a minus sign.
    EXPECT_EQ(text(17), QStringLiteral("(50.000)"));
    EXPECT_EQ(text(19), QStringLiteral("75.000"));
    EXPECT_EQ(text(20), QStringLiteral("Tujuh Puluh Lima Ribu Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_22"));

    // At rate 0 the discount outweighs the interest.
    type(fld(dialog.get(), 14), QStringLiteral("0"));
    // Interest is now 0, so only the discount of −50,000 is left as the total.
    EXPECT_EQ(text(19), QStringLiteral("(50.000)"));
    messages->clear();
    button(dialog.get(), "cmdSimpan")->click();
    // Exactly one message: the refusal came and the question was not asked after it.
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, kNoTotal);
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("PERINGATAN"));
    EXPECT_TRUE(dialog->isVisible());

    // A typed discount stands in for the computed one.
    type(fld(dialog.get(), 14), QStringLiteral("12,5"));
    type(fld(dialog.get(), 17), QStringLiteral("30000"));
    EXPECT_EQ(text(17), QStringLiteral("30.000"));
    // 125,000 interest plus the typed 30,000.
    EXPECT_EQ(text(19), QStringLiteral("155.000"));
    // Equal prices: no parentheses.
    type(fld(dialog.get(), 15), QStringLiteral("900000"));
    // Changing a price computes the discount anew, 900,000 − 900,000 = 0, and the typed 30,000 is
    // lost.
    EXPECT_EQ(text(17), QStringLiteral("0"));
    EXPECT_EQ(text(19), QStringLiteral("125.000"));
}

TEST_F(AttachmentDialogTest, CellRefusals) {
    makeHost(AttachmentHost::Article::Pasal23);
    open();
    // An empty message means the cell accepts the text. The rate is refused from 99,995 but not at
    // 99,994, as if it were compared after rounding to two decimals. The names refuse an empty
    // box, yet a single space passes.
    const struct {
        int box;
        const char* typed;
        const char* message;
    } cases[] = {
        {14, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {14, "99,995", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
        {14, "99,994", ""},
        {14, "", "Invalid Number Format"},
        {12, "", "Invalid Number Format"},
        {17, "", "Invalid Number Format"},
        {11, "", "Nama Obligasi Harus Diisi"},
        {13, "", "Nomor Seri Obligasi Harus Diisi"},
        {11, " ", ""},
        {13, " ", ""},
    };
    // Fills every cell with a good value first, so that a message can only come from the cell
    // under test.
    bond();
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(c.box).arg(QLatin1StringView(c.typed)).toStdString());
        messages->clear();
        type(fld(dialog.get(), c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
        const bool refused = *c.message != 0;
        // A refused cell keeps the focus, an accepted one lets it go. Both directions are tested
        // by comparing with refused.
        EXPECT_EQ(focusName() == QStringLiteral("txtFld_%1").arg(c.box), refused);
        if (refused) {
            // Puts a valid value back and leaves the cell with Return, so the next case does not
            // start from a cell that still refuses.
            fld(dialog.get(), c.box)
                ->setText(c.box == 11 || c.box == 13 ? QStringLiteral("X") : QStringLiteral("1"));
            messages->clear();
            QTest::keyClick(fld(dialog.get(), c.box), Qt::Key_Return);
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        }
    }
    type(fld(dialog.get(), 14), QStringLiteral("99,994"));
    // The record set keeps the rate as typed, all three decimals, whatever rounding the limit
    // uses.
    EXPECT_EQ(mv::vb::CDbl(host->object.rs2326Form().value(QStringLiteral("d1"))), 99.994);
    // Names take capitals.
    fld(dialog.get(), 11)->clear();
    fld(dialog.get(), 11)->setFocus();
    // Sent key by key, because setText would pass by the key handling. The semicolon is swallowed:
    // it parts the values in the stored string, so one inside a name would shift every item after
    // it.
    QTest::keyClicks(fld(dialog.get(), 11), QStringLiteral("obligasi;a"));
    EXPECT_EQ(text(11), QStringLiteral("OBLIGASIA"));
}

TEST_F(AttachmentDialogTest, TheWithholdingDateMustLieInThePeriod) {
    makeHost(AttachmentHost::Article::Pasal23);
    open();
    bond();
    // One day past the end of 01/2009.
    picker("DTPicker6")->setDate(QDate(2009, 2, 1));
    messages->clear();
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker6"));
    EXPECT_TRUE(dialog->isVisible());
    // The other dates are not tested.
    picker("DTPicker6")->setDate(QDate(2009, 1, 15));
    picker("DTPicker2")->setDate(QDate(2010, 6, 1));
    messages->clear();
    // The answer is queued before the click, since the question is answered while the click is
    // still being handled. Cancel keeps the dialog open and gives the slip nothing.
    messages->answer(Answer::Cancel);
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts().join(u'|'), kAsk);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(host->taken.isEmpty());
}

TEST_F(AttachmentDialogTest, YesStoresANewSlipsAttachmentAndGivesTheTotalToTheSlip) {
    makeHost(AttachmentHost::Article::Pasal23);
    // The slip's rate in percent, which the dialog leaves alone. It explains the tax expected
    // below: 75,000 × 15 % = 11,250.
    EXPECT_EQ(host->cell("A35"), 15);
    open();
    bond();
    picker("DTPicker6")->setDate(QDate(2009, 1, 15));
    messages->clear();
    messages->answer(Answer::Yes);
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts().join(u'|'), kAsk);
    EXPECT_FALSE(dialog->isVisible());
    // The total is given once only.
    EXPECT_EQ(host->taken, QList<double>{75000});
    EXPECT_EQ(host->cell("A33"), 75000);
    EXPECT_EQ(host->cell("A36"), 11250);
    EXPECT_EQ(host->cell("JMLA6"), 11250);
    // A new slip's attachment is written at once under "-". That of a stored slip waits for the
    // slip to be saved.
    EXPECT_EQ(attachmentRows(QStringLiteral("-")), 1);
    const QStringList items = storedAttachment(QStringLiteral("-")).split(u';');
    // Checked before indexing, as a shorter string would put the items below out of range.
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(items[10], QStringLiteral("15/01/2009"));
    EXPECT_EQ(items[16], QStringLiteral("OBLIGASI A"));
    // Stored plain, without the thousands point that the box shows.
    EXPECT_EQ(items[24], QStringLiteral("75000"));

    // A second opening shows the attachment as the user left it.
    open();
    EXPECT_EQ(text(11), QStringLiteral("OBLIGASI A"));
    EXPECT_EQ(text(19), QStringLiteral("75.000"));
    EXPECT_EQ(picker("DTPicker6")->date(), QDate(2009, 1, 15));

    // Filed under the slip's number when the slip is saved.
    mv::ActionScope scope;
    // The number is changed before pUpdate and the row moves along with it: the counts below go
    // from one row under "-" to none, and one stands under the new number.
    host->object.aNoBukti(QStringLiteral("000007/PPH23"));
    ASSERT_TRUE(host->object.pUpdate());
    ASSERT_TRUE(scope.commit());
    EXPECT_EQ(attachmentRows(QStringLiteral("-")), 0);
    EXPECT_EQ(attachmentRows(QStringLiteral("000007/PPH23")), 1);
}

TEST_F(AttachmentDialogTest, NotWithheldPutsNoughtIntoTheSlip) {
    makeHost(AttachmentHost::Article::Pasal23);
    open();
    bond();
    // With the rate at 0 the total is −50,000, which cmdSimpan refused in the first test. With
    // Check1 set the same total gets through to the question.
    type(fld(dialog.get(), 14), QStringLiteral("0"));
    check1()->click();
    EXPECT_EQ(mv::vb::CDbl(host->object.aOPTPPHPS23()), 1);
    messages->clear();
    messages->answer(Answer::Yes);
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_EQ(texts().join(u'|'), kAsk);
    // A list of one zero, not an empty list: the host is called and told 0.
    EXPECT_EQ(host->taken, QList<double>{0});
    EXPECT_EQ(host->cell("A33"), 0);
}

TEST_F(AttachmentDialogTest, NoClosesWithoutCopying) {
    makeHost(AttachmentHost::Article::Pasal23);
    open();
    bond();
    messages->answer(Answer::No);
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(host->taken.isEmpty());
    EXPECT_EQ(host->cell("A33"), 0);
    // What was typed stays in the attachment object.
    EXPECT_EQ(*host->object.aJML(), 75000);
}

TEST_F(AttachmentDialogTest, AStoredSlipsAttachmentIsWrittenOnlyWithTheSlip) {
    const QString number = QStringLiteral("000007/PPH23");
    makeHost(AttachmentHost::Article::Pasal23, number);
    Shell& s = shell();
    // These values replace the new-slip state from the fixture's constructor. They must stand
    // before open(), which then shows the number in box 10 and makes the print button visible.
    s.gNoBukti = number;
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    open();
    EXPECT_EQ(text(10), number);
    QPushButton* print = button(dialog.get(), "cmdCetak");
    EXPECT_TRUE(print->isVisible());
    print->click();
    ASSERT_EQ(printer.calls().size(), 1);
    EXPECT_EQ(printer.calls()[0].kind, mv::RecordingReportDispatcher::Call::Preview);
    EXPECT_EQ(printer.calls()[0].request,
              (mv::PrintRequest{kNpwp, QStringLiteral("F113318"), 1, 2009, number, 0, QString(), true, 1}));

    bond();
    picker("DTPicker6")->setDate(QDate(2009, 1, 15));
    // Taken after the typing and just before the click, so the comparison isolates what cmdSimpan
    // writes, here nothing. The slip in memory still gets its total.
    const QStringList before = mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")});
    messages->answer(Answer::Yes);
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")}), before);
    EXPECT_EQ(host->cell("A33"), 75000);

    // Opened again, it shows the first opening's values, not the stored row.
    open();
    EXPECT_EQ(text(19), QStringLiteral("75.000"));
    EXPECT_EQ(text(17), QStringLiteral("(50.000)"));
}

TEST_F(AttachmentDialogTest, APph26SlipTakesTheTotalIntoItsRow2) {
    makeHost(AttachmentHost::Article::Pasal26);
    open();
    EXPECT_FALSE(check1()->isVisible());
    EXPECT_TRUE(mv::test::child<QRadioButton>(dialog.get(), "optPPh_1")->isChecked());
    EXPECT_FALSE(mv::test::child<QRadioButton>(dialog.get(), "optPPh_0")->isEnabled());
    bond();
    picker("DTPicker6")->setDate(QDate(2009, 1, 15));
    messages->answer(Answer::Yes);
    button(dialog.get(), "cmdSimpan")->click();
    EXPECT_EQ(host->cell("A22"), 75000);
    // 75,000 × 20 %, the rate of this slip, against 15 % for the PPh 23 slip.
    EXPECT_EQ(host->cell("A25"), 15000);
    EXPECT_EQ(mv::vb::CDbl(host->object.aOPTPPHPS23()), 0);
}

TEST_F(AttachmentDialogTest, ViewOnly) {
    // The last argument makes the period view-only. It is set before the host and dialog are made.
    setPeriod(1, 2009, 0, false);
    makeHost(AttachmentHost::Article::Pasal23);
    open();
    EXPECT_FALSE(button(dialog.get(), "cmdSimpan")->isEnabled());
    type(fld(dialog.get(), 22), QStringLiteral("catatan"));
    EXPECT_EQ(text(22), QStringLiteral("CATATAN"));
    // With cmdSimpan disabled, leaving box 22 leads to cmdTutup.
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
    button(dialog.get(), "cmdTutup")->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AttachmentDialogTest, HelpAndF1ShowTheHostsPage) {
    auto help = std::make_shared<mv::RecordingHelp>();
    // The help service is shared by the whole program, so the previous one is kept and put back at
    // the end for later tests.
    const auto previous = mv::setHelpService(help);
    for (auto [article, page] : {std::pair{AttachmentHost::Article::Pasal23, 10098},
                                 std::pair{AttachmentHost::Article::Pasal26, 10104}}) {
        SCOPED_TRACE(page);
        // The old dialog goes before makeHost replaces the host it was opened over.
        dialog.reset();
        makeHost(article);
        open();
        help->calls.clear();
        button(dialog.get(), "cmdHelp")->click();
        QTest::keyClick(focus(), Qt::Key_F1);
        ASSERT_EQ(help->calls.size(), 2);
        EXPECT_EQ(help->calls[0].context, page);
        EXPECT_EQ(help->calls[1].context, page);
    }
    mv::setHelpService(previous);
}

TEST_F(AttachmentDialogTest, NoDialogWithoutAHost) {
    QWidget plain;
    // A plain widget is no AttachmentHost, and the dialog has nothing to work on without one. The
    // registry then returns a null pointer.
    EXPECT_FALSE(mv::WindowRegistry::create(QStringLiteral("frmF113318"), &plain));
}

}  // namespace
