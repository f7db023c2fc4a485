// The rules slips of several families share: the thirds rule of a tax on
// an estimated net income, a setter's value, the normalisation by a cell
// table and the refusal of a save without its status. Each table runs under
// a decimal-point and two decimal-comma display locales.

#include <gtest/gtest.h>

#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"
#include "mv/test/Locale.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;
namespace vb = mv::vb;

class SlipRulesTest : public ::testing::TestWithParam<const char*> {
  protected:
    mv::test::DisplayLocale locale{GetParam()};
    mv::ScopedScriptedMessages messages;
};

INSTANTIATE_TEST_SUITE_P(Locales, SlipRulesTest, ::testing::Values("en_US", "id_ID", "de_DE"));

TEST_P(SlipRulesTest, ThirdsRuleAsTheWorkedExamplesGiveIt) {
    struct Case {
        double gross, percent, tariff, tax;
    } cases[] = {
        // Gross 10,000,000 at 15 %.
        {10000000, 33.33, 15, 500000},
        {10000000, 66.67, 15, 1000000},
        {10000000, 66.66, 15, 1000000},
        {10000000, 3.33, 15, 50000},
        {10000000, 15.67, 15, 235000},
        {10000000, 33.34, 15, 500100.00000000006},
        {10000000, 33.3, 15, 499500},
        {10000000, 33.333, 15, 499995},
        {10000000, 12.5, 15, 187500},
        {10000000, 50, 15, 750000},
        {10000000, 6.667, 15, 100000},  // 5 characters: "6.", then "67" (k = 20)
        {10000000, 6.33, 15, 95000},    // the product left to right would truncate to 94,999
        {10000000, 33.33, 2, 66666.66666666666},
        {3000000, 33.33, 15, 150000},
        {2000000, 66.66, 15, 200000},
        {2000000, 66.67, 15, 200000},
        {2000000, 66.68, 15, 200040.00000000003},
        {1000000, 13.33, 15, 20000},
        {1000000, 26.67, 15, 40000},
        {1000000, 3.33, 15, 5000},
        {1000000, 33.3, 15, 49949.99999999999},
        {1000000, 16.67, 15, 25000},
        {1000000, 8.33, 15, 12500},
        // Shares of three characters or fewer, or of six and more.
        {1000000, 100, 15, 150000},
        {1000000, 5.5, 15, 8250},
        {1000000, 33.3333, 15, 49999.950000000004},
        {1000000, 0, 15, 0},
        {0, 33.33, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gross << " " << c.percent << " " << c.tariff);
        EXPECT_EQ(slips::netIncomeTax(c.gross, c.percent, c.tariff), c.tax);
    }
}

TEST_P(SlipRulesTest, AShareWhosePiecesAreNoNumbersIsATypeMismatch) {
    for (double share : {-3.3, 1e-05, 1e20}) {
        SCOPED_TRACE(share);
        try {
            slips::netIncomeTax(1000000, share, 15);
            ADD_FAILURE() << "no error";
        } catch (const mv::Error& e) {
            EXPECT_EQ(e.number(), mv::err::TypeMismatch);
        }
    }
    EXPECT_THROW(slips::netIncomeTax(1e308, 50, 1e308), mv::Error);
}

TEST_P(SlipRulesTest, ASetterTakesNumbersAndTheTextsOfNumbers) {
    const QLocale shown = vb::displayLocale();
    EXPECT_EQ(slips::entryDouble(1500000), 1500000);
    EXPECT_EQ(slips::entryDouble(12.5), 12.5);
    EXPECT_EQ(slips::entryDouble(vb::Empty()), 0);
    EXPECT_EQ(slips::entryDouble(q("1500000")), 1500000);
    EXPECT_EQ(slips::entryDouble(shown.toString(1234567.25, 'f', 2)), 1234567.25);
    EXPECT_EQ(slips::entryDouble(shown.toString(33.33, 'f', 2)), 33.33);

    struct Refused {
        QVariant value;
        long number;
    } refused[] = {
        {QVariant(), mv::err::InvalidUseOfNull}, {q(""), mv::err::TypeMismatch},
        {q("  "), mv::err::TypeMismatch},        {q("abc"), mv::err::TypeMismatch},
        {q("12abc"), mv::err::TypeMismatch},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.value.toString().toStdString());
        try {
            slips::entryDouble(r.value);
            ADD_FAILURE() << "no error";
        } catch (const mv::Error& e) {
            EXPECT_EQ(e.number(), r.number);
        }
    }
}

// A small slip record: two lines of gross, share, tariff and tax, a code
// and the total, as a provisional slip holds it before its first
// normalisation (every cell empty) or after entries.
mv::Recordset slipRecord() {
    QList<mv::Field> fields;
    for (const char* name : {"G1", "P1", "T1", "X1", "C2", "G2", "T2", "X2", "JML"})
        fields << mv::Field{QString::fromLatin1(name),
                            name[0] == 'C' ? mv::FieldType::Text : mv::FieldType::Double,
                            name[0] == 'C' ? 5 : 0};
    mv::Recordset rs = mv::Recordset::fromFields(fields);
    rs.appendRecord(QVector<QVariant>(fields.size()));
    rs.moveFirst();
    return rs;
}

const std::vector<slips::NormCell> kTable{
    {"G1", slips::Norm::Gross}, {"P1", slips::Norm::Rate}, {"T1", slips::Norm::Rate},
    {"X1", slips::Norm::Tax},   {"C2", slips::Norm::Code}, {"G2", slips::Norm::Gross},
    {"T2", slips::Norm::Rate},  {"X2", slips::Norm::Tax},
};

TEST_P(SlipRulesTest, NormalisationByTheCellTable) {
    struct Case {
        QVariantList in;   // G1 P1 T1 X1 C2 G2 T2 X2
        QVariantList out;  // the same, then JML
    } cases[] = {
        {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         {0.0, 0.0, 0.0, 0.0, q("00"), 0.0, 0.0, 0.0, 0.0}},
        {{1000.5, 33.33, 1.5, 1500.75, q("04"), -10.2, 15.0, -10.2},
         {1000.0, 33.33, 1.5, 1500.0, q("04"), -11.0, 15.0, -11.0, 1489.0}},
        {{2.0, 0.0, 0.0, 12500.5, q(""), 0.0, 0.0, 150000.0},
         {2.0, 0.0, 0.0, 12500.0, q(""), 0.0, 0.0, 150000.0, 162500.0}},
    };
    for (const Case& c : cases) {
        mv::Recordset rs = slipRecord();
        for (int i = 0; i < c.in.size(); ++i) rs.setValue(i, c.in[i]);
        slips::normalise(rs, kTable, "JML");
        for (int i = 0; i < c.out.size(); ++i) {
            SCOPED_TRACE(rs.field(i).name.toStdString());
            EXPECT_EQ(rs.value(i), c.out[i]);
        }
        // A second run changes nothing.
        QVariantList once;
        for (int i = 0; i < rs.fields().size(); ++i) once << rs.value(i);
        slips::normalise(rs, kTable, "JML");
        for (int i = 0; i < rs.fields().size(); ++i) EXPECT_EQ(rs.value(i), once[i]);
    }
}

TEST_P(SlipRulesTest, NormalisationStopsAtTheCellThatFails) {
    mv::Recordset rs = slipRecord();
    rs.setValue(q("G1"), 10.7);
    rs.setValue(q("X1"), 99.9);
    rs.setValue(q("JML"), 7.0);
    std::vector<slips::NormCell> table = kTable;
    table.insert(table.begin() + 2, {"NOCELL", slips::Norm::Gross});
    EXPECT_THROW(slips::normalise(rs, table, "JML"), mv::Error);
    EXPECT_EQ(rs.value(q("G1")).toDouble(), 10);
    EXPECT_EQ(rs.value(q("P1")).toDouble(), 0);
    EXPECT_EQ(rs.value(q("X1")).toDouble(), 99.9);
    EXPECT_EQ(rs.value(q("JML")).toDouble(), 7);
}

// A line's rate is its quotient rounded to two decimals (the configured
// rate where the base is 0), whichever rates came before it: a run of saves
// asks for the same few rates again and again, interleaved with others.
TEST_P(SlipRulesTest, ALineRateIsItsOwnRoundingWhateverCameBefore) {
    const struct {
        double base, tax, configured;
    } runs[] = {
        {0, 0, 15},
        {1'000'003, 250'000, 15},
        {0, 0, 2.5},
        {0, 0, 15},
        {3'000'000, 100'000, 0},
        {0, 0, 0.125},
        {8'000, 170, 0},
        {0, 0, -0.005},
        {0, 0, 2.5},
        {1'000'003, 250'000, 15},
        {7, 1, 0},
        {0, 0, 0},
        {9, -1, 0},
        {0, 0, 15},
        {8'000, 170, 0},
        {1'000'004, 250'000, 15},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& r : runs) {
            const double expected = vb::RoundAsFormat(r.base == 0 ? r.configured : 100 * r.tax / r.base, 2);
            EXPECT_EQ(slips::lineRate(r.base, r.tax, r.configured), expected)
                << r.base << " " << r.tax << " " << r.configured;
        }
}

TEST_P(SlipRulesTest, ASaveWithoutItsStatusOrOldValuesIsRefused) {
    struct Case {
        bool add, edit, old, allowed;
    } cases[] = {
        {true, false, true, true},   {false, true, true, true},   {false, false, true, false},
        {true, false, false, false}, {false, true, false, false}, {false, false, false, false},
    };
    for (const Case& c : cases) {
        messages->clear();
        EXPECT_EQ(slips::saveStatusSet(c.add, c.edit, c.old), c.allowed);
        EXPECT_EQ(
            messages->texts(),
            c.allowed ? QStringList() : QStringList{q("Status Data Belum Ditentukan, Data Tidak Disimpan")});
    }
}

}  // namespace
