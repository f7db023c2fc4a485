// Each financial-income slip window opened from its list for a slip that is
// no longer stored (deleted meanwhile, by another window or program): one
// message, the window closes, and the store is left as it was.

#include "SlipWindowFixture4_2.h"

namespace {

using namespace windows4_2;

class ListedSlipWindows : public SlipWindowTest {
  protected:
    ~ListedSlipWindows() override { shell().gJenisBP = 0; }
};

TEST_F(ListedSlipWindows, ASlipNoLongerStoredClosesTheWindowWithOneMessage) {
    const auto store = [this] {
        return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN")});
    };
    const QStringList before = store();
    for (const char* window : {"frmF113309", "frmF113310", "frmF113311", "frmF113317"}) {
        SCOPED_TRACE(window);
        messages->clear();
        shell().gJenisBP = 1;
        // As the list's edit opens it (the window closes before it is active).
        mCommon::InitFormMode();
        shell().gModeBaru = 0;
        shell().gModeDaftar = 1;
        shell().gModeUbah = 1;
        shell().gNoBukti = QStringLiteral("000099/PPH4");
        w = mv::WindowRegistry::create(QString::fromLatin1(window));
        ASSERT_TRUE(w);
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Tidak Ada Data Yang Dapat Diubah")});
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(store(), before);
        w.reset();
    }
}

}  // namespace
