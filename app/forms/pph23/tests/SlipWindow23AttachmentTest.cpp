// The bond-interest attachment of both PPh 23 slip windows: the button opens
// the registered attachment dialog over its slip window (a dialog standing
// in for it here), which takes the attachment's total into the slip; the
// save files the attachment under the slip's number and payee, and a
// discarded slip takes its attachment along.

#include <QDateEdit>
#include <QDialog>
#include <QMdiArea>
#include <QTimer>

#include "CF113318.h"
#include "WindowFixture2326.h"
#include "forms/common/AttachmentHost.h"
#include "mv/ActionScope.h"

namespace {

using namespace windows2326;
using mv::Answer;

const QString kPartner = QStringLiteral("987654324012000");

// Stands in for the attachment dialog: it meets its host, and on showing
// does what `act` says and closes.
class StandInDialog : public QDialog {
  public:
    static inline AttachmentHost* host = nullptr;
    static inline bool modal = false;
    static inline int opened = 0;
    static inline std::function<void(AttachmentHost&)> act;

    explicit StandInDialog(QWidget* parent) : QDialog(parent) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        host = AttachmentHost::of(parentWidget());
        modal = isModal();
        ++opened;
        QTimer::singleShot(0, this, [this] {
            if (host && act) act(*host);
            accept();
        });
    }
};

// The attachment as the dialog keeps it: loaded for the slip number, its
// total stored under "-" for a new slip and handed to the host.
void keepAttachment(AttachmentHost& host, double total) {
    const Shell& s = shell();
    CF113318& a = host.attachment();
    const int month = s.period(CodeSets::Article::PPh23).month.toInt(),
              year = s.period(CodeSets::Article::PPh23).year.toInt();
    ASSERT_TRUE(a.pGetF113318Induk(s.gNPWP, QStringLiteral("F113318"), QStringLiteral("06"), month, year, 0,
                                   s.gNoBukti, QStringLiteral("114")));
    ASSERT_TRUE(a.pAssignOldValues());
    a.aA1(QStringLiteral("OBLIGASI A"));
    a.aK2(total);
    a.pHitPjk(1);
    if (s.gNoBukti == u"-") {
        mv::ActionScope scope;
        ASSERT_TRUE(a.pUpdate() && scope.commit());
    }
    host.takeAttachmentTotal(total);
}

struct Layout {
    const char* window;
    int month, year;
};

class AttachmentTest : public WindowTest, public ::testing::WithParamInterface<Layout> {
  protected:
    LandingUpdates updates{"F113306", "F113306_2009", "F113306_2009_PMK"};
    std::unique_ptr<QWidget> w;
    mv::WindowRegistry::Factory dialog_;  // the program's dialog, when registered

    AttachmentTest() {
        addPartnerAndCounter();
        if (GetParam().year < 2009)
            createOlderReturn(GetParam().month, GetParam().year);
        else
            createReturn(GetParam().month, GetParam().year);
        setPeriod(GetParam().month, GetParam().year);
        shell().gTglSetor = QDate(GetParam().year, GetParam().month, 15);
        StandInDialog::host = nullptr;
        StandInDialog::opened = 0;
        StandInDialog::act = [](AttachmentHost& host) { keepAttachment(host, 75000); };
        dialog_ = mv::WindowRegistry::remove(AttachmentHost::kDialog);
        mv::WindowRegistry::add(AttachmentHost::kDialog,
                                [](QWidget* parent) { return std::make_unique<StandInDialog>(parent); });
        w = open(GetParam().window);
    }
    ~AttachmentTest() override {
        w.reset();
        mv::WindowRegistry::remove(AttachmentHost::kDialog);
        if (dialog_) mv::WindowRegistry::add(AttachmentHost::kDialog, dialog_);
        StandInDialog::act = nullptr;
    }

    QPushButton* lampiran() { return button(w.get(), "cmdLampiran"); }
    int attachments(const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113318' AND "
                                   "JENIS_DOKUMEN = '06' AND NOBUKTI = ?"),
                    {number})
            .toInt();
    }
    int slips(const QString& number) {
        return cn
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND "
                                   "NOBUKTI = ?"),
                    {number})
            .toInt();
    }
    // PT TEST, number 7, the 20th of the period, the attachment's 75,000.
    void fillSlip() {
        type(mv::test::child<QWidget>(w.get(), "mskNPWPLT"), kPartner);
        type(fld(w.get(), 7), QStringLiteral("7"));
        mv::test::child<QDateEdit>(w.get(), "DTPicker3")
            ->setDate(QDate(GetParam().year, GetParam().month, 20));
        lampiran()->click();
    }
    void save(Answer answer) {
        messages->clear();
        messages->answer(answer);
        button(w.get(), "cmdSimpan")->click();
    }
};

TEST_P(AttachmentTest, TheButtonOpensTheDialogOverItsSlip) {
    ASSERT_TRUE(lampiran()->isEnabled());
    type(mv::test::child<QWidget>(w.get(), "mskNPWPLT"), kPartner);
    // Row 2's tax leads on to the button.
    type(fld(w.get(), 14), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("cmdLampiran"));

    lampiran()->click();
    EXPECT_EQ(StandInDialog::opened, 1);
    EXPECT_EQ(StandInDialog::host, dynamic_cast<AttachmentHost*>(w.get()));
    EXPECT_TRUE(StandInDialog::modal);
    EXPECT_EQ(StandInDialog::host->article(), AttachmentHost::Article::Pasal23);
    EXPECT_EQ(shell().gKdFormPemanggil, QString::fromLatin1(GetParam().window).mid(3));
    // The focus the window gets back (offscreen, nothing activates it again).
    EXPECT_EQ(w->focusWidget(), lampiran());
    EXPECT_EQ(attachments(QStringLiteral("-")), 1);
    EXPECT_EQ(fld(w.get(), 15)->text(), QStringLiteral("75.000"));
    EXPECT_EQ(fld(w.get(), 16)->text(), QStringLiteral("11.250"));

    // Opened again, the slip keeps its one attachment.
    StandInDialog::act = [](AttachmentHost& host) { host.takeAttachmentTotal(80000); };
    lampiran()->click();
    EXPECT_EQ(StandInDialog::opened, 2);
    EXPECT_EQ(attachments(QStringLiteral("-")), 1);
    EXPECT_EQ(fld(w.get(), 16)->text(), QStringLiteral("12.000"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
}

// Opened in the main window's area of a 1280 x 800 screen, then made
// narrower and wider there, the button stands beside the bond interest's
// caption and covers none of it, nor any other caption.
TEST_P(AttachmentTest, TheButtonStandsBesideItsCaptionInTheMainWindowsArea) {
    w.reset();
    QMdiArea area;
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    QWidget* open = mv::test::openInArea(area, QString::fromLatin1(GetParam().window));
    ASSERT_TRUE(open);
    EXPECT_EQ(mv::test::wrappedCaptionFaultsAtWidths(open).join(u'\n'), QString());
}

TEST_P(AttachmentTest, WithoutTheDialogTheButtonIsDisabled) {
    w.reset();
    mv::WindowRegistry::remove(AttachmentHost::kDialog);
    w = open(GetParam().window);
    EXPECT_FALSE(lampiran()->isEnabled());
}

TEST_P(AttachmentTest, ASaveFilesTheAttachmentUnderTheSlip) {
    fillSlip();
    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const QString number = QStringLiteral("000007/PPH23");
    EXPECT_EQ(slips(number), 1);
    EXPECT_EQ(attachments(number), 1);
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    const QString text = mv::test::datForm(
        cn, {kNpwp, QStringLiteral("F113318"), GetParam().month, GetParam().year, 0, number});
    EXPECT_TRUE(text.contains(QStringLiteral(";987654324012000;PT TEST;JL TEST;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(number)) << text.toStdString();
}

TEST_P(AttachmentTest, NoTakesTheAttachmentOfTheNewSlipAlong) {
    fillSlip();
    ASSERT_EQ(attachments(QStringLiteral("-")), 1);
    save(Answer::No);
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    EXPECT_EQ(slips(QStringLiteral("-")), 1);  // the next slip's

    lampiran()->click();
    ASSERT_EQ(attachments(QStringLiteral("-")), 1);
    w->close();
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    EXPECT_EQ(slips(QStringLiteral("-")), 0);
}

// Tutup on a new slip whose attachment was confirmed: the close asks
// nothing and takes the slip and its "-" attachment away, as the slip
// window's close does for every new slip.
TEST_P(AttachmentTest, TutupOnAFilledNewSlipTakesItsAttachmentAlongWithoutAQuestion) {
    fillSlip();
    ASSERT_EQ(attachments(QStringLiteral("-")), 1);
    messages->clear();
    mv::test::press(button(w.get(), "cmdTutup"), mv::test::Press::Mouse);
    EXPECT_EQ(texts(), QStringList());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    EXPECT_EQ(slips(QStringLiteral("-")), 0);
}

TEST_P(AttachmentTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillSlip();
    const auto state = [this] {
        return mv::test::snapshot(cn,
                                  {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                   QStringLiteral("SETTING_NOBUKTI_PPH"), QStringLiteral("PARTNER_INFO")});
    };
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, state,
                  [this] {
                      messages->answer(Answer::Yes);
                      button(w.get(), "cmdSimpan")->click();
                      return texts().contains(kSaved);
                  },
                  true),
              4);
    EXPECT_EQ(attachments(QStringLiteral("000007/PPH23")), 1);
}

TEST_P(AttachmentTest, ADiscardThatFailsKeepsTheSlipAndItsAttachment) {
    fillSlip();
    ASSERT_EQ(attachments(QStringLiteral("-")), 1);
    const QStringList before =
        mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"));
    save(Answer::No);
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 2) << texts().join(u'|').toStdString();  // the question, the error
    EXPECT_EQ(mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")}),
              before);
    EXPECT_EQ(fld(w.get(), 7)->text(), QStringLiteral("000007/PPH23"));

    save(Answer::No);
    EXPECT_EQ(texts(), QStringList{kAsk});
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    EXPECT_EQ(slips(QStringLiteral("-")), 1);  // the next slip's
}

// The program's own dialog: the bond typed there reaches row 3 of the slip,
// and the save files the attachment under the slip's number.
TEST_P(AttachmentTest, TheProgramsDialogTakesTheBondIntoTheSlip) {
    ASSERT_TRUE(dialog_) << "no attachment dialog registered";
    w.reset();
    mv::WindowRegistry::remove(AttachmentHost::kDialog);
    mv::WindowRegistry::add(AttachmentHost::kDialog, dialog_);
    w = open(GetParam().window);
    ASSERT_TRUE(lampiran()->isEnabled());
    type(mv::test::child<QWidget>(w.get(), "mskNPWPLT"), kPartner);
    type(fld(w.get(), 7), QStringLiteral("7"));
    const QDate day(GetParam().year, GetParam().month, 20);
    mv::test::child<QDateEdit>(w.get(), "DTPicker3")->setDate(day);

    bool opened = false;
    mv::test::whenModal([&](QWidget* d) {
        opened = d && d->objectName() == AttachmentHost::kDialog;
        if (!opened) return;
        // Nominal 1,000,000 at 12.5 %, bought at 950,000, sold at 900,000.
        type(fld(d, 11), QStringLiteral("OBLIGASI A"));
        type(fld(d, 12), QStringLiteral("1000000"));
        type(fld(d, 13), QStringLiteral("SERI 1"));
        type(fld(d, 14), QStringLiteral("12,5"));
        type(fld(d, 15), QStringLiteral("950000"));
        type(fld(d, 16), QStringLiteral("900000"));
        mv::test::child<QDateEdit>(d, "DTPicker6")->setDate(day);
        QTest::keyClick(focus(), Qt::Key_Return);
        QTest::keyClick(focus(), Qt::Key_Return);
        messages->clear();
        messages->answer(Answer::Yes);
        button(d, "cmdSimpan")->click();
    });
    lampiran()->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(texts(), QStringList{kAsk});
    EXPECT_EQ(fld(w.get(), 15)->text(), QStringLiteral("75.000"));
    EXPECT_EQ(fld(w.get(), 16)->text(), QStringLiteral("11.250"));
    EXPECT_EQ(w->focusWidget(), lampiran());

    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const QString number = QStringLiteral("000007/PPH23");
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    const QStringList items = mv::test::datForm(cn, {kNpwp, QStringLiteral("F113318"), GetParam().month,
                                                     GetParam().year, 0, number})
                                  .split(u';');
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(items.mid(3, 3), (QStringList{kPartner, QStringLiteral("PT TEST"), QStringLiteral("JL TEST")}));
    EXPECT_EQ(items[9], number);
    EXPECT_EQ(items[16], QStringLiteral("OBLIGASI A"));
    EXPECT_EQ(items[24], QStringLiteral("75000"));
}

// A provisional slip with amounts and its attachment, left by a run that
// ended without closing the window: the next slip starts empty without them.
TEST_P(AttachmentTest, LeftoverProvisionalRowsAreClearedByTheNextSlip) {
    w->close();
    w.reset();
    const Layout& p = GetParam();
    const QString schema = QString::fromLatin1(p.window).mid(3);
    const QVariantMap head{{QStringLiteral("NPWP"), kNpwp},
                           {QStringLiteral("MS_PAJAK"), p.month},
                           {QStringLiteral("TH_PAJAK"), p.year},
                           {QStringLiteral("KD_PEMBETULAN_KE"), 0}};
    QVariantMap slip = head;
    slip.insert(QStringLiteral("A13"), 1000000);
    slip.insert(QStringLiteral("A16"), 150000);
    slip.insert(QStringLiteral("JMLA6"), 150000);
    slip.insert(QStringLiteral("TGL_POTONG"), QDate(p.year, p.month, 15));
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113306"), p.month, p.year, 0, QStringLiteral("-")},
                          QStringLiteral("03"), QStringLiteral("114"), mv::test::textOf(cn, schema, slip));
    QVariantMap attachment = head;
    attachment.insert(QStringLiteral("NOBUKTIPTG"), QStringLiteral("-"));
    mv::test::addDocument(cn, {kNpwp, QStringLiteral("F113318"), p.month, p.year, 0, QStringLiteral("-")},
                          QStringLiteral("06"), QStringLiteral("114"),
                          mv::test::textOf(cn, QStringLiteral("F113318"), attachment));

    w = open(p.window);
    EXPECT_EQ(fld(w.get(), 11)->text(), QStringLiteral("0"));
    EXPECT_EQ(slips(QStringLiteral("-")), 1);
    EXPECT_EQ(attachments(QStringLiteral("-")), 0);
    fillSlip();
    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // The list line carries the attachment's 75,000 at 15 %, nothing of the
    // leftover.
    const QString line =
        cn.scalar(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113205' AND "
                                 "COLLNO = 0"))
            .toString();
    EXPECT_EQ(line.split(u';').mid(8, 2), (QStringList{QStringLiteral("75000"), QStringLiteral("11250")}))
        << line.toStdString();
    EXPECT_EQ(attachments(QStringLiteral("000007/PPH23")), 1);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, AttachmentTest,
                         ::testing::Values(Layout{"frmF113306", 5, 2007}, Layout{"frmF113306_2009", 1, 2009}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::string(info.param.year < 2009 ? "Older" : "Layout2009");
                         });

}  // namespace
