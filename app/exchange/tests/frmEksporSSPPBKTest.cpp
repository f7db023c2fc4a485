// The SSP/PBK export window, driven as a user would.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "CSSP.h"
#include "Shell.h"
#include "frmEksporSSPPBK.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
const QString kNpwp = QStringLiteral("012345678901000");

// Each test gets a temporary database, scripted answers for messages and file dialogs, and a clock
// fixed at 20 March 2010, so no real box waits for a user and no date depends on the day of the
// run.
class ExportWindow : public ::testing::Test {
  public:
    // The members are built before this body runs, so the dialogs handed over here already exist
    // although they are declared further down.
    ExportWindow() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2010, 3, 20), QTime(9, 0))));
        mv::setFileDialogs(dialogs);
        shell() = Shell{};
        shell().gNPWP = kNpwp;
        CSSP().CreateNewRefSSP();  // the program makes it at start-up
    }
    ~ExportWindow() override {
        // The clock and the dialogs are set globally, so they are put back here lest a later test
        // inherit them.
        mv::setClock(nullptr);
        mv::setFileDialogs(nullptr);
    }
    void addPbk(const char* number) {
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                           "JumlahPBK) VALUES (21, ?, 3, 2010, ?, 150)"),
            {QString::fromLatin1(number), kNpwp});
    }
    QString path() const { return dir.filePath(QStringLiteral("out.csv")); }

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    QTemporaryDir dir;
};

TEST_F(ExportWindow, WritesOnlyAfterTheQuestionAndTellsWhatTheFileHolds) {
    frmEksporSSPPBK w;
    ASSERT_TRUE(mv::test::showActive(w));
    auto* ekspor = child<QPushButton>(&w, "cmdEkspor");
    ekspor->click();
    ASSERT_EQ(messages->shown().size(), 1) << messages->texts().join("|").toStdString();
    EXPECT_EQ(messages->texts().first(), QStringLiteral("Tidak Ada Data SSP Dan PBK Yang Dapat Diekspor"));
    EXPECT_TRUE(dialogs->requests().isEmpty());

    addPbk("S-001");
    cn.execute(
        QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                       "JmlByr) VALUES (0, 21, ?, '032010', '0111', '', ?, '1234567890123456', 1500)"),
        {kNpwp, QDate(2010, 3, 5)});
    w.pRefreshList();
    auto* ssp = child<QTableWidget>(&w, "lstSSP");
    auto* pbk = child<QTableWidget>(&w, "lstPBK");
    ASSERT_EQ(ssp->rowCount(), 1);
    // The stored period 032010 is shown as the first day of its month, and the amount 1500 below
    // with a dot for the thousands.
    EXPECT_EQ(ssp->item(0, 2)->text(), QStringLiteral("01/03/2010"));
    EXPECT_EQ(ssp->item(0, 5)->text(), QStringLiteral("1.500"));
    ASSERT_EQ(pbk->rowCount(), 1);
    // addPbk stores no date, yet the list shows one: the day of the fixed clock.
    EXPECT_EQ(pbk->item(0, 4)->text(), QStringLiteral("20/03/2010"));

    messages->clear();
    // nullopt stands for a dialog the user cancels; the export then ends without putting its
    // question.
    dialogs->answer(std::nullopt);
    ekspor->click();
    EXPECT_TRUE(messages->shown().isEmpty());
    dialogs->answer(path());
    // A path alone writes nothing: the window still asks, and No leaves the file absent.
    messages->answer(mv::Answer::No);
    ekspor->click();
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(dialogs->requests().last().confirmOverwrite);

    // A provisional PBK is listed but never written.
    addPbk("-");
    w.pRefreshList();
    EXPECT_EQ(pbk->rowCount(), 2);
    messages->clear();
    dialogs->answer(path());
    messages->answer(mv::Answer::Yes);
    ekspor->click();
    ASSERT_TRUE(QFile::exists(path()));
    // Two PBK rows are listed but one is counted, since the one numbered "-" stays out of the
    // file.
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("Data Berhasil Diekspor (SSP = 1 Record Data Dan PBK = 1 Record Data)"));

    messages->clear();
    // The folder does not exist, so the file cannot be created; the loop below checks that no
    // message claims success.
    dialogs->answer(dir.filePath(QStringLiteral("missing/out.csv")));
    messages->answer(mv::Answer::Yes);
    ekspor->click();
    for (const QString& t : messages->texts()) EXPECT_FALSE(t.startsWith(QStringLiteral("Data Berhasil")));
}

}  // namespace
