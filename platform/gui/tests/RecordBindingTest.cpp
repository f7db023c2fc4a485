#include "mv/RecordBinding.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "mv/AmountBox.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/test/Windows.h"

namespace {

using mv::FieldType;
using mv::RecordBinding;

// A business class in miniature: its setters write the record and
// recompute the tax from gross and rate, cut to whole Rupiah.
class Slip {
  public:
    Slip()
        : rs_(mv::Recordset::fromFields({{QStringLiteral("NPWP"), FieldType::Text, 15},
                                         {QStringLiteral("NMWP"), FieldType::Text, 50},
                                         {QStringLiteral("MS_PAJAK"), FieldType::Integer, 0},
                                         {QStringLiteral("B13"), FieldType::Double, 0},
                                         {QStringLiteral("B15"), FieldType::Double, 0},
                                         {QStringLiteral("B16"), FieldType::Double, 0}})) {
        rs_.addNew();
        rs_.update();
    }
    mv::Recordset rs2126Form() const { return rs_; }

    void aNPWP(const QString& v) { rs_.setValue(QStringLiteral("NPWP"), v); }
    void aB13(double v) {
        rs_.setValue(QStringLiteral("B13"), v);
        recompute();
    }
    void aB15(double v) {
        rs_.setValue(QStringLiteral("B15"), v);
        recompute();
    }

  private:
    void recompute() {
        const double gross = mv::vb::Int(rs_.value(QStringLiteral("B13")).toDouble());
        rs_.setValue(QStringLiteral("B13"), gross);
        rs_.setValue(QStringLiteral("B16"),
                     mv::vb::Int(gross * rs_.value(QStringLiteral("B15")).toDouble() / 100));
    }
    mv::Recordset rs_;
};

struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{npwp, month, gross, rate, tax, name})
            layout->addWidget(w);
        // Field names as the windows spell them, whatever the schema says.
        binding.bind(npwp, QStringLiteral("Npwp"), RecordBinding::Npwp);
        binding.bind(month, QStringLiteral("ms_pajak"), RecordBinding::Whole);
        binding.bind(gross, QStringLiteral("b13"), RecordBinding::Amount);
        binding.bind(rate, QStringLiteral("B15"), RecordBinding::Rate);
        binding.bind(tax, QStringLiteral("B16"), RecordBinding::Amount);  // a plain read-only box
        binding.bind(name, QStringLiteral("NmWP"));
    }
    QWidget form;
    QLineEdit* npwp = new QLineEdit;
    QLineEdit* month = new QLineEdit;
    mv::AmountBox* gross = new mv::AmountBox;
    mv::RateBox* rate = new mv::RateBox;
    QLineEdit* tax = new QLineEdit;
    QLineEdit* name = new QLineEdit;
    RecordBinding binding{&form};
};

TEST(RecordBindingTest, ASetterRecomputationShowsInEveryBoundBoxAtOnce) {
    Slip slip;
    Window w;
    w.binding.setRecord(slip.rs2126Form());
    EXPECT_EQ(w.gross->text(), QString());  // Null shows nothing

    slip.aNPWP(QStringLiteral("012345674123000"));
    slip.aB15(15);
    slip.aB13(1234567);
    slip.rs2126Form().setValue(QStringLiteral("MS_PAJAK"), 5);

    EXPECT_EQ(w.npwp->text(), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(w.gross->text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(w.rate->text(), QStringLiteral("15,00"));
    EXPECT_EQ(w.tax->text(), QStringLiteral("185.185"));  // 15 % of 1.234.567, cut
    EXPECT_EQ(w.month->text(), QStringLiteral("5"));
}

TEST(RecordBindingTest, TheEnteredAmountReachesTheSetterAndTheClassDecidesWhatIsShown) {
    Slip slip;
    Window w;
    w.binding.setRecord(slip.rs2126Form());
    mv::Validation::attach(w.gross, [&] {
        slip.aB13(w.gross->enteredValue().toDouble());
        return true;
    });
    ASSERT_TRUE(mv::test::showActive(w.form));
    w.gross->setFocus();
    QTest::keyClicks(w.gross, QStringLiteral("1500,7"));
    w.name->setFocus();
    QCoreApplication::processEvents();
    // The box alone would round the typed amount to 1.501; the class cuts it.
    EXPECT_EQ(w.gross->text(), QStringLiteral("1.500"));
    EXPECT_EQ(slip.rs2126Form().value(QStringLiteral("B13")).toDouble(), 1500.0);

    // Typing into a bound box writes nothing back by itself.
    QTest::keyClicks(w.name, QStringLiteral("PT ABC"));
    w.month->setFocus();
    EXPECT_TRUE(slip.rs2126Form().value(QStringLiteral("NMWP")).isNull());
}

TEST(RecordBindingTest, ANewRecordRebindsAndAMissingFieldIsReportedOnceAtBinding) {
    mv::ScopedScriptedMessages messages;
    Slip first;
    Slip second;
    Window w;
    auto* stray = new QLineEdit(&w.form);
    w.binding.bind(stray, QStringLiteral("B99"), RecordBinding::Amount);
    EXPECT_TRUE(messages->shown().isEmpty());  // nothing to look in yet

    first.aB13(1000);
    w.binding.setRecord(first.rs2126Form());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(messages->shown()[0].text.contains(QStringLiteral("B99")));
    EXPECT_EQ(w.gross->text(), QStringLiteral("1.000"));

    first.aB13(2000);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(stray->text(), QString());

    // The class loaded another record: the window follows it, not the old one.
    second.aB13(3000);
    messages->clear();
    w.binding.setRecord(second.rs2126Form());
    EXPECT_EQ(w.gross->text(), QStringLiteral("3.000"));
    first.aB13(4000);
    EXPECT_EQ(w.gross->text(), QStringLiteral("3.000"));

    // Read again or moved off its record, the record shows what it holds now.
    mv::Recordset rs = second.rs2126Form();
    rs.moveNext();
    EXPECT_EQ(w.gross->text(), QString());
    rs.moveFirst();
    EXPECT_EQ(w.gross->text(), QStringLiteral("3.000"));
}

}  // namespace

namespace {

// The parentheses format marks a negative amount only: a positive one, 0
// and an empty field show as "#,##0" does.
TEST(RecordBindingTest, TheParenthesesFormatShowsOnlyANegativeAmountInParentheses) {
    mv::Recordset rs = mv::Recordset::fromFields({{QStringLiteral("J2"), FieldType::Double, 0}});
    rs.addNew();
    rs.update();
    QWidget form;
    auto* box = new QLineEdit(&form);
    RecordBinding binding{&form};
    binding.bind(box, QStringLiteral("J2"), RecordBinding::AmountParenthesised);
    binding.setRecord(rs);
    const struct {
        QVariant value;
        const char* shown;
    } cases[] = {
        {-50000.0, "(50.000)"}, {50000.0, "50.000"}, {0.0, "0"}, {-0.4, "(0)"}, {QVariant(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        rs.setValue(QStringLiteral("J2"), c.value);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
}

}  // namespace
