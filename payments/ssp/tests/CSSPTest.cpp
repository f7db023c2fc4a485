// The payment-code reference table: its existence test, its creation and
// the lines of its reference file.

#include <gtest/gtest.h>

#include "CSSP.h"
#include "mv/test/TestDatabase.h"

namespace {

class RefSSP : public ::testing::Test {
  protected:
    int rows(const QString& where = {}, const mv::Params& params = {}) {
        return db.connection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW ") + where, params)
            .toInt();
    }
    mv::test::TempDatabase db;
};

}  // namespace

TEST_F(RefSSP, TheTableExistsOnceCreatedEvenEmpty) {
    CSSP ssp;
    EXPECT_FALSE(ssp.CheckNewRefSSP());
    EXPECT_TRUE(ssp.CreateNewRefSSP());
    EXPECT_TRUE(ssp.CheckNewRefSSP());
    EXPECT_FALSE(ssp.CreateNewRefSSP());
}

TEST_F(RefSSP, LinesAreStoredSkippedOrRefused) {
    CSSP ssp;
    ASSERT_TRUE(ssp.CreateNewRefSSP());
    struct Case {
        const char* line;
        bool answer;
    } cases[] = {
        {"0111;411121;100;Zuvu PPh Pasal 21;PPh Pasal 21", true},
        // The same key again, with other names: skipped, the first one stays.
        {"0111;411121;100;Another name;Another account", true},
        // A known key needs no names; a new one does.
        {"0111;411121;100", true},
        {"0111;411121;199", false},
        {"0111;411121;199;Pembayaran Pendahuluan", false},
        {"", false},
        {"0111", false},
        // A title line: its first field does not fit the old code.
        {"KDMAP_LAMA;KDMAP_BARU;KD_JNS_BYR;NMJNSBYR;NMMAP", false},
        {"0111;4111211;300;STP;PPh Pasal 21", false},
        // Fields after the fifth are ignored; an apostrophe is kept.
        {"0117;411127;100;Zuvu PPh Pasal 26;PPh Pasal 26 'LN';extra;more", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ssp.InsertDataNewRefSSP(QString::fromLatin1(c.line)), c.answer) << c.line;
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(rows(QStringLiteral("WHERE KD_JNS_BYR = '100' AND KDMAP_BARU = '411121' AND NMJNSBYR = ?"),
                   {QStringLiteral("Zuvu PPh Pasal 21")}),
              1);
    EXPECT_EQ(rows(QStringLiteral("WHERE NMMAP = ?"), {QStringLiteral("PPh Pasal 26 'LN'")}), 1);
}

TEST_F(RefSSP, WithoutTheTableEveryLineIsRefused) {
    CSSP ssp;
    EXPECT_FALSE(ssp.InsertDataNewRefSSP(QStringLiteral("0111;411121;100;Zuvu PPh Pasal 21;PPh Pasal 21")));
}
