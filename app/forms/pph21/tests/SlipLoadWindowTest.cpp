// The PPh 21/26 slip windows when their slip cannot be started or loaded:
// one message, the window closes, and nothing is written.

#include "WindowFixture2126.h"

namespace {

using namespace windows2126;

enum class Open { New, FromList };

struct LoadCase {
    const char* name;
    const char* window;
    const char* form;
    const char* kind;
    int items;  // of the form's schema
    Open open;
};

class SlipLoadWindowTest : public WindowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SlipLoadWindowTest, AFailedLoadGivesOneMessageClosesTheWindowAndWritesNothing) {
    const LoadCase& c = GetParam();
    const QString number = QStringLiteral("000050/PPH21");
    if (c.open == Open::FromList) {
        // A stored slip of the period, opened from the list.
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 5, 2009, 0, ?, '111', ?, '10/06/2009', '10/06/2009', '')"),
            {kNpwp, QString::fromLatin1(c.form), QString::fromLatin1(c.kind), number,
             QString(c.items - 1, u';')});
    }
    const QStringList before = slipTables();

    mCommon::InitFormMode();
    Shell& s = shell();
    if (c.open == Open::FromList) {
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = number;
    } else {
        s.gNoBukti = QStringLiteral("-");
    }
    // The slip's rows cannot be read (nor a provisional one stored).
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
    auto w = mv::WindowRegistry::create(QString::fromLatin1(c.window));
    ASSERT_TRUE(w);
    w->resize(1200, 900);
    w->show();  // opening loads the slip
    mv::FaultInjection::clear();
    QTest::qWait(50);

    EXPECT_EQ(messages->shown().size(), 1) << texts().join(u'\n').toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(slipTables(), before);
    EXPECT_EQ(provisionalSlips(QString::fromLatin1(c.form)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SlipLoadWindowTest,
    ::testing::Values(LoadCase{"Pph21New", "frmF113301", "F113301", "02", 47, Open::New},
                      LoadCase{"Pph21FromList", "frmF113301", "F113301", "02", 47, Open::FromList},
                      LoadCase{"FinalNew", "frmF113302", "F113302", "03", 19, Open::New},
                      LoadCase{"FinalFromList", "frmF113302", "F113302", "03", 19, Open::FromList},
                      LoadCase{"Pph26New", "frmF113308_A", "F113308_A", "04", 22, Open::New},
                      LoadCase{"Pph26FromList", "frmF113308_A", "F113308_A", "04", 22, Open::FromList}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
