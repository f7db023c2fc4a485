// The cases every collection-slip window shares, run on each window as a
// table: No on a listed slip, the discard of a new slip under faults, a
// leftover provisional slip with amounts, and an NPWP not yet registered
// handed to the new-partner dialog.

#include <QPlainTextEdit>
#include <QRegularExpression>

#include "SlipWindowFixture22.h"
#include "mv/Validation.h"

namespace {

using namespace windows22;
using mv::Answer;

struct Window {
    const char* name;
    const char* form;
    const char* kind;
    // The boxes typed (value, then what the window computes from it) and
    // the return cells the slip feeds.
    std::vector<std::pair<int, const char*>> typed;
    const char *baseCell, *taxCell;
    double base, tax;
    // The cells of a provisional slip an earlier run left.
    QVariantMap leftover;
};

const std::vector<Window>& windows() {
    static const std::vector<Window> all{
        {"frmF113303",
         "F113303",
         "02",
         {{27, "600000"}, {47, "20000"}},
         "B4a3",
         "B4a5",
         600000,
         20000,
         {{QStringLiteral("B3a3"), 5000000},
          {QStringLiteral("B3a4"), 2.5},
          {QStringLiteral("B3a5"), 125000},
          {QStringLiteral("JmlB5"), 125000}}},
        {"frmF113304",
         "F113304",
         "03",
         {{7, "3000000"}, {8, "1,5"}},
         "B13",
         "B15",
         3000000,
         45000,
         {{QStringLiteral("B23"), 5000000},
          {QStringLiteral("B24"), 0.1},
          {QStringLiteral("B25"), 5000},
          {QStringLiteral("JmlB5"), 5000}}},
    };
    return all;
}

class SlipWindowCases : public SlipWindowTest {
  protected:
    static QString number(const Window& win) {
        return QStringLiteral("%1/PPH22").arg(7 + (&win - windows().data()), 6, 10, QLatin1Char('0'));
    }
    // PT TEST, the window's own number, 15/03/2009 and its amounts.
    void fill(const Window& win) {
        fillHead(number(win));
        for (const auto& [index, value] : win.typed) type(box(index), QString::fromLatin1(value));
    }
};

TEST_F(SlipWindowCases, NoOnAListedSlipLeavesTheStoreUnchanged) {
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.name);
        open(win.name);
        fill(win);
        ASSERT_TRUE(saveYes()) << texts().join(u'|').toStdString();
        openListed(win.name, number(win));
        const QStringList before = mv::test::snapshot(cn);
        type(box(win.typed.front().first), QStringLiteral("1000000"));
        messages->clear();
        save(Answer::No);
        EXPECT_EQ(texts(), QStringList{kAsk});
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(mv::test::snapshot(cn), before);
        // The list it returned to.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() == u"frmD113204") t->close();
        w.reset();
    }
}

TEST_F(SlipWindowCases, AFailedDiscardKeepsTheProvisionalSlip) {
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.name);
        open(win.name);
        fill(win);
        mv::test::sweepDiscard(
            cn, *messages, QString::fromLatin1(win.form), [this] { save(Answer::No); },
            [this] { return text(0); });
    }
}

// A run that ended without closing its window left a provisional slip with
// amounts: the next slip starts empty and its save carries only its own.
TEST_F(SlipWindowCases, ALeftoverProvisionalSlipWithAmountsStartsEmpty) {
    for (const Window& win : windows()) {
        SCOPED_TRACE(win.name);
        QVariantMap cells = win.leftover;
        cells.insert({{QStringLiteral("NPWP"), kNpwp},
                      {QStringLiteral("MS_PAJAK"), 3},
                      {QStringLiteral("TH_PAJAK"), 2009},
                      {QStringLiteral("KD_PEMBETULAN_KE"), 0}});
        mv::test::addDocument(cn, {kNpwp, QString::fromLatin1(win.form), 3, 2009, 0, QStringLiteral("-")},
                              QString::fromLatin1(win.kind), QStringLiteral("112"),
                              mv::test::textOf(cn, QString::fromLatin1(win.form), cells));
        const double base = returnCell(win.baseCell), tax = returnCell(win.taxCell);
        open(win.name);
        EXPECT_EQ(formRows(win.form, QStringLiteral("-")), 1);
        EXPECT_EQ(text(win.typed.front().first), QStringLiteral("0"));
        fill(win);
        ASSERT_TRUE(saveYes()) << texts().join(u'|').toStdString();
        EXPECT_EQ(returnCell(win.baseCell), base + win.base);
        EXPECT_EQ(returnCell(win.taxCell), tax + win.tax);
        w.reset();
    }
}

TEST_F(SlipWindowCases, AnUnregisteredNpwpGoesToTheNewPartnerDialog) {
    const QString unknown = QStringLiteral("240012349123000");
    for (const char* window : {"frmF113303", "frmF113304", "frmF113305"}) {
        SCOPED_TRACE(window);
        cn.execute(QStringLiteral("DELETE FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {unknown});
        open(window);
        QString offered;
        mv::test::whenModal([&offered](QWidget* dialog) {
            ASSERT_TRUE(dialog);
            offered = mv::test::child<QLineEdit>(dialog, "txtfld_0")->text();
            mv::test::typeInto(mv::test::child<QLineEdit>(dialog, "txtfld_1"), QStringLiteral("PT BARU"),
                               Qt::Key_unknown);
            auto* address = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtfld_2"));
            EXPECT_TRUE(address);
            if (address) {
                address->setPlainText(QStringLiteral("JL BARU"));
                mv::Validation::validate(address);
                mv::test::child<QPushButton>(dialog, "Command1")->click();
            }
            EXPECT_FALSE(dialog->isVisible());
            if (dialog->isVisible()) dialog->close();
        });
        messages->clear();
        type(npwp(), unknown);
        EXPECT_TRUE(
            texts().startsWith(QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru")))
            << texts().join(u'|').toStdString();
        EXPECT_EQ(offered.remove(QRegularExpression(QStringLiteral("[^0-9]"))), unknown);
        EXPECT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
        EXPECT_EQ(text(2), QStringLiteral("PT BARU"));
        EXPECT_EQ(text(3), QStringLiteral("JL BARU"));
    }
}

}  // namespace

namespace {

// Saved straight from the box being typed in, the number box never visited:
// the rate typed counts as left (the tax with it), and the number box takes
// its proposal, whether Simpan is clicked or pressed with the focus still in
// the box.
TEST_F(SlipWindowCases, ASaveFromTheBoxBeingTypedInTakesItsValueAndTheProposedNumber) {
    open("frmF113304");
    const double base = returnCell("B13"), tax = returnCell("B15");
    for (const mv::test::Press how : {mv::test::Press::Mouse, mv::test::Press::FocusStays}) {
        SCOPED_TRACE(int(how));
        mv::test::clickAndType(npwp(), kPartner);
        mv::test::clickAndType(box(7), QStringLiteral("3000000"));
        mv::test::clickAndType(box(8), QStringLiteral("1,5"));
        EXPECT_EQ(text(0), QString());
        messages->clear();
        messages->answer(Answer::Yes);
        mv::test::press(child(QStringLiteral("cmdSimpan")), how);
        EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    }
    EXPECT_EQ(returnCell("B13"), base + 6000000);
    EXPECT_EQ(returnCell("B15"), tax + 90000);
    EXPECT_EQ(formRows("F113304", QStringLiteral("000042/PPH22")) +
                  formRows("F113304", QStringLiteral("000043/PPH22")),
              2);
}

}  // namespace
